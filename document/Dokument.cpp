#include "Dokument.h"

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

QRect TDokument::Wypelnij(int x, int y, TColor kolor, TBrushStyle styl) {
  TColor wcisniety = clWhite;
  FObszarZmiany = {};
  if (FBitmapa.Kolor(x, y, wcisniety) && wcisniety == clBlack) return {};
  TWypelnienieObrazu wypelnienie(FWypelnianie, x, y, kolor, styl);
  const QRect zmienione = Zmien(wypelnienie);
  FObszarZmiany = FWypelnianie.PoWypelnieniu();
  return zmienione;
}

QRect TDokument::Cofnij() {
  const TWypelnianie* wypelnianie = FMigawka.PrzywracaneWypelnienie(FBitmapa);
  FObszarZmiany = wypelnianie ? wypelnianie->PoPrzywroceniu() : TObszarWypelnienia{};
  return FMigawka.Przywroc(FBitmapa);
}
