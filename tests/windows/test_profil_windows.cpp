// The settings file's reader and writer against Windows' own profile functions, on the same
// files: every case reads the same or is a difference kept on purpose, stated with its reason.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "ApiWindows.h"
#include "PlikProfilu.h"
#include "wspolne/FolderTymczasowy.h"
#include "wspolne/TrescPliku.h"

namespace fs = std::filesystem;

namespace {

const std::string Brak = "<brak>";

class ProfilWindows : public ::testing::Test {
 protected:
  void SetUp() override { FFolder = NowyFolderTymczasowy("pastelundia-profil-"); }
  void TearDown() override {
    std::error_code blad;
    fs::remove_all(FFolder, blad);
  }
  std::string Plik(const std::string& nazwa, const std::string& tresc) const {
    const std::string sciezka = (FFolder / nazwa).string();
    std::ofstream(sciezka, std::ios::binary) << tresc;
    return sciezka;
  }
  fs::path FFolder;
};

std::string Widoczny(const std::string& tekst) {
  std::string wynik;
  for (char z : tekst) {
    if (z == '\r') wynik += "\\r";
    else if (z == '\n') wynik += "\\n";
    else if (z == '\t') wynik += "\\t";
    else wynik += z;
  }
  return wynik.size() > 80 ? wynik.substr(0, 80) + "...(" + std::to_string(tekst.size()) + ")" : wynik;
}

// How the two readings of one key must relate.
enum TPorownanie {
  Rowne,          // the same bytes
  Tekst1250,      // a file that is not UTF-8: ours is its text read as Windows-1250, Windows' the
                  // file's bytes, which the "A" functions hand on as text in the ANSI code page
                  // (1250 on a Polish system): ours must be Windows' bytes read as 1250
  TekstAnsi,      // a UTF-8 file with its byte-order mark: Windows decodes it and hands the text on
                  // in the ANSI code page; ours is the text in UTF-8
  SamotnyPowrot,  // kept: Windows also ends a line at a carriage return alone, we only before a
                  // line feed (the ending of classic Mac OS, which no Windows editor writes)
};

struct TOdczyt {
  const char* nazwa;
  std::string plik;
  std::vector<std::pair<std::string, std::string>> klucze;  // section, key
  TPorownanie porownanie = Rowne;
  std::string nasz = "";  // what ours reads, for a kept difference
};

}  // namespace

