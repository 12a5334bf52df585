// Test pages drawn here: closed outlines (rings, boxes, a triangle, a wavy band, thin light
// strokes), rendered anti-aliased at any size, then made as a family's copy would be (blur, noise,
// uneven light, tinted paper, gaps cut into outlines). The clean drawing is the ground truth:
// its areas and its line pixels. Plain C++, no Qt, deterministic.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "WidokPikseli.h"

namespace strony {

struct TOdcinek {
  float X0, Y0, X1, Y1, Grubosc, Szarosc;  // Szarosc: the ink's darkness, 1 black
};

struct TRysunek {
  int W = 0, H = 0;
  std::vector<TOdcinek> Odcinki;
  std::vector<float> Pokrycie;  // ink coverage 0..1 times darkness, per pixel
  std::vector<std::uint8_t> Linia;  // ground truth: a line pixel (coverage of the clean drawing >= 0.5)
};

inline void Lamana(TRysunek& r, const std::vector<std::pair<float, float>>& p, bool zamknieta, float t, float sz = 1) {
  for (std::size_t i = 0; i + 1 < p.size() + (zamknieta ? 1 : 0); ++i) {
    const auto& a = p[i];
    const auto& b = p[(i + 1) % p.size()];
    r.Odcinki.push_back({a.first, a.second, b.first, b.second, t, sz});
  }
}

inline std::vector<std::pair<float, float>> Elipsa(float cx, float cy, float rx, float ry, int n = 96) {
  std::vector<std::pair<float, float>> p;
  for (int i = 0; i < n; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
    p.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return p;
}

// Coverage of a round-capped stroke, from the distance to its centre line (a box filter's area
// across the edge), drawn into the picture's coverage by maximum.
inline void Rasteryzuj(TRysunek& r) {
  r.Pokrycie.assign(static_cast<std::size_t>(r.W) * r.H, 0.f);
  r.Linia.assign(r.Pokrycie.size(), 0);
  for (const TOdcinek& o : r.Odcinki) {
    const float h = o.Grubosc / 2;
    const int l = std::max(0, static_cast<int>(std::floor(std::min(o.X0, o.X1) - h - 1)));
    const int p = std::min(r.W - 1, static_cast<int>(std::ceil(std::max(o.X0, o.X1) + h + 1)));
    const int g = std::max(0, static_cast<int>(std::floor(std::min(o.Y0, o.Y1) - h - 1)));
    const int d = std::min(r.H - 1, static_cast<int>(std::ceil(std::max(o.Y0, o.Y1) + h + 1)));
    const float vx = o.X1 - o.X0, vy = o.Y1 - o.Y0, dd = vx * vx + vy * vy;
    for (int y = g; y <= d; ++y)
      for (int x = l; x <= p; ++x) {
        const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
        float t = dd > 0 ? ((px - o.X0) * vx + (py - o.Y0) * vy) / dd : 0.f;
        t = std::clamp(t, 0.f, 1.f);
        const float ex = o.X0 + t * vx - px, ey = o.Y0 + t * vy - py;
        const float c = std::clamp(h - std::sqrt(ex * ex + ey * ey) + 0.5f, 0.f, 1.f) * o.Szarosc;
        const std::size_t i = static_cast<std::size_t>(y) * r.W + x;
        r.Pokrycie[i] = std::max(r.Pokrycie[i], c);
        if (c >= 0.5f * o.Szarosc) r.Linia[i] = 1;
      }
  }
}

// A page of closed areas at `skala` (1: 400 x 300), lines `grubosc` pixels wide at that scale.
inline TRysunek Rysunek(float skala, float grubosc) {
  TRysunek r;
  r.W = static_cast<int>(400 * skala);
  r.H = static_cast<int>(300 * skala);
  auto S = [&](float v) { return v * skala; };
  const float t = grubosc;
  Lamana(r, {{S(8), S(8)}, {S(392), S(8)}, {S(392), S(292)}, {S(8), S(292)}}, true, t);  // frame
  Lamana(r, Elipsa(S(100), S(110), S(70), S(60)), true, t);                             // a ring
  Lamana(r, Elipsa(S(100), S(110), S(30), S(25)), true, t);                             // inside it
  Lamana(r, {{S(200), S(40)}, {S(370), S(40)}, {S(370), S(150)}, {S(200), S(150)}}, true, t);  // a box
  Lamana(r, {{S(285), S(40)}, {S(285), S(150)}}, false, t);                            // split in two
  Lamana(r, {{S(60), S(280)}, {S(150), S(190)}, {S(240), S(280)}}, true, t);           // triangle
  std::vector<std::pair<float, float>> fala;
  for (int i = 0; i <= 40; ++i) {
    const float f = static_cast<float>(i);
    fala.push_back({S(260 + 3.0f * f), S(200 + 12 * std::sin(f * 0.4f))});
  }
  std::vector<std::pair<float, float>> pas = fala;
  for (int i = 40; i >= 0; --i) {
    const float f = static_cast<float>(i);
    pas.push_back({S(260 + 3.0f * f), S(250 + 12 * std::sin(f * 0.4f))});
  }
  Lamana(r, pas, true, t);  // a wavy band
  // A thin light-grey closed line: still a line.
  Lamana(r, Elipsa(S(320), S(95), S(20), S(15), 48), true, std::max(1.f, t / 2), 0.45f);
  Rasteryzuj(r);
  return r;
}

// Gaps of `dlugosc` pixels cut across outlines at a few places of the drawing (the ground truth
// stays the closed drawing).
inline void WytnijLuki(TRysunek& r, float dlugosc, float skala) {
  const float punkty[][3] = {{100 + 70, 110, 0}, {200, 95, 1}, {150, 190, 2}, {100, 110 - 25, 3}, {285, 120, 4}};
  for (const auto& p : punkty) {
    const float cx = p[0] * skala, cy = p[1] * skala;
    // Erase a square-ish stretch centred on the point, long enough across any line through it.
    const float h = dlugosc / 2;
    const bool poziomo = p[2] == 0 || p[2] == 1 || p[2] == 4;  // vertical lines there: cut along y
    for (int y = 0; y < r.H; ++y)
      for (int x = 0; x < r.W; ++x) {
        const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
        const float wzdluz = poziomo ? std::abs(dy) : std::abs(dx);
        const float wpoprzek = poziomo ? std::abs(dx) : std::abs(dy);
        if (wzdluz <= h && wpoprzek <= 12 * skala) r.Pokrycie[static_cast<std::size_t>(y) * r.W + x] = 0;
      }
  }
}

struct TPogorszenie {
  float Rozmycie = 0;   // Gaussian blur sigma, pixels
  float Szum = 0;       // noise sigma per channel, levels
  float Swiatlo = 0;    // how much darker the darkest corner is, 0..1
  bool Odcien = false;  // cream, tinted paper
};

// The drawing as RGB32 pixels, degraded.
inline std::vector<std::uint32_t> Obraz(const TRysunek& r, const TPogorszenie& p, unsigned ziarno = 1) {
  std::vector<float> k = r.Pokrycie;
  if (p.Rozmycie > 0) {
    const int R = static_cast<int>(std::ceil(3 * p.Rozmycie));
    std::vector<float> w(2 * R + 1);
    float s = 0;
    for (int i = -R; i <= R; ++i) s += w[i + R] = std::exp(-0.5f * static_cast<float>(i * i) / (p.Rozmycie * p.Rozmycie));
    for (float& v : w) v /= s;
    std::vector<float> t(k.size());
    for (int y = 0; y < r.H; ++y)
      for (int x = 0; x < r.W; ++x) {
        float a = 0;
        for (int i = -R; i <= R; ++i) a += w[i + R] * k[static_cast<std::size_t>(y) * r.W + std::clamp(x + i, 0, r.W - 1)];
        t[static_cast<std::size_t>(y) * r.W + x] = a;
      }
    for (int y = 0; y < r.H; ++y)
      for (int x = 0; x < r.W; ++x) {
        float a = 0;
        for (int i = -R; i <= R; ++i) a += w[i + R] * t[static_cast<std::size_t>(std::clamp(y + i, 0, r.H - 1)) * r.W + x];
        k[static_cast<std::size_t>(y) * r.W + x] = a;
      }
  }
  std::mt19937 los(ziarno);
  std::normal_distribution<float> szum(0.f, std::max(p.Szum, 1e-6f));
  const float papier[3] = {p.Odcien ? 242.f : 255.f, p.Odcien ? 232.f : 255.f, p.Odcien ? 205.f : 255.f};
  const float tusz[3] = {p.Odcien ? 40.f : 0.f, p.Odcien ? 35.f : 0.f, p.Odcien ? 45.f : 0.f};
  std::vector<std::uint32_t> o(k.size());
  for (int y = 0; y < r.H; ++y)
    for (int x = 0; x < r.W; ++x) {
      // Light falling off towards one corner, as under a lamp beside the phone.
      const float fx = static_cast<float>(x) / static_cast<float>(r.W), fy = static_cast<float>(y) / static_cast<float>(r.H);
      const float swiatlo = 1 - p.Swiatlo * std::clamp(0.6f * fx + 0.4f * fy * fy + 0.2f * fx * fy, 0.f, 1.f);
      const float c = k[static_cast<std::size_t>(y) * r.W + x];
      std::uint32_t px = 0xFF000000u;
      for (int ch = 0; ch < 3; ++ch) {
        float v = (papier[ch] * (1 - c) + tusz[ch] * c) * swiatlo;
        if (p.Szum > 0) v += szum(los);
        const auto b = static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L));
        px |= b << (16 - 8 * ch);
      }
      o[static_cast<std::size_t>(y) * r.W + x] = px;
    }
  return o;
}

