#include "Wypelnianie.h"

#include <algorithm>

#include "Kreskowanie.h"

// PASTELUNDIA_BEZ_SIMD (CMake option PASTELUNDIA_SIMD=OFF) keeps to the scalar code.
#if !defined(PASTELUNDIA_BEZ_SIMD) && (defined(__SSE2__) || defined(_M_X64))
#include <emmintrin.h>
#define PASTELUNDIA_SSE2 1
#endif

namespace {

constexpr std::uint64_t Jedynki = ~std::uint64_t{0};

inline int NajnizszyBit(std::uint64_t b) { return __builtin_ctzll(b); }

inline bool Zgodny(std::uint32_t piksel, std::uint32_t ziarno) { return TaSamaBarwa(piksel, ziarno); }

// Bits lo..63 set (lo in 0..63).
inline std::uint64_t OdBitu(int lo) { return Jedynki << lo; }
// Bits 0..hi set (hi in 0..63).
inline std::uint64_t DoBitu(int hi) { return Jedynki >> (63 - hi); }

// The first x in [x, koniec) whose pixel does not match, or koniec.
inline int KoniecZgodnych(const std::uint32_t* wiersz, int x, int koniec, std::uint32_t ziarno) {
  // Runs in narrow corridors end at once; look at the next pixel before loading vectors.
  if (x >= koniec || !Zgodny(wiersz[x], ziarno)) return x;
  ++x;
#ifdef PASTELUNDIA_SSE2
  const __m128i z = _mm_set1_epi32(static_cast<int>(ziarno));
  const __m128i m = _mm_set1_epi32(static_cast<int>(MaskaBarwy));
  const __m128i zero = _mm_setzero_si128();
  auto roznica = [&](int i) {
    return _mm_and_si128(_mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(wiersz + i)), z), m);
  };
  // Sixteen pixels at a time while they all match, then four, then one.
  while (x + 16 <= koniec) {
    // Long runs cross page boundaries, where the hardware's stream prefetch stops.
    __builtin_prefetch(wiersz + x + 256);
    const __m128i r = _mm_or_si128(_mm_or_si128(roznica(x), roznica(x + 4)),
                                   _mm_or_si128(roznica(x + 8), roznica(x + 12)));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(r, zero)) != 0xFFFF) break;
    x += 16;
  }
  while (x + 4 <= koniec) {
    const int rowne = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(roznica(x), zero)));
    if (rowne != 0xF) return x + NajnizszyBit(static_cast<std::uint64_t>(~rowne & 0xF));
    x += 4;
  }
#endif
  while (x < koniec && Zgodny(wiersz[x], ziarno)) ++x;
  return x;
}

// The smallest l <= x such that every pixel of [l, x] matches; pixel x must match.
inline int PoczatekZgodnych(const std::uint32_t* wiersz, int x, std::uint32_t ziarno) {
  if (x == 0 || !Zgodny(wiersz[x - 1], ziarno)) return x;
  --x;
#ifdef PASTELUNDIA_SSE2
  const __m128i z = _mm_set1_epi32(static_cast<int>(ziarno));
  const __m128i m = _mm_set1_epi32(static_cast<int>(MaskaBarwy));
  const __m128i zero = _mm_setzero_si128();
  // Pixels x - 4 .. x - 1 at a time.
  while (x >= 4) {
    const __m128i r = _mm_and_si128(
        _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(wiersz + x - 4)), z), m);
    const int rowne = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(r, zero)));
    if (rowne != 0xF) return x - (__builtin_clz(static_cast<unsigned>(~rowne & 0xF) << 28));
    x -= 4;
  }
#endif
  while (x > 0 && Zgodny(wiersz[x - 1], ziarno)) --x;
  return x;
}

#ifdef PASTELUNDIA_SSE2
// The lane mask of four pixels from a nibble of pattern bits.
alignas(16) constexpr std::uint32_t Maski[16][4] = {
    {0, 0, 0, 0}, {~0u, 0, 0, 0}, {0, ~0u, 0, 0}, {~0u, ~0u, 0, 0},
    {0, 0, ~0u, 0}, {~0u, 0, ~0u, 0}, {0, ~0u, ~0u, 0}, {~0u, ~0u, ~0u, 0},
    {0, 0, 0, ~0u}, {~0u, 0, 0, ~0u}, {0, ~0u, 0, ~0u}, {~0u, ~0u, 0, ~0u},
    {0, 0, ~0u, ~0u}, {~0u, 0, ~0u, ~0u}, {0, ~0u, ~0u, ~0u}, {~0u, ~0u, ~0u, ~0u}};
inline __m128i MaskaCzworki(unsigned czworka) {
  return _mm_load_si128(reinterpret_cast<const __m128i*>(Maski[czworka & 0xFu]));
}
// The lanes of nowe where maska is set, of stare elsewhere.
inline __m128i Wmieszaj(__m128i stare, __m128i nowe, __m128i maska) {
  return _mm_or_si128(_mm_andnot_si128(maska, stare), _mm_and_si128(maska, nowe));
}
#endif

