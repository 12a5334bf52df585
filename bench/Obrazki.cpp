/*
 * Builds the pictures the fill benchmarks run on, as plain 32-bit pixel buffers, each with the
 * point where the fill starts. Every builder makes a one-colour picture with Pusty, paints it
 * through P and then sets X and Y, either to a known spot or by searching for the largest white
 * area. That search runs TWypelnianie itself on a copy, so the press depends on the fill being
 * timed. The random pictures use generators with constant seeds, so runs of one build time the
 * same pixels.
 */
#include "Obrazki.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "Wypelnianie.h"

namespace {

TObrazek Pusty(std::string nazwa, int szerokosc, int wysokosc, std::uint32_t piksel) {
  TObrazek o;
  o.Nazwa = std::move(nazwa);
  o.Szerokosc = szerokosc;
  o.Wysokosc = wysokosc;
  o.Piksele.assign(static_cast<std::size_t>(szerokosc) * static_cast<std::size_t>(wysokosc), piksel);
  return o;
}

// Does no range check: the caller must keep x and y inside the picture.
std::uint32_t& P(TObrazek& o, int x, int y) {
  return o.Piksele[static_cast<std::size_t>(y) * static_cast<std::size_t>(o.Szerokosc) + static_cast<std::size_t>(x)];
}

// Puts the press into the largest white area: every white area of a copy is painted with a
// label colour of its own (never white, never black), counting its pixels.
void NacisnijNajwiekszyBialy(TObrazek& o) {
  TObrazek kopia = o;
  TWypelnianie wypelnianie;
  std::uint64_t najwiekszy = 0;
  TColor etykieta = 1;
  for (int y = 0; y < o.Wysokosc; ++y)
    for (int x = 0; x < o.Szerokosc; ++x) {
      // Painted areas are no longer white, so each one is filled once, from its first pixel in row
      // order.
      if (P(kopia, x, y) != BialyPiksel) continue;
      wypelnianie.Wypelnij(kopia.Widok(), x, y, etykieta++, bsSolid);
      // The strict comparison keeps the first of equally large areas; with no white pixel the
      // press stays at 0,0.
      if (wypelnianie.LiczbaPikseli() > najwiekszy) {
        najwiekszy = wypelnianie.LiczbaPikseli();
        o.X = x;
        o.Y = y;
      }
    }
}

}  // namespace

TObrazek ObrazekBialy(int bok) {
  TObrazek o = Pusty("white", bok, bok, BialyPiksel);
  o.X = bok / 2;
  o.Y = bok / 2;
  return o;
}

TObrazek ObrazekKrata(int bok) {
  TObrazek o = Pusty("grid with gaps", bok, bok, BialyPiksel);
  for (int y = 0; y < bok; ++y)
    for (int x = 0; x < bok; ++x) {
      // The line x = 8 is black at y = 3 but open at y = 4, and crossings such as 8,8 stay black.
      const bool naLinii = (x % 8 == 0 && y % 8 != 4) || (y % 8 == 0 && x % 8 != 4);
      if (naLinii) P(o, x, y) = CzarnyPiksel;
    }
  o.X = 3;
  o.Y = 3;
  return o;
}

TObrazek ObrazekLabirynt(int bok) {
  TObrazek o = Pusty("maze", bok, bok, CzarnyPiksel);
  // Cells at odd coordinates, carved by a depth-first walk with an explicit stack.
  const int komorki = (bok - 1) / 2;
  std::mt19937 los(7);
  std::vector<std::pair<int, int>> stos{{0, 0}};
  P(o, 1, 1) = BialyPiksel;
  const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
  while (!stos.empty()) {
    const auto [cx, cy] = stos.back();
    int mozliwe[4], n = 0;
    for (int k = 0; k < 4; ++k) {
      const int nx = cx + dx[k], ny = cy + dy[k];
      // Cell n has its centre at pixel 2n + 1, and a black centre means not yet visited, so no
      // separate map is needed. A side of 4096 gives 2047 cells, the last at 4093.
      if (nx >= 0 && ny >= 0 && nx < komorki && ny < komorki && P(o, 2 * nx + 1, 2 * ny + 1) == CzarnyPiksel)
        mozliwe[n++] = k;
    }
    // A dead end steps back to the previous cell; the walk ends once the first cell is popped too.
    if (n == 0) {
      stos.pop_back();
      continue;
    }
    const int k = mozliwe[los() % static_cast<unsigned>(n)];
    // Opens the wall between the two centres: from 1,1 to 3,1 that is 2,1.
    P(o, 2 * cx + 1 + dx[k], 2 * cy + 1 + dy[k]) = BialyPiksel;
    P(o, 2 * (cx + dx[k]) + 1, 2 * (cy + dy[k]) + 1) = BialyPiksel;
    stos.emplace_back(cx + dx[k], cy + dy[k]);
  }
  o.X = 1;
  o.Y = 1;
  return o;
}

TObrazek ObrazekSzum(int bok) {
  TObrazek o = Pusty("35% noise", bok, bok, BialyPiksel);
  std::mt19937 los(35);
  for (auto& p : o.Piksele)
    if (los() % 100 < 35) p = CzarnyPiksel;
  NacisnijNajwiekszyBialy(o);
  return o;
}

