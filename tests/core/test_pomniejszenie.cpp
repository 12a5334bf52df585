// The reduced view of a page larger than the screen: every view pixel the rounded mean of the
// picture pixels whose centres it covers, or black where any of them is pure black; the
// transparent colour counted as the background, and only the view pixels asked for recomputed.
#include "Pomniejszenie.h"
#include "Wypelnianie.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

namespace {

struct TObrazek {
  int W = 0, H = 0;
  std::vector<std::uint32_t> Piksele;
  TObrazek(int w, int h, std::uint32_t wypelnienie = 0) : W(w), H(h), Piksele(std::size_t(w) * h, wypelnienie) {}
  TWidokPikseli Widok() { return {Piksele.data(), W, H, W, false}; }
  std::uint32_t& operator()(int x, int y) { return Piksele[std::size_t(y) * W + x]; }
};

TObrazek Losowy(int w, int h, unsigned ziarno) {
  TObrazek o(w, h);
  std::mt19937 los(ziarno);
  // A fourth byte that varies too: it is no part of the colour.
  for (auto& p : o.Piksele) p = static_cast<std::uint32_t>(los());
  return o;
}

// Picture pixel x lies on view pixel floor((x + 1/2) * view / picture). Only for views no larger
// than the picture.
int NaWidoku(int x, int widok, int obraz) { return int((2LL * x + 1) * widok / (2LL * obraz)); }

// Worked out on its own, picture pixel by picture pixel.
std::vector<std::uint32_t> Zebrane(TObrazek& obraz, int dw, int dh, std::uint32_t przezroczysty, std::uint32_t tlo) {
  std::vector<std::uint64_t> suma(std::size_t(dw) * dh * 5, 0);
  for (int y = 0; y < obraz.H; ++y)
    for (int x = 0; x < obraz.W; ++x) {
      std::uint32_t p = obraz(x, y);
      if ((p & 0xFFFFFFu) == przezroczysty) p = tlo;
      std::uint64_t* s = &suma[std::size_t(NaWidoku(y, dh, obraz.H) * dw + NaWidoku(x, dw, obraz.W)) * 5];
      s[0] += p & 0xFF, s[1] += (p >> 8) & 0xFF, s[2] += (p >> 16) & 0xFF, s[3] += 1;
      s[4] += (p & 0xFFFFFFu) == 0;
    }
  std::vector<std::uint32_t> wynik(std::size_t(dw) * dh);
  for (std::size_t i = 0; i < wynik.size(); ++i) {
    const std::uint64_t* s = &suma[i * 5];
    const std::uint64_t n = s[3];
    wynik[i] = s[4] ? 0xFF000000u
                    : 0xFF000000u | std::uint32_t((s[2] + n / 2) / n) << 16 | std::uint32_t((s[1] + n / 2) / n) << 8 |
                          std::uint32_t((s[0] + n / 2) / n);
  }
  return wynik;
}

constexpr std::uint32_t Nic = 0x1000000u;  // no transparent colour

}  // namespace

// Sizes that give view pixels of one, two, many and thousands of picture pixels, ranges of uneven widths, odd
// leftovers for the four-pixel steps, one-pixel views, and rounding halves (all 255 and all 0 mixed).
TEST(Pomniejszenie, SrednieJakZebranePoKolei) {
  struct TPrzypadek {
    int Pw, Ph, Dw, Dh;
  };
  for (const TPrzypadek& c : {TPrzypadek{794, 1123, 635, 898}, TPrzypadek{4000, 3000, 1366, 1025}, TPrzypadek{64, 48, 16, 12},
                              TPrzypadek{97, 61, 96, 60}, TPrzypadek{7, 5, 3, 2}, TPrzypadek{300, 5, 1, 1},
                              TPrzypadek{5, 300, 5, 17}, TPrzypadek{1000, 3, 333, 1},
                              // thousands of picture pixels per view pixel: the wider multiplier
                              TPrzypadek{3000, 2, 1, 1}, TPrzypadek{200, 200, 3, 3}}) {
    SCOPED_TRACE(testing::Message() << c.Pw << "x" << c.Ph << " -> " << c.Dw << "x" << c.Dh);
    TObrazek obraz = Losowy(c.Pw, c.Ph, unsigned(c.Pw * 7 + c.Ph));
    for (const bool przezroczystosc : {false, true}) {
      const std::uint32_t przezroczysty = przezroczystosc ? (obraz(c.Pw / 2, c.Ph / 2) & 0xFFFFFFu) : Nic;
      // Many pixels of that colour, so that it matters.
      if (przezroczystosc)
        for (int x = 0; x < c.Pw; x += 3) obraz(x, c.Ph / 3) = przezroczysty | 0x5A000000u;
      const std::uint32_t tlo = 0xFFF0F0F0u;
      TObrazek widok(c.Dw, c.Dh, 0x12345678u);
      TPomniejszenie p(c.Pw, c.Ph, c.Dw, c.Dh);
      ASSERT_TRUE(p.Dla(c.Pw, c.Ph, c.Dw, c.Dh));
      p.Przelicz(obraz.Widok(), widok.Widok(), {0, 0, c.Dw, c.Dh}, przezroczysty, tlo);
      EXPECT_EQ(widok.Piksele, Zebrane(obraz, c.Dw, c.Dh, przezroczysty, tlo)) << "transparency " << przezroczystosc;
    }
  }
}

