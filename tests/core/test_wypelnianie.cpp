#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Kolory.h"
#include "Kreskowanie.h"
#include "Wypelnianie.h"
#include "WypelnianieWzorcowe.h"

namespace {

const std::map<char, TColor> Legenda = {
    {'.', clWhite}, {'#', clBlack}, {'r', clRed}, {'b', clBlue}, {'g', 0x00FF00}, {'1', RGB(1, 1, 1)},
    {'y', 0x00FFFF}};

// A picture in memory, drawn from text rows and read back as text rows.
struct Obrazek {
  int Szerokosc = 0, Wysokosc = 0;
  std::vector<std::uint32_t> Piksele;

  Obrazek(int szerokosc, int wysokosc, TColor kolor)
      : Szerokosc(szerokosc), Wysokosc(wysokosc),
        Piksele(static_cast<std::size_t>(szerokosc) * static_cast<std::size_t>(wysokosc), PikselKoloru(kolor)) {}
  explicit Obrazek(const std::vector<std::string>& wiersze)
      : Obrazek(static_cast<int>(wiersze.at(0).size()), static_cast<int>(wiersze.size()), clWhite) {
    for (int y = 0; y < Wysokosc; ++y)
      for (int x = 0; x < Szerokosc; ++x) Ustaw(x, y, Legenda.at(wiersze[y][x]));
  }
  // Says what the fill may rely on: whether every fourth byte is 0xFF, as drawn.
  TWidokPikseli Widok() {
    const bool pelne = std::all_of(Piksele.begin(), Piksele.end(), [](std::uint32_t p) { return p >> 24 == 0xFF; });
    return {Piksele.data(), Szerokosc, Wysokosc, Szerokosc, pelne};
  }
  std::uint32_t& Piksel(int x, int y) { return Piksele[static_cast<std::size_t>(y) * Szerokosc + x]; }
  void Ustaw(int x, int y, TColor k) { Piksel(x, y) = PikselKoloru(k); }
  TColor Kolor(int x, int y) { return KolorPiksela(Piksel(x, y)); }
  std::vector<std::string> Wiersze() {
    std::vector<std::string> wynik;
    for (int y = 0; y < Wysokosc; ++y) {
      std::string wiersz;
      for (int x = 0; x < Szerokosc; ++x) {
        char znak = '?';
        for (const auto& [z, k] : Legenda)
          if (k == Kolor(x, y)) znak = z;
        wiersz += znak;
      }
      wynik.push_back(wiersz);
    }
    return wynik;
  }
};

const TBrushStyle WszystkieStyle[] = {bsSolid, bsClear, bsHorizontal, bsVertical,
                                      bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross};

struct Przypadek {
  const char* Nazwa;
  std::vector<std::string> Przed;
  int X, Y;
  TColor Kolor;
  TBrushStyle Styl;
  std::vector<std::string> Po;
};

TEST(Wypelnianie, PrzypadkiRysowane) {
  const std::vector<Przypadek> przypadki = {
      {"a diagonal one-pixel outline holds the fill",
       {"...#....",
        "..#.#...",
        ".#...#..",
        "#.....#.",
        ".#...#..",
        "..#.#...",
        "...#...."},
       3, 3, clRed, bsSolid,
       {"...#....",
        "..#r#...",
        ".#rrr#..",
        "#rrrrr#.",
        ".#rrr#..",
        "..#r#...",
        "...#...."}},
      {"an almost black area is filled; pure black bounds it",
       {"11#..",
        "11#..",
        "###.."},
       0, 0, clBlue, bsSolid,
       {"bb#..",
        "bb#..",
        "###.."}},
      {"a spot of another colour inside the area stays, and so does all beyond it",
       {"......#gg",
        ".yy....#g",
        ".yy.....#",
        "........."},
       0, 0, clRed, bsSolid,
       {"rrrrrr#gg",
        "ryyrrrr#g",
        "ryyrrrrr#",
        "rrrrrrrrr"}},
      {"a press on a spot fills only the spot",
       {"......",
        ".yy...",
        ".y....",
        "......"},
       2, 1, clBlue, bsSolid,
       {"......",
        ".bb...",
        ".b....",
        "......"}},
      {"a cross hatch on white paints its lines and leaves the gaps white",
       {"................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................"},
       9, 9, clRed, bsCross,
       {"....r.......r...",
        "....r.......r...",
        "....r.......r...",
        "....r.......r...",
        "....r.......r...",
        "....r.......r...",
        "....r.......r...",
        "rrrrrrrrrrrrrrrr",
        "....r.......r...",
        "....r.......r..."}},
      {"a second press on a gap fills only the white connected to it",
       {"....r.......r...",
        "....r.......r...",
        "....r.......r...",
        "....r.......r...",
        "....r.......r...",
        "....r.......r...",
        "....r.......r...",
        "rrrrrrrrrrrrrrrr",
        "....r.......r...",
        "....r.......r..."},
       6, 2, clBlue, bsSolid,
       {"....rbbbbbbbr...",
        "....rbbbbbbbr...",
        "....rbbbbbbbr...",
        "....rbbbbbbbr...",
        "....rbbbbbbbr...",
        "....rbbbbbbbr...",
        "....rbbbbbbbr...",
        "rrrrrrrrrrrrrrrr",
        "....r.......r...",
        "....r.......r..."}},
      {"a press on a hatch line with a solid brush recolours only the line pixels connected to it",
       {"....r.......r...",
        "....r.......r...",
        "....r.......r..."},
       4, 1, clBlue, bsSolid,
       {"....b.......r...",
        "....b.......r...",
        "....b.......r..."}},
      {"the pattern is anchored at the picture's corner, not at the press",
       {"..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
        ".........."},
       9, 8, clRed, bsFDiagonal,
       {"r.......r.",
        ".r.......r",
        "..r.......",
        "...r......",
        "....r.....",
        ".....r....",
        "......r...",
        ".......r..",
        "r.......r."}},
      {"a clear brush paints nothing",
       {"...", "..."}, 1, 1, clRed, bsClear, {"...", "..."}},
  };
  // The drawn cases hold for the fast fill and for the reference fill alike.
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.Nazwa);
    Obrazek obrazek(p.Przed), wzorcowy(p.Przed);
    Wypelnij(obrazek.Widok(), p.X, p.Y, p.Kolor, p.Styl);
    EXPECT_EQ(obrazek.Wiersze(), p.Po);
    WypelnijWzorcowo(wzorcowy.Widok(), p.X, p.Y, p.Kolor, p.Styl);
    EXPECT_EQ(wzorcowy.Wiersze(), p.Po) << "reference fill";
  }
}

