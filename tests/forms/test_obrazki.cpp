// The colouring pages shipped beside the program: pure black outlines on white, and every area a
// child fills stays inside its outline.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "Kolory.h"
#include "WypelnianieWzorcowe.h"

namespace {

constexpr QRgb Czarny = 0xFF000000u, Bialy = 0xFFFFFFFFu;
constexpr int NajmniejszyObszar = 100;  // a 10 x 10 patch: anything smaller is too fiddly to hit
constexpr int NajmniejWnetrz = 6;
constexpr int NajmniejStron = 12;
constexpr int Pogrubienie = 2;          // outlines thickened by this much on each side close any gap up to 4 pixels

struct Obszary {
  bool CzarnoBiale = true;
  int Brzegowe = 0;       // white areas that touch the picture's edge
  int Zamkniete = 0;      // white areas enclosed by black
  int Najmniejszy = 0;    // pixels in the smallest enclosed area (0 when there is none)
  int Przekatne = 0;      // diagonal pairs of white pixels in different areas: an 8-way fill would leak
  int Przewezenia = 0;    // parts of an area joined to the rest only through a neck of a few pixels
};

// White 4-connected areas of a mask, as the fill tool sees them.
struct Etykiety {
  std::vector<int> Numer;  // per pixel; -1 on black
  std::vector<int> Rozmiar;
  std::vector<bool> PrzyBrzegu;
};

// Each white area is the reference fill's area of one of its pixels (core/WypelnianieWzorcowe.h),
// so the pictures are checked with the very rule the fill tool follows.
Etykiety Oznacz(const std::vector<bool>& bialy, int w, int h) {
  Etykiety e;
  e.Numer.assign(bialy.size(), -1);
  std::vector<std::uint32_t> piksele(bialy.size());
  for (size_t i = 0; i < bialy.size(); ++i) piksele[i] = bialy[i] ? PikselKoloru(clWhite) : PikselKoloru(clBlack);
  const TWidokPikseli widok{piksele.data(), w, h, w, true};
  for (size_t start = 0; start < bialy.size(); ++start) {
    if (!bialy[start] || e.Numer[start] >= 0) continue;
    const int numer = static_cast<int>(e.Rozmiar.size());
    const TObszarWzorcowy obszar = ObszarWzorcowy(widok, static_cast<int>(start % static_cast<size_t>(w)),
                                                  static_cast<int>(start / static_cast<size_t>(w)));
    const TProstokat& r = obszar.Prostokat;
    for (int y = r.Gora; y < r.Dol; ++y)
      for (int x = r.Lewa; x < r.Prawa; ++x)
        if (obszar.Zawiera(x, y)) {
          const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
          e.Numer[i] = numer;
          piksele[i] = PikselKoloru(clBlack);  // found: not to be found again
        }
    e.Rozmiar.push_back(static_cast<int>(obszar.Liczba));
    e.PrzyBrzegu.push_back(r.Lewa == 0 || r.Gora == 0 || r.Prawa == w || r.Dol == h);
  }
  return e;
}

// Black spread by r pixels in every direction (a square pen), white elsewhere.
std::vector<bool> Pogrubione(const std::vector<bool>& bialy, int w, int h, int r) {
  std::vector<bool> poziomo(bialy.size(), true), wynik(bialy.size(), true);
  auto i = [w](int x, int y) { return static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x); };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (!bialy[i(x, y)])
        for (int d = std::max(0, x - r); d <= std::min(w - 1, x + r); ++d) poziomo[i(d, y)] = false;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (!poziomo[i(x, y)])
        for (int d = std::max(0, y - r); d <= std::min(h - 1, y + r); ++d) wynik[i(x, d)] = false;
  return wynik;
}