TEST(Pomniejszenie, ZaokraglenieDoNajblizszej) {
  // Two pixels of 0 and 255 in each channel mean 127.5: rounded up; 0, 0, 255 mean 85 (no pixel
  // pure black, which would make the view pixel black).
  TObrazek obraz(5, 1);
  obraz(0, 0) = 0x00FF00, obraz(1, 0) = 0xFF00FF, obraz(2, 0) = 0x00FF00, obraz(3, 0) = 0x00FF00, obraz(4, 0) = 0xFF00FF;
  TObrazek widok(2, 1);
  TPomniejszenie p(5, 1, 2, 1);  // columns 0..1 and 2..4
  p.Przelicz(obraz.Widok(), widok.Widok(), {0, 0, 2, 1}, Nic, 0);
  EXPECT_EQ(widok(0, 0), 0xFF808080u);
  EXPECT_EQ(widok(1, 0), 0xFF55AA55u);
}

// Only the view pixels asked for change; asking for what a changed picture rectangle shows makes
// the view equal to a view computed afresh.
TEST(Pomniejszenie, TylkoPokazujaceZmiane) {
  TObrazek obraz = Losowy(794, 1123, 5);
  const int dw = 635, dh = 898;
  TObrazek widok(dw, dh);
  TPomniejszenie p(794, 1123, dw, dh);
  p.Przelicz(obraz.Widok(), widok.Widok(), {0, 0, dw, dh}, Nic, 0);
  const std::vector<std::uint32_t> przed = widok.Piksele;
  const TProstokat zmiana{101, 333, 140, 351};
  for (int y = zmiana.Gora; y < zmiana.Dol; ++y)
    for (int x = zmiana.Lewa; x < zmiana.Prawa; ++x) obraz(x, y) = 0xFF00FF00u;
  const TProstokat urzadzenia = p.Pokazujace(zmiana);
  p.Przelicz(obraz.Widok(), widok.Widok(), urzadzenia, Nic, 0);
  EXPECT_EQ(widok.Piksele, Zebrane(obraz, dw, dh, Nic, 0));
  for (int y = 0; y < dh; ++y)
    for (int x = 0; x < dw; ++x) {
      const bool wewnatrz = x >= urzadzenia.Lewa && x < urzadzenia.Prawa && y >= urzadzenia.Gora && y < urzadzenia.Dol;
      if (!wewnatrz) {
        ASSERT_EQ(widok(x, y), przed[std::size_t(y) * dw + x]) << x << "," << y;
      }
    }
  // A rectangle reaching past the view is clipped; an empty one changes nothing.
  p.Przelicz(obraz.Widok(), widok.Widok(), {-5, -5, dw + 9, dh + 9}, Nic, 0);
  EXPECT_EQ(widok.Piksele, Zebrane(obraz, dw, dh, Nic, 0));
  p.Przelicz(obraz.Widok(), widok.Widok(), {}, Nic, 0xFFFFFFFFu);
  EXPECT_EQ(widok.Piksele, Zebrane(obraz, dw, dh, Nic, 0));
}

