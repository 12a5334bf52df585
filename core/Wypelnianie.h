// The fill tool's flood fill on a view of 32-bit pixels, in one call, painting as it goes:
//
//   TWypelnianie wypelnianie;                       // reusable: keeps its buffers between fills
//   TProstokat zmiana = wypelnianie.Wypelnij(widok, x, y, kolor, styl);
//
// (or the free function Wypelnij, which builds its own object). What a fill does is defined
// by the plain reference fill in core/WypelnianieWzorcowe.h, which the tests and the fuzz
// target fuzz_wypelnianie hold this one to.
//
// The area is the set of pixels 4-connected to the seed through pixels whose colour (the low
// 24 bits; the fourth byte is no part of it) equals the seed's exactly. It is found span by
// span with an explicit stack of spans (never recursion, never an entry per pixel).
//
// The one-call fill paints every run as soon as it is found, while its pixels are in cache:
// - solid in another colour: painted pixels no longer match the seed, so they mark themselves
//   and no visited map is used at all;
// - hatched: the gaps keep the seed colour, so a visited gap needs a mark of its own: in a
//   view whose fourth bytes are all 0xFF (TWidokPikseli::CzwarteBajtyPelne) the gaps hold a
//   marker value no picture pixel has until the end of the fill, while its runs are short;
//   otherwise, and once the runs prove long, the runs are recorded in a visited map of one bit
//   per picture pixel. The markers go back to the seed colour and the map's bits are cleared
//   inside the area's rectangle at the end;
// - in the seed's own colour (low 24 bits), or with bsClear: no pixel can change, so nothing
//   is searched.
// A reused TWypelnianie (and a reused TObszarWypelnienia) never clears or allocates anything in
// proportion to the picture on the next press, only to the area it fills (a map is allocated,
// zeroed by the system, at the first fill that needs it).
//
// A hatch style paints only the pixels of its 8 x 8 pattern (core/Kreskowanie.h), anchored at
// the picture's (0, 0), so the hatches of separate fills line up; the other pixels of the area
// keep the seed colour.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Kolory.h"
#include "ObszarWypelnienia.h"
#include "WidokPikseli.h"

class TWypelnianie {
 public:
  // Finds and paints the area of the pixel (x, y) at once: every pixel for bsSolid, the
  // pattern's pixels for a hatch style. Returns the rectangle of the pixels that may have
  // changed: empty when (x, y) is not a pixel of the view, for bsClear, and when the colour is
  // the seed's own.
  TProstokat Wypelnij(const TWidokPikseli& widok, int x, int y, TColor kolor, TBrushStyle styl);

  // Wypelnij that also keeps in `obszar` which pixels its area holds, a bit each: what the undo
  // of a fill needs, recorded while it paints, so the area is walked once. Whatever `obszar` held
  // is forgotten first, and its memory reused. Kept only for a view whose fourth bytes are all
  // 0xFF, where every pixel of the area holds the seed's value exactly; obszar.Zapamietany()
  // says whether it was.
  TProstokat WypelnijZapamietujac(const TWidokPikseli& widok, int x, int y, TColor kolor, TBrushStyle styl,
                                  TObszarWypelnienia& obszar);

  // The pixels in the last fill's area (0 when it painted nothing).
  std::uint64_t LiczbaPikseli() const { return FLiczbaPikseli; }

 private:
  // Row Y between Lewa and Prawa (both included) is to be searched below or above the pixels
  // of row Y - Kierunek already in the area (Kierunek 0: the seed, reached from nowhere).
  struct TOdcinek {
    int Y, Lewa, Prawa, Kierunek;
  };
  struct TPrzebieg;
  // The walk, painting the one way TMalarz says (Wypelnianie.cpp: solid, hatched with markers,
  // hatched with the visited map).
  template <class TMalarz>
  bool Przejdz(const TWidokPikseli& widok, TPrzebieg& przebieg, TMalarz& malarz);
  // The hatched walk with FWzor's pattern: markers, the map if they do not do, markers back.
  void PrzejdzWzorem(const TWidokPikseli& widok, TPrzebieg& przebieg);
  // The bits of a map and the words of one band of eight rows of it (null and 0 for none).
  static std::uint64_t* Bity(TObszarWypelnienia* mapa);
  static std::size_t SlowaPasa(const TObszarWypelnienia* mapa);

  TProstokat Wypelnij(const TWidokPikseli& widok, int x, int y, TColor kolor, TBrushStyle styl,
                      TObszarWypelnienia* obszar);

  std::uint32_t FZiarno = 0;  // the seed colour as a pixel with its fourth byte cleared
  // The area being kept during a fill (every run is marked there), or null.
  TObszarWypelnienia* FObszar = nullptr;
  // The visited map of a hatched fill that keeps no area: cleared right after each fill,
  // allocated at the first fill that needs it.
  TObszarWypelnienia FMapa;
  std::vector<TOdcinek> FStos;
  std::uint64_t FLiczbaPikseli = 0;
  // The pattern's rows as 64-bit words, bit i for the columns x with x % 64 == i.
  std::uint64_t FWzor[8] = {};
};

// TWypelnianie::Wypelnij with an object of its own, for a single press.
TProstokat Wypelnij(const TWidokPikseli& widok, int x, int y, TColor kolor, TBrushStyle styl);
