// The undo snapshot of a press on a 4000 x 3000 picture, time and memory: the whole picture
// shared and copied when the fill writes (how the picture window once took it), and the fill
// that keeps its area's bits while it paints (one walk: what the document does), against the same
// fill keeping nothing (what the bits cost). The two walks
// it replaced (a search for the area's rectangle, a bit for each pixel of the seed's value
// there, then the fill) are in bench/README.md's figures.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cstdio>
#include <unistd.h>

#include "Bitmapa.h"
#include "Dokument.h"
#include "Migawka.h"
#include "Wypelnianie.h"

namespace {

constexpr int W = 4000, H = 3000;

// White, with a closed 10 x 10 box (100 pixels inside) at (100, 100) and a black frame around
// the picture's middle third, so the background is most of the picture but not all of it.
TBitmapa Strona() {
  TBitmapa b;
  b.Piksele = QImage(W, H, QImage::Format_RGB32);
  b.Piksele.fill(qRgb(255, 255, 255));
  for (int i = 98; i < 112; ++i)
    for (int j = 98; j < 112; ++j)
      if (i < 100 || i >= 110 || j < 100 || j >= 110) b.Piksele.setPixel(i, j, qRgb(0, 0, 0));
  for (int x = W / 3; x < 2 * W / 3; ++x) b.Piksele.setPixel(x, H / 3, 0xFF000000u), b.Piksele.setPixel(x, 2 * H / 3, 0xFF000000u);
  for (int y = H / 3; y < 2 * H / 3; ++y) b.Piksele.setPixel(W / 3, y, 0xFF000000u), b.Piksele.setPixel(2 * W / 3, y, 0xFF000000u);
  return b;
}

double RezydentnaMiB() {
  long strony = 0, rezydentne = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &strony, &rezydentne) != 2) rezydentne = 0;
    std::fclose(f);
  }
  return static_cast<double>(rezydentne) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Presses alternate two colours, so every press changes the whole area.
TColor Kolor(std::int64_t i) { return (i & 1) ? RGB(200, 30, 30) : RGB(30, 30, 200); }

// The whole picture shared with the snapshot, copied when the fill takes its view.
void CalyObraz(benchmark::State& stan, int x, int y) {
  TBitmapa obraz = Strona();
  TBitmapa kopia;
  TWypelnianie wypelnianie;
  std::int64_t i = 0;
  for (auto _ : stan) {
    kopia = obraz;
    const TProstokat p = wypelnianie.Wypelnij(obraz.DoZapisu(), x, y, Kolor(i++), bsSolid);
    benchmark::DoNotOptimize(p);
  }
  stan.counters["snapshot_MiB"] = static_cast<double>(kopia.Piksele.sizeInBytes()) / (1024.0 * 1024.0);
  stan.counters["rss_MiB"] = RezydentnaMiB();
}

// The document's press: one walk that paints and keeps the area's bits.
void JednoPrzejscie(benchmark::State& stan, int x, int y) {
  TDokument dokument;
  dokument.NowyObraz(Strona());
  std::int64_t i = 0;
  for (auto _ : stan) benchmark::DoNotOptimize(dokument.Wypelnij(x, y, Kolor(i++), bsSolid));
  stan.counters["snapshot_MiB"] = static_cast<double>(dokument.BajtyMigawki()) / (1024.0 * 1024.0);
  stan.counters["rss_MiB"] = RezydentnaMiB();
}

// The same fill keeping nothing: what the undo bits cost a press is the difference.
void BezBitow(benchmark::State& stan, int x, int y) {
  TBitmapa obraz = Strona();
  TWypelnianie wypelnianie;
  std::int64_t i = 0;
  for (auto _ : stan) benchmark::DoNotOptimize(wypelnianie.Wypelnij(obraz.DoZapisu(), x, y, Kolor(i++), bsSolid));
}

// A 100-pixel box, then the background (everything outside the frame).
void BM_MalyCalyObraz(benchmark::State& s) { CalyObraz(s, 105, 105); }
void BM_MalyJednoPrzejscie(benchmark::State& s) { JednoPrzejscie(s, 105, 105); }
void BM_TloCalyObraz(benchmark::State& s) { CalyObraz(s, 10, 10); }
void BM_TloJednoPrzejscie(benchmark::State& s) { JednoPrzejscie(s, 10, 10); }
void BM_TloBezBitow(benchmark::State& s) { BezBitow(s, 10, 10); }

// Each in a process state of its own as far as one process allows: the small presses first.
BENCHMARK(BM_MalyCalyObraz)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MalyJednoPrzejscie)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TloCalyObraz)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TloJednoPrzejscie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TloBezBitow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
