/*
 * Paints a panel from the outside in: the face colour, the outer bevel, the inner bevel, then the
 * caption in the rectangle that remains. RysujNapis is virtual, so a derived panel can replace the
 * caption step and keep the rest. The bevel fields are read at paint time and, unlike the setters,
 * request no repaint.
 */
#include "Panel.h"

#include <QPainter>

#include "KoloryQt.h"

// For 10 by 5 pixels the first colour gets 9 on top and 3 at the left, the second 5 at the right
// and 10 below.
void RysujRamke3D(QPainter& painter, const QRect& p, const QColor& gora, const QColor& dol) {
  const int lewa = p.left(), gorny = p.top(), prawa = p.left() + p.width() - 1, dolny = p.top() + p.height() - 1;
  painter.fillRect(QRect(lewa, gorny, prawa - lewa, 1), gora);          // top row, without the right end
  painter.fillRect(QRect(lewa, gorny + 1, 1, dolny - gorny - 1), gora);  // left column, between the rows
  painter.fillRect(QRect(prawa, gorny, 1, dolny - gorny + 1), dol);      // right column, whole
  painter.fillRect(QRect(lewa, dolny, prawa - lewa + 1, 1), dol);        // bottom row, whole
}

TPanel::TPanel(QWidget* rodzic, TBevelCut zewnetrzny, TBevelCut wewnetrzny)
    : QWidget(rodzic), BevelOuter(zewnetrzny), BevelInner(wewnetrzny) {}

void TPanel::SetCaption(const QString& tekst) {
  FCaption = tekst;
  update();
}

void TPanel::SetColor(TColor kolor) {
  FKolor = kolor;
  update();
}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect r = rect();
  p.fillRect(r, KolorQt(FKolor));
  const QColor cien = KolorQt(clBtnShadow), swiatlo = KolorQt(clBtnHighlight);
  for (const TBevelCut fazka : {BevelOuter, BevelInner}) {
    // An absent bevel takes no space, so an inner bevel alone lies on the outermost pixels.
    if (fazka == bvNone || r.width() < 1 || r.height() < 1) continue;
    if (fazka == bvRaised)
      RysujRamke3D(p, r, swiatlo, cien);
    else
      RysujRamke3D(p, r, cien, swiatlo);
    r.adjust(1, 1, -1, -1);
  }
  RysujNapis(p, r);
}

void TPanel::RysujNapis(QPainter& painter, const QRect& wnetrze) {
  if (FCaption.isEmpty()) return;
  painter.setPen(KolorQt(clWindowText));
  painter.setFont(font());
  painter.drawText(wnetrze, Qt::AlignCenter | Qt::TextSingleLine, FCaption);
}
