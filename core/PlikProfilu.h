// A profile ("INI") file: sections in brackets, key=value lines. Reads and writes keep every
// line they do not concern; the whole file is replaced at once so it is never left half written.
// Read as Windows' own profile functions read it (checked against them under Wine): names match
// without regard to case, blanks and tabs around names and values go, one pair of enclosing
// quotes goes, the first of repeated sections and keys counts, key lines before any header form
// the section without a name, a "[" line without "]" heads nothing. Where it differs on purpose
// (line ends, encoding, values that begin or end with blanks or quotes), the README says why.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The integer rules of hand-edited values: leading spaces, an optional sign before decimal
// digits, or "$", "x", "X", "0x", "0X" before up to 32 bits of hexadecimal; nothing may follow.
// False when the text breaks them; the value is then left alone.
bool CzytajLiczbe(const std::string& tekst, std::int32_t& wartosc);

// True when the bytes are valid UTF-8 (no overlongs, no surrogates).
bool PoprawneUtf8(const std::string& bajty);
// Windows-1250 bytes to UTF-8; the five unassigned bytes keep their C1 code points.
std::string Z1250NaUtf8(const std::string& bajty);

// Values come back cut to this many characters.
constexpr std::size_t NajdluzszaWartosc = 2047;

class TPlikProfilu {
 public:
  // Reads the file; a missing or unreadable file reads as an empty one. The file is UTF-8;
  // one that is not valid UTF-8 was written by an older Windows copy and is Windows-1250.
  explicit TPlikProfilu(std::string sciezka);

  const std::string& Sciezka() const { return FSciezka; }

  // The key's value, or the default when the section or the key is missing; cut to 2047.
  std::string ReadString(const std::string& sekcja, const std::string& klucz, const std::string& domyslny) const;
  std::int32_t ReadInteger(const std::string& sekcja, const std::string& klucz, std::int32_t domyslny) const;
  bool ReadBool(const std::string& sekcja, const std::string& klucz, bool domyslny) const;

  // Changes the file's text in memory; Zapisz puts it on disk.
  void WriteString(const std::string& sekcja, const std::string& klucz, const std::string& tekst);
  void WriteInteger(const std::string& sekcja, const std::string& klucz, std::int32_t wartosc);
  void WriteBool(const std::string& sekcja, const std::string& klucz, bool wartosc);

  // Writes the whole text to a temporary file beside the file and renames it over the file.
  // Throws EBlad "Unable to write to %s" and leaves the old file as it was on any failure,
  // also when the old file exists but could not be read (it would otherwise be lost).
  void Zapisz() const;

  // The file's text as Zapisz would write it (UTF-8).
  std::string Tekst() const;

 private:
  struct TWiersz {
    std::string Tresc;       // without its line ending
    std::string Zakonczenie;  // "\n", "\r\n" or "" for a last line without one
  };
  // The section's header line; PrzedSekcjami for the section without a name (the lines before
  // the first header), BrakSekcji when there is no such section.
  static constexpr int PrzedSekcjami = -1;
  static constexpr int BrakSekcji = -2;
  int ZnajdzSekcje(const std::string& sekcja) const;
  // Where the key's line is, or -1.
  int ZnajdzKlucz(int naglowek, const std::string& klucz) const;
  int KoniecSekcji(int naglowek) const;

  std::string FSciezka;
  std::vector<TWiersz> FWiersze;
  // New lines follow the file's own; a new file gets the platform's.
#ifdef _WIN32
  std::string FNowaLinia = "\r\n";
#else
  std::string FNowaLinia = "\n";
#endif
  bool FNieczytelny = false;
  bool FBom = false;
};
