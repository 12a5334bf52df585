#include "PlikProfilu.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "Bledy.h"
#include "ZamianaPliku.h"

namespace {

bool CyfraHex(char znak, std::uint32_t& cyfra) {
  if (znak >= '0' && znak <= '9') cyfra = static_cast<std::uint32_t>(znak - '0');
  else if (znak >= 'a' && znak <= 'f') cyfra = static_cast<std::uint32_t>(znak - 'a' + 10);
  else if (znak >= 'A' && znak <= 'F') cyfra = static_cast<std::uint32_t>(znak - 'A' + 10);
  else return false;
  return true;
}

bool Blank(char znak) { return znak == ' ' || znak == '\t'; }

std::string Przytnij(const std::string& tekst) {
  std::size_t poczatek = 0, koniec = tekst.size();
  while (poczatek < koniec && Blank(tekst[poczatek])) ++poczatek;
  while (koniec > poczatek && Blank(tekst[koniec - 1])) --koniec;
  return tekst.substr(poczatek, koniec - poczatek);
}

bool RowneBezWielkosci(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto male = [](char z) { return (z >= 'A' && z <= 'Z') ? static_cast<char>(z - 'A' + 'a') : z; };
    if (male(a[i]) != male(b[i])) return false;
  }
  return true;
}

bool Cudzyslowy(const std::string& tekst) {
  return tekst.size() >= 2 && (tekst.front() == '"' || tekst.front() == '\'') && tekst.back() == tekst.front();
}

// The name of a section header line, or false when the line is none.
bool NaglowekSekcji(const std::string& wiersz, std::string& nazwa) {
  std::size_t i = 0;
  while (i < wiersz.size() && Blank(wiersz[i])) ++i;
  if (i == wiersz.size() || wiersz[i] != '[') return false;
  // Without its "]" the line heads nothing, as with Windows' own profile functions.
  const auto koniec = wiersz.find(']', i + 1);
  if (koniec == std::string::npos) return false;
  nazwa = Przytnij(wiersz.substr(i + 1, koniec - i - 1));
  return true;
}

// The key of a key line; lines without "=" have none. A comment line (";" or "#") is a key line
// like any other, as Windows reads it: its key begins with ";" or "#", which no key we ask for does.
bool KluczWiersza(const std::string& wiersz, std::string& klucz, std::string* wartosc = nullptr) {
  // Looked at in place: a line may be megabytes long, and every key lookup passes it.
  const auto rowna = wiersz.find('=');
  if (rowna == std::string::npos) return false;
  klucz = Przytnij(wiersz.substr(0, rowna));
  if (wartosc) {
    *wartosc = Przytnij(wiersz.substr(rowna + 1));
    if (Cudzyslowy(*wartosc)) *wartosc = wartosc->substr(1, wartosc->size() - 2);
  }
  return true;
}

// Cuts a UTF-8 text to its first n characters.
std::string PierwszeZnaki(const std::string& tekst, std::size_t n) {
  std::size_t znaki = 0;
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    if ((static_cast<unsigned char>(tekst[i]) & 0xC0) == 0x80) continue;
    if (znaki++ == n) return tekst.substr(0, i);
  }
  return tekst;
}

// A value is one line: a line break in it would start new keys or sections.
std::string WartoscDoZapisu(const std::string& tekst) {
  std::string wynik = tekst.substr(0, tekst.find('\0'));
  for (char& znak : wynik)
    if (znak == '\r' || znak == '\n') znak = ' ';
  // Blanks at either end and enclosing quotes are taken away on reading: quote such a value.
  if (!wynik.empty() && (Blank(wynik.front()) || Blank(wynik.back()) || Cudzyslowy(wynik)))
    wynik = '"' + wynik + '"';
  return wynik;
}

