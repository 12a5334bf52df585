// The text dialog's preview panel: a lowered outer and a raised inner bevel, the inner area
// in the background colour, the caption centred on one line in the chosen font and colour.
#pragma once
#include <QString>
#include <QWidget>

#include "Czcionka.h"

class TPodglad : public QWidget {
 public:
  explicit TPodglad(QWidget* wlasciciel);

  TColor Color() const { return FKolor; }
  const TCzcionka& Font() const { return FCzcionka; }
  const QString& Caption() const { return FTekst; }
  void SetColor(TColor kolor);
  void SetFont(const TCzcionka& czcionka);
  void SetCaption(const QString& tekst);

 protected:
  void paintEvent(QPaintEvent* zdarzenie) override;

 private:
  TColor FKolor = clWhite;
  TCzcionka FCzcionka;
  QString FTekst;
};

// A one-pixel 3D frame the classic way: the top row and left column in the first colour,
// the right column and bottom row (with both far corners) in the second.
class QPainter;
void RysujRamke3D(QPainter& painter, const QRect& prostokat, const QColor& gora, const QColor& dol);