// Paints the pixels whose bits are set among the 64 from p; n of them lie inside the row.
inline void MalujSlowo(std::uint32_t* p, std::uint64_t bity, int n, std::uint32_t piksel) {
#ifdef PASTELUNDIA_SSE2
  const __m128i kolor = _mm_set1_epi32(static_cast<int>(piksel));
  if (bity == Jedynki && n == 64) {
    for (int i = 0; i < 64; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), kolor);
    return;
  }
  // A sparse hatch: a plain store for each pixel of the pattern.
  if (__builtin_popcountll(bity) <= 16) {
    for (; bity; bity &= bity - 1) p[NajnizszyBit(bity)] = piksel;
    return;
  }
  // Otherwise four pixels at a time: a lane mask from each nibble of the bits.
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const unsigned czworka = static_cast<unsigned>(bity >> i) & 0xFu;
    if (!czworka) continue;
    auto* adres = reinterpret_cast<__m128i*>(p + i);
    if (czworka == 0xF) {
      _mm_storeu_si128(adres, kolor);
      continue;
    }
    const __m128i m = MaskaCzworki(czworka);
    _mm_storeu_si128(adres, Wmieszaj(_mm_loadu_si128(adres), kolor, m));
  }
  for (; i < n; ++i)
    if ((bity >> i) & 1) p[i] = piksel;
#else
  for (int i = 0; i < n; ++i)
    if ((bity >> i) & 1) p[i] = piksel;
#endif
}


// Paints n pixels from p.
inline void MalujCiag(std::uint32_t* p, int n, std::uint32_t piksel) {
  int i = 0;
#ifdef PASTELUNDIA_SSE2
  const __m128i kolor = _mm_set1_epi32(static_cast<int>(piksel));
  for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), kolor);
#endif
  for (; i < n; ++i) p[i] = piksel;
}

// Paints the pixels of [lewa, prawa] in a row of the given width where the pattern row (bit i
// for columns x with x % 64 == i) has its bits.
inline void MalujOdcinekWzorem(std::uint32_t* wiersz, int lewa, int prawa, int szerokosc, std::uint64_t wzor,
                               std::uint32_t piksel) {
  if (!wzor) return;
  if (wzor == Jedynki) {
    MalujCiag(wiersz + lewa, prawa - lewa + 1, piksel);
    return;
  }
  const int w1 = lewa >> 6, w2 = prawa >> 6;
  for (int w = w1; w <= w2; ++w) {
    std::uint64_t bity = wzor;
    if (w == w1) bity &= OdBitu(lewa & 63);
    if (w == w2) bity &= DoBitu(prawa & 63);
    if (bity) MalujSlowo(wiersz + (w << 6), bity, std::min(64, szerokosc - (w << 6)), piksel);
  }
}

// The first x in [x, koniec) whose pixel matches, or koniec (also when x >= koniec).
inline int PierwszyZgodny(const std::uint32_t* wiersz, int x, int koniec, std::uint32_t ziarno) {
  if (x >= koniec || Zgodny(wiersz[x], ziarno)) return std::min(x, koniec);
  ++x;
#ifdef PASTELUNDIA_SSE2
  const __m128i z = _mm_set1_epi32(static_cast<int>(ziarno));
  const __m128i m = _mm_set1_epi32(static_cast<int>(MaskaBarwy));
  const __m128i zero = _mm_setzero_si128();
  while (x + 4 <= koniec) {
    const __m128i r = _mm_and_si128(_mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(wiersz + x)), z), m);
    const int rowne = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(r, zero)));
    if (rowne) return x + NajnizszyBit(static_cast<std::uint64_t>(rowne));
    x += 4;
  }
#endif
  while (x < koniec && !Zgodny(wiersz[x], ziarno)) ++x;
  return x;
}

// Paints the matching pixels from x (which matches) on to the first that does not match, or to
// koniec, and returns where it stopped: the run's end found and painted in one pass.
inline int KoniecMalujac(std::uint32_t* wiersz, int x, int koniec, std::uint32_t ziarno, std::uint32_t piksel) {
  wiersz[x] = piksel;
  ++x;
  // Runs in narrow corridors end at once; look at the next pixel before loading vectors.
  if (x >= koniec || !Zgodny(wiersz[x], ziarno)) return x;
#ifdef PASTELUNDIA_SSE2
  const __m128i z = _mm_set1_epi32(static_cast<int>(ziarno));
  const __m128i m = _mm_set1_epi32(static_cast<int>(MaskaBarwy));
  const __m128i zero = _mm_setzero_si128();
  const __m128i kolor = _mm_set1_epi32(static_cast<int>(piksel));
  auto adres = [&](int i) { return reinterpret_cast<__m128i*>(wiersz + i); };
  auto roznica = [&](int i) { return _mm_and_si128(_mm_xor_si128(_mm_loadu_si128(adres(i)), z), m); };
  // Sixteen pixels at a time while they all match, then four, then one.
  while (x + 16 <= koniec) {
    // Long runs cross page boundaries, where the hardware's stream prefetch stops.
    __builtin_prefetch(wiersz + x + 256, 1);
    const __m128i r = _mm_or_si128(_mm_or_si128(roznica(x), roznica(x + 4)),
                                   _mm_or_si128(roznica(x + 8), roznica(x + 12)));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(r, zero)) != 0xFFFF) break;
    _mm_storeu_si128(adres(x), kolor);
    _mm_storeu_si128(adres(x + 4), kolor);
    _mm_storeu_si128(adres(x + 8), kolor);
    _mm_storeu_si128(adres(x + 12), kolor);
    x += 16;
  }
  while (x + 4 <= koniec) {
    const __m128i p = _mm_loadu_si128(adres(x));
    const int rowne = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(_mm_xor_si128(p, z), m), zero)));
    if (rowne != 0xF) {
      // The run's last pixels among the four: one masked store, whatever their number.
      const int ile = NajnizszyBit(static_cast<std::uint64_t>(~rowne & 0xF));
      const __m128i maska = MaskaCzworki((1u << ile) - 1u);
      _mm_storeu_si128(adres(x), Wmieszaj(p, kolor, maska));
      return x + ile;
    }
    _mm_storeu_si128(adres(x), kolor);
    x += 4;
  }
