// TMigawka: the picture's one-step undo snapshot, one record of what the last change replaced.
//
// The document tells it about every change of the picture, in this order:
//
//   migawka.Zresetuj(obraz);                  // a new picture (start, open, paste): the whole
//   migawka.Puszcz(obraz);                    // a change is coming: stop sharing the pixels
//   migawka.PrzedZmiana(obraz, obszar);       // it touches `obszar` only: a copy of it
//   ... the picture changes inside `obszar` ...
//   migawka.PoZmianie(zmienione);             // what really changed, inside `obszar`
//   (or, for a fill that keeps its area:
//    fill.WypelnijZapamietujac(..., migawka.PrzedWypelnieniem(obraz));  migawka.PoWypelnieniu();)
//   QRect odnowione = migawka.Przywroc(obraz);  // undo
//
// Between these calls nobody changes the picture. So the snapshot keeps just what a change
// touches, and what it costs follows the size of the change, not of the picture.
#pragma once
#include <QRect>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "Bitmapa.h"
#include "ObszarWypelnienia.h"

class TMigawka {
 public:
  // The snapshot becomes the picture as a whole: pixels, size, pixel format and transparency
  // setting. Later changes of either never reach the other.
  void Zresetuj(const TBitmapa& obraz);

  // Before a change is made: a snapshot that still shares the picture's pixels since a reset
  // (so equals the picture) stops sharing them and becomes "the picture as it is", so that the
  // picture can be written without a copy. Anything else stays as it is.
  void Puszcz(const TBitmapa& obraz);
  // Before a change that touches only the pixels inside `obszar` (picture pixels; a rectangle
  // beyond the picture is clipped to it): the snapshot becomes the picture as it is now. The
  // change may also set the transparency setting, never the size.
  void PrzedZmiana(const TBitmapa& obraz, const QRect& obszar);
  // After that change: `zmienione` holds every pixel that may differ from before.
  void PoZmianie(const QRect& zmienione);
  // Before a fill of a picture whose fourth bytes are all full: the area the fill is to keep
  // (TWypelnianie::WypelnijZapamietujac), the snapshot's own, its memory reused from the last
  // fill. After it, PoWypelnieniu: the snapshot is the picture with that area holding the seed's
  // value again.
  TObszarWypelnienia& PrzedWypelnieniem(const TBitmapa& obraz);
  void PoWypelnieniu();

  // Undo: the picture becomes the snapshot (pixels, size, pixel format, transparency setting);
  // the snapshot stays as it is, so a second undo changes nothing more. Returns the picture
  // pixels that may have changed (the whole picture when its size changed).
  QRect Przywroc(TBitmapa& obraz) const;

  // The fill's area the snapshot holds (after PoWypelnieniu, when it holds a pixel), or null.
  const TObszarWypelnienia* Wypelnienie() const;
  // The same when it is all that Przywroc(obraz) would write now.
  const TObszarWypelnienia* PrzywracaneWypelnienie(const TBitmapa& obraz) const;

  // The snapshot as a picture of its own, given the picture it was taken of.
  TBitmapa Obraz(const TBitmapa& obraz) const;
  bool Pusta() const;

  // Bytes the snapshot keeps allocated (right after a reset the pixels are shared with the
  // picture until the first change drops them).
  std::size_t Bajty() const;

 private:
  // What the snapshot holds apart from the picture.
  enum class TRodzaj { Calosc, Prostokat, Wypelnienie };
  void NaFragment(const TBitmapa& obraz, TRodzaj rodzaj);
  // The picture with the record put back; the size must be the one recorded.
  void Wstaw(TBitmapa& obraz) const;

  TRodzaj FRodzaj = TRodzaj::Calosc;
  // Calosc (after a reset): the whole picture, sharing its pixels until one side writes.
  TBitmapa FKopia;
  // Otherwise the snapshot is the picture of size FRozmiar with the transparency setting
  // FPrzezroczystosc and, for Prostokat, the rectangle FObszar holding FPiksele; for
  // Wypelnienie, the area FWypelnienie (inside FObszar) holding its seed's value.
  QSize FRozmiar;
  TPrzezroczystosc FPrzezroczystosc;
  QRect FObszar;
  // The rectangle's pixels row after row. Kept allocated from one change to the next of about
  // the same size: fresh memory costs a page fault per 4 KiB on its first write, more than the
  // copy itself for a large area.
  std::unique_ptr<std::uint32_t[]> FPiksele;
  std::size_t FPojemnosc = 0;  // pixels FPiksele has room for
  // Wypelnienie: the fill's area; its memory goes when the snapshot holds anything else.
  TObszarWypelnienia FWypelnienie;
};
