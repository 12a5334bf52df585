// The PDF helper's answer as the program reads it: a table of answers, right and wrong, each
// against the request it answers; fed whole and byte by byte, with the same verdict.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "OdpowiedzPDF.h"
#include "PlikiObrazow.h"
#include "ProtokolPDF.h"

namespace {

using namespace ProtokolPDF;
using TBajty = std::vector<std::uint8_t>;

// The buffer gets its full size first because ZapiszLiczbe writes through a bare pointer. The
// offset uses i before the increment, so the numbers land at bytes 0, 4, 8 and so on.
TBajty Liczby(std::initializer_list<std::uint32_t> liczby) {
  TBajty b(4 * liczby.size());
  std::size_t i = 0;
  for (const std::uint32_t l : liczby) ZapiszLiczbe(b.data() + 4 * i++, l);
  return b;
}
// The left side comes by value and is the one extended, so a chain such as header + page + page
// builds one answer and leaves named operands unchanged.
TBajty operator+(TBajty a, const TBajty& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// Sixteen bytes: the four-letter mark, then version, status and page count.
TBajty Naglowek(std::uint32_t status, std::uint32_t strony) { return TBajty{'P', 'L', 'P', 'D'} + Liczby({Wersja, status, strony}); }
// A page record with w x h pixels of one value.
TBajty Strona(std::uint32_t numer, std::uint32_t w, std::uint32_t h, std::uint32_t piksel = 0xFF102030u) {
  // The record opens with four numbers, 16 bytes, and each pixel adds 4 more: a 10 x 10 page takes
  // 416 bytes.
  TBajty b = Liczby({numer, stOK, w, h});
  for (std::uint32_t i = 0; i < w * h; ++i) b = b + Liczby({piksel});
  return b;
}

// Drops the last o bytes. o must not exceed the size, or the unsigned subtraction wraps round to a
// huge length.
TBajty Obciete(TBajty b, std::size_t o) {
  b.resize(b.size() - o);
  return b;
}

// Which limit counts depends on the kind. A 10 x 10 page passes with maks 100 despite bok 4 and
// fails with 99; a 4 x 3 thumbnail passes with maks 0, while 5 x 1 fails on its side.
TZapytaniePDF Zapytanie(TZapytaniePDF::TRodzaj rodzaj, int od = 0, int do_ = 0, std::int64_t maks = 100, int bok = 4) {
  TZapytaniePDF z;
  z.Rodzaj = rodzaj;
  z.Od = od;
  z.Do = do_;
  z.MaksPikseli = maks;
  z.MaksBok = bok;
  return z;
}

}  // namespace

TEST(OdpowiedzPDF, PrawidloweIBledneOdpowiedzi) {
  using R = TZapytaniePDF;
  // Pages are numbered from 0, so a request for thumbnails 1 to 7 of a 3-page document is complete
  // after pages 1 and 2. Sides 0xFF00000B x 0xFF000000 multiply to about 1.83e19, beyond the
  // 9.22e18 a signed 64-bit number holds, so a careless product could turn negative and slip under
  // the limit.
  struct {
    const char* Nazwa;
    TZapytaniePDF Z;
    TBajty Bajty;
    // Both flags false means the bytes so far are fine but more are needed, as in the cut-short
    // cases.
    bool Kompletna;
    bool Bledna;
    int Stron;  // pages handed on
  } const przypadki[] = {
      {"count", Zapytanie(R::Strony), Naglowek(stOK, 3), true, false, 0},
      {"locked", Zapytanie(R::Strony), Naglowek(stZablokowany, 0), true, false, 0},
      {"page", Zapytanie(R::Strona, 1, 1, 100), Naglowek(stOK, 3) + Strona(1, 10, 10), true, false, 1},
      {"page that failed", Zapytanie(R::Strona, 5, 5), Naglowek(stOK, 3) + Liczby({5, stBladStrony, 0, 0}), true, false, 1},
      {"thumbnails cut to the count", Zapytanie(R::Miniatury, 1, 7, 0, 4),
       Naglowek(stOK, 3) + Strona(1, 4, 3) + Strona(2, 2, 4), true, false, 2},
      {"cut short in a pixel", Zapytanie(R::Strona, 0, 0), Naglowek(stOK, 1) + Obciete(Strona(0, 2, 2), 2), false, false, 0},
      {"header cut short", Zapytanie(R::Strony), TBajty{'P', 'L', 'P', 'D', 1, 0}, false, false, 0},
      {"bytes after the end", Zapytanie(R::Strony), Naglowek(stOK, 3) + TBajty{0}, false, true, 0},
      {"a page more", Zapytanie(R::Strona), Naglowek(stOK, 3) + Strona(0, 1, 1) + Strona(1, 1, 1), false, true, 0},
      {"wrong mark", Zapytanie(R::Strony), TBajty{'P', 'L', 'P', 'X'} + Liczby({Wersja, 0, 3}), false, true, 0},
      {"another version", Zapytanie(R::Strony), TBajty{'P', 'L', 'P', 'D'} + Liczby({2, 0, 3}), false, true, 0},
      {"unknown status", Zapytanie(R::Strony), Naglowek(9, 0), false, true, 0},
      {"pages of a locked file", Zapytanie(R::Strony), Naglowek(stZablokowany, 2), false, true, 0},
      {"no pages", Zapytanie(R::Strony), Naglowek(stOK, 0), false, true, 0},
      {"too many pages", Zapytanie(R::Strony), Naglowek(stOK, MaksStron + 1), false, true, 0},
      {"another page than asked", Zapytanie(R::Strona, 1, 1), Naglowek(stOK, 3) + Strona(2, 1, 1), false, true, 0},
      {"page above the limit asked", Zapytanie(R::Strona, 0, 0, 99), Naglowek(stOK, 1) + Liczby({0, stOK, 10, 10}), false, true, 0},
      {"sides whose product overflows", Zapytanie(R::Miniatury, 0, 0, 0, 4),
       Naglowek(stOK, 1) + Liczby({0, stOK, 0xFF00000Bu, 0xFF000000u}), false, true, 0},
      {"page sides beyond any limit", Zapytanie(R::Strona, 0, 0, MaksPikseliObrazu),
       Naglowek(stOK, 1) + Liczby({0, stOK, 0xFF00000Bu, 0xFF000000u}), false, true, 0},
      {"thumbnail above its side", Zapytanie(R::Miniatury, 0, 0, 0, 4), Naglowek(stOK, 1) + Liczby({0, stOK, 5, 1}), false, true, 0},
      {"empty page", Zapytanie(R::Strona), Naglowek(stOK, 1) + Liczby({0, stOK, 0, 7}), false, true, 0},
      {"pixels of a failed page", Zapytanie(R::Strona), Naglowek(stOK, 1) + Liczby({0, stBladStrony, 1, 1}), false, true, 0},
      {"document status on a page", Zapytanie(R::Strona), Naglowek(stOK, 1) + Liczby({0, stZablokowany, 0, 0}), false, true, 0},
  };
  for (const auto& p : przypadki) {
    for (const bool poBajcie : {false, true}) {
      const std::string gdzie = std::string(p.Nazwa) + (poBajcie ? ", byte by byte" : "");
      TOdpowiedzPDF o(p.Z);
      if (poBajcie) {
        // Stops only on a refusal, not once the answer is complete: "bytes after the end" needs
        // its extra byte delivered to turn a complete answer into a wrong one.
        for (const std::uint8_t b : p.Bajty)
          if (!o.Dodaj(&b, 1)) break;
      } else {
        o.Dodaj(p.Bajty.data(), p.Bajty.size());
      }
      EXPECT_EQ(o.Kompletna(), p.Kompletna) << gdzie;
      EXPECT_EQ(o.Bledna(), p.Bledna) << gdzie << ": " << o.Blad();
      int stron = 0;
      TStronaPDF s;
      // Pages are taken only after all feeding. In "a page more" the first record is good, yet
      // none may come out, because the answer as a whole is wrong.
      while (o.WezStrone(s)) {
        EXPECT_EQ(s.Numer, p.Z.Od + stron) << gdzie;
        // A failed page is still handed on and counted, but it carries no pixels to look at.
        if (s.Status == stOK) {
          EXPECT_EQ(s.Obraz.format(), QImage::Format_RGB32) << gdzie;
          EXPECT_EQ(s.Obraz.pixel(0, 0), 0xFF102030u) << gdzie;
        }
        ++stron;
      }
      EXPECT_EQ(stron, p.Stron) << gdzie;
    }
  }
}

// Pixels come as the little-endian numbers they are, opaque whatever their fourth byte said.
TEST(OdpowiedzPDF, PikseleWKolejnosci) {
  TOdpowiedzPDF o(Zapytanie(TZapytaniePDF::Strona, 0, 0, 4));
  // The limit of 4 is met exactly by 2 x 2. Unequal bytes in each number expose a swapped channel,
  // and four different pixels expose swapped rows and columns: the third belongs at x 0, y 1.
  const TBajty b = Naglowek(stOK, 1) + Liczby({0, stOK, 2, 2, 0x00112233u, 0xFF445566u, 0x7F778899u, 0xFFAABBCCu});
  ASSERT_TRUE(o.Dodaj(b.data(), b.size()));
  ASSERT_TRUE(o.Kompletna());
  TStronaPDF s;
  ASSERT_TRUE(o.WezStrone(s));
  EXPECT_EQ(s.Obraz.pixel(0, 0), 0xFF112233u);
  EXPECT_EQ(s.Obraz.pixel(1, 0), 0xFF445566u);
  EXPECT_EQ(s.Obraz.pixel(0, 1), 0xFF778899u);
  EXPECT_EQ(s.Obraz.pixel(1, 1), 0xFFAABBCCu);
}
