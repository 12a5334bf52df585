// Which pixels of a rectangle hold one exact 32-bit value, one bit per pixel: what an undo needs
// of a change that writes only pixels of that value (a fill writes only its area, all of the
// seed's value), at a 32nd of the memory and much less time than a copy of the rectangle.
//
//   TMaskaKoloru maska;
//   maska.Zapamietaj(obraz, prostokat, kolor);   // before the change
//   maska.Przywroc(obraz);                       // undo: those pixels hold the value again
#pragma once
#include <cstdint>
#include <memory>

#include "WidokPikseli.h"

class TMaskaKoloru {
 public:
  // Records which pixels of `prostokat` (clipped to the view) hold `kolor`, all four bytes.
  void Zapamietaj(const TWidokPikseli& obraz, TProstokat prostokat, std::uint32_t kolor);
  // Writes the value back into every pixel recorded (the view must be as large as before).
  void Przywroc(const TWidokPikseli& obraz) const;
  const TProstokat& Prostokat() const { return FProstokat; }
  // Bytes of bits kept allocated.
  std::size_t Bajty() const { return FPojemnosc * sizeof(std::uint64_t); }

 private:
  std::size_t SlowaWiersza() const { return (std::size_t(FProstokat.Szerokosc()) + 63) / 64; }

  TProstokat FProstokat;
  std::uint32_t FKolor = 0;
  // Row after row, SlowaWiersza() words each; bit i of word w is column Lewa + 64 w + i. Kept
  // allocated from one change to the next of about the same size.
  std::unique_ptr<std::uint64_t[]> FBity;
  std::size_t FPojemnosc = 0;
};
