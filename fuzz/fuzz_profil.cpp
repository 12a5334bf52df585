// Any bytes as the settings file: reading never crashes, the record always holds one of the six
// positions, and once written (which may tidy a value, e.g. a stray carriage return) the record
// survives every further write and read unchanged.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "UstawieniaTekstu.h"

namespace {
const std::string& Folder() {
  static const std::string folder = [] {
    // Memory-backed when possible: every write is flushed to disk before its rename.
    char wzor[] = "/dev/shm/pastelundia-fuzz-XXXXXX";
    char zapasowy[] = "/tmp/pastelundia-fuzz-XXXXXX";
    const char* utworzony = mkdtemp(wzor);
    if (!utworzony) utworzony = mkdtemp(zapasowy);
    if (!utworzony) std::abort();
    return std::string(utworzony);
  }();
  return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  const std::string sciezka = PlikUstawien(Folder());
  {
    std::ofstream plik(sciezka, std::ios::binary | std::ios::trunc);
    plik.write(reinterpret_cast<const char*>(dane), static_cast<std::streamsize>(rozmiar));
  }
  const TUstawieniaTekstu ustawienia = WczytajUstawienia(Folder(), "Przykładowy tekst");
  if (static_cast<int>(ustawienia.PolozenieTekstu) < 0 || static_cast<int>(ustawienia.PolozenieTekstu) > 5)
    std::abort();
  ZapiszUstawienia(Folder(), ustawienia);
  const TUstawieniaTekstu zapisane = WczytajUstawienia(Folder(), "inny");
  ZapiszUstawienia(Folder(), zapisane);
  if (!(WczytajUstawienia(Folder(), "jeszcze inny") == zapisane)) std::abort();
  return 0;
}
