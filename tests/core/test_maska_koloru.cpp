// The snapshot of a change of one value's pixels: a bit for each pixel of the rectangle that
// holds the value, and undo writes the value back there and nowhere else.
#include "MaskaKoloru.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

struct TObrazek {
  int W, H;
  std::vector<std::uint32_t> Piksele;
  TObrazek(int w, int h) : W(w), H(h), Piksele(std::size_t(w) * h) {}
  TWidokPikseli Widok() { return {Piksele.data(), W, H, W, true}; }
};

}  // namespace

// Rectangles narrower and wider than a word of bits, ending inside a word and on its edge, and
// reaching past the picture; the value in long runs (whole words) and scattered; pixels that
// differ from it only in the fourth byte are not its.
TEST(MaskaKoloru, PrzywracaDokladnieTePiksele) {
  const std::uint32_t kolor = 0xFF80C0E0u;
  std::mt19937 los(3);
  TObrazek obraz(300, 70);
  for (std::size_t i = 0; i < obraz.Piksele.size(); ++i) {
    const int x = int(i % 300);
    const bool pas = x >= 64 && x < 200;  // long runs of the value
    obraz.Piksele[i] = pas || los() % 3 == 0 ? kolor : (los() % 5 == 0 ? (kolor & 0xFFFFFFu) : std::uint32_t(los()));
  }
  const std::vector<std::uint32_t> przed = obraz.Piksele;
  for (const TProstokat r : {TProstokat{0, 0, 300, 70}, TProstokat{5, 3, 9, 60}, TProstokat{63, 10, 128, 11},
                             TProstokat{1, 1, 250, 69}, TProstokat{-20, -5, 1000, 1000}}) {
    SCOPED_TRACE(testing::Message() << r.Lewa << "," << r.Gora << " " << r.Prawa << "," << r.Dol);
    obraz.Piksele = przed;
    TMaskaKoloru maska;
    maska.Zapamietaj(obraz.Widok(), r, kolor);
    // The change: every pixel of the value inside the rectangle gets another one.
    std::vector<std::uint32_t> oczekiwany = przed;
    for (int y = std::max(r.Gora, 0); y < std::min(r.Dol, 70); ++y)
      for (int x = std::max(r.Lewa, 0); x < std::min(r.Prawa, 300); ++x) {
        std::uint32_t& p = obraz.Piksele[std::size_t(y) * 300 + x];
        if (p == kolor) p = (x + y) % 2 ? 0xFF123456u : (kolor & 0xFFFFFFu);
      }
    maska.Przywroc(obraz.Widok());
    EXPECT_EQ(obraz.Piksele, oczekiwany);
    // Again: nothing more changes.
    maska.Przywroc(obraz.Widok());
    EXPECT_EQ(obraz.Piksele, oczekiwany);
  }
}

TEST(MaskaKoloru, BitNaPikselIPustyProstokat) {
  TObrazek obraz(4000, 30);
  TMaskaKoloru maska;
  maska.Zapamietaj(obraz.Widok(), {0, 0, 4000, 30}, 0);
  EXPECT_EQ(maska.Bajty(), std::size_t(63) * 30 * 8);  // 4000 bits a row in 63 words
  maska.Zapamietaj(obraz.Widok(), {10, 10, 10, 20}, 0);
  EXPECT_TRUE(maska.Prostokat().Pusty());
  EXPECT_EQ(maska.Bajty(), 0u);
  obraz.Piksele.assign(obraz.Piksele.size(), 7u);
  maska.Przywroc(obraz.Widok());
  EXPECT_EQ(obraz.Piksele, std::vector<std::uint32_t>(obraz.Piksele.size(), 7u));
}
