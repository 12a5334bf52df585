// The table of how each kind of page colours before and after preparing (bench/README.md): the
// test pages drawn in tests/wspolne/StronyTestowe.h at several sizes, and, when given a folder,
// real pages drawn by others (PNG, thresholded at half grey for their ground truth), each
// degraded the same ways. A press in the middle of every area of the ground truth.
//
//   strony_tabela [FOLDER_OF_PNG_PAGES]
#include <QDir>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Przygotowanie.h"
#include "wspolne/StronyJPEG.h"
#include "wspolne/StronyTestowe.h"

namespace {

struct TRodzaj {
  const char* Nazwa;
  strony::TPogorszenie Pogorszenie;
  int Jakosc;   // JPEG quality, 0 for none
  float Luka;   // gaps cut into the outlines
};
const TRodzaj Rodzaje[] = {
    {"anti-aliased PNG", {}, 0, 0},
    {"JPEG q75", {}, 75, 0},
    {"JPEG q50", {}, 50, 0},
    {"scan (blur, noise, tint, JPEG q75)", {0.8f, 5, 0.12f, true}, 75, 0},
    {"phone photo (uneven light, noise, JPEG q75)", {1.2f, 7, 0.45f, true}, 75, 0},
    {"gaps of 4-8 px", {}, 0, 6},
};

struct TSuma {
  int Obszary = 0, Udane = 0, Strony = 0, Przygotowane = 0;
  std::vector<double> Pominiete;
  double Wyciek = 0, Precyzja = 1, Czulosc = 1;
  void Dodaj(const strony::TOcena& o) {
    Obszary += o.Obszary;
    Udane += o.Udane;
    Pominiete.push_back(o.MedianaPominieta);
    Wyciek = std::max(Wyciek, o.NajwiekszyWyciek);
    Precyzja = std::min(Precyzja, o.Precyzja);
    Czulosc = std::min(Czulosc, o.Czulosc);
  }
  void Wypisz(const char* nazwa, const char* kiedy) {
    std::sort(Pominiete.begin(), Pominiete.end());
    const double mediana = Pominiete.empty() ? 0 : Pominiete[Pominiete.size() / 2];
    std::printf("| %s | %s | %d / %d | %.1f %% | %.1f %% | %.1f %% | %.1f %% |\n", nazwa, kiedy, Udane, Obszary, 100 * mediana,
                100 * Wyciek, 100 * Precyzja, 100 * Czulosc);
  }
};

// The gaps are cut at the same places of a real page as of ours would make no sense: a real page
// gets gaps where a horizontal run of line pixels is long enough, every so often.
void LukiWStronie(strony::TRysunek& r, float dlugosc) {
  int wyciete = 0;
  for (int y = r.H / 8; y < r.H && wyciete < 8; y += r.H / 9)
    for (int x = 1; x + 1 < r.W; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * r.W + x;
      if (!r.Linia[i] || r.Linia[i - r.W] == 0) continue;
      // A vertical-ish line crossing this row: cut it over `dlugosc` rows.
      for (int dy = 0; dy < static_cast<int>(dlugosc) && y + dy < r.H; ++dy)
        for (int dx = -6; dx <= 6; ++dx)
          if (x + dx >= 0 && x + dx < r.W) r.Pokrycie[static_cast<std::size_t>(y + dy) * r.W + x + dx] = 0;
      ++wyciete;
      break;
    }
}

// Every prepared page's pixels folded into one number (FNV-1a): a faster preparation must print
// the same one.
std::uint64_t Skrot = 14695981039346656037ull;
void DoSkrotu(const std::vector<std::uint32_t>& p) {
  for (const std::uint32_t v : p) Skrot = (Skrot ^ v) * 1099511628211ull;
}

std::vector<std::uint32_t> Strona(const strony::TRysunek& r, const TRodzaj& k) {
  std::vector<std::uint32_t> p = strony::Obraz(r, k.Pogorszenie);
  return k.Jakosc ? strony::PrzezJPEG(p, r.W, r.H, k.Jakosc) : p;
}

void Ocen(const strony::TRysunek& prawda, const strony::TRysunek& r, const TRodzaj& k, TSuma& przed, TSuma& po) {
  std::vector<std::uint32_t> p = Strona(r, k), wynik(p.size());
  przed.Dodaj(strony::Ocen(prawda, p));
  ++przed.Strony;
  ++po.Strony;
  if (PrzygotujStrone(strony::Widok(p, r.W, r.H), strony::Widok(wynik, r.W, r.H)) == rtStrona) {
    ++po.Przygotowane;
    DoSkrotu(wynik);
  } else
    wynik = p;
  po.Dodaj(strony::Ocen(prawda, wynik));
}

strony::TRysunek ZPliku(const QString& plik) {
  QImage o(plik);
  QImage b(o.size(), QImage::Format_RGB32);
  b.fill(Qt::white);
  {
    // Transparent paper is white paper.
    QImage a = o.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        const QRgb p = a.pixel(x, y);
        const int al = qAlpha(p);
        const int g = (qGray(p) * al + 255 * (255 - al)) / 255;
        b.setPixel(x, y, qRgb(g, g, g));
      }
  }
  strony::TRysunek r;
  r.W = b.width();
  r.H = b.height();
  r.Pokrycie.resize(std::size_t(r.W) * r.H);
  r.Linia.resize(r.Pokrycie.size());
  for (int y = 0; y < r.H; ++y)
    for (int x = 0; x < r.W; ++x) {
      const int g = qGray(b.pixel(x, y));
      r.Pokrycie[std::size_t(y) * r.W + x] = static_cast<float>(255 - g) / 255.f;
      r.Linia[std::size_t(y) * r.W + x] = g < 128;
    }
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  std::printf("| Kind of page | | Areas that pass | Median left unfilled | Worst leak | Line precision (worst page) | Line recall (worst page) |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  const float skale[][2] = {{1, 2}, {2, 3}, {4, 5}};  // 400 x 300 to 1600 x 1200, lines 2 to 5 px
  for (const TRodzaj& k : Rodzaje) {
    TSuma przed, po;
    for (const auto& s : skale) {
      const strony::TRysunek prawda = strony::Rysunek(s[0], s[1]);
      strony::TRysunek r = prawda;
      if (k.Luka > 0) {
        for (float luka : {4.f, 8.f}) {
          strony::TRysunek z = prawda;
          strony::WytnijLuki(z, luka, s[0]);
          Ocen(prawda, z, k, przed, po);
        }
        continue;
      }
      Ocen(prawda, r, k, przed, po);
    }
    przed.Wypisz(k.Nazwa, "before");
    po.Wypisz(k.Nazwa, "after");
  }
  if (argc < 2) {
    std::printf("\nChecksum of the prepared pages: %016llx\n", static_cast<unsigned long long>(Skrot));
    return 0;
  }
  std::printf("\nReal pages from %s, each degraded the same way:\n\n", argv[1]);
  std::printf("| Kind of page | | Areas that pass | Median left unfilled | Worst leak | Line precision (worst page) | Line recall (worst page) |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const QStringList pliki = folder.entryList({QStringLiteral("*.png")}, QDir::Files);
  for (const TRodzaj& k : Rodzaje) {
    TSuma przed, po;
    for (const QString& plik : pliki) {
      const strony::TRysunek prawda = ZPliku(folder.filePath(plik));
      strony::TRysunek r = prawda;
      if (k.Luka > 0) LukiWStronie(r, k.Luka);
      Ocen(prawda, r, k, przed, po);
    }
    przed.Wypisz(k.Nazwa, "before");
    po.Wypisz(k.Nazwa, "after");
  }
  std::printf("\nChecksum of the prepared pages: %016llx\n", static_cast<unsigned long long>(Skrot));
  return 0;
}
