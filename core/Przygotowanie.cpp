#include "Przygotowanie.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Picture-sized maps are not zeroed when made: the first pass over one writes every element in
// row stripes, so the fresh memory is first touched by the threads together (the kernel's work
// on first touch is a good part of the preparation's cost), not by one thread zeroing it.
template <class T>
struct TBezZerowania : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = TBezZerowania<U>;
  };
  TBezZerowania() = default;
  template <class U>
  TBezZerowania(const TBezZerowania<U>&) noexcept {}
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... A>
  void construct(U* p, A&&... a) {
    ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
  }
};
using TMapa = std::vector<std::uint8_t, TBezZerowania<std::uint8_t>>;

constexpr std::uint32_t Kolor24 = 0xFFFFFFu;
inline std::uint32_t Barwa(std::uint32_t p) { return p & Kolor24; }

// How many threads share a picture's rows: a few for a big picture, the caller's own for a small one.
inline int Watki(std::int64_t piksele) {
  const unsigned dostepne = std::max(1u, std::thread::hardware_concurrency());
  return piksele < (1 << 20) ? 1 : static_cast<int>(std::min(4u, dostepne));
}

// Rows [0, wysokosc) in `watki` stripes, f(stripe, first row, row past the last), stripe 0 on the
// caller's thread.
template <class F>
void RownoleglePasy(int wysokosc, int watki, F&& f) {
  if (watki == 1) {
    f(0, 0, wysokosc);
    return;
  }
  std::vector<std::thread> pula;
  for (int i = 1; i < watki; ++i)
    pula.emplace_back([&, i] { f(i, wysokosc * i / watki, wysokosc * (i + 1) / watki); });
  f(0, 0, wysokosc / watki);
  for (std::thread& t : pula) t.join();
}

template <class F>
void Rownolegle(int wysokosc, std::int64_t piksele, F&& f) {
  RownoleglePasy(wysokosc, Watki(piksele), [&](int, int y0, int y1) { f(y0, y1); });
}

// A pixel's row from its index with no division: through the width's reciprocal, mended by a step.
struct TWiersze {
  std::uint32_t W;
  double Odwrotnosc;
  explicit TWiersze(int w) : W(static_cast<std::uint32_t>(w)), Odwrotnosc(1.0 / w) {}
  std::uint32_t Y(std::uint32_t i) const {
    auto y = static_cast<std::uint32_t>(static_cast<double>(i) * Odwrotnosc);
    if (y * W > i)
      --y;
    else if ((y + 1) * W <= i)
      ++y;
    return y;
  }
};

// A wait for all of a few threads, again and again.
class TBariera {
 public:
  explicit TBariera(int ile) : Ile(ile) {}
  void Czekaj() {
    std::unique_lock<std::mutex> blokada(Zamek);
    const unsigned pokolenie = Pokolenie;
    if (++Czeka == Ile) {
      Czeka = 0;
      ++Pokolenie;
      Zmiana.notify_all();
    } else {
      Zmiana.wait(blokada, [&] { return pokolenie != Pokolenie; });
    }
  }

 private:
  std::mutex Zamek;
  std::condition_variable Zmiana;
  const int Ile;
  int Czeka = 0;
  unsigned Pokolenie = 0;
};

// Whether pixel x of row s has a neighbour of its colour (or is pure black).
inline bool Twardy(const std::uint32_t* g, const std::uint32_t* s, const std::uint32_t* d, int x, int W) {
  const std::uint32_t p = Barwa(s[x]);
  if (p == 0) return true;
  if ((x + 1 < W && Barwa(s[x + 1]) == p) || (x > 0 && Barwa(s[x - 1]) == p)) return true;
  for (const std::uint32_t* r : {g, d})
    if (r && (Barwa(r[x]) == p || (x > 0 && Barwa(r[x - 1]) == p) || (x + 1 < W && Barwa(r[x + 1]) == p))) return true;
  return false;
}

// Marks (1) the pixels of row s without a neighbour of their colour that are not pure black; the
// middle of the row a straight loop (vector code), its two ends through Twardy.
void MiekkieWiersza(const std::uint32_t* g, const std::uint32_t* s, const std::uint32_t* d, int W, std::uint8_t* __restrict znak) {
  const std::uint32_t* __restrict sr = s;
  if (W >= 3) {
    if (g && d) {
      const std::uint32_t* __restrict gg = g;
      const std::uint32_t* __restrict dd = d;
      for (int x = 1; x + 1 < W; ++x) {
        const std::uint32_t p = sr[x] & Kolor24;
        // Bitwise, not short-circuit: no branch in the loop.
        const unsigned twardy = unsigned(p == 0) | unsigned(p == (sr[x - 1] & Kolor24)) | unsigned(p == (sr[x + 1] & Kolor24)) |
                                unsigned(p == (gg[x - 1] & Kolor24)) | unsigned(p == (gg[x] & Kolor24)) | unsigned(p == (gg[x + 1] & Kolor24)) |
                                unsigned(p == (dd[x - 1] & Kolor24)) | unsigned(p == (dd[x] & Kolor24)) | unsigned(p == (dd[x + 1] & Kolor24));
        znak[x] = static_cast<std::uint8_t>(twardy ^ 1u);
      }
    } else {
      for (int x = 1; x + 1 < W; ++x) znak[x] = !Twardy(g, s, d, x, W);
    }
  }
  znak[0] = !Twardy(g, s, d, 0, W);
  if (W > 1) znak[W - 1] = !Twardy(g, s, d, W - 1, W);
}

// Of the pixels without a neighbour of their colour: how many, how many are grey-ish (soft
// edges of lines and noisy paper are; the stray colours of a picture that is no page are not),
// and the rectangle they lie in.
struct TMiekkie {
  std::uint64_t Wszystkie = 0, Szare = 0;
  TProstokat Obszar{1 << 30, 1 << 30, -1, -1};
};

TMiekkie Miekkie(const TWidokPikseli& o) {
  TMiekkie wynik;
  const int W = o.Szerokosc, H = o.Wysokosc;
  // A share is all that is asked: every fourth row of a big picture tells it.
  const int krok = static_cast<std::int64_t>(W) * H > (1 << 22) ? 4 : 1;
  std::mutex zbior;
  Rownolegle(H, static_cast<std::int64_t>(W) * H, [&](int y0, int y1) {
    TMiekkie m;
    std::vector<std::uint8_t> znak(static_cast<std::size_t>(W));
    for (int y = (y0 + krok - 1) / krok * krok; y < y1; y += krok) {
      const std::uint32_t* g = y > 0 ? o.Wiersz(y - 1) : nullptr;
      const std::uint32_t* s = o.Wiersz(y);
      const std::uint32_t* d = y + 1 < H ? o.Wiersz(y + 1) : nullptr;
      MiekkieWiersza(g, s, d, W, znak.data());
      // Counted in a straight loop; the row's first and last soft pixels widen the rectangle.
      const std::uint8_t* __restrict z = znak.data();
      const std::uint32_t* __restrict sr = s;
      std::uint32_t wszystkie = 0, szare = 0;
      for (int x = 0, w = W; x < w; ++x) {
        const std::uint32_t p = sr[x];
        const std::uint32_t r = (p >> 16) & 0xFF, gg = (p >> 8) & 0xFF, b = p & 0xFF;
        const std::uint32_t rozpietosc = std::max(r, std::max(gg, b)) - std::min(r, std::min(gg, b));
        wszystkie += z[x];
        szare += z[x] & static_cast<std::uint32_t>(rozpietosc < 64);
      }
      if (!wszystkie) continue;
      m.Wszystkie += wszystkie;
      m.Szare += szare;
      int pierwszy = 0, ostatni = W - 1;
      while (!z[pierwszy]) ++pierwszy;
      while (!z[ostatni]) --ostatni;
      m.Obszar = {std::min(m.Obszar.Lewa, pierwszy), std::min(m.Obszar.Gora, y), std::max(m.Obszar.Prawa, ostatni + 1),
                  std::max(m.Obszar.Dol, y + 1)};
    }
    const std::lock_guard<std::mutex> blokada(zbior);
    wynik.Wszystkie += m.Wszystkie;
    wynik.Szare += m.Szare;
    wynik.Obszar = {std::min(wynik.Obszar.Lewa, m.Obszar.Lewa), std::min(wynik.Obszar.Gora, m.Obszar.Gora),
                    std::max(wynik.Obszar.Prawa, m.Obszar.Prawa), std::max(wynik.Obszar.Dol, m.Obszar.Dol)};
  });
  return wynik;
}

bool WierszeCzyste(const TWidokPikseli& o, int y0, int y1, const std::atomic<bool>& przerwij) {
  const int W = o.Szerokosc, H = o.Wysokosc;
  // Pixel by pixel: on a clean picture a pixel's first neighbour or two tell it (a straight loop
  // over all eight was slower).
  for (int y = y0; y < y1; ++y) {
    if (przerwij.load(std::memory_order_relaxed)) return false;
    const std::uint32_t* g = y > 0 ? o.Wiersz(y - 1) : nullptr;
    const std::uint32_t* s = o.Wiersz(y);
    const std::uint32_t* d = y + 1 < H ? o.Wiersz(y + 1) : nullptr;
    for (int x = 0; x < W; ++x)
      if (!Twardy(g, s, d, x, W)) return false;
  }
  return true;
}

