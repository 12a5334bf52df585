// The text dialog's preview panel: a lowered outer and a raised inner bevel, the inner area
// in the background colour, the caption centred on one line in the chosen font and colour.
#pragma once
#include "Czcionka.h"
#include "Panel.h"

class TPodglad : public TPanel {
 public:
  explicit TPodglad(QWidget* wlasciciel);

  const TCzcionka& Font() const { return FCzcionka; }
  void SetFont(const TCzcionka& czcionka);

 protected:
  void RysujNapis(QPainter& painter, const QRect& wnetrze) override;

 private:
  TCzcionka FCzcionka;
};
