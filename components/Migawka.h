// TMigawka: the picture's one-step undo snapshot.
//
// The picture window tells it about every change of the picture, in this order:
//
//   migawka.Zresetuj(obraz);                      // a new picture (start, open, paste)
//   migawka.PrzedZmiana(obraz, obszar);           // a change is about to touch `obszar` only
//   (or PrzedZmiana(obraz, obszar, kolor): it writes only pixels of the value `kolor` there)
//   ... the picture changes inside `obszar` ...
//   migawka.PoZmianie(obraz, zmienione);          // what really changed, inside `obszar`
//   QRect odnowione = migawka.Przywroc(obraz);    // undo
//
// Between these calls nobody changes the picture. So the snapshot keeps just what a change
// touches, and what it costs follows the size of the change, not of the picture. The picture
// given to PrzedZmiana must outlive the snapshot's use of it (the window owns both).
#pragma once
#include <QRect>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "Bitmapa.h"
#include "MaskaKoloru.h"

class TMigawka {
 public:
  // The snapshot becomes the picture as a whole: pixels, size, pixel format and transparency
  // setting. Later changes of either never reach the other.
  void Zresetuj(const TBitmapa& obraz);

  // Before a change that touches only the pixels inside `obszar` (picture pixels; a rectangle
  // beyond the picture is clipped to it): the snapshot becomes the picture as it is now. The
  // change may also set the transparency setting, never the size.
  void PrzedZmiana(const TBitmapa& obraz, const QRect& obszar);
  // The same for a change that writes only pixels holding the value `kolor` (all four bytes)
  // inside `obszar`, as a fill does: the snapshot records which pixels hold it, a bit each,
  // instead of copying them.
  void PrzedZmiana(const TBitmapa& obraz, const QRect& obszar, std::uint32_t kolor);
  // Before a change is planned: a snapshot that still shares the picture's pixels since a reset
  // (so equals the picture) stops sharing them and refers to the picture instead, so that the
  // picture can be written without a copy. Anything else stays as it is.
  void Puszcz(const TBitmapa& obraz);
  // After that change: `zmienione` holds every pixel that may differ from before (inside `obszar`).
  void PoZmianie(const TBitmapa& obraz, const QRect& zmienione);

  // Undo: the picture becomes the snapshot (pixels, size, pixel format, transparency setting);
  // the snapshot stays as it is, so a second undo changes nothing more. Returns the picture
  // pixels that may have changed (the whole picture when its size changed).
  QRect Przywroc(TBitmapa& obraz) const;

  // The snapshot as a picture of its own, independent of the snapshot and of the picture.
  TBitmapa Obraz() const;
  bool Pusta() const;

  // Bytes of pixels the snapshot keeps allocated (right after a reset they are shared with the
  // picture until the first change drops them).
  std::size_t Bajty() const;

 private:
  // The snapshot becomes the picture with the rectangle `obszar` (clipped) kept aside, as a copy
  // or as the bits of one value.
  void NaFragment(const TBitmapa& obraz, const QRect& obszar, bool maska);

  // Right after a reset: the whole picture, sharing its pixels until one side writes.
  TBitmapa FKopia;
  // After PrzedZmiana: the snapshot is the picture FObraz with the rectangle FObszar holding
  // FPiksele and the transparency setting FPrzezroczystosc. Only the rectangle is copied, so a
  // change costs what it touches; the picture's own pixels stay unshared and are written in
  // place.
  bool FFragment = false;
  const TBitmapa* FObraz = nullptr;
  QSize FRozmiar;
  QRect FObszar;
  // The rectangle's pixels row after row. Kept allocated from one change to the next of about
  // the same size: fresh memory costs a page fault per 4 KiB on its first write, more than the
  // copy itself for a large area.
  std::unique_ptr<std::uint32_t[]> FPiksele;
  std::size_t FPojemnosc = 0;  // pixels FPiksele has room for
  TPrzezroczystosc FPrzezroczystosc;
  // Or, for a change of pixels of one value: which pixels of FObszar held it.
  bool FZMaska = false;
  TMaskaKoloru FMaska;
};
