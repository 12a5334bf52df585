// The pixels of one fill's area, a bit each: what the undo of a fill puts back, and what tells a
// reduced view which pixels a fill or its undo wrote. A value of its own: the undo snapshot owns
// it, the fill writes it while it paints (TWypelnianie::WypelnijZapamietujac), the view reads it.
//
//   TObszarWypelnienia obszar;                                   // kept: its memory is reused
//   wypelnianie.WypelnijZapamietujac(widok, x, y, kolor, styl, obszar);
//   pomniejszenie.Przelicz(..., obszar.PoWypelnieniu());         // the view after the fill
//   obszar.Przywroc(widok);                                      // the undo
//
// The bits lie in tiles of 64 x 8 pixels: the eight words of a tile (one cache line) hold its
// eight rows, so a step up or down mostly stays in the same line; bit i of a word is column
// 64 w + i. Bits are set only inside Prostokat(), so clearing costs what the area holds, never
// the picture.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "WidokPikseli.h"

class TObszarWypelnienia;

// Gives back the memory of a TObszarWypelnienia's bits (Slowa words).
struct TZwolnienieBitow {
  std::size_t Slowa = 0;
  void operator()(std::uint64_t* p) const;
};

// What a fill or its undo wrote, finer than its rectangle: the pixels of *Obszar, each of which
// holds Wartosc when JednaWartosc. Nothing known when Obszar is null.
struct TZapisanyObszar {
  const TObszarWypelnienia* Obszar = nullptr;
  bool JednaWartosc = false;
  std::uint32_t Wartosc = 0;
};

class TObszarWypelnienia {
 public:
  TObszarWypelnienia() = default;
  TObszarWypelnienia(const TObszarWypelnienia& inny);
  TObszarWypelnienia& operator=(const TObszarWypelnienia& inny);
  TObszarWypelnienia(TObszarWypelnienia&&) noexcept = default;
  TObszarWypelnienia& operator=(TObszarWypelnienia&&) noexcept = default;

  // Whether a fill kept its area here (since the last Porzuc); an area kept so may be empty.
  bool Zapamietany() const { return FZapamietany; }
  // The rectangle around the area's pixels (empty when the fill changed nothing).
  const TProstokat& Prostokat() const { return FProstokat; }
  // The size of the picture it was kept for.
  int Szerokosc() const { return FSzerokosc; }
  int Wysokosc() const { return FWysokosc; }
  // The value every pixel of the area held before the fill.
  std::uint32_t Ziarno() const { return FZiarno; }

  // The area's pixels get Ziarno() back (the view must have the size it was kept for); the area
  // stays as it is, so a second call changes nothing more.
  void Przywroc(const TWidokPikseli& widok) const;
  // For the rows [od, doW) and the 64-column words [slowoOd, slowoDo): bit i of word w - slowoOd
  // of `ktorykolwiek` says whether column 64 w + i holds an area pixel in any of those rows, of
  // `kazdy` whether in all of them. Zero outside the area.
  void Kolumny(int od, int doW, int slowoOd, int slowoDo, std::uint64_t* ktorykolwiek, std::uint64_t* kazdy) const;
  // What its pixels hold right after the fill (only a solid fill gives them one value) and after
  // Przywroc.
  TZapisanyObszar PoWypelnieniu() const { return FZapamietany ? TZapisanyObszar{this, FJednolite, FWypelnienie} : TZapisanyObszar{}; }
  TZapisanyObszar PoPrzywroceniu() const { return FZapamietany ? TZapisanyObszar{this, true, FZiarno} : TZapisanyObszar{}; }

  // Bytes of its bits (allocated at the first fill kept here, for the picture's size).
  std::size_t Bajty() const { return FPojemnosc * sizeof(std::uint64_t); }
  // Forgets the area (clearing its bits, inside its rectangle only) and keeps the memory.
  void Porzuc() {
    if (!FProstokat.Pusty()) WyczyscBity();
    FProstokat = {};
    FZapamietany = false;
  }
  // Forgets the area and lets its memory go.
  void Zwolnij();

 private:
  friend class TWypelnianie;

  // Room for a picture of this size, every bit clear (Porzuc first).
  void Przygotuj(int szerokosc, int wysokosc) {
    // The bits are all clear between fills, so a new shape needs no clearing.
    FSlowaWiersza = (static_cast<std::size_t>(szerokosc) + 63) / 64;
    FSzerokosc = szerokosc;
    FWysokosc = wysokosc;
    const std::size_t potrzeba = FSlowaWiersza * 8 * ((static_cast<std::size_t>(wysokosc) + 7) / 8);
    if (FPojemnosc < potrzeba) Powieksz(potrzeba);
  }
  // Room for that many words, all clear.
  void Powieksz(std::size_t slow);
  std::size_t PoczatekWiersza(int y) const {
    return static_cast<std::size_t>(y >> 3) * FSlowaWiersza * 8 + static_cast<std::size_t>(y & 7);
  }
  // Word w of row y is Wiersz(y)[w << 3].
  std::uint64_t* Wiersz(int y) { return FBity.get() + PoczatekWiersza(y); }
  const std::uint64_t* Wiersz(int y) const { return FBity.get() + PoczatekWiersza(y); }
  void WyczyscBity();

  // Zeroed memory straight from the system (a malloc'd block may have to be cleared word by word
  // first), so pages the fill never touches are never faulted in; let go of the same way.
  static std::uint64_t* Przydziel(std::size_t slow);
  std::unique_ptr<std::uint64_t[], TZwolnienieBitow> FBity;
  std::size_t FPojemnosc = 0;     // words allocated
  std::size_t FSlowaWiersza = 0;  // 64-column words per row, for the size kept
  int FSzerokosc = 0, FWysokosc = 0;
  // Bits may be set only inside it (during a fill: anywhere in the picture).
  TProstokat FProstokat;
  bool FZapamietany = false;
  std::uint32_t FZiarno = 0;
  bool FJednolite = false;
  std::uint32_t FWypelnienie = 0;  // what a solid fill painted
};
