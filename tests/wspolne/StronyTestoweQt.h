// The test pages of StronyTestowe.h for the Qt tests: as a picture, and the check that a page
// came out prepared (pure black lines on pure white).
#pragma once
#include <QImage>
#include <algorithm>
#include <cstdint>
#include <vector>

inline QImage DoQImage(const std::vector<std::uint32_t>& p, int W, int H) {
  QImage o(W, H, QImage::Format_RGB32);
  for (int y = 0; y < H; ++y) std::copy_n(p.data() + static_cast<std::size_t>(y) * W, W, reinterpret_cast<std::uint32_t*>(o.scanLine(y)));
  return o;
}

inline bool TylkoCzarnyIBialy(const QImage& o) {
  for (int y = 0; y < o.height(); ++y)
    for (int x = 0; x < o.width(); ++x) {
      const QRgb p = o.pixel(x, y) & 0xFFFFFFu;
      if (p != 0 && p != 0xFFFFFFu) return false;
    }
  return true;
}
