#include "Wypelnianie.h"

#include <algorithm>

#include "Kreskowanie.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define PASTELUNDIA_SSE2 1
#endif

namespace {

constexpr std::uint32_t MaskaKoloru = 0x00FFFFFFu;
constexpr std::uint64_t Jedynki = ~std::uint64_t{0};

inline int NajnizszyBit(std::uint64_t b) { return __builtin_ctzll(b); }

inline bool Zgodny(std::uint32_t piksel, std::uint32_t ziarno) {
  return ((piksel ^ ziarno) & MaskaKoloru) == 0;
}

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
  const __m128i m = _mm_set1_epi32(static_cast<int>(MaskaKoloru));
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
  const __m128i m = _mm_set1_epi32(static_cast<int>(MaskaKoloru));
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

// Bit i set when pixel x0 + i matches, for the n pixels from x0 (n <= 64).
inline std::uint64_t MaskaZgodnych(const std::uint32_t* wiersz, int x0, int n, std::uint32_t ziarno) {
  std::uint64_t maska = 0;
  int i = 0;
#ifdef PASTELUNDIA_SSE2
  const __m128i z = _mm_set1_epi32(static_cast<int>(ziarno));
  const __m128i m = _mm_set1_epi32(static_cast<int>(MaskaKoloru));
  const __m128i zero = _mm_setzero_si128();
  for (; i + 4 <= n; i += 4) {
    const __m128i r = _mm_and_si128(
        _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(wiersz + x0 + i)), z), m);
    maska |= static_cast<std::uint64_t>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(r, zero)))) << i;
  }
#endif
  for (; i < n; ++i) maska |= static_cast<std::uint64_t>(Zgodny(wiersz[x0 + i], ziarno)) << i;
  return maska;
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

void TWypelnianie::PrzygotujMape(int szerokosc, int wysokosc) {
  // The map is all zero between fills, so growing it keeps it so, and a new shape needs no
  // clearing either.
  FSlowaWiersza = (static_cast<std::size_t>(szerokosc) + 63) / 64;
  const std::size_t potrzeba = FSlowaWiersza * 8 * ((static_cast<std::size_t>(wysokosc) + 7) / 8);
  if (FMapa.size() < potrzeba) FMapa.resize(potrzeba, 0);
}

void TWypelnianie::ZaznaczOdcinek(std::uint64_t* mapa, int lewa, int prawa) {
  const int w1 = lewa >> 6, w2 = prawa >> 6;
  if (w1 == w2) {
    mapa[w1 << 3] |= OdBitu(lewa & 63) & DoBitu(prawa & 63);
    return;
  }
  mapa[w1 << 3] |= OdBitu(lewa & 63);
  for (int w = w1 + 1; w < w2; ++w) mapa[w << 3] = Jedynki;
  mapa[w2 << 3] |= DoBitu(prawa & 63);
}

namespace {

// Whether some pixel of [lewa, prawa] in a row is unvisited and of the seed colour: only then
// is a search of that row worth its entry.
bool CosDoZnalezienia(const std::uint64_t* mapa, const std::uint32_t* wiersz, int lewa, int prawa,
                      std::uint32_t ziarno) {
  const int w1 = lewa >> 6, w2 = prawa >> 6;
  for (int w = w1; w <= w2; ++w) {
    std::uint64_t bity = ~mapa[w << 3];
    if (w == w1) bity &= OdBitu(lewa & 63);
    if (w == w2) bity &= DoBitu(prawa & 63);
    if (!bity) continue;
    const int od = NajnizszyBit(bity);
    const int ile = 64 - __builtin_clzll(bity) - od;
    if (bity & (MaskaZgodnych(wiersz, (w << 6) + od, ile, ziarno) << od)) return true;
  }
  return false;
}

}  // namespace

