// The image control: shows a picture unscaled at its top-left corner, so a press position is
// directly a picture pixel; pixels of the transparent colour show the control's background.
#pragma once
#include <QWidget>
#include <functional>

struct TBitmapa;

// The picture pixel a press lands on, from its logical coordinate in the window and the scale.
int PikselPodUrzadzeniem(double logiczna, double skala);

class TObraz : public QWidget {
 public:
  using TMouseDown = std::function<void(Qt::MouseButton przycisk, int x, int y)>;

  explicit TObraz(QWidget* parent);

  void UstawBitmape(const TBitmapa* bitmapa) { FBitmapa = bitmapa; }
  void UstawOnMouseDown(TMouseDown obsluga) { FOnMouseDown = std::move(obsluga); }

 protected:
  void paintEvent(QPaintEvent* zdarzenie) override;
  void mousePressEvent(QMouseEvent* zdarzenie) override;
  void mouseDoubleClickEvent(QMouseEvent* zdarzenie) override;

 private:
  const TBitmapa* FBitmapa = nullptr;
  TMouseDown FOnMouseDown;
};
