// Graphic controls of a form-based toolkit, drawn by our own code so that their pixels are known:
// a paint box, a shape frame, an etched separator line and an image; the speed button has its
// own unit, included here with them.
#pragma once
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <functional>

#include "Kolory.h"
#include "SpeedButton.h"

class QPainter;

// A box that the window paints when it sends Paint, drawing on Canvas(). OnMouseDown comes with
// every press (a double click's second press too); Click after a left press and release inside.
class TPaintBox : public QWidget {
  Q_OBJECT
 public:
  using TOnMouseDown = std::function<void(Qt::MouseButton przycisk, Qt::KeyboardModifiers shift, int x, int y)>;

  explicit TPaintBox(QWidget* parent);

  // The painter on the box, while Paint is being handled; null otherwise.
  QPainter* Canvas() const { return FCanvas; }
  TOnMouseDown OnMouseDown;

 signals:
  void Paint();
  void Click();

 protected:
  void paintEvent(QPaintEvent* zdarzenie) override;
  void mousePressEvent(QMouseEvent* zdarzenie) override;
  void mouseDoubleClickEvent(QMouseEvent* zdarzenie) override;
  void mouseReleaseEvent(QMouseEvent* zdarzenie) override;

 private:
  bool FWcisniety = false;
  QPainter* FCanvas = nullptr;
};

// A rectangle over the whole control: a 1-pixel pen on the outermost ring, a solid brush inside.
class TShape : public QWidget {
 public:
  explicit TShape(QWidget* parent);
  TColor KolorPiora() const { return FKolorPiora; }
  // A new pen colour repaints the shape.
  void UstawKolorPiora(TColor kolor);
  TColor KolorPedzla = clWhite;

 protected:
  void paintEvent(QPaintEvent* zdarzenie) override;

 private:
  TColor FKolorPiora = clBlack;
};

// A lowered line at the left edge: button shadow in the first column, highlight in the second.
class TBevel : public QWidget {
 public:
  explicit TBevel(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* zdarzenie) override;
};

// A picture, stretched to the control (nearest pixel) or at its top-left corner; with
// Transparent the colour of the picture's bottom-left pixel shows the background.
class TImage : public QWidget {
  Q_OBJECT
 public:
  explicit TImage(QWidget* parent);
  void UstawObraz(const QImage& obraz);
  const QImage& Obraz() const { return FObraz; }
  bool Stretch = false;
  void UstawTransparent(bool przezroczysty);

 signals:
  void Click();

 protected:
  void paintEvent(QPaintEvent* zdarzenie) override;
  void mousePressEvent(QMouseEvent* zdarzenie) override;
  void mouseReleaseEvent(QMouseEvent* zdarzenie) override;

 private:
  QImage FObraz;
  QPixmap FDoRysowania;
  bool FTransparent = false;
  bool FWcisniety = false;
};
