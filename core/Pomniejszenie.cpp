#include "Pomniejszenie.h"

#include <algorithm>

// PASTELUNDIA_BEZ_SIMD (CMake option PASTELUNDIA_SIMD=OFF) keeps to the scalar code.
#if !defined(PASTELUNDIA_BEZ_SIMD) && (defined(__SSE2__) || defined(_M_X64))
#include <emmintrin.h>
#define PASTELUNDIA_SSE2 1
#endif

namespace {

// (x + n/2) / n rounded down, for x <= 255 n, as (x + n/2) * m >> 52 with m = ceil(2^52 / n). The
// product exceeds the true quotient by less than n / 2^44, which stays below the 1/n that separates
// a quotient from the next whole number while n < 2^22; the product stays below 2^61.
constexpr int PrzesuniecieOdwrotnosci = 52;
constexpr std::uint64_t NajwiecejPikseli = std::uint64_t{1} << 22;

inline std::uint64_t Odwrotnosc(std::uint64_t n) {
  return ((std::uint64_t{1} << PrzesuniecieOdwrotnosci) + n - 1) / n;
}

// The same with a 32-bit multiplier (what a vector lane multiplies): m = ceil(2^31 / n) fits 32
// bits for every n, and the excess, below 256 n / 2^31, stays below 1/n while n < 2^11.5.
constexpr int PrzesuniecieWektorowe = 31;
constexpr std::uint64_t NajwiecejPikseliWektorowo = 2896;

inline std::uint32_t OdwrotnoscWektorowa(std::uint64_t n) {
  return static_cast<std::uint32_t>(((std::uint64_t{1} << PrzesuniecieWektorowe) + n - 1) / n);
}

inline std::uint32_t Srednia(std::uint32_t suma, std::uint64_t polowa, std::uint64_t odwrotnosc) {
  return static_cast<std::uint32_t>(((suma + polowa) * odwrotnosc) >> PrzesuniecieOdwrotnosci);
}


// The fourth byte is no part of the colour: summed, it counts the pure-black pixels instead (1 for
// a black pixel, 0 for any other), so a view pixel knows whether it shows part of an outline.
constexpr std::uint32_t ZnacznikCzarnego = 0x01000000u;
inline std::uint32_t ZeZnacznikiem(std::uint32_t piksel) {
  const std::uint32_t kolor = piksel & MaskaBarwy;
  return kolor == 0 ? ZnacznikCzarnego : kolor;
}

// Adds the pixels of one or two picture rows (W rows from `wiersz`, the second `krok` pixels
// further), columns [0, n), to the four sums per column; the first rows of a view row store them.
// The last rows of a view row write no sums but their running totals: narastajace[4 (i + 1) + k] =
// the sum over columns j <= i of sum k, modulo 2^32, so that a view pixel's sum is the difference
// of two totals, exact whenever the true sum fits 32 bits. Two rows are added in 16-bit lanes
// before they are widened, which halves the 32-bit work of pages reduced by more than two.
template <int W, bool Pierwszy, bool Ostatni, bool ZPrzezroczystym>
void DodajWiersze(const std::uint32_t* wiersz, std::ptrdiff_t krok, int n, std::uint32_t* sumy,
                  std::uint32_t* narastajace, std::uint32_t przezroczysty, std::uint32_t tlo) {
  static_assert(W == 1 || W == 2, "one or two rows");
  int i = 0;
#ifdef PASTELUNDIA_SSE2
  const __m128i zero = _mm_setzero_si128();
  const __m128i maska = _mm_set1_epi32(static_cast<int>(MaskaBarwy));
  const __m128i szukany = _mm_set1_epi32(static_cast<int>(przezroczysty));
  const __m128i zamiana = _mm_set1_epi32(static_cast<int>(tlo));
  const __m128i znacznik = _mm_set1_epi32(static_cast<int>(ZnacznikCzarnego));
  auto wczytaj = [&](const std::uint32_t* p) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    if (ZPrzezroczystym) {
      const __m128i rowne = _mm_cmpeq_epi32(_mm_and_si128(v, maska), szukany);
      v = _mm_or_si128(_mm_and_si128(rowne, zamiana), _mm_andnot_si128(rowne, v));
    }
    v = _mm_and_si128(v, maska);
    return _mm_or_si128(v, _mm_and_si128(_mm_cmpeq_epi32(v, zero), znacznik));
  };
  __m128i suma = zero;
  if (Ostatni) _mm_storeu_si128(reinterpret_cast<__m128i*>(narastajace), zero);
  for (; i + 4 <= n; i += 4) {
    const __m128i v = wczytaj(wiersz + i);
    __m128i nisko = _mm_unpacklo_epi8(v, zero), wysoko = _mm_unpackhi_epi8(v, zero);
    if (W == 2) {
      const __m128i d = wczytaj(wiersz + krok + i);
      nisko = _mm_add_epi16(nisko, _mm_unpacklo_epi8(d, zero));
      wysoko = _mm_add_epi16(wysoko, _mm_unpackhi_epi8(d, zero));
    }
    const __m128i piksele[4] = {_mm_unpacklo_epi16(nisko, zero), _mm_unpackhi_epi16(nisko, zero),
                                _mm_unpacklo_epi16(wysoko, zero), _mm_unpackhi_epi16(wysoko, zero)};
    auto* s = reinterpret_cast<__m128i*>(sumy + std::size_t(i) * 4);
    auto* z = reinterpret_cast<__m128i*>(narastajace + std::size_t(i + 1) * 4);
    for (int k = 0; k < 4; ++k) {
      const __m128i kolumna = Pierwszy ? piksele[k] : _mm_add_epi32(_mm_loadu_si128(s + k), piksele[k]);
      if (Ostatni) {
        suma = _mm_add_epi32(suma, kolumna);
        _mm_storeu_si128(z + k, suma);
      } else {
        _mm_storeu_si128(s + k, kolumna);
      }
    }
  }
  std::uint32_t dotad[4];
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dotad), suma);
#else
  std::uint32_t dotad[4] = {0, 0, 0, 0};
  if (Ostatni) std::copy(dotad, dotad + 4, narastajace);
