// Preparing pages for colouring (core/Przygotowanie): which pictures are clean, and how each kind
// of test page colours once prepared, measured against the clean drawing it was made from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Przygotowanie.h"
#include "wspolne/StronyTestowe.h"

namespace {

// A small picture from text rows: '#' black, '.' white, 'g' grey, 'r' red, 'x' another grey.
std::vector<std::uint32_t> ZTekstu(const std::vector<std::string>& wiersze) {
  std::vector<std::uint32_t> p;
  for (const std::string& w : wiersze)
    for (char c : w)
      p.push_back(0xFF000000u | (c == '#' ? 0x000000u : c == '.' ? 0xFFFFFFu : c == 'g' ? 0x808080u : c == 'r' ? 0xFF0000u : 0x7F7F7Fu));
  return p;
}

bool Czysty(std::vector<std::string> w) {
  std::vector<std::uint32_t> p = ZTekstu(w);
  return ObrazCzysty({p.data(), static_cast<int>(w[0].size()), static_cast<int>(w.size()), static_cast<std::ptrdiff_t>(w[0].size()), true});
}

}  // namespace

TEST(ObrazCzysty, KazdyPikselCzarnyAlboZSasiademSwojegoKoloru) {
  struct TPrzypadek {
    const char* Opis;
    std::vector<std::string> Wiersze;
    bool Czysty;
  } przypadki[] = {
      {"black and white", {"....#...", "....#...", "########", "....#..."}, true},
      {"a lone black pixel", {"....", ".#..", "....", "...."}, true},
      {"a lone white pixel in black", {"###", "#.#", "###"}, false},
      {"a grey pixel beside the line", {"...#....", "...#g...", "...#....", "...#...."}, false},
      {"a grey run along the line", {"..g#....", "..g#....", "..g#....", "...#...."}, true},
      {"a hatch line, neighbours diagonal only", {"r...", ".r..", "..r.", "...r"}, true},
      {"two greys that differ by one", {"....", ".gx.", "....", "...."}, false},
      {"a pixel in the last corner", {"....", "....", "....", "...g"}, false},
      {"a pixel in the first corner", {"g...", "....", "....", "...."}, false},
  };
  for (const auto& p : przypadki) EXPECT_EQ(Czysty(p.Wiersze), p.Czysty) << p.Opis;
}

// Each kind of page, as a family's copy would be; thresholds on the prepared page.
TEST(PrzygotujStrone, KazdyRodzajStronyKolorujeSieDoLinii) {
  struct TRodzaj {
    const char* Opis;
    float Skala, Grubosc;
    strony::TPogorszenie Pogorszenie;
    float Luka;
    int NajwyzejNieudanych;  // areas of 9 that may fail (the thin light ring's two when blurred)
  } rodzaje[] = {
      {"anti-aliased", 2, 3, {}, 0, 0},
      {"anti-aliased, thin lines", 1.5f, 1.2f, {}, 0, 0},
      {"anti-aliased, small", 1, 2, {}, 0, 0},
      {"grey paper, noise", 2, 3, {0, 8, 0, true}, 0, 0},
      {"uneven light", 2, 3, {0, 2, 0.5f, false}, 0, 0},
      {"gaps of 4 px", 2, 3, {}, 4, 0},
      {"gaps of 8 px", 2, 3, {}, 8, 0},
      {"scan (blur, noise, tint)", 2, 3, {1.0f, 6, 0.15f, true}, 0, 2},
      {"big page, photographed", 6, 6, {1.2f, 8, 0.4f, true}, 0, 2},
      // The light ring in the darkest corner: grain broke its crest and it leaked into its neighbour.
      {"phone photo, light falling off by 45 %", 4, 5, {1.2f, 7, 0.45f, true}, 0, 0},
  };
  for (const auto& k : rodzaje) {
    SCOPED_TRACE(k.Opis);
    const strony::TRysunek prawda = strony::Rysunek(k.Skala, k.Grubosc);
    strony::TRysunek r = prawda;
    if (k.Luka > 0) strony::WytnijLuki(r, k.Luka, k.Skala);
    std::vector<std::uint32_t> obraz = strony::Obraz(r, k.Pogorszenie);
    std::vector<std::uint32_t> wynik(obraz.size());
    TPrzebiegPrzygotowania przebieg;
    ASSERT_EQ(PrzygotujStrone(strony::Widok(obraz, r.W, r.H), strony::Widok(wynik, r.W, r.H), &przebieg), rtStrona);
    const strony::TOcena o = strony::Ocen(prawda, wynik);
    EXPECT_EQ(o.Obszary, 9);
    EXPECT_GE(o.Udane, o.Obszary - k.NajwyzejNieudanych);
    EXPECT_GE(o.Precyzja, 0.97);
    EXPECT_GE(o.Czulosc, 0.97);
    if (k.Luka > 0) {
      EXPECT_GE(przebieg.ZamknieteLuki, 5);
    }
    // Black and white only (the page has no colour of its own), and preparing it again changes nothing.
    for (std::uint32_t p : wynik) ASSERT_TRUE((p & 0xFFFFFFu) == 0 || (p & 0xFFFFFFu) == 0xFFFFFFu);
    EXPECT_TRUE(ObrazCzysty(strony::Widok(wynik, r.W, r.H)));
  }
}