// The picture with its paper made white: each channel divided by the paper's level around it, so
// uneven light, shadow and tint go before any threshold.
struct TSkorygowany {
  int W = 0, H = 0;
  TMapa Ciemnosc;  // 255 - luma of the corrected colour
  TMapa Nasycenie;  // max - min channel of the corrected colour
  TMapa Papier;     // the paper's own luma there (the light it had), a row for every few rows
  std::vector<std::uint32_t> WierszPapieru;  // per row: its row in Papier
  const std::uint8_t* PapierWiersza(int y) const { return Papier.data() + static_cast<std::size_t>(WierszPapieru[y]) * W; }
  std::size_t Indeks(int x, int y) const { return static_cast<std::size_t>(y) * W + x; }
};

// The paper's level per channel on a grid of blocks: a high percentile of each block, the highest
// of the blocks around (a block full of ink or colour takes its neighbours' paper), smoothed.
void TloSiatki(const TWidokPikseli& o, int bok, int gw, int gh, std::vector<float> (&tlo)[3]) {
  std::vector<std::uint16_t> poziom[3];
  for (auto& p : poziom) p.assign(static_cast<std::size_t>(gw) * gh, 255);
  // About a thousand pixels of each block are enough for its percentile.
  const int krok = std::max(1, bok / 32);
  // Rows of blocks in parallel: a block's samples lie rows of the picture apart.
  RownoleglePasy(gh, std::min(gh, Watki(static_cast<std::int64_t>(o.Szerokosc) * o.Wysokosc)), [&](int, int by0, int by1) {
  std::vector<int> hist(3 * 256);
  for (int by = by0; by < by1; ++by)
    for (int bx = 0; bx < gw; ++bx) {
      std::fill(hist.begin(), hist.end(), 0);
      int n = 0;
      const int x1 = std::min(o.Szerokosc, (bx + 1) * bok), y1 = std::min(o.Wysokosc, (by + 1) * bok);
      for (int y = by * bok; y < y1; y += krok) {
        const std::uint32_t* r = o.Wiersz(y);
        for (int x = bx * bok; x < x1; x += krok) {
          const std::uint32_t p = r[x];
          ++hist[(p >> 16) & 0xFF];
          ++hist[256 + ((p >> 8) & 0xFF)];
          ++hist[512 + (p & 0xFF)];
          ++n;
        }
      }
      const int cel = n - n / 5;  // the 80th percentile
      for (int k = 0; k < 3; ++k) {
        int suma = 0, v = 0;
        for (; v < 256; ++v) {
          suma += hist[k * 256 + v];
          if (suma > cel) break;
        }
        poziom[k][static_cast<std::size_t>(by) * gw + bx] = static_cast<std::uint16_t>(std::min(v, 255));
      }
    }
  });
  for (int k = 0; k < 3; ++k) {
    std::vector<float> m(poziom[k].size());
    for (int by = 0; by < gh; ++by)
      for (int bx = 0; bx < gw; ++bx) {
        int najw = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int yy = by + dy, xx = bx + dx;
            if (yy < 0 || xx < 0 || yy >= gh || xx >= gw) continue;
            najw = std::max<int>(najw, poziom[k][static_cast<std::size_t>(yy) * gw + xx]);
          }
        m[static_cast<std::size_t>(by) * gw + bx] = static_cast<float>(std::max(najw, 16));
      }
    for (int przejscie = 0; przejscie < 2; ++przejscie) {
      std::vector<float> w(m.size());
      for (int by = 0; by < gh; ++by)
        for (int bx = 0; bx < gw; ++bx) {
          float s = 0;
          int n = 0;
          for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
              const int yy = by + dy, xx = bx + dx;
              if (yy < 0 || xx < 0 || yy >= gh || xx >= gw) continue;
              s += m[static_cast<std::size_t>(yy) * gw + xx];
              ++n;
            }
          w[static_cast<std::size_t>(by) * gw + bx] = s / static_cast<float>(n);
        }
      m.swap(w);
    }
    tlo[k] = std::move(m);
  }
}

void Skoryguj(const TWidokPikseli& o, TSkorygowany& s) {
  const int W = o.Szerokosc, H = o.Wysokosc;
  s.W = W;
  s.H = H;
  const std::size_t N = static_cast<std::size_t>(W) * H;
  s.Ciemnosc.resize(N);
  s.Nasycenie.resize(N);
  s.WierszPapieru.resize(static_cast<std::size_t>(H));
  const int bok = std::clamp(std::min(W, H) / 24, 16, 256);
  const int gw = (W + bok - 1) / bok, gh = (H + bok - 1) / bok;
  std::vector<float> tlo[3];
  TloSiatki(o, bok, gw, gh, tlo);
  // Each pixel's place between the blocks' centres, once per column.
  std::vector<int> kx(W);
  std::vector<float> wx(W);
  for (int x = 0; x < W; ++x) {
    const float f = std::clamp((static_cast<float>(x) + 0.5f) / static_cast<float>(bok) - 0.5f, 0.f,
                               static_cast<float>(gw - 1));
    kx[x] = std::min(static_cast<int>(f), std::max(gw - 2, 0));
    wx[x] = gw > 1 ? f - static_cast<float>(kx[x]) : 0.f;
  }
  // Runs of columns between the same two blocks' centres: straight loops along each.
  struct TKolumny {
    int X0, X1, K, K2;
  };
  std::vector<TKolumny> kolumny;
  for (int x = 0; x < W; ++x)
    if (kolumny.empty() || kolumny.back().K != kx[x])
      kolumny.push_back({x, x + 1, kx[x], std::min(kx[x] + 1, gw - 1)});
    else
      kolumny.back().X1 = x + 1;
  // The paper's level is kept once for every four rows (a stripe has its own row where a four
  // crosses its edge).
  const int watki = Watki(static_cast<std::int64_t>(N));
  std::vector<std::uint32_t> grupy(static_cast<std::size_t>(watki) + 1, 0);
  for (int t = 0; t < watki; ++t) {
    const int y0 = H * t / watki, y1 = H * (t + 1) / watki;
    grupy[t + 1] = grupy[t] + static_cast<std::uint32_t>(y1 > y0 ? (y1 - 1) / 4 - y0 / 4 + 1 : 0);
  }
  s.Papier.resize(static_cast<std::size_t>(grupy[watki]) * W);
  RownoleglePasy(H, watki, [&](int t, int y0, int y1) {
    std::vector<float> wiersz(3 * static_cast<std::size_t>(gw)), odwrotnosc(3 * static_cast<std::size_t>(gw));
    std::vector<std::uint16_t> zysk(3 * static_cast<std::size_t>(W));
    std::vector<float> poziom(3 * static_cast<std::size_t>(W));
    std::uint8_t* poziomPapieru = nullptr;
    for (int y = y0; y < y1; ++y) {
      s.WierszPapieru[y] = grupy[t] + static_cast<std::uint32_t>(y / 4 - y0 / 4);
      // The paper's level changes over a block's size, not from row to row: the gains of a row
      // serve the next three too. Rows go in fours from the picture's top, whatever the stripes,
      // so that the page comes out the same whichever number of threads prepares it.
      if (y == y0 || y % 4 == 0) {
      const float f = std::clamp((static_cast<float>(y / 4 * 4) + 0.5f) / static_cast<float>(bok) - 0.5f, 0.f,
                                 static_cast<float>(gh - 1));
      const int ky = std::min(static_cast<int>(f), std::max(gh - 2, 0));
      const float wy = gh > 1 ? f - static_cast<float>(ky) : 0.f;
      const int ky2 = std::min(ky + 1, gh - 1);
      for (int k = 0; k < 3; ++k)
        for (int bx = 0; bx < gw; ++bx) {
          wiersz[k * gw + bx] = tlo[k][static_cast<std::size_t>(ky) * gw + bx] * (1 - wy) +
                                tlo[k][static_cast<std::size_t>(ky2) * gw + bx] * wy;
          // The gain between two blocks' centres is taken straight, not as one over the level.
          odwrotnosc[k * gw + bx] = 255.f * 256.f / wiersz[k * gw + bx];
        }
      for (const TKolumny& c : kolumny)
        for (int k = 0; k < 3; ++k) {
          const float a = wiersz[k * gw + c.K], b = wiersz[k * gw + c.K2];
          const float za = odwrotnosc[k * gw + c.K], zb = odwrotnosc[k * gw + c.K2];
          float* __restrict tk = poziom.data() + k * static_cast<std::size_t>(W);
          std::uint16_t* __restrict zk = zysk.data() + k * static_cast<std::size_t>(W);
          const float* __restrict w = wx.data();
          for (int x = c.X0; x < c.X1; ++x) {
            tk[x] = a * (1 - w[x]) + b * w[x];
            zk[x] = static_cast<std::uint16_t>(za * (1 - w[x]) + zb * w[x]);
          }
        }
      {
        const float* __restrict t0 = poziom.data();
        const float* __restrict t1 = t0 + W;
        const float* __restrict t2 = t1 + W;
        poziomPapieru = s.Papier.data() + static_cast<std::size_t>(s.WierszPapieru[y]) * W;
        std::uint8_t* __restrict pp = poziomPapieru;
        for (int x = 0, w = W; x < w; ++x) pp[x] = static_cast<std::uint8_t>(std::clamp(0.3f * t0[x] + 0.59f * t1[x] + 0.11f * t2[x], 16.f, 255.f));
      }
      }
      const std::uint32_t* __restrict r = o.Wiersz(y);
      const std::size_t i0 = s.Indeks(0, y);
      // A channel's gain per column apart, so that the loop is straight (vector code).
      const std::uint16_t* __restrict zr = zysk.data();
      const std::uint16_t* __restrict zg = zr + W;
      const std::uint16_t* __restrict zb = zg + W;
      std::uint8_t* __restrict ciemnosc = s.Ciemnosc.data() + i0;
      std::uint8_t* __restrict nasycenie = s.Nasycenie.data() + i0;
      const int szerokosc = W;
      for (int x = 0; x < szerokosc; ++x) {
        const std::uint32_t p = r[x];
        const std::uint32_t R = std::min<std::uint32_t>(255, (((p >> 16) & 0xFF) * zr[x]) >> 8);
        const std::uint32_t G = std::min<std::uint32_t>(255, (((p >> 8) & 0xFF) * zg[x]) >> 8);
        const std::uint32_t B = std::min<std::uint32_t>(255, ((p & 0xFF) * zb[x]) >> 8);
        ciemnosc[x] = static_cast<std::uint8_t>(255 - ((R * 77 + G * 150 + B * 29) >> 8));
        nasycenie[x] = static_cast<std::uint8_t>(std::max(R, std::max(G, B)) - std::min(R, std::min(G, B)));
      }
    }
  });
}

