// Font sizes: a font keeps a pixel height; points convert at the screen's pixels per inch.
#pragma once
#include <cstdint>

// a * b / c rounded to the nearest, halves away from zero; -1 on overflow or when c is 0. As
// Windows' own MulDiv, a result of -2147483648 counts as an overflow too.
constexpr std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
  if (c == 0) return -1;
  const std::int64_t iloczyn = static_cast<std::int64_t>(a) * b;
  const bool ujemny = (iloczyn < 0) != (c < 0);
  const auto licznik = static_cast<std::uint64_t>(iloczyn < 0 ? -iloczyn : iloczyn);
  const auto mianownik = static_cast<std::uint64_t>(c < 0 ? -static_cast<std::int64_t>(c) : c);
  const std::uint64_t wynik = (licznik * 2 + mianownik) / (mianownik * 2);
  if (wynik > 2147483647ull) return -1;
  return ujemny ? static_cast<std::int32_t>(-static_cast<std::int64_t>(wynik)) : static_cast<std::int32_t>(wynik);
}

// s points are s * P / 72 pixels of character height, and back.
constexpr std::int32_t PunktyNaPiksele(std::int32_t punkty, std::int32_t ppi) { return MulDiv(punkty, ppi, 72); }
constexpr std::int32_t PikseleNaPunkty(std::int32_t piksele, std::int32_t ppi) { return MulDiv(piksele, 72, ppi); }
