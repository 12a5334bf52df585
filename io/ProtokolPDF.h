// What the PDF helper (pdf/, a process of its own) and the program say to each other. Plain C++:
// the helper includes this header alone.
//
// The request is the helper's command line: FILE strony | FILE strona I MAKS_PIKSELI |
// FILE miniatury OD DO BOK. The answer on its standard output, every number 32-bit little-endian:
//   "PLPD", version, status, page count                       (status other than OK: nothing more)
//   then per page asked: page, status, width, height, and width x height pixels 0xFFRRGGBB
//   (a page whose status is not OK has width and height 0 and no pixels).
// Nothing follows the last page asked. The program checks every number against what it asked.
// The helper's exit code: 0 answered (a failure included), 3 out of memory, anything else wrong.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ProtokolPDF {

constexpr char Znak[4] = {'P', 'L', 'P', 'D'};
constexpr std::uint32_t Wersja = 1;
constexpr int DlugoscNaglowka = 16;
constexpr int DlugoscNaglowkaStrony = 16;

// The document's status (header) and a page's (page record).
enum TStatus : std::uint32_t {
  stOK = 0,
  stZablokowany = 1,  // encrypted, needs a password
  stUszkodzony = 2,   // not a PDF, or one poppler cannot read
  stBladStrony = 3,   // the page cannot be drawn
};
constexpr std::uint32_t OstatniStatus = stBladStrony;
constexpr int KodBrakuPamieci = 3;

// More pages than any book: a count above it is a wrong answer.
constexpr std::uint32_t MaksStron = 100000;

// A page is drawn at this resolution, or smaller to stay within the limit.
constexpr double DpiStrony = 150.0;

struct TRozmiar {
  std::int64_t Szerokosc = 0;
  std::int64_t Wysokosc = 0;
  double Dpi = 0;
};

// The pixel size of a page of w x h points (1/72 inch) drawn at dpi, made smaller so that it
// has at most maksPikseli pixels and, when maksBok > 0, no side above maksBok; at least 1 x 1.
// A thumbnail (dopasuj) is fitted to maksBok whatever the page's size. Empty for a size that is
// no size (zero, negative, not a number).
inline TRozmiar RozmiarStrony(double szerokoscPt, double wysokoscPt, double dpi, std::int64_t maksPikseli,
                              std::int64_t maksBok, bool dopasuj = false) {
  if (!(szerokoscPt > 0) || !(wysokoscPt > 0) || !std::isfinite(szerokoscPt) || !std::isfinite(wysokoscPt) ||
      maksPikseli < 1)
    return {};
  const double dluzszy = std::max(szerokoscPt, wysokoscPt);
  if (dopasuj && maksBok > 0) dpi = 72.0 * double(maksBok) / dluzszy;
  double w = szerokoscPt * dpi / 72.0, h = wysokoscPt * dpi / 72.0;
  if (w * h > double(maksPikseli)) {
    const double k = std::sqrt(double(maksPikseli) / (w * h));
    dpi *= k;
  }
  if (maksBok > 0 && dluzszy * dpi / 72.0 > double(maksBok)) dpi = 72.0 * double(maksBok) / dluzszy;
  w = szerokoscPt * dpi / 72.0;
  h = wysokoscPt * dpi / 72.0;
  // Far beyond any side a picture may have: the rounding below must not overflow.
  if (!(w < 1e12) || !(h < 1e12)) return {};
  TRozmiar r;
  r.Dpi = dpi;
  r.Szerokosc = std::max<std::int64_t>(1, std::int64_t(std::floor(w + 1e-6)));
  r.Wysokosc = std::max<std::int64_t>(1, std::int64_t(std::floor(h + 1e-6)));
  if (maksBok > 0) {
    r.Szerokosc = std::min(r.Szerokosc, maksBok);
    r.Wysokosc = std::min(r.Wysokosc, maksBok);
  }
  // A sliver (a side below one pixel) keeps within the area too.
  if (r.Szerokosc * r.Wysokosc > maksPikseli) {
    if (r.Szerokosc >= r.Wysokosc) r.Szerokosc = maksPikseli / r.Wysokosc;
    else r.Wysokosc = maksPikseli / r.Szerokosc;
  }
  return r;
}

inline void ZapiszLiczbe(std::uint8_t* cel, std::uint32_t liczba) {
  for (int i = 0; i < 4; ++i) cel[i] = std::uint8_t(liczba >> (8 * i));
}
inline std::uint32_t CzytajLiczbe(const std::uint8_t* zrodlo) {
  return std::uint32_t(zrodlo[0]) | std::uint32_t(zrodlo[1]) << 8 | std::uint32_t(zrodlo[2]) << 16 |
         std::uint32_t(zrodlo[3]) << 24;
}

}  // namespace ProtokolPDF