#endif
  while (x < koniec && Zgodny(wiersz[x], ziarno)) wiersz[x++] = piksel;
  return x;
}

// What a run's pixels get: one colour, or a pattern row's values (w16[i & 7] for column i, the
// 8 values twice over).
struct TJedenKolor {
  std::uint32_t Piksel;
  std::uint32_t operator()(int) const { return Piksel; }
#ifdef PASTELUNDIA_SSE2
  __m128i Cztery(int) const { return _mm_set1_epi32(static_cast<int>(Piksel)); }
#endif
};
struct TWartosciWiersza {
  const std::uint32_t* W16;
  std::uint32_t operator()(int i) const { return W16[i & 7]; }
#ifdef PASTELUNDIA_SSE2
  __m128i Cztery(int i) const { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(W16 + (i & 7))); }
#endif
};

// Paints the matching pixels left of x (which matches) back to the first that does not match,
// and returns the leftmost: the run's start found and painted in one pass (pixel x is left as
// it is).
template <class TWartosci>
inline int PoczatekMalujac(std::uint32_t* wiersz, int x, std::uint32_t ziarno, TWartosci wartosci) {
  if (x == 0 || !Zgodny(wiersz[x - 1], ziarno)) return x;
#ifdef PASTELUNDIA_SSE2
  const __m128i z = _mm_set1_epi32(static_cast<int>(ziarno));
  const __m128i m = _mm_set1_epi32(static_cast<int>(MaskaBarwy));
  const __m128i zero = _mm_setzero_si128();
  // Pixels x - 4 .. x - 1 at a time; the last of the run among four get one masked store.
  while (x >= 4) {
    auto* adres = reinterpret_cast<__m128i*>(wiersz + x - 4);
    const __m128i p = _mm_loadu_si128(adres);
    const unsigned rowne = static_cast<unsigned>(
        _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(_mm_xor_si128(p, z), m), zero))));
    const __m128i nowe = wartosci.Cztery(x - 4);
    if (rowne != 0xFu) {
      const int ile = __builtin_clz((~rowne & 0xFu) << 28);
      const __m128i maska = MaskaCzworki((0xFu << (4 - ile)) & 0xFu);
      _mm_storeu_si128(adres, Wmieszaj(p, nowe, maska));
      return x - ile;
    }
    _mm_storeu_si128(adres, nowe);
    x -= 4;
  }
#endif
  while (x > 0 && Zgodny(wiersz[x - 1], ziarno)) {
    --x;
    wiersz[x] = wartosci(x);
  }
  return x;
}

// Paints from x (which matches) with the row's values (w16[i & 7] for column i, w16 holding the
// 8 values twice) on to the first pixel that does not match; returns where it stopped.
// It stays apart from KoniecMalujac on purpose: one template for both (a value per column, one
// broadcast for solid) was 2% to 4% slower on the maze and the spiral in fill_bench, where the
// solid painter's short runs dominate (bench/README.md, designs tried and rejected).
inline int KoniecWartosciami(std::uint32_t* wiersz, int x, int koniec, std::uint32_t ziarno, const std::uint32_t* w16) {
  wiersz[x] = w16[x & 7];
  ++x;
  if (x >= koniec || !Zgodny(wiersz[x], ziarno)) return x;
#ifdef PASTELUNDIA_SSE2
  const __m128i z = _mm_set1_epi32(static_cast<int>(ziarno));
  const __m128i m = _mm_set1_epi32(static_cast<int>(MaskaBarwy));
  const __m128i zero = _mm_setzero_si128();
  auto adres = [&](int i) { return reinterpret_cast<__m128i*>(wiersz + i); };
  auto wart = [&](int i) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(w16 + (i & 7))); };
  auto roznica = [&](int i) { return _mm_and_si128(_mm_xor_si128(_mm_loadu_si128(adres(i)), z), m); };
  const __m128i kA = wart(x), kB = wart(x + 4);
  while (x + 16 <= koniec) {
    __builtin_prefetch(wiersz + x + 256, 1);
    const __m128i r = _mm_or_si128(_mm_or_si128(roznica(x), roznica(x + 4)),
                                   _mm_or_si128(roznica(x + 8), roznica(x + 12)));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(r, zero)) != 0xFFFF) break;
    _mm_storeu_si128(adres(x), kA);
    _mm_storeu_si128(adres(x + 4), kB);
    _mm_storeu_si128(adres(x + 8), kA);
    _mm_storeu_si128(adres(x + 12), kB);
    x += 16;
  }
  while (x + 4 <= koniec) {
    const __m128i p = _mm_loadu_si128(adres(x));
    const int rowne = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(_mm_xor_si128(p, z), m), zero)));
    if (rowne != 0xF) {
      const int ile = NajnizszyBit(static_cast<std::uint64_t>(~rowne & 0xF));
      const __m128i maska = MaskaCzworki((1u << ile) - 1u);
      _mm_storeu_si128(adres(x), Wmieszaj(p, wart(x), maska));
      return x + ile;
    }
    _mm_storeu_si128(adres(x), wart(x));
    x += 4;
  }
#endif
  while (x < koniec && Zgodny(wiersz[x], ziarno)) { wiersz[x] = w16[x & 7]; ++x; }
  return x;
}

