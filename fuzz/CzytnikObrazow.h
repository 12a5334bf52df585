// What the picture reader targets share: the input becomes a file (the readers take names, as the
// program calls them), is read, and a picture that comes back is checked whole.
//
// Every pixel a reader writes is opaque RGB32 (fourth byte 0xFF), so each new picture is first
// filled with a canary whose fourth byte is not 0xFF: a pixel still holding it was never written.
// This needs no memory sanitizer and holds however the allocator reuses memory.
#pragma once
#include <unistd.h>

#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "Bledy.h"
#include "PlikWspolny.h"
#include "PlikiObrazow.h"

namespace CzytnikObrazow {

constexpr std::uint8_t BajtKanarka = 0x5A;

inline const std::string& Plik() {
  static const std::string sciezka = [] {
    char wzor[] = "/dev/shm/pastelundia-fuzz-XXXXXX";
    char zapasowy[] = "/tmp/pastelundia-fuzz-XXXXXX";
    const char* folder = mkdtemp(wzor);
    if (!folder) folder = mkdtemp(zapasowy);
    if (!folder) std::abort();
    PlikiObrazowWewn::UstawPrzyNowymObrazie([](QImage& obraz) {
      std::memset(obraz.bits(), BajtKanarka, static_cast<std::size_t>(obraz.sizeInBytes()));
    });
    return std::string(folder) + "/obraz";
  }();
  return sciezka;
}

// True when every pixel has 0xFF in its fourth byte. A plain scan the compiler vectorises, kept
// out of the sanitizers' reach: a quarter-gigapixel picture is checked in a fraction of a second.
__attribute__((no_sanitize("address", "undefined"))) inline bool KazdyZapisany(const QImage& obraz) {
  std::uint32_t wspolny = 0xFFFFFFFFu;
  for (int y = 0; y < obraz.height(); ++y) {
    const auto* wiersz = reinterpret_cast<const std::uint32_t*>(obraz.constScanLine(y));
    for (int x = 0; x < obraz.width(); ++x) wspolny &= wiersz[x];
  }
  return (wspolny >> 24) == 0xFFu;
}

// Reads the bytes with the reader; aborts (a finding) when a picture comes back with another size
// than its header gives or with a pixel left unwritten. Failures must be EBlad, nothing else.
template <typename Czytnik>
void Sprawdz(const std::uint8_t* dane, std::size_t rozmiar, Czytnik czytnik, std::int64_t szerokosc,
             std::int64_t wysokosc) {
  {
    std::ofstream plik(Plik(), std::ios::binary | std::ios::trunc);
    plik.write(reinterpret_cast<const char*>(dane), static_cast<std::streamsize>(rozmiar));
  }
  TBitmapa bitmapa;
  try {
    bitmapa = czytnik(QString::fromStdString(Plik()));
  } catch (const EBlad&) {
    return;
  }
  const QImage& obraz = bitmapa.Piksele;
  if (obraz.format() != QImage::Format_RGB32 || obraz.width() != szerokosc || obraz.height() != wysokosc)
    std::abort();
  if (!KazdyZapisany(obraz)) std::abort();
}

}  // namespace CzytnikObrazow
