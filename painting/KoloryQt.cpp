/*
 * Resolves TColor values against the application palette, builds hatch brushes on top of that
 * lookup, and clears one colour of a picture to transparency.
 */
#include "KoloryQt.h"

#include <QApplication>
#include <QBitmap>
#include <QImage>
#include <QPixmap>
#include <QPalette>

#include "Kreskowanie.h"

QColor KolorQt(TColor k) {
  // The top bit marks a system colour; without it the value carries its own red, green and blue.
  if (!(k & 0x80000000u)) return QColor(Czerwony(k), Zielony(k), Niebieski(k));
  const QPalette paleta = QApplication::palette();
  switch (k) {
    case clWindowText: return paleta.color(QPalette::WindowText);
    case clBtnShadow: return paleta.color(QPalette::Dark);
    case clBtnHighlight: return paleta.color(QPalette::Light);
    case clBtnFace:
    default: return paleta.color(QPalette::Button);
  }
}

QBrush PedzelStylu(TBrushStyle styl, TColor kolor) {
  if (styl == bsSolid) return QBrush(KolorQt(kolor));
  if (styl == bsClear) return QBrush(Qt::NoBrush);
  QImage wzor(8, 8, QImage::Format_Mono);
  // White for 0 and black for 1 match QBitmap's color0 and color1, so set bits take the brush
  // colour.
  wzor.setColor(0, qRgb(255, 255, 255));
  wzor.setColor(1, qRgb(0, 0, 0));
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) wzor.setPixel(x, y, NalezyDoWzoru(styl, x, y) ? 1 : 0);
  return QBrush(KolorQt(kolor), QBitmap::fromImage(wzor));
}

QPixmap PrzezroczystyOdLewegoDolu(const QImage& obraz) {
  if (obraz.isNull()) return {};
  // With alpha in each 32-bit pixel, writing 0 makes it fully transparent.
  QImage kopia = obraz.convertToFormat(QImage::Format_ARGB32);
  const QRgb przezroczysty = kopia.pixel(0, kopia.height() - 1) & 0xFFFFFFu;
  for (int y = 0; y < kopia.height(); ++y) {
    auto* wiersz = reinterpret_cast<QRgb*>(kopia.scanLine(y));
    for (int x = 0; x < kopia.width(); ++x)
      if (TaSamaBarwa(wiersz[x], przezroczysty)) wiersz[x] = 0;
  }
  return QPixmap::fromImage(kopia);
}