constexpr char16_t Tablica1250[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

void DopiszUtf8(std::string& wynik, char32_t znak) {
  if (znak < 0x80) {
    wynik += static_cast<char>(znak);
  } else if (znak < 0x800) {
    wynik += static_cast<char>(0xC0 | (znak >> 6));
    wynik += static_cast<char>(0x80 | (znak & 0x3F));
  } else {
    wynik += static_cast<char>(0xE0 | (znak >> 12));
    wynik += static_cast<char>(0x80 | ((znak >> 6) & 0x3F));
    wynik += static_cast<char>(0x80 | (znak & 0x3F));
  }
}

std::string KomunikatZapisu(const std::string& sciezka) { return Format("Unable to write to %s", sciezka); }

const char Bom[] = "\xEF\xBB\xBF";

// Paths are UTF-8 on every platform; Windows would otherwise read a narrow path in its ANSI code page.
std::filesystem::path SciezkaUtf8(const std::string& sciezka) { return std::filesystem::u8path(sciezka); }

}  // namespace

bool CzytajLiczbe(const std::string& tekst, std::int32_t& wartosc) {
  std::size_t i = 0;
  while (i < tekst.size() && tekst[i] == ' ') ++i;
  if (i == tekst.size()) return false;
  bool ujemna = false, hex = false;
  if (tekst[i] == '-' || tekst[i] == '+') {
    ujemna = tekst[i] == '-';
    ++i;
  } else if (tekst[i] == '$' || tekst[i] == 'x' || tekst[i] == 'X') {
    hex = true;
    ++i;
  } else if (tekst[i] == '0' && i + 1 < tekst.size() && (tekst[i + 1] == 'x' || tekst[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  if (i == tekst.size()) return false;
  std::uint64_t suma = 0;
  const std::uint64_t granica = hex ? 0xFFFFFFFFull : (ujemna ? 2147483648ull : 2147483647ull);
  for (; i < tekst.size(); ++i) {
    std::uint32_t cyfra = 0;
    if (!CyfraHex(tekst[i], cyfra) || (!hex && cyfra > 9)) return false;
    suma = suma * (hex ? 16u : 10u) + cyfra;
    if (suma > granica) return false;
  }
  if (hex)
    wartosc = static_cast<std::int32_t>(static_cast<std::uint32_t>(suma));
  else
    wartosc = ujemna ? static_cast<std::int32_t>(-static_cast<std::int64_t>(suma)) : static_cast<std::int32_t>(suma);
  return true;
}

bool PoprawneUtf8(const std::string& bajty) {
  std::size_t i = 0;
  while (i < bajty.size()) {
    const auto b = static_cast<unsigned char>(bajty[i]);
    int dalsze = 0;
    char32_t znak = 0, najmniejszy = 0;
    if (b < 0x80) {
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      dalsze = 1, znak = b & 0x1Fu, najmniejszy = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      dalsze = 2, znak = b & 0x0Fu, najmniejszy = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      dalsze = 3, znak = b & 0x07u, najmniejszy = 0x10000;
    } else {
      return false;
    }
    if (i + static_cast<std::size_t>(dalsze) >= bajty.size()) return false;
    for (int k = 1; k <= dalsze; ++k) {
      const auto c = static_cast<unsigned char>(bajty[i + static_cast<std::size_t>(k)]);
      if ((c & 0xC0) != 0x80) return false;
      znak = (znak << 6) | (c & 0x3Fu);
    }
    if (znak < najmniejszy || znak > 0x10FFFF || (znak >= 0xD800 && znak <= 0xDFFF)) return false;
    i += static_cast<std::size_t>(dalsze) + 1;
  }
  return true;
}

std::string Z1250NaUtf8(const std::string& bajty) {
  std::string wynik;
  wynik.reserve(bajty.size() * 2);
  for (char bajt : bajty) {
    const auto b = static_cast<unsigned char>(bajt);
    DopiszUtf8(wynik, b < 0x80 ? char32_t(b) : char32_t(Tablica1250[b - 0x80]));
  }
  return wynik;
}

TPlikProfilu::TPlikProfilu(std::string sciezka) : FSciezka(std::move(sciezka)) {
  std::error_code blad;
  const auto stan = std::filesystem::status(SciezkaUtf8(FSciezka), blad);
  if (stan.type() == std::filesystem::file_type::not_found) return;
  std::ifstream plik(SciezkaUtf8(FSciezka), std::ios::binary);
  std::string bajty;
  if (!plik || std::filesystem::is_directory(stan)) {
    FNieczytelny = true;
    return;
  }
  // In one read when the size is known: byte by byte, a file of many megabytes takes seconds.
  plik.seekg(0, std::ios::end);
  const std::streamoff dlugosc = plik.tellg();
  plik.seekg(0, std::ios::beg);
  if (dlugosc > 0 && plik) {
    bajty.resize(static_cast<std::size_t>(dlugosc));
    plik.read(&bajty[0], static_cast<std::streamsize>(dlugosc));
    bajty.resize(static_cast<std::size_t>(plik.gcount()));
  }
  // Whatever is there beyond the size seen (a growing file, a file without a size).
  plik.clear(plik.rdstate() & std::ios::badbit);
  bajty.append(std::istreambuf_iterator<char>(plik), std::istreambuf_iterator<char>());
  if (plik.bad()) {
    FNieczytelny = true;
    return;
  }
  if (bajty.compare(0, 3, Bom) == 0) {
    bajty.erase(0, 3);
    FBom = true;
  }
  if (!PoprawneUtf8(bajty)) bajty = Z1250NaUtf8(bajty);
  std::size_t poczatek = 0;
  bool pierwszy = true;
  while (poczatek < bajty.size()) {
    const auto koniec = bajty.find('\n', poczatek);
    TWiersz wiersz;
    if (koniec == std::string::npos) {
      wiersz.Tresc = bajty.substr(poczatek);
      poczatek = bajty.size();
    } else {
      wiersz.Tresc = bajty.substr(poczatek, koniec - poczatek);
      wiersz.Zakonczenie = "\n";
      poczatek = koniec + 1;
    }
    if (!wiersz.Tresc.empty() && wiersz.Tresc.back() == '\r') {
      wiersz.Tresc.pop_back();
      // A carriage return ends a line only before a line feed. The last line's stray one is
      // dropped: kept as its ending, a key added after that line would join it on the next read.
      if (!wiersz.Zakonczenie.empty()) wiersz.Zakonczenie = "\r\n";
    }
    // New lines follow the file's own line endings.
    if (pierwszy && !wiersz.Zakonczenie.empty()) FNowaLinia = wiersz.Zakonczenie;
    pierwszy = false;
    FWiersze.push_back(std::move(wiersz));
  }
}

int TPlikProfilu::ZnajdzSekcje(const std::string& sekcja) const {
  // The lines before the first header are the section without a name, even when they are
  // none; a "[]" header later in the file repeats it and so never counts.
  if (sekcja.empty()) return PrzedSekcjami;
  std::string nazwa;
  for (std::size_t i = 0; i < FWiersze.size(); ++i)
    if (NaglowekSekcji(FWiersze[i].Tresc, nazwa) && RowneBezWielkosci(nazwa, sekcja)) return static_cast<int>(i);
  return BrakSekcji;
}

int TPlikProfilu::ZnajdzKlucz(int naglowek, const std::string& klucz) const {
  std::string nazwa;
  for (auto i = static_cast<std::size_t>(naglowek) + 1; i < FWiersze.size(); ++i) {
    if (NaglowekSekcji(FWiersze[i].Tresc, nazwa)) break;
    if (KluczWiersza(FWiersze[i].Tresc, nazwa) && RowneBezWielkosci(nazwa, klucz)) return static_cast<int>(i);
  }
  return -1;
}

// Just after the section's last line that is not blank: new keys go there.
int TPlikProfilu::KoniecSekcji(int naglowek) const {
  std::string nazwa;
  int koniec = naglowek + 1;
  for (auto i = static_cast<std::size_t>(naglowek) + 1; i < FWiersze.size(); ++i) {
    if (NaglowekSekcji(FWiersze[i].Tresc, nazwa)) break;
    const std::string& tresc = FWiersze[i].Tresc;
    if (std::find_if_not(tresc.begin(), tresc.end(), Blank) != tresc.end()) koniec = static_cast<int>(i) + 1;
  }
  return koniec;
}

std::string TPlikProfilu::ReadString(const std::string& sekcja, const std::string& klucz,
                                     const std::string& domyslny) const {
  std::string wynik = domyslny;
  const int naglowek = ZnajdzSekcje(sekcja);
  const int wiersz = naglowek == BrakSekcji ? -1 : ZnajdzKlucz(naglowek, klucz);
  if (wiersz >= 0) {
    std::string nazwa;
    KluczWiersza(FWiersze[static_cast<std::size_t>(wiersz)].Tresc, nazwa, &wynik);
  }
  return PierwszeZnaki(wynik, NajdluzszaWartosc);
}

std::int32_t TPlikProfilu::ReadInteger(const std::string& sekcja, const std::string& klucz,
                                       std::int32_t domyslny) const {
  std::int32_t wartosc = domyslny;
  return CzytajLiczbe(ReadString(sekcja, klucz, ""), wartosc) ? wartosc : domyslny;
}

bool TPlikProfilu::ReadBool(const std::string& sekcja, const std::string& klucz, bool domyslny) const {
  return ReadInteger(sekcja, klucz, domyslny ? 1 : 0) != 0;
}

void TPlikProfilu::WriteString(const std::string& sekcja, const std::string& klucz, const std::string& tekst) {
  const std::string linia = klucz + "=" + WartoscDoZapisu(tekst);
  int naglowek = ZnajdzSekcje(sekcja);
  if (naglowek == BrakSekcji) {
    if (!FWiersze.empty() && FWiersze.back().Zakonczenie.empty()) FWiersze.back().Zakonczenie = FNowaLinia;
    FWiersze.push_back({"[" + sekcja + "]", FNowaLinia});
    FWiersze.push_back({linia, FNowaLinia});
    return;
  }
  const int wiersz = ZnajdzKlucz(naglowek, klucz);
  if (wiersz >= 0) {
    // The key keeps the spelling the file gave it.
    std::string nazwa;
    KluczWiersza(FWiersze[static_cast<std::size_t>(wiersz)].Tresc, nazwa);
    FWiersze[static_cast<std::size_t>(wiersz)].Tresc = nazwa + "=" + WartoscDoZapisu(tekst);
    return;
  }
  const auto gdzie = static_cast<std::size_t>(KoniecSekcji(naglowek));
  if (gdzie > 0 && FWiersze[gdzie - 1].Zakonczenie.empty()) FWiersze[gdzie - 1].Zakonczenie = FNowaLinia;
  FWiersze.insert(FWiersze.begin() + static_cast<std::ptrdiff_t>(gdzie), TWiersz{linia, FNowaLinia});
}

void TPlikProfilu::WriteInteger(const std::string& sekcja, const std::string& klucz, std::int32_t wartosc) {
  WriteString(sekcja, klucz, std::to_string(wartosc));
}

void TPlikProfilu::WriteBool(const std::string& sekcja, const std::string& klucz, bool wartosc) {
  WriteString(sekcja, klucz, wartosc ? "1" : "0");
}

std::string TPlikProfilu::Tekst() const {
  std::string tekst = FBom ? Bom : "";
  for (const auto& wiersz : FWiersze) tekst += wiersz.Tresc + wiersz.Zakonczenie;
  return tekst;
}

void TPlikProfilu::Zapisz() const {
  if (FNieczytelny) throw EBlad(KomunikatZapisu(FSciezka));
  // Written beside itself and moved over the old file in one step; a link keeps being one.
  const std::string tresc = Tekst();
  TZamianaPliku zamiana;
  if (zamiana.Otworz(FSciezka) != TZamianaPliku::zpOtwarty || !zamiana.Pisz(tresc.data(), tresc.size()) ||
      !zamiana.Zatwierdz())
    throw EBlad(KomunikatZapisu(FSciezka));
}
