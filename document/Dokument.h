// TDokument: the picture as a document. It owns the picture, its one-step undo snapshot and the
// fill, and every change of the picture goes through it, so the snapshot always knows what the
// last change replaced. It knows nothing of windows: each call returns the picture pixels to
// repaint, and the window repaints them.
//
//   TDokument dokument;
//   dokument.NowyObraz(wczytany);                  // open, paste: the snapshot is the new picture
//   QRect r = dokument.Wypelnij(x, y, kolor, styl);  // a press of the fill tool
//   TStempel stempel(...); r = dokument.Zmien(stempel);
//   r = dokument.Cofnij();                         // undo (the whole picture if its size changed)
#pragma once
#include <QRect>
#include <cstddef>

#include "Bitmapa.h"
#include "Migawka.h"
#include "Przygotowanie.h"
#include "Wypelnianie.h"
#include "Zmiany.h"

// The page prepared for colouring into a new picture of its size (`wynik`, left null when there is
// nothing to prepare). Short of memory the page stays as it came (rtInny); nothing is thrown, so
// a thread of its own may call it.
TRodzajObrazu PrzygotujDoNowego(const TWidokPikseli& zrodlo, QImage& wynik);
// The same for a page that came with alpha (`alfa`, Format_Alpha8, of its size; null: as above):
// laid on white first, so `wynik` is always written, and prepared when it is a page. The kind is
// the preparation's.
TRodzajObrazu PrzygotujDoNowego(const TWidokPikseli& zrodlo, const QImage& alfa, QImage& wynik);

class TDokument {
 public:
  TDokument() { FMigawka.Zresetuj(FBitmapa); }

  // The picture; never absent, empty until the first open or paste.
  const TBitmapa& Bitmapa() const { return FBitmapa; }

  // The one door for every change: the snapshot lets go of the picture's pixels, the change
  // records what it replaces and is made. Returns the pixels that may have changed.
  QRect Zmien(TZmianaObrazu& zmiana);
  // A new picture (open, paste): it replaces the old one and becomes the snapshot.
  QRect NowyObraz(TBitmapa obraz);
  // A new picture that comes in from outside (open, paste, drop, the command line): the picture,
  // then, when `przygotuj` and it is a line drawing not yet clean, its preparation for colouring
  // as a change of its own (undone, it gives back the picture as it came). A picture with alpha
  // (TBitmapa::Alfa) is laid on white in that same change, page or not; switched off, its alpha
  // is dropped. Returns the kind.
  TRodzajObrazu PrzyjmijObraz(TBitmapa obraz, bool przygotuj);
  // The fill tool's press. Pure black is never filled, so the outlines bound every fill; a
  // press on black is no change at all (the snapshot stays the one before it).
  QRect Wypelnij(int x, int y, TColor kolor, TBrushStyle styl);
  // Undo: the picture becomes the snapshot again; the snapshot stays, so undo again changes
  // nothing. Returns what changed (the old and the new picture's rectangle if the size changed).
  QRect Cofnij();
  // What the last of these calls wrote, finer than the rectangle it returned, when it knows:
  // after a fill or the undo of one, the fill's area (a window then repaints just that). The
  // area is the snapshot's, so it is what the document holds until its next change.
  const TZapisanyObszar& ObszarZmiany() const { return FObszarZmiany; }

  // The snapshot as a picture of its own, and the bytes it keeps.
  TBitmapa Migawka() const { return FMigawka.Obraz(FBitmapa); }
  std::size_t BajtyMigawki() const { return FMigawka.Bajty(); }
  bool MigawkaPusta() const { return FMigawka.Pusta(); }

 private:
  TBitmapa FBitmapa;
  TMigawka FMigawka;
  // Kept between presses: its buffers are allocated once, so a small press stays cheap.
  TWypelnianie FWypelnianie;
  TZapisanyObszar FObszarZmiany;
};
