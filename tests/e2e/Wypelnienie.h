// The fill a press should make, for comparing a saved picture with: the core's reference fill run
// on a copy of the picture.
#pragma once
#include <QImage>
#include <QPoint>

#include "Kolory.h"
#include "WypelnianieWzorcowe.h"

// The picture after a solid fill of the area of `start` in `kolor` (a QRgb).
inline QImage Wypelniony(QImage obraz, QPoint start, QRgb kolor) {
  obraz = obraz.convertToFormat(QImage::Format_RGB32);
  const TWidokPikseli widok{reinterpret_cast<std::uint32_t*>(obraz.bits()), obraz.width(), obraz.height(),
                            obraz.bytesPerLine() / 4, true};
  WypelnijWzorcowo(widok, start.x(), start.y(), KolorPiksela(kolor), bsSolid);
  return obraz;
}