// KoniecMalujac for a hatch row with both pattern pixels and gaps: paints only the pixels whose
// bits are set in the pattern row (bit i for the columns x with x % 64 == i; the same 8 bits in
// every byte). Rows without gaps go to KoniecMalujac, rows without pattern pixels to
// KoniecZgodnych.
inline int KoniecMalujacWzorem(std::uint32_t* wiersz, int x, int koniec, std::uint32_t ziarno, std::uint32_t piksel,
                               std::uint64_t wzor) {
  // Bit k of bajty is the pattern at columns x with x % 8 == k % 8, for k up to 15.
  const unsigned bajty = static_cast<unsigned>(wzor & 0xFFu) * 0x101u;
  auto wPlamie = [&](int i) { return (bajty >> (i & 7)) & 1u; };
  if (wPlamie(x)) wiersz[x] = piksel;
  ++x;
  if (x >= koniec || !Zgodny(wiersz[x], ziarno)) return x;
#ifdef PASTELUNDIA_SSE2
  const __m128i z = _mm_set1_epi32(static_cast<int>(ziarno));
  const __m128i m = _mm_set1_epi32(static_cast<int>(MaskaBarwy));
  const __m128i zero = _mm_setzero_si128();
  const __m128i kolor = _mm_set1_epi32(static_cast<int>(piksel));
  auto adres = [&](int i) { return reinterpret_cast<__m128i*>(wiersz + i); };
  auto maluj = [&](int i, __m128i piksele, __m128i maska) { _mm_storeu_si128(adres(i), Wmieszaj(piksele, kolor, maska)); };
  // Bit i set when pixel i of the four matches.
  auto rowne4 = [&](__m128i p) {
    const __m128i r = _mm_and_si128(_mm_xor_si128(p, z), m);
    return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(r, zero))));
  };
  auto rowne4W = [&](int i) { return rowne4(_mm_loadu_si128(adres(i))); };
  // Most runs in narrow places end within sixteen pixels: one look at them finds the end, and
  // the pattern's pixels among them get a store each.
  if (x + 16 <= koniec) {
    const unsigned rowne = rowne4W(x) | rowne4W(x + 4) << 4 | rowne4W(x + 8) << 8 | rowne4W(x + 12) << 12;
    if (rowne != 0xFFFFu) {
      const int ile = __builtin_ctz(~rowne);
      const unsigned wzor16 = ((bajty >> (x & 7)) & 0xFFu) * 0x101u;
      for (unsigned b = wzor16 & ((1u << ile) - 1u); b; b &= b - 1) wiersz[x + __builtin_ctz(b)] = piksel;
      return x + ile;
    }
  }
  // Sixteen pixels at a time keep their phase in the pattern: two lane masks serve them all.
  const __m128i maskaA = MaskaCzworki(bajty >> (x & 7)), maskaB = MaskaCzworki(bajty >> ((x + 4) & 7));
  while (x + 16 <= koniec) {
    __builtin_prefetch(wiersz + x + 256, 1);
    const __m128i p0 = _mm_loadu_si128(adres(x)), p1 = _mm_loadu_si128(adres(x + 4));
    const __m128i p2 = _mm_loadu_si128(adres(x + 8)), p3 = _mm_loadu_si128(adres(x + 12));
    const __m128i r = _mm_and_si128(_mm_or_si128(_mm_or_si128(_mm_xor_si128(p0, z), _mm_xor_si128(p1, z)),
                                                 _mm_or_si128(_mm_xor_si128(p2, z), _mm_xor_si128(p3, z))),
                                    m);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(r, zero)) != 0xFFFF) break;
    maluj(x, p0, maskaA);
    maluj(x + 4, p1, maskaB);
    maluj(x + 8, p2, maskaA);
    maluj(x + 12, p3, maskaB);
    x += 16;
  }
  while (x + 4 <= koniec) {
    const __m128i p = _mm_loadu_si128(adres(x));
    const unsigned rowne = rowne4(p);
    if (rowne != 0xFu) {
      const int ile = NajnizszyBit(static_cast<std::uint64_t>(~rowne & 0xFu));
      for (int i = 0; i < ile; ++i)
        if (wPlamie(x + i)) wiersz[x + i] = piksel;
      return x + ile;
    }
    maluj(x, p, MaskaCzworki(bajty >> (x & 7)));
    x += 4;
  }
#endif
  for (; x < koniec && Zgodny(wiersz[x], ziarno); ++x)
    if (wPlamie(x)) wiersz[x] = piksel;
  return x;
}

