// fill_bench: times our solid and hatched fills against OpenCV's floodFill and a memcpy of the
// filled area's bytes on the same pictures, in one process, and says whether the targets hold.
//
//   fill_bench [--rounds N] [--image FILE --at X,Y]...
//
// Every figure is the median over the rounds; every ratio is taken within a round, then the
// median of those is printed. The process stays on the processor it started on.
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "Obrazki.h"
#include "PlikiObrazow.h"
#include "Wypelnianie.h"

#ifdef __linux__
#include <sched.h>
#endif

#ifdef FILL_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {

using Zegar = std::chrono::steady_clock;

const TBrushStyle Kreskowania[] = {bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross};
constexpr TColor KolorWypelnienia = 0x3366CC;

// Keeps the process on the processor it runs on and returns that processor (-1 if it cannot).
// The fills of large pictures lean on the caches, ours and OpenCV's alike; on a shared machine
// a move to another processor mid-run made whole runs slower and their ratios bimodal.
int PrzypnijDoProcesora() {
#ifdef __linux__
  const int procesor = sched_getcpu();
  if (procesor < 0) return -1;
  cpu_set_t zbior;
  CPU_ZERO(&zbior);
  CPU_SET(procesor, &zbior);
  return sched_setaffinity(0, sizeof zbior, &zbior) == 0 ? procesor : -1;
#else
  return -1;
#endif
}

template <class F>
double Sekundy(F&& f) {
  const auto start = Zegar::now();
  f();
  return std::chrono::duration<double>(Zegar::now() - start).count();
}

double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Pomiar {
  std::vector<double> Pelny, Cv, Memcpy;               // seconds per round
  std::vector<double> CvDoPelnego, PelnyDoMemcpy;      // ratios per round
  // Each hatch style's seconds and ratio to the solid fill, per round.
  std::vector<double> Kreski[std::size(Kreskowania)], KreskiDoPelnego[std::size(Kreskowania)];
  std::uint64_t Piksele = 0;
};

#ifdef FILL_BENCH_OPENCV
void FloodFillOpenCv(TObrazek& o, int x, int y, TColor kolor) {
  cv::Mat mat(o.Wysokosc, o.Szerokosc, CV_32SC1, o.Piksele.data(), static_cast<std::size_t>(o.Szerokosc) * 4);
  cv::floodFill(mat, cv::Point(x, y), cv::Scalar(static_cast<std::int32_t>(PikselKoloru(kolor))), nullptr,
                cv::Scalar(), cv::Scalar(), 4);
}
#endif

// One round on one picture: each fill starts from the original pixels.
void Runda(const TObrazek& wzor, TObrazek& robocza, TWypelnianie& wypelnianie, std::vector<std::uint32_t>& zrodlo,
           std::vector<std::uint32_t>& cel, Pomiar& pomiar, bool sprawdz) {
  auto odnow = [&] { std::memcpy(robocza.Piksele.data(), wzor.Piksele.data(), wzor.Piksele.size() * 4); };
  odnow();
  const double pelny = Sekundy([&] {
    wypelnianie.Wypelnij(robocza.Widok(), wzor.X, wzor.Y, KolorWypelnienia, bsSolid);
  });
  pomiar.Piksele = wypelnianie.LiczbaPikseli();
  std::vector<std::uint32_t> wynikPelny;
  if (sprawdz) wynikPelny = robocza.Piksele;
  for (std::size_t s = 0; s < std::size(Kreskowania); ++s) {
    odnow();
    const double kreski = Sekundy([&] {
      wypelnianie.Wypelnij(robocza.Widok(), wzor.X, wzor.Y, KolorWypelnienia, Kreskowania[s]);
    });
    pomiar.Kreski[s].push_back(kreski);
    pomiar.KreskiDoPelnego[s].push_back(kreski / pelny);
  }
  const std::size_t bajty = pomiar.Piksele * 4;
  const double kopia = Sekundy([&] { std::memcpy(cel.data(), zrodlo.data(), bajty); });
  pomiar.Pelny.push_back(pelny);
  pomiar.Memcpy.push_back(kopia);
  pomiar.PelnyDoMemcpy.push_back(pelny / kopia);
#ifdef FILL_BENCH_OPENCV
  odnow();
  const double cvCzas = Sekundy([&] { FloodFillOpenCv(robocza, wzor.X, wzor.Y, KolorWypelnienia); });
  pomiar.Cv.push_back(cvCzas);
  pomiar.CvDoPelnego.push_back(cvCzas / pelny);
  if (sprawdz && wynikPelny != robocza.Piksele) {
    std::fprintf(stderr, "%s: our fill and OpenCV's differ\n", wzor.Nazwa.c_str());
    std::exit(2);
  }
#else
  (void)sprawdz;
#endif
}

