// The image control: shows a picture unscaled at its top-left corner, so a press position is
// directly a picture pixel; pixels of the transparent colour show the control's background.
#pragma once
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "EkranX11.h"

struct TBitmapa;

// The picture pixel shown on a device pixel at the scale given (counted from the control's corner).
int PikselUrzadzenia(int urzadzenia, double skala);
// The picture pixel a press lands on, from its logical coordinate in the window and the scale.
int PikselPodUrzadzeniem(double logiczna, double skala);

class TObraz : public QWidget {
 public:
  using TMouseDown = std::function<void(Qt::MouseButton przycisk, int x, int y)>;

  explicit TObraz(QWidget* parent);
  ~TObraz() override;

  void UstawBitmape(const TBitmapa* bitmapa) { FBitmapa = bitmapa; }
  void UstawOnMouseDown(TMouseDown obsluga) { FOnMouseDown = std::move(obsluga); }

  // Paint straight into the window's native window where the platform allows it (X11), so the
  // window keeps no backing store as large as itself; the window must be this control's parent
  // and covered by it. Elsewhere, or if the native window's pixels do not fit, it paints as usual.
  void RysujBezBufora();
  bool NaEkranie() const;
  // Repaints a part of the control, or all of it, wherever it is painted.
  void Odswiez(const QRect& obszar);
  void Odswiez();
  // Paints a region of the control (its own coordinates) into the native window.
  void RysujNaEkranie(const QRegion& region);

  // None while painting on the screen: the window system is drawn to directly. A window painted
  // this way returns this control's engine from its own paintEngine().
  QPaintEngine* paintEngine() const override;

  // One row of device pixels of the window as painted on the screen at the scale given: y and x
  // are device coordinates in the window.
  void WierszEkranu(int y, int x, int szerokosc, std::uint32_t* piksele, double skala) const;

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
  void paintEvent(QPaintEvent* zdarzenie) override;
  void mousePressEvent(QMouseEvent* zdarzenie) override;
  void mouseDoubleClickEvent(QMouseEvent* zdarzenie) override;

 private:
  const TBitmapa* FBitmapa = nullptr;
  TMouseDown FOnMouseDown;
  std::unique_ptr<TEkranX11> FEkran;
  bool FTloOkna = false;
  // The picture column under each device column of the rows being sent, from device column
  // FKolumnyOd at scale FKolumnySkala: every row of a strip asks for the same columns.
  mutable std::vector<int> FKolumny;
  mutable int FKolumnyOd = 0;
  mutable double FKolumnySkala = 0;
};
