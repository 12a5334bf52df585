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

// Where the system-wide locale is looked for, and the environment to fall back on.
struct TZrodlaLokalu {
  std::string PlikLocaleConf = "/etc/locale.conf";
  std::string PlikDefaultLocale = "/etc/default/locale";
  // Returns the environment variable's value or nullptr; std::getenv by default.
  const char* (*Zmienna)(const char*) = nullptr;
};

// The system's default locale name, as the rule below reads it: the system-wide locale file first,
// then LC_ALL, LC_MESSAGES, LANG; the first that names a language, without its encoding and
// modifier ("pl_PL", "de"). Empty when nothing names a language.
std::string SystemowyLokal(const TZrodlaLokalu& zrodla = {});

// The system's default locale identifier: that of SystemowyLokal(); 1033 (en_US) when it is empty.
std::uint32_t SystemowyLCID(const TZrodlaLokalu& zrodla = {});

// The language the windows apply: JezykDlaLCID(SystemowyLCID()).
TJezyk JezykSystemu();