TObrazek ObrazekSpirala(int bok) {
  TObrazek o = Pusty("spiral", bok, bok, CzarnyPiksel);
  // A turtle that goes on while the pixel two steps ahead is still wall, turning right when
  // it cannot: every ring stays one wall away from the one outside it.
  int x = 1, y = 1, kierunek = 0;
  const int dx[] = {1, 0, -1, 0}, dy[] = {0, 1, 0, -1};
  // With a side of 7 the walk goes right to 5,1, down to 5,5, left to 1,5 and up to 1,3, where 1,1
  // two steps ahead is already white. It turns right to 3,3 and ends there, blocked both ahead and
  // to the right.
  auto wolne = [&](int k) {
    const int x1 = x + dx[k], y1 = y + dy[k], x2 = x + 2 * dx[k], y2 = y + 2 * dy[k];
    if (x1 < 1 || y1 < 1 || x1 > bok - 2 || y1 > bok - 2 || P(o, x1, y1) != CzarnyPiksel) return false;
    return x2 < 0 || y2 < 0 || x2 >= bok || y2 >= bok || P(o, x2, y2) == CzarnyPiksel;
  };
  P(o, x, y) = BialyPiksel;
  for (;;) {
    if (!wolne(kierunek)) {
      kierunek = (kierunek + 1) % 4;
      if (!wolne(kierunek)) break;
    }
    x += dx[kierunek];
    y += dy[kierunek];
    P(o, x, y) = BialyPiksel;
  }
  o.X = 1;
  o.Y = 1;
  return o;
}

TObrazek ObrazekKolorowanka() {
  const int szerokosc = 4000, wysokosc = 3000;
  TObrazek o = Pusty("colouring page", szerokosc, wysokosc, BialyPiksel);
  std::mt19937 los(2026);
  // Every draw advances the one generator, so adding or reordering draws changes all later shapes.
  auto losowa = [&](double od, double doo) { return std::uniform_real_distribution<double>(od, doo)(los); };
  const double polowa = 1.6;  // half the outline's width
  // Darkens a pixel to the coverage of an outline at distance d from its middle.
  auto zaczern = [&](int x, int y, double d) {
    // Distance 1.1 or less gives black, 1.6 gives grey 128, and 2.1 or more leaves white.
    const double jasnosc = std::clamp(d - polowa + 0.5, 0.0, 1.0);
    const auto poziom = static_cast<std::uint32_t>(std::lround(255.0 * jasnosc));
    std::uint32_t& p = P(o, x, y);
    const std::uint32_t stary = p & 0xFFu;
    // Keeps the darker value, so a crossing outline's soft edge never lightens an earlier one. All
    // pixels are grey, so the lowest byte stands for all three channels.
    if (poziom < stary) p = 0xFF000000u | poziom << 16 | poziom << 8 | poziom;
  };
  for (int i = 0; i < 45; ++i) {  // circles
    const double cx = losowa(0, szerokosc), cy = losowa(0, wysokosc), r = losowa(30, 300);
    // The margin of 3 covers the outline's 2.1 reach, and the clamps keep P inside the picture.
    const int x0 = std::max(0, static_cast<int>(cx - r - 3)), x1 = std::min(szerokosc - 1, static_cast<int>(cx + r + 3));
    const int y0 = std::max(0, static_cast<int>(cy - r - 3)), y1 = std::min(wysokosc - 1, static_cast<int>(cy + r + 3));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) zaczern(x, y, std::fabs(std::hypot(x + 0.5 - cx, y + 0.5 - cy) - r));
  }
  for (int i = 0; i < 30; ++i) {  // straight strokes
    const double ax = losowa(0, szerokosc), ay = losowa(0, wysokosc);
    const double bx = ax + losowa(-900, 900), by = ay + losowa(-900, 900);
    const double dlugosc2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
    const int x0 = std::max(0, static_cast<int>(std::min(ax, bx) - 3)), x1 = std::min(szerokosc - 1, static_cast<int>(std::max(ax, bx) + 3));
    const int y0 = std::max(0, static_cast<int>(std::min(ay, by) - 3)), y1 = std::min(wysokosc - 1, static_cast<int>(std::max(ay, by) + 3));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const double px = x + 0.5, py = y + 0.5;
        // The nearest point of the stroke, 0 at its start and 1 at its end; clamping measures
        // pixels beyond an end from that end, which rounds it.
        const double t = std::clamp(((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / dlugosc2, 0.0, 1.0);
        zaczern(x, y, std::hypot(px - (ax + t * (bx - ax)), py - (ay + t * (by - ay))));
      }
  }
  // The press: the background, the largest white area.
  NacisnijNajwiekszyBialy(o);
  return o;
}

TObrazek ObrazekKomorki(int bok) {
  TObrazek o = Pusty("small cells", bok, bok, BialyPiksel);
  // The last row and column of cells are closed by the picture's edge, not by a line.
  for (int y = 0; y < bok; ++y)
    for (int x = 0; x < bok; ++x)
      if (x % 32 == 0 || y % 32 == 0) P(o, x, y) = CzarnyPiksel;
  o.X = 16;
  o.Y = 16;
  return o;
}

// The order matters: the benchmarks pick pictures by index 0 to 5, and fill_bench recognises the
// built-in set by its size and "white" coming first.
std::vector<TObrazek> WszystkieObrazki() {
  std::vector<TObrazek> obrazki;
  obrazki.push_back(ObrazekBialy());
  obrazki.push_back(ObrazekKrata());
  obrazki.push_back(ObrazekLabirynt());
  obrazki.push_back(ObrazekSzum());
  obrazki.push_back(ObrazekSpirala());
  obrazki.push_back(ObrazekKolorowanka());
  return obrazki;
}
