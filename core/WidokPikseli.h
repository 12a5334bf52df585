// A view of 32-bit pixels owned by someone else (a QImage's bits), so core code works in place.
#pragma once
#include <cstddef>
#include <cstdint>

struct TWidokPikseli {
  std::uint32_t* Piksele = nullptr;
  int Szerokosc = 0;
  int Wysokosc = 0;
  std::ptrdiff_t Krok = 0;  // pixels from one row to the next
  // Every pixel's fourth byte is 0xFF, as Format_RGB32 keeps it (the fourth byte is no part of
  // a colour either way; this only lets the fill use pixel values no picture pixel can have).
  bool CzwarteBajtyPelne = false;

  std::uint32_t* Wiersz(int y) const { return Piksele + Krok * y; }
  bool Zawiera(int x, int y) const { return x >= 0 && y >= 0 && x < Szerokosc && y < Wysokosc; }
};

// A pixel rectangle; right and bottom edges excluded. Empty when Lewa >= Prawa or Gora >= Dol.
struct TProstokat {
  int Lewa = 0, Gora = 0, Prawa = 0, Dol = 0;
  bool Pusty() const { return Lewa >= Prawa || Gora >= Dol; }
  int Szerokosc() const { return Prawa - Lewa; }
  int Wysokosc() const { return Dol - Gora; }
  friend bool operator==(const TProstokat& a, const TProstokat& b) {
    return a.Lewa == b.Lewa && a.Gora == b.Gora && a.Prawa == b.Prawa && a.Dol == b.Dol;
  }
};