// Pattern row y of a style as 64 bits, bit i for pixel x with x % 64 == i; since 64 is a
// multiple of 8 the same word serves every word of the row.
std::uint64_t WierszWzoru64(TBrushStyle styl, int y) {
  std::uint64_t bajt = 0;
  for (int x = 0; x < 8; ++x)
    if (NalezyDoWzoru(styl, x, y)) bajt |= std::uint64_t{1} << x;
  return bajt * 0x0101010101010101ull;
}

}  // namespace
namespace {

// The first x in [x, koniec) whose pixel matches and is not marked in the row's map, or koniec.
inline int PierwszyNieodwiedzony(const std::uint32_t* wiersz, const std::uint64_t* mapa, int x, int koniec,
                                 std::uint32_t ziarno) {
  // A step along a corridor: the pixel and its bit are read side by side, so that their
  // cache misses overlap instead of one waiting for the other.
  if (x < koniec && Zgodny(wiersz[x], ziarno) && !((mapa[(x >> 6) << 3] >> (x & 63)) & 1)) return x;
  for (;;) {
    while (x < koniec) {
      const int w = x >> 6;
      const std::uint64_t wolne = ~mapa[w << 3] & OdBitu(x & 63);
      if (wolne) {
        x = (w << 6) + NajnizszyBit(wolne);
        break;
      }
      x = (w + 1) << 6;
    }
    if (x >= koniec) return koniec;
    const int zgodny = PierwszyZgodny(wiersz, x, koniec, ziarno);
    if (zgodny == x || zgodny >= koniec) return zgodny;
    x = zgodny;
  }
}

// Every pixel of the rectangle equal to znacznik becomes przywrocony.
void PrzywrocZnaczniki(const TWidokPikseli& widok, const TProstokat& r, std::uint32_t znacznik,
                       std::uint32_t przywrocony) {
  const int x1 = r.Prawa;
  for (int y = r.Gora; y < r.Dol; ++y) {
    std::uint32_t* wiersz = widok.Wiersz(y);
    int x = r.Lewa;
#ifdef PASTELUNDIA_SSE2
    const __m128i zn = _mm_set1_epi32(static_cast<int>(znacznik));
    const __m128i roznica = _mm_set1_epi32(static_cast<int>(znacznik ^ przywrocony));
    auto adres = [&](int i) { return reinterpret_cast<__m128i*>(wiersz + i); };
    // Sixteen pixels (a cache line's worth) per look; only those holding a marker are written.
    for (; x + 16 <= x1; x += 16) {
      const __m128i p0 = _mm_loadu_si128(adres(x)), p1 = _mm_loadu_si128(adres(x + 4));
      const __m128i p2 = _mm_loadu_si128(adres(x + 8)), p3 = _mm_loadu_si128(adres(x + 12));
      const __m128i r0 = _mm_cmpeq_epi32(p0, zn), r1 = _mm_cmpeq_epi32(p1, zn);
      const __m128i r2 = _mm_cmpeq_epi32(p2, zn), r3 = _mm_cmpeq_epi32(p3, zn);
      if (!_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(r0, r1), _mm_or_si128(r2, r3)))) continue;
      // A marker and its restored value differ in the lowest colour bit and the fourth byte only.
      _mm_storeu_si128(adres(x), _mm_xor_si128(p0, _mm_and_si128(r0, roznica)));
      _mm_storeu_si128(adres(x + 4), _mm_xor_si128(p1, _mm_and_si128(r1, roznica)));
      _mm_storeu_si128(adres(x + 8), _mm_xor_si128(p2, _mm_and_si128(r2, roznica)));
      _mm_storeu_si128(adres(x + 12), _mm_xor_si128(p3, _mm_and_si128(r3, roznica)));
    }
    for (; x + 4 <= x1; x += 4) {
      const __m128i p = _mm_loadu_si128(adres(x));
      const __m128i rowne = _mm_cmpeq_epi32(p, zn);
      if (_mm_movemask_epi8(rowne)) _mm_storeu_si128(adres(x), _mm_xor_si128(p, _mm_and_si128(rowne, roznica)));
    }
#endif
    for (; x < x1; ++x)
      if (wiersz[x] == znacznik) wiersz[x] = przywrocony;
  }
}

}  // namespace

// The classic span fill, painting every run as soon as it is found. An entry asks for the runs
// in row Y between Lewa and Prawa, whose neighbours in row Y - Kierunek are all in the area
// (or, at Lewa - 1 and Prawa + 1, in the area or of another colour). A run that reaches past
// its entry's ends is searched back in the row it came from only beyond them; the row beyond
// a run goes on without a trip through the stack.
//
// Solid: the colour is not the seed's, so a painted pixel no longer matches and is its own
// mark (and so is a hatch row without gaps). Hatched: the gaps keep the seed colour, so a
// visited gap needs a mark of its own, made one of two ways:
// - markers: the gaps are written with the seed colour's lowest bit flipped and a fourth byte
//   of 0, which matches no seed, and set back to the seed colour at the end, in one pass over
//   the rectangle they lie in. Only in a view whose fourth bytes are all 0xFF, so that no pixel
//   of the picture looks like a marker and no gap loses its fourth byte;
// - the visited map: the runs are recorded there, the gaps are left alone.
// Markers suit corridors and cells, where the map's few instructions and cache line per run
// show; the map suits open areas, where a second pass over the pixels would. So a fill starts
// with markers and turns to the map for good once its runs prove long; the markers already
// written stay until the end.
// Either way a run's pixels of the seed colour not yet visited are never beside a visited run,
// so its ends are still found from the colours alone.

// How many rows ahead a walk along a corridor asks for its pixels.
constexpr int Wyprzedzenie = 4;
// A hatched fill turns from markers to the map once it has painted this many pixels in runs of
// at least this many pixels on average (the benchmark's corridors and cells average 2 to 8, its
// open areas hundreds and more).
constexpr std::uint64_t ProgMapy = std::uint64_t{1} << 16;
constexpr std::uint64_t DlugiOdcinek = 32;

// One fill's figures, shared by its stages.
struct TWypelnianie::TPrzebieg {
  std::uint32_t Piksel = 0;  // the colour as a pixel
  std::uint32_t Pelne = 0;   // the seed pixel, all four bytes
  // Hatched: each pattern row as the values its pixels get, twice over (w[i & 7] for column i),
  // with the marker or the seed pixel in the gaps.
  alignas(16) std::uint32_t ZeZnacznikiem[8][16];
  alignas(16) std::uint32_t ZZiarnem[8][16];
  std::uint64_t Liczba = 0;             // pixels painted
  std::uint64_t OdcinkiZnacznikow = 0;  // runs painted with markers
  int LewaMin = 0, PrawaMax = 0, Gora = 0, Dol = 0;
};

