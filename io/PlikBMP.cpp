// Windows bitmaps. Our own reader: the header and the file length are checked before anything is
// allocated, every pixel of the result is written (RLE skips show palette colour 0), and a short
// or damaged file fails as a whole. Our own writer: 32 bits per pixel, BI_RGB.
#include <QImage>
#include <algorithm>
#include <vector>

#include "Bledy.h"
#include "PlikWspolny.h"
#include "PlikiObrazow.h"

using namespace PlikiObrazowWewn;

namespace {

// Decodes Windows bitmaps into opaque 32-bit pictures and writes such pictures back. Reading goes
// from the whole file in memory through the header, the size limit, the palette and a length check
// to the picture, which RozpakujRLE fills for compressed data and a row loop for the rest. TDane
// does not check bounds, so its callers must compare the offset with the length first. Damage
// found on the way ends in an exception, which leaves no partial result. Writing prepares the
// header, hands over the rows and commits the file last.
constexpr std::uint32_t BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3;

[[noreturn]] void Niewazna() { throw EBlad(KomunikatBitmapy); }

struct TDane {
  const std::uint8_t* d;
  std::size_t n;
  std::uint32_t U16(std::size_t p) const { return d[p] | (d[p + 1] << 8); }
  std::uint32_t U32(std::size_t p) const {
    return static_cast<std::uint32_t>(d[p]) | (static_cast<std::uint32_t>(d[p + 1]) << 8) |
           (static_cast<std::uint32_t>(d[p + 2]) << 16) | (static_cast<std::uint32_t>(d[p + 3]) << 24);
  }
  std::int32_t I32(std::size_t p) const { return static_cast<std::int32_t>(U32(p)); }
};

// One colour channel under a BITFIELDS mask, scaled to 0..255 (so 5 bits of 31 give 255).
struct TKanal {
  std::uint32_t Maska = 0;
  int Przesuniecie = 0;
  std::uint32_t Maks = 0;
  // Splits a mask into a shift and a largest value: 0x07E0 gives shift 5 and Maks 63. The early
  // return for a zero mask keeps the shift loop from running forever.
  explicit TKanal(std::uint32_t maska) : Maska(maska) {
    if (!maska) return;
    while (!((maska >> Przesuniecie) & 1u)) ++Przesuniecie;
    Maks = maska >> Przesuniecie;
    // A single run of ones shares no bit with its successor: 63 & 64 is 0. Mask 0x0500 shifts down
    // to 5, and 5 & 6 is 4, so it is refused.
    if (Maks & (Maks + 1)) Niewazna();  // not one run of bits
  }
  std::uint32_t operator()(std::uint32_t v) const {
    if (!Maks) return 0;
    const std::uint64_t x = (v & Maska) >> Przesuniecie;
    // Adding half of Maks rounds to the nearest value: 16 of 31 gives (4080 + 15) / 31 = 132.
    return static_cast<std::uint32_t>((x * 255 + Maks / 2) / Maks);
  }
};

// Runs the commands from poczatek until the end code or until y passes the top row. Data that runs
// out before either is an error; an early end code is not, and the rest keeps colour 0.
void RozpakujRLE(const TDane& plik, std::size_t poczatek, int bity, const std::uint32_t* paleta, QImage& obraz) {
  const int w = obraz.width(), h = obraz.height();
  obraz.fill(paleta[0]);
  std::size_t p = poczatek;
  int x = 0, y = 0;  // y counts rows from the bottom, as stored
  // Points outside the picture are dropped but x still moves, so surplus literal pixels do not
  // wrap into the next row.
  auto postaw = [&](int indeks) {
    if (x < w && y < h) reinterpret_cast<std::uint32_t*>(obraz.scanLine(h - 1 - y))[x] = paleta[indeks];
    ++x;
  };
  while (y < h) {
    if (p + 2 > plik.n) Niewazna();
    const int ile = plik.d[p], bajt = plik.d[p + 1];
    p += 2;
    if (ile > 0) {
      // A 4-bit run alternates the two halves of the byte, high half first: count 5 with 0x12
      // gives 1, 2, 1, 2, 1.
      for (int i = 0; i < ile && x < w; ++i) postaw(bity == 8 ? bajt : (i & 1) ? (bajt & 15) : (bajt >> 4));
      continue;
    }
    if (bajt == 0) {
      x = 0;
      ++y;
    } else if (bajt == 1) {
      return;
    } else if (bajt == 2) {
      if (p + 2 > plik.n) Niewazna();
      x += plik.d[p];
      y += plik.d[p + 1];
      p += 2;
    } else {
      // Here bajt is at least 3 and counts literal pixels. Five 4-bit pixels take (5 + 1) / 2 = 3
      // bytes.
      const std::size_t bajty = bity == 8 ? static_cast<std::size_t>(bajt) : (static_cast<std::size_t>(bajt) + 1) / 2;
      if (p + bajty > plik.n) Niewazna();
      for (int i = 0; i < bajt; ++i) {
        const int b = bity == 8 ? plik.d[p + i] : plik.d[p + i / 2];
        postaw(bity == 8 ? b : (i & 1) ? (b & 15) : (b >> 4));
      }
      // Literal data is padded to an even length, 3 bytes to 4. The padding was not checked, so p
      // may end one past the file; the test at the top of the loop catches that.
      p += (bajty + 1) & ~std::size_t{1};
    }
  }
}

// What the file and information headers say (the core, OS/2 1.x header, or a Windows one from
// 40 to 124 bytes).
struct TNaglowekBMP {
  std::uint32_t Przesuniecie = 0;  // where the pixels start
  std::int64_t W = 0, H = 0;       // H as stored: negative for rows from the top
  std::uint32_t Plaszczyzny = 0, Bity = 0, Kompresja = BI_RGB, UzyteKolory = 0;
  std::uint32_t Maski[3] = {0, 0, 0};
  std::size_t Tabela = 0;      // where the colour table starts
  std::size_t BajtyKoloru = 4;  // bytes per colour table entry
  bool OdGory() const { return H < 0; }
  bool Rle() const { return Kompresja == BI_RLE8 || Kompresja == BI_RLE4; }
  std::int64_t Wysokosc() const { return H < 0 ? -H : H; }
  // Bytes per stored row, padding included.
  std::size_t Wiersz() const { return ((static_cast<std::size_t>(W) * Bity + 31) / 32) * 4; }
};

TNaglowekBMP CzytajNaglowek(const TDane& plik) {
  if (plik.n < 14 + 12 || plik.d[0] != 'B' || plik.d[1] != 'M') Niewazna();
  TNaglowekBMP n;
  n.Przesuniecie = plik.U32(10);
  const std::uint32_t rozmiar = plik.U32(14);
  n.Tabela = 14 + std::size_t{rozmiar};
  if (rozmiar == 12) {
    n.W = plik.U16(18);
    n.H = plik.U16(20);
    n.Plaszczyzny = plik.U16(22);
    n.Bity = plik.U16(24);
    n.BajtyKoloru = 3;
    return n;
  }
  if (rozmiar < 40 || rozmiar > 124 || rozmiar % 4 != 0 || plik.n < 14 + std::size_t{rozmiar}) Niewazna();
  n.W = plik.I32(18);
  n.H = plik.I32(22);
  n.Plaszczyzny = plik.U16(26);
  n.Bity = plik.U16(28);
  n.Kompresja = plik.U32(30);
  n.UzyteKolory = plik.U32(46);
  if (n.Kompresja == BI_BITFIELDS) {
    if (rozmiar == 64) Niewazna();  // OS/2 2.x: this value means Huffman coding
    std::size_t gdzie = 54;
    if (rozmiar < 52) n.Tabela += 12;  // masks follow a 40-byte header
    if (plik.n < gdzie + 12) Niewazna();
    for (auto& m : n.Maski) m = plik.U32(gdzie), gdzie += 4;
  }
  return n;
}

// Only the kinds this reader knows, of a size the program takes.
void SprawdzNaglowek(const TNaglowekBMP& n) {
  const std::uint32_t bity = n.Bity, kompresja = n.Kompresja;
  const bool zgodne = (kompresja == BI_RGB && (bity == 1 || bity == 4 || bity == 8 || bity == 16 || bity == 24 ||
                                              bity == 32)) ||
                      (kompresja == BI_RLE8 && bity == 8) || (kompresja == BI_RLE4 && bity == 4) ||
                      (kompresja == BI_BITFIELDS && (bity == 16 || bity == 32));
  if (n.Plaszczyzny != 1 || !zgodne || n.W <= 0 || n.Wysokosc() <= 0 || (n.Rle() && n.OdGory())) Niewazna();
  SprawdzRozmiarObrazu(n.W, n.Wysokosc());
}

// The colour table of a picture of up to 8 bits per pixel; entries it does not give are black.
void CzytajPalete(const TDane& plik, const TNaglowekBMP& n, std::uint32_t (&paleta)[256]) {
  std::fill(std::begin(paleta), std::end(paleta), 0xFF000000u);
  if (n.Bity > 8) return;
  const std::size_t ile = n.UzyteKolory ? n.UzyteKolory : std::size_t{1} << n.Bity;
  if (ile > 256 || n.Tabela + ile * n.BajtyKoloru > plik.n) Niewazna();
  for (std::size_t i = 0; i < ile; ++i) {
    const std::uint8_t* k = plik.d + n.Tabela + i * n.BajtyKoloru;
    paleta[i] = 0xFF000000u | (std::uint32_t{k[2]} << 16) | (std::uint32_t{k[1]} << 8) | k[0];
  }
}

// The pixels start inside the file and, unless packed, all of their rows are there.
void SprawdzDlugosc(const TDane& plik, const TNaglowekBMP& n) {
  if (n.Przesuniecie >= plik.n) Niewazna();
  if (n.Rle()) return;
  // The last row may lack its padding; anything shorter is a cut file.
  const std::size_t potrzeba = n.Wiersz() * static_cast<std::size_t>(n.Wysokosc() - 1) +
                               (static_cast<std::size_t>(n.W) * n.Bity + 7) / 8;
  if (plik.n - n.Przesuniecie < potrzeba) Niewazna();
}

// The unpacked rows, every pixel of the picture written.
void CzytajWiersze(const TDane& plik, const TNaglowekBMP& n, const std::uint32_t* paleta, QImage& obraz) {
  std::uint32_t maski[3] = {n.Maski[0], n.Maski[1], n.Maski[2]};
  if (n.Bity == 16 && n.Kompresja == BI_RGB) maski[0] = 0x7C00, maski[1] = 0x03E0, maski[2] = 0x001F;
  const TKanal r(maski[0]), g(maski[1]), b(maski[2]);
  const int szer = static_cast<int>(n.W);
  const std::int64_t h = n.Wysokosc();
  const std::size_t wiersz = n.Wiersz();
  for (std::int64_t wiersz_pliku = 0; wiersz_pliku < h; ++wiersz_pliku) {
    const std::uint8_t* z = plik.d + n.Przesuniecie + wiersz * static_cast<std::size_t>(wiersz_pliku);
    const int y = static_cast<int>(n.OdGory() ? wiersz_pliku : h - 1 - wiersz_pliku);
    auto* cel = reinterpret_cast<std::uint32_t*>(obraz.scanLine(y));
    switch (n.Bity) {
      case 1:
        for (int x = 0; x < szer; ++x) cel[x] = paleta[(z[x >> 3] >> (7 - (x & 7))) & 1];
        break;
      case 4:
        for (int x = 0; x < szer; ++x) cel[x] = paleta[(x & 1) ? (z[x >> 1] & 15) : (z[x >> 1] >> 4)];
        break;
      case 8:
        for (int x = 0; x < szer; ++x) cel[x] = paleta[z[x]];
        break;
      case 24:
        for (int x = 0; x < szer; ++x, z += 3)
          cel[x] = 0xFF000000u | (std::uint32_t{z[2]} << 16) | (std::uint32_t{z[1]} << 8) | z[0];
        break;
      case 32:
        if (n.Kompresja == BI_RGB) {
          for (int x = 0; x < szer; ++x, z += 4)
            cel[x] = 0xFF000000u | (std::uint32_t{z[2]} << 16) | (std::uint32_t{z[1]} << 8) | z[0];
          break;
        }
        for (int x = 0; x < szer; ++x, z += 4) {
          const std::uint32_t v = plik.U32(static_cast<std::size_t>(z - plik.d));
          cel[x] = 0xFF000000u | (r(v) << 16) | (g(v) << 8) | b(v);
        }
        break;
      default:  // 16
        for (int x = 0; x < szer; ++x, z += 2) {
          const std::uint32_t v = z[0] | (z[1] << 8);
          cel[x] = 0xFF000000u | (r(v) << 16) | (g(v) << 8) | b(v);
        }
        break;
    }
  }
}

}  // namespace

