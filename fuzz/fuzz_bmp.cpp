// Any bytes as a Windows bitmap: the reader (with its header checks and the size limit) fails with
// its message or gives a picture of the size in the header with every pixel written.
#include "CzytnikObrazow.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  auto le = [&](std::size_t p, int bajty) -> std::int64_t {
    if (rozmiar < p + static_cast<std::size_t>(bajty)) return -1;
    std::uint32_t v = 0;
    for (int i = bajty - 1; i >= 0; --i) v = (v << 8) | dane[p + static_cast<std::size_t>(i)];
    return bajty == 4 ? std::int64_t{static_cast<std::int32_t>(v)} : std::int64_t{v};
  };
  std::int64_t w = -1, h = -1;
  if (le(14, 4) == 12) {
    w = le(18, 2), h = le(20, 2);
  } else {
    w = le(18, 4), h = le(22, 4);
    if (h < 0) h = -h;  // top-down rows
  }
  CzytnikObrazow::Sprawdz(dane, rozmiar, WczytajBMP, w, h);
  return 0;
}
