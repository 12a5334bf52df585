/*
 * Exercises the reading and writing of the text settings file, together with the plain functions
 * beneath it: number parsing, point and pixel conversion, Windows-1250 decoding, profile editing
 * and text placement. Those functions are checked through tables of cases. The settings tests run
 * in a fresh folder: they put raw bytes into the ini file, read them into a record with
 * WczytajUstawienia, write the record with ZapiszUstawienia, and then compare either the record or
 * the exact bytes. PierwszyPlik is the shared reference for what a write adds when the file has
 * none of the program's sections. Failed writes are checked for the error message and for what is
 * left on disk.
 */
#include <gtest/gtest.h>

#ifdef _WIN32
#include "windows/ApiWindows.h"
#else
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Bledy.h"
#include "wspolne/FolderTymczasowy.h"
#include "wspolne/PierwszyPlik.h"
#include "wspolne/TrescPliku.h"
#include "MiejsceTekstu.h"
#include "PlikProfilu.h"
#include "RozmiarCzcionki.h"
#include "UstawieniaTekstu.h"

namespace fs = std::filesystem;

namespace {

// Passed to WczytajUstawienia as the text to use when the file has no Tekst key. Its "ł" takes the
// encoding through each test that compares this text.
const std::string Przykladowy = "Przykładowy tekst";

// What tells one file from another on its volume: the inode, or Windows' file index.
std::uint64_t TozsamoscPliku(const std::string& sciezka) {
#ifdef _WIN32
  // A failed lookup counts as 0 on both platforms. If it fails both before and after a write, the
  // two values are equal and the comparison for a new identity fails.
  return ApiWindows::IndeksPliku(sciezka).value_or(0);
#else
  struct stat stan {};
  return ::stat(sciezka.c_str(), &stan) == 0 ? static_cast<std::uint64_t>(stan.st_ino) : 0;
#endif
}

// A fresh folder per test, removed afterwards.
class Folder : public ::testing::Test {
 protected:
  void SetUp() override {
    FFolder = NowyFolderTymczasowy("pastelundia-ust-").string();
  }
  void TearDown() override {
    std::error_code blad;
    // One test takes the owner's write permission from the folder, and without it the entries
    // inside could not be deleted. Errors go into blad, so clearing up never throws.
    fs::permissions(FFolder, fs::perms::owner_all, fs::perm_options::add, blad);
    fs::remove_all(FFolder, blad);
  }
  std::string Ini() const { return PlikUstawien(FFolder); }
  // Replaces the whole file. Binary mode matters on Windows, where text mode would turn each "\n"
  // into "\r\n" and spoil the byte comparisons. The stream closes on return, so the next reading
  // sees the full content.
  void Zapisz(const std::string& tresc) const {
    std::ofstream plik(Ini(), std::ios::binary);
    plik << tresc;
  }
  std::string Tresc() const { return TrescPliku(Ini()); }
  TUstawieniaTekstu Wczytaj() const { return WczytajUstawienia(FFolder, Przykladowy); }
  std::string FFolder;
};

}  // namespace

// Leading spaces are skipped, but not a tab, and nothing may follow the digits. A sign goes with
// decimal digits only. "0x", "$" and "x" in either case start a hexadecimal number, while a
// leading zero does not mean octal: "012" is 12. Hexadecimal is taken as a 32-bit pattern, so
// "0x80000000" is the lowest value and "$FFFFFFFF" is -1; decimal must fit the signed range.
TEST(ZasadyLiczb, Tabela) {
  const struct {
    const char* tekst;
    bool dobra;
    std::int32_t wartosc;
  } przypadki[] = {
      {"0xFF", true, 255},  {"$FF", true, 255},   {"xff", true, 255},     {"XfF", true, 255},
      {"0Xff", true, 255},  {" 255", true, 255},  {"   -7", true, -7},    {"+12", true, 12},
      {"012", true, 12},    {"0", true, 0},       {"-0", true, 0},       {"FF", false, 0},
      {"-0xFF", false, 0},  {"+$1", false, 0},    {"12pt", false, 0},    {"12 ", false, 0},
      {"", false, 0},       {"   ", false, 0},    {"-", false, 0},       {"+", false, 0},
      {"$", false, 0},      {"x", false, 0},      {"0x", false, 0},      {"\t5", false, 0},
      {"2147483647", true, 2147483647},           {"2147483648", false, 0},
      {"-2147483648", true, -2147483647 - 1},     {"-2147483649", false, 0},
      {"0x80000000", true, -2147483647 - 1},      {"$FFFFFFFF", true, -1},
      {"0x100000000", false, 0},                  {"0x00000000FF", true, 255},
      {"00000000000000000012", true, 12},         {"0x1g", false, 0},
      {"1 2", false, 0},    {"true", false, 0},   {"0b1", false, 0},     {"1e3", false, 0},
  };
  for (const auto& p : przypadki) {
    // A value that no row expects: it must still be there after a failed parse, which shows that
    // the output is written on success only. Callers can therefore put their default in first.
    std::int32_t wartosc = 12345;
    EXPECT_EQ(CzytajLiczbe(p.tekst, wartosc), p.dobra) << '"' << p.tekst << '"';
    EXPECT_EQ(wartosc, p.dobra ? p.wartosc : 12345) << '"' << p.tekst << '"';
  }
}

