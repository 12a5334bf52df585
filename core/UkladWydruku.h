// Where a picture goes on a printed page: whole, centred, as large as the printable area allows
// with its aspect ratio kept. Sizes and places are device pixels of the printer.
#pragma once

struct TProstokatWydruku {
  int Lewa = 0, Gora = 0, Szerokosc = 0, Wysokosc = 0;
  bool Pusty() const { return Szerokosc <= 0 || Wysokosc <= 0; }
  friend bool operator==(const TProstokatWydruku& a, const TProstokatWydruku& b) {
    return a.Lewa == b.Lewa && a.Gora == b.Gora && a.Szerokosc == b.Szerokosc && a.Wysokosc == b.Wysokosc;
  }
};

struct TUkladWydruku {
  // The picture's place on the page, in the page's coordinates; empty when nothing fits.
  TProstokatWydruku Cel;
  // The picture has more pixels than its place holds: it must be reduced, not sampled.
  bool Zmniejszenie = false;
};

// Landscape only for a picture wider than tall; a square one stays portrait.
constexpr bool StronaPozioma(int szerokosc, int wysokosc) { return szerokosc > wysokosc; }

// The picture of the size given placed on the page: the place is centred on the page itself,
// so uneven margins narrow it on both sides; it lies wholly inside the printable area, touches
// it on two opposite sides and keeps the picture's aspect ratio up to rounding to whole pixels.
// An empty picture, or a printable area outside the page, gives an empty place.
TUkladWydruku UlozNaStronie(int szerokoscObrazu, int wysokoscObrazu, const TProstokatWydruku& strona,
                            const TProstokatWydruku& obszarDruku);
