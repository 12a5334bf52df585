#include "Obraz.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "Bitmapa.h"
#include "ErrorBox.h"

TObraz::TObraz(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

TObraz::~TObraz() = default;

// The window holding the picture is as large as the picture, often larger than the screen, and
// a toolkit backing store of that size costs as much memory as the picture itself. Painting on
// the screen, the window system keeps only what it shows and asks again for what it uncovers.
void TObraz::RysujBezBufora() {
  QWidget* okno = parentWidget();
  if (!okno || !okno->isWindow() || !TEkranX11::Mozliwy()) return;
  okno->setAttribute(Qt::WA_PaintOnScreen);
  okno->setAttribute(Qt::WA_OpaquePaintEvent);
  okno->setAttribute(Qt::WA_NoSystemBackground);
  FTloOkna = okno->autoFillBackground();
  okno->setAutoFillBackground(false);
  // Only windows are painted on the screen; this control is painted in its window's paint events,
  // so it must not hide from them as an opaque child.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  okno->installEventFilter(this);
}

void TObraz::Odswiez(const QRect& obszar) {
  if (NaEkranie())
    parentWidget()->update(obszar.translated(pos()));
  else
    update(obszar);
}

void TObraz::Odswiez() { Odswiez(rect()); }

bool TObraz::NaEkranie() const { return parentWidget() && parentWidget()->testAttribute(Qt::WA_PaintOnScreen); }

QPaintEngine* TObraz::paintEngine() const { return NaEkranie() ? nullptr : QWidget::paintEngine(); }

// The window's own paint events (uncovered parts) are painted by this control, which covers it.
bool TObraz::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (obiekt == parentWidget() && zdarzenie->type() == QEvent::Paint && NaEkranie()) {
    RysujNaEkranie(static_cast<QPaintEvent*>(zdarzenie)->region().translated(-pos()));
    return true;
  }
  return QWidget::eventFilter(obiekt, zdarzenie);
}

void TObraz::RysujNaEkranie(const QRegion& region) {
  QWidget* okno = parentWidget();
  if (!FEkran) FEkran = TEkranX11::Utworz(okno);
  if (!FEkran) {
    // The native window's pixels are laid out otherwise: back to the toolkit's painting.
    okno->removeEventFilter(this);
    okno->setAttribute(Qt::WA_PaintOnScreen, false);
    okno->setAttribute(Qt::WA_OpaquePaintEvent, false);
    okno->setAttribute(Qt::WA_NoSystemBackground, false);
    okno->setAutoFillBackground(FTloOkna);
    setAttribute(Qt::WA_OpaquePaintEvent);
    okno->update();
    return;
  }
  const double skala = devicePixelRatioF();
  const QRect wOknie = QRect(pos(), size());
  for (const QRect& r : region) {
    const QRect logiczny = r.translated(pos()).intersected(wOknie);
    if (logiczny.isEmpty()) continue;
    const int lewa = static_cast<int>(std::floor(logiczny.left() * skala));
    const int gora = static_cast<int>(std::floor(logiczny.top() * skala));
    const int prawa = static_cast<int>(std::ceil((logiczny.right() + 1) * skala));
    const int dol = static_cast<int>(std::ceil((logiczny.bottom() + 1) * skala));
    FEkran->Rysuj(QRect(lewa, gora, prawa - lewa, dol - gora),
                  [this, skala](int y, int x, int szerokosc, std::uint32_t* piksele) {
                    WierszEkranu(y, x, szerokosc, piksele, skala);
                  });
  }
}

// The picture pixel under each device pixel, chosen as a press reads it; transparent ones and
// those beside the picture in the background colour.
void TObraz::WierszEkranu(int y, int x, int szerokosc, std::uint32_t* piksele, double skala) const {
  const std::uint32_t tlo = palette().color(QPalette::Window).rgb();
  const int lewaObrazu = static_cast<int>(std::lround(pos().x() * skala));
  const int goraObrazu = static_cast<int>(std::lround(pos().y() * skala));
  std::fill(piksele, piksele + szerokosc, tlo);
  if (!FBitmapa || FBitmapa->Pusta()) return;
  const QImage& obraz = FBitmapa->Piksele;
  const int py = PikselUrzadzenia(y - goraObrazu, skala);
  if (py < 0 || py >= obraz.height()) return;
  const auto* wiersz = reinterpret_cast<const std::uint32_t*>(obraz.constScanLine(py));
  if (skala == 1.0) {
    const int od = std::max(x - lewaObrazu, 0), doX = std::min(x - lewaObrazu + szerokosc, obraz.width());
    if (od < doX) std::copy(wiersz + od, wiersz + doX, piksele + (od - (x - lewaObrazu)));
  } else {
    const int od = x - lewaObrazu;
    if (FKolumnySkala != skala || FKolumnyOd != od || FKolumny.size() != static_cast<std::size_t>(szerokosc)) {
      FKolumny.resize(static_cast<std::size_t>(szerokosc));
      for (int i = 0; i < szerokosc; ++i) FKolumny[static_cast<std::size_t>(i)] = PikselUrzadzenia(od + i, skala);
      FKolumnyOd = od;
      FKolumnySkala = skala;
    }
    const int szerokoscObrazu = obraz.width();
    for (int i = 0; i < szerokosc; ++i) {
      const int px = FKolumny[static_cast<std::size_t>(i)];
      if (px >= 0 && px < szerokoscObrazu) piksele[i] = wiersz[px];
    }
  }
  if (!FBitmapa->Przezroczystosc.Wlaczona) return;
  const std::uint32_t przezroczysty = PikselKoloru(FBitmapa->Przezroczystosc.Kolor) & 0xFFFFFFu;
  for (int i = 0; i < szerokosc; ++i)
    if ((piksele[i] & 0xFFFFFFu) == przezroczysty) piksele[i] = tlo;
}

void TObraz::paintEvent(QPaintEvent* zdarzenie) {
  if (NaEkranie()) {
    RysujNaEkranie(zdarzenie->region());
    return;
  }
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
int PikselUrzadzenia(int urzadzenia, double skala) {
  const double srodek = (urzadzenia + 0.5) / skala;
  return static_cast<int>(std::ceil(srodek - 1e-9)) - 1;
}

int PikselPodUrzadzeniem(double logiczna, double skala) {
  return PikselUrzadzenia(static_cast<int>(std::round(logiczna * skala)), skala);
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