// Pixels are points * dpi / 72, rounded to the nearest with halves away from zero: 8 * 96 / 72 =
// 10.67 gives 11. The way back is pixels * 72 / dpi: 13 * 72 / 120 = 7.8 gives 8. At 96 dpi the
// rounding is off by at most a third of a pixel, which is a quarter of a point on the way back, so
// whole sizes survive the round trip.
TEST(RozmiarCzcionki, PunktyIPiksele) {
  EXPECT_EQ(PunktyNaPiksele(8, 96), 11);   // 10.67
  EXPECT_EQ(PunktyNaPiksele(16, 96), 21);  // 21.33
  EXPECT_EQ(PunktyNaPiksele(9, 96), 12);   // exactly 12
  EXPECT_EQ(PunktyNaPiksele(3, 120), 5);   // 5.0
  EXPECT_EQ(PunktyNaPiksele(9, 120), 15);  // 15.0
  EXPECT_EQ(PunktyNaPiksele(3, 12), 1);    // 0.5 goes away from zero
  EXPECT_EQ(PunktyNaPiksele(-3, 12), -1);
  EXPECT_EQ(PikseleNaPunkty(13, 120), 8);  // 7.8
  // -1 marks a zero divisor or an overflow, yet it is also an ordinary result, as for -3 points at
  // 12 dpi above. The return value alone does not tell the two apart.
  EXPECT_EQ(MulDiv(5, 1, 0), -1);
  EXPECT_EQ(MulDiv(2147483647, 96, 72), -1) << "overflow";
  EXPECT_EQ(MulDiv(-2147483647 - 1, 1, 1), -1) << "the lowest value counts as an overflow, as in Windows";
  EXPECT_EQ(MulDiv(-2147483647, 1, 1), -2147483647);
  // At 96 pixels per inch every positive size reads back unchanged.
  for (std::int32_t s = 1; s < 5000; ++s) ASSERT_EQ(PikseleNaPunkty(PunktyNaPiksele(s, 96), 96), s) << s;
}

// The rules Windows' own profile functions follow where a hand-edited file is unusual, as the
// Windows build's comparison with them found; here for the build that ships.
TEST(ProfilJakWindows, NietypowePliki) {
  const std::string sciezka = (NowyFolderTymczasowy("pastelundia-profil-") / "p.ini").string();
  const struct {
    const char* plik;
    const char* sekcja;
    const char* klucz;
    // "-" is the default handed to ReadString below, so in this column it means that the key was
    // not found.
    const char* wynik;
  } przypadki[] = {
      {"[S]\n;A=1\n#B=2\n", "S", ";A", "1"},          // a comment line is a key like any other
      {"[S]\n;A=1\n#B=2\n", "S", "#B", "2"},
      {"[S]\n;A=1\n", "S", "A", "-"},
      {"[U]\nC=3\n[V\nD=4\n", "U", "D", "4"},         // no "]", no header
      {"[U]\nC=3\n[V\nD=4\n", "V", "D", "-"},
      {"K=1\n[S]\nK=2\n", "", "K", "1"},              // before any header: the nameless section
      {"[S]\nK=2\n[]\nK=3\n", "", "K", "-"},          // ... which a later "[]" only repeats
      {"[S]\nA=1\n[s]\nA=2\nB=3\n", "S", "B", "-"},   // the first of repeated sections counts
      {"[S]\nA=\"x\" \nB='y'\nC=\"z'\n", "S", "A", "x"},
      {"[S]\nA=\"x\" \nB='y'\nC=\"z'\n", "S", "B", "y"},
      {"[S]\nA=\"x\" \nB='y'\nC=\"z'\n", "S", "C", "\"z'"},
  };
  // The temporary stream is destroyed at the end of its statement, so the file is closed before
  // the profile opens it.
  for (const auto& p : przypadki) {
    { std::ofstream(sciezka, std::ios::binary) << p.plik; }
    EXPECT_EQ(TPlikProfilu(sciezka).ReadString(p.sekcja, p.klucz, "-"), p.wynik) << p.plik << " [" << p.sekcja << "] " << p.klucz;
  }
  const struct {
    const char* plik;
    const char* sekcja;
    const char* klucz;
    const char* po;
  } zapisy[] = {
      {"[S]\nA = 1\n", "s", "a", "[S]\nA=9\n"},               // the file's spelling of the key stays
      {"[S]\nA=1\n", "", "K", "K=9\n[S]\nA=1\n"},            // the nameless section is the file's top
      {"K=1\n\n[S]\nA=1\n", "", "L", "K=1\nL=9\n\n[S]\nA=1\n"},
  };
  // Section and key match without regard to case, and the blanks around "=" are dropped when a
  // value is replaced. A new key goes after the last line of its section that is not blank: L
  // lands directly below K=1, and the empty line still parts it from [S].
  for (const auto& z : zapisy) {
    { std::ofstream(sciezka, std::ios::binary) << z.plik; }
    // The result is taken from the object's own text, not read back from the disk.
    TPlikProfilu profil(sciezka);
    profil.WriteString(z.sekcja, z.klucz, "9");
    EXPECT_EQ(profil.Tekst(), z.po) << z.plik;
  }
  std::error_code blad;
  fs::remove_all(fs::path(sciezka).parent_path(), blad);
}

