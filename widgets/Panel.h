// TPanel: a panel filled with its colour (the button face unless told otherwise) with an outer
// and an inner one-pixel bevel and an optional caption centred in it.
#pragma once
#include <QString>
#include <QWidget>
#include <cstdint>

#include "Kolory.h"

class QPainter;

enum TBevelCut : std::uint8_t { bvNone, bvLowered, bvRaised };

// A one-pixel 3D frame on the rectangle's outermost pixels: the top row and left column in the
// first colour, the right column and bottom row (with both far corners) in the second.
void RysujRamke3D(QPainter& painter, const QRect& prostokat, const QColor& gora, const QColor& dol);

class TPanel : public QWidget {
 public:
  explicit TPanel(QWidget* rodzic, TBevelCut zewnetrzny = bvRaised, TBevelCut wewnetrzny = bvNone);

  TBevelCut BevelOuter = bvRaised;
  TBevelCut BevelInner = bvNone;

  QString Caption() const { return FCaption; }
  void SetCaption(const QString& tekst);
  TColor Color() const { return FKolor; }
  void SetColor(TColor kolor);

 protected:
  void paintEvent(QPaintEvent* zdarzenie) override;
  // The caption inside the bevels: centred on one line in the window text colour.
  virtual void RysujNapis(QPainter& painter, const QRect& wnetrze);

 private:
  QString FCaption;
  TColor FKolor = clBtnFace;
};
