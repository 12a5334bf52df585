/*
 * Holds one bit per pixel for the area of a fill and works on those bits: allocating, copying,
 * clearing, writing the old value back and summarising rows. Memory comes zeroed from the system,
 * and clearing touches only the tiles that the rectangle reaches, so it relies on no bit being set
 * outside FProstokat. Przywroc and Kolumny read the bits only once an area is kept; before that
 * the first writes nothing and the second gives zeros.
 */
#include "ObszarWypelnienia.h"

#include <algorithm>
#include <cstring>
#include <new>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#endif

namespace {

constexpr std::uint64_t Jedynki = ~std::uint64_t{0};

// b must not be 0, for which the builtin's result is undefined; the loop in Przywroc tests b
// first.
inline int NajnizszyBit(std::uint64_t b) { return __builtin_ctzll(b); }

}  // namespace

std::uint64_t* TObszarWypelnienia::Przydziel(std::size_t slow) {
  const std::size_t bajty = slow * sizeof(std::uint64_t);
#ifdef _WIN32
  void* p = VirtualAlloc(nullptr, bajty, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  if (!p) throw std::bad_alloc();
#else
  // Anonymous pages read as zero, and failure is reported as MAP_FAILED, not as a null pointer.
  void* p = ::mmap(nullptr, bajty, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
#endif
  return static_cast<std::uint64_t*>(p);
}

void TZwolnienieBitow::operator()(std::uint64_t* p) const {
#ifdef _WIN32
  // MEM_RELEASE requires a size of 0 and frees the whole reservation.
  VirtualFree(p, 0, MEM_RELEASE);
#else
  ::munmap(p, Slowa * sizeof(std::uint64_t));
#endif
}

TObszarWypelnienia::TObszarWypelnienia(const TObszarWypelnienia& inny) { *this = inny; }

TObszarWypelnienia& TObszarWypelnienia::operator=(const TObszarWypelnienia& inny) {
  // Without this test Zwolnij would free the very bits about to be copied.
  if (this == &inny) return *this;
  Zwolnij();
  if (inny.FPojemnosc) {
    std::uint64_t* bity = Przydziel(inny.FPojemnosc);
    std::memcpy(bity, inny.FBity.get(), inny.FPojemnosc * sizeof(std::uint64_t));
    FBity = std::unique_ptr<std::uint64_t[], TZwolnienieBitow>(bity, TZwolnienieBitow{inny.FPojemnosc});
    FPojemnosc = inny.FPojemnosc;
  }
  FSlowaWiersza = inny.FSlowaWiersza;
  FSzerokosc = inny.FSzerokosc;
  FWysokosc = inny.FWysokosc;
  FProstokat = inny.FProstokat;
  FZapamietany = inny.FZapamietany;
  FZiarno = inny.FZiarno;
  FJednolite = inny.FJednolite;
  FWypelnienie = inny.FWypelnienie;
  return *this;
}

void TObszarWypelnienia::Powieksz(std::size_t slow) {
  // The old block goes before the new one is requested, so both are never held at once, and its
  // bits are lost. With the capacity at 0, a failed allocation leaves a consistent empty state.
  FBity.reset();
  FPojemnosc = 0;
  FBity = std::unique_ptr<std::uint64_t[], TZwolnienieBitow>(Przydziel(slow), TZwolnienieBitow{slow});
  FPojemnosc = slow;
}

void TObszarWypelnienia::WyczyscBity() {
  if (FProstokat.Pusty() || !FBity) return;
  // Bits are set only inside the rectangle, so whole tiles can be cleared: the tiles of a band
  // of eight rows lie side by side, one stretch of memory per band.
  const std::size_t w1 = static_cast<std::size_t>(FProstokat.Lewa >> 6);
  // Prawa and Dol are exclusive, hence the - 1: columns 70 to 129 (Prawa 130) give words 1 and 2,
  // so 16 words are cleared in each band.
  const std::size_t w2 = static_cast<std::size_t>((FProstokat.Prawa - 1) >> 6);
  for (int pas = FProstokat.Gora >> 3; pas <= (FProstokat.Dol - 1) >> 3; ++pas)
    std::fill_n(FBity.get() + PoczatekWiersza(pas << 3) + w1 * 8, (w2 - w1 + 1) * 8, std::uint64_t{0});
}

void TObszarWypelnienia::Zwolnij() {
  FProstokat = {};
  FZapamietany = false;
  FBity.reset();
  FPojemnosc = 0;
  FSlowaWiersza = 0;
  FSzerokosc = FWysokosc = 0;
}

void TObszarWypelnienia::Przywroc(const TWidokPikseli& widok) const {
  if (!FZapamietany || FProstokat.Pusty() || widok.Szerokosc != FSzerokosc || widok.Wysokosc != FWysokosc) return;
  const int w1 = FProstokat.Lewa >> 6, w2 = (FProstokat.Prawa - 1) >> 6;
  const std::uint32_t wartosc = FZiarno;
  for (int y = FProstokat.Gora; y < FProstokat.Dol; ++y) {
    std::uint32_t* wiersz = widok.Wiersz(y);
    const std::uint64_t* bity = Wiersz(y);
    for (int w = w1; w <= w2; ++w) {
      std::uint32_t* piksele = wiersz + (w << 6);
      const std::uint64_t slowo = bity[w << 3];
      // A full word's 64 pixels all lie inside the row: only pixels of runs are marked.
      if (slowo == Jedynki)
        std::fill_n(piksele, 64, wartosc);
      else
        for (std::uint64_t b = slowo; b; b &= b - 1) piksele[NajnizszyBit(b)] = wartosc;
    }
  }
}

void TObszarWypelnienia::Kolumny(int od, int doW, int slowoOd, int slowoDo, std::uint64_t* ktorykolwiek,
                                 std::uint64_t* kazdy) const {
  const int n = slowoDo - slowoOd;
  if (n <= 0) return;
  // Zeroed before the early returns, so the caller gets valid output even when no area is kept.
  std::fill_n(ktorykolwiek, n, std::uint64_t{0});
  std::fill_n(kazdy, n, std::uint64_t{0});
  if (!FZapamietany || FProstokat.Pusty()) return;
  // Rows or words beyond the rectangle hold no bits, and a row outside it leaves `kazdy` empty.
  const int w1 = std::max(slowoOd, FProstokat.Lewa >> 6), w2 = std::min(slowoDo, ((FProstokat.Prawa - 1) >> 6) + 1);
  const int y1 = std::max(od, FProstokat.Gora), y2 = std::min(doW, FProstokat.Dol);
  if (w1 >= w2 || y1 >= y2) return;
  // Asked for rows 10 to 13 of an area starting at row 12, only rows 12 and 13 are read; `kazdy`
  // must then stay 0, as rows 10 and 11 hold no bits.
  const bool wszystkieWiersze = y1 == od && y2 == doW;
  for (int w = w1; w < w2; ++w) {
    std::uint64_t lub = 0, i = Jedynki;
    for (int y = y1; y < y2; ++y) {
      const std::uint64_t bity = Wiersz(y)[w << 3];
      lub |= bity;
      i &= bity;
    }
    ktorykolwiek[w - slowoOd] = lub;
    kazdy[w - slowoOd] = wszystkieWiersze ? i : 0;
  }
}