TEST(Windows1250, TablicaZnakow) {
  // The literal is split after \xB3 because a hexadecimal escape takes every hex digit that
  // follows, and the "ad" of "adowy" would be swallowed.
  EXPECT_EQ(Z1250NaUtf8("Przyk\xB3" "adowy tekst"), Przykladowy);
  EXPECT_EQ(Z1250NaUtf8("\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF"),
            "ĄĆĘŁŃÓŚŹŻąćęłńóśźż");
  // Byte 0x81 has no character in Windows-1250. It becomes the control character with the same
  // number instead of being dropped or refused.
  EXPECT_EQ(Z1250NaUtf8("\x80\x81\x8A\x9A\xA0\xFF"), "€\u0081Šš\u00A0˙");
  EXPECT_TRUE(PoprawneUtf8(Przykladowy));
  // A lone 0xB3 is a continuation byte with nothing to continue. Polish text in the old code page
  // therefore fails the check, which is what lets a reader tell the two encodings apart.
  EXPECT_FALSE(PoprawneUtf8("Przyk\xB3" "adowy"));
  EXPECT_FALSE(PoprawneUtf8("\xC3"));                 // cut short
  EXPECT_FALSE(PoprawneUtf8("\xC0\xAF"));             // overlong
  EXPECT_FALSE(PoprawneUtf8("\xED\xA0\x80"));         // surrogate
  EXPECT_TRUE(PoprawneUtf8("\xF0\x9F\x98\x80 ok"));   // outside the BMP
}

// The text keeps 2 pixels from the edges: the right column is 100 - 31 - 2 = 67 and the bottom row
// 80 - 16 - 2 = 62. The middle is 100 / 2 - 31 / 2 = 50 - 15 = 35, with each half rounded down by
// itself.
TEST(MiejsceTekstu, Obraz100x80Tekst31x16) {
  const struct {
    TPolozenieTekstu polozenie;
    TPunkt punkt;
  } przypadki[] = {
      {ptGornyLewy, {2, 2}},      {ptGornySrodkowy, {35, 2}},  {ptGornyPrawy, {67, 2}},
      {ptDolnyLewy, {2, 62}},     {ptDolnySrodkowy, {35, 62}}, {ptDolnyPrawy, {67, 62}},
  };
  for (const auto& p : przypadki) {
    const TPunkt punkt = MiejsceTekstu(p.polozenie, 100, 80, 31, 16);
    EXPECT_EQ(punkt.X, p.punkt.X) << KluczePolozen[p.polozenie];
    EXPECT_EQ(punkt.Y, p.punkt.Y) << KluczePolozen[p.polozenie];
  }
}

TEST(MiejsceTekstu, SrodekPolowiKazdaSzerokoscOsobno) {
  // Only the row 100 and 31 tells the two ways of centring apart: halving separately gives 50 - 15
  // = 35, while (100 - 31) / 2 would give 34. A text wider than the picture goes negative: 5 - 20
  // = -15.
  const struct {
    int W, TW, x;
  } przypadki[] = {{100, 30, 35}, {100, 31, 35}, {101, 30, 35}, {101, 31, 35}, {10, 40, -15}, {0, 0, 0}};
  for (const auto& p : przypadki) {
    EXPECT_EQ(MiejsceTekstu(ptGornySrodkowy, p.W, 80, p.TW, 16).X, p.x) << p.W << " " << p.TW;
    EXPECT_EQ(MiejsceTekstu(ptDolnySrodkowy, p.W, 80, p.TW, 16).X, p.x) << p.W << " " << p.TW;
  }
  // Wider or higher than the picture: negative places, cut off by the edges.
  EXPECT_EQ(MiejsceTekstu(ptDolnyPrawy, 50, 10, 60, 20).X, -12);
  // 10 - 20 - 2 = -12: the place is not held at 0 when the text does not fit.
  EXPECT_EQ(MiejsceTekstu(ptDolnyPrawy, 50, 10, 60, 20).Y, -12);
}

using Ustawienia = Folder;

TEST_F(Ustawienia, BezPlikuWartosciDomyslne) {
  const TUstawieniaTekstu u = Wczytaj();
  EXPECT_EQ(u.KolorTla, 16777215u);
  EXPECT_EQ(u.KolorCzcionki, 0u);
  EXPECT_EQ(u.Nazwa, "Courier New");
  EXPECT_EQ(u.Rozmiar, 16);
  EXPECT_EQ(u.ZestawZnakow, 238);
  EXPECT_FALSE(u.Pogrubienie || u.Pochylenie || u.Podkreslenie || u.Przekreslenie);
  EXPECT_EQ(u.Tekst, Przykladowy);
  EXPECT_EQ(u.PolozenieTekstu, ptDolnySrodkowy);
  // The default text belongs to the caller, so it can follow the language of the program; the
  // other defaults are fixed in the reader.
  EXPECT_EQ(WczytajUstawienia(FFolder, "Sample text").Tekst, "Sample text");
  EXPECT_FALSE(fs::exists(Ini())) << "reading never creates the file";
}

