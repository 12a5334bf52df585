// A picture shown smaller than itself (a page larger than the screen):
//
//   TPomniejszenie pomniejszenie(obraz.Szerokosc, obraz.Wysokosc, widok.Szerokosc, widok.Wysokosc);
//   pomniejszenie.Przelicz(obraz, widok, pomniejszenie.Pokazujace(zmienione), przezroczysty, tlo);
//
// Each pixel of the view is the rounded mean of the picture pixels whose centres fall inside it
// (PikseleUrzadzenia); a pixel of the transparent colour counts as the background colour. Made for
// line drawings: a view pixel that shows any pure-black picture pixel is black, so a one-pixel
// outline stays dark and unbroken at any reduction (a mean would dilute it to light grey in the
// white around it), while an area of one colour keeps exactly that colour. After a change only
// the view pixels that show changed pixels are recomputed; after a fill whose area is known, only
// those that show its area, and those wholly inside an area of one value take it without a look
// at the picture. A press answers only as fast as that, so it is built for speed: per row of the
// view, the picture rows it covers are summed column by column (four pixels per step), the column
// sums are turned into running totals, and each view pixel is the difference of two totals divided
// by a multiplication: no loop whose length varies with the pixel and no division per pixel.
#pragma once
#include <cstdint>
#include <vector>

#include "Dopasowanie.h"
#include "Kolory.h"
#include "ObszarWypelnienia.h"
#include "WidokPikseli.h"

class TPomniejszenie {
 public:
  TPomniejszenie() = default;
  TPomniejszenie(int pikseliX, int pikseliY, int urzadzenX, int urzadzenY);

  // Whether this was made for these sizes of the picture and the view.
  bool Dla(int pikseliX, int pikseliY, int urzadzenX, int urzadzenY) const;

  // The view pixels that show any of the picture pixels given (a rectangle of the picture).
  TProstokat Pokazujace(const TProstokat& piksele) const;

  // Recomputes the view pixels of `urzadzenia` (clipped to the view) from the picture; the view
  // must have the size this was made for. przezroczysty: the transparent colour as
  // PrzezroczystaBarwa (Kolory.h) gives it. Pixels written have 0xFF as fourth byte.
  void Przelicz(const TWidokPikseli& obraz, const TWidokPikseli& widok, TProstokat urzadzenia,
                std::uint32_t przezroczysty, std::uint32_t tlo);
  // The same after a fill or its undo whose area is known: only the view pixels that show a pixel
  // of the area are touched, and those that show nothing else take the area's one value, if it
  // has one, without reading the picture. The view must have been up to date before the change.
  void Przelicz(const TWidokPikseli& obraz, const TWidokPikseli& widok, TProstokat urzadzenia,
                std::uint32_t przezroczysty, std::uint32_t tlo, const TZapisanyObszar& obszar);
  // The same into a buffer of its own: cel's first pixel is view pixel (urzadzenia.Lewa,
  // urzadzenia.Gora), and cel holds at least urzadzenia's size. What lies outside the view is
  // left as it is. So a view need not be kept: the part being painted is computed where it goes.
  void PrzeliczDo(const TWidokPikseli& obraz, TProstokat urzadzenia, const TWidokPikseli& cel,
                  std::uint32_t przezroczysty, std::uint32_t tlo);

 private:
  TProstokat Przyciete(TProstokat urzadzenia) const;
  // Each writes the view pixels lewa..prawa of row dy from cel[0] on.
  void PrzeliczWiersz(const TWidokPikseli& obraz, std::uint32_t* cel, int dy, int lewa, int prawa,
                      std::uint32_t przezroczysty, std::uint32_t tlo);
  // Row dy after a fill: only the view pixels lewa..prawa that show its area.
  void PrzeliczWierszObszaru(const TWidokPikseli& obraz, std::uint32_t* cel, int dy, int lewa, int prawa,
                             std::uint32_t przezroczysty, std::uint32_t tlo, const TZapisanyObszar& obszar);
  void PrzeliczWierszWprost(const TWidokPikseli& obraz, std::uint32_t* cel, int dy, int lewa, int prawa,
                            std::uint32_t przezroczysty, std::uint32_t tlo) const;

  int FPikseliX = 0, FPikseliY = 0;
  std::vector<TPrzedzial> FKolumny, FWiersze;  // the picture pixels of each view column and row
  // The few different widths of the columns' ranges, and which one each column has: a row of the
  // view needs one reciprocal per width.
  std::vector<int> FSzerokosci;
  std::vector<std::uint8_t> FRodzajKolumny;
  bool FWprost = false;  // a view pixel may cover too many pixels for the fast sums
  // Per picture column four 32-bit sums (blue, green, red, fourth byte), then their running totals.
  std::vector<std::uint32_t> FSumy, FNarastajace;
  std::vector<std::uint64_t> FOdwrotnosci;
  int FNajszersza = 0;
  // Per width, for the row being computed: the multiplier and half the pixel count in four lanes.
  struct alignas(16) TCzteryLiczby {
    std::uint32_t Liczby[4];
  };
  std::vector<TCzteryLiczby> FMnozniki, FPolowy;
  // Per view column, its picture columns as bits of the 64-column words Slowo and Slowo + 1
  // (empty masks: wider than one word, always recomputed); and the masks of one view row.
  struct TBityKolumny {
    int Slowo;
    std::uint64_t Pierwsze, Drugie;
  };
  std::vector<TBityKolumny> FBityKolumn;
  std::vector<int> FPoczatekSlowa;  // per word, the first view column whose range starts in it or later
  std::vector<std::uint64_t> FKtorykolwiek, FKazdy;
};