Obszary Zbadaj(const QImage& zrodlo, int najmniejszyKawalek) {
  const QImage obraz = zrodlo.convertToFormat(QImage::Format_RGB32);
  const int w = obraz.width(), h = obraz.height();
  Obszary wynik;
  std::vector<bool> bialy(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const QRgb p = obraz.pixel(x, y);
      if (p != Czarny && p != Bialy) wynik.CzarnoBiale = false;
      bialy[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = p == Bialy;
    }

  const Etykiety e = Oznacz(bialy, w, h);
  int najmniejszy = INT_MAX;
  for (size_t n = 0; n < e.Rozmiar.size(); ++n) {
    if (e.PrzyBrzegu[n]) {
      ++wynik.Brzegowe;
    } else {
      ++wynik.Zamkniete;
      najmniejszy = std::min(najmniejszy, e.Rozmiar[n]);
    }
  }
  wynik.Najmniejszy = wynik.Zamkniete ? najmniejszy : 0;

  for (int y = 0; y + 1 < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int tu = e.Numer[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
      if (tu < 0) continue;
      for (const int dx : {-1, 1}) {
        if (x + dx < 0 || x + dx >= w) continue;
        const int tam = e.Numer[static_cast<size_t>(y + 1) * static_cast<size_t>(w) + static_cast<size_t>(x + dx)];
        if (tam >= 0 && tam != tu) ++wynik.Przekatne;
      }
    }

  // With every outline thicker, a gap in an outline closes and a narrow neck pinches off: an area
  // then falls into several sizeable pieces. Small crumbs in sharp corners do not count.
  const Etykiety g = Oznacz(Pogrubione(bialy, w, h, Pogrubienie), w, h);
  std::vector<int> kawalki(e.Rozmiar.size(), 0);
  std::vector<bool> policzony(g.Rozmiar.size(), false);
  for (size_t i = 0; i < g.Numer.size(); ++i) {
    const int k = g.Numer[i];
    if (k < 0 || policzony[static_cast<size_t>(k)]) continue;
    policzony[static_cast<size_t>(k)] = true;
    if (g.Rozmiar[static_cast<size_t>(k)] >= najmniejszyKawalek) ++kawalki[static_cast<size_t>(e.Numer[i])];
  }
  for (const int k : kawalki) wynik.Przewezenia += std::max(0, k - 1);
  return wynik;
}

// '#' black, '.' white, anything else a grey.
QImage Rysunek(const QStringList& wiersze) {
  QImage obraz(static_cast<int>(wiersze[0].size()), static_cast<int>(wiersze.size()), QImage::Format_RGB32);
  for (int y = 0; y < obraz.height(); ++y)
    for (int x = 0; x < obraz.width(); ++x) {
      const QChar c = wiersze[y][x];
      obraz.setPixel(x, y, c == '#' ? Czarny : c == '.' ? Bialy : qRgb(128, 128, 128));
    }
  return obraz;
}

QFileInfoList Strony() {
  return QDir(QStringLiteral(PASTELUNDIA_OBRAZKI))
      .entryInfoList({"*.png", "*.bmp"}, QDir::Files, QDir::Name);
}

}  // namespace

// The checker itself, on small drawings: each fault shows in its own figure.
TEST(Obrazki, BadanieObszarowRozpoznajeWady) {
  struct Przypadek {
    const char* nazwa;
    QStringList wiersze;
    Obszary oczekiwane;
  };
  const Przypadek przypadki[] = {
      {"closed frame",
       {"..........",
        ".########.",
        ".#......#.",
        ".#......#.",
        ".########.",
        ".........."},
       {true, 1, 1, 12, 0, 0}},
      {"frame with a gap: the inside leaks out",
       {"..........",
        ".########.",
        ".#......#.",
        ".#........",
        ".########.",
        ".........."},
       {true, 1, 0, 0, 0, 0}},
      {"diamond of one-pixel diagonals: closed for a 4-way fill only",
       {".......",
        "...#...",
        "..#.#..",
        ".#...#.",
        "..#.#..",
        "...#...",
        "......."},
       {true, 1, 1, 5, 8, 0}},
      {"a line across the picture: two backgrounds",
       {"......",
        "######",
        "......"},
       {true, 2, 0, 0, 0, 0}},
      {"two rooms, one tiny, and a grey pixel",
       {"..........",
        ".########.",
        ".#....#.#.",
        ".#..g.###.",
        ".########.",
        ".........."},
       {false, 1, 2, 1, 0, 0}},
      {"two rooms joined through a two-pixel gap in the wall",
       {"......................",
        ".####################.",
        ".#.........##.......#.",
        ".#.........##.......#.",
        ".#..................#.",
        ".#..................#.",
        ".#.........##.......#.",
        ".#.........##.......#.",
        ".#.........##.......#.",
        ".####################.",
        "......................"},
       {true, 1, 1, 116, 0, 1}},
      {"the same rooms with the wall whole",
       {"......................",
        ".####################.",
        ".#.........##.......#.",
        ".#.........##.......#.",
        ".#.........##.......#.",
        ".#.........##.......#.",
        ".#.........##.......#.",
        ".#.........##.......#.",
        ".#.........##.......#.",
        ".####################.",
        "......................"},
       {true, 1, 2, 49, 0, 0}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    const Obszary o = Zbadaj(Rysunek(p.wiersze), 4);
    EXPECT_EQ(o.CzarnoBiale, p.oczekiwane.CzarnoBiale);
    EXPECT_EQ(o.Brzegowe, p.oczekiwane.Brzegowe);
    EXPECT_EQ(o.Zamkniete, p.oczekiwane.Zamkniete);
    EXPECT_EQ(o.Najmniejszy, p.oczekiwane.Najmniejszy);
    EXPECT_EQ(o.Przekatne, p.oczekiwane.Przekatne);
    EXPECT_EQ(o.Przewezenia, p.oczekiwane.Przewezenia);
  }
}

TEST(Obrazki, SaWObuFormatach) {
  const QFileInfoList strony = Strony();
  ASSERT_GE(strony.size(), NajmniejStron) << "pages in " << PASTELUNDIA_OBRAZKI;
  const auto ile = [&strony](const char* rozszerzenie) {
    return std::count_if(strony.begin(), strony.end(),
                         [rozszerzenie](const QFileInfo& f) { return f.suffix() == rozszerzenie; });
  };
  EXPECT_GE(ile("png"), 1);
  EXPECT_GE(ile("bmp"), 1);
}

// Every page is rendered from a drawing kept beside it; no page without its source.
TEST(Obrazki, KazdaStronaMaRysunek) {
  const QFileInfoList strony = Strony();
  ASSERT_GE(strony.size(), NajmniejStron) << "pages in " << PASTELUNDIA_OBRAZKI;
  const QDir zrodla(QStringLiteral(PASTELUNDIA_OBRAZKI "/zrodla"));
  for (const QFileInfo& strona : strony)
    EXPECT_TRUE(zrodla.exists(strona.completeBaseName() + ".svg")) << strona.fileName().toStdString();
  EXPECT_EQ(zrodla.entryList({"*.svg"}, QDir::Files).size(), strony.size()) << "one page per drawing";
}

TEST(Obrazki, KazdyObszarJestZamkniety) {
  const QFileInfoList strony = Strony();
  ASSERT_GE(strony.size(), NajmniejStron) << "pages in " << PASTELUNDIA_OBRAZKI;
  for (const QFileInfo& strona : strony) {
    SCOPED_TRACE(strona.fileName().toStdString());
    const QImage obraz(strona.filePath());
    ASSERT_FALSE(obraz.isNull());
    EXPECT_NEAR(obraz.width(), 800, 80);
    EXPECT_NEAR(obraz.height(), 600, 60);
    const Obszary o = Zbadaj(obraz, NajmniejszyObszar);
    EXPECT_TRUE(o.CzarnoBiale) << "only pure black and pure white";
    EXPECT_EQ(o.Brzegowe, 1) << "the background is the only area that reaches the edge";
    EXPECT_GE(o.Zamkniete, NajmniejWnetrz);
    EXPECT_GE(o.Najmniejszy, NajmniejszyObszar);
    EXPECT_EQ(o.Przekatne, 0) << "an outline only one pixel thick on a diagonal";
    EXPECT_EQ(o.Przewezenia, 0) << "a gap or a neck of at most " << 2 * Pogrubienie << " pixels";
  }
}
