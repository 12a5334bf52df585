/*
 * Replaces only the caption step of TPanel's painting, taking font and colour from the stored
 * TCzcionka instead of the widget.
 */
#include "Podglad.h"

#include <QFontMetrics>
#include <QPainter>

#include "KoloryQt.h"

TPodglad::TPodglad(QWidget* wlasciciel) : TPanel(wlasciciel, bvLowered, bvRaised) { SetColor(clWhite); }

void TPodglad::SetFont(const TCzcionka& czcionka) {
  FCzcionka = czcionka;
  update();
}

void TPodglad::RysujNapis(QPainter& painter, const QRect& wnetrze) {
  const QString tekst = Caption();
  const QFont font = FCzcionka.Qt();
  const QFontMetrics miary(font);
  const int flagi = Qt::TextSingleLine | Qt::TextExpandTabs;
  // Measured with the same flags as drawn, so expanded tabs count in the width.
  const int szerokosc = miary.size(flagi, tekst).width();
  const int wnetrzeDol = wnetrze.top() + wnetrze.height();
  // The line is centred by the height of "W", which is the font's full height.
  const int y = (wnetrze.top() + wnetrzeDol - miary.height()) / 2;
  // A text wider than the interior starts left of it: left 2, width 100 and text 140 give -18. The
  // clip below protects the bevels.
  const int x = (wnetrze.left() + wnetrze.left() + wnetrze.width() - szerokosc) / 2;
  painter.setClipRect(wnetrze);
  painter.setFont(font);
  painter.setPen(KolorQt(FCzcionka.Kolor));
  painter.drawText(QRect(x, y, szerokosc, miary.height()), flagi | Qt::AlignLeft | Qt::AlignTop, tekst);
}
