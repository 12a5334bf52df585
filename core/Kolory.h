// Colours and brush styles, and the one conversion between a TColor and a picture pixel.
#pragma once
#include <cstdint>

// 0x00BBGGRR: red in the low byte.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clPurple = 0x800080;

// System colours: the high byte marks them; the toolkit resolves them to the desktop's colours.
constexpr TColor clWindowText = 0x80000008;
constexpr TColor clBtnFace = 0x8000000F;
constexpr TColor clBtnShadow = 0x80000010;
constexpr TColor clBtnHighlight = 0x80000014;

enum TBrushStyle : std::uint8_t {
  bsSolid,
  bsClear,
  bsHorizontal,
  bsVertical,
  bsFDiagonal,
  bsBDiagonal,
  bsCross,
  bsDiagCross
};

// Picture pixels are 0xAARRGGBB (QImage::Format_RGB32); the top byte is no part of the colour.
constexpr std::uint32_t MaskaBarwy = 0x00FFFFFFu;
constexpr bool TaSamaBarwa(std::uint32_t a, std::uint32_t b) { return ((a ^ b) & MaskaBarwy) == 0; }

// The one rule for what a picture pixel shows: a pixel of the transparent colour (compared on the
// low 24 bits) shows the background `tlo`. The transparent colour is given as PrzezroczystaBarwa
// makes it: BrakPrzezroczystej, which no pixel's colour equals, when the setting is off.
constexpr std::uint32_t BrakPrzezroczystej = 0x1000000u;
constexpr std::uint32_t Widoczny(std::uint32_t piksel, std::uint32_t przezroczysta, std::uint32_t tlo) {
  return (piksel & MaskaBarwy) == przezroczysta ? tlo : piksel;
}
constexpr TColor KolorPiksela(std::uint32_t piksel) {
  return ((piksel & 0xFFu) << 16) | (piksel & 0xFF00u) | ((piksel >> 16) & 0xFFu);
}
constexpr std::uint32_t PikselKoloru(TColor kolor) {
  return 0xFF000000u | ((kolor & 0xFFu) << 16) | (kolor & 0xFF00u) | ((kolor >> 16) & 0xFFu);
}
constexpr std::uint32_t PrzezroczystaBarwa(bool wlaczona, TColor kolor) {
  return wlaczona ? (PikselKoloru(kolor) & MaskaBarwy) : BrakPrzezroczystej;
}
constexpr int Czerwony(TColor k) { return static_cast<int>(k & 0xFFu); }
constexpr int Zielony(TColor k) { return static_cast<int>((k >> 8) & 0xFFu); }
constexpr int Niebieski(TColor k) { return static_cast<int>((k >> 16) & 0xFFu); }
constexpr TColor RGB(int r, int g, int b) {
  return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