#endif
  auto widoczny = [&](std::uint32_t p) { return ZeZnacznikiem(ZPrzezroczystym ? Widoczny(p, przezroczysty, tlo) : p); };
  for (; i < n; ++i) {
    const std::uint32_t p = widoczny(wiersz[i]), d = W == 2 ? widoczny(wiersz[krok + i]) : 0;
    std::uint32_t* s = sumy + std::size_t(i) * 4;
    for (int k = 0; k < 4; ++k) {
      const std::uint32_t kolumna = (Pierwszy ? 0 : s[k]) + ((p >> (8 * k)) & 0xFFu) + ((d >> (8 * k)) & 0xFFu);
      if (Ostatni)
        narastajace[std::size_t(i + 1) * 4 + std::size_t(k)] = dotad[k] += kolumna;
      else
        s[k] = kolumna;
    }
  }
}

// The running totals of the columns [od, od + n) over the picture rows of a view row: an odd row
// first on its own, then the rows in pairs.
template <bool ZPrzezroczystym>
void Narastajaco(const TWidokPikseli& obraz, TPrzedzial wiersze, int od, int n, std::uint32_t* sumy,
                 std::uint32_t* narastajace, std::uint32_t przezroczysty, std::uint32_t tlo) {
  const std::ptrdiff_t krok = obraz.Krok;
  int y = wiersze.Od;
  auto wiersz = [&](int r) { return obraz.Wiersz(r) + od; };
  if ((wiersze.Do - wiersze.Od) % 2 == 1) {
    if (wiersze.Do - wiersze.Od == 1) {
      DodajWiersze<1, true, true, ZPrzezroczystym>(wiersz(y), krok, n, sumy, narastajace, przezroczysty, tlo);
      return;
    }
    DodajWiersze<1, true, false, ZPrzezroczystym>(wiersz(y), krok, n, sumy, narastajace, przezroczysty, tlo);
    ++y;
  } else {
    if (wiersze.Do - wiersze.Od == 2) {
      DodajWiersze<2, true, true, ZPrzezroczystym>(wiersz(y), krok, n, sumy, narastajace, przezroczysty, tlo);
      return;
    }
    DodajWiersze<2, true, false, ZPrzezroczystym>(wiersz(y), krok, n, sumy, narastajace, przezroczysty, tlo);
    y += 2;
  }
  for (; y + 2 < wiersze.Do; y += 2)
    DodajWiersze<2, false, false, ZPrzezroczystym>(wiersz(y), krok, n, sumy, narastajace, przezroczysty, tlo);
  DodajWiersze<2, false, true, ZPrzezroczystym>(wiersz(y), krok, n, sumy, narastajace, przezroczysty, tlo);
}

}  // namespace

