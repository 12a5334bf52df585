// TOkienko: the picture window. Owns the picture and its one-step undo snapshot KopiaObrazu.
#pragma once
#include <QWidget>

#include "Bitmapa.h"
#include "Wypelnianie.h"

class TObraz;
class TOkienko;

namespace Okienkowy {
extern TOkienko* Okienko;
constexpr int crMaluj = 8592;
}  // namespace Okienkowy

class TOkienko : public QWidget {
 public:
  explicit TOkienko(QWidget* wlasciciel);

  TObraz* Obraz = nullptr;
  TBitmapa KopiaObrazu;

  // The picture held by Obraz; never absent, empty until the first open or paste.
  TBitmapa& Bitmapa() { return FBitmapa; }
  const TBitmapa& Bitmapa() const { return FBitmapa; }
  // Replaces the picture as a whole (open, paste, undo) and repaints.
  void UstawBitmape(TBitmapa bitmapa);
  // Repaints what a fill or stamp changed.
  void Odswiez(const QRect& obszar);
  void Odswiez();

  // The snapshot: KopiaObrazu becomes an independent copy of the picture.
  void ZrobKopie() { KopiaObrazu = FBitmapa; }

  void ObrazMouseDown(Qt::MouseButton przycisk, int x, int y);
  void DopasujRozmiar();
  void WysrodkujGlowna();

  // The picture is painted straight on the screen where it can be (see TObraz::RysujBezBufora).
  QPaintEngine* paintEngine() const override;

 protected:
  void showEvent(QShowEvent* zdarzenie) override;
  void resizeEvent(QResizeEvent* zdarzenie) override;
  void closeEvent(QCloseEvent* zdarzenie) override;

 private:
  void FormCreate();
  void FormShow();

  TBitmapa FBitmapa;
  // Kept between presses: its buffers are allocated once, so a small press stays cheap.
  TWypelnianie FWypelnianie;
};
