// Test pages as a family downloads them: JPEG at quality 75 and 50, and a scan stored as JPEG.
// Before preparing, compression noise leaves no area to fill; after it every area fills up to
// its lines (ground truth from the clean drawing, tests/wspolne/StronyTestowe.h).
#include <gtest/gtest.h>

#include "Przygotowanie.h"
#include "wspolne/StronyJPEG.h"
#include "wspolne/StronyTestowe.h"

TEST(PrzygotowanieJPEG, StronaZJPEGKolorujeSieDoLinii) {
  struct TPrzypadek {
    const char* Opis;
    float Skala, Grubosc;
    strony::TPogorszenie Pogorszenie;
    int Jakosc;
  } przypadki[] = {
      {"q75", 2, 3, {}, 75},
      {"q50", 2, 3, {}, 50},
      {"q50, small", 1, 2, {}, 50},
      {"scan as JPEG q75", 2, 3, {0.8f, 5, 0.12f, true}, 75},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.Opis);
    const strony::TRysunek r = strony::Rysunek(p.Skala, p.Grubosc);
    std::vector<std::uint32_t> obraz = strony::PrzezJPEG(strony::Obraz(r, p.Pogorszenie), r.W, r.H, p.Jakosc);
    EXPECT_EQ(strony::Ocen(r, obraz).Udane, 0) << "the JPEG alone should leave no area to fill";
    std::vector<std::uint32_t> wynik(obraz.size());
    ASSERT_EQ(PrzygotujStrone(strony::Widok(obraz, r.W, r.H), strony::Widok(wynik, r.W, r.H)), rtStrona);
    const strony::TOcena o = strony::Ocen(r, wynik);
    EXPECT_EQ(o.Udane, o.Obszary);
    EXPECT_GE(o.Precyzja, 0.97);
    EXPECT_GE(o.Czulosc, 0.97);
    EXPECT_TRUE(ObrazCzysty(strony::Widok(wynik, r.W, r.H)));
  }
}