// Computed straight into a strip (what a paint does, keeping no view): the strip's pixels are
// the view's, shifted to its corner; the strip's parts beyond the view and beyond the rectangle
// are left alone, and a strip too small for the rectangle is not written at all.
TEST(Pomniejszenie, WPasieTeSameCoWWidoku) {
  TObrazek obraz = Losowy(4000, 3000, 11);
  const int dw = 1366, dh = 1025;
  TPomniejszenie p(4000, 3000, dw, dh);
  const std::vector<std::uint32_t> widok = Zebrane(obraz, dw, dh, Nic, 0);
  constexpr std::uint32_t Nietkniety = 0x12345678u;
  for (const TProstokat r : {TProstokat{0, 0, dw, dh}, TProstokat{7, 0, 1, 1}, TProstokat{101, 333, 140, 351},
                             TProstokat{dw - 3, dh - 2, dw + 5, dh + 4}, TProstokat{-4, -2, 9, 3}, TProstokat{500, 17, 501, 18}}) {
    SCOPED_TRACE(testing::Message() << r.Lewa << "," << r.Gora << " - " << r.Prawa << "," << r.Dol);
    // One column and one row more than asked: they must stay untouched.
    TObrazek pas(std::max(r.Szerokosc(), 0) + 1, std::max(r.Wysokosc(), 0) + 1, Nietkniety);
    p.PrzeliczDo(obraz.Widok(), r, pas.Widok(), Nic, 0);
    for (int y = 0; y < pas.H; ++y)
      for (int x = 0; x < pas.W; ++x) {
        const int vx = r.Lewa + x, vy = r.Gora + y;
        const bool wWidoku = vx >= 0 && vy >= 0 && vx < dw && vy < dh && vx < r.Prawa && vy < r.Dol;
        ASSERT_EQ(pas(x, y), wWidoku ? widok[std::size_t(vy) * dw + vx] : Nietkniety) << "strip pixel " << x << "," << y;
      }
  }
  TObrazek maly(3, 3, Nietkniety);
  p.PrzeliczDo(obraz.Widok(), {0, 0, 4, 4}, maly.Widok(), Nic, 0);
  EXPECT_EQ(maly.Piksele, std::vector<std::uint32_t>(9, Nietkniety));
}

// The smallest rectangle of view pixels that show any pixel of the picture rectangle, checked
// against every view pixel's own range.
TEST(Pomniejszenie, PokazujaceDokladnie) {
  std::mt19937 los(9);
  for (const auto& [pw, ph, dw, dh] : {std::array<int, 4>{794, 1123, 635, 898}, std::array<int, 4>{4000, 3000, 1366, 1025},
                                       std::array<int, 4>{100, 100, 250, 250}}) {
    TPomniejszenie p(pw, ph, dw, dh);
    for (int proba = 0; proba < 200; ++proba) {
      const int l = int(los() % unsigned(pw)), t = int(los() % unsigned(ph));
      const TProstokat piksele{l, t, l + 1 + int(los() % unsigned(pw - l)), t + 1 + int(los() % unsigned(ph - t))};
      TProstokat oczekiwany{dw, dh, 0, 0};
      for (int d = 0; d < dw; ++d) {
        const TPrzedzial k = PikseleUrzadzenia(d, dw, pw);
        if (k.Od < piksele.Prawa && k.Do > piksele.Lewa) oczekiwany.Lewa = std::min(oczekiwany.Lewa, d), oczekiwany.Prawa = d + 1;
      }
      for (int d = 0; d < dh; ++d) {
        const TPrzedzial k = PikseleUrzadzenia(d, dh, ph);
        if (k.Od < piksele.Dol && k.Do > piksele.Gora) oczekiwany.Gora = std::min(oczekiwany.Gora, d), oczekiwany.Dol = d + 1;
      }
      ASSERT_EQ(p.Pokazujace(piksele), oczekiwany) << pw << "x" << ph << " " << piksele.Lewa << "," << piksele.Gora << " "
                                                  << piksele.Prawa << "," << piksele.Dol;
    }
    EXPECT_TRUE(p.Pokazujace({}).Pusty());
  }
}

