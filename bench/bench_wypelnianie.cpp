// Google Benchmark timings of the fill on the built-in pictures, for every brush style.
#include <benchmark/benchmark.h>

#include <cstring>

#include "Obrazki.h"
#include "Wypelnianie.h"
#include "WypelnianieWzorcowe.h"

namespace {

TObrazek& Obrazek(int numer) {
  static std::vector<TObrazek> obrazki = WszystkieObrazki();
  return obrazki[static_cast<std::size_t>(numer)];
}

// A whole area of a built-in picture, from its original pixels every time.
void BM_Wypelnij(benchmark::State& stan) {
  TObrazek& wzor = Obrazek(static_cast<int>(stan.range(0)));
  const auto styl = static_cast<TBrushStyle>(stan.range(1));
  TObrazek robocza = wzor;
  TWypelnianie wypelnianie;
  std::uint64_t piksele = 0;
  for (auto _ : stan) {
    stan.PauseTiming();
    std::memcpy(robocza.Piksele.data(), wzor.Piksele.data(), wzor.Piksele.size() * 4);
    stan.ResumeTiming();
    wypelnianie.Wypelnij(robocza.Widok(), wzor.X, wzor.Y, 0x3366CC, styl);
    piksele = wypelnianie.LiczbaPikseli();
  }
  stan.SetLabel(wzor.Nazwa);
  stan.SetItemsProcessed(static_cast<std::int64_t>(stan.iterations()) * static_cast<std::int64_t>(piksele));
}

// The plain reference fill (core/WypelnianieWzorcowe.h) on the same pictures, solid: how far
// the fast fill is from the textbook span fill.
void BM_WypelnijWzorcowo(benchmark::State& stan) {
  TObrazek& wzor = Obrazek(static_cast<int>(stan.range(0)));
  TObrazek robocza = wzor;
  for (auto _ : stan) {
    stan.PauseTiming();
    std::memcpy(robocza.Piksele.data(), wzor.Piksele.data(), wzor.Piksele.size() * 4);
    stan.ResumeTiming();
    benchmark::DoNotOptimize(WypelnijWzorcowo(robocza.Widok(), wzor.X, wzor.Y, 0x3366CC, bsSolid));
  }
  stan.SetLabel(wzor.Nazwa);
}

// Small presses: each fills one white cell of the 128 x 128 grid, in a scattered order; once every
// cell has been filled the picture is made white again outside the timing, so that every press
// fills a whole cell whatever the style.
template <typename Nacisnij>
void MaleNacisniecia(benchmark::State& stan, Nacisnij nacisnij) {
  static const TObrazek wzor = ObrazekKomorki();
  TObrazek komorki = wzor;
  constexpr int Komorek = 128 * 128;
  int n = 0;
  for (auto _ : stan) {
    if (n == Komorek) {
      stan.PauseTiming();
      komorki.Piksele = wzor.Piksele;
      n = 0;
      stan.ResumeTiming();
    }
    const int numer = static_cast<int>(static_cast<std::int64_t>(n++) * 7919 % Komorek);
    nacisnij(komorki.Widok(), (numer % 128) * 32 + 16, (numer / 128) * 32 + 16);
  }
}

void BM_MaleNacisniecie(benchmark::State& stan) {
  const auto styl = static_cast<TBrushStyle>(stan.range(0));
  TWypelnianie wypelnianie;
  MaleNacisniecia(stan, [&](const TWidokPikseli& widok, int x, int y) {
    wypelnianie.Wypelnij(widok, x, y, 0x3366CC, styl);
  });
}

// The one-call form, which builds its own visited map: what one press in the window costs.
void BM_WypelnijJednorazowo(benchmark::State& stan) {
  MaleNacisniecia(stan, [](const TWidokPikseli& widok, int x, int y) { Wypelnij(widok, x, y, 0x3366CC, bsSolid); });
}

void Style(benchmark::internal::Benchmark* b) {
  for (int obrazek = 0; obrazek < 6; ++obrazek)
    for (int styl : {bsSolid, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross})
      b->Args({obrazek, styl});
}

}  // namespace

BENCHMARK(BM_Wypelnij)->Apply(Style)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WypelnijWzorcowo)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MaleNacisniecie)->Arg(bsSolid)->Arg(bsDiagCross)->Arg(bsVertical)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WypelnijJednorazowo)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