TPomniejszenie::TPomniejszenie(int pikseliX, int pikseliY, int urzadzenX, int urzadzenY)
    : FPikseliX(pikseliX), FPikseliY(pikseliY) {
  if (pikseliX <= 0 || pikseliY <= 0 || urzadzenX <= 0 || urzadzenY <= 0) {
    FPikseliX = FPikseliY = 0;
    return;
  }
  FKolumny.resize(std::size_t(urzadzenX));
  FWiersze.resize(std::size_t(urzadzenY));
  FRodzajKolumny.resize(FKolumny.size());
  int najszersza = 0, najwyzsza = 0;
  for (int d = 0; d < urzadzenX; ++d) {
    const TPrzedzial k = FKolumny[std::size_t(d)] = PikseleUrzadzenia(d, urzadzenX, pikseliX);
    const int w = k.Do - k.Od;
    najszersza = std::max(najszersza, w);
    auto it = std::find(FSzerokosci.begin(), FSzerokosci.end(), w);
    if (it == FSzerokosci.end()) it = FSzerokosci.insert(FSzerokosci.end(), w);
    FRodzajKolumny[std::size_t(d)] = static_cast<std::uint8_t>(std::min<std::ptrdiff_t>(it - FSzerokosci.begin(), 255));
  }
  for (int d = 0; d < urzadzenY; ++d) {
    const TPrzedzial w = FWiersze[std::size_t(d)] = PikseleUrzadzenia(d, urzadzenY, pikseliY);
    najwyzsza = std::max(najwyzsza, w.Do - w.Od);
  }
  FWprost = std::uint64_t(najszersza) * std::uint64_t(najwyzsza) >= NajwiecejPikseli || FSzerokosci.size() > 255;
  FOdwrotnosci.resize(FSzerokosci.size());
  FMnozniki.resize(FSzerokosci.size());
  FPolowy.resize(FSzerokosci.size());
  FNajszersza = najszersza;
  FBityKolumn.resize(FKolumny.size());
  for (std::size_t d = 0; d < FKolumny.size(); ++d) {
    const TPrzedzial k = FKolumny[d];
    const int slowo = k.Od >> 6, koniec = k.Do - (slowo << 6);  // columns [k.Od, k.Do) of word `slowo` on
    if (k.Do - k.Od > 64) {
      FBityKolumn[d] = {slowo, 0, 0};
      continue;
    }
    const std::uint64_t odPoczatku = ~std::uint64_t{0} << (k.Od & 63);
    FBityKolumn[d] = {slowo, koniec >= 64 ? odPoczatku : odPoczatku & ((std::uint64_t{1} << koniec) - 1),
                      koniec > 64 ? (std::uint64_t{1} << (koniec - 64)) - 1 : 0};
  }
  // FPoczatekSlowa[w]: the first view column whose range starts in word w or later.
  FPoczatekSlowa.assign(std::size_t(((pikseliX - 1) >> 6) + 2), urzadzenX);
  for (int d = urzadzenX - 1; d >= 0; --d) FPoczatekSlowa[std::size_t(FBityKolumn[std::size_t(d)].Slowo)] = d;
  for (std::size_t w = FPoczatekSlowa.size() - 1; w-- > 0;)
    FPoczatekSlowa[w] = std::min(FPoczatekSlowa[w], FPoczatekSlowa[w + 1]);
}

