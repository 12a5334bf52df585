/*
 * Works out a numbered file name not yet in the folder. PodstawaNazwy strips a page name's number
 * to get the stem; WolnaNazwa finds the highest number used with a stem and counts on from there.
 * Both let Numer decide what counts as a number, so "Kot 03" is an unnumbered name to each.
 */
#include "WolnaNazwa.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace {

// Picture types whose numbers are shared by one stem.
const char* const TypyObrazow[] = {".bmp", ".png"};

// Folds only A to Z; other bytes, UTF-8 letters included, must be identical. The size test keeps
// std::equal within b.
bool RowneBezWielkosci(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto male = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
           return male(x) == male(y);
         });
}

bool KonczySie(const std::string& nazwa, const std::string& koniec) {
  return nazwa.size() >= koniec.size() && RowneBezWielkosci(nazwa.substr(nazwa.size() - koniec.size()), koniec);
}

// The number after "<stem> " in `reszta` (the name without stem and extension): digits only, no
// leading zero, at most 9 digits; -1 otherwise.
std::int64_t Numer(const std::string& reszta) {
  // The limit of 10 is the space and nine digits.
  if (reszta.size() < 2 || reszta[0] != ' ' || reszta.size() > 10 || reszta[1] == '0') return -1;
  std::int64_t n = 0;
  for (std::size_t i = 1; i < reszta.size(); ++i) {
    if (reszta[i] < '0' || reszta[i] > '9') return -1;
    n = n * 10 + (reszta[i] - '0');
  }
  return n;
}

}  // namespace

std::string PodstawaNazwy(const std::string& nazwa) {
  const std::size_t spacja = nazwa.rfind(' ');
  if (spacja == std::string::npos || spacja == 0) return nazwa;
  if (Numer(nazwa.substr(spacja)) < 0) return nazwa;
  std::string podstawa = nazwa.substr(0, spacja);
  while (!podstawa.empty() && podstawa.back() == ' ') podstawa.pop_back();
  // For a name of two spaces and "3" the trimmed stem is empty, so the name is returned whole.
  return podstawa.empty() ? nazwa : podstawa;
}

std::string WolnaNazwa(const std::string& podstawa, const std::string& rozszerzenie,
                       const std::vector<std::string>& nazwy) {
  std::int64_t najwyzszy = 0;
  std::set<std::string> zajete(nazwy.begin(), nazwy.end());
  for (const std::string& nazwa : nazwy) {
    if (nazwa.compare(0, podstawa.size(), podstawa) != 0) continue;
    for (const char* typ : TypyObrazow) {
      const std::string t(typ);
      // The length test stops stem and extension from overlapping: for stem "Kot.png" the name
      // "Kot.png" would make the subtraction below wrap around.
      if (!KonczySie(nazwa, t) || nazwa.size() < podstawa.size() + t.size()) continue;
      const std::string reszta = nazwa.substr(podstawa.size(), nazwa.size() - podstawa.size() - t.size());
      // Numer's -1 never lowers the maximum: "Kotek 5.png" leaves "ek 5" for stem "Kot" and
      // changes nothing.
      najwyzszy = std::max(najwyzszy, Numer(reszta));
    }
  }
  // Names of other types were not counted above, so a taken candidate just moves on to the next
  // number.
  for (std::int64_t n = najwyzszy + 1;; ++n) {
    std::string kandydat = podstawa + " " + std::to_string(n) + rozszerzenie;
    if (!zajete.count(kandydat)) return kandydat;
  }
}