namespace {

// Marks the pixels lewa..prawa in a row of the map (word w at wiersz[w << 3]).
inline void ZaznaczOdcinek(std::uint64_t* wiersz, int lewa, int prawa) {
  const int w1 = lewa >> 6, w2 = prawa >> 6;
  if (w1 == w2) {
    wiersz[w1 << 3] |= OdBitu(lewa & 63) & DoBitu(prawa & 63);
    return;
  }
  wiersz[w1 << 3] |= OdBitu(lewa & 63);
  for (int w = w1 + 1; w < w2; ++w) wiersz[w << 3] = Jedynki;
  wiersz[w2 << 3] |= DoBitu(prawa & 63);
}

// How a fill paints its runs and tells a visited pixel, chosen once per fill and handed to the
// walk (TWypelnianie::Przejdz) as a type, so each walk is compiled for one way alone. Each has
//   int Maluj(wiersz, y, x, szukajLewej, lewa): paints the run of the matching pixel x in row y,
//       which begins at x or, when szukajLewej, maybe before it; returns its right end and sets
//       lewa to its left one;
//   int Szukaj(wiersz, y, x, koniec): the first pixel in [x, koniec) still to visit, or koniec;
//   bool Dosc(liczba): whether the walk should stop here and leave the rest to the map.
struct TMalowanie {
  std::uint32_t Ziarno, Piksel;
  int Szerokosc;
  // The map being written (the visited runs, or the kept area's), null when none is.
  std::uint64_t* Mapa;
  std::size_t SlowaPasa;  // words of one band of eight rows
  std::uint64_t* WierszMapy(int y) const {
    return Mapa + static_cast<std::size_t>(y >> 3) * SlowaPasa + static_cast<std::size_t>(y & 7);
  }
  void Zaznacz(int y, int lewa, int prawa) const {
    if (Mapa) ZaznaczOdcinek(WierszMapy(y), lewa, prawa);
  }
  // A run painted whole: painted pixels no longer match, so they mark themselves.
  int MalujCaly(std::uint32_t* wiersz, int y, int x, bool szukajLewej, int& lewa) const {
    lewa = szukajLewej ? PoczatekMalujac(wiersz, x, Ziarno, TJedenKolor{Piksel}) : x;
    const int prawa = KoniecMalujac(wiersz, x, Szerokosc, Ziarno, Piksel) - 1;
    Zaznacz(y, lewa, prawa);
    return prawa;
  }
};

// Solid: every run painted whole, visited pixels told by their colour. Mapa: the kept area's, or
// null.
struct TMalowaniePelne : TMalowanie {
  int Maluj(std::uint32_t* wiersz, int y, int x, bool szukajLewej, int& lewa) { return MalujCaly(wiersz, y, x, szukajLewej, lewa); }
  int Szukaj(const std::uint32_t* wiersz, int, int x, int koniec) const { return PierwszyZgodny(wiersz, x, koniec, Ziarno); }
  static constexpr bool Dosc(std::uint64_t) { return false; }
};

// Hatched, the gaps written with a marker no picture pixel has (only in a view whose fourth bytes
// are all 0xFF), set back at the end; rows without gaps painted whole. Stops once its runs prove
// long. Mapa: the kept area's, or null (a kept run is also a visited one: the map's walk, should
// it follow, skips it as well).
struct TMalowanieZnacznikami : TMalowanie {
  const std::uint64_t* Wzor;
  const std::uint32_t (*ZeZnacznikiem)[16];
  std::uint64_t Odcinki;  // runs painted with markers
  int Maluj(std::uint32_t* wiersz, int y, int x, bool szukajLewej, int& lewa) {
    if (Wzor[y & 7] == Jedynki) return MalujCaly(wiersz, y, x, szukajLewej, lewa);
    const std::uint32_t* wartosci = ZeZnacznikiem[y & 7];
    lewa = szukajLewej ? PoczatekMalujac(wiersz, x, Ziarno, TWartosciWiersza{wartosci}) : x;
    const int prawa = KoniecWartosciami(wiersz, x, Szerokosc, Ziarno, wartosci) - 1;
    ++Odcinki;
    Zaznacz(y, lewa, prawa);
    return prawa;
  }
  int Szukaj(const std::uint32_t* wiersz, int, int x, int koniec) const { return PierwszyZgodny(wiersz, x, koniec, Ziarno); }
  bool Dosc(std::uint64_t liczba) const { return liczba >= ProgMapy && liczba >= DlugiOdcinek * Odcinki; }
};

// Hatched, every run recorded in the visited map (never null here), the gaps left alone.
struct TMalowanieMapa : TMalowanie {
  const std::uint64_t* Wzor;
  const std::uint32_t (*ZZiarnem)[16];
  bool PelneBajty;  // every matching pixel equals the seed pixel
  int Maluj(std::uint32_t* wiersz, int y, int x, bool szukajLewej, int& lewa) {
    const std::uint64_t wzor = Wzor[y & 7];
    if (wzor == Jedynki) return MalujCaly(wiersz, y, x, szukajLewej, lewa);
    int prawa;
    if (PelneBajty && wzor) {
      // Whole vectors of the pattern's values can be stored, the gaps written with what they hold.
      const std::uint32_t* wartosci = ZZiarnem[y & 7];
      lewa = szukajLewej ? PoczatekMalujac(wiersz, x, Ziarno, TWartosciWiersza{wartosci}) : x;
      prawa = KoniecWartosciami(wiersz, x, Szerokosc, Ziarno, wartosci) - 1;
    } else if (!wzor) {
      lewa = szukajLewej ? PoczatekZgodnych(wiersz, x, Ziarno) : x;
      // Nothing to paint in this row: a plain search for the run's end (a tenth faster on the
      // long runs the map gets than the pattern's loop with its stores skipped).
      prawa = KoniecZgodnych(wiersz, x, Szerokosc, Ziarno) - 1;
    } else {
      lewa = szukajLewej ? PoczatekZgodnych(wiersz, x, Ziarno) : x;
      prawa = KoniecMalujacWzorem(wiersz, x, Szerokosc, Ziarno, Piksel, wzor) - 1;
      if (lewa < x) MalujOdcinekWzorem(wiersz, lewa, x - 1, Szerokosc, wzor, Piksel);
    }
    ZaznaczOdcinek(WierszMapy(y), lewa, prawa);
    return prawa;
  }
  int Szukaj(const std::uint32_t* wiersz, int y, int x, int koniec) const {
    return PierwszyNieodwiedzony(wiersz, WierszMapy(y), x, koniec, Ziarno);
  }
  static constexpr bool Dosc(std::uint64_t) { return false; }
};

}  // namespace