// Searches row odcinek.Y between its ends for matching pixels not yet visited that touch the
// area in the row it was reached from (that row's map is the mask, so one entry can cover many
// runs of that row and still keep to 4-neighbours). Each pixel found starts a run, widened both
// ways and marked. The runs found go on as one entry in the same direction, and back towards
// the row they came from only when some pixel there beside them is not in the area yet.
bool TWypelnianie::PrzeszukajOdcinek(TOdcinek& odcinek) {
  const int y = odcinek.Y;
  FOstatniWiersz = y;
  const std::uint32_t* wiersz = FWidok.Wiersz(y);
  std::uint64_t* mapa = WierszMapy(y);
  const std::uint64_t* skad = odcinek.Kierunek ? WierszMapy(y - odcinek.Kierunek) : nullptr;
  const int dalej = odcinek.Kierunek == 0 ? 1 : odcinek.Kierunek;
  const int wstecz = y - dalej;
  const bool jestWstecz = wstecz >= 0 && wstecz < FWidok.Wysokosc;
  const std::uint64_t* mapaWstecz = jestWstecz ? WierszMapy(wstecz) : nullptr;
  const int szerokosc = FWidok.Szerokosc;
  int najmniej = szerokosc, najwiecej = -1;
  bool doTylu = odcinek.Kierunek == 0;
  int x = odcinek.Lewa;
  while (x <= odcinek.Prawa) {
    const int w = x >> 6;
    const int baza = w << 6;
    std::uint64_t kandydaci = ~mapa[w << 3] & OdBitu(x & 63);
    if (odcinek.Prawa < baza + 63) kandydaci &= DoBitu(odcinek.Prawa & 63);
    if (skad) kandydaci &= skad[w << 3];
    // Colours read for the word: bit i of zgodne for pixel baza + i, known over [znaneOd, znaneDo].
    std::uint64_t zgodne = 0;
    int znaneOd = 0, znaneDo = -1;
    if (kandydaci) {
      // Only the pixels not yet visited need their colour read; once many of them do, the
      // whole word is read, and most runs' ends then fall out of it without another look.
      znaneOd = NajnizszyBit(kandydaci);
      znaneDo = 63 - __builtin_clzll(kandydaci);
      if (znaneDo - znaneOd >= 8) {
        znaneOd = 0;
        znaneDo = std::min(63, szerokosc - 1 - baza);
      }
      zgodne = MaskaZgodnych(wiersz, baza + znaneOd, znaneDo - znaneOd + 1, FZiarno) << znaneOd;
      kandydaci &= zgodne;
    }
    int nastepny = baza + 64;
    while (kandydaci) {
      const int bit = NajnizszyBit(kandydaci);
      int lewa, prawa;
      const std::uint64_t obceNizej = ~zgodne & OdBitu(znaneOd) & (DoBitu(bit) >> 1);
      if (obceNizej)
        lewa = baza + (64 - __builtin_clzll(obceNizej));
      else
        lewa = PoczatekZgodnych(wiersz, baza + std::min(znaneOd, bit), FZiarno);
      const std::uint64_t obceWyzej = bit < 63 ? ~zgodne & OdBitu(bit + 1) & DoBitu(znaneDo) : 0;
      if (obceWyzej)
        prawa = baza + NajnizszyBit(obceWyzej) - 1;
      else
        prawa = KoniecZgodnych(wiersz, baza + std::max(znaneDo, bit) + 1, szerokosc, FZiarno) - 1;
      ZaznaczOdcinek(mapa, lewa, prawa);
      FLiczbaPikseli += static_cast<std::uint64_t>(prawa - lewa + 1);
      najmniej = std::min(najmniej, lewa);
      najwiecej = std::max(najwiecej, prawa);
      if (!doTylu && jestWstecz) doTylu = CosDoZnalezienia(mapaWstecz, FWidok.Wiersz(wstecz), lewa, prawa, FZiarno);
      // Pixel prawa + 1 does not match (or lies outside), so the search goes on after it.
      nastepny = prawa + 2;
      if (nastepny >= baza + 64) break;
      kandydaci &= OdBitu(nastepny - baza);
    }
    x = std::max(nastepny, baza + 64);
  }
  if (najwiecej < 0) return false;
  FProstokat.Lewa = std::min(FProstokat.Lewa, najmniej);
  FProstokat.Prawa = std::max(FProstokat.Prawa, najwiecej + 1);
  FProstokat.Gora = std::min(FProstokat.Gora, y);
  FProstokat.Dol = std::max(FProstokat.Dol, y + 1);
  if (doTylu && jestWstecz) FStos.push_back({wstecz, najmniej, najwiecej, -dalej});
  if (y + dalej < 0 || y + dalej >= FWidok.Wysokosc) return false;
  // Narrow corridors walk from row to row, each step a cache miss of its own; asking for the
  // next rows early lets those misses overlap.
  for (int k = 2; k <= 4; ++k) {
    const int yk = y + k * dalej;
    if (yk < 0 || yk >= FWidok.Wysokosc) break;
    __builtin_prefetch(FWidok.Wiersz(yk) + najmniej);
  }
  // The next row goes on at once, without a trip through the stack.
  odcinek = {y + dalej, najmniej, najwiecej, dalej};
  return true;
}

// The search of one entry is inlined into this loop: a step along a narrow corridor is
// short, and a call per step shows in the timings.
#if defined(__GNUC__)
__attribute__((flatten))
#endif
bool TWypelnianie::ZnajdzObszar(const TWidokPikseli& widok, int x, int y) {
  Porzuc();
  if (!widok.Piksele || !widok.Zawiera(x, y)) return false;
  FWidok = widok;
  PrzygotujMape(widok.Szerokosc, widok.Wysokosc);
  FZiarno = widok.Wiersz(y)[x] & MaskaKoloru;
  FProstokat = {widok.Szerokosc, widok.Wysokosc, 0, 0};
  FLiczbaPikseli = 0;
  FStos.clear();
  FStos.push_back({y, x, x, 0});
  while (!FStos.empty()) {
    TOdcinek odcinek = FStos.back();
    FStos.pop_back();
    while (PrzeszukajOdcinek(odcinek)) {
    }
  }
  return true;
}

