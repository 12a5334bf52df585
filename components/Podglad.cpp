/*
 * Draws a caption on a coloured ground inside a double bevel, and supplies the one-pixel frame
 * that the flat buttons use too. The setters store a value and ask for a repaint, so measuring and
 * drawing happen in paintEvent alone, from the current colour, font and text.
 */
#include "Podglad.h"

#include <QFontMetrics>
#include <QPainter>

#include "KoloryQt.h"

void RysujRamke3D(QPainter& painter, const QRect& p, const QColor& gora, const QColor& dol) {
  const int lewa = p.left(), gorny = p.top(), prawa = p.left() + p.width() - 1, dolny = p.top() + p.height() - 1;
  // For a 10 x 5 rectangle at (0, 0) this row covers x 0 to 8, the left column y 1 to 3, the right
  // column y 0 to 4 and the bottom row x 0 to 9, so no pixel is left out.
  painter.fillRect(QRect(lewa, gorny, prawa - lewa, 1), gora);          // top row, without the right end
  painter.fillRect(QRect(lewa, gorny + 1, 1, dolny - gorny - 1), gora);  // left column, between the rows
  painter.fillRect(QRect(prawa, gorny, 1, dolny - gorny + 1), dol);      // right column, whole
  painter.fillRect(QRect(lewa, dolny, prawa - lewa + 1, 1), dol);        // bottom row, whole
}

TPodglad::TPodglad(QWidget* wlasciciel) : QWidget(wlasciciel) {}

void TPodglad::SetColor(TColor kolor) {
  FKolor = kolor;
  update();
}

void TPodglad::SetFont(const TCzcionka& czcionka) {
  FCzcionka = czcionka;
  update();
}

void TPodglad::SetCaption(const QString& tekst) {
  FTekst = tekst;
  update();
}

void TPodglad::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor cien = palette().color(QPalette::Dark), swiatlo = palette().color(QPalette::Light);
  RysujRamke3D(painter, rect(), cien, swiatlo);
  RysujRamke3D(painter, rect().adjusted(1, 1, -1, -1), swiatlo, cien);
  const QRect wnetrze = rect().adjusted(2, 2, -2, -2);
  painter.fillRect(wnetrze, KolorQt(FKolor));

  const QFont font = FCzcionka.Qt();
  const QFontMetrics miary(font);
  const int flagi = Qt::TextSingleLine | Qt::TextExpandTabs;
  const int szerokosc = miary.size(flagi, FTekst).width();
  // One past the last inner row. With top 2, height 20 and a font 13 high, y is (2 + 22 - 13) / 2
  // = 5.
  const int wnetrzeDol = wnetrze.top() + wnetrze.height();
  // The line is centred by the height of "W", which is the font's full height.
  const int y = (wnetrze.top() + wnetrzeDol - miary.height()) / 2;
  const int x = (wnetrze.left() + wnetrze.left() + wnetrze.width() - szerokosc) / 2;
  // Text wider than the interior gets an x left of it; the clip keeps both overhanging ends off
  // the bevels.
  painter.setClipRect(wnetrze);
  painter.setFont(font);
  painter.setPen(KolorQt(FCzcionka.Kolor));
  painter.drawText(QRect(x, y, szerokosc, miary.height()), flagi | Qt::AlignLeft | Qt::AlignTop, FTekst);
}