TEST(Wypelnianie, KreskiSasiednichWypelnienLaczaSie) {
  // Two areas split by a black wall, each filled with its own press: the hatch runs on across
  // the wall exactly as if it were one fill.
  for (TBrushStyle styl : WszystkieStyle) {
    SCOPED_TRACE(static_cast<int>(styl));
    Obrazek dwa(37, 21, clWhite), jeden(37, 21, clWhite);
    for (int y = 0; y < 21; ++y) dwa.Ustaw(13, y, clBlack);
    Wypelnij(dwa.Widok(), 2, 20, clRed, styl);
    Wypelnij(dwa.Widok(), 30, 3, clRed, styl);
    Wypelnij(jeden.Widok(), 0, 0, clRed, styl);
    for (int y = 0; y < 21; ++y)
      for (int x = 0; x < 37; ++x)
        if (x != 13) {
          ASSERT_EQ(dwa.Kolor(x, y), jeden.Kolor(x, y)) << x << "," << y;
        }
  }
}

TEST(Wypelnianie, CzwartyBajtNieJestKolorem) {
  Obrazek obrazek({"....", "....", "##.."});
  obrazek.Piksel(1, 0) &= 0x00FFFFFFu;  // same colour, other fourth byte
  obrazek.Piksel(2, 1) = 0x12000000u | (obrazek.Piksel(2, 1) & 0xFFFFFFu);
  obrazek.Piksel(0, 2) &= 0x00FFFFFFu;  // black stays black whatever its fourth byte
  const TProstokat r = Wypelnij(obrazek.Widok(), 0, 0, clRed, bsSolid);
  EXPECT_EQ(obrazek.Wiersze(), (std::vector<std::string>{"rrrr", "rrrr", "##rr"}));
  EXPECT_EQ(r, (TProstokat{0, 0, 4, 3}));
}