// The header, its checks, the palette and the file's length, all before the picture is made;
// then the rows.
TBitmapa WczytajBMP(const QString& nazwaPliku) {
  const TCalyPlik calosc(nazwaPliku);
  const TDane plik{calosc.Dane(), calosc.Rozmiar()};
  const TNaglowekBMP naglowek = CzytajNaglowek(plik);
  SprawdzNaglowek(naglowek);
  std::uint32_t paleta[256];
  CzytajPalete(plik, naglowek, paleta);
  SprawdzDlugosc(plik, naglowek);
  QImage obraz = NowyObraz32(static_cast<int>(naglowek.W), static_cast<int>(naglowek.Wysokosc()));
  if (obraz.isNull()) throw EBlad("Not enough memory for the picture");
  if (naglowek.Rle())
    RozpakujRLE(plik, naglowek.Przesuniecie, static_cast<int>(naglowek.Bity), paleta, obraz);
  else
    CzytajWiersze(plik, naglowek, paleta, obraz);
  TBitmapa wynik;
  wynik.Piksele = std::move(obraz);
  return wynik;
}

void ZapiszBMP(const TBitmapa& bitmapa, const QString& nazwaPliku) {
  if (bitmapa.Pusta()) throw std::invalid_argument("ZapiszBMP: empty picture");
  const QImage obraz = Do32Bitow(bitmapa.Piksele);
  const auto w = static_cast<std::uint32_t>(obraz.width()), h = static_cast<std::uint32_t>(obraz.height());
  const std::uint32_t rozmiarPikseli = w * h * 4;
  std::uint8_t naglowek[54] = {};
  auto u16 = [&](int p, std::uint32_t v) { naglowek[p] = static_cast<std::uint8_t>(v), naglowek[p + 1] = static_cast<std::uint8_t>(v >> 8); };
  auto u32 = [&](int p, std::uint32_t v) { u16(p, v & 0xFFFF), u16(p + 2, v >> 16); };
  naglowek[0] = 'B';
  naglowek[1] = 'M';
  u32(2, 54 + rozmiarPikseli);
  u32(10, 54);
  u32(14, 40);
  u32(18, w);
  u32(22, h);  // positive: rows bottom-up
  u16(26, 1);
  u16(28, 32);
  u32(30, BI_RGB);
  u32(34, rozmiarPikseli);

  TZapisBezpieczny plik(nazwaPliku);
  plik.Pisz(naglowek, sizeof naglowek);
  // Rows bottom-up, straight from the picture: its fourth byte is 0xFF, which reads as opaque also
  // for readers that take it for alpha.
  std::vector<TZapisBezpieczny::TKawalek> wiersze(h);
  // Four bytes per pixel already make whole 32-bit words, so no padding is needed. The pieces
  // point into obraz, which must stay alive and unchanged until Pisz returns.
  for (std::uint32_t i = 0; i < h; ++i) wiersze[i] = {obraz.constScanLine(static_cast<int>(h - 1 - i)), std::size_t{w} * 4};
  plik.Pisz(wiersze.data(), wiersze.size());
  plik.Zatwierdz();
}
