/*
 * Packs the comparison of each pixel with one colour into 64-bit words, and later writes that
 * colour back wherever a bit is set. Zapamietaj has to run before the picture changes: it fixes
 * the clipped rectangle, the colour and the bits that Przywroc then reads. Both walk the rows with
 * the same word count, so the bit positions agree.
 */
#include "MaskaKoloru.h"

#include <algorithm>

// PASTELUNDIA_BEZ_SIMD (CMake option PASTELUNDIA_SIMD=OFF) keeps to the scalar code.
#if !defined(PASTELUNDIA_BEZ_SIMD) && (defined(__SSE2__) || defined(_M_X64))
#include <emmintrin.h>
#define PASTELUNDIA_SSE2 1
#endif

namespace {

// Bits of the pixels [0, n) of a row that equal `kolor`, n <= 64.
inline std::uint64_t Slowo(const std::uint32_t* piksele, int n, std::uint32_t kolor) {
  std::uint64_t slowo = 0;
  int i = 0;
#ifdef PASTELUNDIA_SSE2
  const __m128i k = _mm_set1_epi32(static_cast<int>(kolor));
  for (; i + 4 <= n; i += 4) {
    const __m128i rowne = _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(piksele + i)), k);
    // The mask's lowest bit is the first of the four pixels: at i = 8, matches at 9 and 11 give
    // binary 1010, shifted to bits 9 and 11.
    slowo |= std::uint64_t(unsigned(_mm_movemask_ps(_mm_castsi128_ps(rowne)))) << i;
  }
#endif
  for (; i < n; ++i) slowo |= std::uint64_t(piksele[i] == kolor) << i;
  return slowo;
}

}  // namespace

void TMaskaKoloru::Zapamietaj(const TWidokPikseli& obraz, TProstokat prostokat, std::uint32_t kolor) {
  prostokat.Lewa = std::max(prostokat.Lewa, 0);
  prostokat.Gora = std::max(prostokat.Gora, 0);
  prostokat.Prawa = std::min(prostokat.Prawa, obraz.Szerokosc);
  prostokat.Dol = std::min(prostokat.Dol, obraz.Wysokosc);
  FProstokat = prostokat.Pusty() ? TProstokat{} : prostokat;
  FKolor = kolor;
  const std::size_t slowa = SlowaWiersza() * std::size_t(std::max(FProstokat.Wysokosc(), 0));
  // The memory already there when it is no more than twice what is needed; new memory is left as
  // it comes, since every word is written.
  if (FPojemnosc < slowa || FPojemnosc > 2 * slowa) {
    // Freed first, so the old and new blocks are never held together.
    FBity.reset();
    FBity.reset(slowa ? new std::uint64_t[slowa] : nullptr);
    FPojemnosc = slowa;
  }
  const std::size_t naWiersz = SlowaWiersza();
  for (int y = FProstokat.Gora; y < FProstokat.Dol; ++y) {
    const std::uint32_t* wiersz = obraz.Wiersz(y) + FProstokat.Lewa;
    std::uint64_t* bity = FBity.get() + std::size_t(y - FProstokat.Gora) * naWiersz;
    for (std::size_t w = 0; w < naWiersz; ++w) {
      const int od = int(w * 64);
      // A 70-pixel row takes 64 pixels, then 6; the other 58 bits of its last word stay zero.
      bity[w] = Slowo(wiersz + od, std::min(64, FProstokat.Szerokosc() - od), kolor);
    }
  }
}

void TMaskaKoloru::Przywroc(const TWidokPikseli& obraz) const {
  if (FProstokat.Pusty() || FProstokat.Prawa > obraz.Szerokosc || FProstokat.Dol > obraz.Wysokosc) return;
  const std::size_t naWiersz = SlowaWiersza();
  for (int y = FProstokat.Gora; y < FProstokat.Dol; ++y) {
    std::uint32_t* wiersz = obraz.Wiersz(y) + FProstokat.Lewa;
    const std::uint64_t* bity = FBity.get() + std::size_t(y - FProstokat.Gora) * naWiersz;
    for (std::size_t w = 0; w < naWiersz; ++w) {
      std::uint32_t* piksele = wiersz + w * 64;
      // Bits past the right edge are zero, so a full word has all 64 pixels inside the rectangle
      // and the fill cannot overrun it.
      if (bity[w] == ~std::uint64_t{0}) {
        std::fill(piksele, piksele + 64, FKolor);
        continue;
      }
      // Each step drops the lowest set bit, so the loop runs once per recorded pixel.
      for (std::uint64_t b = bity[w]; b; b &= b - 1) piksele[__builtin_ctzll(b)] = FKolor;
    }
  }
}
