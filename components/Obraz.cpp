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

// The scaled picture shows on a device pixel the picture pixel under that device pixel's centre;
// a centre on the border between two picture pixels shows the first of them. A press is read
// at the same place, so it takes the pixel that is seen under the brush's tip.
int PikselPodUrzadzeniem(double logiczna, double skala) {
  const double urzadzenia = std::round(logiczna * skala);
  const double srodek = (urzadzenia + 0.5) / skala;
  return static_cast<int>(std::ceil(srodek - 1e-9)) - 1;
}

void TObraz::mousePressEvent(QMouseEvent* zdarzenie) {
  if (!FOnMouseDown) return;
  // position() is rounded to whole logical pixels on its way to the widget, which at a scale
  // factor of 2 moves a press on the right half of a picture pixel onto the next one; the
  // position in the window stays exact.
  const QPointF wOknie = zdarzenie->scenePosition() - QPointF(mapTo(window(), QPoint(0, 0)));
  const int x = PikselPodUrzadzeniem(wOknie.x(), devicePixelRatioF());
  const int y = PikselPodUrzadzeniem(wOknie.y(), devicePixelRatioF());
  const auto przycisk = zdarzenie->button();
  Chronione([&] { FOnMouseDown(przycisk, x, y); });
}

// The second press of a double click is a press like any other.
void TObraz::mouseDoubleClickEvent(QMouseEvent* zdarzenie) { mousePressEvent(zdarzenie); }
