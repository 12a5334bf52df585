// The reference fill: what a press of the fill tool does, written plainly. TWypelnianie
// (core/Wypelnianie.h) is the fast fill the program uses; the tests and the fuzz target
// fuzz_wypelnianie hold it to this one pixel for pixel.
//
// - The area is the set of pixels 4-connected to the seed (x, y) through pixels whose colour
//   equals the seed's colour exactly; the colour is a pixel's low 24 bits, the fourth byte is
//   no part of it. It is found before anything is painted.
// - Pure black is a colour like any other here: a press on black is turned away by the caller,
//   and a black outline bounds every area that is not black itself, so it is never filled.
// - bsSolid paints every pixel of the area; a hatch style only the pixels of its 8 x 8 pattern
//   (core/Kreskowanie.h), anchored at the picture's (0, 0), so the hatches of neighbouring fills
//   line up; the other pixels keep the seed colour. bsClear paints nothing.
// - A painted pixel becomes PikselKoloru(kolor), fourth byte 0xFF; no other pixel is written.
#pragma once
#include <cstdint>
#include <vector>

#include "Kolory.h"
#include "WidokPikseli.h"
#include "Wypelnianie.h"

// The area of a seed pixel.
struct TObszarWzorcowy {
  int Szerokosc = 0;
  std::vector<bool> Piksele;  // one per pixel of the view, row by row; true inside the area
  TProstokat Prostokat;       // the rectangle around the area (empty when there is none)
  std::uint64_t Liczba = 0;   // pixels in the area
  bool Zawiera(int x, int y) const {
    return x >= Prostokat.Lewa && x < Prostokat.Prawa && y >= Prostokat.Gora && y < Prostokat.Dol &&
           Piksele[static_cast<std::size_t>(y) * static_cast<std::size_t>(Szerokosc) + static_cast<std::size_t>(x)];
  }
};

// The area of pixel (x, y); empty when (x, y) is not a pixel of the view. Changes no pixel.
TObszarWzorcowy ObszarWzorcowy(const TWidokPikseli& widok, int x, int y);

// Fills the area of pixel (x, y) and returns the rectangle around it, or an empty rectangle
// when nothing can change: (x, y) outside the view, bsClear, or the seed's own colour.
TProstokat WypelnijWzorcowo(const TWidokPikseli& widok, int x, int y, TColor kolor, TBrushStyle styl);