// Before preparing, the same presses leave rims and specks: the table's "before" column.
TEST(PrzygotujStrone, BezPrzygotowaniaMiekkaStronaSieNieKoloruje) {
  const strony::TRysunek r = strony::Rysunek(2, 3);
  const strony::TOcena o = strony::Ocen(r, strony::Obraz(r, {0, 8, 0, true}));
  EXPECT_EQ(o.Udane, 0);
}

// Free ends (whiskers, hair) stay free: a stroke ending three gap lengths from the frame is not
// joined; one ending a few pixels from it is.
TEST(PrzygotujStrone, KoniecDalekoOdLiniiZostajeWolny) {
  for (const auto& [odleglosc, zamkniety] : {std::pair{6.f, true}, std::pair{30.f, false}}) {
    SCOPED_TRACE(odleglosc);
    strony::TRysunek r;
    r.W = 400;
    r.H = 300;
    strony::Lamana(r, {{10, 10}, {390, 10}, {390, 290}, {10, 290}}, true, 3);
    strony::Lamana(r, {{200, 10}, {200, 290 - 1.5f - odleglosc}}, false, 3);
    strony::Rasteryzuj(r);
    std::vector<std::uint32_t> obraz = strony::Obraz(r, {0.5f, 2, 0, false}), wynik(obraz.size());
    TPrzebiegPrzygotowania przebieg;
    ASSERT_EQ(PrzygotujStrone(strony::Widok(obraz, r.W, r.H), strony::Widok(wynik, r.W, r.H), &przebieg), rtStrona);
    EXPECT_EQ(przebieg.ZamknieteLuki, zamkniety ? 1 : 0);
    // Closed: the two halves are areas of their own.
    bool czarnyPrzejscie = true;
    for (int y = 290 - static_cast<int>(odleglosc); y < 288; ++y) czarnyPrzejscie &= (wynik[static_cast<std::size_t>(y) * 400 + 200] & 0xFFFFFFu) == 0;
    EXPECT_EQ(czarnyPrzejscie, zamkniety);
  }
}