TEST_F(Ustawienia, PierwszeZamkniecieZapisujeTenPlik) {
  TUstawieniaTekstu u = Wczytaj();
  ZapiszUstawienia(FFolder, u);
#ifdef _WIN32
  // A new file takes the platform's line ends.
  std::string crlf;
  // PierwszyPlik is kept with bare "\n" ends, so each one is widened before the comparison.
  for (const char* z = PierwszyPlik; *z; ++z) crlf += *z == '\n' ? std::string("\r\n") : std::string(1, *z);
  EXPECT_EQ(Tresc(), crlf);
  // "/" is a separator on Windows too.
  EXPECT_EQ(PlikUstawien("C:\\Gry\\Pastelundia"), "C:\\Gry\\Pastelundia\\Pastelundia.ini");
  EXPECT_EQ(PlikUstawien("C:\\Gry\\"), "C:\\Gry\\Pastelundia.ini");
  // A bare drive needs the separator as well: "C:Pastelundia.ini" would mean the current folder of
  // that drive, not its root.
  EXPECT_EQ(PlikUstawien("C:"), "C:\\Pastelundia.ini");
  EXPECT_EQ(PlikUstawien("C:/Gry/"), "C:/Gry/Pastelundia.ini");
#else
  EXPECT_EQ(Tresc(), PierwszyPlik);
  // A separator is added only when the folder does not already end in one.
  EXPECT_EQ(PlikUstawien(FFolder), FFolder + "/Pastelundia.ini");
  EXPECT_EQ(PlikUstawien(FFolder + "/"), FFolder + "/Pastelundia.ini");
#endif
}

TEST_F(Ustawienia, WierszeCzytaneJak) {
  struct TPrzypadek {
    const char* wiersz;
    std::function<bool(const TUstawieniaTekstu&)> sprawdz;
  };
  // A number that does not parse leaves the default, and so does an empty one. An empty Tekst or
  // Nazwa is a real value and stays empty. A flag is true for any number but 0, while "true" is no
  // number. Rozmiar takes the full 32-bit range. Both odd ZestawZnakow rows have 238 as their low
  // byte (494 - 256 and -18 + 256), which is also the default.
  const TPrzypadek przypadki[] = {
      {"KolorTla=0xFF", [](auto& u) { return u.KolorTla == 255; }},
      {"KolorTla=$FF", [](auto& u) { return u.KolorTla == 255; }},
      {"KolorTla=xff", [](auto& u) { return u.KolorTla == 255; }},
      {"KolorTla= 255", [](auto& u) { return u.KolorTla == 255; }},
      {"KolorTla=FF", [](auto& u) { return u.KolorTla == 16777215; }},
      {"KolorTla=-0xFF", [](auto& u) { return u.KolorTla == 16777215; }},
      {"Rozmiar=012", [](auto& u) { return u.Rozmiar == 12; }},
      {"Rozmiar=12pt", [](auto& u) { return u.Rozmiar == 16; }},
      {"Rozmiar=", [](auto& u) { return u.Rozmiar == 16; }},
      {"Rozmiar=2147483648", [](auto& u) { return u.Rozmiar == 16; }},
      {"Rozmiar=-2147483648", [](auto& u) { return u.Rozmiar == -2147483647 - 1; }},
      {"ZestawZnakow=494", [](auto& u) { return u.ZestawZnakow == 238; }},
      {"ZestawZnakow=-18", [](auto& u) { return u.ZestawZnakow == 238; }},
      {"ZestawZnakow=0", [](auto& u) { return u.ZestawZnakow == 0; }},
      {"Pogrubienie=2", [](auto& u) { return u.Pogrubienie; }},
      {"Pogrubienie=-1", [](auto& u) { return u.Pogrubienie; }},
      {"Pogrubienie=true", [](auto& u) { return !u.Pogrubienie; }},
      {"Tekst=", [](auto& u) { return u.Tekst.empty(); }},
      {"Nazwa=", [](auto& u) { return u.Nazwa.empty(); }},
  };
  for (const auto& p : przypadki) {
    Zapisz(std::string("[Czcionka]\n") + p.wiersz + "\n");
    const TUstawieniaTekstu u = Wczytaj();
    EXPECT_TRUE(p.sprawdz(u)) << p.wiersz;
    // Every other key keeps its default.
    TUstawieniaTekstu reszta = u, domyslne = Wczytaj();
    // With the file gone, the next reading gives the defaults alone.
    fs::remove(Ini());
    domyslne = Wczytaj();
    const std::string klucz = std::string(p.wiersz).substr(0, std::string(p.wiersz).find('='));
    // The field under test is set to its default in the copy. If the two records are then equal,
    // the line changed no other field.
    if (klucz == "KolorTla") reszta.KolorTla = domyslne.KolorTla;
    if (klucz == "Rozmiar") reszta.Rozmiar = domyslne.Rozmiar;
    if (klucz == "ZestawZnakow") reszta.ZestawZnakow = domyslne.ZestawZnakow;
    if (klucz == "Pogrubienie") reszta.Pogrubienie = domyslne.Pogrubienie;
    if (klucz == "Tekst") reszta.Tekst = domyslne.Tekst;
    if (klucz == "Nazwa") reszta.Nazwa = domyslne.Nazwa;
    EXPECT_TRUE(reszta == domyslne) << p.wiersz;
  }
  // 494 is written back as 238.
  Zapisz("[Czcionka]\nZestawZnakow=494\n");
  ZapiszUstawienia(FFolder, Wczytaj());
  // The line breaks on both sides pin the whole line. The file came with bare "\n" ends and keeps
  // them when rewritten, so the search is the same on each platform.
  EXPECT_NE(Tresc().find("\nZestawZnakow=238\n"), std::string::npos) << Tresc();
  // DolnySrodkowy=true reads as the default, true.
  Zapisz("[Przyciski]\nGornyLewy=1\nDolnySrodkowy=true\n");
  EXPECT_EQ(Wczytaj().PolozenieTekstu, ptDolnySrodkowy);
}