// Works through the stack of entries (an entry of Kierunek 0 is the seed), painting the one way
// the painter says. It stops, true, when the painter has had enough (Dosc), leaving the rest on
// the stack; otherwise it returns false when the area is done.
template <class TMalarz>
#if defined(__GNUC__)
__attribute__((flatten))
#endif
bool TWypelnianie::Przejdz(const TWidokPikseli& widok, TPrzebieg& p, TMalarz& malarz) {
  const int wysokosc = widok.Wysokosc;
  TMalarz m = malarz;  // a local copy the compiler keeps in registers
  std::uint64_t liczba = p.Liczba;
  int lewaMin = p.LewaMin, prawaMax = p.PrawaMax, gora = p.Gora, dol = p.Dol;

  bool dosc = false;
  while (!FStos.empty() && !dosc) {
    TOdcinek o = FStos.back();
    FStos.pop_back();
    if (o.Kierunek == 0) {
      int lewa;
      const int prawa = m.Maluj(widok.Wiersz(o.Y), o.Y, o.Lewa, true, lewa);
      liczba += static_cast<std::uint64_t>(prawa - lewa + 1);
      lewaMin = lewa;
      prawaMax = prawa;
      gora = dol = o.Y;
      if (o.Y > 0) FStos.push_back({o.Y - 1, lewa, prawa, -1});
      if (o.Y + 1 < wysokosc) FStos.push_back({o.Y + 1, lewa, prawa, 1});
      continue;
    }
    // A walk: row after row in one direction, as long as each row has runs. The row's pointer
    // steps along; the rows it covered widen the rectangle once, at its end.
    const int d = o.Kierunek;
    const std::ptrdiff_t krok = widok.Krok * d;
    // How far ahead, in bytes, a walk asks for its pixels; an address outside the picture is
    // only a hint that goes unused.
    const std::intptr_t przed = static_cast<std::intptr_t>(krok) * Wyprzedzenie * 4;
    const int yStart = o.Y;
    int y = o.Y, lewa0 = o.Lewa, prawa0 = o.Prawa;
    std::uint32_t* wiersz = widok.Wiersz(y);
    for (;;) {
      int x = m.Szukaj(wiersz, y, lewa0, prawa0 + 1);
      if (x > prawa0) {
        y -= d;
        break;
      }
      const bool jestDalej = static_cast<unsigned>(y + d) < static_cast<unsigned>(wysokosc);
      int dalejLewa = -1, dalejPrawa = -1;
      int prawa;
      do {
        // Only the first pixel of the entry can have its run begin before it.
        int lewa;
        prawa = m.Maluj(wiersz, y, x, x == lewa0, lewa);
        liczba += static_cast<std::uint64_t>(prawa - lewa + 1);
        lewaMin = std::min(lewaMin, lewa);
        // The row behind was searched a moment ago and is still in cache: an entry back into
        // it is made only where it has something to find, and starts there.
        if (lewa <= lewa0 - 2) {
          const int od = m.Szukaj(wiersz - krok, y - d, lewa, lewa0 - 1);
          if (od < lewa0 - 1) FStos.push_back({y - d, od, lewa0 - 2, -d});
        }
        if (prawa >= prawa0 + 2) {
          const int od = m.Szukaj(wiersz - krok, y - d, prawa0 + 2, prawa + 1);
          if (od <= prawa) FStos.push_back({y - d, od, prawa, -d});
        }
        if (jestDalej) {
          if (dalejLewa >= 0) FStos.push_back({y + d, dalejLewa, dalejPrawa, d});
          dalejLewa = lewa;
          dalejPrawa = prawa;
        }
        // Pixel prawa + 1 does not match (or lies outside), so the search goes on after it.
        x = m.Szukaj(wiersz, y, prawa + 2, prawa0 + 1);
      } while (x <= prawa0);
      prawaMax = std::max(prawaMax, prawa);
      if (dalejLewa < 0) break;
      if (m.Dosc(liczba)) {
        FStos.push_back({y + d, dalejLewa, dalejPrawa, d});
        dosc = true;
        break;
      }
      // Narrow corridors walk from row to row, each step a cache miss of its own; asking for
      // a row a few steps ahead lets those misses overlap.
      const std::intptr_t adres = reinterpret_cast<std::intptr_t>(wiersz + dalejLewa) + przed;
      __builtin_prefetch(reinterpret_cast<const void*>(adres));
      y += d;
      wiersz += krok;
      lewa0 = dalejLewa;
      prawa0 = dalejPrawa;
    }
    if (y != yStart - d) {
      gora = std::min(gora, std::min(y, yStart));
      dol = std::max(dol, std::max(y, yStart));
    }
  }
  malarz = m;
  p.Liczba = liczba;
  p.LewaMin = lewaMin;
  p.PrawaMax = prawaMax;
  p.Gora = gora;
  p.Dol = dol;
  return dosc;
}

std::uint64_t* TWypelnianie::Bity(TObszarWypelnienia* mapa) { return mapa ? mapa->FBity.get() : nullptr; }
std::size_t TWypelnianie::SlowaPasa(const TObszarWypelnienia* mapa) { return mapa ? mapa->FSlowaWiersza * 8 : 0; }

