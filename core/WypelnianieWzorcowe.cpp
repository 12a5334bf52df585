#include "WypelnianieWzorcowe.h"

#include <algorithm>
#include <utility>

#include "Kreskowanie.h"

// A span fill as in the textbooks: take a seed from the stack, widen it to the whole run of
// matching pixels in its row, mark the run, and push one seed for every run of matching,
// unmarked pixels in the rows above and below it. Each pixel is marked once, and the stack
// holds seeds, not calls, so no area is too big for it.
TObszarWzorcowy ObszarWzorcowy(const TWidokPikseli& widok, int x0, int y0) {
  TObszarWzorcowy obszar;
  if (!widok.Piksele || !widok.Zawiera(x0, y0)) return obszar;
  const int szerokosc = widok.Szerokosc, wysokosc = widok.Wysokosc;
  obszar.Szerokosc = szerokosc;
  obszar.Piksele.assign(static_cast<std::size_t>(szerokosc) * static_cast<std::size_t>(wysokosc), false);
  const std::uint32_t ziarno = widok.Wiersz(y0)[x0] & MaskaBarwy;
  auto indeks = [&](int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(szerokosc) + static_cast<std::size_t>(x);
  };
  // Whether pixel (x, y) is still to be taken into the area.
  auto wolny = [&](int x, int y) {
    return !obszar.Piksele[indeks(x, y)] && (widok.Wiersz(y)[x] & MaskaBarwy) == ziarno;
  };

  TProstokat& r = obszar.Prostokat;
  r = {x0, y0, x0 + 1, y0 + 1};
  std::vector<std::pair<int, int>> stos{{x0, y0}};
  while (!stos.empty()) {
    const auto [x, y] = stos.back();
    stos.pop_back();
    if (!wolny(x, y)) continue;  // taken by another run since it was pushed
    int lewa = x, prawa = x;
    while (lewa > 0 && wolny(lewa - 1, y)) --lewa;
    while (prawa + 1 < szerokosc && wolny(prawa + 1, y)) ++prawa;
    for (int i = lewa; i <= prawa; ++i) obszar.Piksele[indeks(i, y)] = true;
    obszar.Liczba += static_cast<std::uint64_t>(prawa - lewa + 1);
    r = {std::min(r.Lewa, lewa), std::min(r.Gora, y), std::max(r.Prawa, prawa + 1), std::max(r.Dol, y + 1)};
    // The runs touching this one from above and from below (4-neighbours: directly above or
    // below a pixel of the run, never diagonally past its ends).
    for (const int sasiedni : {y - 1, y + 1}) {
      if (sasiedni < 0 || sasiedni >= wysokosc) continue;
      bool wBiegu = false;
      for (int i = lewa; i <= prawa; ++i) {
        const bool w = wolny(i, sasiedni);
        if (w && !wBiegu) stos.emplace_back(i, sasiedni);
        wBiegu = w;
      }
    }
  }
  return obszar;
}

TProstokat WypelnijWzorcowo(const TWidokPikseli& widok, int x, int y, TColor kolor, TBrushStyle styl) {
  if (!widok.Piksele || !widok.Zawiera(x, y)) return {};
  const std::uint32_t piksel = PikselKoloru(kolor);
  // Nothing can change with a clear brush or in the seed's own colour: no pixel is written,
  // not even its fourth byte.
  if (styl == bsClear || (piksel & MaskaBarwy) == (widok.Wiersz(y)[x] & MaskaBarwy)) return {};
  const TObszarWzorcowy obszar = ObszarWzorcowy(widok, x, y);
  const TProstokat& r = obszar.Prostokat;
  for (int py = r.Gora; py < r.Dol; ++py)
    for (int px = r.Lewa; px < r.Prawa; ++px)
      if (obszar.Zawiera(px, py) && NalezyDoWzoru(styl, px, py)) widok.Wiersz(py)[px] = piksel;
  return r;
}
