// A photo's EXIF orientation: read from a hostile block without reading past it, and each of the
// eight turns pixel for pixel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Orientacja.h"
#include "wspolne/ExifTestowy.h"

TEST(Orientacja, ZBlokuExif) {
  const struct {
    std::vector<std::uint8_t> blok;
    int oczekiwana;
  } przypadki[] = {
      {ExifOrientacji(6), 6},
      {ExifOrientacji(8, true), 8},
      {ExifOrientacji(3, true), 3},
      {ExifOrientacji(1), 1},
      {ExifOrientacji(9), 1},            // no such orientation
      {ExifOrientacji(0, true), 1},
      {ExifOrientacji(6, false, 4), 1},  // LONG instead of SHORT
      {{'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 0xFF, 0xFF, 0xFF, 0x7F}, 1},  // directory far outside
      {{'J', 'F', 'I', 'F', 0}, 1},
      {{}, 1},
  };
  for (const auto& p : przypadki) {
    EXPECT_EQ(OrientacjaExif(p.blok.data(), p.blok.size()), p.oczekiwana);
    // Every shorter block, each in a buffer of exactly its length (the sanitizer sees any overread).
    for (std::size_t n = 0; n < p.blok.size(); ++n) {
      std::vector<std::uint8_t> krotszy(p.blok.begin(), p.blok.begin() + std::ptrdiff_t(n));
      const int o = OrientacjaExif(krotszy.data(), krotszy.size());
      EXPECT_TRUE(o == 1 || o == p.oczekiwana) << n;
    }
  }
  // The tag's own entry cut off: the default, not a guess.
  std::vector<std::uint8_t> blok = ExifOrientacji(6);
  blok.resize(blok.size() - 8);
  EXPECT_EQ(OrientacjaExif(blok.data(), blok.size()), 1);
}

namespace {
// A 3 x 2 picture, each pixel its own value, as rows of letters.
std::vector<std::string> Obrocony(int orientacja) {
  const std::uint32_t zrodlo[] = {'a', 'b', 'c', 'd', 'e', 'f'};
  const bool zamiana = ZamieniaBoki(orientacja);
  const int w = zamiana ? 2 : 3, h = zamiana ? 3 : 2;
  std::vector<std::uint32_t> cel(std::size_t(w * h), '?');
  Orientuj({const_cast<std::uint32_t*>(zrodlo), 3, 2, 3, true}, {cel.data(), w, h, w, true}, orientacja);
  std::vector<std::string> wiersze;
  for (int y = 0; y < h; ++y) {
    std::string wiersz;
    for (int x = 0; x < w; ++x) wiersz += char(cel[std::size_t(y * w + x)]);
    wiersze.push_back(wiersz);
  }
  return wiersze;
}
}  // namespace

// abc       The stored picture; each orientation shows it as a camera held that way meant it.
// def
TEST(Orientacja, OsiemObrotow) {
  const struct {
    int orientacja;
    std::vector<std::string> oczekiwany;
  } przypadki[] = {
      {1, {"abc", "def"}},
      {2, {"cba", "fed"}},        // mirrored left to right
      {3, {"fed", "cba"}},        // turned by 180 degrees
      {4, {"def", "abc"}},        // mirrored top to bottom
      {5, {"ad", "be", "cf"}},    // transposed
      {6, {"da", "eb", "fc"}},    // turned clockwise
      {7, {"fc", "eb", "da"}},    // transposed across the other diagonal
      {8, {"cf", "be", "ad"}},    // turned anticlockwise
  };
  for (const auto& p : przypadki) EXPECT_EQ(Obrocony(p.orientacja), p.oczekiwany) << p.orientacja;
}

// Larger than a tile of the turn, and with rows longer than the picture: every pixel lands once.
TEST(Orientacja, DuzyObrazWKafelkach) {
  const int w = 131, h = 70, krok = 140;
  std::vector<std::uint32_t> zrodlo(std::size_t(krok * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) zrodlo[std::size_t(y * krok + x)] = std::uint32_t(y << 16 | x);
  for (int o = 1; o <= 8; ++o) {
    const bool zamiana = ZamieniaBoki(o);
    const int cw = zamiana ? h : w, ch = zamiana ? w : h, ck = cw + 3;
    std::vector<std::uint32_t> cel(std::size_t(ck * ch), 0xFFFFFFFFu);
    Orientuj({zrodlo.data(), w, h, krok, true}, {cel.data(), cw, ch, ck, true}, o);
    int zle = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Where the stored pixel (x, y) is shown.
        int X = x, Y = y;
        switch (o) {
          case 2: X = w - 1 - x; break;
          case 3: X = w - 1 - x, Y = h - 1 - y; break;
          case 4: Y = h - 1 - y; break;
          case 5: X = y, Y = x; break;
          case 6: X = h - 1 - y, Y = x; break;
          case 7: X = h - 1 - y, Y = w - 1 - x; break;
          case 8: X = y, Y = w - 1 - x; break;
        }
        zle += cel[std::size_t(Y * ck + X)] != zrodlo[std::size_t(y * krok + x)];
      }
    EXPECT_EQ(zle, 0) << o;
    // The padding past each row is left alone.
    for (int y = 0; y < ch; ++y) EXPECT_EQ(cel[std::size_t(y * ck + cw)], 0xFFFFFFFFu) << o;
  }
}
