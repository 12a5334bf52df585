#include "Migawka.h"

#include <cstring>

namespace {

// Copies the rectangle's rows from the picture into `piksele`, or back.
void Kopiuj(const QImage& obraz, const QRect& obszar, std::uint32_t* piksele) {
  const std::size_t w = static_cast<std::size_t>(obszar.width());
  for (int y = 0; y < obszar.height(); ++y)
    std::memcpy(piksele + w * static_cast<std::size_t>(y),
                obraz.constScanLine(obszar.top() + y) + static_cast<std::size_t>(obszar.left()) * 4, w * 4);
}
void Wstaw(QImage& obraz, const QRect& obszar, const std::uint32_t* piksele) {
  const std::size_t w = static_cast<std::size_t>(obszar.width());
  for (int y = 0; y < obszar.height(); ++y)
    std::memcpy(obraz.scanLine(obszar.top() + y) + static_cast<std::size_t>(obszar.left()) * 4,
                piksele + w * static_cast<std::size_t>(y), w * 4);
}

std::size_t Pikseli(const QRect& r) {
  return r.isEmpty() ? 0 : static_cast<std::size_t>(r.width()) * static_cast<std::size_t>(r.height());
}

// Room for n pixels: the memory already there when it is no more than twice what is needed,
// otherwise exactly n (a small change after a large one lets the large memory go). New memory
// is left as it comes: the copy writes every pixel of it.
void Przygotuj(std::unique_ptr<std::uint32_t[]>& piksele, std::size_t& pojemnosc, std::size_t n) {
  if (pojemnosc >= n && pojemnosc <= 2 * n) return;
  piksele.reset();
  piksele.reset(n ? new std::uint32_t[n] : nullptr);
  pojemnosc = n;
}

}  // namespace

// The copy shares the picture's pixels until one side writes: QImage detaches on every write
// through bits() or a painter, so each side stays independent of the other. The first change
// drops this copy before the picture is written, so nothing is copied as a whole.
void TMigawka::Zresetuj(const TBitmapa& obraz) {
  FRodzaj = TRodzaj::Calosc;
  FKopia = obraz;
  FPiksele.reset();
  FPojemnosc = 0;
  FObszar = QRect();
  FWypelnienie.Zwolnij();
}

void TMigawka::NaFragment(const TBitmapa& obraz, TRodzaj rodzaj) {
  // Whatever was kept goes first: a picture whose pixels nothing else shares is written in place.
  FKopia = TBitmapa{};
  FRodzaj = rodzaj;
  FRozmiar = obraz.Piksele.size();
  FPrzezroczystosc = obraz.Przezroczystosc;
  FObszar = QRect();
  // A fill's area keeps its memory for the next fill only while the snapshot is one.
  if (rodzaj != TRodzaj::Wypelnienie) FWypelnienie.Zwolnij();
}

void TMigawka::Puszcz(const TBitmapa& obraz) {
  if (FRodzaj != TRodzaj::Calosc || FKopia.Pusta() || FKopia.Piksele.constBits() != obraz.Piksele.constBits()) return;
  const TPrzezroczystosc przezroczystosc = FKopia.Przezroczystosc;
  NaFragment(obraz, TRodzaj::Prostokat);
  FPrzezroczystosc = przezroczystosc;
}

void TMigawka::PrzedZmiana(const TBitmapa& obraz, const QRect& obszar) {
  NaFragment(obraz, TRodzaj::Prostokat);
  if (!obraz.Pusta()) FObszar = obszar.intersected(obraz.Piksele.rect());
  Przygotuj(FPiksele, FPojemnosc, Pikseli(FObszar));
  if (!FObszar.isEmpty()) Kopiuj(obraz.Piksele, FObszar, FPiksele.get());
}

TObszarWypelnienia& TMigawka::PrzedWypelnieniem(const TBitmapa& obraz) {
  NaFragment(obraz, TRodzaj::Wypelnienie);
  // A copy kept from an earlier change is not needed now.
  FPiksele.reset();
  FPojemnosc = 0;
  return FWypelnienie;
}