// A view pixel covering more picture pixels than the fast sums allow (2100 x 2100 on one pixel)
// is still the exact rounded mean, and black once one pixel of them is.
TEST(Pomniejszenie, OgromnyPikselWidoku) {
  TObrazek obraz(2100, 2100, 0xFF000000u);
  for (int y = 0; y < 2100; ++y)
    for (int x = 0; x < 2100; ++x)
      obraz(x, y) = (x + y) % 3 == 0 ? 0xFFFFFFFFu : 0xFF000100u | std::uint32_t(x % 256);
  TObrazek widok(1, 1);
  TPomniejszenie p(2100, 2100, 1, 1);
  p.Przelicz(obraz.Widok(), widok.Widok(), {0, 0, 1, 1}, Nic, 0);
  EXPECT_EQ(widok.Piksele, Zebrane(obraz, 1, 1, Nic, 0));
  EXPECT_NE(widok(0, 0), 0xFF000000u);
  obraz(1500, 2099) = 0x7F000000u;
  p.Przelicz(obraz.Widok(), widok.Widok(), {0, 0, 1, 1}, Nic, 0);
  EXPECT_EQ(widok(0, 0), 0xFF000000u);
}

// A view larger than the picture (a high device pixel ratio): each view pixel the picture pixel
// under its centre.
TEST(Pomniejszenie, WidokWiekszyNizObraz) {
  TObrazek obraz = Losowy(40, 30, 2);
  TObrazek widok(100, 75);
  TPomniejszenie p(40, 30, 100, 75);
  p.Przelicz(obraz.Widok(), widok.Widok(), {0, 0, 100, 75}, Nic, 0);
  for (int y = 0; y < 75; ++y)
    for (int x = 0; x < 100; ++x)
      ASSERT_EQ(widok(x, y), obraz(PikselNacisniecia(x, 100, 40), PikselNacisniecia(y, 75, 30)) | 0xFF000000u) << x << "," << y;
}

// Sizes that do not match what it was made for change nothing.
TEST(Pomniejszenie, InneRozmiaryNicNieZmieniaja) {
  TObrazek obraz = Losowy(50, 50, 1), widok(10, 10, 7u);
  TPomniejszenie p(50, 40, 10, 10);
  EXPECT_FALSE(p.Dla(50, 50, 10, 10));
  p.Przelicz(obraz.Widok(), widok.Widok(), {0, 0, 10, 10}, Nic, 0);
  EXPECT_EQ(widok.Piksele, std::vector<std::uint32_t>(100, 7u));
  EXPECT_FALSE(TPomniejszenie(0, 10, 1, 1).Dla(0, 10, 1, 1));
}

namespace {

// A line drawing: white paper, a few areas of one colour each, and one-pixel black outlines drawn
// as 4-connected random walks, some along the areas' edges.
TObrazek RysunekLiniowy(int w, int h, unsigned ziarno) {
  TObrazek o(w, h, 0xFFFFFFFFu);
  std::mt19937 los(ziarno);
  const std::uint32_t kolory[] = {0xFFFF8000u, 0xFF00C0FFu, 0xFF80FF80u, 0xFFFFE000u};
  for (int i = 0; i < 6; ++i) {
    const int l = int(los() % unsigned(w)), t = int(los() % unsigned(h));
    const int r = std::min(w, l + 1 + int(los() % unsigned(w / 2))), b = std::min(h, t + 1 + int(los() % unsigned(h / 2)));
    for (int y = t; y < b; ++y)
      for (int x = l; x < r; ++x) o(x, y) = kolory[i % 4];
  }
  for (int linia = 0; linia < 12; ++linia) {
    int x = int(los() % unsigned(w)), y = int(los() % unsigned(h));
    for (int krok = 0; krok < w + h; ++krok) {
      o(x, y) = 0xFF000000u;
      // Mostly straight runs, as drawn lines are.
      const unsigned kierunek = (linia + krok / 23 + (los() % 7 == 0 ? los() : 0)) % 4;
      x = std::clamp(x + (kierunek == 0) - (kierunek == 1), 0, w - 1);
      y = std::clamp(y + (kierunek == 2) - (kierunek == 3), 0, h - 1);
    }
  }
  return o;
}

}  // namespace