// Two maps smoothed 1 2 1 by 1 2 1 in place, three rows of horizontal sums at a time; the
// picture's edge repeated. Each stripe of rows takes the rows just outside it as they were before
// any stripe wrote. poWierszu(stripe, y) once row y of both is done.
template <class F>
void Wygladz(TMapa& m0, TMapa& m1, int W, int H, F&& poWierszu) {
  auto poziomo = [W](const std::uint8_t* __restrict r, std::uint16_t* __restrict o) {
    o[0] = static_cast<std::uint16_t>(3 * r[0] + r[std::min(1, W - 1)]);
    for (int x = 1; x + 1 < W; ++x) o[x] = static_cast<std::uint16_t>(r[x - 1] + 2 * r[x] + r[x + 1]);
    if (W > 1) o[W - 1] = static_cast<std::uint16_t>(r[W - 2] + 3 * r[W - 1]);
  };
  TMapa* const mapy[2] = {&m0, &m1};
  const int watki = Watki(static_cast<std::int64_t>(W) * H);
  // The sums of the row above and below each stripe, taken before the stripes run.
  std::vector<std::uint16_t> krawedzie(4 * static_cast<std::size_t>(watki) * W);
  auto krawedz = [&](int m, int t, int dol) { return krawedzie.data() + ((static_cast<std::size_t>(t) * 2 + m) * 2 + dol) * W; };
  for (int m = 0; m < 2; ++m)
    for (int t = 0; t < watki; ++t) {
      const int y0 = H * t / watki, y1 = H * (t + 1) / watki;
      poziomo(mapy[m]->data() + static_cast<std::size_t>(std::max(y0 - 1, 0)) * W, krawedz(m, t, 0));
      poziomo(mapy[m]->data() + static_cast<std::size_t>(std::min(y1, H - 1)) * W, krawedz(m, t, 1));
    }
  RownoleglePasy(H, watki, [&](int t, int y0, int y1) {
    if (y0 >= y1) return;
    std::vector<std::uint16_t> pierscien(6 * static_cast<std::size_t>(W));
    std::uint16_t* g[2] = {pierscien.data(), pierscien.data() + 3 * static_cast<std::size_t>(W)};
    std::uint16_t* sr[2] = {g[0] + W, g[1] + W};
    std::uint16_t* d[2] = {sr[0] + W, sr[1] + W};
    for (int m = 0; m < 2; ++m) {
      std::copy_n(krawedz(m, t, 0), W, g[m]);
      poziomo(mapy[m]->data() + static_cast<std::size_t>(y0) * W, sr[m]);
    }
    for (int y = y0; y < y1; ++y) {
      for (int m = 0; m < 2; ++m) {
        std::uint8_t* wiersze = mapy[m]->data();
        if (y + 1 < y1)
          poziomo(wiersze + static_cast<std::size_t>(y + 1) * W, d[m]);
        else
          std::copy_n(krawedz(m, t, 1), W, d[m]);
        std::uint8_t* __restrict o = wiersze + static_cast<std::size_t>(y) * W;
        const std::uint16_t* __restrict a = g[m];
        const std::uint16_t* __restrict b = sr[m];
        const std::uint16_t* __restrict c = d[m];
        for (int x = 0, w = W; x < w; ++x) o[x] = static_cast<std::uint8_t>((a[x] + 2 * b[x] + c[x] + 8) >> 4);
        std::swap(g[m], sr[m]);
        std::swap(sr[m], d[m]);
      }
      poWierszu(t, y);
    }
  });
}

int Percentyl(const std::vector<std::uint64_t>& hist, double ulamek) {
  std::uint64_t n = 0;
  for (auto h : hist) n += h;
  if (n == 0) return 0;
  const auto cel = static_cast<std::uint64_t>(static_cast<double>(n) * ulamek);
  std::uint64_t suma = 0;
  for (std::size_t v = 0; v < hist.size(); ++v) {
    suma += hist[v];
    if (suma > cel) return static_cast<int>(v);
  }
  return static_cast<int>(hist.size()) - 1;
}

// Connected parts of a map of classes, found run by run: each maximal run of one value in a row
// for which `wybierz(value)` holds is joined with the runs of the same value above it that touch
// it (4- or 8-connected). A line drawing's rows hold a few dozen runs, so this costs little more
// than one pass over the map.
struct TBieg {
  int Y, X0, X1;  // pixels [X0, X1) of row Y
};
struct TCzesci {
  std::vector<TBieg> Biegi;
  std::vector<std::uint32_t> Czesc;      // per run
  std::vector<std::uint64_t> Rozmiar;    // per part, in pixels
  TMapa Wartosc;     // per part
  std::vector<std::uint32_t> Poczatek;   // per part: its runs are Kolejnosc[Poczatek[c] .. Poczatek[c + 1])
  std::vector<std::uint32_t> Kolejnosc;
  template <class F>
  void ZaBiegami(std::uint32_t c, F&& f) const {
    for (std::uint32_t k = Poczatek[c]; k < Poczatek[c + 1]; ++k) f(Biegi[Kolejnosc[k]]);
  }
};

// The end of the run of value v that starts at x: eight bytes at a time over long runs.
inline int KoniecBiegu(const std::uint8_t* r, int x, int W, std::uint8_t v) {
  const std::uint64_t wzor = 0x0101010101010101ull * v;
  int k = x + 1;
  while (k + 8 <= W) {
    std::uint64_t slowo;
    std::memcpy(&slowo, r + k, 8);
    const std::uint64_t rozne = slowo ^ wzor;
    if (rozne) return k + (__builtin_ctzll(rozne) >> 3);
    k += 8;
  }
  while (k < W && r[k] == v) ++k;
  return k;
}

// Joins the runs [i0, i1) of row y with those [j0, j1) of the row above that touch them.
template <class Korzen>
void ZlaczZWierszemWyzej(const std::vector<TBieg>& biegi, std::vector<std::uint32_t>& rodzic, Korzen&& korzen,
                         std::size_t i0, std::size_t i1, std::size_t j0, std::size_t j1, const std::uint8_t* wyzej,
                         const std::uint8_t* r, bool osiem) {
  std::size_t j = j0;
  const int dosieg = osiem ? 1 : 0;
  for (std::size_t i = i0; i < i1; ++i) {
    const TBieg& b = biegi[i];
    while (j < j1 && biegi[j].X1 + dosieg <= b.X0) ++j;
    for (std::size_t k = j; k < j1 && biegi[k].X0 < b.X1 + dosieg; ++k) {
      if (wyzej[biegi[k].X0] != r[b.X0]) continue;
      const std::uint32_t a = korzen(static_cast<std::uint32_t>(i)), d = korzen(static_cast<std::uint32_t>(k));
      if (a != d) rodzic[std::max(a, d)] = std::min(a, d);
    }
  }
}

