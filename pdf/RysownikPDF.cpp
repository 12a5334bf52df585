// pastelundia-pdf: draws the pages of one PDF file for the program, in a process of its own, so
// that a renderer failing on a crafted file cannot reach the child's picture. The program sets the
// limits (memory, processor time, no files written) before this starts and checks every answer.
// Usage and answer: io/ProtokolPDF.h.
#include <poppler-qt6.h>

#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#ifdef PASTELUNDIA_PDF_AWARIE
#include <csignal>
#include <unistd.h>
#endif

#include "ProtokolPDF.h"

using namespace ProtokolPDF;

namespace {

bool Pisz(const void* dane, std::size_t ile) { return std::fwrite(dane, 1, ile, stdout) == ile; }

bool PiszLiczby(std::initializer_list<std::uint32_t> liczby) {
  std::vector<std::uint8_t> bufor(4 * liczby.size());
  std::size_t n = 0;
  for (const std::uint32_t l : liczby) ZapiszLiczbe(bufor.data() + 4 * n++, l);
  return Pisz(bufor.data(), bufor.size());
}

bool Naglowek(std::uint32_t status, std::uint32_t strony) {
  if (!Pisz(Znak, 4)) return false;
  return PiszLiczby({Wersja, status, strony});
}

bool Strona(int numer, std::uint32_t status, const QImage& obraz = {}) {
  if (status != stOK || obraz.isNull()) return PiszLiczby({std::uint32_t(numer), status == stOK ? stBladStrony : status, 0, 0});
  if (!PiszLiczby({std::uint32_t(numer), stOK, std::uint32_t(obraz.width()), std::uint32_t(obraz.height())}))
    return false;
  std::vector<std::uint8_t> wiersz(std::size_t(obraz.width()) * 4);
  for (int y = 0; y < obraz.height(); ++y) {
    const auto* p = reinterpret_cast<const std::uint32_t*>(obraz.constScanLine(y));
    for (int x = 0; x < obraz.width(); ++x) ZapiszLiczbe(wiersz.data() + 4 * x, p[x] | 0xFF000000u);
    if (!Pisz(wiersz.data(), wiersz.size())) return false;
  }
  return std::fflush(stdout) == 0;
}

// A page drawn within the size asked. A page for colouring has no antialiasing: the fill floods
// exactly one colour, and the grey steps of a smoothed edge would stay as an unfilled seam along
// every line; solid thin lines keep a hairline at least one pixel wide and closed, so no area leaks.
// A thumbnail is only looked at, so it is smoothed.
QImage Narysuj(Poppler::Document& dokument, int numer, std::int64_t maksPikseli, std::int64_t maksBok, bool miniatura,
               std::uint32_t& status) {
  status = stBladStrony;
  std::unique_ptr<Poppler::Page> strona(dokument.page(numer));
  if (!strona) return {};
  const QSizeF wymiar = strona->pageSizeF();
  const TRozmiar r = RozmiarStrony(wymiar.width(), wymiar.height(), DpiStrony, maksPikseli, maksBok, miniatura);
  if (r.Szerokosc < 1 || r.Szerokosc > 1'000'000'000 || r.Wysokosc > 1'000'000'000) return {};
  dokument.setRenderHint(Poppler::Document::Antialiasing, miniatura);
  dokument.setRenderHint(Poppler::Document::TextAntialiasing, miniatura);
  dokument.setRenderHint(Poppler::Document::TextHinting, !miniatura);
  dokument.setRenderHint(Poppler::Document::ThinLineSolid, !miniatura);
  QImage obraz = strona->renderToImage(r.Dpi, r.Dpi, 0, 0, int(r.Szerokosc), int(r.Wysokosc));
  if (obraz.isNull()) return {};
  if (obraz.width() != r.Szerokosc || obraz.height() != r.Wysokosc) obraz = obraz.copy(0, 0, int(r.Szerokosc), int(r.Wysokosc));
  // Transparency over the white paper; RGB32 as the program keeps it.
  if (obraz.hasAlphaChannel()) {
    QImage biale(obraz.size(), QImage::Format_RGB32);
    biale.fill(Qt::white);
    for (int y = 0; y < obraz.height(); ++y) {
      const QRgb* z = reinterpret_cast<const QRgb*>(obraz.constScanLine(y));
      QRgb* c = reinterpret_cast<QRgb*>(biale.scanLine(y));
      for (int x = 0; x < obraz.width(); ++x) {
        const QRgb p = obraz.format() == QImage::Format_ARGB32_Premultiplied ? z[x] : qPremultiply(z[x]);
        const int a = qAlpha(p);
        c[x] = qRgb(qRed(p) + 255 - a, qGreen(p) + 255 - a, qBlue(p) + 255 - a);
      }
    }
    obraz = std::move(biale);
  } else if (obraz.format() != QImage::Format_RGB32) {
    obraz = obraz.convertToFormat(QImage::Format_RGB32);
  }
  if (obraz.isNull()) return {};
  status = stOK;
  return obraz;
}

#ifdef PASTELUNDIA_PDF_AWARIE
// The test build only: a helper that fails the ways a renderer can, chosen by the tests.
void Awaria() {
  const char* awaria = std::getenv("PASTELUNDIA_PDF_AWARIA");
  if (!awaria) return;
  const std::string a = awaria;
  if (a == "upadek") std::raise(SIGSEGV);
  if (a == "zawieszenie")
    for (;;) pause();
  if (a == "petla")
    for (volatile unsigned long i = 0;; i = i + 1) {
    }
  if (a == "pamiec") {
    // Asks for 64 GiB in pieces, far beyond what the program allows, and goes on to answer should
    // it get them: only the address-space limit turns this into "not enough memory". Untouched,
    // so a missing limit costs the test machine nothing.
    std::vector<std::unique_ptr<char[]>> kawalki;
    for (int i = 0; i < 1024; ++i) kawalki.emplace_back(new char[64 << 20]);
  }
  if (a == "smieci") {
    Pisz("PLPD", 4);
    PiszLiczby({Wersja, stOK, 3, 0, stOK, 70000, 70000});
    std::exit(0);
  }
  if (a == "urwana") {
    Naglowek(stOK, 1);
    PiszLiczby({0, stOK, 100, 100});
    Pisz("abcd", 4);
    std::exit(0);
  }
}
#endif

int Liczba(const char* tekst, long long& wynik) {
  char* koniec = nullptr;
  wynik = std::strtoll(tekst, &koniec, 10);
  return koniec && *koniec == 0 && koniec != tekst;
}

int Uzycie() {
  std::fputs("usage: pastelundia-pdf FILE strony | FILE strona PAGE MAX_PIXELS | FILE miniatury FROM TO SIDE\n", stderr);
  return 2;
}

int Odpowiedz(int argc, char** argv) {
  if (argc < 3) return Uzycie();
  const std::string rodzaj = argv[2];
  long long a = 0, b = 0, c = 0;
  if (rodzaj == "strony") {
    if (argc != 3) return Uzycie();
  } else if (rodzaj == "strona") {
    if (argc != 5 || !Liczba(argv[3], a) || !Liczba(argv[4], b) || a < 0 || b < 1) return Uzycie();
  } else if (rodzaj == "miniatury") {
    if (argc != 6 || !Liczba(argv[3], a) || !Liczba(argv[4], b) || !Liczba(argv[5], c) || a < 0 || b < a || c < 1)
      return Uzycie();
  } else {
    return Uzycie();
  }
#ifdef PASTELUNDIA_PDF_AWARIE
  Awaria();
#endif
  std::unique_ptr<Poppler::Document> dokument(Poppler::Document::load(QString::fromLocal8Bit(argv[1])));
  if (!dokument) return Naglowek(stUszkodzony, 0) && std::fflush(stdout) == 0 ? 0 : 1;
  if (dokument->isLocked()) return Naglowek(stZablokowany, 0) && std::fflush(stdout) == 0 ? 0 : 1;
  const int strony = dokument->numPages();
  if (strony < 1 || std::uint32_t(strony) > MaksStron) return Naglowek(stUszkodzony, 0) && std::fflush(stdout) == 0 ? 0 : 1;
  dokument->setPaperColor(Qt::white);
  if (!Naglowek(stOK, std::uint32_t(strony)) || std::fflush(stdout) != 0) return 1;
  if (rodzaj == "strona") {
    std::uint32_t status = stBladStrony;
    QImage obraz;
    if (a < strony) obraz = Narysuj(*dokument, int(a), b, 0, false, status);
    return Strona(int(a), status, obraz) ? 0 : 1;
  }
  if (rodzaj == "miniatury") {
    for (long long i = a; i <= b && i < strony; ++i) {
      std::uint32_t status = stBladStrony;
      QImage obraz = Narysuj(*dokument, int(i), std::int64_t(c) * c, c, true, status);
      if (!Strona(int(i), status, obraz)) return 1;
    }
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Odpowiedz(argc, argv);
  } catch (const std::bad_alloc&) {
    // Within the memory the program allowed nothing more can be drawn; say so, with what is left.
    std::fflush(stdout);
    return KodBrakuPamieci;
  }
}