// What a child must see at any reduction: every 4-connected run of black picture pixels is a
// connected run of black view pixels (no outline vanishes or breaks), and a view pixel covering
// pixels of one colour only shows exactly that colour (no grey rims where no outline is).
TEST(Pomniejszenie, KonturyCiagleAPolaCzyste) {
  const double skale[] = {0.1, 0.13, 0.25, 0.3, 0.37, 0.5, 0.61, 0.75, 0.9, 0.99};
  for (unsigned ziarno = 1; ziarno <= 3; ++ziarno) {
    const int pw = 301 + int(ziarno) * 97, ph = 251 + int(ziarno) * 61;
    TObrazek obraz = RysunekLiniowy(pw, ph, ziarno);
    for (const double skala : skale) {
      const int dw = std::max(1, int(pw * skala)), dh = std::max(1, int(ph * skala));
      SCOPED_TRACE(testing::Message() << pw << "x" << ph << " at " << skala);
      TObrazek widok(dw, dh);
      TPomniejszenie p(pw, ph, dw, dh);
      p.Przelicz(obraz.Widok(), widok.Widok(), {0, 0, dw, dh}, Nic, 0);
      auto czarny = [&](int x, int y) { return (widok(x, y) & 0xFFFFFFu) == 0; };
      // Each picture component of black pixels, flooded; its view pixels must be one component
      // of black view pixels.
      std::vector<int> skladowa(std::size_t(pw) * ph, -1);
      int ile = 0;
      for (int y0 = 0; y0 < ph; ++y0)
        for (int x0 = 0; x0 < pw; ++x0) {
          if ((obraz(x0, y0) & 0xFFFFFFu) != 0 || skladowa[std::size_t(y0) * pw + x0] >= 0) continue;
          std::vector<std::pair<int, int>> stos{{x0, y0}}, piksele;
          skladowa[std::size_t(y0) * pw + x0] = ile;
          while (!stos.empty()) {
            const auto [x, y] = stos.back();
            stos.pop_back();
            piksele.push_back({x, y});
            const std::pair<int, int> sasiedzi[] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
            for (const auto& [sx, sy] : sasiedzi)
              if (sx >= 0 && sy >= 0 && sx < pw && sy < ph && (obraz(sx, sy) & 0xFFFFFFu) == 0 &&
                  skladowa[std::size_t(sy) * pw + sx] < 0) {
                skladowa[std::size_t(sy) * pw + sx] = ile;
                stos.push_back({sx, sy});
              }
          }
          ++ile;
          // The view pixels the component lies on, all black, reached from one another over
          // black view pixels.
          std::vector<char> cel(std::size_t(dw) * dh, 0), odwiedzony(std::size_t(dw) * dh, 0);
          for (const auto& [x, y] : piksele) {
            const int vx = NaWidoku(x, dw, pw), vy = NaWidoku(y, dh, ph);
            ASSERT_TRUE(czarny(vx, vy)) << "outline pixel " << x << "," << y << " not black on the view";
            cel[std::size_t(vy) * dw + vx] = 1;
          }
          const int sx0 = NaWidoku(piksele[0].first, dw, pw), sy0 = NaWidoku(piksele[0].second, dh, ph);
          std::vector<std::pair<int, int>> kolejka{{sx0, sy0}};
          odwiedzony[std::size_t(sy0) * dw + sx0] = 1;
          while (!kolejka.empty()) {
            const auto [x, y] = kolejka.back();
            kolejka.pop_back();
            const std::pair<int, int> sasiedzi[] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
            for (const auto& [sx, sy] : sasiedzi)
              if (sx >= 0 && sy >= 0 && sx < dw && sy < dh && czarny(sx, sy) && !odwiedzony[std::size_t(sy) * dw + sx]) {
                odwiedzony[std::size_t(sy) * dw + sx] = 1;
                kolejka.push_back({sx, sy});
              }
          }
          for (std::size_t i = 0; i < cel.size(); ++i)
            ASSERT_TRUE(!cel[i] || odwiedzony[i]) << "an outline breaks at view pixel " << i % dw << "," << i / dw;
        }
      ASSERT_GT(ile, 0);
      // A view pixel whose picture pixels are all of one colour shows exactly that colour.
      int czystych = 0;
      for (int vy = 0; vy < dh; ++vy)
        for (int vx = 0; vx < dw; ++vx) {
          const TPrzedzial k = PikseleUrzadzenia(vx, dw, pw), w = PikseleUrzadzenia(vy, dh, ph);
          const std::uint32_t pierwszy = obraz(k.Od, w.Od) & 0xFFFFFFu;
          bool jeden = true;
          for (int y = w.Od; y < w.Do && jeden; ++y)
            for (int x = k.Od; x < k.Do && jeden; ++x) jeden = (obraz(x, y) & 0xFFFFFFu) == pierwszy;
          if (!jeden) continue;
          ++czystych;
          ASSERT_EQ(widok(vx, vy), 0xFF000000u | pierwszy) << vx << "," << vy;
        }
      EXPECT_GT(czystych, dw * dh / 4);
      // And everything else is the mean, as before.
      EXPECT_EQ(widok.Piksele, Zebrane(obraz, dw, dh, Nic, 0));
    }
  }
}

