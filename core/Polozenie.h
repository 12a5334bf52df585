// Where the two main windows go. All rectangles are outer frames in screen pixels.
#pragma once
#include <optional>

struct TPunkt {
  int X = 0, Y = 0;
  friend bool operator==(TPunkt a, TPunkt b) { return a.X == b.X && a.Y == b.Y; }
};

// A rectangle by its top-left corner and size (of the screen, or of a printed page).
struct TMiejsceIRozmiar {
  int Lewa = 0, Gora = 0, Szerokosc = 0, Wysokosc = 0;
  bool Pusty() const { return Szerokosc <= 0 || Wysokosc <= 0; }
  friend bool operator==(const TMiejsceIRozmiar& a, const TMiejsceIRozmiar& b) {
    return a.Lewa == b.Lewa && a.Gora == b.Gora && a.Szerokosc == b.Szerokosc && a.Wysokosc == b.Wysokosc;
  }
};

// The picture window stands on the toolbar, centred on it; each width is halved on its own.
constexpr int GoraOkienka(int glownaTop, int okienkoHeight) { return glownaTop - okienkoHeight; }
constexpr int LewaOkienka(int glownaLeft, int glownaWidth, int okienkoWidth) {
  return glownaLeft + glownaWidth / 2 - okienkoWidth / 2;
}

// Where the toolbar's outer top-left goes for the picture window to stand on it as the frame
// `okienko` is: the inverse of GoraOkienka and LewaOkienka.
constexpr TPunkt GlownaPodOkienkiem(const TMiejsceIRozmiar& okienko, int glownaWidth) {
  return {okienko.Lewa - glownaWidth / 2 + okienko.Szerokosc / 2, okienko.Gora + okienko.Wysokosc};
}

// A manager that keeps windows on the screen leaves the picture window at the edge when the
// toolbar is dragged against it: the toolbar then goes back under the picture window. A place
// the toolbar was sent to and never reached (the manager keeps the toolbar elsewhere too) is not
// asked for again in a row, so the program and the manager do not fight.
class TPowrotPary {
 public:
  // The toolbar's outer frame was seen at `glowna` (after each of its moves).
  void Widziana(TPunkt glowna) {
    if (FCel && glowna == *FCel) FDoszla = true;
  }
  // Where the toolbar goes, its frame `glowna` now, for the picture window's frame `okienko` as
  // the manager keeps it; nothing when the pair stands together or the place was refused.
  std::optional<TPunkt> Cel(const TMiejsceIRozmiar& okienko, const TMiejsceIRozmiar& glowna) {
    Widziana({glowna.Lewa, glowna.Gora});
    const TPunkt cel = GlownaPodOkienkiem(okienko, glowna.Szerokosc);
    if (cel == TPunkt{glowna.Lewa, glowna.Gora}) return std::nullopt;
    if (FCel && cel == *FCel && !FDoszla) return std::nullopt;
    FCel = cel;
    FDoszla = false;
    return cel;
  }

 private:
  std::optional<TPunkt> FCel;  // where the toolbar was last sent
  bool FDoszla = false;        // and whether it got there since
};

// The toolbar is placed so that the stack of both windows is centred on the screen.
constexpr int GoraGlownej(int ekranHeight, int glownaHeight, int okienkoHeight) {
  return ekranHeight / 2 - glownaHeight / 2 + okienkoHeight / 2;
}
constexpr int LewaGlownej(int ekranWidth, int glownaWidth) { return ekranWidth / 2 - glownaWidth / 2; }

// A dialog's first place: the middle of the desktop, never above or left of it.
constexpr int SrodekPulpitu(int pulpit, int okno) {
  const int wynik = (pulpit - okno) / 2;
  return wynik < 0 ? 0 : wynik;
}
