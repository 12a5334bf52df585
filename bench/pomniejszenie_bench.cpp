// The reduced view of pages larger than the screen, recomputed whole (what a press that fills the
// background costs the view): TPomniejszenie against the loop it replaced, which summed each view
// pixel's range pixel by pixel and divided three times per view pixel.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "Pomniejszenie.h"

namespace {

struct TStrona {
  int Pw, Ph, Dw, Dh;
};
// A4 at 96 dpi and a photographed page, each as fitted on a 1280 x 1024 screen.
constexpr TStrona Strony[] = {{794, 1123, 638, 902}, {4000, 3000, 1278, 959}};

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

}  // namespace

// 0: A4 page, 1: 4000 x 3000 page.
BENCHMARK(BM_Pomniejszenie)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PetlaZDzieleniem)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
