// TObraz, the image control: the one owner of how the picture reaches the screen.
//
//   obraz->UstawBitmape(&bitmapa);   // what: the picture (kept by the window, read in place)
//   obraz->UstawWidok(rozmiar);      // at what size: the picture's own (1:1) or smaller
//   obraz->Odswiez(piksele);         // after a change: the picture pixels that changed
//
// Where: from the control's top-left corner. At the picture's own size each picture pixel is a
// block of device pixels (nearest, at any device pixel ratio). At a smaller size the control keeps
// a reduced view of device pixels, each the average of the picture pixels it covers (so one-pixel
// outlines stay visible), updated only where the picture changed. Pixels of the transparent
// colour show the control's background, by one rule on every path. A press reports the picture
// pixel shown under the pointer's hot spot. Where the platform allows it (X11) the picture goes
// straight into the window's native window (no backing store as large as the window); elsewhere
// through the toolkit.
#pragma once
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "Pomniejszenie.h"

struct TBitmapa;
class TEkranOkna;

// The picture pixel shown on a device pixel at the scale given (counted from the control's corner).
int PikselUrzadzenia(int urzadzenia, double skala);
// The picture pixel a press lands on, from its logical coordinate in the window and the scale.
int PikselPodUrzadzeniem(double logiczna, double skala);

class TObraz : public QWidget {
 public:
  using TMouseDown = std::function<void(Qt::MouseButton przycisk, int x, int y)>;

  explicit TObraz(QWidget* parent);
  ~TObraz() override;

  void UstawBitmape(const TBitmapa* bitmapa);
  // The logical size the whole picture is shown at; an empty size: the picture's own.
  void UstawWidok(QSize rozmiar);
  QSize Widok() const;
  bool Pomniejszony() const;
  void UstawOnMouseDown(TMouseDown obsluga) { FOnMouseDown = std::move(obsluga); }

  // Paint straight into the window's native window where the platform allows it (X11), so the
  // window keeps no backing store as large as itself; the window must be this control's parent
  // and covered by it. Elsewhere, or if the native window's pixels do not fit, it paints as usual.
  void RysujBezBufora();
  bool NaEkranie() const;
  // Repaints what shows the picture pixels given (picture coordinates), or everything. With the
  // area a fill or its undo wrote (TDokument::ObszarZmiany), a reduced view recomputes just that.
  void Odswiez(const QRect& piksele, const TObszarWypelnienia& obszar = {});
  void Odswiez();
  // The picture pixel shown under a point of the window (logical coordinates, fractions kept).
  QPoint PikselPod(QPointF wOknie) const;
  // None while painting on the screen: the window system is drawn to directly. The toolkit asks
  // the window for its engine, so a window painted this way returns this control's engine from
  // its own paintEngine(); that is all the window knows of how it is painted.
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
  QRect NaEkranieWidoczne() const;
  // Sends a region of the control (its own coordinates) to the screen, or asks the toolkit to.
  void Narysuj(const QRegion& obszar);
  // Paints a region of the control (its own coordinates) into the native window.
  void RysujNaEkranie(const QRegion& region);
  // The reduced view, up to date for the picture and size shown at the device pixel ratio given.
  void PrzygotujWidok(double skala) const;
  // Whether the view lives in the memory the window system reads the window's pixels from.
  bool WidokNaSerwerze() const;
  void ZwolnijWidok() const;
  // Recomputes these device pixels of the reduced view from the picture.
  void PrzeliczWidok(const TProstokat& urzadzenia, const TObszarWypelnienia& obszar = {}) const;
  QRect Urzadzenia(const QRect& logiczny, double skala) const;

  const TBitmapa* FBitmapa = nullptr;
  QSize FWidok;
  // Device pixels of the reduced view (Format_RGB32), transparent pixels already the background;
  // on the screen, in the memory FEkran shares with the window system.
  mutable QImage FPomniejszony;
  mutable TPomniejszenie FPomniejszenie;
  mutable double FSkalaWidoku = 0;
  mutable bool FWidokNieaktualny = true;
  TMouseDown FOnMouseDown;
  std::unique_ptr<TEkranOkna> FEkran;
  bool FTloOkna = false;
  // The picture column under each device column of the rows being sent, from device column
  // FKolumnyOd at scale FKolumnySkala: every row of a strip asks for the same columns.
  mutable std::vector<int> FKolumny;
  mutable int FKolumnyOd = 0;
  mutable double FKolumnySkala = 0;
};
