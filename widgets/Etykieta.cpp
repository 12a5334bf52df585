/*
 * Keeps a label's bounds fitted to its text. The setters that affect the measure end in
 * DopasujGranice, which does the resizing while AutoSize is on. QLabel's own setText and setFont
 * bypass that step, so changes should go through SetCaption and SetFont.
 */
#include "Etykieta.h"

#include <QFontMetrics>

#include "KoloryQt.h"

TLabel::TLabel(QWidget* rodzic) : QLabel(rodzic) {
  // Plain text keeps markup in a caption literal, as it is measured below.
  setTextFormat(Qt::PlainText);
  setMargin(0);
  setIndent(0);
  SetAlignment(taLeftJustify);
}

void TLabel::SetCaption(const QString& tekst) {
  setText(tekst);
  DopasujGranice();
}

void TLabel::SetAlignment(TAlignment wyrownanie) {
  FAlignment = wyrownanie;
  const Qt::Alignment poziomo = wyrownanie == taRightJustify ? Qt::AlignRight
                                : wyrownanie == taCenter     ? Qt::AlignHCenter
                                                             : Qt::AlignLeft;
  setAlignment(poziomo | Qt::AlignTop);
  DopasujGranice();
}

void TLabel::SetWordWrap(bool zawijanie) {
  FWordWrap = zawijanie;
  setWordWrap(zawijanie);
  DopasujGranice();
}

void TLabel::SetAutoSize(bool autoRozmiar) {
  FAutoSize = autoRozmiar;
  DopasujGranice();
}

void TLabel::SetFont(const QFont& czcionka) {
  setFont(czcionka);
  DopasujGranice();
}

void TLabel::SetFontColor(TColor kolor) {
  FFontColor = kolor;
  QPalette paleta = palette();
  paleta.setColor(QPalette::WindowText, KolorQt(kolor));
  setPalette(paleta);
}

void TLabel::DopasujGranice() {
  if (!FAutoSize) return;
  const QFontMetrics miary(font());
  const QRect stare = geometry();
  if (FWordWrap) {
    // The tall rectangle only gives the wrapped lines room; the height used is that of the text.
    const QRect tekst = miary.boundingRect(QRect(0, 0, stare.width(), 0x10000),
                                           Qt::TextWordWrap | Qt::AlignHCenter, text());
    resize(stare.width(), tekst.height());
    return;
  }
  const int szerokosc = miary.horizontalAdvance(text());
  // Right-justified at x 100 and width 50, a 30-pixel text moves to x 120, keeping the edge at
  // 150.
  const int lewa = FAlignment == taRightJustify ? stare.x() + stare.width() - szerokosc : stare.x();
  setGeometry(lewa, stare.y(), szerokosc, miary.height());
}
