// The palette bank's arithmetic: the seven colour families and the cells of a palette box.
#pragma once
#include <vector>

#include "Kolory.h"

// A family starts from H, S0 and L0; before each cell S grows by KrokS and L by KrokL.
struct TRodzinaPalety {
  int H, S0, L0, KrokS, KrokL;
};

// In the order of the tabs: yellow, orange, red, green, blue, violet, grey.
enum TRodzina { rdZolta, rdPomaranczowa, rdCzerwona, rdZielona, rdNiebieska, rdFioletowa, rdSzara };
constexpr int LiczbaRodzin = 7;
inline constexpr TRodzinaPalety RodzinyPalety[LiczbaRodzin] = {
    {37, 180, 21, 1, 3},  {20, 181, 32, 1, 3},  {0, 150, 32, 1, 3}, {70, 90, 20, 1, 3},
    {140, 150, 27, 1, 3}, {195, 177, 37, 1, 3}, {0, 10, 0, 0, 4},
};

// Cells lie on a 15-pixel pitch; each is a 14 x 14 square inside its grid lines.
constexpr int PodzialkaPalety = 15;
constexpr int BokKomorki = 14;

struct TKomorkaPalety {
  int Wiersz, Kolumna;
  int H, S, L;
  TColor Kolor;
  // The pixels the cell's colour fills: x from Lewo to Lewo + 13, y from Gora to Gora + 13.
  int Lewo() const { return PodzialkaPalety * Kolumna + 1; }
  int Gora() const { return PodzialkaPalety * Wiersz + 1; }
};

// The cells of a box of that size, row by row, with S and L running on from cell to cell.
std::vector<TKomorkaPalety> KomorkiPalety(const TRodzinaPalety& rodzina, int szerokosc, int wysokosc);
