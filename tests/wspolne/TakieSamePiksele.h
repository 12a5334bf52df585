// Whether two pictures show the same colours, pixel for pixel: the fourth byte, which neither the
// screen nor a file keeps the same, is left out. A null picture matches nothing.
#pragma once
#include <QImage>

inline bool TakieSamePiksele(const QImage& a, const QImage& b) {
  if (a.isNull() || b.isNull() || a.size() != b.size()) return false;
  const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
  for (int j = 0; j < x.height(); ++j) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(j));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(j));
    for (int i = 0; i < x.width(); ++i)
      if ((p[i] & 0xFFFFFFu) != (q[i] & 0xFFFFFFu)) return false;
  }
  return true;
}