// Several keys may be set at once, and the last one in the order of KluczePolozen wins. A missing
// or unreadable key counts as 0, except DolnySrodkowy, which counts as 1. So GornyLewy=1 alone
// still gives ptDolnySrodkowy, and it wins only once DolnySrodkowy=0 is written out. With all six
// at 0 the result is ptDolnySrodkowy again.
TEST_F(Ustawienia, TabelaPolozen) {
  const struct {
    const char* przyciski;
    TPolozenieTekstu wynik;
  } przypadki[] = {
      {"", ptDolnySrodkowy},
      {"[Przyciski]\n", ptDolnySrodkowy},
      {"[Czcionka]\nRozmiar=12\n", ptDolnySrodkowy},
      {"[Przyciski]\nGornyLewy=0\nGornySrodkowy=0\nGornyPrawy=0\nDolnyLewy=0\nDolnySrodkowy=0\nDolnyPrawy=0\n",
       ptDolnySrodkowy},
      {"[Przyciski]\nGornyLewy=1\n", ptDolnySrodkowy},
      {"[Przyciski]\nGornyLewy=1\nDolnySrodkowy=0\n", ptGornyLewy},
      {"[Przyciski]\nGornyLewy=1\nGornySrodkowy=0\nGornyPrawy=1\nDolnyLewy=0\nDolnySrodkowy=0\nDolnyPrawy=0\n",
       ptGornyPrawy},
      {"[Przyciski]\nGornyLewy=0\nGornySrodkowy=0\nGornyPrawy=0\nDolnyLewy=0\nDolnySrodkowy=1\nDolnyPrawy=1\n",
       ptDolnyPrawy},
      {"[Przyciski]\nGornyLewy=yes\nGornySrodkowy=0\nGornyPrawy=0\nDolnyLewy=0\nDolnySrodkowy=0\nDolnyPrawy=0\n",
       ptDolnySrodkowy},
  };
  for (const auto& p : przypadki) {
    fs::remove(Ini());
    // The empty row stands for no file at all, which is a different case from a file with an empty
    // section.
    if (*p.przyciski) Zapisz(p.przyciski);
    EXPECT_EQ(Wczytaj().PolozenieTekstu, p.wynik) << p.przyciski;
  }
  // As the program writes it: one key "1", five "0".
  for (int i = 0; i < 6; ++i) {
    // The loop uses i both as an index into KluczePolozen and as the expected TPolozenieTekstu, so
    // the names and the enum have to stay in the same order.
    std::string tresc = "[Przyciski]\n";
    for (int k = 0; k < 6; ++k) tresc += std::string(KluczePolozen[k]) + (k == i ? "=1\n" : "=0\n");
    Zapisz(tresc);
    EXPECT_EQ(Wczytaj().PolozenieTekstu, i) << KluczePolozen[i];
  }
}

TEST_F(Ustawienia, ZapisanyPlikCzytaSieTakSamo) {
  TUstawieniaTekstu u;
  u.KolorTla = 0x00ABCDEF;
  u.KolorCzcionki = 0x80000000;  // a system colour's pattern, read back as written
  u.Nazwa = "DejaVu Sans Mono";
  u.Rozmiar = -2147483647 - 1;
  u.ZestawZnakow = 255;
  u.Pogrubienie = u.Podkreslenie = true;
  // Everything here has a meaning in an ini file. Reading drops blanks after "=" and a surrounding
  // pair of quotes, so the outer spaces come back only if the writer protects them.
  u.Tekst = "  Zażółć gęślą jaźń = [x] ;\"q\"  ";
  for (int i = 0; i < 6; ++i) {
    u.PolozenieTekstu = static_cast<TPolozenieTekstu>(i);
    // Remainders by 2 and by 3 give all four combinations of the two flags within the first four
    // rounds.
    u.Pochylenie = i % 2 == 0;
    u.Przekreslenie = i % 3 == 0;
    ZapiszUstawienia(FFolder, u);
    // The default "inny" differs from the saved text, so a Tekst key lost in writing would show up
    // here.
    EXPECT_TRUE(WczytajUstawienia(FFolder, "inny") == u) << i << "\n" << Tresc();
  }
  // A text that is itself in quotes would lose them on reading unless the writer adds a pair of
  // its own.
  u.Tekst = "\"cytat\"";
  ZapiszUstawienia(FFolder, u);
  EXPECT_EQ(Wczytaj().Tekst, "\"cytat\"");
  u.Tekst = "";
  ZapiszUstawienia(FFolder, u);
  EXPECT_EQ(Wczytaj().Tekst, "");
}

