// PDF pages through the helper process, in the same run as poppler's own pdftoppm:
//   an A4 vector page at 150 dpi, the helper's start included, and then reduced for a 1280 x 1024
//   screen as the picture window shows it (what stands between the open dialog's Return and the
//   page on the screen, but for the X server's copy);
//   pdftoppm drawing the same page at 150 dpi into a file, as the peer;
//   the helper started for the page count alone (the isolation's fixed cost);
//   a 40-page book's first thumbnail, and all forty, as the page chooser gets them.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <string>
#include <vector>

#include "PlikPDF.h"
#include "Pomniejszenie.h"

namespace {

// A colouring page as printable books draw them: a frame, 60 flowers of 8 petals and a stem each,
// all as Bezier paths, A4 (595 x 842 points).
std::string StronaA4() {
  std::string s = "0 G 1.5 w 1 J 1 j\n20 20 555 802 re S\n";
  char b[160];
  for (int i = 0; i < 60; ++i) {
    const double cx = 70 + (i % 6) * 91, cy = 90 + (i / 6) * 75, r = 16;
    for (int p = 0; p < 8; ++p) {
      const double a = p * M_PI / 4, a1 = a - 0.5, a2 = a + 0.5;
      std::snprintf(b, sizeof b, "%.2f %.2f m %.2f %.2f %.2f %.2f %.2f %.2f c S\n", cx, cy, cx + 1.6 * r * std::cos(a1),
                    cy + 1.6 * r * std::sin(a1), cx + 1.6 * r * std::cos(a2), cy + 1.6 * r * std::sin(a2), cx, cy);
      s += b;
    }
    std::snprintf(b, sizeof b, "%.2f %.2f m %.2f %.2f %.2f %.2f %.2f %.2f c S\n", cx, cy - 5, cx - 8, cy - 20, cx + 8,
                  cy - 30, cx, cy - 36);
    s += b;
  }
  std::vector<std::string> obiekty = {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595.28 841.89] /Resources << >> "
                                      "/Contents 4 0 R >>",
                                      "<< /Length " + std::to_string(s.size()) + " >>\nstream\n" + s + "endstream"};
  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> miejsca;
  for (std::size_t i = 0; i < obiekty.size(); ++i) {
    miejsca.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + obiekty[i] + "\nendobj\n";
  }
  const std::size_t xref = pdf.size();
  pdf += "xref\n0 5\n0000000000 65535 f \n";
  for (const std::size_t m : miejsca) {
    std::snprintf(b, sizeof b, "%010zu 00000 n \n", m);
    pdf += b;
  }
  pdf += "trailer\n<< /Size 5 /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

// The same page 40 times over.
std::string Ksiazka(const std::string& strona, int stron) {
  const std::size_t poczatek = strona.find("4 0 obj");
  const std::size_t koniec = strona.find("endobj", poczatek) + 6;
  const std::string tresc = strona.substr(poczatek + 7, koniec - poczatek - 7 - 6);
  std::vector<std::string> obiekty = {"<< /Type /Catalog /Pages 2 0 R >>", ""};
  std::string dzieci;
  for (int k = 0; k < stron; ++k) {
    dzieci += std::to_string(3 + 2 * k) + " 0 R ";
    obiekty.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595.28 841.89] /Resources << >> /Contents " +
                      std::to_string(4 + 2 * k) + " 0 R >>");
    obiekty.push_back(tresc);
  }
  obiekty[1] = "<< /Type /Pages /Kids [" + dzieci + "] /Count " + std::to_string(stron) + " >>";
  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> miejsca;
  for (std::size_t i = 0; i < obiekty.size(); ++i) {
    miejsca.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + obiekty[i] + "\nendobj\n";
  }
  const std::size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(obiekty.size() + 1) + "\n0000000000 65535 f \n";
  char b[32];
  for (const std::size_t m : miejsca) {
    std::snprintf(b, sizeof b, "%010zu 00000 n \n", m);
    pdf += b;
  }
  pdf += "trailer\n<< /Size " + std::to_string(obiekty.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

struct TPliki {
  QTemporaryDir Folder{QDir::tempPath() + QStringLiteral("/io_bench_pdf-XXXXXX")};
  QString Strona = Folder.filePath(QStringLiteral("a4.pdf"));
  QString Ksiazka40 = Folder.filePath(QStringLiteral("ksiazka.pdf"));
  TPliki() {
    TRysownikPDF::Program = QStringLiteral(PASTELUNDIA_PDF);
    const std::string a4 = StronaA4();
    QFile f(Strona);
    if (f.open(QIODevice::WriteOnly)) f.write(a4.data(), qint64(a4.size()));
    QFile k(Ksiazka40);
    const std::string ksiazka = Ksiazka(a4, 40);
    if (k.open(QIODevice::WriteOnly)) k.write(ksiazka.data(), qint64(ksiazka.size()));
  }
};
TPliki& Pliki() {
  static TPliki pliki;
  return pliki;
}

void PDF_StronaA4(benchmark::State& stan, bool naEkran) {
  TBitmapa strona;
  for (auto _ : stan) {
    strona = WczytajStronePDF(Pliki().Strona, 0);
    if (naEkran) {
      // Fitted to a 1280 x 1024 screen with the toolbar below, as the picture window shows it.
      const int w = 1240 * 846 / 1753, h = 846;
      std::vector<std::uint32_t> widok(std::size_t(w) * h);
      TPomniejszenie p(strona.Szerokosc(), strona.Wysokosc(), w, h);
      p.Przelicz(strona.DoOdczytu(), {widok.data(), w, h, w, true}, {0, 0, w, h}, 0xFFFFFFu, 0xFFF0F0F0u);
      benchmark::DoNotOptimize(widok.data());
    }
  }
  stan.counters["width"] = strona.Szerokosc();
  stan.counters["height"] = strona.Wysokosc();
}

void PDF_Pdftoppm(benchmark::State& stan) {
  const QString cel = Pliki().Folder.filePath(QStringLiteral("pdftoppm"));
  for (auto _ : stan) {
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-aa"),
                                         QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
                                         QStringLiteral("-singlefile"), Pliki().Strona, cel});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
      stan.SkipWithError("pdftoppm failed (poppler-utils)");
      break;
    }
  }
}

void PDF_LiczbaStron(benchmark::State& stan) {
  for (auto _ : stan) benchmark::DoNotOptimize(LiczbaStronPDF(Pliki().Strona));
}

void PDF_Miniatury40(benchmark::State& stan, bool pierwsza) {
  int argc = 1;
  char nazwa[] = "io_bench";
  char* argv[] = {nazwa, nullptr};
  if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
  for (auto _ : stan) {
    QEventLoop petla;
    int ile = 0;
    TMiniaturyPDF miniatury(
        Pliki().Ksiazka40, 0, 39, 160,
        [&](int, const QImage&) {
          if (++ile == 1 && pierwsza) petla.quit();
        },
        [&](const QString&) { petla.quit(); });
    petla.exec();
    if (ile != (pierwsza ? 1 : 40)) {
      stan.SkipWithError("thumbnails missing");
      break;
    }
  }
}

}  // namespace

BENCHMARK_CAPTURE(PDF_StronaA4, Odczyt, false)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(PDF_StronaA4, NaEkran, true)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(PDF_Pdftoppm)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(PDF_LiczbaStron)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(PDF_Miniatury40, Pierwsza, true)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(PDF_Miniatury40, Wszystkie, false)->Unit(benchmark::kMillisecond)->MinTime(2.0);
