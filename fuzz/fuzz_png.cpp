// Any bytes as a PNG file: the reader fails with its message or gives a picture of the size in
// IHDR with every pixel written; the size limit holds before anything large is allocated.
#include "CzytnikObrazow.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  auto be = [&](std::size_t p) -> std::int64_t {
    if (rozmiar < p + 4) return -1;
    return (std::int64_t{dane[p]} << 24) | (dane[p + 1] << 16) | (dane[p + 2] << 8) | dane[p + 3];
  };
  CzytnikObrazow::Sprawdz(dane, rozmiar, WczytajPNG, be(16), be(20));
  return 0;
}