template <class Wybierz>
TCzesci Podziel(const TMapa& mapa, int W, int H, bool osiem, Wybierz&& wybierz) {
  TCzesci c;
  // Row stripes are split into runs and joined within themselves in parallel, then the stripes
  // are joined at their edges; the parts are numbered in run order, as one pass would number them.
  struct TPas {
    int Y0 = 0, Y1 = 0;
    std::vector<TBieg> Biegi;
    std::vector<std::uint32_t> Rodzic;
    std::size_t OstatniWiersz = 0;  // where its last row's runs begin
  };
  std::vector<TPas> pasy;
  std::mutex zbior;
  Rownolegle(H, static_cast<std::int64_t>(W) * H, [&](int y0, int y1) {
    TPas pas;
    pas.Y0 = y0;
    pas.Y1 = y1;
    auto korzen = [&](std::uint32_t a) {
      while (pas.Rodzic[a] != a) a = pas.Rodzic[a] = pas.Rodzic[pas.Rodzic[a]];
      return a;
    };
    std::size_t poprzedni0 = 0, poprzedni1 = 0;
    for (int y = y0; y < y1; ++y) {
      const std::uint8_t* r = mapa.data() + static_cast<std::size_t>(y) * W;
      const std::size_t biezacy0 = pas.Biegi.size();
      for (int x = 0; x < W;) {
        const std::uint8_t v = r[x];
        const int k = KoniecBiegu(r, x, W, v);
        if (wybierz(v)) {
          pas.Biegi.push_back({y, x, k});
          pas.Rodzic.push_back(static_cast<std::uint32_t>(pas.Rodzic.size()));
        }
        x = k;
      }
      if (y > y0)
        ZlaczZWierszemWyzej(pas.Biegi, pas.Rodzic, korzen, biezacy0, pas.Biegi.size(), poprzedni0, poprzedni1, r - W, r, osiem);
      poprzedni0 = biezacy0;
      poprzedni1 = pas.Biegi.size();
    }
    pas.OstatniWiersz = poprzedni0;
    const std::lock_guard<std::mutex> blokada(zbior);
    pasy.push_back(std::move(pas));
  });
  std::sort(pasy.begin(), pasy.end(), [](const TPas& a, const TPas& b) { return a.Y0 < b.Y0; });
  std::vector<std::uint32_t> rodzic;
  std::vector<std::size_t> poczatki;
  for (const TPas& pas : pasy) {
    const auto przesuniecie = static_cast<std::uint32_t>(c.Biegi.size());
    poczatki.push_back(przesuniecie);
    c.Biegi.insert(c.Biegi.end(), pas.Biegi.begin(), pas.Biegi.end());
    for (std::uint32_t r : pas.Rodzic) rodzic.push_back(r + przesuniecie);
  }
  auto korzen = [&](std::uint32_t a) {
    while (rodzic[a] != a) a = rodzic[a] = rodzic[rodzic[a]];
    return a;
  };
  for (std::size_t t = 1; t < pasy.size(); ++t) {
    const TPas& pas = pasy[t];
    if (pas.Y0 == 0 || pas.Y0 >= pas.Y1) continue;
    // The first row's runs of this stripe against the last row's of the one above.
    std::size_t i1 = poczatki[t];
    while (i1 < poczatki[t] + pas.Biegi.size() && c.Biegi[i1].Y == pas.Y0) ++i1;
    // The stripe above with rows of its own (a stripe may have none on a picture of few rows).
    std::size_t u = t - 1;
    while (u > 0 && pasy[u].Y0 >= pasy[u].Y1) --u;
    const std::size_t j0 = poczatki[u] + pasy[u].OstatniWiersz, j1 = poczatki[u] + pasy[u].Biegi.size();
    if (i1 == poczatki[t] || j0 == j1 || c.Biegi[j0].Y != pas.Y0 - 1) continue;
    const std::uint8_t* r = mapa.data() + static_cast<std::size_t>(pas.Y0) * W;
    ZlaczZWierszemWyzej(c.Biegi, rodzic, korzen, poczatki[t], i1, j0, j1, r - W, r, osiem);
  }
  const std::size_t n = c.Biegi.size();
  c.Czesc.resize(n);
  std::vector<std::uint32_t> numer(n, 0xFFFFFFFFu);
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t k = korzen(static_cast<std::uint32_t>(i));
    if (numer[k] == 0xFFFFFFFFu) {
      numer[k] = static_cast<std::uint32_t>(c.Rozmiar.size());
      c.Rozmiar.push_back(0);
      const TBieg& b = c.Biegi[i];
      c.Wartosc.push_back(mapa[static_cast<std::size_t>(b.Y) * W + b.X0]);
    }
    c.Czesc[i] = numer[k];
    c.Rozmiar[numer[k]] += static_cast<std::uint64_t>(c.Biegi[i].X1 - c.Biegi[i].X0);
  }
  c.Poczatek.assign(c.Rozmiar.size() + 1, 0);
  for (std::uint32_t cz : c.Czesc) ++c.Poczatek[cz + 1];
  for (std::size_t i = 1; i < c.Poczatek.size(); ++i) c.Poczatek[i] += c.Poczatek[i - 1];
  c.Kolejnosc.resize(n);
  std::vector<std::uint32_t> miejsce(c.Poczatek.begin(), c.Poczatek.end() - 1);
  for (std::size_t i = 0; i < n; ++i) c.Kolejnosc[miejsce[c.Czesc[i]]++] = static_cast<std::uint32_t>(i);
  return c;
}

// One-pixel skeleton of the lines (Zhang and Suen's thinning), over the line pixels only.
// Whether a pixel with neighbours `kod` (bit k: neighbour k clockwise from the top) goes in
// Zhang and Suen's step `krok`.
constexpr bool Usuwany(unsigned kod, int krok) {
  int b = 0, a = 0;
  for (int k = 0; k < 8; ++k) {
    const bool n = (kod >> k) & 1, m = (kod >> ((k + 1) % 8)) & 1;
    b += n;
    a += !n && m;
  }
  if (b < 2 || b > 6 || a != 1) return false;
  const bool n0 = kod & 1, n2 = kod & 4, n4 = kod & 16, n6 = kod & 64;
  return krok == 0 ? !((n0 && n2 && n4) || (n2 && n4 && n6)) : !((n0 && n2 && n6) || (n0 && n4 && n6));
}

TMapa Szkielet(const TMapa& linia, int W, int H, std::vector<std::uint32_t>& zywe, TMapa s) {
  static const auto tablica = [] {
    std::array<std::array<bool, 256>, 2> t{};
    for (unsigned k = 0; k < 256; ++k) {
      t[0][k] = Usuwany(k, 0);
      t[1][k] = Usuwany(k, 1);
    }
    return t;
  }();
  s.resize(linia.size());
  // The line pixels in row order, kept per stripe of rows: each step looks at a stripe's pixels
  // on a thread of its own (it only reads the skeleton), and after all have looked, each stripe
  // takes its pixels away.
  const int watki = Watki(static_cast<std::int64_t>(W) * H);
  std::vector<std::vector<std::uint32_t>> pasy(static_cast<std::size_t>(watki));
  auto p = [&](int x, int y) -> unsigned { return x >= 0 && y >= 0 && x < W && y < H && s[static_cast<std::size_t>(y) * W + x]; };
  const std::ptrdiff_t w = W;
  TBariera bariera(watki);
  std::atomic<bool> zmiany[2] = {false, false};
  RownoleglePasy(H, watki, [&](int t, int y0, int y1) {
    std::vector<std::uint32_t>& pas = pasy[static_cast<std::size_t>(t)];
    const std::size_t i0 = static_cast<std::size_t>(y0) * W, i1 = static_cast<std::size_t>(y1) * W;
    std::copy(linia.begin() + static_cast<std::ptrdiff_t>(i0), linia.begin() + static_cast<std::ptrdiff_t>(i1),
              s.begin() + static_cast<std::ptrdiff_t>(i0));
    for (std::size_t i = i0; i < i1;) {
      // Eight bytes of paper at a time.
      std::uint64_t slowo = 0;
      if (i + 8 <= i1) std::memcpy(&slowo, s.data() + i, 8);
      if (i + 8 <= i1 && !slowo) {
        i += 8;
        continue;
      }
      if (s[i]) pas.push_back(static_cast<std::uint32_t>(i));
      ++i;
    }
    std::vector<std::uint32_t> usun;
    for (int obieg = 0;; ++obieg) {
      for (int krok = 0; krok < 2; ++krok) {
        usun.clear();
        // The row followed along the sorted pixels, with no division per pixel.
        int y = 0;
        std::uint32_t wiersz = 0;
        for (const std::uint32_t i : pas) {
          if (!s[i]) continue;
          while (i >= wiersz + static_cast<std::uint32_t>(W)) {
            wiersz += static_cast<std::uint32_t>(W);
            ++y;
          }
          const int x = static_cast<int>(i - wiersz);
          unsigned kod;
          if (x > 0 && y > 0 && x + 1 < W && y + 1 < H) {
            const std::uint8_t* c = s.data() + i;
            kod = unsigned(c[-w] != 0) | unsigned(c[1 - w] != 0) << 1 | unsigned(c[1] != 0) << 2 | unsigned(c[1 + w] != 0) << 3 |
                  unsigned(c[w] != 0) << 4 | unsigned(c[w - 1] != 0) << 5 | unsigned(c[-1] != 0) << 6 | unsigned(c[-1 - w] != 0) << 7;
          } else {
            kod = p(x, y - 1) | p(x + 1, y - 1) << 1 | p(x + 1, y) << 2 | p(x + 1, y + 1) << 3 | p(x, y + 1) << 4 |
                  p(x - 1, y + 1) << 5 | p(x - 1, y) << 6 | p(x - 1, y - 1) << 7;
          }
          if (tablica[static_cast<std::size_t>(krok)][kod]) usun.push_back(i);
        }
        bariera.Czekaj();  // every stripe has looked
        for (const std::uint32_t i : usun) s[i] = 0;
        if (!usun.empty()) zmiany[obieg % 2] = true;
        if (krok == 1) {
          pas.erase(std::remove_if(pas.begin(), pas.end(), [&](std::uint32_t i) { return !s[i]; }), pas.end());
          // The next pass's flag is cleared before any stripe can pass the next wait and set it.
          zmiany[(obieg + 1) % 2] = false;
        }
        bariera.Czekaj();  // every stripe has taken its pixels away
      }
      if (!zmiany[obieg % 2]) break;
    }
  });
  zywe.clear();
  for (const auto& pas : pasy) zywe.insert(zywe.end(), pas.begin(), pas.end());
  return s;
}

struct TKoniec {
  int X, Y;
  float DX, DY;     // the way the stroke goes on, out of its end
  float Grubosc;    // the stroke's own width there
};