bool TPomniejszenie::Dla(int pikseliX, int pikseliY, int urzadzenX, int urzadzenY) const {
  return FPikseliX == pikseliX && FPikseliY == pikseliY && int(FKolumny.size()) == urzadzenX &&
         int(FWiersze.size()) == urzadzenY && pikseliX > 0 && pikseliY > 0;
}

TProstokat TPomniejszenie::Pokazujace(const TProstokat& piksele) const {
  // The ranges' ends only grow along a row or column: the view pixels whose range meets [od, do)
  // lie between the first whose range ends after od and the first that starts at do or later.
  auto miedzy = [](const std::vector<TPrzedzial>& przedzialy, int od, int doP, int& pierwszy, int& za) {
    const auto p = std::partition_point(przedzialy.begin(), przedzialy.end(), [&](TPrzedzial z) { return z.Do <= od; });
    const auto k = std::partition_point(p, przedzialy.end(), [&](TPrzedzial z) { return z.Od < doP; });
    pierwszy = int(p - przedzialy.begin());
    za = int(k - przedzialy.begin());
  };
  TProstokat wynik;
  if (piksele.Pusty()) return wynik;
  miedzy(FKolumny, piksele.Lewa, piksele.Prawa, wynik.Lewa, wynik.Prawa);
  miedzy(FWiersze, piksele.Gora, piksele.Dol, wynik.Gora, wynik.Dol);
  return wynik.Pusty() ? TProstokat{} : wynik;
}

void TPomniejszenie::Przelicz(const TWidokPikseli& obraz, const TWidokPikseli& widok, TProstokat urzadzenia,
                              std::uint32_t przezroczysty, std::uint32_t tlo) {
  if (widok.Szerokosc != int(FKolumny.size()) || widok.Wysokosc != int(FWiersze.size())) return;
  urzadzenia = Przyciete(urzadzenia);
  if (urzadzenia.Pusty()) return;
  PrzeliczDo(obraz, urzadzenia,
             {widok.Wiersz(urzadzenia.Gora) + urzadzenia.Lewa, urzadzenia.Szerokosc(), urzadzenia.Wysokosc(), widok.Krok},
             przezroczysty, tlo);
}

void TPomniejszenie::Przelicz(const TWidokPikseli& obraz, const TWidokPikseli& widok, TProstokat urzadzenia,
                              std::uint32_t przezroczysty, std::uint32_t tlo, const TZapisanyObszar& obszar) {
  if (!obszar.Obszar || FWprost) {
    Przelicz(obraz, widok, urzadzenia, przezroczysty, tlo);
    return;
  }
  if (widok.Szerokosc != int(FKolumny.size()) || widok.Wysokosc != int(FWiersze.size())) return;
  if (obraz.Szerokosc != FPikseliX || obraz.Wysokosc != FPikseliY) return;
  urzadzenia = Przyciete(urzadzenia);
  for (int dy = urzadzenia.Gora; dy < urzadzenia.Dol; ++dy)
    PrzeliczWierszObszaru(obraz, widok.Wiersz(dy) + urzadzenia.Lewa, dy, urzadzenia.Lewa, urzadzenia.Prawa,
                          przezroczysty, tlo, obszar);
}

