/*
 * Small widgets that paint themselves and turn mouse input into signals or a callback. Setting a
 * picture or glyph prepares a pixmap once, and later paint events only draw it. The paint box and
 * the image share one click rule: a left press sets FWcisniety, and the left release clears it and
 * emits Click if it falls inside the widget.
 */
#include "Kontrolki.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "ErrorBox.h"
#include "KoloryQt.h"

// The key is the RGB of the bottom-left pixel, (0, 15) in a 16x16 picture; alpha is left out of
// the comparison. A null image returns early because it has no corner to read.
QPixmap PrzezroczystyOdLewegoDolu(const QImage& obraz) {
  if (obraz.isNull()) return {};
  QImage kopia = obraz.convertToFormat(QImage::Format_ARGB32);
  const QRgb przezroczysty = kopia.pixel(0, kopia.height() - 1) & 0xFFFFFFu;
  for (int y = 0; y < kopia.height(); ++y) {
    auto* wiersz = reinterpret_cast<QRgb*>(kopia.scanLine(y));
    for (int x = 0; x < kopia.width(); ++x)
      if ((wiersz[x] & 0xFFFFFFu) == przezroczysty) wiersz[x] = 0;
  }
  return QPixmap::fromImage(kopia);
}

namespace {
// Floor, not a plain cast: a release at -0.5 becomes -1 and stays outside, where truncation would
// give 0.
QPoint Punkt(const QMouseEvent* zdarzenie) {
  const QPointF p = zdarzenie->position();
  return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}
}  // namespace

// ---- TPaintBox

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {}

void TPaintBox::paintEvent(QPaintEvent*) {
  QPainter canvas(this);
  // The painter is local, so FCanvas is usable only by slots that run during the emit.
  FCanvas = &canvas;
  emit Paint();
  FCanvas = nullptr;
}

void TPaintBox::mousePressEvent(QMouseEvent* zdarzenie) {
  // Recorded before the callback check, so Click works with no OnMouseDown set.
  if (zdarzenie->button() == Qt::LeftButton) FWcisniety = true;
  if (!OnMouseDown) return;
  const QPoint p = Punkt(zdarzenie);
  const auto przycisk = zdarzenie->button();
  const auto shift = zdarzenie->modifiers();
  Chronione([&] { OnMouseDown(przycisk, shift, p.x(), p.y()); });
}

void TPaintBox::mouseDoubleClickEvent(QMouseEvent* zdarzenie) { mousePressEvent(zdarzenie); }

void TPaintBox::mouseReleaseEvent(QMouseEvent* zdarzenie) {
  if (zdarzenie->button() != Qt::LeftButton || !FWcisniety) return;
  FWcisniety = false;
  if (rect().contains(Punkt(zdarzenie))) emit Click();
}

// ---- TShape

TShape::TShape(QWidget* parent) : QWidget(parent) {}

void TShape::UstawKolorPiora(TColor kolor) {
  if (kolor == FKolorPiora) return;
  FKolorPiora = kolor;
  update();
}

void TShape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int w = width(), h = height();
  if (w <= 0 || h <= 0) return;
  // The pen colour fills everything, then the brush colour covers all but a one-pixel frame: 10x6
  // leaves 8x4 inside.
  p.fillRect(0, 0, w, h, KolorQt(FKolorPiora));
  if (w > 2 && h > 2) p.fillRect(1, 1, w - 2, h - 2, KolorQt(KolorPedzla));
}

// ---- TBevel

TBevel::TBevel(QWidget* parent) : QWidget(parent) {}

void TBevel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(0, 0, 1, height(), palette().color(QPalette::Dark));
  p.fillRect(1, 0, 1, height(), palette().color(QPalette::Light));
}

// ---- TImage

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::UstawObraz(const QImage& obraz) {
  FObraz = obraz;
  FDoRysowania = FTransparent ? PrzezroczystyOdLewegoDolu(obraz) : QPixmap::fromImage(obraz);
  update();
}

void TImage::UstawTransparent(bool przezroczysty) {
  FTransparent = przezroczysty;
  // Rebuilding from the kept source brings the keyed pixels back when transparency is turned off.
  UstawObraz(FObraz);
}

void TImage::paintEvent(QPaintEvent*) {
  if (FDoRysowania.isNull()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (Stretch)
    p.drawPixmap(rect(), FDoRysowania);
  else
    p.drawPixmap(0, 0, FDoRysowania);
}

void TImage::mousePressEvent(QMouseEvent* zdarzenie) {
  if (zdarzenie->button() == Qt::LeftButton) FWcisniety = true;
}

void TImage::mouseReleaseEvent(QMouseEvent* zdarzenie) {
  if (zdarzenie->button() != Qt::LeftButton || !FWcisniety) return;
  FWcisniety = false;
  if (rect().contains(Punkt(zdarzenie))) emit Click();
}

// ---- TSpeedButton

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent) {
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);
  setFixedSize(33, 33);
  // Hover events repaint the button as the cursor enters or leaves, which paintEvent relies on
  // when it reads underMouse().
  setAttribute(Qt::WA_Hover);
}

void TSpeedButton::UstawGlif(const QImage& glif) {
  FGlif = glif;
  FDoRysowania = PrzezroczystyOdLewegoDolu(glif);
  setIcon(QIcon(FDoRysowania));
  setIconSize(glif.size());
  update();
}

void TSpeedButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int w = width(), h = height();
  const QColor jasny = palette().color(QPalette::Light), ciemny = palette().color(QPalette::Dark);
  const bool wcisniety = isDown();
  const bool podKursorem = isEnabled() && underMouse();
  if (wcisniety || podKursorem) {
    // Pressing swaps the edge colours, so the raised look turns sunken.
    const QColor gora = wcisniety ? ciemny : jasny, dol = wcisniety ? jasny : ciemny;
    p.fillRect(0, 0, w - 1, 1, gora);
    p.fillRect(0, 0, 1, h - 1, gora);
    // Right and bottom edges own the shared corners: at width 33 the top edge ends at x 31 and
    // this one takes x 32.
    p.fillRect(w - 1, 0, 1, h, dol);
    p.fillRect(0, h - 1, w, 1, dol);
  }
  if (FDoRysowania.isNull()) return;
  // A pressed glyph moves one pixel right and down: 16 pixels wide in 33, it starts at 8, or 9
  // when pressed.
  const int przesuniecie = wcisniety ? 1 : 0;
  p.drawPixmap((w - FDoRysowania.width()) / 2 + przesuniecie, (h - FDoRysowania.height()) / 2 + przesuniecie,
               FDoRysowania);
}
