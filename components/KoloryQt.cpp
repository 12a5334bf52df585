/*
 * Turns a brush style and colour into a QBrush, drawing patterned styles as an 8x8 tile.
 */
#include "KoloryQt.h"

#include <QBitmap>
#include <QImage>

#include "Kreskowanie.h"

QBrush PedzelStylu(TBrushStyle styl, TColor kolor) {
  if (styl == bsSolid) return QBrush(KolorQt(kolor));
  if (styl == bsClear) return QBrush(Qt::NoBrush);
  QImage wzor(8, 8, QImage::Format_Mono);
  // Index 1 is black, so those pixels take the brush colour; index 0 stays unpainted.
  wzor.setColor(0, qRgb(255, 255, 255));
  wzor.setColor(1, qRgb(0, 0, 0));
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) wzor.setPixel(x, y, NalezyDoWzoru(styl, x, y) ? 1 : 0);
  return QBrush(KolorQt(kolor), QBitmap::fromImage(wzor));
}
