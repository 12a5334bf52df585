// The fast fill against the reference fill on pictures made from the input: both must leave
// the same pixels and return the same rectangle. One TWypelnianie is reused across inputs, as
// the program reuses its own, so state left over from an earlier fill shows as a difference.
//
// Input: width, height, extra stride, seed x and y, style, fill colour, flags, four colours
// (three bytes each), then two bits per pixel choosing one of the four colours (and one byte
// per pixel for its fourth byte when the fourth bytes are not all 0xFF), then how many times
// the picture is enlarged (each pixel a block of 1 to 4 squared); missing bytes are 0. The
// enlargement reaches pictures of up to 800 x 256 whose long runs make a hatched fill turn from
// markers to its map (at 65,536 pixels), which no input of a few kilobytes could draw pixel by
// pixel; read last, it leaves the meaning of the older seeds as it was.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Wypelnianie.h"
#include "WypelnianieWzorcowe.h"

namespace {

struct TCzytnik {
  const std::uint8_t* Dane;
  std::size_t Rozmiar, Pozycja = 0;
  std::uint8_t Bajt() { return Pozycja < Rozmiar ? Dane[Pozycja++] : 0; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  static TWypelnianie wypelnianie;
  TCzytnik c{dane, rozmiar};
  // Widths past 64 and 128 reach more than one word of the fill's bit maps.
  const int szerokoscWejscia = 1 + c.Bajt() % 200, wysokoscWejscia = 1 + c.Bajt() % 64;
  const int zapas = c.Bajt() % 4;
  const int xWejscia = c.Bajt() % szerokoscWejscia, yWejscia = c.Bajt() % wysokoscWejscia;
  const auto styl = static_cast<TBrushStyle>(c.Bajt() % 8);
  const int wyborKoloru = c.Bajt();
  const bool pelneBajty = c.Bajt() & 1;
  // White, black, white with its lowest bit flipped (the colour of the fill's marker for white
  // gaps) and one colour from the input.
  std::uint32_t kolory[4] = {0xFFFFFF, 0x000000, 0xFEFFFF, 0};
  for (int i = 0; i < 3; ++i) kolory[3] |= static_cast<std::uint32_t>(c.Bajt()) << (8 * i);
  const int krokWejscia = szerokoscWejscia + zapas;
  std::vector<std::uint32_t> wejscie(static_cast<std::size_t>(krokWejscia) * static_cast<std::size_t>(wysokoscWejscia));
  std::uint8_t bity = 0;
  for (std::size_t i = 0; i < wejscie.size(); ++i) {
    if (i % 4 == 0) bity = c.Bajt();
    const std::uint32_t czwarty = pelneBajty ? 0xFFu : c.Bajt();
    wejscie[i] = kolory[(bity >> (2 * (i % 4))) & 3] | czwarty << 24;
  }
  // No more: every run fills the picture twice, and larger ones would starve the small cases.
  const int k = 1 + c.Bajt() % 4;
  const int szerokosc = szerokoscWejscia * k, wysokosc = wysokoscWejscia * k, krok = szerokosc + zapas;
  const int x = xWejscia * k + (k - 1) / 2, y = yWejscia * k + (k - 1) / 2;
  std::vector<std::uint32_t> piksele(static_cast<std::size_t>(krok) * static_cast<std::size_t>(wysokosc));
  for (int py = 0; py < wysokosc; ++py)
    for (int px = 0; px < krok; ++px) {
      // The stride's spare pixels stay those of the input's own spare pixels.
      const int wx = px < szerokosc ? px / k : szerokoscWejscia + (px - szerokosc);
      piksele[static_cast<std::size_t>(py) * krok + px] = wejscie[static_cast<std::size_t>(py / k) * krokWejscia + wx];
    }
  const std::uint32_t wybrany = kolory[wyborKoloru & 3];
  const TColor kolor = KolorPiksela(wyborKoloru & 4 ? kolory[3] ^ 0x010101u : wybrany);

  std::vector<std::uint32_t> wzorzec = piksele;
  const TWidokPikseli widok{piksele.data(), szerokosc, wysokosc, krok, pelneBajty};
  const TWidokPikseli widokWzorca{wzorzec.data(), szerokosc, wysokosc, krok, pelneBajty};
  const TProstokat oczekiwany = WypelnijWzorcowo(widokWzorca, x, y, kolor, styl);
  const TProstokat r = wypelnianie.Wypelnij(widok, x, y, kolor, styl);
  if (!(r == oczekiwany) || piksele != wzorzec) std::abort();
  return 0;
}
