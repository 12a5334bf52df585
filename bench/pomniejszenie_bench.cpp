// The reduced view of pages larger than the screen, recomputed whole (what a press that fills the
// background costs the view): TPomniejszenie against the loop it replaced, which summed each view
// pixel's range pixel by pixel and divided three times per view pixel.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "Pomniejszenie.h"
#include "Wypelnianie.h"

namespace {

struct TStrona {
  int Pw, Ph, Dw, Dh;
};
// A4 at 96 dpi and a photographed page, each as fitted on a 1280 x 1024 screen.
constexpr TStrona Strony[] = {{794, 1123, 638, 902}, {4000, 3000, 1278, 959}};
// The pages of the latency benchmark as the window shows them on a 1280 x 1024 screen.
constexpr TStrona StronyWypelniane[] = {{794, 1123, 649, 918}, {4000, 3000, 1224, 918}, {6000, 4000, 1224, 816}};

std::vector<std::uint32_t> Piksele(const TStrona& s) {
  std::vector<std::uint32_t> p(std::size_t(s.Pw) * s.Ph, 0xFFFFFFFFu);
  std::mt19937 los(1);
  for (auto& x : p)
    if (los() % 8 == 0) x = 0xFF000000u | static_cast<std::uint32_t>(los() & 0xFFFFFFu);
  return p;
}

void BM_Pomniejszenie(benchmark::State& stan) {
  const TStrona& s = Strony[stan.range(0)];
  std::vector<std::uint32_t> obraz = Piksele(s), widok(std::size_t(s.Dw) * s.Dh);
  const TWidokPikseli o{obraz.data(), s.Pw, s.Ph, s.Pw, true}, w{widok.data(), s.Dw, s.Dh, s.Dw, true};
  TPomniejszenie p(s.Pw, s.Ph, s.Dw, s.Dh);
  for (auto _ : stan) {
    p.Przelicz(o, w, {0, 0, s.Dw, s.Dh}, 0xFFFFFFu, 0xFFF0F0F0u);
    benchmark::DoNotOptimize(widok.data());
  }
  stan.counters["ns_per_picture_pixel"] =
      benchmark::Counter(double(s.Pw) * s.Ph, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The replaced loop, as it was: 64-bit sums of each range, three divisions per view pixel.
void BM_PetlaZDzieleniem(benchmark::State& stan) {
  const TStrona& s = Strony[stan.range(0)];
  std::vector<std::uint32_t> obraz = Piksele(s), widok(std::size_t(s.Dw) * s.Dh);
  std::vector<TPrzedzial> kolumny(std::size_t(s.Dw));
  for (int d = 0; d < s.Dw; ++d) kolumny[std::size_t(d)] = PikseleUrzadzenia(d, s.Dw, s.Pw);
  std::vector<std::uint64_t> rb(kolumny.size()), g(kolumny.size());
  const std::uint32_t przezroczysty = 0xFFFFFFu, tlo = 0xFFF0F0F0u;
  for (auto _ : stan) {
    for (int dy = 0; dy < s.Dh; ++dy) {
      const TPrzedzial wiersze = PikseleUrzadzenia(dy, s.Dh, s.Ph);
      std::fill(rb.begin(), rb.end(), 0u);
      std::fill(g.begin(), g.end(), 0u);
      for (int py = wiersze.Od; py < wiersze.Do; ++py) {
        const std::uint32_t* wiersz = obraz.data() + std::size_t(py) * s.Pw;
        for (std::size_t i = 0; i < kolumny.size(); ++i) {
          std::uint64_t sumaRb = 0, sumaG = 0;
          for (int px = kolumny[i].Od; px < kolumny[i].Do; ++px) {
            const std::uint32_t p = (wiersz[px] & 0xFFFFFFu) == przezroczysty ? tlo : wiersz[px];
            sumaRb += (p & 0xFFu) | (std::uint64_t(p & 0xFF0000u) << 16);
            sumaG += p & 0xFF00u;
          }
          rb[i] += sumaRb;
          g[i] += sumaG;
        }
      }
      std::uint32_t* cel = widok.data() + std::size_t(dy) * s.Dw;
      const std::uint64_t wysokosc = std::uint64_t(wiersze.Do - wiersze.Od);
      for (std::size_t i = 0; i < kolumny.size(); ++i) {
        const std::uint64_t n = wysokosc * std::uint64_t(kolumny[i].Do - kolumny[i].Od);
        const std::uint64_t r = rb[i] >> 32, b = rb[i] & 0xFFFFFFFFu, zielony = g[i] >> 8;
        cel[i] = 0xFF000000u | std::uint32_t(((r + n / 2) / n) << 16) | std::uint32_t(((zielony + n / 2) / n) << 8) |
                 std::uint32_t((b + n / 2) / n);
      }
    }
    benchmark::DoNotOptimize(widok.data());
  }
  stan.counters["ns_per_picture_pixel"] =
      benchmark::Counter(double(s.Pw) * s.Ph, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A page as the latency benchmark draws it: white, one-pixel black rings and closed 10 x 10 boxes
// every 400 pixels, in the full pixels a loaded page has.
std::vector<std::uint32_t> Strona(const TStrona& s) {
  std::vector<std::uint32_t> p(std::size_t(s.Pw) * s.Ph, 0xFFFFFFFFu);
  auto piksel = [&](int x, int y) -> std::uint32_t& { return p[std::size_t(y) * s.Pw + x]; };
  // Rings inside the page, so that its background is one area around them.
  const int najwiekszy = std::min(s.Pw, s.Ph) / 2 - 4;
  for (int r = najwiekszy / 4; r <= najwiekszy; r += najwiekszy / 4)
    for (int y = 0; y < s.Ph; ++y)
      for (int x = 0; x < s.Pw; ++x) {
        const double dx = x - s.Pw / 2.0, dy = y - s.Ph / 2.0, d = std::sqrt(dx * dx + dy * dy) - r;
        if (d > -0.75 && d < 0.75) piksel(x, y) = 0xFF000000u;
      }
  for (int y = 200; y + 12 < s.Ph; y += 400)
    for (int x = 200; x + 12 < s.Pw; x += 400)
      for (int i = 0; i < 12; ++i) piksel(x + i, y) = piksel(x + i, y + 11) = piksel(x, y + i) = piksel(x + 11, y + i) = 0xFF000000u;
  return p;
}

// A press that fills the page's background, then the view brought up to date: from the fill's
// area (what the window does), or recomputed over the fill's rectangle (what it did before).
void BM_WidokPoWypelnieniu(benchmark::State& stan) {
  const TStrona& s = StronyWypelniane[stan.range(0)];
  const bool zObszaru = stan.range(1) != 0;
  std::vector<std::uint32_t> obraz = Strona(s), widok(std::size_t(s.Dw) * s.Dh);
  const TWidokPikseli o{obraz.data(), s.Pw, s.Ph, s.Pw, true}, w{widok.data(), s.Dw, s.Dh, s.Dw, true};
  TPomniejszenie p(s.Pw, s.Ph, s.Dw, s.Dh);
  p.Przelicz(o, w, {0, 0, s.Dw, s.Dh}, BrakPrzezroczystej, 0xFFF0F0F0u);
  TWypelnianie wypelnianie;
  TObszarWypelnienia obszar;
  const TColor kolory[] = {0x0000FF, 0xFF0000};
  int i = 0;
  std::uint64_t pikseli = 0;
  for (auto _ : stan) {
    stan.PauseTiming();
    const TProstokat zmiana = wypelnianie.WypelnijZapamietujac(o, 1, 1, kolory[i++ % 2], bsSolid, obszar);
    pikseli += wypelnianie.LiczbaPikseli();
    stan.ResumeTiming();
    if (zObszaru)
      p.Przelicz(o, w, p.Pokazujace(zmiana), BrakPrzezroczystej, 0xFFF0F0F0u, obszar.PoWypelnieniu());
    else
      p.Przelicz(o, w, p.Pokazujace(zmiana), BrakPrzezroczystej, 0xFFF0F0F0u);
    benchmark::DoNotOptimize(widok.data());
  }
  stan.counters["filled_share"] = double(pikseli) / double(stan.iterations()) / (double(s.Pw) * s.Ph);
}

}  // namespace

// 0: A4 page, 1: 4000 x 3000 page, 2: 6000 x 4000; each then from the area (1) or not (0).
BENCHMARK(BM_WidokPoWypelnieniu)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);
// 0: A4 page, 1: 4000 x 3000 page.
BENCHMARK(BM_Pomniejszenie)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PetlaZDzieleniem)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
