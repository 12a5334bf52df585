// A flat speed button with a 16 x 16 glyph, one of an exclusive group: raised only under the
// pointer; when down, sunken with a checkered face and the glyph one pixel right and down.
// It never takes the keyboard focus.
#pragma once
#include <QPixmap>
#include <QToolButton>

class TPrzyciskPozycji : public QToolButton {
 public:
  // The glyph's transparent colour is its bottom-left pixel.
  TPrzyciskPozycji(QWidget* wlasciciel, const QString& glif);

  const QPixmap& Glif() const { return FGlif; }

 protected:
  void paintEvent(QPaintEvent* zdarzenie) override;

 private:
  QPixmap FGlif;
};

// A picture with the colour of its bottom-left pixel made transparent.
QPixmap GlifZTlem(const QImage& obraz);