TEST_F(Ustawienia, InneSekcjeKomentarzeIKluczeZostaja) {
  // Holds the cases that a rewrite has to respect: the section in another case, a foreign key, a
  // comment and an empty line inside the section, a key of the same name in another section,
  // "\r\n" ends, and a last line without an end.
  const std::string przed =
      "; ustawienia\r\n"
      "[Inne]\r\n"
      "Klucz=wartosc\r\n"
      "\r\n"
      "[czcionka]\r\n"
      "Obcy=7\r\n"
      "rozmiar = 12\r\n"
      "; komentarz w sekcji\r\n"
      "\r\n"
      "[Koniec]\r\n"
      "Tekst=nie ten\r\n"
      "Ostatni=bez konca";
  Zapisz(przed);
  EXPECT_EQ(Wczytaj().Rozmiar, 12) << "names match without regard to case, blanks around = go";
  EXPECT_EQ(Wczytaj().Tekst, Przykladowy) << "a key of another section is no key of this one";
  ZapiszUstawienia(FFolder, Wczytaj());
  const std::string po = Tresc();
  // Missing keys are added before the empty line that closes the section, in the file's own "\r\n"
  // style. The unfinished last line gets its end first; otherwise the appended [Przyciski] header
  // would become part of the value of Ostatni.
  EXPECT_EQ(po,
            "; ustawienia\r\n"
            "[Inne]\r\n"
            "Klucz=wartosc\r\n"
            "\r\n"
            "[czcionka]\r\n"
            "Obcy=7\r\n"
            "rozmiar=12\r\n"  // a replaced key keeps the file's spelling, as Windows keeps it
            "; komentarz w sekcji\r\n"
            "KolorTla=16777215\r\n"
            "KolorCzcionki=0\r\n"
            "Nazwa=Courier New\r\n"
            "ZestawZnakow=238\r\n"
            "Pogrubienie=0\r\n"
            "Pochylenie=0\r\n"
            "Podkreslenie=0\r\n"
            "Przekreslenie=0\r\n"
            "Tekst=Przykładowy tekst\r\n"
            "\r\n"
            "[Koniec]\r\n"
            "Tekst=nie ten\r\n"
            "Ostatni=bez konca\r\n"
            "[Przyciski]\r\n"
            "GornyLewy=0\r\n"
            "GornySrodkowy=0\r\n"
            "GornyPrawy=0\r\n"
            "DolnyLewy=0\r\n"
            "DolnySrodkowy=1\r\n"
            "DolnyPrawy=0\r\n");
}

TEST_F(Ustawienia, ZnakiNowejLiniiNieDodajaKluczy) {
  TUstawieniaTekstu u = Wczytaj();
  u.Tekst = "raz\n[Przyciski]\r\nGornyLewy=1\rDolnySrodkowy=0";
  // The length is given because the constructor would otherwise stop at the zero byte. The name is
  // expected to end there when saved, so neither [X] nor Y=1 reaches the file.
  u.Nazwa = std::string("Mono\0[X]\nY=1", 13);
  ZapiszUstawienia(FFolder, u);
  const TUstawieniaTekstu po = Wczytaj();
  // Each carriage return and each line feed becomes one space, so "\r\n" leaves two. Written as
  // they are, they would start a real [Przyciski] section and move the text.
  EXPECT_EQ(po.Tekst, "raz [Przyciski]  GornyLewy=1 DolnySrodkowy=0");
  EXPECT_EQ(po.Nazwa, "Mono");
  EXPECT_EQ(po.PolozenieTekstu, ptDolnySrodkowy);
  const std::string tresc = Tresc();
  // Two headers, ten keys of [Czcionka] and six of [Przyciski] make 18 lines; one more would mean
  // that a value had broken out of its line.
  EXPECT_EQ(std::count(tresc.begin(), tresc.end(), '\n'), 18) << tresc;
}

// Found by fuzzing: a file whose last line ends in a lone carriage return. The keys the first
// write adds after that line must stay keys, and the record must read back as it was written.
TEST_F(Ustawienia, SamotnyPowrotKaretkiNaKoncuPliku) {
  const char* const pliki[] = {"[Czcionka]\nTekst=x\r", "[Czcionka]\r\nTekst=x\r", "[Czcionka]\nTekst=x\r\r",
                               "[Czcionka]\nRozmiar=20\nNazwa=Arial\r"};
  for (const char* tresc : pliki) {
    Zapisz(tresc);
    ZapiszUstawienia(FFolder, Wczytaj());
    const TUstawieniaTekstu po = Wczytaj();
    EXPECT_EQ(po.Tekst.find("KolorTla"), std::string::npos) << "a key joined the text: " << po.Tekst;
    EXPECT_EQ(po.Nazwa.find("KolorTla"), std::string::npos) << "a key joined the name: " << po.Nazwa;
    const std::string zapisany = Tresc();
    // The "\n" directly before the key is the point: a carriage return alone does not end a line
    // for the reader, and the key would be taken as part of the value above it.
    EXPECT_NE(zapisany.find("\nKolorTla=16777215"), std::string::npos) << zapisany;
    ZapiszUstawienia(FFolder, po);
    EXPECT_TRUE(Wczytaj() == po) << tresc;
    EXPECT_EQ(Tresc(), zapisany) << "a second write changed the file";
  }
}

