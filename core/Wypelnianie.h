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
// A reused TWypelnianie never clears or allocates anything in proportion to the picture on
// the next press, only to the area it fills (the map is allocated at the first fill that
// needs it).
//
// A hatch style paints only the pixels of its 8 x 8 pattern (core/Kreskowanie.h), anchored at
// the picture's (0, 0), so the hatches of separate fills line up; the other pixels of the area
// keep the seed colour.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Kolory.h"
#include "WidokPikseli.h"

class TWypelnianie;

// The pixels a fill or its undo wrote, finer than their rectangle: the kept area of Wypelnianie,
// each of whose pixels holds Wartosc when JednaWartosc. Nothing known without Wypelnianie.
struct TObszarWypelnienia {
  const TWypelnianie* Wypelnianie = nullptr;
  bool JednaWartosc = false;
  std::uint32_t Wartosc = 0;
};

class TWypelnianie {
 public:
  // Finds and paints the area of the pixel (x, y) at once: every pixel for bsSolid, the
  // pattern's pixels for a hatch style. Returns the rectangle of the pixels that may have
  // changed: empty when (x, y) is not a pixel of the view, for bsClear, and when the colour is
  // the seed's own.
  TProstokat Wypelnij(const TWidokPikseli& widok, int x, int y, TColor kolor, TBrushStyle styl);

  // Wypelnij that also keeps which pixels its area holds, a bit each, until the next fill or
  // PrzywrocObszar: what the undo of a fill needs, recorded while it paints, so the area is
  // walked once. Kept only for a view whose fourth bytes are all 0xFF, where every pixel of the
  // area holds the seed's value exactly; ObszarZapamietany() says whether it was.
  TProstokat WypelnijZapamietujac(const TWidokPikseli& widok, int x, int y, TColor kolor, TBrushStyle styl);
  bool ObszarZapamietany() const { return FZapamietany; }
  // The last kept area's pixels get the seed's value back (the view must have the size it had);
  // kept as it is, so a second call changes nothing more.
  void PrzywrocObszar(const TWidokPikseli& widok) const;
  // The rectangle around the kept area (empty when it changed nothing).
  const TProstokat& ZapamietanyProstokat() const { return FProstokat; }
  // For the rows [od, doW) of the kept area and its 64-column words [slowoOd, slowoDo): bit i of
  // word w - slowoOd of `ktorykolwiek` says whether column 64 w + i holds an area pixel in any of
  // those rows, of `kazdy` whether in all of them. Zero outside the kept area.
  void KolumnyObszaru(int od, int doW, int slowoOd, int slowoDo, std::uint64_t* ktorykolwiek,
                      std::uint64_t* kazdy) const;
  // What the kept area's pixels hold after the fill (only a solid fill gives them one value) and
  // after PrzywrocObszar.
  TObszarWypelnienia PoWypelnieniu() const;
  TObszarWypelnienia PoPrzywroceniu() const;
  // Bytes of the visited map, which holds the kept area.
  std::size_t BajtyMapy() const { return FMapa.capacity() * sizeof(std::uint64_t); }

  // The pixels in the last fill's area (0 when it painted nothing).
  std::uint64_t LiczbaPikseli() const { return FLiczbaPikseli; }

 private:
  // Clears what is left of the previous fill's visited map and forgets its size.
  void Porzuc();
  // Row Y between Lewa and Prawa (both included) is to be searched below or above the pixels
  // of row Y - Kierunek already in the area (Kierunek 0: the seed, reached from nowhere).
  struct TOdcinek {
    int Y, Lewa, Prawa, Kierunek;
  };

  void PrzygotujMape(int szerokosc, int wysokosc);
  // Word w of row y's map is WierszMapy(y)[w << 3].
  std::size_t PoczatekWiersza(int y) const {
    return static_cast<std::size_t>(y >> 3) * FSlowaWiersza * 8 + static_cast<std::size_t>(y & 7);
  }
  std::uint64_t* WierszMapy(int y) { return FMapa.data() + PoczatekWiersza(y); }
  const std::uint64_t* WierszMapy(int y) const { return FMapa.data() + PoczatekWiersza(y); }
  void ZaznaczOdcinek(std::uint64_t* mapa, int lewa, int prawa);
  // The one-call fill: how runs are painted and their visited gaps told apart (Pelny: solid,
  // painted pixels mark themselves; Znaczniki: hatched, gaps hold a marker until the end; Mapa:
  // hatched, runs recorded in the visited map).
  enum class TSposob { Pelny, Znaczniki, Mapa };
  struct TPrzebieg;
  template <TSposob Sposob>
  bool Przejdz(const TWidokPikseli& widok, TPrzebieg& przebieg);
  // The hatched walk with FWzor's pattern: markers, the map if they do not do, markers back.
  void PrzejdzWzorem(const TWidokPikseli& widok, TPrzebieg& przebieg);
  void WyczyscMape();

  TProstokat Wypelnij(const TWidokPikseli& widok, int x, int y, TColor kolor, TBrushStyle styl, bool zapamietaj);

  TWidokPikseli FWidok;
  std::uint32_t FZiarno = 0;  // the seed colour as a pixel with its fourth byte cleared
  // Visited map, one bit per pixel, in tiles of 64 x 8 pixels: the eight words of a tile (one
  // cache line) hold its eight rows, so a step up or down mostly stays in the same line; bit i
  // of a word is column 64 w + i.
  std::vector<std::uint64_t> FMapa;
  std::size_t FSlowaWiersza = 0;
  // While a kept area is in the map: every run is marked there, and the map keeps it after the
  // fill, inside FProstokat, until the next one.
  bool FZapamietaj = false;
  bool FZapamietany = false;
  int FSzerokoscMapy = 0, FWysokoscMapy = 0;
  std::uint32_t FWartoscObszaru = 0;
  std::uint32_t FWartoscWypelnienia = 0;  // what a solid fill painted
  bool FJednolite = false;
  std::vector<TOdcinek> FStos;
  TProstokat FProstokat;
  std::uint64_t FLiczbaPikseli = 0;
  // The pattern's rows as 64-bit words, bit i for the columns x with x % 64 == i.
  std::uint64_t FWzor[8] = {};
};

// TWypelnianie::Wypelnij with an object of its own, for a single press.
TProstokat Wypelnij(const TWidokPikseli& widok, int x, int y, TColor kolor, TBrushStyle styl);