void TPomniejszenie::PrzeliczWierszObszaru(const TWidokPikseli& obraz, std::uint32_t* cel, int dy, int lewa,
                                           int prawa, std::uint32_t przezroczysty, std::uint32_t tlo,
                                           const TZapisanyObszar& obszar) {
  const TPrzedzial wiersze = FWiersze[std::size_t(dy)];
  const int slowoOd = FKolumny[std::size_t(lewa)].Od >> 6;
  // One word more than the columns reach: a column's second mask may name it (and is empty then).
  const int slowoDo = ((FKolumny[std::size_t(prawa - 1)].Do - 1) >> 6) + 2;
  FKtorykolwiek.resize(std::size_t(slowoDo - slowoOd));
  FKazdy.resize(FKtorykolwiek.size());
  obszar.Obszar->Kolumny(wiersze.Od, wiersze.Do, slowoOd, slowoDo, FKtorykolwiek.data(), FKazdy.data());
  if (std::all_of(FKtorykolwiek.begin(), FKtorykolwiek.end(), [](std::uint64_t b) { return b == 0; })) return;
  // A view pixel all of whose picture pixels hold the one value shows it as the sums would.
  const std::uint32_t wartosc = 0xFF000000u | (Widoczny(obszar.Wartosc, przezroczysty, tlo) & MaskaBarwy);
  const std::uint64_t* ktorykolwiek = FKtorykolwiek.data() - slowoOd;
  const std::uint64_t* kazdy = FKazdy.data() - slowoOd;
  int liczoneOd = -1;  // the first of the view pixels waiting to be computed from the picture
  auto policz = [&](int doDx) {
    if (liczoneOd < 0) return;
    PrzeliczWiersz(obraz, cel + (liczoneOd - lewa), dy, liczoneOd, doDx, przezroczysty, tlo);
    liczoneOd = -1;
  };
  auto doPoliczenia = [&](int dx) {
    if (liczoneOd < 0) liczoneOd = dx;
  };
  // Word by word: the view pixels whose ranges start in one word are decided together when the
  // area covers all or none of their columns (most of a page), one by one otherwise.
  const bool wasskie = FNajszersza <= 64;
  for (int dx = lewa; dx < prawa;) {
    const int slowo = FBityKolumn[std::size_t(dx)].Slowo;
    const int koniec = std::min(prawa, FPoczatekSlowa[std::size_t(slowo) + 1]);
    if (wasskie) {
      const int od = FKolumny[std::size_t(dx)].Od - (slowo << 6), doK = FKolumny[std::size_t(koniec - 1)].Do - (slowo << 6);
      const std::uint64_t m0 = (~std::uint64_t{0} << od) & (doK >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << doK) - 1);
      const std::uint64_t m1 = doK > 64 ? (std::uint64_t{1} << (doK - 64)) - 1 : 0;
      if (((ktorykolwiek[slowo] & m0) | (ktorykolwiek[slowo + 1] & m1)) == 0) {
        policz(dx);
        dx = koniec;
        continue;
      }
      if (obszar.JednaWartosc && (kazdy[slowo] & m0) == m0 && (kazdy[slowo + 1] & m1) == m1) {
        policz(dx);
        std::fill(cel + (dx - lewa), cel + (koniec - lewa), wartosc);
        dx = koniec;
        continue;
      }
    }
    for (; dx < koniec; ++dx) {
      const TBityKolumny& b = FBityKolumn[std::size_t(dx)];
      if (b.Pierwsze == 0) {  // wider than a word
        doPoliczenia(dx);
        continue;
      }
      if (((ktorykolwiek[b.Slowo] & b.Pierwsze) | (ktorykolwiek[b.Slowo + 1] & b.Drugie)) == 0) {
        policz(dx);
      } else if (obszar.JednaWartosc && (kazdy[b.Slowo] & b.Pierwsze) == b.Pierwsze &&
                 (kazdy[b.Slowo + 1] & b.Drugie) == b.Drugie) {
        policz(dx);
        cel[dx - lewa] = wartosc;
      } else {
        doPoliczenia(dx);
      }
    }
  }
  policz(prawa);
}