TEST_F(ProfilWindows, Odczyt) {
  const std::string dlugi2047(2047, 'w'), dlugi2100 = std::string(2047, 'x') + std::string(53, 'y');
  const std::vector<TOdczyt> przypadki = {
      {"wielkosc liter", "[CZCIONKA]\nnazwa=Arial\n", {{"Czcionka", "Nazwa"}, {"czcionka", "NAZWA"}}},
      {"blanki wokol =", "[S]\nK \t= \tv w \t\n  L=1\n\tM\t=2\n", {{"S", "K"}, {"S", "L"}, {"S", "M"}}},
      {"klucz ze spacja", "[S]\nKlucz Dwa = v\n", {{"S", "Klucz Dwa"}, {"S", "KluczDwa"}}},
      {"cudzyslowy", "[S]\nA=\"abc\"\nB='abc'\nC=\"abc\nD=\"a\"b\"\nE=\" p \"\nF=\"\"\nG=\"a'\nH= \"q\" \n",
       {{"S", "A"}, {"S", "B"}, {"S", "C"}, {"S", "D"}, {"S", "E"}, {"S", "F"}, {"S", "G"}, {"S", "H"}}},
      {"komentarze", "[S]\n;A=1\n#B=1\n ;C=1\nD=1 ; uwaga\n; bez rownosci\n",
       {{"S", ";A"}, {"S", "A"}, {"S", "#B"}, {"S", "B"}, {"S", ";C"}, {"S", "D"}, {"S", "; bez rownosci"}}},
      {"klucz przed sekcja", "K=1\n[S]\nK=2\n", {{"", "K"}, {"S", "K"}, {"", "L"}}},
      {"pusta nazwa sekcji", "[S]\nK=2\n[]\nK=3\n", {{"", "K"}, {"S", "K"}}},
      {"powtorzona sekcja", "[S]\nA=1\n[T]\nX=0\n[s]\nA=2\nB=3\n", {{"S", "A"}, {"S", "B"}, {"T", "X"}}},
      {"powtorzony klucz", "[S]\nA=1\na=2\n", {{"S", "A"}}},
      {"puste wartosci", "[S]\nA=\nB\n=v\nC= \n", {{"S", "A"}, {"S", "B"}, {"S", ""}, {"S", "C"}}},
      {"2047 znakow", "[S]\nA=" + dlugi2047 + "\n", {{"S", "A"}}},
      {"2100 znakow", "[S]\nA=" + dlugi2100 + "\n", {{"S", "A"}}},
      {"bez konca wiersza", "[S]\nA=ostatni", {{"S", "A"}}},
      {"CRLF", "[S]\r\nA=1\r\nB=2\r\n", {{"S", "A"}, {"S", "B"}}},
      {"CRLF i LF", "[S]\r\nA=1\nB=2\r\n", {{"S", "A"}, {"S", "B"}}},
      {"BOM UTF-8", "\xEF\xBB\xBF[S]\nA=1\n", {{"S", "A"}}},
      {"BOM UTF-8 i polskie litery", "\xEF\xBB\xBF[S]\nA=za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\n", {{"S", "A"}}, TekstAnsi},
      {"UTF-8 bez BOM", "[S]\nA=za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\n", {{"S", "A"}}},
      {"Windows-1250", "[S]\nA=Przyk\xB3" "adowy \xBF\xF3\xB3w \x8C\x9F\xA5\n", {{"S", "A"}}, Tekst1250},
      {"naglowki", "[ S ]\nA=1\n [T]\nB=2\n[U] po\nC=3\n[V\nD=4\n",
       {{"S", "A"}, {"T", "B"}, {"U", "C"}, {"V", "D"}, {"U", "D"}, {"U", "[V"}}},
      {"brak sekcji lub klucza", "[S]\nA=1\n", {{"T", "A"}, {"S", "B"}}},
      {"samotne CR", "[S]\rA=1\rB=2\r", {{"S", "A"}}, SamotnyPowrot, Brak},
  };
  for (const TOdczyt& p : przypadki) {
    const std::string sciezka = Plik("odczyt.ini", p.plik);
    const TPlikProfilu nasz(sciezka);
    for (const auto& [sekcja, klucz] : p.klucze) {
      SCOPED_TRACE(std::string(p.nazwa) + " [" + sekcja + "] " + klucz);
      const std::string windows = ApiWindows::CzytajKlucz(sciezka, sekcja, klucz, Brak);
      const std::string my = nasz.ReadString(sekcja, klucz, Brak);
      switch (p.porownanie) {
        case Rowne: EXPECT_EQ(Widoczny(my), Widoczny(windows)); break;
        case Tekst1250: EXPECT_EQ(my, ApiWindows::NaUtf8(windows, 1250)); break;
        case TekstAnsi: EXPECT_EQ(ApiWindows::Utf8NaAnsi(my), windows); break;
        case SamotnyPowrot:
          EXPECT_EQ(my, p.nasz);
          EXPECT_NE(windows, p.nasz) << "Windows reads this as we do now: the difference can go";
          break;
      }
    }
  }
}

struct TZapis {
  const char* nazwa;
  std::string plik;
  std::vector<std::array<std::string, 3>> zapisy;  // section, key, value
  bool wartosciZBlankami = false;  // kept: values Windows would lose blanks or quotes of
};

// Lines as both sides may write them: Windows ends every line with CR LF and, under Wine,
// drops blank lines when it writes a file again (Windows itself keeps them); we keep the
// file's line ends and its blank lines.
std::string BezKoncowIPustych(const std::string& tekst) {
  std::string wynik, wiersz;
  for (std::size_t i = 0; i <= tekst.size(); ++i) {
    if (i == tekst.size() || tekst[i] == '\n') {
      if (!wiersz.empty() && wiersz.back() == '\r') wiersz.pop_back();
      if (!wiersz.empty()) wynik += wiersz + "\n";
      wiersz.clear();
    } else {
      wiersz += tekst[i];
    }
  }
  return wynik;
}

