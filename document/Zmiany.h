// The changes of the picture, each as TDokument::Zmien takes it: it makes itself and leaves in
// the snapshot what undoes it (the whole picture, a copy of a rectangle, or a fill's area).
#pragma once
#include <QFont>
#include <QRect>
#include <QString>

#include "Bitmapa.h"
#include "Kolory.h"
#include "MiejsceTekstu.h"

class TMigawka;
class TWypelnianie;

class TZmianaObrazu {
 public:
  virtual ~TZmianaObrazu() = default;
  // Makes the change, after recording in `migawka` what it replaces (any pixel it may write,
  // and the transparency setting). Returns the rectangle of the pixels that may have changed.
  virtual QRect Wykonaj(TBitmapa& obraz, TMigawka& migawka) = 0;
};

// The picture replaced as a whole by the one given (open, paste): the snapshot becomes the new
// picture, so an undo right after changes nothing.
class TNowyObraz : public TZmianaObrazu {
 public:
  explicit TNowyObraz(TBitmapa obraz) : FObraz(std::move(obraz)) {}
  QRect Wykonaj(TBitmapa& obraz, TMigawka& migawka) override;

 private:
  TBitmapa FObraz;
};

// The picture replaced as a whole by one brought back (the recovery copy): one step, so that an
// undo gives back the picture it replaced, of whatever size.
class TOdzyskanyObraz : public TZmianaObrazu {
 public:
  explicit TOdzyskanyObraz(TBitmapa obraz) : FObraz(std::move(obraz)) {}
  QRect Wykonaj(TBitmapa& obraz, TMigawka& migawka) override;

 private:
  TBitmapa FObraz;
};

// A page prepared for colouring as it came in (core/Przygotowanie; one with alpha laid on white
// first): the whole picture is kept, so an undo right after opening gives back the picture as
// the file holds it.
class TPrzygotowanieObrazu : public TZmianaObrazu {
 public:
  // The prepared pixels, of the picture's size.
  explicit TPrzygotowanieObrazu(QImage przygotowany) : FPrzygotowany(std::move(przygotowany)) {}
  QRect Wykonaj(TBitmapa& obraz, TMigawka& migawka) override;

 private:
  QImage FPrzygotowany;
};

// A press of the fill tool: the area of pixel (x, y) in a colour and style.
class TWypelnienieObrazu : public TZmianaObrazu {
 public:
  TWypelnienieObrazu(TWypelnianie& wypelnianie, int x, int y, TColor kolor, TBrushStyle styl)
      : FWypelnianie(wypelnianie), FX(x), FY(y), FKolor(kolor), FStyl(styl) {}
  QRect Wykonaj(TBitmapa& obraz, TMigawka& migawka) override;

 private:
  TWypelnianie& FWypelnianie;
  int FX, FY;
  TColor FKolor;
  TBrushStyle FStyl;
};

// The text stamped onto the picture: a box of the text's size in the background colour, the
// characters over it.
class TStempel : public TZmianaObrazu {
 public:
  TStempel(const QFont& font, TColor kolor, TColor tlo, TPolozenieTekstu polozenie, QString tekst)
      : FFont(font), FKolor(kolor), FTlo(tlo), FPolozenie(polozenie), FTekst(std::move(tekst)) {}
  QRect Wykonaj(TBitmapa& obraz, TMigawka& migawka) override;

 private:
  // The box, and whatever ink the characters put beyond it (slanted or overhanging glyphs, the
  // smoothing of their edges); empty for no text.
  QRect Obszar(const TBitmapa& bitmapa);

  QFont FFont;
  TColor FKolor, FTlo;
  TPolozenieTekstu FPolozenie;
  QString FTekst;
  TPunkt FMiejsce;
  QRect FPudlo;
};
