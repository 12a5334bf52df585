/*
 * Carries the text dialog's choices and the preparation switch between memory and the settings
 * file. Each call opens its own TPlikProfilu on the path PlikUstawien builds, so nothing is cached
 * between calls. Reads hand the default along with the key; writes end with Zapisz. Loading and
 * saving repeat the same key strings, so a key renamed in one must be renamed in the other.
 */
#include "UstawieniaTekstu.h"

#include "PlikProfilu.h"

// Both loops below use the enumeration's number as the index, 4 being DolnySrodkowy. Moving a name
// without its enumerator would give files already saved another position.
const char* const KluczePolozen[6] = {"GornyLewy", "GornySrodkowy", "GornyPrawy",
                                      "DolnyLewy", "DolnySrodkowy", "DolnyPrawy"};

namespace {
const std::string Czcionka = "Czcionka";
const std::string Przyciski = "Przyciski";
const std::string Strony = "Strony";
}  // namespace

// Compares field by field, so a field added to the struct must be added here too, or settings
// differing only in it count as equal.
bool operator==(const TUstawieniaTekstu& a, const TUstawieniaTekstu& b) {
  return a.KolorTla == b.KolorTla && a.KolorCzcionki == b.KolorCzcionki && a.Nazwa == b.Nazwa &&
         a.Rozmiar == b.Rozmiar && a.ZestawZnakow == b.ZestawZnakow && a.Pogrubienie == b.Pogrubienie &&
         a.Pochylenie == b.Pochylenie && a.Podkreslenie == b.Podkreslenie && a.Przekreslenie == b.Przekreslenie &&
         a.Tekst == b.Tekst && a.PolozenieTekstu == b.PolozenieTekstu;
}

std::string PlikUstawien(const std::string& folder) {
  std::string sciezka = folder;
#ifdef _WIN32
  // The empty test comes first because back() on an empty string is undefined. Either slash ends a
  // folder here, so "C:/Gry/" gets no second separator.
  if (sciezka.empty() || (sciezka.back() != '\\' && sciezka.back() != '/')) sciezka += '\\';
#else
  if (sciezka.empty() || sciezka.back() != '/') sciezka += '/';
#endif
  return sciezka + "Pastelundia.ini";
}

TUstawieniaTekstu WczytajUstawienia(const std::string& folder, const std::string& domyslnyTekst) {
  const TPlikProfilu plik(PlikUstawien(folder));
  // An untouched object supplies the defaults, which keeps them in one place, the struct's
  // initialisers.
  const TUstawieniaTekstu d;
  TUstawieniaTekstu u;
  u.KolorTla = static_cast<TColor>(plik.ReadInteger(Czcionka, "KolorTla", static_cast<std::int32_t>(d.KolorTla)));
  u.KolorCzcionki =
      static_cast<TColor>(plik.ReadInteger(Czcionka, "KolorCzcionki", static_cast<std::int32_t>(d.KolorCzcionki)));
  u.Nazwa = plik.ReadString(Czcionka, "Nazwa", d.Nazwa);
  u.Rozmiar = plik.ReadInteger(Czcionka, "Rozmiar", d.Rozmiar);
  // The mask keeps the low byte whatever number the file holds: -18 becomes 238, and 300 becomes
  // 44.
  u.ZestawZnakow = static_cast<std::uint8_t>(
      static_cast<std::uint32_t>(plik.ReadInteger(Czcionka, "ZestawZnakow", d.ZestawZnakow)) & 0xFFu);
  u.Pogrubienie = plik.ReadBool(Czcionka, "Pogrubienie", d.Pogrubienie);
  u.Pochylenie = plik.ReadBool(Czcionka, "Pochylenie", d.Pochylenie);
  u.Podkreslenie = plik.ReadBool(Czcionka, "Podkreslenie", d.Podkreslenie);
  u.Przekreslenie = plik.ReadBool(Czcionka, "Przekreslenie", d.Przekreslenie);
  u.Tekst = plik.ReadString(Czcionka, "Tekst", domyslnyTekst);
  // Like loading the keys into the exclusive button group: a true key presses its button,
  // a false one cannot release the button that is down.
  u.PolozenieTekstu = ptDolnySrodkowy;
  // The last true key wins. With GornyLewy true and DolnySrodkowy missing, the latter's default of
  // true comes later and takes the position.
  for (int i = 0; i < 6; ++i) {
    const auto polozenie = static_cast<TPolozenieTekstu>(i);
    if (plik.ReadBool(Przyciski, KluczePolozen[i], polozenie == ptDolnySrodkowy)) u.PolozenieTekstu = polozenie;
  }
  return u;
}

void ZapiszUstawienia(const std::string& folder, const TUstawieniaTekstu& u) {
  TPlikProfilu plik(PlikUstawien(folder));
  plik.WriteInteger(Czcionka, "KolorTla", static_cast<std::int32_t>(u.KolorTla));
  plik.WriteInteger(Czcionka, "KolorCzcionki", static_cast<std::int32_t>(u.KolorCzcionki));
  plik.WriteString(Czcionka, "Nazwa", u.Nazwa);
  plik.WriteInteger(Czcionka, "Rozmiar", u.Rozmiar);
  plik.WriteInteger(Czcionka, "ZestawZnakow", u.ZestawZnakow);
  plik.WriteBool(Czcionka, "Pogrubienie", u.Pogrubienie);
  plik.WriteBool(Czcionka, "Pochylenie", u.Pochylenie);
  plik.WriteBool(Czcionka, "Podkreslenie", u.Podkreslenie);
  plik.WriteBool(Czcionka, "Przekreslenie", u.Przekreslenie);
  plik.WriteString(Czcionka, "Tekst", u.Tekst);
  // The false keys matter as well: they replace an earlier true, and DolnySrodkowy would read as
  // true if left out.
  for (int i = 0; i < 6; ++i) plik.WriteBool(Przyciski, KluczePolozen[i], u.PolozenieTekstu == i);
  // All 16 keys reach the disk together, or none does.
  plik.Zapisz();
}

bool WczytajPrzygotowanie(const std::string& folder) {
  return TPlikProfilu(PlikUstawien(folder)).ReadBool(Strony, "Przygotuj", true);
}

void ZapiszPrzygotowanie(const std::string& folder, bool przygotuj) {
  TPlikProfilu plik(PlikUstawien(folder));
  plik.WriteBool(Strony, "Przygotuj", przygotuj);
  plik.Zapisz();
}
