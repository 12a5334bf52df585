// Any bytes as a WebP file: the reader fails with its message or gives a picture of the size the
// header names with every pixel written (alpha laid on white leaves every fourth byte full).
#include <webp/decode.h>

#include "CzytnikObrazow.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  int w = -1, h = -1;
  if (!WebPGetInfo(dane, rozmiar, &w, &h)) w = h = -1;
  CzytnikObrazow::Sprawdz(dane, rozmiar, WczytajWebP, w, h);
  return 0;
}
