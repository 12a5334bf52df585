// The interface language, chosen once from the system's default locale identifier.
#pragma once
#include <cstdint>
#include <string>

enum TJezyk : std::uint8_t { jzPolski = 0, jzAngielski = 1, jzWloski = 2 };

// The whole identifier is compared: 1045 Polish, 1040 Italian, anything else English.
TJezyk JezykDlaLCID(std::uint32_t lcid);

// Maps a POSIX locale name ("pl_PL.UTF-8", "it_CH@euro", "de") to a Windows locale identifier.
// Returns 0 for a name that names no language ("", "C", "POSIX", "C.UTF-8"), and
// LokalNieznany for a language without an identifier in our table.
constexpr std::uint32_t LokalNieznany = 0x1000;
std::uint32_t LCIDNazwyLokalu(const std::string& nazwa);

// Where a POSIX system keeps its locale: the system-wide locale files, then the environment.
struct TZrodlaLokalu {
  std::string PlikLocaleConf = "/etc/locale.conf";
  std::string PlikDefaultLocale = "/etc/default/locale";
  // Returns the environment variable's value or nullptr; std::getenv by default.
  const char* (*Zmienna)(const char*) = nullptr;
};

// The locale name the POSIX rule reads from those sources: the system-wide locale file first,
// then LC_ALL, LC_MESSAGES, LANG; the first that names a language, without its encoding and
// modifier ("pl_PL", "de"). Empty when nothing names a language. Plain file and text work, so
// it builds and is tested on every platform.
std::string LokalZeZrodel(const TZrodlaLokalu& zrodla);
// The identifier of LokalZeZrodel(); 1033 (en_US) when it is empty.
std::uint32_t LCIDZeZrodel(const TZrodlaLokalu& zrodla);

// The system's default locale name and identifier: Windows asks the system itself
// (GetSystemDefaultLCID), elsewhere the POSIX rule reads the usual sources.
std::string SystemowyLokal();
std::uint32_t SystemowyLCID();

// The language the windows apply: JezykDlaLCID(SystemowyLCID()).
TJezyk JezykSystemu();
