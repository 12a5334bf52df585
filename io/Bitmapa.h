// The picture: 32-bit pixels together with the transparency setting that travels with them.
#pragma once
#include <QImage>

#include "Kolory.h"
#include "WidokPikseli.h"

struct TPrzezroczystosc {
  bool Wlaczona = false;
  TColor Kolor = clBlack;
  // The transparent colour as the rule in Kolory.h takes it.
  std::uint32_t Barwa() const { return PrzezroczystaBarwa(Wlaczona, Kolor); }
  friend bool operator==(const TPrzezroczystosc& a, const TPrzezroczystosc& b) {
    return a.Wlaczona == b.Wlaczona && (!a.Wlaczona || a.Kolor == b.Kolor);
  }
};

struct TBitmapa {
  QImage Piksele;  // Format_RGB32 once anything has been loaded; null while empty
  TPrzezroczystosc Przezroczystosc;
  // Only on the way in (a PNG, a pasted image): each pixel's alpha (Format_Alpha8) where not every
  // pixel is opaque, the pixels holding the colour stored under it; null otherwise. The document
  // lays the picture on white with it when preparing pages, and never keeps it.
  QImage Alfa;

  bool Pusta() const { return Piksele.isNull() || Piksele.width() == 0 || Piksele.height() == 0; }
  int Szerokosc() const { return Pusta() ? 0 : Piksele.width(); }
  int Wysokosc() const { return Pusta() ? 0 : Piksele.height(); }

  // Writable view of the pixels, to be written through: detaches the image from any shared copy
  // first (a copy of the pixels when they are shared).
  TWidokPikseli DoZapisu() {
    if (Pusta()) return {};
    return {reinterpret_cast<std::uint32_t*>(Piksele.bits()), Piksele.width(), Piksele.height(),
            Piksele.bytesPerLine() / 4, Piksele.format() == QImage::Format_RGB32};
  }

  // Read-only view of the pixels: never detaches, so a copy shared with the clipboard or the
  // snapshot stays shared. Must not be written through.
  TWidokPikseli DoOdczytu() const {
    if (Pusta()) return {};
    return {const_cast<std::uint32_t*>(reinterpret_cast<const std::uint32_t*>(Piksele.constBits())), Piksele.width(),
            Piksele.height(), Piksele.bytesPerLine() / 4, Piksele.format() == QImage::Format_RGB32};
  }

  // Reads one pixel as a TColor; false outside the pixels.
  bool Kolor(int x, int y, TColor& kolor) const {
    if (Pusta() || !Piksele.rect().contains(x, y)) return false;
    kolor = KolorPiksela(reinterpret_cast<const std::uint32_t*>(Piksele.constScanLine(y))[x]);
    return true;
  }
};
