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
  FKopia = obraz;
  FFragment = false;
  FObraz = nullptr;
  FPiksele.reset();
  FPojemnosc = 0;
  FObszar = QRect();
}

void TMigawka::NaFragment(const TBitmapa& obraz, const QRect& obszar, bool maska) {
  // Whatever was kept goes first: a picture whose pixels nothing else shares is written in place.
  FKopia = TBitmapa{};
  FFragment = true;
  FZMaska = maska;
  FObraz = &obraz;
  FRozmiar = obraz.Piksele.size();
  FObszar = obraz.Pusta() ? QRect() : obszar.intersected(obraz.Piksele.rect());
  FPrzezroczystosc = obraz.Przezroczystosc;
}

void TMigawka::PrzedZmiana(const TBitmapa& obraz, const QRect& obszar) {
  NaFragment(obraz, obszar, false);
  Przygotuj(FPiksele, FPojemnosc, Pikseli(FObszar));
  if (!FObszar.isEmpty()) Kopiuj(obraz.Piksele, FObszar, FPiksele.get());
}

void TMigawka::PrzedZmiana(const TBitmapa& obraz, const QRect& obszar, std::uint32_t kolor) {
  NaFragment(obraz, obszar, true);
  // A copy kept from an earlier change is not needed now.
  FPiksele.reset();
  FPojemnosc = 0;
  FMaska.Zapamietaj(obraz.DoOdczytu(), {FObszar.left(), FObszar.top(), FObszar.right() + 1, FObszar.bottom() + 1}, kolor);
  if (FObszar.isEmpty()) FObszar = QRect();
}

void TMigawka::Puszcz(const TBitmapa& obraz) {
  if (FFragment || FKopia.Pusta() || FKopia.Piksele.constBits() != obraz.Piksele.constBits()) return;
  FPrzezroczystosc = FKopia.Przezroczystosc;
  FKopia = TBitmapa{};
  FFragment = true;
  FObraz = &obraz;
  FRozmiar = obraz.Piksele.size();
  FObszar = QRect();
}

void TMigawka::PoZmianie(const TBitmapa&, const QRect& zmienione) {
  // A mask costs a bit a pixel: it is kept as it is.
  if (!FFragment || FZMaska || FObszar.isEmpty()) return;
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

QRect TMigawka::Przywroc(TBitmapa& obraz) const {
  if (!FFragment) {
    const bool tenSamRozmiar = obraz.Piksele.size() == FKopia.Piksele.size();
    const QRect caly = obraz.Piksele.rect().united(FKopia.Piksele.rect());
    obraz = FKopia;
    return tenSamRozmiar ? FKopia.Piksele.rect() : caly;
  }
  // Every change between the snapshot and now went through PrzedZmiana, which keeps the size;
  // a picture of another size is not the one this snapshot knows.
  if (obraz.Piksele.size() != FRozmiar) return {};
  QRect zmienione = FObszar;
  if (!(obraz.Przezroczystosc == FPrzezroczystosc)) {
    // The setting decides how every pixel of its colour shows.
    obraz.Przezroczystosc = FPrzezroczystosc;
    zmienione = obraz.Piksele.rect();
  }
  if (!FObszar.isEmpty()) {
    const TWidokPikseli widok = obraz.Widok();  // pixels of its own before they are written
    if (FZMaska)
      FMaska.Przywroc(widok);
    else
      Wstaw(obraz.Piksele, FObszar, FPiksele.get());
  }
  return zmienione;
}

TBitmapa TMigawka::Obraz() const {
  if (!FFragment) return FKopia;
  TBitmapa kopia;
  if (FObraz) kopia = *FObraz;
  kopia.Przezroczystosc = FPrzezroczystosc;
  if (!FObszar.isEmpty() && kopia.Piksele.size() == FRozmiar) {
    const TWidokPikseli widok = kopia.Widok();
    if (FZMaska)
      FMaska.Przywroc(widok);
    else
      Wstaw(kopia.Piksele, FObszar, FPiksele.get());
  }
  return kopia;
}

bool TMigawka::Pusta() const { return FFragment ? FRozmiar.isEmpty() : FKopia.Pusta(); }

std::size_t TMigawka::Bajty() const {
  if (FFragment) return FPojemnosc * sizeof(std::uint32_t) + (FZMaska ? FMaska.Bajty() : 0);
  return static_cast<std::size_t>(FKopia.Piksele.sizeInBytes());
}
