// The picture's place on a printed page: worked cases, then properties over many sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "UkladWydruku.h"

namespace {
using P = TMiejsceIRozmiar;
}

TEST(UkladWydruku, Przypadki) {
  const struct {
    const char* opis;
    int w, h;
    P strona, druk;
    P cel;
    bool zmniejszenie;
  } przypadki[] = {
      // A4 portrait at 300 dpi, 50 and 60 pixel margins: a tall picture fills the height.
      {"tall on portrait", 100, 200, {0, 0, 2480, 3508}, {50, 60, 2380, 3388}, {393, 60, 1694, 3388}, false},
      // A4 landscape: a wide picture fills the width; 100 * 3388 / 300 = 1129.33 rounds down.
      {"wide on landscape", 300, 100, {0, 0, 3508, 2480}, {60, 50, 3388, 2380}, {60, 675, 3388, 1129}, false},
      // Margins 10 / 30 across and 40 / 60 down: the place is centred on the page, not on the area.
      {"uneven margins", 10, 10, {0, 0, 1000, 1000}, {10, 40, 960, 900}, {60, 60, 880, 880}, false},
      // 2 * 1000 / 3 = 666.67 rounds up.
      {"rounding", 3, 2, {0, 0, 1000, 1000}, {0, 0, 1000, 1000}, {0, 166, 1000, 667}, false},
      {"exactly as large", 1000, 500, {0, 0, 1000, 1000}, {0, 0, 1000, 1000}, {0, 250, 1000, 500}, false},
      {"one pixel too wide", 1001, 500, {0, 0, 1000, 1000}, {0, 0, 1000, 1000}, {0, 250, 1000, 500}, true},
      {"larger than the area", 2000, 1000, {0, 0, 1000, 1000}, {0, 0, 1000, 1000}, {0, 250, 1000, 500}, true},
      {"taller than the area", 10, 4000, {0, 0, 1000, 1000}, {0, 0, 1000, 1000}, {498, 0, 3, 1000}, true},
      // Painter coordinates of a printer that starts at the printable area: the page begins left and above.
      {"page origin negative", 1, 1, {-50, -60, 1100, 1200}, {0, 0, 1000, 1080}, {0, 40, 1000, 1000}, false},
      // A sliver stays at least one pixel thick.
      {"sliver", 100000, 1, {0, 0, 1000, 1000}, {0, 0, 1000, 1000}, {0, 499, 1000, 1}, true},
      {"empty picture", 0, 5, {0, 0, 1000, 1000}, {0, 0, 1000, 1000}, {}, false},
      {"no printable area", 5, 5, {0, 0, 1000, 1000}, {0, 0, 0, 0}, {}, false},
      {"printable area beyond the middle", 5, 5, {0, 0, 1000, 1000}, {600, 0, 400, 1000}, {}, false},
  };
  for (const auto& p : przypadki) {
    const TUkladWydruku u = UlozNaStronie(p.w, p.h, p.strona, p.druk);
    EXPECT_EQ(u.Cel.Lewa, p.cel.Lewa) << p.opis;
    EXPECT_EQ(u.Cel.Gora, p.cel.Gora) << p.opis;
    EXPECT_EQ(u.Cel.Szerokosc, p.cel.Szerokosc) << p.opis;
    EXPECT_EQ(u.Cel.Wysokosc, p.cel.Wysokosc) << p.opis;
    EXPECT_EQ(u.Zmniejszenie, p.zmniejszenie) << p.opis;
  }
}

TEST(UkladWydruku, OrientacjaPoziomaTylkoDlaSzerszych) {
  EXPECT_TRUE(StronaPozioma(301, 300));
  EXPECT_FALSE(StronaPozioma(300, 300));
  EXPECT_FALSE(StronaPozioma(299, 300));
  EXPECT_FALSE(StronaPozioma(0, 0));
}

// Over many sizes and margins: inside the printable area, touching it on two opposite sides,
// centred on the page within a pixel, and the aspect ratio kept within a pixel's rounding.
TEST(UkladWydruku, WlasnosciDlaWieluRozmiarow) {
  const P strony[] = {{0, 0, 2480, 3508}, {0, 0, 3508, 2480}, {-30, -40, 997, 1403}};
  const int marginesy[][4] = {{0, 0, 0, 0}, {50, 60, 50, 60}, {13, 70, 41, 25}};
  int sprawdzone = 0;
  for (const P& s : strony)
    for (const auto& m : marginesy) {
      const P d{s.Lewa + m[0], s.Gora + m[1], s.Szerokosc - m[0] - m[2], s.Wysokosc - m[1] - m[3]};
      for (int w = 1; w < 5000; w = w * 3 + 1)
        for (int h = 1; h < 5000; h = h * 2 + 3) {
          const TUkladWydruku u = UlozNaStronie(w, h, s, d);
          const P& c = u.Cel;
          ASSERT_FALSE(c.Pusty()) << w << "x" << h;
          EXPECT_GE(c.Lewa, d.Lewa);
          EXPECT_GE(c.Gora, d.Gora);
          EXPECT_LE(c.Lewa + c.Szerokosc, d.Lewa + d.Szerokosc);
          EXPECT_LE(c.Gora + c.Wysokosc, d.Gora + d.Wysokosc);
          // Centred on the page: both gaps differ by at most one pixel.
          EXPECT_LE(std::abs((c.Lewa - s.Lewa) - (s.Lewa + s.Szerokosc - c.Lewa - c.Szerokosc)), 1) << w << "x" << h;
          EXPECT_LE(std::abs((c.Gora - s.Gora) - (s.Gora + s.Wysokosc - c.Gora - c.Wysokosc)), 1) << w << "x" << h;
          // Touches the symmetric area on one axis: no gap larger than the largest margin on that axis.
          const int mx = std::max(m[0], m[2]), my = std::max(m[1], m[3]);
          const bool pelnaSzerokosc = c.Szerokosc == s.Szerokosc - 2 * mx;
          const bool pelnaWysokosc = c.Wysokosc == s.Wysokosc - 2 * my;
          EXPECT_TRUE(pelnaSzerokosc || pelnaWysokosc) << w << "x" << h;
          // Aspect: the rounded side is within half a pixel of the exact one (a sliver keeps one pixel).
          if (pelnaSzerokosc)
            EXPECT_LE(std::abs(c.Wysokosc - std::max(1.0, double(h) * c.Szerokosc / w)), 0.5 + 1e-9) << w << "x" << h;
          else
            EXPECT_LE(std::abs(c.Szerokosc - std::max(1.0, double(w) * c.Wysokosc / h)), 0.5 + 1e-9) << w << "x" << h;
          EXPECT_EQ(u.Zmniejszenie, c.Szerokosc < w || c.Wysokosc < h);
          ++sprawdzone;
        }
    }
  EXPECT_GT(sprawdzone, 300);
}