// Black shown only where black is: the transparent colour counts as the background, so a black
// background shows black, and a near-black pixel is averaged like any colour.
TEST(Pomniejszenie, CzarnyTylkoTamGdzieJest) {
  TObrazek obraz(4, 2, 0xFFFFFFFFu);
  obraz(0, 0) = 0xFF010101u;                // near black: averaged
  obraz(2, 1) = 0xFF123456u;                // the transparent colour, shown as the background
  TObrazek widok(2, 1);
  TPomniejszenie p(4, 2, 2, 1);
  p.Przelicz(obraz.Widok(), widok.Widok(), {0, 0, 2, 1}, 0x123456u, 0xFFFFFFFFu);
  EXPECT_EQ(widok(0, 0), 0xFF000000u | (((0x01 + 3 * 0xFF + 2) / 4) * 0x010101u));
  EXPECT_EQ(widok(1, 0), 0xFFFFFFFFu);
  p.Przelicz(obraz.Widok(), widok.Widok(), {0, 0, 2, 1}, 0x123456u, 0xFF000000u);
  EXPECT_EQ(widok(1, 0), 0xFF000000u) << "a black background is black";
}


// An area that starts or ends at a 64-column boundary, in view pixels whose columns straddle it:
// the part beyond the boundary alone must make them recomputed (a red line, not black, parts it).
TEST(Pomniejszenie, PoWypelnieniuNaGranicySlowa) {
  for (const int linia : {63, 64, 127, 128}) {
    for (const double skala : {0.3, 0.37, 0.61, 0.77}) {
      const int pw = 300, ph = 40, dw = int(pw * skala), dh = int(ph * skala);
      SCOPED_TRACE(testing::Message() << "line at " << linia << ", scale " << skala);
      TObrazek obraz(pw, ph, 0xFFFFFFFFu);
      for (int y = 0; y < ph; ++y) obraz(linia, y) = 0xFFFF0000u;
      const TWidokPikseli piksele{obraz.Piksele.data(), pw, ph, pw, true};
      TObrazek widok(dw, dh);
      TPomniejszenie p(pw, ph, dw, dh);
      p.Przelicz(obraz.Widok(), widok.Widok(), {0, 0, dw, dh}, Nic, 0);
      TWypelnianie wypelnianie;
      TObszarWypelnienia obszar;
      for (const int x : {pw - 1, 0}) {
        const TProstokat zmiana = wypelnianie.WypelnijZapamietujac(piksele, x, 0, 0x00FF00, bsSolid, obszar);
        p.Przelicz(obraz.Widok(), widok.Widok(), p.Pokazujace(zmiana), Nic, 0, obszar.PoWypelnieniu());
        ASSERT_EQ(widok.Piksele, Zebrane(obraz, dw, dh, Nic, 0)) << "after filling from " << x;
      }
    }
  }
}

