// Small test pictures drawn as rows of letters, and pixel comparison that names the first difference.
#pragma once
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <initializer_list>
#include <string>

#include "Bitmapa.h"
#include "wspolne/TrescPlikuQt.h"

// K black, W white, R red, G green, B blue, Y yellow, C cyan, M magenta, S grey (0x808080), O orange.
inline TColor KolorLitery(char litera) {
  switch (litera) {
    case 'K': return RGB(0, 0, 0);
    case 'W': return RGB(255, 255, 255);
    case 'R': return RGB(255, 0, 0);
    case 'G': return RGB(0, 255, 0);
    case 'B': return RGB(0, 0, 255);
    case 'Y': return RGB(255, 255, 0);
    case 'C': return RGB(0, 255, 255);
    case 'M': return RGB(255, 0, 255);
    case 'S': return RGB(128, 128, 128);
    default: return RGB(255, 128, 0);
  }
}

inline TBitmapa ObrazZTekstu(std::initializer_list<const char*> wiersze) {
  const int h = static_cast<int>(wiersze.size());
  const int w = static_cast<int>(std::string(*wiersze.begin()).size());
  TBitmapa b;
  b.Piksele = QImage(w, h, QImage::Format_RGB32);
  int y = 0;
  for (const char* wiersz : wiersze) {
    for (int x = 0; x < w; ++x) reinterpret_cast<std::uint32_t*>(b.Piksele.scanLine(y))[x] = PikselKoloru(KolorLitery(wiersz[x]));
    ++y;
  }
  return b;
}

// Empty when equal in size and in every colour (the fourth byte is ignored); else the first difference.
inline std::string RoznicaPikseli(const QImage& a, const QImage& b) {
  if (a.size() != b.size())
    return "size " + std::to_string(a.width()) + "x" + std::to_string(a.height()) + " vs " +
           std::to_string(b.width()) + "x" + std::to_string(b.height());
  const QImage a32 = a.convertToFormat(QImage::Format_ARGB32), b32 = b.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb pa = a32.pixel(x, y) & 0xFFFFFFu, pb = b32.pixel(x, y) & 0xFFFFFFu;
      if (pa != pb)
        return "pixel (" + std::to_string(x) + "," + std::to_string(y) + "): " + QString::number(pa, 16).toStdString() +
               " vs " + QString::number(pb, 16).toStdString();
    }
  return {};
}