TEST(Wypelnianie, ObszarWzorcowyIRozmiarWypelnienia) {
  Obrazek obrazek({"..#....",
                   "..#.##.",
                   "###.#..",
                   "....#.."});
  const auto przed = obrazek.Wiersze();
  const TObszarWzorcowy obszar = ObszarWzorcowy(obrazek.Widok(), 3, 3);
  EXPECT_EQ(obrazek.Wiersze(), przed) << "finding the area changes no pixel";
  EXPECT_EQ(obszar.Liczba, 15u);
  EXPECT_EQ(obszar.Prostokat, (TProstokat{0, 0, 7, 4}));
  EXPECT_TRUE(obszar.Zawiera(6, 3));
  EXPECT_TRUE(obszar.Zawiera(3, 0));
  EXPECT_FALSE(obszar.Zawiera(0, 0));
  EXPECT_FALSE(obszar.Zawiera(2, 0));
  EXPECT_FALSE(obszar.Zawiera(7, 0)) << "outside the picture";
  TWypelnianie wypelnianie;
  EXPECT_EQ(wypelnianie.Wypelnij(obrazek.Widok(), 3, 3, clBlue, bsSolid), (TProstokat{0, 0, 7, 4}));
  EXPECT_EQ(wypelnianie.LiczbaPikseli(), obszar.Liczba);
  EXPECT_EQ(obrazek.Wiersze(), (std::vector<std::string>{"..#bbbb",
                                                          "..#b##b",
                                                          "###b#bb",
                                                          "bbbb#bb"}));
  // A hatched fill through the visited map (the view vouches for no fourth byte) leaves no
  // trace in the next fill of the same object.
  EXPECT_EQ(wypelnianie.Wypelnij(obrazek.Widok(), 0, 0, clRed, bsDiagCross), (TProstokat{0, 0, 2, 2}));
  EXPECT_EQ(wypelnianie.LiczbaPikseli(), 4u);
  EXPECT_EQ(wypelnianie.Wypelnij(obrazek.Widok(), 6, 0, clRed, bsSolid), (TProstokat{0, 0, 7, 4}));
  EXPECT_EQ(obrazek.Kolor(1, 1), clRed) << "the diagonal cross's pixel at (1, 1)";
  EXPECT_EQ(obrazek.Kolor(1, 0), clWhite) << "a gap of the first fill";
  EXPECT_EQ(obrazek.Kolor(3, 3), clRed);
}

