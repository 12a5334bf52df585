#include "Zmiany.h"

#include <QFontMetrics>
#include <QPainter>

#include "Migawka.h"
#include "Wypelnianie.h"

QRect TOdzyskanyObraz::Wykonaj(TBitmapa& obraz, TMigawka& migawka) {
  const QRect stary = obraz.Piksele.rect();
  // The snapshot takes the old picture whole; once the picture is replaced it holds it alone.
  migawka.Zresetuj(obraz);
  obraz = std::move(FObraz);
  obraz.DoZapisu();
  return stary.united(obraz.Piksele.rect());
}

QRect TNowyObraz::Wykonaj(TBitmapa& obraz, TMigawka& migawka) {
  obraz = std::move(FObraz);
  // A pasted image may still share its pixels with the clipboard's: they are copied now, as part
  // of the paste, rather than by the first press after it.
  obraz.DoZapisu();
  migawka.Zresetuj(obraz);
  return obraz.Piksele.rect();
}

QRect TPrzygotowanieObrazu::Wykonaj(TBitmapa& obraz, TMigawka& migawka) {
  migawka.PrzedZmiana(obraz, obraz.Piksele.rect());
  if (FPrzygotowany.size() != obraz.Piksele.size()) return {};
  obraz.Piksele = std::move(FPrzygotowany);
  const QRect zmienione = obraz.Piksele.rect();
  migawka.PoZmianie(zmienione);
  return zmienione;
}

QRect TWypelnienieObrazu::Wykonaj(TBitmapa& obraz, TMigawka& migawka) {
  // A press beside the pixels (only while the picture is empty) paints nothing; the snapshot
  // still becomes the picture as it is.
  if (!obraz.Piksele.rect().contains(FX, FY)) {
    migawka.PrzedZmiana(obraz, {});
    return {};
  }
  const TWidokPikseli widok = obraz.DoZapisu();
  if (widok.CzwarteBajtyPelne) {
    // The fill keeps its area in the snapshot as it paints.
    const TProstokat p = FWypelnianie.WypelnijZapamietujac(widok, FX, FY, FKolor, FStyl, migawka.PrzedWypelnieniem(obraz));
    migawka.PoWypelnieniu();
    return p.Pusty() ? QRect() : QRect(p.Lewa, p.Gora, p.Szerokosc(), p.Wysokosc());
  }
  // A picture whose fourth bytes are not all full cannot have its area told by one value: the
  // whole picture is kept before the fill (pictures are loaded as full; this is the safe way).
  migawka.PrzedZmiana(obraz, obraz.Piksele.rect());
  const TProstokat p = FWypelnianie.Wypelnij(widok, FX, FY, FKolor, FStyl);
  if (p.Pusty()) return {};
  const QRect zmienione(p.Lewa, p.Gora, p.Szerokosc(), p.Wysokosc());
  migawka.PoZmianie(zmienione);
  return zmienione;
}

QRect TStempel::Obszar(const TBitmapa& bitmapa) {
  if (bitmapa.Pusta()) return {};
  const QFontMetrics miary(FFont, &bitmapa.Piksele);
  const int TW = miary.horizontalAdvance(FTekst), TH = miary.height();
  FMiejsce = MiejsceTekstu(FPolozenie, bitmapa.Szerokosc(), bitmapa.Wysokosc(), TW, TH);
  FPudlo = QRect(FMiejsce.X, FMiejsce.Y, TW, TH);
  if (FTekst.isEmpty()) return {};
  const int margines = 2 + TH / 4;
  const QRect tusz = miary.boundingRect(FTekst).translated(FMiejsce.X, FMiejsce.Y + miary.ascent());
  return FPudlo.united(tusz).adjusted(-margines, -margines, margines, margines).intersected(bitmapa.Piksele.rect());
}

QRect TStempel::Wykonaj(TBitmapa& bitmapa, TMigawka& migawka) {
  const QRect obszar = Obszar(bitmapa);
  migawka.PrzedZmiana(bitmapa, obszar);
  if (obszar.isEmpty()) return {};
  bitmapa.DoZapisu();  // the picture gets pixels of its own, apart from any copy
  QPainter painter(&bitmapa.Piksele);
  // Nothing beyond the rectangle kept in the snapshot.
  painter.setClipRect(obszar);
  painter.setFont(FFont);
  const QFontMetrics miary = painter.fontMetrics();
  // The box is exactly TW x TH in the background colour; the characters go over it.
  painter.fillRect(FPudlo, QColor::fromRgb(PikselKoloru(FTlo)));
  painter.setPen(QColor::fromRgb(PikselKoloru(FKolor)));
  painter.drawText(QPoint(FMiejsce.X, FMiejsce.Y + miary.ascent()), FTekst);
  return obszar;
}