void TWypelnianie::PrzejdzWzorem(const TWidokPikseli& widok, TPrzebieg& p) {
  const std::uint32_t znacznik = FZiarno ^ 1u;
  for (int r = 0; r < 8; ++r)
    for (int i = 0; i < 16; ++i) {
      const bool wzor = (FWzor[r] >> (i & 7)) & 1;
      p.ZeZnacznikiem[r][i] = wzor ? p.Piksel : znacznik;
      p.ZZiarnem[r][i] = wzor ? p.Piksel : p.Pelne;
    }
  // Markers first where no picture pixel can look like one; the rectangle they lie in is the
  // area's when the map is never needed.
  bool doMapy = true;
  if (widok.CzwarteBajtyPelne) {
    TMalowanieZnacznikami znaczniki{{FZiarno, p.Piksel, widok.Szerokosc, Bity(FObszar), SlowaPasa(FObszar)}, FWzor, p.ZeZnacznikiem, 0};
    doMapy = Przejdz(widok, p, znaczniki);
    p.OdcinkiZnacznikow = znaczniki.Odcinki;
  }
  const TProstokat prostokatZnacznikow{p.LewaMin, p.Gora, p.PrawaMax + 1, p.Dol + 1};
  if (doMapy) {
    // The map is made only for a fill that needs it: the kept area's, or the fill's own.
    TObszarWypelnienia& mapa = FObszar ? *FObszar : FMapa;
    if (!FObszar) {
      mapa.Przygotuj(widok.Szerokosc, widok.Wysokosc);
      // Until the walk ends its bits may lie anywhere: a walk cut short is cleared in full.
      mapa.FProstokat = {0, 0, widok.Szerokosc, widok.Wysokosc};
    }
    TMalowanieMapa malarz{{FZiarno, p.Piksel, widok.Szerokosc, Bity(&mapa), SlowaPasa(&mapa)}, FWzor, p.ZZiarnem, widok.CzwarteBajtyPelne};
    Przejdz(widok, p, malarz);
    // The fill's own map is cleared at once; a kept area stays.
    if (!FObszar) {
      mapa.FProstokat = {p.LewaMin, p.Gora, p.PrawaMax + 1, p.Dol + 1};
      mapa.Porzuc();
    }
  }
  if (p.OdcinkiZnacznikow) PrzywrocZnaczniki(widok, prostokatZnacznikow, znacznik, FZiarno | 0xFF000000u);
}

TProstokat TWypelnianie::Wypelnij(const TWidokPikseli& widok, int x, int y, TColor kolor, TBrushStyle styl) {
  return Wypelnij(widok, x, y, kolor, styl, nullptr);
}

TProstokat TWypelnianie::WypelnijZapamietujac(const TWidokPikseli& widok, int x, int y, TColor kolor,
                                              TBrushStyle styl, TObszarWypelnienia& obszar) {
  return Wypelnij(widok, x, y, kolor, styl, &obszar);
}

TProstokat TWypelnianie::Wypelnij(const TWidokPikseli& widok, int x, int y, TColor kolor, TBrushStyle styl,
                                  TObszarWypelnienia* obszar) {
  FLiczbaPikseli = 0;
  FObszar = nullptr;
  if (obszar) obszar->Porzuc();
  if (!widok.Piksele || !widok.Zawiera(x, y)) return {};
  TPrzebieg p;
  p.Piksel = PikselKoloru(kolor);
  p.Pelne = widok.Wiersz(y)[x];
  FZiarno = p.Pelne & MaskaBarwy;
  bool cosDoMalowania = false;
  for (int i = 0; i < 8; ++i) {
    FWzor[i] = WierszWzoru64(styl, i);
    cosDoMalowania = cosDoMalowania || FWzor[i] != 0;
  }
  // Only where every pixel of the area holds the seed's value can one value restore them all.
  if (obszar && widok.CzwarteBajtyPelne) {
    obszar->FZapamietany = true;
    obszar->FZiarno = p.Pelne;
    obszar->FJednolite = styl == bsSolid;
    obszar->FWypelnienie = p.Piksel;
    obszar->FSzerokosc = widok.Szerokosc;
    obszar->FWysokosc = widok.Wysokosc;
  }
  // Nothing to repaint (an area kept so is empty).
  if (!cosDoMalowania || Zgodny(p.Piksel, FZiarno)) return {};
  if (obszar && obszar->FZapamietany) {
    obszar->Przygotuj(widok.Szerokosc, widok.Wysokosc);
    FObszar = obszar;
    // Until the walk ends its bits may lie anywhere: a walk cut short is cleared in full.
    obszar->FProstokat = {0, 0, widok.Szerokosc, widok.Wysokosc};
  }
  FStos.clear();
  FStos.push_back({y, x, x, 0});
  if (styl == bsSolid) {
    TMalowaniePelne malarz{{FZiarno, p.Piksel, widok.Szerokosc, Bity(FObszar), SlowaPasa(FObszar)}};
    Przejdz(widok, p, malarz);
  } else {
    PrzejdzWzorem(widok, p);
  }
  FObszar = nullptr;
  FLiczbaPikseli = p.Liczba;
  const TProstokat zmiana{p.LewaMin, p.Gora, p.PrawaMax + 1, p.Dol + 1};
  if (obszar && obszar->FZapamietany) obszar->FProstokat = zmiana;
  return zmiana;
}

TProstokat Wypelnij(const TWidokPikseli& widok, int x, int y, TColor kolor, TBrushStyle styl) {
  TWypelnianie wypelnianie;
  return wypelnianie.Wypelnij(widok, x, y, kolor, styl);
}