// Hostile files: binary garbage and one line of 100 MB. Reading gives what the file's keys allow
// (defaults here), never a crash, and the next write brings the file back to a readable one.
TEST_F(Ustawienia, SmieciIJedenWierszStuMegabajtow) {
  // 64 KiB from a small generator with a fixed seed, so each run sees the same bytes. The unsigned
  // arithmetic wraps by definition, and the top byte is used because the low bits of such a
  // generator repeat quickly.
  std::string smieci(1 << 16, '\0');
  std::uint32_t x = 12345;
  for (char& z : smieci) z = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
  const std::string wiersz(100u << 20, 'a');
  struct {
    const char* Opis;
    std::string Tresc;
    std::string Tekst;
  } const przypadki[] = {
      {"binary garbage", smieci, Przykladowy},
      {"100 MB of one line", wiersz, Przykladowy},
      {"100 MB of one value", "[Czcionka]\nTekst=" + wiersz, std::string(NajdluzszaWartosc, 'a')},
  };
  // The third case does have a valid key, so its text is cut to NajdluzszaWartosc instead of
  // falling back to the default. After the write the record must read back equal in all three.
  for (const auto& p : przypadki) {
    Zapisz(p.Tresc);
    const TUstawieniaTekstu u = Wczytaj();
    EXPECT_EQ(u.Tekst, p.Tekst) << p.Opis;
    EXPECT_EQ(u.Rozmiar, 16) << p.Opis;
    EXPECT_EQ(u.PolozenieTekstu, ptDolnySrodkowy) << p.Opis;
    ZapiszUstawienia(FFolder, u);
    EXPECT_TRUE(Wczytaj() == u) << p.Opis;
  }
}

// The limit counts characters, not bytes. The expected text is 1024 times "a" and 1023 times "ł",
// which is 3070 bytes in UTF-8; a cut at 2047 bytes would come out shorter. The name of exactly
// 2047 characters shows that the limit itself is still allowed.
TEST_F(Ustawienia, WartoscCietaDo2047Znakow) {
  std::string dlugi;
  for (int i = 0; i < 3000; ++i) dlugi += (i % 2 ? "ł" : "a");
  Zapisz("[Czcionka]\nTekst=" + dlugi + "\nNazwa=" + std::string(2047, 'n') + "\n");
  const TUstawieniaTekstu u = Wczytaj();
  EXPECT_EQ(u.Nazwa, std::string(2047, 'n'));
  std::string oczekiwany;
  for (int i = 0; i < 2047; ++i) oczekiwany += (i % 2 ? "ł" : "a");
  EXPECT_EQ(u.Tekst, oczekiwany);
}

TEST_F(Ustawienia, PlikWindows1250) {
  // These bytes are not valid UTF-8, so the file is read as Windows-1250.
  Zapisz("[Czcionka]\r\nTekst=Przyk\xB3" "adowy tekst \xBF\xF3\xB3w\r\nNazwa=Arial\r\nRozmiar=20\r\n");
  const TUstawieniaTekstu u = Wczytaj();
  EXPECT_EQ(u.Tekst, "Przykładowy tekst żółw");
  EXPECT_EQ(u.Nazwa, "Arial");
  EXPECT_EQ(u.Rozmiar, 20);
  // The next write turns the whole file into UTF-8.
  ZapiszUstawienia(FFolder, u);
  EXPECT_TRUE(PoprawneUtf8(Tresc()));
  EXPECT_TRUE(Wczytaj() == u);
}

TEST_F(Ustawienia, NieudanyZapisZostawiaStaryPlikCaly) {
  Zapisz(PierwszyPlik);
  const std::string stary = Tresc();
  TUstawieniaTekstu u = Wczytaj();
  u.Tekst = "nowy";
  // A folder replaced by a file: nothing can be created beneath it, even as root.
  const std::string plikZamiastFolderu = FFolder + "/plik";
  { std::ofstream(plikZamiastFolderu) << "x"; }
  try {
    ZapiszUstawienia(plikZamiastFolderu, u);
    FAIL() << "no error";
  } catch (const EBlad& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + PlikUstawien(plikZamiastFolderu));
  }
  const std::string oczekiwany = "Unable to write to " + Ini();
  // Reports through a number instead of an assertion because it may run in a child process, where
  // a failed expectation would be lost to the parent. Only the exit status comes back.
  auto zapis = [&]() -> int {
    try {
      ZapiszUstawienia(FFolder, u);
      return 1;
    } catch (const EBlad& e) {
      return std::string(e.what()) == oczekiwany ? 0 : 2;
    }
  };
#ifdef _WIN32
  // A read-only file: Windows will not replace it.
  ASSERT_TRUE(ApiWindows::TylkoDoOdczytu(Ini(), true));
  EXPECT_EQ(zapis(), 0) << "1: written anyway, 2: another message";
  // The flag is taken off again because Windows refuses to delete a read-only file, and TearDown
  // has to remove it.
  ApiWindows::TylkoDoOdczytu(Ini(), false);
