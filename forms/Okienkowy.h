// TOkienko: the picture window. Shows the document (the picture, its changes and its undo),
// takes the presses of the fill tool, and fits its size to the picture.
#pragma once
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "Dokument.h"
#include "SlotyFarby.h"

class QCursor;
class TKopiaZapasowa;
class TObraz;
class TOkienko;
class TParaOkien;

// The brush cursor from its pixel map (resources/Maluj.txt) at a whole scale factor; false, and
// the cursor untouched, when the map cannot be read.
bool WczytajKursor(QCursor& kursor, int skala);

namespace Okienkowy {
extern TOkienko* Okienko;
constexpr int crMaluj = 8592;
}  // namespace Okienkowy

class TOkienko : public QWidget {
 public:
  // A press paints with what `sloty` (the toolbar) says, which outlives the window.
  TOkienko(QWidget* wlasciciel, const TSlotyFarby& sloty);

  TObraz* Obraz = nullptr;

  // The picture held by Obraz; never absent, empty until the first open or paste.
  const TBitmapa& Bitmapa() const { return FDokument.Bitmapa(); }
  const TDokument& Dokument() const { return FDokument; }

  // A change of the picture (a stamp) through the document; the part it changed is repainted.
  void Zmien(TZmianaObrazu& zmiana);
  // A new picture (open, paste, a test's picture): it becomes the snapshot, the window takes
  // its size and the toolbar its place.
  // A picture from outside is prepared for colouring first while the toolbar's switch is on (one
  // undo step: undo gives back the picture as it came; one with alpha is laid on white in that
  // step, with the switch off its alpha is dropped). A big page is shown as it came at once
  // and prepared off the GUI thread; presses and undo made meanwhile wait and follow, in order,
  // on the prepared page.
  void PrzyjmijObraz(TBitmapa bitmapa);
  // A picture brought back from a recovery copy: one change, undone like any other; the window
  // takes its size and the toolbar its place.
  void PrzyjmijOdzyskany(TBitmapa bitmapa);
  bool Przygotowuje() const { return FWTle != nullptr; }
  // Waits for a page being prepared and applies it (and what waited for it); at once when none.
  // Whatever reads or changes the picture as a whole (save, copy, print, a stamp) calls it first.
  void DokonczPrzygotowanie();
  ~TOkienko() override;
  // Undo: the picture becomes the snapshot again, and what changed is repainted.
  void Cofnij();

  // The recovery copy, told of every change; none until the program turns it on.
  TKopiaZapasowa* Kopia = nullptr;

  // Repaints a part of the picture (picture pixels), or all of it.
  void Odswiez(const QRect& obszar);
  void Odswiez();

  void ObrazMouseDown(Qt::MouseButton przycisk, int x, int y);
  void DopasujRozmiar();
  void WysrodkujGlowna();
  // The pair's placement, which the window's new sizes go through; none: the window stands alone.
  void UstawPare(TParaOkien* para);

  // The picture is painted straight on the screen where it can be (see TObraz::RysujBezBufora).
  QPaintEngine* paintEngine() const override;

 protected:
  void showEvent(QShowEvent* zdarzenie) override;
  void resizeEvent(QResizeEvent* zdarzenie) override;
  void closeEvent(QCloseEvent* zdarzenie) override;

 private:
  void FormCreate();
  void FormShow();

  // Repaints what a change of the document says changed; all of it when the size changed.
  void Pokaz(QSize przed, const QRect& zmienione);
  void PoZmianie();
  // A press of the fill tool on the picture as it is now.
  void WypelnijTeraz(int x, int y, TColor kolor, TBrushStyle styl);

  const TSlotyFarby& FSloty;
  QPointer<TParaOkien> FPara;
  TDokument FDokument;
  struct TPrzygotowanieWTle;
  std::unique_ptr<TPrzygotowanieWTle> FWTle;
  std::vector<std::function<void()>> FCzekajace;
};
