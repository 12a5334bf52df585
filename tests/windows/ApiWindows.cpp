/*
 * Wraps the ANSI Windows calls so callers pass and receive standard C++ types. The profile
 * functions that return name lists share one growing-buffer helper, and both text conversions
 * share one that goes through UTF-16. No state is kept between calls, and the one handle opened is
 * closed before its function returns.
 */
#include "ApiWindows.h"

#include <windows.h>

namespace ApiWindows {

namespace {

// A list of zero-terminated names ended by an empty one, as the profile functions return them;
// the buffer grows until the list fits.
template <typename Wywolanie>
std::vector<std::string> Lista(Wywolanie wywolanie) {
  for (DWORD rozmiar = 4096;; rozmiar *= 4) {
    std::string bufor(rozmiar, '\0');
    const DWORD n = wywolanie(bufor.data(), rozmiar);
    // A cut-off list returns the size minus two, so 4094 of 4096 means try again with 16384. At 1
    // << 24 growth stops and whatever fitted is returned.
    if (n + 2 >= rozmiar && rozmiar < (1u << 24)) continue;
    std::vector<std::string> nazwy;
    // For "A\0BC\0\0" n is 5: i goes 0, 2, 5, giving "A" and "BC".
    for (std::size_t i = 0; i < n && bufor[i] != '\0';) {
      nazwy.emplace_back(bufor.c_str() + i);
      i += nazwy.back().size() + 1;
    }
    return nazwy;
  }
}

// Bytes of one code page to another through UTF-16, with Windows' own tables.
std::string Przekoduj(const std::string& bajty, unsigned z, unsigned na) {
  // MultiByteToWideChar fails on a length of zero.
  if (bajty.empty()) return {};
  // The first call only measures. With an explicit length no terminator is counted, and zero bytes
  // inside the text survive.
  const int n = MultiByteToWideChar(z, 0, bajty.data(), static_cast<int>(bajty.size()), nullptr, 0);
  std::wstring szerokie(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(z, 0, bajty.data(), static_cast<int>(bajty.size()), szerokie.data(), n);
  const int m = WideCharToMultiByte(na, 0, szerokie.data(), n, nullptr, 0, nullptr, nullptr);
  std::string wynik(static_cast<std::size_t>(m), '\0');
  WideCharToMultiByte(na, 0, szerokie.data(), n, wynik.data(), m, nullptr, nullptr);
  return wynik;
}

}  // namespace

std::string CzytajKlucz(const std::string& plik, const std::string& sekcja, const std::string& klucz,
                        const std::string& domyslny) {
  char bufor[2048] = {};
  const DWORD n = GetPrivateProfileStringA(sekcja.c_str(), klucz.c_str(), domyslny.c_str(), bufor, sizeof bufor,
                                           plik.c_str());
  return std::string(bufor, n);
}

bool ZapiszKlucz(const std::string& plik, const std::string& sekcja, const std::string& klucz,
                 const std::string& wartosc) {
  // c_str() is never null, so an empty value is written as empty; a null one would delete the key.
  return WritePrivateProfileStringA(sekcja.c_str(), klucz.c_str(), wartosc.c_str(), plik.c_str()) != 0;
}

std::vector<std::string> Sekcje(const std::string& plik) {
  return Lista([&](char* bufor, DWORD rozmiar) { return GetPrivateProfileSectionNamesA(bufor, rozmiar, plik.c_str()); });
}

std::vector<std::string> Klucze(const std::string& plik, const std::string& sekcja) {
  return Lista([&](char* bufor, DWORD rozmiar) {
    // The null key asks for the key names instead of a value.
    return GetPrivateProfileStringA(sekcja.c_str(), nullptr, "", bufor, rozmiar, plik.c_str());
  });
}

std::string NaUtf8(const std::string& bajty, unsigned stronaKodowa) { return Przekoduj(bajty, stronaKodowa, CP_UTF8); }

std::string Utf8NaAnsi(const std::string& utf8) { return Przekoduj(utf8, CP_UTF8, CP_ACP); }

// Without the leading :: this would call itself. The result is rounded: 7 * 1 / 2 gives 4.
std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c) { return ::MulDiv(a, b, c); }

std::uint32_t DomyslnyLCID() { return GetSystemDefaultLCID(); }

std::optional<std::uint64_t> IndeksPliku(const std::string& sciezka) {
  // Access 0 is enough to query metadata, and full sharing admits other openers.
  const HANDLE plik = CreateFileA(sciezka.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (plik == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION informacje{};
  const bool jest = GetFileInformationByHandle(plik, &informacje);
  CloseHandle(plik);
  if (!jest) return std::nullopt;
  // Widened before the shift, which would otherwise overflow 32 bits: high 1, low 2 gives
  // 0x100000002.
  return (std::uint64_t{informacje.nFileIndexHigh} << 32) | informacje.nFileIndexLow;
}

bool TylkoDoOdczytu(const std::string& sciezka, bool tak) {
  // This replaces the whole attribute set, so a hidden flag, for one, is lost either way.
  return SetFileAttributesA(sciezka.c_str(), tak ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL) != 0;
}

}  // namespace ApiWindows