#else
  // A read-only folder with a readable file. Root writes anywhere, so as root the write is
  // tried by a child process that has become the unprivileged user "nobody".
  fs::permissions(FFolder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
  // Without write permission on the folder no new file can be created in it or renamed there,
  // whatever the file's own permissions are. Read and execute stay, so the settings can still be
  // reached.
  fs::permissions(FFolder, fs::perms::owner_write, fs::perm_options::remove);
  fs::permissions(Ini(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  if (::geteuid() == 0) {
    const pid_t dziecko = ::fork();
    ASSERT_GE(dziecko, 0);
    if (dziecko == 0) {
      // The group is changed first: once the user is no longer root, the process has no right to
      // change it. _exit ends the child without the test program's exit handlers and without
      // writing the parent's buffered output a second time.
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
      ::_exit(zapis());
    }
    int stan = 0;
    ASSERT_EQ(::waitpid(dziecko, &stan, 0), dziecko);
    ASSERT_TRUE(WIFEXITED(stan));
    EXPECT_EQ(WEXITSTATUS(stan), 0) << "1: written anyway, 2: another message, 3: cannot become nobody";
  } else {
    EXPECT_EQ(zapis(), 0);
  }
#endif
  EXPECT_EQ(Tresc(), stary);
  // The two entries are the settings file and "plik" from above.
  EXPECT_EQ(std::distance(fs::directory_iterator(FFolder), fs::directory_iterator{}), 2) << "no temporary left";
}

TEST_F(Ustawienia, NieczytelnyPlikNieJestNadpisywany) {
  fs::create_directory(Ini());  // a folder where the file should be
  // A folder that does not exist gives plain defaults to compare with, so reading something that
  // cannot be read must neither fail nor differ from having no file.
  EXPECT_TRUE(Wczytaj() == WczytajUstawienia(FFolder + "/brak", Przykladowy));
  // The writer starts from the file's present content. When it cannot read that, it has to give
  // up, since going on would lose whatever is there.
  EXPECT_THROW(ZapiszUstawienia(FFolder, Wczytaj()), EBlad);
  EXPECT_TRUE(fs::is_directory(Ini()));
}

// POSIX only: Windows gives symbolic links to administrators and developer mode alone (Wine to
// nobody), so there a settings file is never a link.
#ifndef _WIN32
TEST_F(Ustawienia, ZapisPrzezDowiazanieZmieniaPlikDocelowy) {
  const std::string cel = FFolder + "/gdzie-indziej.ini";
  { std::ofstream(cel) << "[Inne]\nA=1\n"; }
  fs::create_symlink(cel, Ini());
  ZapiszUstawienia(FFolder, Wczytaj());
  // A rename onto the link's own name would have put a plain file in its place and left the target
  // as it was, so the writer has to work on the file the link leads to.
  EXPECT_TRUE(fs::is_symlink(Ini()));
  std::ifstream plik(cel);
  const std::string tresc{std::istreambuf_iterator<char>(plik), std::istreambuf_iterator<char>()};
  EXPECT_EQ(tresc, std::string("[Inne]\nA=1\n") + PierwszyPlik);
}
#endif

TEST_F(Ustawienia, ZapisPodmieniaPlikCalyIZachowujeUprawnienia) {
  Zapisz("[Inne]\nA=1\n");
#ifndef _WIN32
  // Narrower than the permissions a new file usually gets, so the check below fails if the
  // replacement does not take over the old file's mode.
  fs::permissions(Ini(), fs::perms::owner_read | fs::perms::owner_write);
#endif
  // The old file is still there while its replacement is being written, so the two cannot share an
  // identity and the comparison is reliable.
  const auto przed = TozsamoscPliku(Ini());
  ZapiszUstawienia(FFolder, Wczytaj());
  EXPECT_NE(TozsamoscPliku(Ini()), przed) << "a new file renamed over the old one, never the old one rewritten";
#ifndef _WIN32
  struct stat po {};
  ASSERT_EQ(::stat(Ini().c_str(), &po), 0);
  // The mask drops the bits for the file's type and keeps the permissions with the set-id and
  // sticky bits.
  EXPECT_EQ(po.st_mode & 07777, 0600u);
#endif
  EXPECT_EQ(Tresc(), std::string("[Inne]\nA=1\n") + PierwszyPlik);
  EXPECT_EQ(std::distance(fs::directory_iterator(FFolder), fs::directory_iterator{}), 1) << "no temporary left";
}

// Paths are UTF-8 everywhere: on Windows a narrow path would be read in the ANSI code page and
// name another folder.
TEST_F(Ustawienia, FolderZPolskimiZnakami) {
  // The folder's name has both a space and letters beyond ASCII. The test makes and lists it
  // through u8path, so a program that read the path in another encoding would look in a folder
  // that is not there.
  const std::string folder = FFolder + "/Zażółć gęślą";
  fs::create_directory(fs::u8path(folder));
  TUstawieniaTekstu u = WczytajUstawienia(folder, Przykladowy);
  u.Tekst = "jaźń";
  ZapiszUstawienia(folder, u);
  EXPECT_TRUE(WczytajUstawienia(folder, Przykladowy) == u);
  std::vector<std::string> nazwy;
  for (const auto& wpis : fs::directory_iterator(fs::u8path(folder))) nazwy.push_back(wpis.path().filename().u8string());
  // Checks the name and the count together: the file is in this folder, and no temporary is left
  // beside it.
  EXPECT_EQ(nazwy, std::vector<std::string>{"Pastelundia.ini"});
}
