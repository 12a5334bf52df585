// TWypelnianie::Obszar: the rectangle around the area of a seed, found before anything is
// painted (the picture window's undo snapshot keeps what lies there). It must equal the
// reference area's rectangle and leave every pixel as it was, with markers and with the map.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Wypelnianie.h"
#include "WypelnianieWzorcowe.h"

namespace {

std::uint32_t Piksel(TColor k) { return PikselKoloru(k) | 0xFF000000u; }

void Sprawdz(TWypelnianie& wypelnianie, std::vector<std::uint32_t>& piksele, int szerokosc, int wysokosc, int krok,
             int x, int y) {
  const std::vector<std::uint32_t> przed = piksele;
  const TWidokPikseli widok{piksele.data(), szerokosc, wysokosc, krok, true};
  const TProstokat oczekiwany = ObszarWzorcowy(widok, x, y).Prostokat;
  const TProstokat r = wypelnianie.Obszar(widok, x, y);
  ASSERT_EQ(piksele, przed) << "the search left a pixel changed";
  ASSERT_EQ(r, oczekiwany);
}

// Small random pictures of a few colours: short runs, markers only.
TEST(ObszarWypelnienia, JakObszarWzorcowyNaMalychObrazach) {
  std::mt19937 los(1213);
  const TColor kolory[] = {clWhite, clBlack, RGB(255, 255, 254), RGB(0, 200, 0)};
  TWypelnianie wypelnianie;
  for (int proba = 0; proba < 400; ++proba) {
    const int szerokosc = 1 + static_cast<int>(los() % 120), wysokosc = 1 + static_cast<int>(los() % 40);
    const int krok = szerokosc + static_cast<int>(los() % 4);
    std::vector<std::uint32_t> piksele(static_cast<std::size_t>(krok) * wysokosc);
    const auto gestosc = 40 + los() % 55;
    for (auto& p : piksele) p = Piksel((los() % 100 < gestosc) ? kolory[0] : kolory[1 + los() % 3]);
    const int x = static_cast<int>(los() % szerokosc), y = static_cast<int>(los() % wysokosc);
    SCOPED_TRACE(std::to_string(proba));
    Sprawdz(wypelnianie, piksele, szerokosc, wysokosc, krok, x, y);
    // The same object then fills as before: the search leaves nothing behind for it.
    const std::vector<std::uint32_t> wzorzecPrzed = piksele;
    std::vector<std::uint32_t> wzorzec = piksele;
    const TWidokPikseli widok{piksele.data(), szerokosc, wysokosc, krok, true};
    const TWidokPikseli widokWzorca{wzorzec.data(), szerokosc, wysokosc, krok, true};
    ASSERT_EQ(wypelnianie.Wypelnij(widok, x, y, clRed, bsDiagCross),
              WypelnijWzorcowo(widokWzorca, x, y, clRed, bsDiagCross));
    ASSERT_EQ(piksele, wzorzec);
  }
}

// A large open area (long runs: the search turns to the map) above corridors, a press in the
// open part and one at a corridor's foot; and a press outside the view.
TEST(ObszarWypelnienia, DuzyObszarIKorytarze) {
  const int w = 1500, h = 900;
  std::vector<std::uint32_t> piksele(static_cast<std::size_t>(w) * h, Piksel(clWhite));
  std::mt19937 los(7);
  for (int y = h / 2; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (x % 2 == 1 && (y % 97) != 0) piksele[static_cast<std::size_t>(y) * w + x] = Piksel(clBlack);
  for (int i = 0; i < 2000; ++i) piksele[los() % piksele.size()] = Piksel(clBlack);
  TWypelnianie wypelnianie;
  Sprawdz(wypelnianie, piksele, w, h, w, 700, 100);
  Sprawdz(wypelnianie, piksele, w, h, w, 0, h - 1);
  const TWidokPikseli widok{piksele.data(), w, h, w, true};
  EXPECT_TRUE(wypelnianie.Obszar(widok, w, 0).Pusty());
  // A view that does not vouch for its fourth bytes: the whole view, nothing written.
  const std::vector<std::uint32_t> przed = piksele;
  const TProstokat caly = wypelnianie.Obszar(TWidokPikseli{piksele.data(), w, h, w, false}, 700, 100);
  EXPECT_EQ(caly, (TProstokat{0, 0, w, h}));
  EXPECT_EQ(piksele, przed);
}

}  // namespace