bool TWypelnianie::NalezyDoObszaru(int x, int y) const {
  if (FProstokat.Pusty() || x < FProstokat.Lewa || y < FProstokat.Gora || x >= FProstokat.Prawa ||
      y >= FProstokat.Dol)
    return false;
  return (WierszMapy(y)[(x >> 6) << 3] >> (x & 63)) & 1;
}

void TWypelnianie::WyczyscMape() {
  if (FProstokat.Pusty()) return;
  const int w1 = FProstokat.Lewa >> 6, w2 = (FProstokat.Prawa - 1) >> 6;
  for (int y = FProstokat.Gora; y < FProstokat.Dol; ++y) {
    std::uint64_t* mapa = WierszMapy(y);
    for (int w = w1; w <= w2; ++w) mapa[w << 3] = 0;
  }
}

void TWypelnianie::Porzuc() {
  WyczyscMape();
  FProstokat = {};
  FLiczbaPikseli = 0;
}

namespace {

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
  alignas(16) static const std::uint32_t Maski[16][4] = {
      {0, 0, 0, 0}, {~0u, 0, 0, 0}, {0, ~0u, 0, 0}, {~0u, ~0u, 0, 0},
      {0, 0, ~0u, 0}, {~0u, 0, ~0u, 0}, {0, ~0u, ~0u, 0}, {~0u, ~0u, ~0u, 0},
      {0, 0, 0, ~0u}, {~0u, 0, 0, ~0u}, {0, ~0u, 0, ~0u}, {~0u, ~0u, 0, ~0u},
      {0, 0, ~0u, ~0u}, {~0u, 0, ~0u, ~0u}, {0, ~0u, ~0u, ~0u}, {~0u, ~0u, ~0u, ~0u}};
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const unsigned czworka = static_cast<unsigned>(bity >> i) & 0xFu;
    if (!czworka) continue;
    auto* adres = reinterpret_cast<__m128i*>(p + i);
    if (czworka == 0xF) {
      _mm_storeu_si128(adres, kolor);
      continue;
    }
    const __m128i m = _mm_load_si128(reinterpret_cast<const __m128i*>(Maski[czworka]));
    _mm_storeu_si128(adres, _mm_or_si128(_mm_andnot_si128(m, _mm_loadu_si128(adres)), _mm_and_si128(m, kolor)));
  }
  for (; i < n; ++i)
    if ((bity >> i) & 1) p[i] = piksel;
#else
  for (int i = 0; i < n; ++i)
    if ((bity >> i) & 1) p[i] = piksel;
#endif
}

}  // namespace

TProstokat TWypelnianie::Maluj(TColor kolor, TBrushStyle styl) {
  const TProstokat obszar = FProstokat;
  if (obszar.Pusty()) return {};
  std::uint64_t wzor[8];
  bool cosDoMalowania = false;
  for (int i = 0; i < 8; ++i) {
    wzor[i] = WierszWzoru64(styl, i);
    cosDoMalowania = cosDoMalowania || wzor[i] != 0;
  }
  if (!cosDoMalowania) {
    Porzuc();
    return {};
  }
  const std::uint32_t piksel = PikselKoloru(kolor);
  const int w1 = obszar.Lewa >> 6, w2 = (obszar.Prawa - 1) >> 6;
  const int szerokosc = FWidok.Szerokosc;
  // Rows in the order that starts where the search ended, while they may still be cached.
  const bool odDolu = FOstatniWiersz - obszar.Gora > obszar.Dol - 1 - FOstatniWiersz;
  for (int i = 0; i < obszar.Wysokosc(); ++i) {
    const int y = odDolu ? obszar.Dol - 1 - i : obszar.Gora + i;
    std::uint64_t* mapa = WierszMapy(y);
    std::uint32_t* wiersz = FWidok.Wiersz(y);
    const std::uint64_t wzorWiersza = wzor[y & 7];
    for (int w = w1; w <= w2; ++w) {
      const std::uint64_t bity = mapa[w << 3] & wzorWiersza;
      mapa[w << 3] = 0;
      if (bity) MalujSlowo(wiersz + (w << 6), bity, std::min(64, szerokosc - (w << 6)), piksel);
    }
  }
  FProstokat = {};
  FLiczbaPikseli = 0;
  return obszar;
}

TProstokat Wypelnij(const TWidokPikseli& widok, int x, int y, TColor kolor, TBrushStyle styl) {
  TWypelnianie wypelnianie;
  if (!wypelnianie.ZnajdzObszar(widok, x, y)) return {};
  return wypelnianie.Maluj(kolor, styl);
}
