/*
 * Checks the HSL conversion and the palette built on it in two ways: against fixed colours, and
 * against a second conversion written here in plain double arithmetic. The fixed colours pin the
 * exact rounding, which the plain version cannot reproduce for every grey. The palette tests walk
 * the cells of each family, work out the expected S and L from the cell's index, and pass them to
 * the second conversion.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "HSLUtils.h"
#include "Paleta.h"

using namespace HSLUtils;

namespace {

struct TPrzyklad {
  int H, S, L;
  int R, G, B;
};

// The conversion again, written the plain way: double arithmetic throughout and halves rounded
// away from zero. Its results must agree with ConvertHslRangeToColor on all 420 palette cells.
int SkladowaNiezalezna(double m1, double m2, double x) {
  // One wrap is enough: h lies in 0..1, so h plus or minus 1/3 stays within -1/3..4/3.
  if (x < 0) x += 1;
  else if (x > 1) x -= 1;
  double v;
  if (6 * x < 1) v = m1 + (m2 - m1) * x * 6;
  else if (2 * x < 1) v = m2;
  else if (3 * x < 2) v = m1 + (m2 - m1) * (2.0 / 3.0 - x) * 6;
  else v = m1;
  return static_cast<int>(std::lround(v * 255));
}

// H is divided by 239, not 240, so H = 239 gives a hue of exactly 1, the same red as H = 0. S =
// 241 gives s just above 1: with H = 20, L = 212, m2 is about 1.0005, and red, 255.1, still rounds
// to 255.
TColor KolorNiezalezny(int H, int S, int L) {
  const double h = H / 239.0, s = S / 240.0, l = L / 240.0;
  if (s == 0) {
    const int v = static_cast<int>(std::lround(l * 255));
    return RGB(v, v, v);
  }
  const double m2 = l <= 0.5 ? l * (1 + s) : l + s - l * s;
  const double m1 = 2 * l - m2;
  return RGB(SkladowaNiezalezna(m1, m2, h + 1.0 / 3.0), SkladowaNiezalezna(m1, m2, h),
             SkladowaNiezalezna(m1, m2, h - 1.0 / 3.0));
}

constexpr bool RozszerzonaPrecyzja = std::numeric_limits<long double>::digits == 64;

}  // namespace

TEST(HSLUtils, WartosciPrzykladowe) {
  const TPrzyklad przyklady[] = {
      {0, 240, 120, 255, 0, 0},   {40, 240, 120, 254, 255, 0}, {80, 240, 120, 0, 255, 2},
      {120, 240, 120, 0, 252, 255}, {160, 240, 120, 4, 0, 255},  {200, 240, 120, 255, 0, 250},
      {239, 240, 120, 255, 0, 0}, {0, 0, 0, 0, 0, 0},           {0, 0, 120, 128, 128, 128},
      {0, 0, 240, 255, 255, 255},
  };
  ASSERT_EQ(HslScale, 240);
  for (const auto& p : przyklady)
    EXPECT_EQ(ConvertHslRangeToColor(p.H, p.S, p.L), RGB(p.R, p.G, p.B)) << p.H << "," << p.S << "," << p.L;
  // TColor holds red in the lowest byte, so pure red is 0x0000FF and (0, 255, 2) is 0x02FF00.
  EXPECT_EQ(ConvertHslRangeToColor(0, 240, 120), 0x0000FFu);
  EXPECT_EQ(ConvertHslRangeToColor(80, 240, 120), 0x02FF00u);
  EXPECT_EQ(ConvertHslRangeToColor(200, 240, 120), 0xFA00FFu);
  EXPECT_EQ(ConvertHslRangeToColor(0, 0, 120), 0x808080u) << "127.5 goes to the even 128";
}

TEST(HSLUtils, PierwszaIOstatniaKomorkaRodzin) {
  const TPrzyklad komorki[] = {
      {37, 181, 24, 45, 42, 6},    {37, 240, 201, 255, 249, 172}, {20, 182, 35, 65, 37, 9},
      {20, 241, 212, 255, 225, 195}, {0, 151, 35, 61, 14, 14},      {0, 210, 212, 251, 199, 199},
      {70, 91, 23, 20, 34, 15},    {70, 150, 200, 199, 239, 186}, {140, 151, 30, 12, 31, 52},
      {140, 210, 207, 189, 219, 251}, {195, 178, 40, 67, 11, 74},  {195, 237, 217, 250, 206, 255},
      {0, 10, 4, 4, 4, 4},         {0, 10, 240, 255, 255, 255},
  };
  for (const auto& k : komorki)
    EXPECT_EQ(ConvertHslRangeToColor(k.H, k.S, k.L), RGB(k.R, k.G, k.B)) << k.H << "," << k.S << "," << k.L;
}

// Grey L * 255 lies just off a half in extended precision, exactly on it in double arithmetic.
TEST(HSLUtils, SzaroscPrzyPolowkach) {
  // No single rule for halves gives both results: 8.5 must become 8 and 246.5 must become 247.
  // Half to even would give 246, half away from zero 9.
  EXPECT_EQ(ConvertHslRangeToColor(0, 0, 8), 0x080808u);
  EXPECT_EQ(ConvertHslRangeToColor(0, 0, 232), 0xF7F7F7u);
  EXPECT_EQ(ConvertHslRangeToColor(123, 0, 232), 0xF7F7F7u) << "H is ignored for a grey";
  // The plain double way lands on the halves themselves.
  EXPECT_EQ(8.0 / 240 * 255, 8.5);
  EXPECT_EQ(232.0 / 240 * 255, 246.5);
  EXPECT_EQ(Razy255Zaokraglone(0.5), 128);
  EXPECT_EQ(Razy255Zaokraglone(1.5), 382) << "an exact half goes to the even value";
}

TEST(HSLUtils, Razy255JakWRozszerzonejPrecyzji) {
  if (!RozszerzonaPrecyzja) GTEST_SKIP() << "long double is not 80-bit extended here";
  std::mt19937_64 los(2026);
  // The range passes both ends of 0..1, so results below 0 and above 255 must come back unclamped.
  std::uniform_real_distribution<double> rozklad(-0.1, 1.1);
  for (int i = 0; i < 200000; ++i) {
    double v = rozklad(los);
    // Multiples of 1/510 times 255 land on or beside n/2; n = 255 gives 127.5.
    if (i % 2) v = std::floor(v * 510) / 510 + std::ldexp(static_cast<double>(i % 7) - 3, -60);  // near halves
    // A 53-bit v times the 8-bit 255 needs at most 61 bits, so the product is exact in a 64-bit
    // mantissa and nearbyint does the only rounding.
    const long double iloczyn = static_cast<long double>(v) * 255;
    ASSERT_EQ(Razy255Zaokraglone(v), static_cast<int>(std::nearbyint(iloczyn))) << v;
  }
}

TEST(HSLUtils, KrancoweWartosci) {
  for (int H : {0, 37, 120, 239})
    for (int S : {0, 10, 120, 240}) {
      EXPECT_EQ(ConvertHslRangeToColor(H, S, 240), clWhite) << H << "," << S;
      EXPECT_EQ(ConvertHslRangeToColor(H, S, 0), clBlack) << H << "," << S;
    }
  // S runs up to 241, so the two ends of the hue scale are also compared above the saturation
  // scale.
  for (int S = 1; S <= 241; S += 8)
    for (int L = 1; L < 240; L += 7) EXPECT_EQ(ConvertHslRangeToColor(0, S, L), ConvertHslRangeToColor(239, S, L));
  EXPECT_EQ(ConvertHslRangeToColor(20, 241, 212), RGB(255, 225, 195));
  EXPECT_EQ(ConvertHslToColor(0.0, 0.0, 0.5), 0x808080u);
  EXPECT_EQ(ConvertHslToColor(1.0, 1.0, 0.5), 0x0000FFu) << "a hue of 1 is red";
}

TEST(Paleta, CalyBankZgodnyZNiezaleznymObliczeniem) {
  int porownane = 0;
  for (int r = 0; r < LiczbaRodzin; ++r) {
    const auto komorki = KomorkiPalety(RodzinyPalety[r], 302, 47);
    ASSERT_EQ(komorki.size(), 60u);
    const TRodzinaPalety& rodzina = RodzinyPalety[r];
    for (int k = 0; k < 60; ++k) {
      const TKomorkaPalety& c = komorki[static_cast<std::size_t>(k)];
      EXPECT_EQ(c.Wiersz, k / 20);
      EXPECT_EQ(c.Kolumna, k % 20);
      EXPECT_EQ(c.Lewo(), 15 * (k % 20) + 1);
      EXPECT_EQ(c.Gora(), 15 * (k / 20) + 1);
      // Greys keep S at 10 while L climbs by 4 up to 240. Since S is not 0, KolorNiezalezny never
      // takes its grey branch here, where L = 8 would round to 9.
      const int S = r == rdSzara ? 10 : rodzina.S0 + k + 1;
      const int L = r == rdSzara ? 4 * (k + 1) : rodzina.L0 + 3 * (k + 1);
      ASSERT_EQ(c.S, S);
      ASSERT_EQ(c.L, L);
      EXPECT_EQ(c.Kolor, KolorNiezalezny(rodzina.H, S, L)) << "family " << r << " cell " << k;
      ++porownane;
    }
  }
  EXPECT_EQ(porownane, 420);
  // The ends of the lightness ranges and the one saturation above the scale.
  const auto pomaranczowe = KomorkiPalety(RodzinyPalety[rdPomaranczowa], 302, 47);
  // Cell 59 adds 60 to S0 and 180 to L0: 181 + 60 = 241 and 32 + 180 = 212.
  EXPECT_EQ(pomaranczowe.back().S, 241);
  EXPECT_EQ(pomaranczowe.back().L, 212);
  EXPECT_EQ(KomorkiPalety(RodzinyPalety[rdZolta], 302, 47).front().Kolor, RGB(45, 42, 6));
  EXPECT_EQ(KomorkiPalety(RodzinyPalety[rdSzara], 302, 47).back().Kolor, clWhite);
}

TEST(Paleta, InnyRozmiarPudelka) {
  const auto komorki = KomorkiPalety(RodzinyPalety[rdZielona], 100, 31);
  ASSERT_EQ(komorki.size(), 12u) << "2 rows of 6";
  EXPECT_EQ(komorki[6].Wiersz, 1);
  EXPECT_EQ(komorki[6].Kolumna, 0);
  EXPECT_EQ(komorki[11].S, 90 + 12) << "the counters run on through every cell";
  EXPECT_EQ(komorki[11].L, 20 + 36);
  // A box too narrow for one 15-pixel column gives no cells, even though its height has room for
  // three rows.
  EXPECT_TRUE(KomorkiPalety(RodzinyPalety[rdZielona], 14, 47).empty());
}
