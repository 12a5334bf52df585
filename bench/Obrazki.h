// The benchmark pictures, built in memory, each with the press that fills its area of interest.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "WidokPikseli.h"

struct TObrazek {
  std::string Nazwa;
  int Szerokosc = 0, Wysokosc = 0;
  std::vector<std::uint32_t> Piksele;  // 0xAARRGGBB, rows without padding
  int X = 0, Y = 0;                    // the press

  TWidokPikseli Widok() { return {Piksele.data(), Szerokosc, Wysokosc, Szerokosc, true}; }
};

constexpr std::uint32_t BialyPiksel = 0xFFFFFFFFu;
constexpr std::uint32_t CzarnyPiksel = 0xFF000000u;

TObrazek ObrazekBialy(int bok = 4096);
// Black lines on every 8th row and column, each wall segment open in its middle: one area.
TObrazek ObrazekKrata(int bok = 4096);
// A perfect maze (one path between any two cells) with one-pixel corridors and walls.
TObrazek ObrazekLabirynt(int bok = 4096);
// 35% black noise; the press lies in the largest white area.
TObrazek ObrazekSzum(int bok = 4096);
// One corridor one pixel wide winding inwards between one-pixel black walls.
TObrazek ObrazekSpirala(int bok = 4096);
// 4000 x 3000 line drawing with anti-aliased outlines; the press fills the background.
TObrazek ObrazekKolorowanka();
// Closed 31 x 31 cells (961 pixels) between black lines on every 32nd row and column.
TObrazek ObrazekKomorki(int bok = 4096);

// The built-in pictures the benchmarks run on, in the order of their tables.
std::vector<TObrazek> WszystkieObrazki();
