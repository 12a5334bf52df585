// TOkienko: the picture window. Owns the picture and its one-step undo snapshot KopiaObrazu.
#pragma once
#include <QRect>
#include <QWidget>

#include "Bitmapa.h"
#include "Migawka.h"
#include "Wypelnianie.h"

class QCursor;
class TObraz;
class TOkienko;

// The brush cursor from its pixel map (resources/Maluj.txt) at a whole scale factor; false, and
// the cursor untouched, when the map cannot be read.
bool WczytajKursor(QCursor& kursor, int skala);

namespace Okienkowy {
extern TOkienko* Okienko;
constexpr int crMaluj = 8592;
}  // namespace Okienkowy

// A change of the picture, as TOkienko::Zmien takes it.
class TZmianaObrazu {
 public:
  virtual ~TZmianaObrazu() = default;
  // Asked first, before any pixel changes: the rectangle of picture pixels the change may touch
  // (an empty one when it touches none). Wykonaj must stay inside it.
  virtual QRect Obszar(const TBitmapa& obraz) = 0;
  // Asked after Obszar: true, with the value, when the change writes only pixels that hold this
  // exact 32-bit value now (a fill writes only its area); the snapshot then keeps a bit a pixel.
  virtual bool TylkoPikseleWartosci(std::uint32_t& /*wartosc*/) const { return false; }
  // Makes the change; returns the rectangle of the pixels that may have changed.
  virtual QRect Wykonaj(TBitmapa& obraz) = 0;
  // A new picture in place of the old one (open, paste): the snapshot becomes the new picture,
  // so an undo right after changes nothing. Obszar is not asked then.
  virtual bool NowyObraz() const { return false; }
};

// The picture replaced as a whole by the one given (open, paste).
class TNowyObraz : public TZmianaObrazu {
 public:
  explicit TNowyObraz(TBitmapa obraz) : FObraz(std::move(obraz)) {}
  QRect Obszar(const TBitmapa& obraz) override { return obraz.Piksele.rect(); }
  QRect Wykonaj(TBitmapa& obraz) override;
  bool NowyObraz() const override { return true; }

 private:
  TBitmapa FObraz;
};

class TOkienko : public QWidget {
 public:
  explicit TOkienko(QWidget* wlasciciel);

  TObraz* Obraz = nullptr;
  // The snapshot, told of every change by Zmien and read back by Cofnij only.
  TMigawka KopiaObrazu;

  // The picture held by Obraz; never absent, empty until the first open or paste. It changes
  // only through Zmien and Cofnij.
  const TBitmapa& Bitmapa() const { return FBitmapa; }

  // The one door for every change of the picture (fill, stamp, open, paste): the snapshot is
  // taken, the change made, and the part it changed repainted.
  void Zmien(TZmianaObrazu& zmiana);
  // A new picture (open, paste) through Zmien; the snapshot becomes the new picture.
  void UstawBitmape(TBitmapa bitmapa);
  // Undo: the picture becomes the snapshot again, and what changed is repainted.
  void Cofnij();

  // Repaints a part of the picture (picture pixels), or all of it.
  void Odswiez(const QRect& obszar);
  void Odswiez();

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
