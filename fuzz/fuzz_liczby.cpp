// The integer rules on any text: never crash, and an accepted text reads back the same way
// once written in decimal.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "PlikProfilu.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  const std::string tekst(reinterpret_cast<const char*>(dane), rozmiar);
  std::int32_t wartosc = 0;
  if (CzytajLiczbe(tekst, wartosc)) {
    std::int32_t znowu = 1;
    if (!CzytajLiczbe(std::to_string(wartosc), znowu) || znowu != wartosc) std::abort();
  }
  return 0;
}
