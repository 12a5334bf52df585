/*
 * Draws a flat button from palette colours and ties buttons of one parent together by index. The
 * setters prepare what painting needs: a see-through pixmap made from the glyph, and a checkable
 * state backed by a QButtonGroup. Painting then combines these with the pressed, checked and hover
 * states.
 */
#include "SpeedButton.h"

#include <QButtonGroup>
#include <QPainter>
#include <QVariant>

#include "KoloryQt.h"
#include "Panel.h"

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent) {
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);
  // Makes Qt repaint on pointer enter and leave; paintEvent relies on it to raise and drop the
  // edge.
  setAttribute(Qt::WA_Hover);
}

TSpeedButton::TSpeedButton(QWidget* parent, const QString& napis) : TSpeedButton(parent) { setText(napis); }

TSpeedButton::TSpeedButton(QWidget* parent, const QImage& glif, int grupa) : TSpeedButton(parent) {
  UstawGlif(glif);
  UstawGroupIndex(grupa);
}

void TSpeedButton::UstawGlif(const QImage& glif) {
  FGlif = glif;
  FDoRysowania = PrzezroczystyOdLewegoDolu(glif);
  setIcon(QIcon(FDoRysowania));
  setIconSize(glif.size());
  update();
}

namespace {
const char* const WlasnoscGrupy = "GroupIndex";

// The parent's exclusive group for this index, made on first use.
QButtonGroup* Grupa(QWidget* rodzic, int indeks) {
  // A group without the property reads as 0, and callers pass only indexes above 0, so a foreign
  // group is not picked up. New groups belong to the parent and die with it.
  for (QButtonGroup* g : rodzic->findChildren<QButtonGroup*>(Qt::FindDirectChildrenOnly))
    if (g->property(WlasnoscGrupy).toInt() == indeks) return g;
  auto* grupa = new QButtonGroup(rodzic);
  grupa->setProperty(WlasnoscGrupy, indeks);
  grupa->setExclusive(true);
  return grupa;
}
}  // namespace

// Index 0 or below leaves the button uncheckable and in no group; without a parent it is checkable
// but ungrouped.
void TSpeedButton::UstawGroupIndex(int grupa) {
  if (grupa == FGroupIndex) return;
  if (group()) group()->removeButton(this);
  FGroupIndex = grupa;
  setCheckable(grupa > 0);
  if (grupa > 0 && parentWidget()) Grupa(parentWidget(), grupa)->addButton(this);
}

void TSpeedButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor twarz = palette().color(QPalette::Window), swiatlo = palette().color(QPalette::Light),
               cien = palette().color(QPalette::Dark);
  painter.fillRect(rect(), twarz);
  const bool wcisniety = isChecked() || isDown();
  if (isChecked() && !isDown()) {
    // The fine checkered face of a button that stays down.
    for (int y = 1; y < height() - 1; ++y)
      for (int x = 1 + (y + 1) % 2; x < width() - 1; x += 2) painter.fillRect(QRect(x, y, 1, 1), swiatlo);
  }
  const int przesuniecie = wcisniety ? 1 : 0;
  if (!FDoRysowania.isNull()) {
    // A 16-pixel glyph in a 25-pixel button starts at (25 - 16) / 2 = 4, or at 5 when sunken.
    painter.drawPixmap((width() - FDoRysowania.width()) / 2 + przesuniecie,
                       (height() - FDoRysowania.height()) / 2 + przesuniecie, FDoRysowania);
  } else {
    // No margins: the caption keeps all the width the button has.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(rect().translated(przesuniecie, przesuniecie), Qt::AlignCenter | Qt::TextShowMnemonic, text());
  }
  // Swapping the two colours turns the raised edge into a sunken one.
  if (wcisniety)
    RysujRamke3D(painter, rect(), cien, swiatlo);
  else if (isEnabled() && underMouse())
    RysujRamke3D(painter, rect(), swiatlo, cien);
}
