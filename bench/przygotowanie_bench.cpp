// Preparing a page for colouring against decoding the same page from JPEG, in the same run: a
// 12-megapixel phone photo of a page (4000 x 3000, uneven light, noise, tint) and an A4 page
// scanned at 300 dpi (2480 x 3508). The goal: preparing costs at most the decode. Also the check
// that a clean page is left alone (what every shipped page costs on opening).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "Przygotowanie.h"
#include "wspolne/StronyJPEG.h"
#include "wspolne/StronyTestowe.h"

namespace {

struct TStrona {
  const char* Nazwa;
  float Skala, Grubosc;
  strony::TPogorszenie Pogorszenie;
};
// The drawing is 400 x 300 at scale 1: 10 gives 4000 x 3000; the A4 page is the drawing at 8.27
// cropped into 2480 x 3508 (its lower part blank paper, as a page's margin is).
const TStrona Strony[] = {{"photo 4000x3000", 10, 8, {1.5f, 8, 0.45f, true}}, {"A4 300 dpi", 8.27f, 7, {0.8f, 4, 0.1f, true}}};

struct TDane {
  int W = 0, H = 0;
  std::vector<std::uint32_t> Piksele;  // as decoded
  std::vector<unsigned char> Jpeg;
};

const TDane& Dane(int i) {
  static TDane dane[2];
  TDane& d = dane[i];
  if (!d.Piksele.empty()) return d;
  const TStrona& s = Strony[i];
  strony::TRysunek r = strony::Rysunek(s.Skala, s.Grubosc);
  std::vector<std::uint32_t> p = strony::Obraz(r, s.Pogorszenie);
  d.W = r.W;
  d.H = r.H;
  if (i == 1) {
    // A4 portrait: the drawing on top, paper below.
    d.W = 2480;
    d.H = 3508;
    const std::vector<std::uint32_t> papier = strony::Obraz(strony::TRysunek{d.W, d.H, {}, std::vector<float>(std::size_t(d.W) * d.H), {}}, s.Pogorszenie, 2);
    std::vector<std::uint32_t> a4 = papier;
    for (int y = 0; y < std::min(r.H, d.H); ++y)
      for (int x = 0; x < std::min(r.W, d.W); ++x) a4[std::size_t(y) * d.W + x] = p[std::size_t(y) * r.W + x];
    p.swap(a4);
  }
  d.Jpeg = strony::DoJPEG(p, d.W, d.H, 85);
  strony::ZJPEG(d.Jpeg, d.Piksele);
  return d;
}

void BM_DekodowanieJPEG(benchmark::State& stan) {
  const TDane& d = Dane(static_cast<int>(stan.range(0)));
  std::vector<std::uint32_t> p;
  for (auto _ : stan) {
    strony::ZJPEG(d.Jpeg, p);
    benchmark::DoNotOptimize(p.data());
  }
  stan.SetLabel(Strony[stan.range(0)].Nazwa);
}

void BM_Przygotowanie(benchmark::State& stan) {
  const TDane& d = Dane(static_cast<int>(stan.range(0)));
  std::vector<std::uint32_t> zrodlo = d.Piksele, cel(zrodlo.size());
  TRodzajObrazu rodzaj = rtInny;
  for (auto _ : stan) {
    rodzaj = PrzygotujStrone(strony::Widok(zrodlo, d.W, d.H), strony::Widok(cel, d.W, d.H));
    benchmark::DoNotOptimize(cel.data());
  }
  if (rodzaj != rtStrona) stan.SkipWithError("the page was not prepared");
  // The prepared page's checksum (FNV-1a): a faster preparation must give the same page.
  std::uint64_t skrot = 14695981039346656037ull;
  for (const std::uint32_t v : cel) skrot = (skrot ^ v) * 1099511628211ull;
  char opis[96];
  std::snprintf(opis, sizeof opis, "%s, page %016llx", Strony[stan.range(0)].Nazwa, static_cast<unsigned long long>(skrot));
  stan.SetLabel(opis);
}

// A clean page of the same size: one pass, left as it is.
void BM_CzystaStrona(benchmark::State& stan) {
  const TDane& d = Dane(static_cast<int>(stan.range(0)));
  std::vector<std::uint32_t> zrodlo = d.Piksele, cel(zrodlo.size());
  PrzygotujStrone(strony::Widok(zrodlo, d.W, d.H), strony::Widok(cel, d.W, d.H));
  for (auto _ : stan) benchmark::DoNotOptimize(PrzygotujStrone(strony::Widok(cel, d.W, d.H), strony::Widok(zrodlo, d.W, d.H)));
  stan.SetLabel(Strony[stan.range(0)].Nazwa);
}

}  // namespace

BENCHMARK(BM_DekodowanieJPEG)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Przygotowanie)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CzystaStrona)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
