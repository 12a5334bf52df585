// A flat speed button with a caption or a glyph: flat until the pointer is over it, then raised;
// sunken while pressed. A checkable one in an exclusive group stays down: sunken, its face
// checkered, its glyph one pixel right and down. It never takes the keyboard focus.
#pragma once
#include <QPixmap>
#include <QToolButton>

class TPrzyciskPlaski : public QToolButton {
 public:
  // A caption button.
  TPrzyciskPlaski(QWidget* wlasciciel, const QString& napis);
  // A glyph button for a group; the glyph's transparent colour is its bottom-left pixel.
  TPrzyciskPlaski(QWidget* wlasciciel, const QImage& glif);

  const QPixmap& Glif() const { return FGlif; }

 protected:
  void paintEvent(QPaintEvent* zdarzenie) override;

 private:
  QPixmap FGlif;
};

// A picture with the colour of its bottom-left pixel made transparent.
QPixmap GlifZTlem(const QImage& obraz);
