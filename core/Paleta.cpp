/*
 * Divides a palette box into whole cells and converts each one's H, S and L to a colour; a box
 * smaller than one pitch gives none.
 */
#include "Paleta.h"

#include "HSLUtils.h"

std::vector<TKomorkaPalety> KomorkiPalety(const TRodzinaPalety& rodzina, int szerokosc, int wysokosc) {
  const int wiersze = wysokosc / PodzialkaPalety, kolumny = szerokosc / PodzialkaPalety;
  std::vector<TKomorkaPalety> komorki;
  if (wiersze <= 0 || kolumny <= 0) return komorki;
  komorki.reserve(static_cast<std::size_t>(wiersze) * static_cast<std::size_t>(kolumny));
  int S = rodzina.S0, L = rodzina.L0;
  for (int i = 0; i < wiersze; ++i)
    for (int j = 0; j < kolumny; ++j) {
      // Not reset between rows; from S0 = 180, L0 = 21 and steps 1 and 3, the first cell gets 181
      // and 24.
      S += rodzina.KrokS;
      L += rodzina.KrokL;
      komorki.push_back({i, j, rodzina.H, S, L, HSLUtils::ConvertHslRangeToColor(rodzina.H, S, L)});
    }
  return komorki;
}