TProstokat TPomniejszenie::Przyciete(TProstokat urzadzenia) const {
  urzadzenia.Lewa = std::max(urzadzenia.Lewa, 0);
  urzadzenia.Gora = std::max(urzadzenia.Gora, 0);
  urzadzenia.Prawa = std::min(urzadzenia.Prawa, int(FKolumny.size()));
  urzadzenia.Dol = std::min(urzadzenia.Dol, int(FWiersze.size()));
  return urzadzenia;
}

void TPomniejszenie::PrzeliczDo(const TWidokPikseli& obraz, TProstokat urzadzenia, const TWidokPikseli& cel,
                                std::uint32_t przezroczysty, std::uint32_t tlo) {
  if (obraz.Szerokosc != FPikseliX || obraz.Wysokosc != FPikseliY) return;
  const TProstokat przyciete = Przyciete(urzadzenia);
  if (przyciete.Pusty() || cel.Szerokosc < urzadzenia.Szerokosc() || cel.Wysokosc < urzadzenia.Wysokosc()) return;
  for (int dy = przyciete.Gora; dy < przyciete.Dol; ++dy) {
    std::uint32_t* wiersz = cel.Wiersz(dy - urzadzenia.Gora) + (przyciete.Lewa - urzadzenia.Lewa);
    if (FWprost)
      PrzeliczWierszWprost(obraz, wiersz, dy, przyciete.Lewa, przyciete.Prawa, przezroczysty, tlo);
    else
      PrzeliczWiersz(obraz, wiersz, dy, przyciete.Lewa, przyciete.Prawa, przezroczysty, tlo);
  }
}

void TPomniejszenie::PrzeliczWiersz(const TWidokPikseli& obraz, std::uint32_t* cel, int dy, int lewa, int prawa,
                                    std::uint32_t przezroczysty, std::uint32_t tlo) {
  const TPrzedzial wiersze = FWiersze[std::size_t(dy)];
  const int od = FKolumny[std::size_t(lewa)].Od, n = FKolumny[std::size_t(prawa - 1)].Do - od;
  FSumy.resize(std::size_t(n) * 4);
  FNarastajace.resize(std::size_t(n + 1) * 4);
  if (przezroczysty != BrakPrzezroczystej)
    Narastajaco<true>(obraz, wiersze, od, n, FSumy.data(), FNarastajace.data(), przezroczysty, tlo);
  else
    Narastajaco<false>(obraz, wiersze, od, n, FSumy.data(), FNarastajace.data(), przezroczysty, tlo);
  const std::uint32_t* narastajace = FNarastajace.data();
  const std::uint64_t wysokosc = std::uint64_t(wiersze.Do - wiersze.Od);
#ifdef PASTELUNDIA_SSE2
  if (wysokosc * std::uint64_t(FNajszersza) < NajwiecejPikseliWektorowo) {
    // Four lanes at a time (blue, green, red, fourth byte): the 32-bit reciprocal of the narrower
    // rule below, two lanes per multiplication.
    for (std::size_t j = 0; j < FSzerokosci.size(); ++j) {
      const std::uint64_t liczba = wysokosc * std::uint64_t(FSzerokosci[j]);
      _mm_store_si128(reinterpret_cast<__m128i*>(&FMnozniki[j]), _mm_set1_epi32(static_cast<int>(OdwrotnoscWektorowa(liczba))));
      _mm_store_si128(reinterpret_cast<__m128i*>(&FPolowy[j]), _mm_set1_epi32(static_cast<int>(liczba / 2)));
    }
    const auto* mnozniki = reinterpret_cast<const __m128i*>(FMnozniki.data());
    const auto* polowy = reinterpret_cast<const __m128i*>(FPolowy.data());
    const __m128i nizsze = _mm_set_epi32(0, -1, 0, -1);
    for (int dx = lewa; dx < prawa; ++dx) {
      const TPrzedzial k = FKolumny[std::size_t(dx)];
      const std::size_t rodzaj = FRodzajKolumny[std::size_t(dx)];
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(narastajace + std::size_t(k.Od - od) * 4));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(narastajace + std::size_t(k.Do - od) * 4));
      const __m128i roznica = _mm_sub_epi32(b, a);
      const __m128i x = _mm_add_epi32(roznica, _mm_load_si128(polowy + rodzaj));
      const __m128i m = _mm_load_si128(mnozniki + rodzaj);
      const __m128i parzyste = _mm_srli_epi64(_mm_mul_epu32(x, m), PrzesuniecieWektorowe);
      const __m128i nieparzyste =
          _mm_slli_epi64(_mm_srli_epi64(_mm_mul_epu32(_mm_srli_epi64(x, 32), m), PrzesuniecieWektorowe), 32);
      const __m128i q = _mm_or_si128(_mm_and_si128(parzyste, nizsze), nieparzyste);
      const __m128i bajty = _mm_packus_epi16(_mm_packs_epi32(q, q), q);
      // All ones when the pixel shows no black, nothing when it does.
      const __m128i bezCzarnego = _mm_cmpeq_epi32(_mm_shuffle_epi32(roznica, 0xFF), _mm_setzero_si128());
      cel[dx - lewa] = 0xFF000000u |
                (static_cast<std::uint32_t>(_mm_cvtsi128_si32(bajty)) & static_cast<std::uint32_t>(_mm_cvtsi128_si32(bezCzarnego)));
    }
    return;
  }
