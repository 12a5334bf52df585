// Where a picture goes on a printed page: whole, centred, as large as the printable area allows
// with its aspect ratio kept. Sizes and places are device pixels of the printer.
#pragma once
#include "Polozenie.h"

struct TUkladWydruku {
  // The picture's place on the page, in the page's coordinates; empty when nothing fits.
  TMiejsceIRozmiar Cel;
  // The picture has more pixels than its place holds: it must be reduced, not sampled.
  bool Zmniejszenie = false;
};

// Landscape only for a picture wider than tall; a square one stays portrait.
constexpr bool StronaPozioma(int szerokosc, int wysokosc) { return szerokosc > wysokosc; }

// The picture of the size given placed on the page: the place is centred on the page itself,
// so uneven margins narrow it on both sides; it lies wholly inside the printable area, touches
// it on two opposite sides and keeps the picture's aspect ratio up to rounding to whole pixels.
// An empty picture, or a printable area outside the page, gives an empty place.
TUkladWydruku UlozNaStronie(int szerokoscObrazu, int wysokoscObrazu, const TMiejsceIRozmiar& strona,
                            const TMiejsceIRozmiar& obszarDruku);