// An area with its own colour or grey keeps it, flattened to one value; an exact one stays exact.
TEST(PrzygotujStrone, ObszarZWlasnymKoloremZostajeJednolity) {
  strony::TRysunek r = strony::Rysunek(2, 3);
  std::vector<std::uint32_t> obraz = strony::Obraz(r, {});
  // The box's left half red, exactly; the triangle's inside grey with noise.
  std::mt19937 los(3);
  for (int y = 84; y < 296; ++y)
    for (int x = 404; x < 566; ++x) obraz[static_cast<std::size_t>(y) * r.W + x] = 0xFFC01010u;
  for (int y = 460; y < 540; ++y)
    for (int x = 270; x < 330; ++x) obraz[static_cast<std::size_t>(y) * r.W + x] = 0xFF000000u | (0x90u + static_cast<std::uint32_t>(los() % 9)) * 0x010101u;
  std::vector<std::uint32_t> wynik(obraz.size());
  ASSERT_EQ(PrzygotujStrone(strony::Widok(obraz, r.W, r.H), strony::Widok(wynik, r.W, r.H)), rtStrona);
  std::set<std::uint32_t> barwy;
  for (std::uint32_t p : wynik) barwy.insert(p & 0xFFFFFFu);
  EXPECT_EQ(wynik[static_cast<std::size_t>(150) * r.W + 480] & 0xFFFFFFu, 0xC01010u);
  const std::uint32_t szary = wynik[static_cast<std::size_t>(500) * r.W + 300] & 0xFFFFFFu;
  EXPECT_NE(szary, 0xFFFFFFu);
  EXPECT_NEAR(static_cast<int>(szary & 0xFF), 0x94, 12);
  EXPECT_EQ(szary & 0xFF, (szary >> 8) & 0xFF);
  EXPECT_EQ(barwy, (std::set<std::uint32_t>{0, 0xFFFFFF, 0xC01010u, szary}));
  EXPECT_TRUE(ObrazCzysty(strony::Widok(wynik, r.W, r.H)));
}

// A big page is prepared by a few threads in stripes of rows, and its values are kept in the
// target's own pixels when it is another picture with rows end to end. Into a target with longer
// rows, or in place over the source, the page comes out the same; areas of their own colour that
// cross the stripes keep one value each.
TEST(PrzygotujStrone, DuzaStronaTakaSamaWKazdymCelu) {
  strony::TRysunek r = strony::Rysunek(4, 5);  // 1600 x 1200: four stripes of 300 rows
  ASSERT_GE(static_cast<std::int64_t>(r.W) * r.H, 1 << 20);
  std::vector<std::uint32_t> obraz = strony::Obraz(r, {0.8f, 5, 0.12f, true});
  // The box's left half red over rows 168-592; the triangle's inside grey with noise
  // over rows 880-1000: both cross a stripe's edge.
  std::mt19937 los(5);
  for (int y = 168; y < 592; ++y)
    for (int x = 808; x < 1132; ++x) obraz[static_cast<std::size_t>(y) * r.W + x] = 0xFFC01010u;
  for (int y = 880; y < 1000; ++y)
    for (int x = 560; x < 640; ++x)
      obraz[static_cast<std::size_t>(y) * r.W + x] = 0xFF000000u | (0x90u + static_cast<std::uint32_t>(los() % 9)) * 0x010101u;

  std::vector<std::uint32_t> obok(obraz.size());
  ASSERT_EQ(PrzygotujStrone(strony::Widok(obraz, r.W, r.H), strony::Widok(obok, r.W, r.H)), rtStrona);
  const std::ptrdiff_t krok = r.W + 3;
  std::vector<std::uint32_t> dluzsze(static_cast<std::size_t>(krok) * r.H, 0x12345678u);
  ASSERT_EQ(PrzygotujStrone(strony::Widok(obraz, r.W, r.H), TWidokPikseli{dluzsze.data(), r.W, r.H, krok, true}), rtStrona);
  std::vector<std::uint32_t> wMiejscu = obraz;
  ASSERT_EQ(PrzygotujStrone(strony::Widok(wMiejscu, r.W, r.H), strony::Widok(wMiejscu, r.W, r.H)), rtStrona);
  for (int y = 0; y < r.H; ++y)
    for (int x = 0; x < r.W; ++x) {
      const std::uint32_t p = obok[static_cast<std::size_t>(y) * r.W + x];
      ASSERT_EQ(dluzsze[static_cast<std::size_t>(y) * krok + x], p) << x << "," << y;
      ASSERT_EQ(wMiejscu[static_cast<std::size_t>(y) * r.W + x], p) << x << "," << y;
    }
  for (int y = 0; y < r.H; ++y)
    for (int x = r.W; x < krok; ++x) ASSERT_EQ(dluzsze[static_cast<std::size_t>(y) * krok + x], 0x12345678u);

  const std::uint32_t szary = obok[static_cast<std::size_t>(940) * r.W + 600] & 0xFFFFFFu;
  EXPECT_NE(szary, 0xFFFFFFu);
  for (int y = 884; y < 996; ++y)
    for (int x = 564; x < 636; ++x) ASSERT_EQ(obok[static_cast<std::size_t>(y) * r.W + x] & 0xFFFFFFu, szary) << x << "," << y;
  // On a scanned page the red part takes in a few tinted pixels beside it: its mean, still red.
  const std::uint32_t czerwony = obok[static_cast<std::size_t>(200) * r.W + 900] & 0xFFFFFFu;
  EXPECT_NEAR(static_cast<int>(czerwony >> 16), 0xC0, 8);
  EXPECT_NEAR(static_cast<int>((czerwony >> 8) & 0xFF), 0x10, 8);
  for (int y = 172; y < 588; ++y)
    for (int x = 812; x < 1128; ++x) ASSERT_EQ(obok[static_cast<std::size_t>(y) * r.W + x] & 0xFFFFFFu, czerwony) << x << "," << y;
  EXPECT_TRUE(ObrazCzysty(strony::Widok(obok, r.W, r.H)));
}

