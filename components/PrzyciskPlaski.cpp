/*
 * Paints a tool button by hand, with a glyph or a caption. The glyph is masked once, in the
 * constructor; paintEvent then layers face, checkered pattern, content and frame in that order,
 * reading the pressed, checked and hover state anew on each repaint.
 */
#include "PrzyciskPlaski.h"

#include <QBitmap>
#include <QPainter>

#include "Podglad.h"

QPixmap GlifZTlem(const QImage& obraz) {
  // Without this, the bottom-left pixel would be looked up in row -1. The null pixmap makes
  // paintEvent draw the caption.
  if (obraz.isNull()) return {};
  // RGB32 drops an alpha channel, so the mask compares colour alone.
  const QImage rgb = obraz.convertToFormat(QImage::Format_RGB32);
  QPixmap glif = QPixmap::fromImage(rgb);
  glif.setMask(QBitmap::fromImage(rgb.createMaskFromColor(rgb.pixel(0, rgb.height() - 1), Qt::MaskInColor)));
  return glif;
}

TPrzyciskPlaski::TPrzyciskPlaski(QWidget* wlasciciel, const QString& napis) : QToolButton(wlasciciel) {
  setText(napis);
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);
  // Has Qt repaint when the pointer enters or leaves, which the underMouse test in paintEvent
  // relies on.
  setAttribute(Qt::WA_Hover);
}

TPrzyciskPlaski::TPrzyciskPlaski(QWidget* wlasciciel, const QImage& glif)
    : QToolButton(wlasciciel), FGlif(GlifZTlem(glif)) {
  setCheckable(true);
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_Hover);
}

void TPrzyciskPlaski::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor twarz = palette().color(QPalette::Window), swiatlo = palette().color(QPalette::Light),
               cien = palette().color(QPalette::Dark);
  painter.fillRect(rect(), twarz);
  const bool wcisniety = isChecked() || isDown();
  // Row 1 starts at x = 1 and row 2 at x = 2, so the light pixels alternate; the outermost pixels
  // are left to the frame.
  if (isChecked() && !isDown()) {
    // The fine checkered face of a button that stays down.
    for (int y = 1; y < height() - 1; ++y)
      for (int x = 1 + (y + 1) % 2; x < width() - 1; x += 2) painter.fillRect(QRect(x, y, 1, 1), swiatlo);
  }
  const int przesuniecie = wcisniety ? 1 : 0;
  if (!FGlif.isNull()) {
    painter.drawPixmap((width() - FGlif.width()) / 2 + przesuniecie,
                       (height() - FGlif.height()) / 2 + przesuniecie, FGlif);
  } else {
    // No margins: the caption keeps all the width the button has.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(rect().translated(przesuniecie, przesuniecie), Qt::AlignCenter | Qt::TextShowMnemonic, text());
  }
  // Drawn last, over the content; being down takes precedence over hovering.
  if (wcisniety)
    RysujRamke3D(painter, rect(), cien, swiatlo);
  else if (underMouse())
    RysujRamke3D(painter, rect(), swiatlo, cien);
}
