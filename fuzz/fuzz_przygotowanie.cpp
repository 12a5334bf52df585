// Preparing any picture for colouring: no crash; a prepared picture holds only pure black, white
// and flat colours (each pixel with a neighbour of its value, so it is clean) with full fourth
// bytes, and preparing it again leaves it as it is; a picture left alone is not written.
//
// Input: width, height (each 1 to 128, times an enlargement of 1 to 4 read third), a mode byte,
// then per pixel one byte: in mode 0 a grey level (soft outlines, noise), otherwise an index into
// eight colours read first (three bytes each); missing bytes are 0.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Przygotowanie.h"

namespace {

struct TCzytnik {
  const std::uint8_t* Dane;
  std::size_t Rozmiar, Pozycja = 0;
  std::uint8_t Bajt() { return Pozycja < Rozmiar ? Dane[Pozycja++] : 0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  TCzytnik c{dane, rozmiar};
  const int sw = 1 + c.Bajt() % 128, sh = 1 + c.Bajt() % 128, powieksz = 1 + c.Bajt() % 4;
  const int tryb = c.Bajt() % 2;
  std::uint32_t kolory[8] = {};
  if (tryb)
    for (auto& k : kolory) k = static_cast<std::uint32_t>(c.Bajt()) << 16 | static_cast<std::uint32_t>(c.Bajt()) << 8 | c.Bajt();
  std::vector<std::uint32_t> male(static_cast<std::size_t>(sw) * sh);
  for (auto& p : male) {
    const std::uint8_t b = c.Bajt();
    p = 0xFF000000u | (tryb ? kolory[b % 8] : 0x010101u * b);
  }
  const int W = sw * powieksz, H = sh * powieksz;
  std::vector<std::uint32_t> obraz(static_cast<std::size_t>(W) * H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      obraz[static_cast<std::size_t>(y) * W + x] = male[static_cast<std::size_t>(y / powieksz) * sw + x / powieksz];
  const std::vector<std::uint32_t> przed = obraz;
  std::vector<std::uint32_t> cel(obraz.size(), 0x12345678u);
  const TWidokPikseli zrodlo{obraz.data(), W, H, W, true}, wynik{cel.data(), W, H, W, true};
  const TRodzajObrazu rodzaj = PrzygotujStrone(zrodlo, wynik);
  if (obraz != przed) std::abort();  // the source is only read
  if (rodzaj != rtStrona) {
    for (std::uint32_t p : cel)
      if (p != 0x12345678u) std::abort();
    if ((rodzaj == rtCzysty) != ObrazCzysty(zrodlo)) std::abort();
    return 0;
  }
  for (std::uint32_t p : cel)
    if ((p >> 24) != 0xFF) std::abort();
  if (!ObrazCzysty(wynik)) std::abort();
  std::vector<std::uint32_t> drugi(cel.size(), 0x12345678u);
  if (PrzygotujStrone(wynik, TWidokPikseli{drugi.data(), W, H, W, true}) != rtCzysty) std::abort();
  return 0;
}