// Ends of strokes on the skeleton: a pixel with one neighbour whose branch is long enough to be a
// stroke (not a spur of a bumpy edge), and the stroke's direction there.
std::vector<TKoniec> Konce(const TMapa& s, const std::vector<std::uint32_t>& piksele,
                           const TMapa& linia, int W, int H) {
  std::vector<TKoniec> konce;
  auto p = [&](int x, int y) { return x >= 0 && y >= 0 && x < W && y < H && s[static_cast<std::size_t>(y) * W + x]; };
  for (const std::uint32_t i : piksele) {
      const int x = static_cast<int>(i % static_cast<std::uint32_t>(W)), y = static_cast<int>(i / static_cast<std::uint32_t>(W));
      int n = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) n += (dx || dy) && p(x + dx, y + dy);
      if (n != 1) continue;
      // The width here: line pixels over skeleton pixels around the end.
      int pole = 0, dlugoscSzkieletu = 0;
      for (int dy = -5; dy <= 5; ++dy)
        for (int dx = -5; dx <= 5; ++dx) {
          const int xx = x + dx, yy = y + dy;
          if (xx < 0 || yy < 0 || xx >= W || yy >= H) continue;
          pole += linia[static_cast<std::size_t>(yy) * W + xx];
          dlugoscSzkieletu += s[static_cast<std::size_t>(yy) * W + xx];
        }
      const float grubosc = std::max(1.f, static_cast<float>(pole) / static_cast<float>(std::max(dlugoscSzkieletu, 1)));
      const int dlugosc = std::max(6, static_cast<int>(3 * grubosc));
      const int minimum = std::max(4, static_cast<int>(2 * grubosc) + 2);
      // Walk back along the stroke.
      int cx = x, cy = y, px = -1, py = -1, ppx = -1, ppy = -1, kroki = 0, kx = x, ky = y;
      bool rozwidlenie = false;
      while (kroki < dlugosc) {
        int nx[8], ny[8], ile = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int xx = cx + dx, yy = cy + dy;
            if ((!dx && !dy) || !p(xx, yy) || (xx == px && yy == py) || (xx == ppx && yy == ppy)) continue;
            if (px >= 0 && std::abs(xx - px) <= 1 && std::abs(yy - py) <= 1) continue;  // beside the last step
            nx[ile] = xx;
            ny[ile] = yy;
            ++ile;
          }
        if (ile == 0) break;
        int wybor = 0;
        if (ile > 1) {
          // A staircase gives two neighbours touching each other: take the straight one.
          if (ile == 2 && std::abs(nx[0] - nx[1]) + std::abs(ny[0] - ny[1]) == 1) {
            wybor = (nx[0] == cx || ny[0] == cy) ? 0 : 1;
          } else {
            rozwidlenie = true;
            break;
          }
        }
        ppx = px;
        ppy = py;
        px = cx;
        py = cy;
        cx = nx[wybor];
        cy = ny[wybor];
        ++kroki;
        if (kroki <= std::max(4, static_cast<int>(2 * grubosc))) {
          kx = cx;
          ky = cy;
        }
      }
      if (kroki < minimum && (rozwidlenie || kroki < dlugosc)) continue;
      const float dx = static_cast<float>(x - kx), dy = static_cast<float>(y - ky);
      const float d = std::sqrt(dx * dx + dy * dy);
      if (d < 1) continue;
      konce.push_back({x, y, dx / d, dy / d, grubosc});
    }
  return konce;
}

// Draws the segment; the pixels it turned to line go to `nowe` when given.
void RysujOdcinek(TMapa& linia, int W, int H, float x0, float y0, float x1, float y1, float r,
                  std::vector<std::uint32_t>* nowe = nullptr) {
  const int l = std::max(0, static_cast<int>(std::floor(std::min(x0, x1) - r)));
  const int p = std::min(W - 1, static_cast<int>(std::ceil(std::max(x0, x1) + r)));
  const int g = std::max(0, static_cast<int>(std::floor(std::min(y0, y1) - r)));
  const int d = std::min(H - 1, static_cast<int>(std::ceil(std::max(y0, y1) + r)));
  const float vx = x1 - x0, vy = y1 - y0, dd = vx * vx + vy * vy;
  for (int y = g; y <= d; ++y)
    for (int x = l; x <= p; ++x) {
      float t = dd > 0 ? ((static_cast<float>(x) - x0) * vx + (static_cast<float>(y) - y0) * vy) / dd : 0.f;
      t = std::clamp(t, 0.f, 1.f);
      const float ex = x0 + t * vx - static_cast<float>(x), ey = y0 + t * vy - static_cast<float>(y);
      const std::size_t i = static_cast<std::size_t>(y) * W + x;
      if (ex * ex + ey * ey <= r * r && !linia[i]) {
        linia[i] = 1;
        if (nowe) nowe->push_back(static_cast<std::uint32_t>(i));
      }
    }
}

// Whether the paper reached from (x, y) without crossing a line holds fewer than `ile` pixels:
// a pocket, not an area a child would colour. Walks at most `ile` pixels.
bool Kieszen(const TMapa& linia, int W, int H, int x, int y, std::size_t ile,
             std::vector<std::uint32_t>& stos, std::vector<std::uint32_t>& droga, TMapa& odwiedzone) {
  if (x < 0 || y < 0 || x >= W || y >= H || linia[static_cast<std::size_t>(y) * W + x]) return false;
  stos.assign(1, static_cast<std::uint32_t>(y * W + x));
  droga.assign(1, stos[0]);
  odwiedzone[stos[0]] = 1;
  bool kieszen = true;
  while (!stos.empty()) {
    const std::uint32_t i = stos.back();
    stos.pop_back();
    if (droga.size() >= ile) {
      kieszen = false;
      break;
    }
    const int px = static_cast<int>(i % static_cast<std::uint32_t>(W)), py = static_cast<int>(i / static_cast<std::uint32_t>(W));
    const int sx[4] = {px - 1, px + 1, px, px}, sy[4] = {py, py, py - 1, py + 1};
    for (int k = 0; k < 4; ++k) {
      if (sx[k] < 0 || sy[k] < 0 || sx[k] >= W || sy[k] >= H) continue;
      const std::uint32_t j = static_cast<std::uint32_t>(sy[k] * W + sx[k]);
      if (linia[j] || odwiedzone[j]) continue;
      odwiedzone[j] = 1;
      stos.push_back(j);
      droga.push_back(j);
    }
  }
  // The marks go again, so that the next walk starts clean at the cost of this one.
  for (std::uint32_t i : droga) odwiedzone[i] = 0;
  return kieszen;
}

// Closes each gap between a stroke's end and the line it points at (or another end facing it),
// when the gap is at most `luka` pixels. Returns how many were closed.
// `wolne` and `wolne2`: maps of the picture's size no longer needed, for the skeleton and the walks' marks.
int ZamknijLuki(TMapa& linia, int W, int H, float sredniaGrubosc, float luka, TMapa wolne, TMapa wolne2) {
  std::vector<std::uint32_t> piksele;
  const TMapa szkielet = Szkielet(linia, W, H, piksele, std::move(wolne));
  std::vector<TKoniec> konce = Konce(szkielet, piksele, linia, W, H);
  // The closures are drawn only after every end has looked: none sees another's stroke.
  auto jest = [&](int x, int y) { return x >= 0 && y >= 0 && x < W && y < H && linia[static_cast<std::size_t>(y) * W + x]; };
  std::vector<bool> uzyty(konce.size(), false);
  struct TOdcinek {
    float X0, Y0, X1, Y1, R;
  };
  std::vector<TOdcinek> odcinki;
  for (std::size_t a = 0; a < konce.size(); ++a) {
    if (uzyty[a]) continue;
    const TKoniec& k = konce[a];
    const float grubosc = std::min(k.Grubosc, 2 * sredniaGrubosc);
    const float zasieg = luka + grubosc + 2;
    float najlepszy = 1e9f, bx = 0, by = 0;
    std::size_t para = konce.size();
    // Another end facing this one. Among many ends close together (hatching, fur, a texture)
    // nothing is closed: a gap in an outline has one end on each side.
    int bliskie = 0;
    for (std::size_t b = 0; b < konce.size(); ++b) {
      if (b == a) continue;
      const TKoniec& m = konce[b];
      const float ux = static_cast<float>(m.X - k.X), uy = static_cast<float>(m.Y - k.Y);
      const float d = std::sqrt(ux * ux + uy * uy);
      if (d > zasieg) continue;
      ++bliskie;
      if (d < 1 || uzyty[b]) continue;
      if ((k.DX * ux + k.DY * uy) < 0.7f * d || -(m.DX * ux + m.DY * uy) < 0.5f * d) continue;
      const float wynik = d * 0.9f;
      if (wynik < najlepszy) {
        najlepszy = wynik;
        bx = static_cast<float>(m.X);
        by = static_cast<float>(m.Y);
        para = b;
      }
    }
    if (bliskie > 3) continue;
    // The line the stroke points at, within a cone.
    for (int st = -30; st <= 30; st += 6) {
      const float kat = static_cast<float>(st) * 3.14159265f / 180.f;
      const float dx = k.DX * std::cos(kat) - k.DY * std::sin(kat), dy = k.DX * std::sin(kat) + k.DY * std::cos(kat);
      bool wyszedl = false;
      float wyjscie = 0;
      for (float t = 1; t <= zasieg + grubosc; t += 1) {
        const int x = static_cast<int>(std::lround(static_cast<float>(k.X) + dx * t));
        const int y = static_cast<int>(std::lround(static_cast<float>(k.Y) + dy * t));
        if (x < 0 || y < 0 || x >= W || y >= H) break;
        const bool l = jest(x, y);
        if (!wyszedl) {
          if (!l) {
            wyszedl = true;
            wyjscie = t;
          } else if (t > grubosc + 2) {
            break;  // still inside a line: the stroke goes on, no gap here
          }
          continue;
        }
        if (t - wyjscie > luka) break;
        if (l) {
          const float wynik = t * (1 + std::abs(static_cast<float>(st)) / 60.f);
          if (wynik < najlepszy) {
            najlepszy = wynik;
            bx = static_cast<float>(x);
            by = static_cast<float>(y);
            para = konce.size();
          }
          break;
        }
      }
    }
    if (najlepszy >= 1e9f) continue;
    if (para < konce.size()) uzyty[para] = true;
    uzyty[a] = true;
    // Drawn as wide as the stroke it continues, so that the closure reads as part of the line.
    odcinki.push_back({static_cast<float>(k.X), static_cast<float>(k.Y), bx, by, std::max(0.75f, grubosc / 2)});
  }
  // Shortest first; a closure that cuts off only a pocket of paper beside it (a hatch stroke
  // ending near an outline) is taken back: it would split an area, not close one.
  std::sort(odcinki.begin(), odcinki.end(), [](const TOdcinek& a, const TOdcinek& b) {
    return std::hypot(a.X1 - a.X0, a.Y1 - a.Y0) < std::hypot(b.X1 - b.X0, b.Y1 - b.Y0);
  });
  const std::size_t kieszen = std::max(static_cast<std::size_t>(std::max(64.f, 4 * luka * luka)), linia.size() / 500);
  std::vector<std::uint32_t> nowe, stos, droga;
  TMapa odwiedzone = std::move(wolne2);
  odwiedzone.resize(odcinki.empty() ? 0 : linia.size());
  if (!odcinki.empty())
    Rownolegle(H, static_cast<std::int64_t>(W) * H, [&](int y0, int y1) {
      std::fill(odwiedzone.begin() + static_cast<std::ptrdiff_t>(y0) * W, odwiedzone.begin() + static_cast<std::ptrdiff_t>(y1) * W, 0);
    });
  int zamkniete = 0;
  for (const TOdcinek& o : odcinki) {
    nowe.clear();
    RysujOdcinek(linia, W, H, o.X0, o.Y0, o.X1, o.Y1, o.R, &nowe);
    if (nowe.empty()) continue;
    const float dx = o.X1 - o.X0, dy = o.Y1 - o.Y0, d = std::max(1.f, std::hypot(dx, dy));
    const float mx = (o.X0 + o.X1) / 2, my = (o.Y0 + o.Y1) / 2, odstep = o.R + 1.5f;
    bool cofnij = false;
    for (float strona : {-1.f, 1.f}) {
      const int x = static_cast<int>(std::lround(mx - strona * dy / d * odstep));
      const int y = static_cast<int>(std::lround(my + strona * dx / d * odstep));
      cofnij |= Kieszen(linia, W, H, x, y, kieszen, stos, droga, odwiedzone);
    }
    if (cofnij) {
      for (std::uint32_t i : nowe) linia[i] = 0;
    } else {
      ++zamkniete;
    }
  }
  return zamkniete;
}

