// TMigawka: the picture's one-step undo snapshot.
//
// The picture window tells it about every change of the picture, in this order:
//
//   migawka.Zresetuj(obraz);                      // a new picture (start, open, paste)
//   migawka.PrzedZmiana(obraz, obszar);           // a change is about to touch `obszar` only
//   ... the picture changes inside `obszar` ...
//   migawka.PoZmianie(obraz, zmienione);          // what really changed, inside `obszar`
//   QRect odnowione = migawka.Przywroc(obraz);    // undo
//
// Between these calls nobody changes the picture. So the snapshot may keep just what a change
// touches, and what it costs follows the size of the change, not of the picture.
#pragma once
#include <QRect>

#include "Bitmapa.h"

class TMigawka {
 public:
  // The snapshot becomes the picture as a whole: pixels, size, pixel format and transparency
  // setting. Later changes of either never reach the other.
  void Zresetuj(const TBitmapa& obraz);

  // Before a change that touches only the pixels inside `obszar` (picture pixels; a rectangle
  // beyond the picture is clipped to it): the snapshot becomes the picture as it is now. The
  // change may also set the transparency setting, never the size.
  void PrzedZmiana(const TBitmapa& obraz, const QRect& obszar);
  // After that change: `zmienione` holds every pixel that may differ from before (inside `obszar`).
  void PoZmianie(const TBitmapa& obraz, const QRect& zmienione);

  // Undo: the picture becomes the snapshot (pixels, size, pixel format, transparency setting);
  // the snapshot stays as it is, so a second undo changes nothing more. Returns the picture
  // pixels that may have changed (the whole picture when its size changed).
  QRect Przywroc(TBitmapa& obraz) const;

  // The snapshot as a picture of its own, independent of the snapshot and of the picture.
  TBitmapa Obraz() const;
  bool Pusta() const;

 private:
  TBitmapa FKopia;
};
