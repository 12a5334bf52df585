// A pixel with alpha laid on white paper, as a page printed from the file would look: each
// channel c * a / 255 + 255 * (255 - a) / 255, rounded to the nearest. One rule for every reader
// and for the pages that come in with alpha.
#pragma once
#include <cstdint>

constexpr std::uint8_t KanalNaBialym(std::uint32_t c, std::uint32_t a) {
  // 255 is odd, so the sum never falls halfway between two values.
  return static_cast<std::uint8_t>((c * a + 255u * (255u - a) + 127u) / 255u);
}

// A B, G, R, X pixel of alpha `a` on white; the fourth byte full.
constexpr std::uint32_t PikselNaBialym(std::uint32_t piksel, std::uint32_t a) {
  return 0xFF000000u | (std::uint32_t{KanalNaBialym((piksel >> 16) & 0xFF, a)} << 16) |
         (std::uint32_t{KanalNaBialym((piksel >> 8) & 0xFF, a)} << 8) | KanalNaBialym(piksel & 0xFF, a);
}