// The pixels of a row with a line pixel within two pixels along the row.
void RozlejWiersz(const std::uint8_t* __restrict r, int W, std::uint8_t* __restrict o) {
  // A straight loop over the middle (the compiler makes it vector code), the two pixels at each end apart.
  for (int x = 2; x + 2 < W; ++x) o[x] = r[x - 2] | r[x - 1] | r[x] | r[x + 1] | r[x + 2];
  for (int x : {0, 1, W - 2, W - 1}) {
    if (x < 0 || x >= W) continue;
    std::uint8_t m = 0;
    for (int dx = std::max(0, x - 2); dx <= std::min(W - 1, x + 2); ++dx) m |= r[dx];
    o[x] = m;
  }
}

// Row by row, the pixels with a line pixel within two pixels (square), where soft edges and
// compression rings lie: five rows' spreads along the row kept, row y's at y % 5.
struct TObrzeze {
  const TMapa& Linia;
  int W, H;
  TMapa Poziomo, Wynik;
  int Nastepny = 0;  // the next row whose spread is to be made
  TObrzeze(const TMapa& linia, int w, int h)
      : Linia(linia), W(w), H(h), Poziomo(5 * static_cast<std::size_t>(w)), Wynik(static_cast<std::size_t>(w)) {}
  // Rows are asked for in order.
  const std::uint8_t* Wiersz(int y) {
    if (Nastepny < y - 2) Nastepny = y - 2;
    for (; Nastepny <= std::min(y + 2, H - 1); ++Nastepny) {
      if (Nastepny < 0) continue;
      RozlejWiersz(Linia.data() + static_cast<std::size_t>(Nastepny) * W, W, Poziomo.data() + static_cast<std::size_t>(Nastepny % 5) * W);
    }
    const std::uint8_t* w[5];
    for (int k = 0; k < 5; ++k) w[k] = Poziomo.data() + static_cast<std::size_t>(std::clamp(y + k - 2, 0, H - 1) % 5) * W;
    const std::uint8_t* __restrict w0 = w[0];
    const std::uint8_t* __restrict w1 = w[1];
    const std::uint8_t* __restrict w2 = w[2];
    const std::uint8_t* __restrict w3 = w[3];
    const std::uint8_t* __restrict w4 = w[4];
    std::uint8_t* __restrict o = Wynik.data();
    for (int x = 0; x < W; ++x) o[x] = w0[x] | w1[x] | w2[x] | w3[x] | w4[x];
    return Wynik.data();
  }
};

}  // namespace

bool ObrazCzysty(const TWidokPikseli& obraz) {
  if (obraz.Szerokosc <= 0 || obraz.Wysokosc <= 0) return true;
  std::atomic<bool> brudny{false};
  Rownolegle(obraz.Wysokosc, static_cast<std::int64_t>(obraz.Szerokosc) * obraz.Wysokosc, [&](int y0, int y1) {
    if (!WierszeCzyste(obraz, y0, y1, brudny)) brudny = true;
  });
  return !brudny;
}

bool MozeBycStrona(const TWidokPikseli& obraz) {
  const int W = obraz.Szerokosc, H = obraz.Wysokosc;
  // Too small to tell a page from anything else.
  if (W < 16 || H < 16 || ObrazCzysty(obraz)) return false;
  const TMiekkie miekkie = Miekkie(obraz);
  if (miekkie.Szare * 2 < miekkie.Wszystkie) return false;
  // Clean but for one small part (a line of text stamped in, smoothed): a picture of the
  // program's own, left as it is. A page's soft edges lie all over it.
  return miekkie.Obszar.Pusty() ||
         static_cast<double>(miekkie.Obszar.Szerokosc()) * miekkie.Obszar.Wysokosc() >= 0.1 * static_cast<double>(W) * H;
}

