#include "Obraz.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "Bitmapa.h"
#include "ErrorBox.h"

TObraz::TObraz(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void TObraz::paintEvent(QPaintEvent* zdarzenie) {
  QPainter p(this);
  const QRect obszar = zdarzenie->rect();
  p.fillRect(obszar, palette().color(QPalette::Window));
  if (!FBitmapa || FBitmapa->Pusta()) return;
  // Nearest neighbour at any device pixel ratio: every picture pixel stays a crisp block.
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QRect fragment = obszar.intersected(FBitmapa->Piksele.rect());
  if (fragment.isEmpty()) return;
  if (!FBitmapa->Przezroczystosc.Wlaczona) {
    p.drawImage(fragment.topLeft(), FBitmapa->Piksele, fragment);
    return;
  }
  QImage kopia = FBitmapa->Piksele.copy(fragment).convertToFormat(QImage::Format_ARGB32);
  const QRgb przezroczysty = PikselKoloru(FBitmapa->Przezroczystosc.Kolor) & 0xFFFFFFu;
  for (int y = 0; y < kopia.height(); ++y) {
    auto* wiersz = reinterpret_cast<QRgb*>(kopia.scanLine(y));
    for (int x = 0; x < kopia.width(); ++x)
      if ((wiersz[x] & 0xFFFFFFu) == przezroczysty) wiersz[x] = 0;
  }
  p.drawImage(fragment.topLeft(), kopia);
}

void TObraz::mousePressEvent(QMouseEvent* zdarzenie) {
  if (!FOnMouseDown) return;
  const QPointF punkt = zdarzenie->position();
  const int x = static_cast<int>(std::floor(punkt.x()));
  const int y = static_cast<int>(std::floor(punkt.y()));
  const auto przycisk = zdarzenie->button();
  Chronione([&] { FOnMouseDown(przycisk, x, y); });
}

// The second press of a double click is a press like any other.
void TObraz::mouseDoubleClickEvent(QMouseEvent* zdarzenie) { mousePressEvent(zdarzenie); }
