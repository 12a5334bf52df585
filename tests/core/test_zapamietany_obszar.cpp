// TWypelnianie::WypelnijZapamietujac: the fill keeps its area in a TObszarWypelnienia, a bit a
// pixel, while it paints, and TObszarWypelnienia::Przywroc gives exactly those pixels the seed's
// value back (the undo of a fill). The
// area kept must be the reference area, pixel for pixel, with markers, with the map, solid and
// hatched, and the fill itself must stay the reference fill.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Wypelnianie.h"
#include "WypelnianieWzorcowe.h"

namespace {

std::uint32_t Piksel(TColor k) { return PikselKoloru(k); }

struct TObrazek {
  int W, H, Krok;
  std::vector<std::uint32_t> Piksele;
  TObrazek(int w, int h, int krok, std::uint32_t tlo) : W(w), H(h), Krok(krok), Piksele(std::size_t(krok) * h, tlo) {}
  TWidokPikseli Widok(bool pelne = true) { return {Piksele.data(), W, H, Krok, pelne}; }
  std::uint32_t& operator()(int x, int y) { return Piksele[std::size_t(y) * Krok + x]; }
};

// Fills (x, y) keeping the area and checks: the fill equals the reference fill; the kept area is
// the reference area (every pixel set to a sentinel, then given back: the seed's value exactly
// where the area is); an undo puts the picture back as it was, and a second one changes nothing.
void Sprawdz(TWypelnianie& wypelnianie, TObszarWypelnienia& kept, TObrazek& obraz, int x, int y, TColor kolor,
             TBrushStyle styl) {
  const std::vector<std::uint32_t> przed = obraz.Piksele;
  const std::uint32_t ziarno = obraz(x, y);
  const TObszarWzorcowy obszar = ObszarWzorcowy(obraz.Widok(), x, y);
  TObrazek wzorzec = obraz;
  const TProstokat oczekiwany = WypelnijWzorcowo(wzorzec.Widok(), x, y, kolor, styl);

  ASSERT_EQ(wypelnianie.WypelnijZapamietujac(obraz.Widok(), x, y, kolor, styl, kept), oczekiwany);
  ASSERT_EQ(obraz.Piksele, wzorzec.Piksele) << "the fill differs from the reference";
  ASSERT_TRUE(kept.Zapamietany());
  EXPECT_EQ(kept.Prostokat(), oczekiwany);
  EXPECT_EQ(kept.Ziarno(), ziarno);
  // A copy is a value of its own: it gives the same pixels back (checked below with both).
  const TObszarWypelnienia kopia = kept;

  for (const TObszarWypelnienia* o : {static_cast<const TObszarWypelnienia*>(&kept), &kopia}) {
    TObrazek puste(obraz.W, obraz.H, obraz.Krok, 0u);
    o->Przywroc(puste.Widok());
    if (!oczekiwany.Pusty()) {
      for (int yy = 0; yy < obraz.H; ++yy)
        for (int xx = 0; xx < obraz.W; ++xx)
          ASSERT_EQ(puste(xx, yy), obszar.Zawiera(xx, yy) ? ziarno : 0u) << "pixel " << xx << "," << yy;
    }
  }

  kept.Przywroc(obraz.Widok());
  ASSERT_EQ(obraz.Piksele, przed) << "undo did not give the picture back";
  kept.Przywroc(obraz.Widok());
  ASSERT_EQ(obraz.Piksele, przed) << "a second undo changed something";
}

// Small random pictures of a few colours, strides wider than the rows, every style: short runs,
// markers only; the same object for every press, so each fill must clear what the last one kept.
TEST(ZapamietanyObszar, JakObszarWzorcowyNaMalychObrazach) {
  std::mt19937 los(1213);
  const TColor kolory[] = {clWhite, clBlack, RGB(255, 255, 254), RGB(0, 200, 0)};
  const TBrushStyle style[] = {bsSolid, bsDiagCross, bsHorizontal, bsVertical, bsCross, bsBDiagonal};
  TWypelnianie wypelnianie;
  TObszarWypelnienia kept;
  for (int proba = 0; proba < 400; ++proba) {
    const int w = 1 + static_cast<int>(los() % 150), h = 1 + static_cast<int>(los() % 40);
    TObrazek obraz(w, h, w + static_cast<int>(los() % 4), Piksel(clWhite));
    const auto gestosc = 40 + los() % 55;
    for (auto& p : obraz.Piksele) p = Piksel((los() % 100 < gestosc) ? kolory[0] : kolory[1 + los() % 3]);
    const int x = static_cast<int>(los() % w), y = static_cast<int>(los() % h);
    SCOPED_TRACE(std::to_string(proba));
    Sprawdz(wypelnianie, kept, obraz, x, y, clRed, style[proba % 6]);
  }
}

// A large open area (long runs: the hatched fill turns to the map) above corridors: presses in
// the open part and at a corridor's foot, solid and hatched, one after another with one object.
TEST(ZapamietanyObszar, DuzyObszarIKorytarze) {
  const int w = 1500, h = 900;
  TObrazek obraz(w, h, w, Piksel(clWhite));
  std::mt19937 los(7);
  for (int y = h / 2; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (x % 2 == 1 && (y % 97) != 0) obraz(x, y) = Piksel(clBlack);
  for (int i = 0; i < 2000; ++i) obraz.Piksele[los() % obraz.Piksele.size()] = Piksel(clBlack);
  TWypelnianie wypelnianie;
  TObszarWypelnienia kept;
  for (const TBrushStyle styl : {bsDiagCross, bsSolid, bsVertical}) {
    SCOPED_TRACE(int(styl));
    Sprawdz(wypelnianie, kept, obraz, 700, 100, clRed, styl);
    Sprawdz(wypelnianie, kept, obraz, 0, h - 1, clBlue, styl);
  }
}

// Nothing to keep: a press outside, bsClear, the seed's own colour (an empty area kept: undo
// writes nothing); and a view that does not vouch for its fourth bytes, where one value cannot
// restore the area: the fill is made, nothing is kept.
TEST(ZapamietanyObszar, PustyIBezPelnychBajtow) {
  TObrazek obraz(80, 20, 80, Piksel(clWhite));
  TWypelnianie wypelnianie;
  TObszarWypelnienia kept;
  const std::vector<std::uint32_t> przed = obraz.Piksele;
  EXPECT_TRUE(wypelnianie.WypelnijZapamietujac(obraz.Widok(), 80, 0, clRed, bsSolid, kept).Pusty());
  EXPECT_FALSE(kept.Zapamietany());
  for (const auto& [kolor, styl] : {std::pair{clRed, bsClear}, std::pair{clWhite, bsSolid}}) {
    EXPECT_TRUE(wypelnianie.WypelnijZapamietujac(obraz.Widok(), 3, 3, kolor, styl, kept).Pusty());
    EXPECT_TRUE(kept.Zapamietany());
    EXPECT_TRUE(kept.Prostokat().Pusty());
    kept.Przywroc(obraz.Widok());
    EXPECT_EQ(obraz.Piksele, przed);
  }
  obraz(5, 5) = 0x00FFFFFFu;  // white with an empty fourth byte
  TObrazek wzorzec = obraz;
  EXPECT_EQ(wypelnianie.WypelnijZapamietujac(obraz.Widok(false), 3, 3, clRed, bsSolid, kept),
            WypelnijWzorcowo(wzorzec.Widok(false), 3, 3, clRed, bsSolid));
  EXPECT_EQ(obraz.Piksele, wzorzec.Piksele);
  EXPECT_FALSE(kept.Zapamietany());
}

// The area belongs to whoever holds it, not to the fill: a plain fill after a kept one leaves the
// kept area as it is (and its hatched map walk does not take the kept bits for visited pixels),
// and one fill object serves two areas kept side by side.
TEST(ZapamietanyObszar, ObszarNalezyDoTrzymajacego) {
  const int w = 600, h = 400;
  TObrazek obraz(w, h, w, Piksel(clWhite));
  for (int y = 0; y < h; ++y) obraz(w / 2, y) = Piksel(clBlack);
  const std::vector<std::uint32_t> przed = obraz.Piksele;
  TWypelnianie wypelnianie;
  TObszarWypelnienia lewy, prawy;
  wypelnianie.WypelnijZapamietujac(obraz.Widok(), 10, 10, clRed, bsSolid, lewy);
  const std::vector<std::uint32_t> poLewym = obraz.Piksele;
  TObrazek wzorzec = obraz;
  EXPECT_EQ(wypelnianie.Wypelnij(obraz.Widok(), 20, 20, clBlue, bsDiagCross),
            WypelnijWzorcowo(wzorzec.Widok(), 20, 20, clBlue, bsDiagCross));
  EXPECT_EQ(obraz.Piksele, wzorzec.Piksele);
  obraz.Piksele = poLewym;
  wypelnianie.WypelnijZapamietujac(obraz.Widok(), w - 10, 10, clBlue, bsCross, prawy);
  ASSERT_TRUE(lewy.Zapamietany() && prawy.Zapamietany());
  EXPECT_EQ(lewy.Prostokat(), (TProstokat{0, 0, w / 2, h}));
  EXPECT_EQ(prawy.Prostokat(), (TProstokat{w / 2 + 1, 0, w, h}));
  prawy.Przywroc(obraz.Widok());
  EXPECT_EQ(obraz.Piksele, poLewym);
  lewy.Przywroc(obraz.Widok());
  EXPECT_EQ(obraz.Piksele, przed);
}

}  // namespace
