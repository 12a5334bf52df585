// The desktop tests' plainest colouring page: two white areas in a black frame one pixel wide,
// split by a black column in the middle (column width / 2), so that a press on either side
// fills only its own half.
#pragma once
#include <QImage>
#include <QSize>

inline QImage DwaPola(QSize rozmiar) {
  QImage obraz(rozmiar, QImage::Format_RGB32);
  obraz.fill(qRgb(255, 255, 255));
  const int w = rozmiar.width(), h = rozmiar.height();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (x == 0 || y == 0 || x == w - 1 || y == h - 1 || x == w / 2) obraz.setPixel(x, y, qRgb(0, 0, 0));
  return obraz;
}