// What is no page is left as it is: a photograph-like scene, stray colours in a clean picture,
// a picture too small to tell, a clean picture with smoothed text stamped in.
TEST(PrzygotujStrone, CoNieJestStronaZostajeJakJest) {
  const int W = 320, H = 240;
  std::vector<std::uint32_t> scena(static_cast<std::size_t>(W) * H), plansza(scena.size(), 0xFFFFFFFFu);
  std::mt19937 los(7);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const double a = std::sin(x * 0.05) * 60 + std::cos(y * 0.07) * 50;
      const auto r = static_cast<std::uint32_t>(std::clamp(120 + a + static_cast<double>(los() % 21), 0.0, 255.0));
      const auto g = static_cast<std::uint32_t>(std::clamp(100 - a / 2 + static_cast<double>(los() % 21), 0.0, 255.0));
      const auto b = static_cast<std::uint32_t>(60 + (x + y) % 90 + static_cast<int>(los() % 21));
      scena[static_cast<std::size_t>(y) * W + x] = 0xFF000000u | r << 16 | g << 8 | b;
    }
  for (int x = 0; x < W; ++x) plansza[static_cast<std::size_t>(H / 2) * W + x] = 0xFF000000u;
  for (int x = 0; x < W; ++x) plansza[static_cast<std::size_t>(H - 1) * W + x] = 0xFF000000u | static_cast<std::uint32_t>(los() & 0xFFFF00u);
  std::vector<std::uint32_t> maly = {0xFF808080u, 0xFF000000u, 0xFFFFFFFFu, 0xFF404040u};
  // A clean page with a line of smoothed text stamped into a corner: greys in a small box only.
  std::vector<std::uint32_t> stempel(scena.size(), 0xFFFFFFFFu);
  for (int x = 0; x < W; ++x) stempel[static_cast<std::size_t>(H / 3) * W + x] = 0xFF000000u;
  for (int y = 200; y < 216; ++y)
    for (int x = 10; x < 90; ++x) stempel[static_cast<std::size_t>(y) * W + x] = 0xFF000000u | 0x010101u * static_cast<std::uint32_t>(los() & 0xFF);
  struct {
    const char* Opis;
    std::vector<std::uint32_t>* Piksele;
    int W, H;
  } przypadki[] = {{"a scene", &scena, W, H},
                   {"stray colours", &plansza, W, H},
                   {"2 x 2", &maly, 2, 2},
                   {"a stamped line of text", &stempel, W, H}};
  for (const auto& p : przypadki) {
    std::vector<std::uint32_t> kopia = *p.Piksele, cel(kopia.size(), 0x12345678u);
    EXPECT_EQ(PrzygotujStrone(strony::Widok(kopia, p.W, p.H), strony::Widok(cel, p.W, p.H)), rtInny) << p.Opis;
    EXPECT_EQ(kopia, *p.Piksele) << p.Opis;
    EXPECT_EQ(cel, std::vector<std::uint32_t>(kopia.size(), 0x12345678u)) << p.Opis;
  }
}