TEST_F(ProfilWindows, Zapis) {
  const std::vector<TZapis> przypadki = {
      {"nowy plik", "", {{"Czcionka", "Nazwa", "Arial"}, {"Czcionka", "Rozmiar", "12"}, {"Przyciski", "A", "1"}}},
      {"klucz do sekcji", "[S]\nA=1\n\n[T]\nB=2\n", {{"S", "C", "3"}}},
      {"klucz do sekcji bez konca wiersza", "[S]\nA=1", {{"S", "C", "3"}}},
      {"nowa sekcja", "[S]\nA=1\n", {{"T", "C", "3"}}},
      {"nowa sekcja bez konca wiersza", "[S]\nA=1", {{"T", "C", "3"}}},
      {"zamiana wartosci", "[S]\nA = 1\nB=2\n", {{"S", "A", "9"}, {"s", "b", "8"}}},
      {"CRLF", "[S]\r\nA=1\r\n", {{"S", "B", "2"}, {"T", "C", "3"}}},
      {"komentarze i puste wiersze", "; c\n[S]\n; k\nA=1\n\n\n[T]\n", {{"S", "B", "2"}, {"T", "C", "3"}}},
      {"klucz przed sekcja", "K=1\n[S]\nA=1\n", {{"", "K", "2"}, {"", "L", "3"}, {"S", "A", "4"}}},
      {"sekcja bez nazwy w pliku bez niej", "[S]\nA=1\n", {{"", "K", "1"}}},
      {"sekcja bez nazwy w pustym pliku", "", {{"", "K", "1"}, {"S", "A", "2"}}},
      {"ustawienia programu", "[Czcionka]\r\nNazwa=Arial\r\n[Przyciski]\r\nDolnySrodkowy=1\r\n",
       {{"Czcionka", "KolorTla", "16777215"}, {"Czcionka", "Nazwa", "Courier New"}, {"Czcionka", "Tekst", "Sample text"},
        {"Przyciski", "GornyLewy", "1"}, {"Przyciski", "DolnySrodkowy", "0"}}},
      {"blanki i cudzyslowy w wartosci", "", {{"S", "A", " p "}, {"S", "B", "\"q\""}, {"S", "C", "a=b"}}, true},
  };
  for (const TZapis& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    const std::string windows = Plik("windows.ini", p.plik), nasz = Plik("nasz.ini", p.plik);
    TPlikProfilu profil(nasz);
    for (const auto& [sekcja, klucz, wartosc] : p.zapisy) {
      ASSERT_TRUE(ApiWindows::ZapiszKlucz(windows, sekcja, klucz, wartosc));
      profil.WriteString(sekcja, klucz, wartosc);
    }
    profil.Zapisz();
    // Every value written reads back as written, through Windows' functions and ours.
    const TPlikProfilu znowu(nasz);
    for (const auto& [sekcja, klucz, wartosc] : p.zapisy) {
      EXPECT_EQ(ApiWindows::CzytajKlucz(nasz, sekcja, klucz, Brak), wartosc) << "[" << sekcja << "] " << klucz;
      EXPECT_EQ(znowu.ReadString(sekcja, klucz, Brak), wartosc) << "[" << sekcja << "] " << klucz;
    }
    if (p.wartosciZBlankami) {
      // Kept: Windows writes such a value bare and reads it back without its blanks or quotes;
      // we quote it, and Windows reads our file back as written (above).
      EXPECT_NE(ApiWindows::CzytajKlucz(windows, "S", "A", Brak), " p ") << "Windows keeps them now";
      continue;
    }
    // The same lines in the same places, but for line ends and blank lines.
    EXPECT_EQ(BezKoncowIPustych(TrescPliku(nasz)), BezKoncowIPustych(TrescPliku(windows)));
    // And both files read the same through Windows' functions, key for key.
    EXPECT_EQ(ApiWindows::Sekcje(nasz), ApiWindows::Sekcje(windows));
    for (const std::string& sekcja : ApiWindows::Sekcje(windows)) {
      EXPECT_EQ(ApiWindows::Klucze(nasz, sekcja), ApiWindows::Klucze(windows, sekcja)) << "[" << sekcja << "]";
      for (const std::string& klucz : ApiWindows::Klucze(windows, sekcja))
        EXPECT_EQ(ApiWindows::CzytajKlucz(nasz, sekcja, klucz, Brak), ApiWindows::CzytajKlucz(windows, sekcja, klucz, Brak))
            << "[" << sekcja << "] " << klucz;
    }
  }
}

// The table behind the settings file's Windows-1250 reading against Windows' own, byte for byte.
TEST(Windows1250, JakWindows) {
  for (int b = 0x80; b <= 0xFF; ++b) {
    const std::string bajt(1, static_cast<char>(b));
    EXPECT_EQ(Z1250NaUtf8(bajt), ApiWindows::NaUtf8(bajt, 1250)) << std::hex << b;
  }
}
