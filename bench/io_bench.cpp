// Picture files with a 4000 x 3000 picture, each against its yardstick, in one run:
//   open PNG       vs a bare libpng decode of the same file into RGB rows,
//   save PNG       vs ImageMagick's convert writing the same pixels (and the two file sizes),
//   save BMP       vs writing the same bytes, already laid out, to the same folder (with and
//                  without the fdatasync that the safe save makes before replacing the target);
// and pages from outside, each against the library's own command-line decoder on the same file:
//   open JPEG      a 12-megapixel phone photo (4000 x 3000, 4:2:0, quality 92, EXIF) vs djpeg,
//                  upright and with orientation 6 (turned by us; djpeg does not turn);
//   open WebP      an A4 colouring page at 200 dpi (1654 x 2339, lossy) vs dwebp.
// JpegWzgledemDjpeg times both in turn in each iteration and reports the ratio (goal: <= 1.15).
#include <benchmark/benchmark.h>
#include <png.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "PlikiObrazow.h"
#include "wspolne/KoderyTestowe.h"

namespace {

constexpr int W = 4000, H = 3000;

// A coloured-in page with shading: gradients (so thousands of colours), black outlines and hatching.
TBitmapa Strona() {
  TBitmapa b;
  b.Piksele = QImage(W, H, QImage::Format_RGB32);
  for (int y = 0; y < H; ++y) {
    auto* w = reinterpret_cast<std::uint32_t*>(b.Piksele.scanLine(y));
    for (int x = 0; x < W; ++x) {
      const int dx = x % 500 - 250, dy = y % 500 - 250;
      const int r2 = dx * dx + dy * dy;
      std::uint32_t kolor;
      if (r2 > 200 * 200 && r2 < 204 * 204) kolor = 0;                                   // outline
      else if (r2 <= 200 * 200 && ((x + y) & 7) == 0) kolor = 0x2060C0;                   // hatching
      else if (r2 <= 200 * 200) kolor = static_cast<std::uint32_t>(((x * 255 / W) << 16) | ((y * 255 / H) << 8) | 0x40);
      else kolor = static_cast<std::uint32_t>(0xF0F0E0 - ((x / 40) & 0x0F) * 0x010101);
      w[x] = 0xFF000000u | kolor;
    }
  }
  return b;
}

struct TDane {
  QTemporaryDir Folder{QDir::tempPath() + QStringLiteral("/io_bench-XXXXXX")};
  TBitmapa Obraz = Strona();
  QString Png = Folder.filePath(QStringLiteral("strona.png"));
  QString Surowe = Folder.filePath(QStringLiteral("strona.rgb"));
  QByteArray Bmp;  // the BMP file's bytes, for the plain write
  TDane() {
    ZapiszPNG(Obraz, Png);
    ZapiszBMP(Obraz, Folder.filePath(QStringLiteral("wzor.bmp")));
    QFile f(Folder.filePath(QStringLiteral("wzor.bmp")));
    if (f.open(QIODevice::ReadOnly)) Bmp = f.readAll();
    // ImageMagick's input: the same pixels as raw RGB, cheap to read.
    QFile s(Surowe);
    if (s.open(QIODevice::WriteOnly)) {
      std::vector<char> wiersz(static_cast<std::size_t>(W) * 3);
      for (int y = 0; y < H; ++y) {
        const auto* p = reinterpret_cast<const std::uint32_t*>(Obraz.Piksele.constScanLine(y));
        for (int x = 0; x < W; ++x) {
          wiersz[3 * x] = static_cast<char>(p[x] >> 16);
          wiersz[3 * x + 1] = static_cast<char>(p[x] >> 8);
          wiersz[3 * x + 2] = static_cast<char>(p[x]);
        }
        s.write(wiersz.data(), static_cast<qint64>(wiersz.size()));
      }
    }
  }
};
TDane& Dane() {
  static TDane dane;
  return dane;
}

// A phone's photo of a coloured page on a table: smooth light, paper grain, strong edges.
QImage Zdjecie() {
  QImage obraz(W, H, QImage::Format_RGB32);
  std::uint32_t los = 12345;
  for (int y = 0; y < H; ++y) {
    auto* w = reinterpret_cast<std::uint32_t*>(obraz.scanLine(y));
    for (int x = 0; x < W; ++x) {
      los = los * 1664525u + 1013904223u;
      const int szum = int(los >> 28) - 8;
      const int dx = x % 700 - 350, dy = y % 700 - 350;
      const bool linia = std::abs(dx * dx + dy * dy - 250 * 250) < 3000;
      int r = 200 - y / 40 + szum, g = 190 - x / 60 + szum, b = 170 + (x + y) / 120 + szum;
      if (linia) r = g = b = 30 + szum;
      else if (dx * dx + dy * dy < 250 * 250) r = 230 + szum, g = 120 + x / 100, b = 40;
      auto c = [](int v) { return std::uint32_t(std::clamp(v, 0, 255)); };
      w[x] = 0xFF000000u | c(r) << 16 | c(g) << 8 | c(b);
    }
  }
  return obraz;
}

// A colouring page as web sites serve it: black lines on white, soft edges.
QImage StronaA4() {
  QImage obraz(1654, 2339, QImage::Format_RGB32);
  obraz.fill(Qt::white);
  for (int y = 0; y < obraz.height(); ++y) {
    auto* w = reinterpret_cast<std::uint32_t*>(obraz.scanLine(y));
    for (int x = 0; x < obraz.width(); ++x) {
      const int dx = x % 400 - 200, dy = y % 400 - 200;
      const int d = std::abs(dx * dx + dy * dy - 150 * 150);
      if (d < 1200) w[x] = 0xFF000000u;
      else if (d < 2000) w[x] = 0xFF808080u;
    }
  }
  return obraz;
}

struct TStronyZZewnatrz {
  QString Jpeg, JpegObrocony, Webp;
  explicit TStronyZZewnatrz(const QTemporaryDir& folder) {
    const QImage zdjecie = Zdjecie();
    KoderyTestowe::TJPEG opcje;
    opcje.Jakosc = 92;
    opcje.Podprobkowanie = true;
    opcje.Orientacja = 1;
    Jpeg = folder.filePath(QStringLiteral("zdjecie.jpg"));
    JpegObrocony = folder.filePath(QStringLiteral("zdjecie6.jpg"));
    Webp = folder.filePath(QStringLiteral("strona.webp"));
    auto zapisz = [](const QString& nazwa, const QByteArray& dane) {
      QFile f(nazwa);
      if (f.open(QIODevice::WriteOnly)) f.write(dane);
    };
    zapisz(Jpeg, KoderyTestowe::KodujJPEG(zdjecie, opcje));
    opcje.Orientacja = 6;
    zapisz(JpegObrocony, KoderyTestowe::KodujJPEG(zdjecie, opcje));
    zapisz(Webp, KoderyTestowe::KodujWebP(StronaA4(), KoderyTestowe::TWebP::Stratny, false, 80));
  }
};
TStronyZZewnatrz& Strony() {
  static TStronyZZewnatrz strony(Dane().Folder);
  return strony;
}

// The command-line decoder writing its picture to /dev/null; false when it fails.
bool Dekoder(const QString& program, const QStringList& argumenty) {
  QProcess p;
  p.setStandardOutputFile(QProcess::nullDevice());
  p.start(program, argumenty);
  return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void OtwarcieJPEG(benchmark::State& stan, bool obrocony) {
  const QString plik = obrocony ? Strony().JpegObrocony : Strony().Jpeg;
  for (auto _ : stan) benchmark::DoNotOptimize(WczytajObraz(plik));
}

void Djpeg(benchmark::State& stan) {
  for (auto _ : stan)
    if (!Dekoder(QStringLiteral("djpeg"), {QStringLiteral("-outfile"), QProcess::nullDevice(), Strony().Jpeg})) {
      stan.SkipWithError("djpeg failed (libjpeg-turbo-progs)");
      break;
    }
}

// Ours and djpeg in turn on the same file, each iteration; the time reported is ours.
void JpegWzgledemDjpeg(benchmark::State& stan) {
  double nasz = 0, ich = 0;
  for (auto _ : stan) {
    const auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(WczytajObraz(Strony().Jpeg));
    const auto t1 = std::chrono::steady_clock::now();
    if (!Dekoder(QStringLiteral("djpeg"), {QStringLiteral("-outfile"), QProcess::nullDevice(), Strony().Jpeg})) {
      stan.SkipWithError("djpeg failed (libjpeg-turbo-progs)");
      break;
    }
    const auto t2 = std::chrono::steady_clock::now();
    nasz += std::chrono::duration<double>(t1 - t0).count();
    ich += std::chrono::duration<double>(t2 - t1).count();
    stan.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  if (ich > 0) {
    stan.counters["djpeg_ms"] = 1000 * ich / double(stan.iterations());
    stan.counters["ratio"] = nasz / ich;
  }
}

void OtwarcieWebP(benchmark::State& stan) {
  for (auto _ : stan) benchmark::DoNotOptimize(WczytajObraz(Strony().Webp));
}

void Dwebp(benchmark::State& stan) {
  for (auto _ : stan)
    if (!Dekoder(QStringLiteral("dwebp"), {Strony().Webp, QStringLiteral("-ppm"), QStringLiteral("-o"), QStringLiteral("-")})) {
      stan.SkipWithError("dwebp failed (webp)");
      break;
    }
}

void OtwarciePNG(benchmark::State& stan) {
  for (auto _ : stan) benchmark::DoNotOptimize(WczytajPNG(Dane().Png));
}

// The yardstick: libpng alone, straight into freshly allocated RGB rows, as any decode into a new
// picture must; no error handling beyond the minimum.
// GolyLibpngBufor decodes into one buffer, touched already: the pure decoding work.
void GolyLibpng(benchmark::State& stan, bool nowyBufor) {
  std::vector<png_bytep> wiersze(H);
  const QByteArray nazwa = QFile::encodeName(Dane().Png);
  std::unique_ptr<png_byte[]> rgb(new png_byte[static_cast<std::size_t>(W) * H * 3]());
  for (auto _ : stan) {
    if (nowyBufor) rgb.reset(new png_byte[static_cast<std::size_t>(W) * H * 3]);
    for (int y = 0; y < H; ++y) wiersze[y] = rgb.get() + static_cast<std::size_t>(y) * W * 3;
    FILE* plik = std::fopen(nazwa.constData(), "rb");
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
      stan.SkipWithError("libpng failed");
      break;
    }
    png_init_io(png, plik);
    png_read_info(png, info);
    png_read_image(png, wiersze.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(plik);
    benchmark::DoNotOptimize(rgb.get());
  }
}

void ZapisPNG(benchmark::State& stan) {
  const QString cel = Dane().Folder.filePath(QStringLiteral("nasz.png"));
  for (auto _ : stan) ZapiszPNG(Dane().Obraz, cel);
  stan.counters["bytes"] = static_cast<double>(QFile(cel).size());
}

void ConvertPNG(benchmark::State& stan) {
  const QString cel = Dane().Folder.filePath(QStringLiteral("convert.png"));
  const QStringList argumenty = {QStringLiteral("-size"), QStringLiteral("%1x%2").arg(W).arg(H),
                                 QStringLiteral("-depth"), QStringLiteral("8"), QStringLiteral("rgb:") + Dane().Surowe,
                                 cel};
  for (auto _ : stan) {
    QProcess convert;
    convert.start(QStringLiteral("convert"), argumenty);
    if (!convert.waitForFinished(120000) || convert.exitCode() != 0) {
      stan.SkipWithError("ImageMagick's convert failed");
      break;
    }
  }
  stan.counters["bytes"] = static_cast<double>(QFile(cel).size());
}

// A new file, or replacing the one saved before (then flushed to the disk before the rename).
void ZapisBMP(benchmark::State& stan, bool zastap) {
  const QString cel = Dane().Folder.filePath(QStringLiteral("nasz.bmp"));
  for (auto _ : stan) {
    if (!zastap) {
      stan.PauseTiming();
      QFile::remove(cel);
      stan.ResumeTiming();
    }
    ZapiszBMP(Dane().Obraz, cel);
  }
}

// The same bytes, already laid out, written with one write() into the same folder; with
// synchronisation, also flushed to the disk as the safe save does before it replaces the target.
void ZapisSurowy(benchmark::State& stan, bool synchronizacja) {
  const QByteArray nazwa = QFile::encodeName(Dane().Folder.filePath(QStringLiteral("surowy.bmp")));
  const QByteArray& bajty = Dane().Bmp;
  for (auto _ : stan) {
    stan.PauseTiming();
    std::remove(nazwa.constData());  // a new file each time, as the plain new-file save writes
    stan.ResumeTiming();
    FILE* plik = std::fopen(nazwa.constData(), "wb");
    if (!plik || std::fwrite(bajty.constData(), 1, static_cast<std::size_t>(bajty.size()), plik) !=
                     static_cast<std::size_t>(bajty.size())) {
      stan.SkipWithError("write failed");
      if (plik) std::fclose(plik);
      break;
    }
    std::fflush(plik);
    if (synchronizacja) fdatasync(fileno(plik));
    std::fclose(plik);
  }
}

}  // namespace

BENCHMARK(OtwarciePNG)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(GolyLibpng, NowyBufor, true)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(GolyLibpng, Bufor, false)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(ZapisPNG)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(ConvertPNG)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(ZapisBMP, Nowy, false)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(ZapisBMP, Zastapienie, true)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(ZapisSurowy, Zwykly, false)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(ZapisSurowy, Zsynchronizowany, true)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_CAPTURE(OtwarcieJPEG, Zdjecie12MP, false)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(OtwarcieJPEG, Zdjecie12MPObrocone, true)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Djpeg)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(JpegWzgledemDjpeg)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(4.0);
BENCHMARK(OtwarcieWebP)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(Dwebp)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
