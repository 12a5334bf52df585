// The few Windows functions the Windows tests compare against or need, each behind a plain
// declaration. <windows.h> is included in ApiWindows.cpp alone: it defines RGB and declares
// MulDiv, names that core's headers define for themselves, so the two never meet in one file.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ApiWindows {

// GetPrivateProfileStringA with a 2048-character buffer, as the settings file reads a key.
std::string CzytajKlucz(const std::string& plik, const std::string& sekcja, const std::string& klucz,
                        const std::string& domyslny);
// WritePrivateProfileStringA; false when it reports a failure.
bool ZapiszKlucz(const std::string& plik, const std::string& sekcja, const std::string& klucz,
                 const std::string& wartosc);
// Every section's name, in the file's order (GetPrivateProfileSectionNamesA).
std::vector<std::string> Sekcje(const std::string& plik);
// Every key's name of a section, in the file's order (GetPrivateProfileStringA with no key).
std::vector<std::string> Klucze(const std::string& plik, const std::string& sekcja);

// Text between code pages with Windows' own tables: bytes of the given code page to UTF-8, and
// UTF-8 to the ANSI code page (with Windows' best-fit replacements, as the "A" functions give it).
std::string NaUtf8(const std::string& bajty, unsigned stronaKodowa);
std::string Utf8NaAnsi(const std::string& utf8);

// The system's own MulDiv.
std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c);
// GetSystemDefaultLCID.
std::uint32_t DomyslnyLCID();
// The volume's index of the file (tells a replaced file from one rewritten in place); nullopt
// when it cannot be opened.
std::optional<std::uint64_t> IndeksPliku(const std::string& sciezka);
// Sets or clears the read-only attribute.
bool TylkoDoOdczytu(const std::string& sciezka, bool tak);

}  // namespace ApiWindows
