// The one 8 x 8 hatch table: the fill, the previews and the style menus all paint from it.
// Row y, bit (0x80 >> x): pixel (x, y) of the pattern. Patterns are anchored at (0, 0).
#pragma once
#include <cstdint>

#include "Kolory.h"

using TWzor = std::uint8_t[8];

// Indexed by TBrushStyle.
inline constexpr std::uint8_t WzoryKreskowania[8][8] = {
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // bsSolid: every pixel
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // bsClear: none
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF},  // bsHorizontal
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // bsVertical
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // bsFDiagonal: down from left to right
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // bsBDiagonal: up from left to right
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0xFF},  // bsCross
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // bsDiagCross
};

// Whether picture pixel (x, y) belongs to the style's pattern; works for negative x and y too.
constexpr bool NalezyDoWzoru(TBrushStyle styl, int x, int y) {
  return (WzoryKreskowania[styl & 7][y & 7] & (0x80u >> (x & 7))) != 0;
}

// The row of the pattern for picture row y, repeated over 32 bits with bit 31 at a column
// that is a multiple of 8: bit (31 - (x % 32)) is pixel x.
constexpr std::uint32_t WierszWzoru32(TBrushStyle styl, int y) {
  const std::uint32_t b = WzoryKreskowania[styl & 7][y & 7];
  return b << 24 | b << 16 | b << 8 | b;
}
