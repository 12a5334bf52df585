// TSpeedButton: a flat speed button with a caption or a glyph. No frame at rest, a raised edge
// under the pointer, a sunken edge while pressed with the content one pixel right and down.
// Buttons sharing a GroupIndex above 0 under one parent form an exclusive group: the one chosen
// stays down, sunken over a checkered face. It never takes the keyboard focus.
#pragma once
#include <QImage>
#include <QPixmap>
#include <QToolButton>

class TSpeedButton : public QToolButton {
 public:
  // A button whose glyph comes later with UstawGlif.
  explicit TSpeedButton(QWidget* parent);
  TSpeedButton(QWidget* parent, const QString& napis);
  TSpeedButton(QWidget* parent, const QImage& glif, int grupa = 0);

  // The glyph as loaded; it is drawn with its bottom-left pixel's colour see-through.
  void UstawGlif(const QImage& glif);
  const QImage& Glif() const { return FGlif; }
  const QPixmap& GlifDoRysowania() const { return FDoRysowania; }

  int GroupIndex() const { return FGroupIndex; }
  void UstawGroupIndex(int grupa);

 protected:
  void paintEvent(QPaintEvent* zdarzenie) override;

 private:
  QImage FGlif;
  QPixmap FDoRysowania;
  int FGroupIndex = 0;
};
