/*
 * Paints simple form controls and turns Qt's mouse events into handler calls and Click signals. In
 * the paint box and the image, a left press sets FWcisniety and the left release clears it,
 * sending Click only if it ends inside. Setters store a value and request a repaint, while public
 * fields such as Stretch and KolorPedzla show only at the next one.
 */
#include "Kontrolki.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "ErrorBox.h"
#include "KoloryQt.h"

namespace {
// Floor, not a plain cast: -0.5 must become -1, outside the control, where a cast would give 0.
QPoint Punkt(const QMouseEvent* zdarzenie) {
  const QPointF p = zdarzenie->position();
  return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}
}  // namespace

// ---- TPaintBox

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {}

void TPaintBox::paintEvent(QPaintEvent*) {
  QPainter canvas(this);
  // The painter lives only for this call, so Paint must be handled directly, not through a queued
  // connection.
  FCanvas = &canvas;
  emit Paint();
  FCanvas = nullptr;
}

void TPaintBox::mousePressEvent(QMouseEvent* zdarzenie) {
  // Set before the handler check, so Click works without OnMouseDown.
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
  // The pen colour fills everything and the brush covers the inside: at 33 by 16 the inside is 31
  // by 14. A side of 2 or less leaves only pen.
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
  // The pixmap is prepared once here; FObraz keeps the unmasked picture, so UstawTransparent can
  // rebuild it either way.
  FDoRysowania = FTransparent ? PrzezroczystyOdLewegoDolu(obraz) : QPixmap::fromImage(obraz);
  update();
}

void TImage::UstawTransparent(bool przezroczysty) {
  FTransparent = przezroczysty;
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