struct Cele {
  std::vector<std::string> Chybione;
  void Sprawdz(bool spelniony, const std::string& opis) {
    if (!spelniony) Chybione.push_back(opis);
  }
};

// Presses in many separate small cells of a large picture, each timed alone.
struct MalePomiary {
  double Pelny = 0, Kreski = 0, Cv = 0, CvDoPelnego = 0;
  std::uint64_t Piksele = 0;
};

MalePomiary MaleNacisniecia(int rundy) {
  TObrazek wzor = ObrazekKomorki();
  TObrazek robocza = wzor;
  TWypelnianie wypelnianie;
  const int komorek = wzor.Szerokosc / 32;
  std::vector<double> pelne, kreski, cv, ilorazy;
  MalePomiary wynik;
  for (int runda = 0; runda < rundy; ++runda) {
    std::memcpy(robocza.Piksele.data(), wzor.Piksele.data(), wzor.Piksele.size() * 4);
    std::vector<double> p, k, c;
    // Cells spread over the whole picture, a different one for every press.
    for (int i = 0; i < 300; ++i) {
      const int numer = (i * 7919 + runda * 104729) % (komorek * komorek);
      const int x = (numer % komorek) * 32 + 16, y = (numer / komorek) * 32 + 16;
      const int rodzaj = i % 3;
      if (rodzaj == 0) {
        p.push_back(Sekundy([&] {
          wypelnianie.Wypelnij(robocza.Widok(), x, y, KolorWypelnienia, bsSolid);
        }));
        wynik.Piksele = wypelnianie.LiczbaPikseli();
      } else if (rodzaj == 1) {
        const TBrushStyle styl = Kreskowania[(i / 3) % 6];
        k.push_back(Sekundy([&] {
          wypelnianie.Wypelnij(robocza.Widok(), x, y, KolorWypelnienia, styl);
        }));
      } else {
#ifdef FILL_BENCH_OPENCV
        c.push_back(Sekundy([&] { FloodFillOpenCv(robocza, x, y, KolorWypelnienia); }));
#endif
      }
    }
    pelne.push_back(Mediana(p));
    kreski.push_back(Mediana(k));
    if (!c.empty()) {
      cv.push_back(Mediana(c));
      ilorazy.push_back(Mediana(c) / Mediana(p));
    }
  }
  wynik.Pelny = Mediana(pelne);
  wynik.Kreski = Mediana(kreski);
  if (!cv.empty()) {
    wynik.Cv = Mediana(cv);
    wynik.CvDoPelnego = Mediana(ilorazy);
  }
  return wynik;
}

bool CzytajObrazek(const char* plik, int x, int y, TObrazek& o) {
  QImage obraz(QString::fromLocal8Bit(plik));
  if (obraz.isNull()) return false;
  // As the program holds its pictures: every fourth byte 0xFF, which the view promises.
  obraz = Do32Bitow(obraz);
  o.Nazwa = plik;
  o.Szerokosc = obraz.width();
  o.Wysokosc = obraz.height();
  o.Piksele.resize(static_cast<std::size_t>(o.Szerokosc) * static_cast<std::size_t>(o.Wysokosc));
  for (int r = 0; r < o.Wysokosc; ++r)
    std::memcpy(o.Piksele.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(o.Szerokosc),
                obraz.constScanLine(r), static_cast<std::size_t>(o.Szerokosc) * 4);
  o.X = x;
  o.Y = y;
  return x >= 0 && y >= 0 && x < o.Szerokosc && y < o.Wysokosc;
}

}  // namespace

int main(int argc, char** argv) {
  int rundy = 11;
  std::vector<TObrazek> wlasne;
  const char* plik = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--rounds" && i + 1 < argc) {
      rundy = std::max(9, std::atoi(argv[++i]));
    } else if (arg == "--image" && i + 1 < argc) {
      plik = argv[++i];
    } else if (arg == "--at" && i + 1 < argc && plik) {
      int x = 0, y = 0;
      TObrazek o;
      if (std::sscanf(argv[++i], "%d,%d", &x, &y) != 2 || !CzytajObrazek(plik, x, y, o)) {
        std::fprintf(stderr, "cannot read %s or the press %s is outside it\n", plik, argv[i]);
        return 1;
      }
      wlasne.push_back(std::move(o));
    } else {
      std::fprintf(stderr, "usage: fill_bench [--rounds N>=9] [--image FILE --at X,Y]...\n");
      return 1;
    }
  }
#ifdef FILL_BENCH_OPENCV
  cv::setNumThreads(1);
