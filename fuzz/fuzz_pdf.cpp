// Any bytes as the PDF helper's answer to any request: the reader either calls the answer wrong
// or hands back exactly the pages asked, each within its size and with every pixel written.
//
// Input: kind (strony, strona, miniatury), first page, last page, size limit, piece length, then
// the answer, fed in pieces as a pipe would bring it.
#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "OdpowiedzPDF.h"
#include "PlikWspolny.h"
#include "ProtokolPDF.h"

namespace {
// A pixel still holding this (its fourth byte is not 0xFF) was never written.
void Kanarek(QImage& obraz) { std::memset(obraz.bits(), 0x5A, std::size_t(obraz.sizeInBytes())); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  if (rozmiar < 5) return 0;
  PlikiObrazowWewn::UstawPrzyNowymObrazie(Kanarek);
  TZapytaniePDF z;
  z.Rodzaj = TZapytaniePDF::TRodzaj(dane[0] % 3);
  z.Od = dane[1] % 4;
  z.Do = z.Rodzaj == TZapytaniePDF::Strona ? z.Od : z.Od + dane[2] % 8;
  z.MaksPikseli = 1 + std::int64_t{dane[3]} * 64;
  z.MaksBok = 1 + dane[3] % 64;
  const std::size_t kawalek = 1 + dane[4] * 37u;
  dane += 5;
  rozmiar -= 5;

  TOdpowiedzPDF odpowiedz(z);
  int nastepna = z.Od;
  int stron = 0;
  for (std::size_t od = 0; od < rozmiar; od += kawalek) {
    const bool dobrze = odpowiedz.Dodaj(dane + od, std::min(kawalek, rozmiar - od));
    if (odpowiedz.Bledna() != !dobrze) std::abort();
    TStronaPDF strona;
    while (odpowiedz.WezStrone(strona)) {
      if (strona.Numer != nastepna++) std::abort();
      ++stron;
      if (strona.Status == ProtokolPDF::stOK) {
        const QImage& o = strona.Obraz;
        if (o.isNull() || o.format() != QImage::Format_RGB32) std::abort();
        if (z.Rodzaj == TZapytaniePDF::Strona && std::int64_t(o.width()) * o.height() > z.MaksPikseli) std::abort();
        if (z.Rodzaj == TZapytaniePDF::Miniatury && (o.width() > z.MaksBok || o.height() > z.MaksBok)) std::abort();
        for (int y = 0; y < o.height(); ++y) {
          const auto* w = reinterpret_cast<const std::uint32_t*>(o.constScanLine(y));
          for (int x = 0; x < o.width(); ++x)
            if ((w[x] >> 24) != 0xFF) std::abort();
        }
      } else if (!strona.Obraz.isNull()) {
        std::abort();
      }
    }
    if (!dobrze) break;
  }
  if (odpowiedz.Kompletna()) {
    if (z.Rodzaj == TZapytaniePDF::Strony && stron != 0) std::abort();
    if (odpowiedz.Status() == ProtokolPDF::stOK && z.Rodzaj == TZapytaniePDF::Strona && stron != 1) std::abort();
    if (odpowiedz.Status() == ProtokolPDF::stOK && z.Rodzaj == TZapytaniePDF::Miniatury &&
        stron != std::max(0, std::min(z.Do, odpowiedz.LiczbaStron() - 1) - z.Od + 1))
      std::abort();
  }
  PlikiObrazowWewn::UstawPrzyNowymObrazie(nullptr);
  return 0;
}