inline TWidokPikseli Widok(std::vector<std::uint32_t>& p, int W, int H) { return {p.data(), W, H, W, true}; }

// Walks the 4-connected area around pixel `start` of a W x H picture, depth first: `wejdz(j)`
// says whether neighbour j joins (and marks it so, so that it is not taken twice; `start` is taken
// as already in), `przy(i)` is called on each pixel of the area as it is reached.
template <class Wejdz, class Przy>
void Przejdz4(int W, int H, std::size_t start, Wejdz wejdz, Przy przy) {
  std::vector<std::size_t> stos = {start};
  while (!stos.empty()) {
    const std::size_t i = stos.back();
    stos.pop_back();
    przy(i);
    const int x = static_cast<int>(i % W), y = static_cast<int>(i / W);
    const int sx[4] = {x - 1, x + 1, x, x}, sy[4] = {y, y, y - 1, y + 1};
    for (int k = 0; k < 4; ++k) {
      if (sx[k] < 0 || sy[k] < 0 || sx[k] >= W || sy[k] >= H) continue;
      const std::size_t j = static_cast<std::size_t>(sy[k]) * W + sx[k];
      if (wejdz(j)) stos.push_back(j);
    }
  }
}

// How the prepared page colours: a press in the middle of each area of the ground truth.
struct TOcena {
  int Obszary = 0, Udane = 0;
  double MedianaPominieta = 0;  // of the area left unfilled, over the areas
  double NajwiekszyWyciek = 0;  // of the area, past it
  double Precyzja = 0, Czulosc = 0;
};