TEST(Wypelnianie, PoZaPikselamiNicNieCzyta) {
  Obrazek obrazek(3, 2, clWhite);
  const std::pair<int, int> punkty[] = {{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {-100000, 7}, {5, 100000}};
  for (auto [x, y] : punkty) {
    EXPECT_TRUE(ObszarWzorcowy(obrazek.Widok(), x, y).Prostokat.Pusty());
    EXPECT_TRUE(WypelnijWzorcowo(obrazek.Widok(), x, y, clRed, bsSolid).Pusty());
    EXPECT_TRUE(Wypelnij(obrazek.Widok(), x, y, clRed, bsSolid).Pusty());
  }
  EXPECT_TRUE(Wypelnij(TWidokPikseli{}, 0, 0, clRed, bsSolid).Pusty()) << "an empty picture";
  EXPECT_EQ(obrazek.Wiersze(), (std::vector<std::string>{"...", "..."}));
}

// Random pictures of a few colours, in a wider buffer so that the view's stride differs from
// its width; the fill must equal the reference fill everywhere, and one reused fill object must
// stay clean across pictures of every shape.
// With random fourth bytes the view says nothing of them; with fourth bytes all 0xFF it says
// so, and the hatched fill marks gaps in the pixels themselves, so the colours then include
// white with its lowest bit flipped, the colour of white's marker, as a picture colour and as
// the fill's colour.
void PorownajZWzorcowym(bool pelneBajty, std::uint32_t ziarnoLosowania) {
  std::mt19937 los(ziarnoLosowania);
  const TColor prawieBialy = RGB(255, 255, 254);
  const TColor kolory[] = {clWhite, clBlack, pelneBajty ? prawieBialy : clRed, 0x00FF00};
  TWypelnianie wypelnianie;
  int lacznie = 0;
  for (int proba = 0; proba < 600; ++proba) {
    const int szerokosc = 1 + static_cast<int>(los() % 150);
    const int wysokosc = 1 + static_cast<int>(los() % 40);
    const int krok = szerokosc + static_cast<int>(los() % 5);
    const int liczbaKolorow = 2 + static_cast<int>(los() % 3);
    const auto gestosc = 40 + los() % 50;  // percent of pixels in the first colour
    std::vector<std::uint32_t> piksele(static_cast<std::size_t>(krok) * wysokosc);
    for (auto& p : piksele) {
      const TColor k = (los() % 100 < gestosc) ? kolory[0] : kolory[1 + los() % (liczbaKolorow - 1)];
      p = (PikselKoloru(k) & 0xFFFFFFu) | (pelneBajty ? 0xFF000000u : static_cast<std::uint32_t>(los() << 24));
    }
    auto wzorzec = piksele;
    const int x = static_cast<int>(los() % szerokosc), y = static_cast<int>(los() % wysokosc);
    const TBrushStyle styl = WszystkieStyle[proba % 8];
    const TColor kolor = (los() % 3 == 0) ? (pelneBajty ? prawieBialy : clBlue) : kolory[los() % liczbaKolorow];
    SCOPED_TRACE(std::to_string(proba) + ": " + std::to_string(szerokosc) + "x" + std::to_string(wysokosc) +
                 " at " + std::to_string(x) + "," + std::to_string(y) + " style " + std::to_string(styl));
    const TWidokPikseli widok{piksele.data(), szerokosc, wysokosc, krok, pelneBajty};
    const TWidokPikseli widokWzorca{wzorzec.data(), szerokosc, wysokosc, krok};
    const TProstokat oczekiwany = WypelnijWzorcowo(widokWzorca, x, y, kolor, styl);
    TProstokat r;
    if (proba % 3 == 0)
      r = Wypelnij(widok, x, y, kolor, styl);
    else
      r = wypelnianie.Wypelnij(widok, x, y, kolor, styl);
    ASSERT_EQ(piksele, wzorzec);
    ASSERT_EQ(r, oczekiwany);
    lacznie += oczekiwany.Szerokosc() * oczekiwany.Wysokosc();
  }
  EXPECT_GT(lacznie, 20000) << "the pictures made areas worth the name";
}

TEST(Wypelnianie, JakWypelnienieWzorcowe) {
  {
    SCOPED_TRACE("random fourth bytes");
    PorownajZWzorcowym(false, 20261213);
  }
  {
    SCOPED_TRACE("fourth bytes 0xFF");
    PorownajZWzorcowym(true, 20261214);
  }
}

// Pictures big enough for a hatched fill to find its runs long and turn from marking gaps in
// the pixels to the visited map part way: an open half above a half of corridors and noise.
// Pressed in the open half, the fill starts with markers there and goes on with the map among
// them; pressed at the foot of a corridor, it climbs it in runs of one pixel first. Both must
// equal the reference.
TEST(Wypelnianie, OtwartyObszarIKorytarze) {
  std::mt19937 los(1213);
  const TColor kolorWypelnienia = RGB(255, 255, 254);  // white's marker colour, as a colour
  for (int proba = 0; proba < 16; ++proba) {
    const int szerokosc = 700, wysokosc = 300;
    std::vector<std::uint32_t> piksele(static_cast<std::size_t>(szerokosc) * wysokosc, PikselKoloru(clWhite));
    for (int y = wysokosc / 2; y < wysokosc; ++y)
      for (int x = 0; x < szerokosc; ++x) {
        // Walls every other column, each with a gap somewhere, and sparse noise between.
        const bool sciana = x % 2 == 1 && static_cast<int>((x * 7919u) % (wysokosc / 2)) != y - wysokosc / 2;
        if (sciana || (x > 0 && los() % 100 < 20)) piksele[static_cast<std::size_t>(y) * szerokosc + x] = PikselKoloru(clBlack);
      }
    auto wzorzec = piksele;
    const bool wOtwartym = proba % 2 == 0;
    const int x = wOtwartym ? 350 : 0, y = wOtwartym ? 100 : wysokosc - 1;
    piksele[static_cast<std::size_t>(y) * szerokosc + x] = wzorzec[static_cast<std::size_t>(y) * szerokosc + x] =
        PikselKoloru(clWhite);
    const TBrushStyle styl = WszystkieStyle[2 + (proba / 2) % 6];
    SCOPED_TRACE(std::string(wOtwartym ? "open half" : "corridors") + ", style " + std::to_string(styl));
    const TWidokPikseli widok{piksele.data(), szerokosc, wysokosc, szerokosc, true};
    const TWidokPikseli widokWzorca{wzorzec.data(), szerokosc, wysokosc, szerokosc};
    const TProstokat oczekiwany = WypelnijWzorcowo(widokWzorca, x, y, kolorWypelnienia, styl);
    TWypelnianie wypelnianie;
    ASSERT_EQ(wypelnianie.Wypelnij(widok, x, y, kolorWypelnienia, styl), oczekiwany);
    ASSERT_EQ(piksele, wzorzec);
    EXPECT_GT(wypelnianie.LiczbaPikseli(), 100000u) << "the fill reached both halves";
  }
}

// Whole-picture fills at the largest sizes, including a one-pixel serpentine corridor, which
// keeps the span stack busy; the sanitizer build runs these too.
TEST(Wypelnianie, CalyDuzyObraz) {
  Obrazek bialy(4096, 4096, clWhite);
  EXPECT_EQ(Wypelnij(bialy.Widok(), 2048, 2048, clRed, bsSolid), (TProstokat{0, 0, 4096, 4096}));
  for (int y = 0; y < 4096; y += 511)
    for (int x = 0; x < 4096; x += 255) ASSERT_EQ(bialy.Kolor(x, y), clRed);
  EXPECT_EQ(bialy.Kolor(4095, 4095), clRed);
  EXPECT_EQ(Wypelnij(bialy.Widok(), 0, 0, clBlue, bsDiagCross), (TProstokat{0, 0, 4096, 4096}));
  EXPECT_EQ(bialy.Kolor(4095, 4095), clBlue);
  EXPECT_EQ(bialy.Kolor(4094, 4095), clRed);

  // Walls on every odd row, open alternately at the right and the left end.
  Obrazek waz(1024, 1024, clWhite);
  for (int y = 1; y < 1024; y += 2)
    for (int x = 0; x < 1024; ++x)
      if (x != ((y / 2) % 2 ? 0 : 1023)) waz.Ustaw(x, y, clBlack);
  TWypelnianie wypelnianie;
  EXPECT_EQ(wypelnianie.Wypelnij(waz.Widok(), 0, 0, clRed, bsSolid), (TProstokat{0, 0, 1024, 1024}));
  EXPECT_EQ(wypelnianie.LiczbaPikseli(), 512u * 1024u + 512u);
  EXPECT_EQ(waz.Kolor(0, 1022), clRed);
  EXPECT_EQ(waz.Kolor(1023, 1022), clRed);
  EXPECT_EQ(waz.Kolor(1023, 1), clRed);
  EXPECT_EQ(waz.Kolor(0, 1), clBlack);
}

}  // namespace
