// The text dialog's remembered choices and the settings file "Pastelundia.ini" that keeps them.
#pragma once
#include <cstdint>
#include <string>

#include "Kolory.h"

enum TPolozenieTekstu : std::uint8_t {
  ptGornyLewy,
  ptGornySrodkowy,
  ptGornyPrawy,
  ptDolnyLewy,
  ptDolnySrodkowy,
  ptDolnyPrawy
};

// The key of each position in section Przyciski, in the order of the enumeration.
extern const char* const KluczePolozen[6];

struct TUstawieniaTekstu {
  TColor KolorTla = clWhite;
  TColor KolorCzcionki = clBlack;
  std::string Nazwa = "Courier New";  // UTF-8, like every text here
  std::int32_t Rozmiar = 16;
  std::uint8_t ZestawZnakow = 238;
  bool Pogrubienie = false;
  bool Pochylenie = false;
  bool Podkreslenie = false;
  bool Przekreslenie = false;
  std::string Tekst;
  TPolozenieTekstu PolozenieTekstu = ptDolnySrodkowy;

  friend bool operator==(const TUstawieniaTekstu& a, const TUstawieniaTekstu& b);
};

// The settings file in the given folder (the executable's own in the program).
std::string PlikUstawien(const std::string& folder);

// Never fails: whatever is missing or malformed takes its default; the text's default is given.
TUstawieniaTekstu WczytajUstawienia(const std::string& folder, const std::string& domyslnyTekst);

// Writes all 16 keys at once, keeping the rest of the file. Throws EBlad
// "Unable to write to <path>" and leaves the old file whole when it cannot.
void ZapiszUstawienia(const std::string& folder, const TUstawieniaTekstu& ustawienia);

// Whether pages from outside are prepared for colouring as they come in (the tools menu's switch):
// section Strony, key Przygotuj, on when missing. The write keeps the rest of the file and throws
// as ZapiszUstawienia does.
bool WczytajPrzygotowanie(const std::string& folder);
void ZapiszPrzygotowanie(const std::string& folder, bool przygotuj);