void TMigawka::PoWypelnieniu() {
  const TProstokat& p = FWypelnienie.Prostokat();
  if (FRodzaj != TRodzaj::Wypelnienie) return;
  if (!FWypelnienie.Zapamietany() || p.Pusty()) {
    // Nothing changed: nothing to keep.
    FWypelnienie.Zwolnij();
    return;
  }
  FObszar = QRect(p.Lewa, p.Gora, p.Szerokosc(), p.Wysokosc());
}

void TMigawka::PoZmianie(const QRect& zmienione) {
  if (FRodzaj != TRodzaj::Prostokat || FObszar.isEmpty()) return;
  // Outside what changed the picture is still the snapshot: keep the smaller rectangle.
  const QRect mniejszy = zmienione.intersected(FObszar);
  if (mniejszy == FObszar) return;
  // The smaller rectangle's rows moved to the front, each row from where it lay in the larger.
  const std::size_t w = static_cast<std::size_t>(FObszar.width());
  const std::size_t mw = static_cast<std::size_t>(mniejszy.width());
  const std::size_t n = Pikseli(mniejszy);
  std::unique_ptr<std::uint32_t[]> piksele(n ? new std::uint32_t[n] : nullptr);
  for (int y = 0; y < mniejszy.height(); ++y)
    std::memcpy(piksele.get() + mw * static_cast<std::size_t>(y),
                FPiksele.get() + w * static_cast<std::size_t>(mniejszy.top() - FObszar.top() + y) +
                    static_cast<std::size_t>(mniejszy.left() - FObszar.left()),
                mw * 4);
  FPiksele = std::move(piksele);
  FPojemnosc = n;
  FObszar = mniejszy;
}

void TMigawka::Wstaw(TBitmapa& obraz) const {
  obraz.Przezroczystosc = FPrzezroczystosc;
  if (FObszar.isEmpty()) return;
  const TWidokPikseli widok = obraz.DoZapisu();  // pixels of its own before they are written
  if (FRodzaj == TRodzaj::Wypelnienie)
    FWypelnienie.Przywroc(widok);
  else
    ::Wstaw(obraz.Piksele, FObszar, FPiksele.get());
}

QRect TMigawka::Przywroc(TBitmapa& obraz) const {
  if (FRodzaj == TRodzaj::Calosc) {
    const bool tenSamRozmiar = obraz.Piksele.size() == FKopia.Piksele.size();
    const QRect caly = obraz.Piksele.rect().united(FKopia.Piksele.rect());
    obraz = FKopia;
    return tenSamRozmiar ? FKopia.Piksele.rect() : caly;
  }
  // Every change between the snapshot and now kept the size; a picture of another size is not
  // the one this snapshot knows.
  if (obraz.Piksele.size() != FRozmiar) return {};
  // The setting decides how every pixel of its colour shows.
  const QRect zmienione = obraz.Przezroczystosc == FPrzezroczystosc ? FObszar : obraz.Piksele.rect();
  Wstaw(obraz);
  return zmienione;
}

const TObszarWypelnienia* TMigawka::Wypelnienie() const {
  return FRodzaj == TRodzaj::Wypelnienie && !FObszar.isEmpty() ? &FWypelnienie : nullptr;
}

const TObszarWypelnienia* TMigawka::PrzywracaneWypelnienie(const TBitmapa& obraz) const {
  const bool samObszar = obraz.Piksele.size() == FRozmiar && obraz.Przezroczystosc == FPrzezroczystosc;
  return samObszar ? Wypelnienie() : nullptr;
}

TBitmapa TMigawka::Obraz(const TBitmapa& obraz) const {
  if (FRodzaj == TRodzaj::Calosc) return FKopia;
  TBitmapa kopia = obraz;
  if (kopia.Piksele.size() == FRozmiar) Wstaw(kopia);
  return kopia;
}

bool TMigawka::Pusta() const { return FRodzaj == TRodzaj::Calosc ? FKopia.Pusta() : FRozmiar.isEmpty(); }

std::size_t TMigawka::Bajty() const {
  switch (FRodzaj) {
    case TRodzaj::Calosc:
      return static_cast<std::size_t>(FKopia.Piksele.sizeInBytes());
    case TRodzaj::Prostokat:
      return FPojemnosc * sizeof(std::uint32_t);
    case TRodzaj::Wypelnienie:
      // A bit a pixel of the picture, kept for the next fill's area too.
      return FWypelnienie.Bajty();
  }
  return 0;
}
