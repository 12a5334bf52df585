/*
 * Turns the system's locale into one of the interface languages by way of a Windows locale
 * identifier. On Windows the system supplies the identifier; elsewhere a locale name is taken from
 * files or environment variables, cut to language and territory, and looked up in a table. Nothing
 * is cached, so each call reads its sources again.
 */
#include "Jezyk.h"

#include <cstdlib>
#include <fstream>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#endif

// Territory matters: it_CH has identifier 2064, not 1040, and so gets English.
TJezyk JezykDlaLCID(std::uint32_t lcid) {
  if (lcid == 1045) return jzPolski;
  if (lcid == 1040) return jzWloski;
  return jzAngielski;
}

namespace {

struct TLokal {
  const char* nazwa;
  std::uint32_t lcid;
};

// Language_TERRITORY to Windows locale identifiers; a bare language takes its first row.
constexpr TLokal Lokale[] = {
    {"pl_PL", 1045}, {"it_IT", 1040}, {"it_CH", 2064}, {"en_US", 1033}, {"en_GB", 2057},
    {"en_AU", 3081}, {"en_CA", 4105}, {"en_NZ", 5129}, {"en_IE", 6153}, {"en_ZA", 7177},
    {"de_DE", 1031}, {"de_CH", 2055}, {"de_AT", 3079}, {"fr_FR", 1036}, {"fr_BE", 2060},
    {"fr_CA", 3084}, {"fr_CH", 4108}, {"es_ES", 3082}, {"es_MX", 2058}, {"pt_BR", 1046},
    {"pt_PT", 2070}, {"nl_NL", 1043}, {"nl_BE", 2067}, {"cs_CZ", 1029}, {"sk_SK", 1051},
    {"hu_HU", 1038}, {"ru_RU", 1049}, {"uk_UA", 1058}, {"sv_SE", 1053}, {"da_DK", 1030},
    {"nb_NO", 1044}, {"fi_FI", 1035}, {"el_GR", 1032}, {"tr_TR", 1055}, {"ja_JP", 1041},
    {"zh_CN", 2052}, {"zh_TW", 1028}, {"ko_KR", 1042}, {"lt_LT", 1063}, {"lv_LV", 1062},
    {"et_EE", 1061}, {"sl_SI", 1060}, {"hr_HR", 1050}, {"ro_RO", 1048}, {"bg_BG", 1026},
};

std::string BezKodowania(std::string nazwa) {
  // Both marks are needed: "pl_PL.UTF-8" is cut at the dot, "it_CH@euro" at the at sign.
  for (char znak : {'.', '@'}) {
    const auto miejsce = nazwa.find(znak);
    if (miejsce != std::string::npos) nazwa.erase(miejsce);
  }
  return nazwa;
}

// Reads LC_ALL or LANG from a shell-style locale file; empty when neither is there.
std::string LokalZPliku(const std::string& sciezka) {
  // A file that cannot be opened gives no lines, and so an empty result.
  std::ifstream plik(sciezka);
  std::string wiersz, lcAll, lang;
  while (std::getline(plik, wiersz)) {
    const auto rowna = wiersz.find('=');
    if (rowna == std::string::npos || wiersz.empty() || wiersz[0] == '#') continue;
    std::string klucz = wiersz.substr(0, rowna), wartosc = wiersz.substr(rowna + 1);
    if (klucz.rfind("export ", 0) == 0) klucz.erase(0, 7);
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (wartosc.size() >= 2 && (wartosc.front() == '"' || wartosc.front() == '\'') &&
        wartosc.back() == wartosc.front())
      wartosc = wartosc.substr(1, wartosc.size() - 2);
    // A repeated key overwrites the earlier value, as it would in a shell.
    if (klucz == "LC_ALL") lcAll = wartosc;
    if (klucz == "LANG") lang = wartosc;
  }
  return lcAll.empty() ? lang : lcAll;
}

}  // namespace

std::uint32_t LCIDNazwyLokalu(const std::string& nazwa) {
  const std::string rdzen = BezKodowania(nazwa);
  if (rdzen.empty() || rdzen == "C" || rdzen == "POSIX") return 0;
  for (const auto& lokal : Lokale)
    if (rdzen == lokal.nazwa) return lokal.lcid;
  // For "de_LU" no row matches whole, so "de" is tried and the first German row, de_DE, gives
  // 1031.
  const std::string jezyk = rdzen.substr(0, rdzen.find('_'));
  for (const auto& lokal : Lokale)
    if (std::string(lokal.nazwa).compare(0, jezyk.size() + 1, jezyk + "_") == 0) return lokal.lcid;
  // Not 0, so a language missing from the table still ends the search in LokalZeZrodel, and
  // JezykDlaLCID turns it into English.
  return LokalNieznany;
}

std::string LokalZeZrodel(const TZrodlaLokalu& zrodla) {
  for (const auto& plik : {zrodla.PlikLocaleConf, zrodla.PlikDefaultLocale}) {
    const std::string nazwa = LokalZPliku(plik);
    // "C" and "POSIX" name no language: the environment decides then.
    if (!nazwa.empty() && LCIDNazwyLokalu(nazwa) != 0) return BezKodowania(nazwa);
  }
  auto zmienna = zrodla.Zmienna ? zrodla.Zmienna : [](const char* n) -> const char* { return std::getenv(n); };
  for (const char* nazwa : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* wartosc = zmienna(nazwa);
    // A variable that is unset, empty or "C" is passed over and the next one is asked.
    if (wartosc && *wartosc && LCIDNazwyLokalu(wartosc) != 0) return BezKodowania(wartosc);
  }
  return {};
}

std::uint32_t LCIDZeZrodel(const TZrodlaLokalu& zrodla) {
  const std::string lokal = LokalZeZrodel(zrodla);
  // The empty case is handled here because LCIDNazwyLokalu would return 0 for it.
  return lokal.empty() ? 1033 : LCIDNazwyLokalu(lokal);
}

#ifdef _WIN32
std::string SystemowyLokal() {
  wchar_t nazwa[LOCALE_NAME_MAX_LENGTH] = {};
  if (LCIDToLocaleName(GetSystemDefaultLCID(), nazwa, LOCALE_NAME_MAX_LENGTH, 0) <= 0) return {};
  std::string wynik;
  // Windows writes "pl-PL"; the hyphen becomes an underscore to match the names in the table.
  for (const wchar_t* p = nazwa; *p; ++p) wynik += *p == L'-' ? '_' : static_cast<char>(*p);
  return wynik;
}

std::uint32_t SystemowyLCID() { return GetSystemDefaultLCID(); }
#else
std::string SystemowyLokal() { return LokalZeZrodel({}); }

std::uint32_t SystemowyLCID() { return LCIDZeZrodel({}); }
#endif

TJezyk JezykSystemu() { return JezykDlaLCID(SystemowyLCID()); }
