#include "UkladWydruku.h"

#include <algorithm>
#include <cstdint>

namespace {

// One axis: the span centred on the page that stays inside the printable span.
void SrodkowyOdcinek(int strona0, int stronaDl, int druk0, int drukDl, int& od, int& dlugosc) {
  const int przed = std::max(druk0 - strona0, 0);
  const int za = std::max(strona0 + stronaDl - (druk0 + drukDl), 0);
  const int margines = std::max(przed, za);
  dlugosc = stronaDl - 2 * margines;
  od = strona0 + margines;
}

// a * b / c rounded to the nearest whole number, without overflow for page-sized values.
int Proporcja(int a, int b, int c) {
  const std::int64_t iloczyn = static_cast<std::int64_t>(a) * b;
  return static_cast<int>((2 * iloczyn + c) / (2 * static_cast<std::int64_t>(c)));
}

}  // namespace

TUkladWydruku UlozNaStronie(int szerokoscObrazu, int wysokoscObrazu, const TMiejsceIRozmiar& strona,
                            const TMiejsceIRozmiar& obszarDruku) {
  TUkladWydruku uklad;
  if (szerokoscObrazu <= 0 || wysokoscObrazu <= 0 || strona.Pusty() || obszarDruku.Pusty()) return uklad;
  int lewa = 0, gora = 0, szerokosc = 0, wysokosc = 0;
  SrodkowyOdcinek(strona.Lewa, strona.Szerokosc, obszarDruku.Lewa, obszarDruku.Szerokosc, lewa, szerokosc);
  SrodkowyOdcinek(strona.Gora, strona.Wysokosc, obszarDruku.Gora, obszarDruku.Wysokosc, gora, wysokosc);
  if (szerokosc <= 0 || wysokosc <= 0) return uklad;

  // Compare the aspect ratios exactly: w / h against W / H.
  int celSzerokosc = szerokosc, celWysokosc = wysokosc;
  if (static_cast<std::int64_t>(szerokoscObrazu) * wysokosc > static_cast<std::int64_t>(wysokoscObrazu) * szerokosc)
    celWysokosc = std::max(1, Proporcja(wysokoscObrazu, szerokosc, szerokoscObrazu));
  else
    celSzerokosc = std::max(1, Proporcja(szerokoscObrazu, wysokosc, wysokoscObrazu));

  uklad.Cel.Szerokosc = celSzerokosc;
  uklad.Cel.Wysokosc = celWysokosc;
  uklad.Cel.Lewa = lewa + (szerokosc - celSzerokosc) / 2;
  uklad.Cel.Gora = gora + (wysokosc - celWysokosc) / 2;
  uklad.Zmniejszenie = celSzerokosc < szerokoscObrazu || celWysokosc < wysokoscObrazu;
  return uklad;
}
