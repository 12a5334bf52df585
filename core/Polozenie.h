// Where the two main windows go. All rectangles are outer frames in screen pixels.
#pragma once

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
