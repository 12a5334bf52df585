// Fitting pages to the screen: the picture window's size and the pair's place, on the screens
// families have, with the toolbar's outer size under openbox (client 673 x 97, a 1-pixel border
// and a 20-pixel caption: 675 x 118).
#include <gtest/gtest.h>

#include "Dopasowanie.h"

namespace {

constexpr TRozmiar Glowna{675, 118};

struct TPrzypadek {
  const char* Nazwa;
  TRozmiar Obraz, Ramka, Ekran;
  TMiejsceIRozmiar Dostepny;
  TRozmiar Klient;
  TPunkt Glowna, Okienko;
  bool Pomniejszony;
};

TEST(Dopasowanie, RozmiarIMiejscePary) {
  const TMiejsceIRozmiar caly1280{0, 0, 1280, 1024}, laptop{0, 0, 1366, 720}, panelUGory{0, 30, 1280, 994};
  const TPrzypadek przypadki[] = {
      // Fits: the centring rule on the whole screen, unchanged.
      {"400x300 fits", {400, 300}, {0, 0}, {1280, 1024}, caly1280, {400, 300}, {303, 603}, {440, 303}, false},
      {"A4 on 1280x1024", {794, 1123}, {0, 0}, {1280, 1024}, caly1280, {641, 906}, {303, 906}, {320, 0}, true},
      {"photo on 1280x1024", {4000, 3000}, {0, 0}, {1280, 1024}, caly1280, {1208, 906}, {303, 906}, {36, 0}, true},
      {"A4 on a laptop with a dock", {794, 1123}, {0, 0}, {1366, 768}, laptop, {426, 602}, {346, 602}, {470, 0}, true},
      {"photo on a laptop with a dock", {4000, 3000}, {0, 0}, {1366, 768}, laptop, {803, 602}, {346, 602}, {282, 0},
       true},
      // Small enough, but centred on the whole screen its toolbar would stand on the dock:
      // shown 1:1, centred in the available area.
      {"800x600 on a laptop with a dock", {800, 600}, {0, 0}, {1366, 768}, laptop, {800, 600}, {346, 601}, {283, 1},
       false},
      {"A4 under a top panel", {794, 1123}, {0, 0}, {1280, 1024}, panelUGory, {619, 876}, {303, 906}, {331, 30}, true},
      // A picture window with a border of 1 pixel: the frame counts against the room.
      {"photo, bordered window", {4000, 3000}, {2, 2}, {1280, 1024}, caly1280, {1205, 904}, {303, 906}, {37, 0},
       true},
      // Wide and low: the width limits.
      {"panorama", {6000, 500}, {0, 0}, {1280, 1024}, caly1280, {1280, 107}, {303, 506}, {0, 399}, true},
  };
  for (const TPrzypadek& p : przypadki) {
    SCOPED_TRACE(p.Nazwa);
    const TUlozenie u = Uloz(p.Obraz, Glowna, p.Ramka, p.Ekran, p.Dostepny);
    EXPECT_EQ(u.Klient.Szerokosc, p.Klient.Szerokosc);
    EXPECT_EQ(u.Klient.Wysokosc, p.Klient.Wysokosc);
    EXPECT_EQ(u.Glowna, p.Glowna) << u.Glowna.X << "," << u.Glowna.Y;
    EXPECT_EQ(u.Okienko, p.Okienko) << u.Okienko.X << "," << u.Okienko.Y;
    EXPECT_EQ(u.Pomniejszony, p.Pomniejszony);
    // Whatever the case: the pair inside the available area, the picture window on the toolbar,
    // the aspect ratio kept within a pixel.
    EXPECT_TRUE(Wewnatrz(p.Dostepny, u.Glowna.X, u.Glowna.Y, Glowna.Szerokosc, Glowna.Wysokosc));
    EXPECT_TRUE(Wewnatrz(p.Dostepny, u.Okienko.X, u.Okienko.Y, u.Klient.Szerokosc + p.Ramka.Szerokosc,
                         u.Klient.Wysokosc + p.Ramka.Wysokosc));
    EXPECT_EQ(u.Okienko.Y + u.Klient.Wysokosc + p.Ramka.Wysokosc, u.Glowna.Y);
    EXPECT_NEAR(static_cast<double>(u.Klient.Szerokosc) * p.Obraz.Wysokosc / p.Obraz.Szerokosc, u.Klient.Wysokosc,
                1.0);
  }
}

// The largest size: one pixel more on the limiting side no longer fits.
TEST(Dopasowanie, NajwiekszyPasujacy) {
  for (const TRozmiar obraz : {TRozmiar{794, 1123}, TRozmiar{4000, 3000}, TRozmiar{3000, 4000}, TRozmiar{5000, 900}}) {
    const TMiejsceIRozmiar dostepny{0, 0, 1366, 720};
    const TUlozenie u = Uloz(obraz, Glowna, {0, 0}, {1366, 768}, dostepny);
    const bool szerokoscOgranicza = u.Klient.Szerokosc == dostepny.Szerokosc;
    const bool wysokoscOgranicza = u.Klient.Wysokosc == dostepny.Wysokosc - Glowna.Wysokosc;
    EXPECT_TRUE(szerokoscOgranicza || wysokoscOgranicza) << obraz.Szerokosc << "x" << obraz.Wysokosc;
  }
}

// Each device pixel of a reduced view averages the picture pixels whose centres it covers: they
// partition the picture, and a press lands on one of the pixels the device pixel shows.
TEST(Dopasowanie, PikseleUrzadzeniaDzielaObraz) {
  const struct {
    int Urzadzen, Pikseli;
  } przypadki[] = {{1208, 4000}, {641, 794}, {906, 1123}, {3, 10}, {7, 7}, {10, 3}, {1200, 794}};
  for (const auto& p : przypadki) {
    int nastepny = 0;
    for (int d = 0; d < p.Urzadzen; ++d) {
      const TPrzedzial piksele = PikseleUrzadzenia(d, p.Urzadzen, p.Pikseli);
      ASSERT_LT(piksele.Od, piksele.Do) << p.Urzadzen << "/" << p.Pikseli << " d " << d;
      const int nacisk = PikselNacisniecia(d, p.Urzadzen, p.Pikseli);
      ASSERT_GE(nacisk, piksele.Od) << d;
      ASSERT_LT(nacisk, piksele.Do) << d;
      if (p.Urzadzen <= p.Pikseli) {
        ASSERT_EQ(piksele.Od, nastepny) << "reduced views leave no pixel out, " << p.Urzadzen << "/" << p.Pikseli;
        nastepny = piksele.Do;
      }
    }
    if (p.Urzadzen <= p.Pikseli) {
      EXPECT_EQ(nastepny, p.Pikseli);
    }
  }
  // Concrete: 10 picture pixels on 3 device pixels (0.3 device pixels each): centres 0.15 ... 2.85.
  EXPECT_EQ(PikseleUrzadzenia(0, 3, 10).Do, 3);
  EXPECT_EQ(PikseleUrzadzenia(1, 3, 10).Od, 3);
  EXPECT_EQ(PikseleUrzadzenia(1, 3, 10).Do, 7);  // pixel 6's centre, 6.5 x 0.3 = 1.95, is on device pixel 1
  EXPECT_EQ(PikselNacisniecia(1, 3, 10), 4);
  EXPECT_EQ(PikselNacisniecia(2, 3, 10), 8);
}

}  // namespace