// After a fill, or its undo, the view is brought up to date from the fill's kept area alone:
// random presses (solid and hatched, black and the transparent colour among the colours, wide
// view pixels beyond one 64-column word among the scales) leave the view equal to one computed
// afresh, and after a solid fill the view pixels that show no changed pixel are not even written.
TEST(Pomniejszenie, PoWypelnieniuTylkoObszar) {
  const double skale[] = {0.013, 0.1, 0.3, 0.37, 0.61, 0.99};
  const TColor kolory[] = {0x00C0FF, clBlack, 0xFF8000, clWhite, 0x123456};
  const TBrushStyle style[] = {bsSolid, bsSolid, bsCross, bsBDiagonal, bsHorizontal};
  std::mt19937 los(17);
  for (unsigned ziarno = 1; ziarno <= 2; ++ziarno) {
    const int pw = 700 + int(ziarno) * 131, ph = 401 + int(ziarno) * 57;
    TObrazek obraz = RysunekLiniowy(pw, ph, ziarno);
    const TWidokPikseli piksele{obraz.Piksele.data(), pw, ph, pw, true};
    for (const double skala : skale) {
      const int dw = std::max(1, int(pw * skala)), dh = std::max(1, int(ph * skala));
      const std::uint32_t przezroczysty = PrzezroczystaBarwa(skala < 0.5, 0x123456), tlo = 0xFFF0E0D0u;
      TObrazek widok(dw, dh);
      TPomniejszenie p(pw, ph, dw, dh);
      p.Przelicz(obraz.Widok(), widok.Widok(), {0, 0, dw, dh}, przezroczysty, tlo);
      TWypelnianie wypelnianie;
      TObszarWypelnienia kept;
      for (int nacisk = 0; nacisk < 12; ++nacisk) {
        const int x = int(los() % unsigned(pw)), y = int(los() % unsigned(ph));
        const TColor kolor = kolory[los() % 5];
        const TBrushStyle styl = style[los() % 5];
        SCOPED_TRACE(testing::Message() << pw << "x" << ph << " at " << skala << ", press " << nacisk << " at " << x
                                        << "," << y << " colour " << kolor << " style " << int(styl));
        const std::vector<std::uint32_t> przed = obraz.Piksele;
        const TProstokat zmiana = wypelnianie.WypelnijZapamietujac(piksele, x, y, kolor, styl, kept);
        ASSERT_TRUE(kept.Zapamietany());
        const TZapisanyObszar obszar = kept.PoWypelnieniu();
        ASSERT_EQ(obszar.JednaWartosc, styl == bsSolid);
        // View pixels that show no changed pixel get a value no view pixel has: they must keep it.
        constexpr std::uint32_t Nietkniety = 0x00ABCDEFu;
        std::vector<char> zmieniony(std::size_t(dw) * dh, 0);
        for (int py = 0; py < ph; ++py)
          for (int px = 0; px < pw; ++px)
            if (obraz(px, py) != przed[std::size_t(py) * pw + px])
              zmieniony[std::size_t(NaWidoku(py, dh, ph)) * dw + NaWidoku(px, dw, pw)] = 1;
        std::vector<std::uint32_t> poza;
        if (styl == bsSolid)
          for (std::size_t i = 0; i < zmieniony.size(); ++i)
            if (!zmieniony[i]) {
              poza.push_back(widok.Piksele[i]);
              widok.Piksele[i] = Nietkniety;
            }
        p.Przelicz(obraz.Widok(), widok.Widok(), p.Pokazujace(zmiana), przezroczysty, tlo, obszar);
        if (styl == bsSolid && skala > 0.05) {
          std::size_t j = 0;
          for (std::size_t i = 0; i < zmieniony.size(); ++i)
            if (!zmieniony[i]) {
              ASSERT_EQ(widok.Piksele[i], Nietkniety) << "view pixel " << i % dw << "," << i / dw << " written";
              widok.Piksele[i] = poza[j++];
            }
        } else if (styl == bsSolid) {
          // View pixels wider than a word are recomputed whenever their row is touched.
          std::size_t j = 0;
          for (std::size_t i = 0; i < zmieniony.size(); ++i)
            if (!zmieniony[i]) {
              if (widok.Piksele[i] == Nietkniety) widok.Piksele[i] = poza[j];
              ++j;
            }
        }
        ASSERT_EQ(widok.Piksele, Zebrane(obraz, dw, dh, przezroczysty, tlo)) << "after the fill";
        if (nacisk % 3 == 2) {
          kept.Przywroc(piksele);
          ASSERT_EQ(obraz.Piksele, przed);
          const TZapisanyObszar cofniety = kept.PoPrzywroceniu();
          ASSERT_TRUE(cofniety.JednaWartosc);
          p.Przelicz(obraz.Widok(), widok.Widok(), p.Pokazujace(zmiana), przezroczysty, tlo, cofniety);
          ASSERT_EQ(widok.Piksele, Zebrane(obraz, dw, dh, przezroczysty, tlo)) << "after the undo";
        }
      }
    }
  }
}
