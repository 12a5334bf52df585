#include "Panel.h"

#include <QPainter>

#include "KoloryQt.h"

TPanel::TPanel(QWidget* rodzic, TBevelCut zewnetrzny, TBevelCut wewnetrzny)
    : QWidget(rodzic), BevelOuter(zewnetrzny), BevelInner(wewnetrzny) {}

void TPanel::SetCaption(const QString& tekst) {
  FCaption = tekst;
  update();
}

namespace {

// One bevel on the rectangle's outermost pixels: the top and left edges in the top colour, the
// right and bottom edges (with the top-right and bottom-left corners) in the bottom colour.
void RysujFazke(QPainter& p, const QRect& r, const QColor& gora, const QColor& dol) {
  p.fillRect(QRect(r.left(), r.top(), 1, r.height()), gora);
  p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), gora);
  p.fillRect(QRect(r.right(), r.top(), 1, r.height()), dol);
  p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dol);
}

}  // namespace

void TPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect r = rect();
  p.fillRect(r, KolorQt(clBtnFace));
  const QColor cien = KolorQt(clBtnShadow), swiatlo = KolorQt(clBtnHighlight);
  for (const TBevelCut fazka : {BevelOuter, BevelInner}) {
    if (fazka == bvNone || r.width() < 1 || r.height() < 1) continue;
    if (fazka == bvRaised)
      RysujFazke(p, r, swiatlo, cien);
    else
      RysujFazke(p, r, cien, swiatlo);
    r.adjust(1, 1, -1, -1);
  }
  if (!FCaption.isEmpty()) {
    p.setPen(KolorQt(clWindowText));
    p.setFont(font());
    p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, FCaption);
  }
}