#endif

  const int procesor = PrzypnijDoProcesora();
  std::printf("fill_bench: %d rounds, medians; hatch = the slowest of the six hatch styles by its median; ", rundy);
  if (procesor >= 0)
    std::printf("kept on processor %d\n\n", procesor);
  else
    std::printf("free to move between processors\n\n");
  std::printf("%-16s %10s %9s %9s %9s %9s %8s %8s %8s\n", "picture", "pixels", "solid ms", "hatch ms", "cv ms",
              "memcpy ms", "cv/sol", "hat/sol", "sol/mem");
  Cele cele;
  std::vector<TObrazek> obrazki = wlasne.empty() ? WszystkieObrazki() : std::move(wlasne);
  const bool wbudowane = obrazki.size() == WszystkieObrazki().size() && obrazki[0].Nazwa == "white";
  for (TObrazek& wzor : obrazki) {
    TObrazek robocza = wzor;
    TWypelnianie wypelnianie;
    std::vector<std::uint32_t> zrodlo(wzor.Piksele.size(), 0x01020304u), cel(wzor.Piksele.size(), 0);
    Pomiar pomiar;
    for (int runda = 0; runda < rundy; ++runda) Runda(wzor, robocza, wypelnianie, zrodlo, cel, pomiar, runda == 0);
    const double cvDoPelnego = pomiar.Cv.empty() ? 0 : Mediana(pomiar.CvDoPelnego);
    // The slowest style: the largest of the styles' medians (a largest per round would measure
    // the round's noise as much as the styles).
    double kreskiDoPelnego = 0, kreski = 0;
    for (std::size_t s = 0; s < std::size(Kreskowania); ++s) {
      kreskiDoPelnego = std::max(kreskiDoPelnego, Mediana(pomiar.KreskiDoPelnego[s]));
      kreski = std::max(kreski, Mediana(pomiar.Kreski[s]));
    }
    const double pelnyDoMemcpy = Mediana(pomiar.PelnyDoMemcpy);
    std::printf("%-16s %10llu %9.2f %9.2f %9.2f %9.2f %8.2f %8.2f %8.2f\n", wzor.Nazwa.c_str(),
                static_cast<unsigned long long>(pomiar.Piksele), Mediana(pomiar.Pelny) * 1e3,
                kreski * 1e3, pomiar.Cv.empty() ? 0.0 : Mediana(pomiar.Cv) * 1e3,
                Mediana(pomiar.Memcpy) * 1e3, cvDoPelnego, kreskiDoPelnego, pelnyDoMemcpy);
    const std::string n = wzor.Nazwa;
    const bool szybkiWzorzec = n == "white" || n == "colouring page";
    if (!pomiar.Cv.empty()) {
      const double cel2 = wbudowane && szybkiWzorzec ? 2.0 : 1.5;
      cele.Sprawdz(cvDoPelnego >= cel2, n + ": solid only " + std::to_string(cvDoPelnego) + "x faster than OpenCV");
    }
    cele.Sprawdz(kreskiDoPelnego <= 1.25, n + ": hatch costs " + std::to_string(kreskiDoPelnego) + "x solid");
    if (wbudowane && n == "white")
      cele.Sprawdz(pelnyDoMemcpy <= 2.0, n + ": solid is " + std::to_string(pelnyDoMemcpy) + "x memcpy");
    if (wbudowane && n == "colouring page")
      cele.Sprawdz(pelnyDoMemcpy <= 3.0, n + ": solid is " + std::to_string(pelnyDoMemcpy) + "x memcpy");
  }

  if (wbudowane) {
    const MalePomiary male = MaleNacisniecia(rundy);
    std::printf("\nsmall press (%llu-pixel cell in a 4096 x 4096 picture): solid %.2f us, hatch %.2f us, cv %.2f us, "
                "cv/solid %.2f\n",
                static_cast<unsigned long long>(male.Piksele), male.Pelny * 1e6, male.Kreski * 1e6, male.Cv * 1e6,
                male.CvDoPelnego);
    cele.Sprawdz(male.Pelny <= 20e-6, "small press: solid takes " + std::to_string(male.Pelny * 1e6) + " us");
    cele.Sprawdz(male.Kreski <= 20e-6, "small press: hatch takes " + std::to_string(male.Kreski * 1e6) + " us");
#ifdef FILL_BENCH_OPENCV
    cele.Sprawdz(male.CvDoPelnego >= 5.0,
                 "small press: solid only " + std::to_string(male.CvDoPelnego) + "x faster than OpenCV");
#endif
  }
  std::printf("\n");
#ifndef FILL_BENCH_OPENCV
  cele.Chybione.push_back("OpenCV comparison not built (OpenCV not found)");
#endif
  for (const auto& c : cele.Chybione) std::printf("missed: %s\n", c.c_str());
  std::printf(cele.Chybione.empty() ? "ALL TARGETS MET\n" : "TARGETS NOT MET (%zu missed)\n", cele.Chybione.size());
  return cele.Chybione.empty() ? 0 : 1;
}