TRodzajObrazu PrzygotujStrone(const TWidokPikseli& zrodlo, const TWidokPikseli& cel, TPrzebiegPrzygotowania* przebieg) {
  if (ObrazCzysty(zrodlo)) return rtCzysty;
  const int W = zrodlo.Szerokosc, H = zrodlo.Wysokosc;
  const std::size_t N = static_cast<std::size_t>(W) * H;
  // Too small to tell a page from anything else.
  if (W < 16 || H < 16) return rtInny;
  const int krotszy = std::min(W, H);
  if (!MozeBycStrona(zrodlo)) return rtInny;

  TSkorygowany s;
  Skoryguj(zrodlo, s);

  // The paper's noise, from neighbouring light pixels: median difference / (sqrt 2 * 0.6745).
  std::vector<std::uint64_t> hist(256);
  {
    const int co = std::max(1, H / 512);
    std::mutex zbior;
    Rownolegle(H, static_cast<std::int64_t>(N), [&](int y0, int y1) {
      std::vector<std::uint64_t> h(256);
      for (int y = (y0 + co - 1) / co * co; y < y1; y += co)
        for (int x = 0; x + 1 < W; ++x) {
          const std::size_t i = s.Indeks(x, y);
          if (s.Ciemnosc[i] < 64 && s.Ciemnosc[i + 1] < 64)
            ++h[std::min(255, (std::abs(s.Ciemnosc[i] - s.Ciemnosc[i + 1]) * s.PapierWiersza(y)[x] + 128) >> 8)];
        }
      const std::lock_guard<std::mutex> blokada(zbior);
      for (int v = 0; v < 256; ++v) hist[v] += h[v];
    });
  }
  // In the paper's own levels: where the light was low, the same noise weighs more.
  float szum = std::max(1.f, static_cast<float>(Percentyl(hist, 0.5)) / 0.954f + 0.5f);
  // Grain enough (a photograph, a noisy scan) to break a light line's crest and to raise bumps
  // beside the lines.
  const bool ziarnisty = szum > 2;
  // The ink: the darker part of the dark, grey pixels, counted as the rows are done.
  const bool szumi = szum > 3;
  if (szumi) szum /= 2;
  const int progNasycenia = std::max(40, static_cast<int>(6 * szum));
  const int progSzumu = std::max(40, static_cast<int>(6 * szum));
  const int watki = Watki(static_cast<std::int64_t>(N));
  std::vector<std::vector<std::uint64_t>> histy(static_cast<std::size_t>(watki), std::vector<std::uint64_t>(256));
  auto policz = [&](int t, int y) {
    std::vector<std::uint64_t>& h = histy[static_cast<std::size_t>(t)];
    for (std::size_t i = s.Indeks(0, y); i < s.Indeks(0, y + 1); ++i)
      if (s.Ciemnosc[i] >= progSzumu && s.Nasycenie[i] < progNasycenia) ++h[s.Ciemnosc[i]];
  };
  if (szumi) {
    // Noisy (a photograph, a low-quality JPEG): the darkness is smoothed over 3 x 3 (binomial) before any
    // threshold, so that noise makes no crests beside the lines.
    Wygladz(s.Ciemnosc, s.Nasycenie, W, H, policz);
  } else {
    RownoleglePasy(H, watki, [&](int t, int y0, int y1) {
      for (int y = y0; y < y1; ++y) policz(t, y);
    });
  }
  std::fill(hist.begin(), hist.end(), 0);
  for (const auto& h : histy)
    for (int v = 0; v < 256; ++v) hist[v] += h[v];
  std::uint64_t ciemnych = 0;
  for (auto h : hist) ciemnych += h;
  // Near the darkest: a blurred line crosses half the true contrast where its edge was.
  const int tusz = ciemnych ? Percentyl(hist, 0.98) : 255;
  if (tusz < 64) return rtInny;  // nothing dark enough to be a line
  const int polowa = std::max(tusz / 2, static_cast<int>(4 * szum) + 8);
  const int niski = std::max({tusz / 5, static_cast<int>(3 * szum) + 6, 16});
  // The thresholds above the noise, where the light was low.
  struct TProg {
    int Wg[256];  // by the paper's level
  };
  auto tablica = [&](int prog, float razy) {
    TProg t;
    for (int l = 0; l < 256; ++l)
      t.Wg[l] = std::max(prog, static_cast<int>((razy * szum + 6) * 255.f / static_cast<float>(std::max(l, 16))));
    return t;
  };
  const TProg barwaProg = tablica(progNasycenia, 6), niskiProg = tablica(niski, 3), polowaProg = tablica(polowa, 4),
              szaryProg = tablica(std::max(niski, 40), 4);

  // Lines: at least half the ink's darkness (the width of a soft line stays), or a crest of a thin
  // light line across it.
  TMapa linia(N);
  Rownolegle(H, static_cast<std::int64_t>(N), [&](int y0, int y1) {
    const int kierunki[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (int y = y0; y < y1; ++y) {
      const std::uint8_t* papier = s.PapierWiersza(y);
      for (int x = 0; x < W; ++x) {
        const std::size_t i = s.Indeks(x, y);
        if ((x & 15) == 0 && x + 16 <= W) {
          // Sixteen pixels of paper at a time: none dark enough to be looked at.
          const std::uint8_t* __restrict c = s.Ciemnosc.data() + i;
          std::uint8_t najw = 0;
          for (int k = 0; k < 16; ++k) najw = std::max(najw, c[k]);
          if (najw < niski) {
            std::memset(linia.data() + i, 0, 16);
            x += 15;
            continue;
          }
        }
        const int d = s.Ciemnosc[i];
        linia[i] = 0;
        // Colour noise grows where the light was low, as the darkness's does.
        if (d < niski || s.Nasycenie[i] >= barwaProg.Wg[papier[x]]) continue;
        const int tu = niskiProg.Wg[papier[x]];
        if (d < tu) continue;
        const int spadek = tu / 2;
        bool jest = d >= polowaProg.Wg[papier[x]];
        auto ciemnosc = [&](int xx, int yy) { return (xx >= 0 && yy >= 0 && xx < W && yy < H) ? int(s.Ciemnosc[s.Indeks(xx, yy)]) : 0; };
        for (int k = 0; k < 4 && !jest; ++k) {
          const int kx = kierunki[k][0], ky = kierunki[k][1];
          const int a = ciemnosc(x - kx, y - ky), b = ciemnosc(x + kx, y + ky);
          if (d < a || d < b) continue;
          // On a grainy page a crest drops on both sides: a bump of grain on a line's soft edge
          // drops on one (it would grow hairs on the line, which the gap closing then joins).
          if (d - std::min(a, b) >= spadek && (!ziarnisty || d - std::max(a, b) >= spadek / 2)) {
            jest = true;
            continue;
          }
          if (!ziarnisty) continue;
          // Or two pixels away: a blurred light line's crest is flat over a pixel or two, and
          // grain broke it up where it had to drop within one (the light ring leaked).
          const int a2 = ciemnosc(x - 2 * kx, y - 2 * ky), b2 = ciemnosc(x + 2 * kx, y + 2 * ky);
          jest = d - std::min(a2, b2) >= spadek && d - std::max(a2, b2) >= spadek / 2;
        }
        linia[i] = jest;
      }
    }
  });

  // Specks: tiny parts, and small faint ones.
  const std::size_t kreska = static_cast<std::size_t>(std::max(12, krotszy / 64));
  {
    const TCzesci cz = Podziel(linia, W, H, true, [](std::uint8_t v) { return v == 1; });
    for (std::uint32_t c = 0; c < cz.Rozmiar.size(); ++c) {
      if (cz.Rozmiar[c] >= kreska) continue;
      int najw = 0;
      cz.ZaBiegami(c, [&](const TBieg& b) {
        for (int x = b.X0; x < b.X1; ++x) najw = std::max<int>(najw, s.Ciemnosc[s.Indeks(x, b.Y)]);
      });
      if (cz.Rozmiar[c] < 3 || najw < polowa + (tusz - polowa) / 2)
        cz.ZaBiegami(c, [&](const TBieg& b) { std::fill_n(linia.data() + s.Indeks(b.X0, b.Y), b.X1 - b.X0, 0); });
    }
  }

  // The lines' typical width: twice their area over their edge.
  std::uint64_t pole = 0, brzeg = 0;
  {
    std::mutex zbior;
    Rownolegle(H, static_cast<std::int64_t>(N), [&](int y0, int y1) {
      std::uint64_t p = 0, b = 0;
      for (int y = y0; y < y1; ++y)
        for (int x = 0; x < W; ++x) {
          const std::size_t i = s.Indeks(x, y);
          if (!linia[i]) continue;
          ++p;
          b += (x > 0 && !linia[i - 1]) || (x + 1 < W && !linia[i + 1]) || (y > 0 && !linia[i - W]) || (y + 1 < H && !linia[i + W]);
        }
      const std::lock_guard<std::mutex> blokada(zbior);
      pole += p;
      brzeg += b;
    });
  }
  const float grubosc = brzeg ? std::max(1.f, 2.f * static_cast<float>(pole) / static_cast<float>(brzeg)) : 1.f;
  // Holes in lines (and specks of paper between close lines) become line.
  const std::size_t dziura = static_cast<std::size_t>(std::max(10.f, grubosc * grubosc / 2));
  auto zalejDziury = [&] {
    const TCzesci cz = Podziel(linia, W, H, false, [](std::uint8_t v) { return v == 0; });
    for (std::uint32_t c = 0; c < cz.Rozmiar.size(); ++c)
      if (cz.Rozmiar[c] < dziura)
        cz.ZaBiegami(c, [&](const TBieg& b) { std::fill_n(linia.data() + s.Indeks(b.X0, b.Y), b.X1 - b.X0, 1); });
  };
  zalejDziury();

  // Paper and areas of their own colour or grey, away from the soft edges of the lines.
  enum : std::uint8_t { Brak = 0, Papier = 1, Barwny = 2 };
  TMapa klasa(N);
  std::uint64_t papieru = 0, barwnych = 0, linii = 0;
  std::mutex zbior;
  Rownolegle(H, static_cast<std::int64_t>(N), [&](int y0, int y1) {
    std::uint64_t p = 0, b = 0, l = 0;
    TObrzeze obrzeze(linia, W, H);
    // The thresholds per column, remade where the paper's level changes (every few rows), so that
    // the loop over a row is straight.
    std::vector<std::uint16_t> progBarwy(W), progSzarosci(W);
    const std::uint8_t* poprzedni = nullptr;
    for (int y = y0; y < y1; ++y) {
      const std::size_t i0 = s.Indeks(0, y);
      const std::uint8_t* papier = s.PapierWiersza(y);
      if (papier != poprzedni)
        for (int x = 0; x < W; ++x) {
          progBarwy[x] = static_cast<std::uint16_t>(std::min(256, barwaProg.Wg[papier[x]]));
          progSzarosci[x] = static_cast<std::uint16_t>(std::min(256, szaryProg.Wg[papier[x]]));
        }
      poprzedni = papier;
      const std::uint8_t* __restrict wokolLinii = obrzeze.Wiersz(y);
      const std::uint8_t* __restrict li = linia.data() + i0;
      const std::uint8_t* __restrict nasycenie = s.Nasycenie.data() + i0;
      const std::uint8_t* __restrict ciemnosc = s.Ciemnosc.data() + i0;
      const std::uint16_t* __restrict pb = progBarwy.data();
      const std::uint16_t* __restrict ps = progSzarosci.data();
      std::uint8_t* __restrict kl = klasa.data() + i0;
      std::uint32_t wl = 0, wb = 0, wp = 0;
      for (int x = 0; x < W; ++x) {
        const bool barwny = nasycenie[x] >= pb[x] || ciemnosc[x] >= ps[x];
        const std::uint8_t k = (li[x] | wokolLinii[x]) ? Brak : barwny ? Barwny : Papier;
        kl[x] = k;
        wl += li[x];
        wb += k == Barwny;
        wp += k == Papier;
      }
      l += wl;
      b += wb;
      p += wp;
    }
    const std::lock_guard<std::mutex> blokada(zbior);
    papieru += p;
    barwnych += b;
    linii += l;
  });
  // Not a page: little paper, lines everywhere, or mostly colour (a photograph, a painting).
  const double n = static_cast<double>(N);
  if (static_cast<double>(papieru) < 0.3 * n || static_cast<double>(linii) > 0.3 * n || static_cast<double>(barwnych) > 0.45 * n)
    return rtInny;

  // A thin grey band is a light line whose middle alone was dark enough: line, as a whole.
  {
    const TCzesci cz = Podziel(klasa, W, H, false, [](std::uint8_t v) { return v == Barwny; });
    for (std::uint32_t c = 0; c < cz.Rozmiar.size(); ++c) {
      std::uint64_t brzegu = 0, nasycenie = 0;
      cz.ZaBiegami(c, [&](const TBieg& b) {
        for (int x = b.X0; x < b.X1; ++x) {
          const std::size_t i = s.Indeks(x, b.Y);
          nasycenie += s.Nasycenie[i];
          brzegu += x == b.X0 || x + 1 == b.X1 || b.Y == 0 || klasa[i - W] != Barwny || b.Y + 1 == H || klasa[i + W] != Barwny;
        }
      });
      const std::uint64_t rozmiar = cz.Rozmiar[c];
      const float szerokosc = 2.f * static_cast<float>(rozmiar) / static_cast<float>(std::max<std::uint64_t>(brzegu, 1));
      if (szerokosc <= std::max(3.f, 1.5f * grubosc) && nasycenie < 24 * rozmiar) {
        cz.ZaBiegami(c, [&](const TBieg& b) {
          std::fill_n(klasa.data() + s.Indeks(b.X0, b.Y), b.X1 - b.X0, Brak);
          std::fill_n(linia.data() + s.Indeks(b.X0, b.Y), b.X1 - b.X0, 1);
        });
        barwnych -= rozmiar;
        linii += rozmiar;
      }
    }
  }

  int luki = 0;
  if (linii) {
    // The corrected picture is not looked at again: its memory serves the gap search.
    luki = ZamknijLuki(linia, W, H, grubosc, std::max(8.f, 0.015f * static_cast<float>(krotszy)), std::move(s.Ciemnosc),
                       std::move(s.Nasycenie));
  }
  // Closures and light lines made whole may have shut in specks of paper: line too, so that no
  // pixel of the page is left without a neighbour of its value.
  zalejDziury();
  Rownolegle(H, static_cast<std::int64_t>(N), [&](int y0, int y1) {
    for (std::size_t i = s.Indeks(0, y0); i < s.Indeks(0, y1); ++i)
      if (linia[i]) klasa[i] = Brak;
  });

  // Each area of one class big enough to see gets one value; the rest takes its neighbours'.
  // The values, fourth byte full, are kept in the target's own pixels where it is another picture
  // with rows end to end (a fresh picture of 32-bit pixels is), else beside; a pixel that has its
  // value is marked in its class.
  const bool wCelu = cel.Krok == W && (cel.Piksele + N <= zrodlo.Piksele || zrodlo.Wiersz(H - 1) + W <= cel.Piksele);
  std::vector<std::uint32_t> osobne(wCelu ? 0 : N);
  std::uint32_t* const wartosc = wCelu ? cel.Piksele : osobne.data();
  constexpr std::uint8_t Ma = 3;
  const std::size_t obszar = std::max<std::size_t>(64, N / 20000);
  {
    const TCzesci cz = Podziel(klasa, W, H, false, [](std::uint8_t v) { return v != Brak; });
    std::vector<std::uint32_t> wartosci(cz.Rozmiar.size(), 0);  // 0: too small for a value of its own
    for (std::uint32_t c = 0; c < cz.Rozmiar.size(); ++c) {
      if (cz.Rozmiar[c] < obszar) continue;
      std::uint32_t v = 0xFFFFFF;
      if (cz.Wartosc[c] == Barwny) {
        // An area already of one colour keeps it exactly; otherwise its mean.
        const TBieg& b0 = cz.Biegi[cz.Kolejnosc[cz.Poczatek[c]]];
        const std::uint32_t pierwszy = Barwa(zrodlo.Wiersz(b0.Y)[b0.X0]);
        bool jednolity = true;
        std::uint64_t r = 0, g = 0, b = 0;
        cz.ZaBiegami(c, [&](const TBieg& bieg) {
          const std::uint32_t* wiersz = zrodlo.Wiersz(bieg.Y);
          for (int x = bieg.X0; x < bieg.X1; ++x) {
            jednolity &= Barwa(wiersz[x]) == pierwszy;
            const std::uint32_t p = wiersz[x];
            r += (p >> 16) & 0xFF;
            g += (p >> 8) & 0xFF;
            b += p & 0xFF;
          }
        });
        const std::uint64_t m = cz.Rozmiar[c];
        v = jednolity ? pierwszy
                      : static_cast<std::uint32_t>(((r + m / 2) / m) << 16 | ((g + m / 2) / m) << 8 | ((b + m / 2) / m));
        if (v == 0) v = 0x010101;  // pure black is the lines' alone
      }
      wartosci[c] = 0xFF000000u | v;
    }
    // The runs written in row stripes in parallel: parts do not overlap.
    const auto biegow = static_cast<int>(cz.Biegi.size());
    RownoleglePasy(biegow, Watki(static_cast<std::int64_t>(N)), [&](int, int k0, int k1) {
      for (int k = k0; k < k1; ++k) {
        const TBieg& b = cz.Biegi[static_cast<std::size_t>(k)];
        const std::uint32_t v = wartosci[cz.Czesc[static_cast<std::size_t>(k)]];
        if (!v) continue;
        std::fill_n(wartosc + s.Indeks(b.X0, b.Y), b.X1 - b.X0, v);
        std::fill_n(klasa.data() + s.Indeks(b.X0, b.Y), b.X1 - b.X0, Ma);
      }
    });
  }
  // Grow the values into the soft edges, small parts and the rest, through non-line pixels.
  std::vector<std::uint32_t> fala, nastepna;
  {
    // The first wave, row stripes in parallel, joined in row order.
    std::vector<std::pair<int, std::vector<std::uint32_t>>> pasy;
    Rownolegle(H, static_cast<std::int64_t>(N), [&](int y0, int y1) {
      std::vector<std::uint32_t> pas;
      // A pixel with its value is never a line pixel: a pixel joins the first wave when it is
      // neither and a neighbour has its value. The middle of a row in a straight loop.
      std::vector<std::uint8_t> brzegowe(static_cast<std::size_t>(W));
      for (int y = y0; y < y1; ++y) {
        const std::size_t i0 = s.Indeks(0, y);
        const std::uint8_t* __restrict kl = klasa.data() + i0;
        const std::uint8_t* __restrict li = linia.data() + i0;
        const std::uint8_t* __restrict wyzej = y > 0 ? kl - W : kl;
        const std::uint8_t* __restrict nizej = y + 1 < H ? kl + W : kl;
        std::uint8_t* __restrict b = brzegowe.data();
        for (int x = 1, w = W; x + 1 < w; ++x)
          b[x] = static_cast<std::uint8_t>((kl[x] != Ma) & (li[x] == 0) &
                                           ((kl[x - 1] == Ma) | (kl[x + 1] == Ma) | (wyzej[x] == Ma) | (nizej[x] == Ma)));
        for (int x : {0, W - 1}) {
          b[x] = static_cast<std::uint8_t>(kl[x] != Ma && !li[x] &&
                                           ((x > 0 && kl[x - 1] == Ma) || (x + 1 < W && kl[x + 1] == Ma) || wyzej[x] == Ma || nizej[x] == Ma));
        }
        for (int x = 0; x < W; ++x)
          if (b[x]) pas.push_back(static_cast<std::uint32_t>(i0 + x));
      }
      const std::lock_guard<std::mutex> blokada(zbior);
      pasy.emplace_back(y0, std::move(pas));
    });
    std::sort(pasy.begin(), pasy.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& p : pasy) fala.insert(fala.end(), p.second.begin(), p.second.end());
  }
  const TWiersze wiersze(W);
  while (!fala.empty()) {
    nastepna.clear();
    for (auto i : fala) {
      if (klasa[i] == Ma) continue;
      const auto yy = wiersze.Y(i);
      const int y = static_cast<int>(yy), x = static_cast<int>(i - yy * static_cast<std::uint32_t>(W));
      const std::size_t sasiedzi[4] = {x > 0 ? i - 1 : i, x + 1 < W ? i + 1 : i, y > 0 ? i - W : i, y + 1 < H ? i + W : i};
      std::size_t od = i;
      for (std::size_t j : sasiedzi)
        if (j != i && !linia[j] && klasa[j] == Ma) {
          od = j;
          break;
        }
      if (od == i) continue;
      wartosc[i] = wartosc[od];
      klasa[i] = Ma;
      for (std::size_t j : sasiedzi)
        if (j != i && !linia[j] && klasa[j] != Ma) nastepna.push_back(static_cast<std::uint32_t>(j));
    }
    fala.swap(nastepna);
  }

  Rownolegle(H, static_cast<std::int64_t>(N), [&](int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
      std::uint32_t* r = cel.Wiersz(y);
      const std::size_t i0 = s.Indeks(0, y);
      // Lines black, the paper no value reached white; in the target the values are in place already.
      const std::uint8_t* __restrict li = linia.data() + i0;
      const std::uint8_t* __restrict kl = klasa.data() + i0;
      if (wCelu) {
        for (int x = 0, w = W; x < w; ++x)
          if (kl[x] != Ma) r[x] = li[x] ? 0xFF000000u : 0xFFFFFFFFu;
      } else {
        const std::uint32_t* __restrict wa = wartosc + i0;
        for (int x = 0, w = W; x < w; ++x) r[x] = li[x] ? 0xFF000000u : kl[x] == Ma ? wa[x] : 0xFFFFFFFFu;
      }
    }
  });
  if (przebieg) {
    przebieg->ZamknieteLuki = luki;
    przebieg->GruboscLinii = static_cast<int>(std::lround(grubosc));
    przebieg->PikseleLinii = linii;
  }
  return rtStrona;
}