inline TOcena Ocen(const TRysunek& r, const std::vector<std::uint32_t>& obraz) {
  const int W = r.W, H = r.H;
  const std::size_t N = static_cast<std::size_t>(W) * H;
  TOcena o;
  // The truth's areas (4-connected non-line pixels).
  std::vector<int> obszar(N, -1);
  std::vector<std::vector<std::uint32_t>> czesci;
  for (std::size_t i0 = 0; i0 < N; ++i0) {
    if (r.Linia[i0] || obszar[i0] >= 0) continue;
    const int id = static_cast<int>(czesci.size());
    czesci.emplace_back();
    obszar[i0] = id;
    Przejdz4(
        W, H, i0,
        [&](std::size_t j) {
          if (r.Linia[j] || obszar[j] >= 0) return false;
          obszar[j] = id;
          return true;
        },
        [&](std::size_t i) { czesci[id].push_back(static_cast<std::uint32_t>(i)); });
  }
  // Distance (in steps) to the nearest pixel outside each area, to find each area's middle.
  std::vector<int> odl(N, 0);
  for (std::size_t i = 0; i < N; ++i) odl[i] = r.Linia[i] ? 0 : 1 << 20;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      int& v = odl[static_cast<std::size_t>(y) * W + x];
      if (x > 0) v = std::min(v, odl[static_cast<std::size_t>(y) * W + x - 1] + 1);
      if (y > 0) v = std::min(v, odl[static_cast<std::size_t>(y - 1) * W + x] + 1);
      if (x == 0 || y == 0) v = std::min(v, 1);
    }
  for (int y = H - 1; y >= 0; --y)
    for (int x = W - 1; x >= 0; --x) {
      int& v = odl[static_cast<std::size_t>(y) * W + x];
      if (x + 1 < W) v = std::min(v, odl[static_cast<std::size_t>(y) * W + x + 1] + 1);
      if (y + 1 < H) v = std::min(v, odl[static_cast<std::size_t>(y + 1) * W + x] + 1);
      if (x + 1 == W || y + 1 == H) v = std::min(v, 1);
    }
  std::vector<double> pominiete;
  std::vector<std::uint8_t> zalane(N);
  for (std::size_t id = 0; id < czesci.size(); ++id) {
    const auto& cz = czesci[id];
    if (cz.size() < N / 2000 + 20) continue;  // too small for the eye
    ++o.Obszary;
    std::uint32_t srodek = cz[0];
    for (auto i : cz)
      if (odl[i] > odl[srodek]) srodek = i;
    // The fill of the prepared page from there: exact colour, 4-connected.
    const std::uint32_t kolor = obraz[srodek] & 0xFFFFFFu;
    std::fill(zalane.begin(), zalane.end(), 0);
    std::size_t w = 0, poza = 0;
    zalane[srodek] = 1;
    if (kolor != 0)
      Przejdz4(
          W, H, srodek,
          [&](std::size_t j) {
            if (zalane[j] || (obraz[j] & 0xFFFFFFu) != kolor) return false;
            zalane[j] = 1;
            return true;
          },
          [&](std::size_t i) {
            if (obszar[i] == static_cast<int>(id))
              ++w;
            else if (odl[i] > 2 || obszar[i] >= 0)
              ++poza;  // another area, or deep in a line: past the line
          });
    // A pixel of another area right beside this one's line counts as past only beyond the line.
    const double pom = 1.0 - static_cast<double>(w) / static_cast<double>(cz.size());
    const double wyc = static_cast<double>(poza) / static_cast<double>(cz.size());
#ifdef STRONY_DEBUG
    if (pom > 0.02 || wyc > 0.01)
      std::printf("  area %zu at (%u,%u) size %zu: left %.4f leak %.4f\n", id, srodek % W, srodek / W, cz.size(), pom, wyc);
#endif
    pominiete.push_back(pom);
    o.NajwiekszyWyciek = std::max(o.NajwiekszyWyciek, wyc);
    if (pom <= 0.02 && wyc <= 0.01) ++o.Udane;
  }
  std::sort(pominiete.begin(), pominiete.end());
  o.MedianaPominieta = pominiete.empty() ? 0 : pominiete[pominiete.size() / 2];
  // Lines where the page's lines are.
  auto blisko = [&](const std::vector<std::uint8_t>& m, int x, int y, int d) {
    for (int dy = -d; dy <= d; ++dy)
      for (int dx = -d; dx <= d; ++dx) {
        const int xx = x + dx, yy = y + dy;
        if (xx >= 0 && yy >= 0 && xx < W && yy < H && m[static_cast<std::size_t>(yy) * W + xx]) return true;
      }
    return false;
  };
  std::vector<std::uint8_t> czarny(N);
  for (std::size_t i = 0; i < N; ++i) czarny[i] = (obraz[i] & 0xFFFFFFu) == 0;
  std::size_t cz = 0, czTrafione = 0, li = 0, liTrafione = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * W + x;
      if (czarny[i]) {
        ++cz;
        czTrafione += blisko(r.Linia, x, y, 2);
      }
      if (r.Linia[i]) {
        ++li;
        liTrafione += blisko(czarny, x, y, 1);
      }
    }
  o.Precyzja = cz ? static_cast<double>(czTrafione) / static_cast<double>(cz) : 0;
  o.Czulosc = li ? static_cast<double>(liTrafione) / static_cast<double>(li) : 0;
  return o;
}

}  // namespace strony