#endif
  for (std::size_t j = 0; j < FSzerokosci.size(); ++j) FOdwrotnosci[j] = Odwrotnosc(wysokosc * std::uint64_t(FSzerokosci[j]));
  for (int dx = lewa; dx < prawa; ++dx) {
    const TPrzedzial k = FKolumny[std::size_t(dx)];
    const std::uint32_t* a = narastajace + std::size_t(k.Od - od) * 4;
    const std::uint32_t* b = narastajace + std::size_t(k.Do - od) * 4;
    const std::uint64_t polowa = wysokosc * std::uint64_t(k.Do - k.Od) / 2;
    const std::uint64_t m = FOdwrotnosci[FRodzajKolumny[std::size_t(dx)]];
    cel[dx - lewa] = b[3] != a[3] ? 0xFF000000u
                           : 0xFF000000u | Srednia(b[2] - a[2], polowa, m) << 16 | Srednia(b[1] - a[1], polowa, m) << 8 |
                                 Srednia(b[0] - a[0], polowa, m);
  }
}

// For a view pixel covering millions of picture pixels: 64-bit sums and a division.
void TPomniejszenie::PrzeliczWierszWprost(const TWidokPikseli& obraz, std::uint32_t* cel, int dy, int lewa, int prawa,
                                          std::uint32_t przezroczysty, std::uint32_t tlo) const {
  const TPrzedzial wiersze = FWiersze[std::size_t(dy)];
  for (int dx = lewa; dx < prawa; ++dx) {
    const TPrzedzial k = FKolumny[std::size_t(dx)];
    std::uint64_t s[4] = {0, 0, 0, 0};
    for (int y = wiersze.Od; y < wiersze.Do; ++y) {
      const std::uint32_t* wiersz = obraz.Wiersz(y);
      for (int x = k.Od; x < k.Do; ++x) {
        const std::uint32_t p = ZeZnacznikiem(Widoczny(wiersz[x], przezroczysty, tlo));
        for (int c = 0; c < 4; ++c) s[c] += (p >> (8 * c)) & 0xFFu;
      }
    }
    if (s[3] != 0) {
      cel[dx - lewa] = 0xFF000000u;
      continue;
    }
    const std::uint64_t n = std::uint64_t(wiersze.Do - wiersze.Od) * std::uint64_t(k.Do - k.Od);
    cel[dx - lewa] = 0xFF000000u | std::uint32_t((s[2] + n / 2) / n) << 16 | std::uint32_t((s[1] + n / 2) / n) << 8 |
              std::uint32_t((s[0] + n / 2) / n);
  }
}
