#include "Dokument.h"

#include <new>

#include "PlikiObrazow.h"


QRect TDokument::Zmien(TZmianaObrazu& zmiana) {
  // Right after a new picture the snapshot shares its pixels: it lets them go (it is the picture
  // itself until the change records otherwise), so the change writes them without a copy.
  FMigawka.Puszcz(FBitmapa);
  FObszarZmiany = {};
  return zmiana.Wykonaj(FBitmapa, FMigawka);
}

QRect TDokument::NowyObraz(TBitmapa obraz) {
  TNowyObraz nowy(std::move(obraz));
  return Zmien(nowy);
}

TRodzajObrazu PrzygotujDoNowego(const TWidokPikseli& zrodlo, QImage& wynik) {
  wynik = QImage();
  if (ObrazCzysty(zrodlo)) return rtCzysty;
  try {
    QImage cel(zrodlo.Szerokosc, zrodlo.Wysokosc, QImage::Format_RGB32);
    if (cel.isNull()) return rtInny;
    const TWidokPikseli widok{reinterpret_cast<std::uint32_t*>(cel.bits()), cel.width(), cel.height(),
                              cel.bytesPerLine() / 4, true};
    const TRodzajObrazu rodzaj = PrzygotujStrone(zrodlo, widok);
    if (rodzaj == rtStrona) wynik = std::move(cel);
    return rodzaj;
  } catch (const std::bad_alloc&) {
    return rtInny;
  }
}

TRodzajObrazu PrzygotujDoNowego(const TWidokPikseli& zrodlo, const QImage& alfa, QImage& wynik) {
  if (alfa.isNull() || alfa.size() != QSize(zrodlo.Szerokosc, zrodlo.Wysokosc)) return PrzygotujDoNowego(zrodlo, wynik);
  wynik = QImage();
  try {
    // Laid on white into the one new picture, then prepared in place.
    QImage cel = NaBialym(zrodlo, alfa);
    if (cel.isNull()) return rtInny;
    const TWidokPikseli widok{reinterpret_cast<std::uint32_t*>(cel.bits()), cel.width(), cel.height(),
                              cel.bytesPerLine() / 4, true};
    const TRodzajObrazu rodzaj = PrzygotujStrone(widok, widok);
    wynik = std::move(cel);
    return rodzaj;
  } catch (const std::bad_alloc&) {
    return rtInny;
  }
}

TRodzajObrazu TDokument::PrzyjmijObraz(TBitmapa obraz, bool przygotuj) {
  // Prepared before the picture is handed in, from the pixels as they came: a clean picture costs
  // one pass and no copy.
  const QImage alfa = std::move(obraz.Alfa);
  obraz.Alfa = QImage();
  QImage przygotowany;
  const TRodzajObrazu rodzaj =
      przygotuj && !obraz.Pusta() ? PrzygotujDoNowego(obraz.DoOdczytu(), alfa, przygotowany) : rtInny;
  NowyObraz(std::move(obraz));
  if (!przygotowany.isNull()) {
    TPrzygotowanieObrazu zmiana(std::move(przygotowany));
    Zmien(zmiana);
  }
  return rodzaj;
}

QRect TDokument::Wypelnij(int x, int y, TColor kolor, TBrushStyle styl) {
  TColor wcisniety = clWhite;
  FObszarZmiany = {};
  if (FBitmapa.Kolor(x, y, wcisniety) && wcisniety == clBlack) return {};
  TWypelnienieObrazu wypelnienie(FWypelnianie, x, y, kolor, styl);
  const QRect zmienione = Zmien(wypelnienie);
  const TObszarWypelnienia* obszar = FMigawka.Wypelnienie();
  FObszarZmiany = obszar ? obszar->PoWypelnieniu() : TZapisanyObszar{};
  return zmienione;
}

QRect TDokument::Cofnij() {
  const TObszarWypelnienia* obszar = FMigawka.PrzywracaneWypelnienie(FBitmapa);
  FObszarZmiany = obszar ? obszar->PoPrzywroceniu() : TZapisanyObszar{};
  return FMigawka.Przywroc(FBitmapa);
}
