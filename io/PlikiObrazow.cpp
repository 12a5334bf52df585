// The open path's choice of reader, and the message for a file none of them reads.
#include "PlikiObrazow.h"

#include <QFile>
#include <algorithm>
#include <cstring>

#include "Bledy.h"
#include "PlikPDF.h"
#include "PlikWspolny.h"

using namespace PlikiObrazowWewn;

namespace {

constexpr std::size_t Poczatek = 1024;

// From the last "." to the end, provided no folder separator or drive colon follows it.
QString Rozszerzenie(const QString& nazwaPliku) {
  const qsizetype kropka = nazwaPliku.lastIndexOf(QLatin1Char('.'));
  if (kropka < 0) return {};
  const QString reszta = nazwaPliku.mid(kropka);
  if (reszta.contains(QLatin1Char('\\')) || reszta.contains(QLatin1Char(':')) || reszta.contains(QLatin1Char('/')))
    return {};
  return reszta;
}

bool Zaczyna(const std::uint8_t* d, std::size_t n, const char* wzor, std::size_t od = 0) {
  const std::size_t dlugosc = std::strlen(wzor);
  return n >= od + dlugosc && std::memcmp(d + od, wzor, dlugosc) == 0;
}

// Kinds the program knows by name but does not read, so the message can say what the file is.
const char* ObcyRodzaj(const std::uint8_t* d, std::size_t n) {
  if (Zaczyna(d, n, "GIF87a") || Zaczyna(d, n, "GIF89a")) return "GIF";
  if (Zaczyna(d, n, "II*") || Zaczyna(d, n, "MM")) {
    if (n >= 4 && ((d[0] == 'I' && d[3] == 0) || (d[0] == 'M' && d[2] == 0 && d[3] == 42))) return "TIFF";
  }
  if (Zaczyna(d, n, "ftyp", 4)) {
    if (Zaczyna(d, n, "avif", 8) || Zaczyna(d, n, "avis", 8)) return "AVIF";
    if (Zaczyna(d, n, "hei", 8) || Zaczyna(d, n, "mif1", 8) || Zaczyna(d, n, "msf1", 8)) return "HEIF";
  }
  if (Zaczyna(d, n, "8BPS")) return "PSD";
  if (n >= 4 && d[0] == 0 && d[1] == 0 && d[2] == 1 && d[3] == 0) return "ICO";
  return nullptr;
}

[[noreturn]] void NieDoOtwarcia(const QString& nazwa) {
  QFile plik(nazwa);
  if (!plik.open(QIODevice::ReadOnly)) throw EBlad(Format(KomunikatOtwarcia, Nazwa(nazwa)));
  const QByteArray poczatek = plik.read(Poczatek);
  const auto* d = reinterpret_cast<const std::uint8_t*>(poczatek.constData());
  const auto n = static_cast<std::size_t>(poczatek.size());
  const std::string plikTxt = Format("Cannot open the file %s: ", Nazwa(nazwa));
  // A BMP or PNG picture whose name does not say so exactly (".PNG"): the name decides for those.
  const bool png = Zaczyna(d, n, "\x89PNG\r\n\x1a\n"), bmp = Zaczyna(d, n, "BM") && n >= 26;
  if (png || bmp)
    throw EBlad(plikTxt + Format(Format("a %s picture opens only when its name ends in %s", png ? "PNG" : "BMP"),
                                 png ? ".png" : ".bmp"));
  if (const char* obcy = ObcyRodzaj(d, n))
    throw EBlad(plikTxt + Format("it is a %s file, which the program cannot read", obcy));
  throw EBlad(plikTxt + "the program does not know this kind of file; it opens BMP, PNG, JPEG, WebP and PDF pictures");
}

}  // namespace

TRodzajPliku RodzajZTresci(const std::uint8_t* d, std::size_t n) {
  if (n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF) return TRodzajPliku::JPEG;
  if (Zaczyna(d, n, "RIFF") && Zaczyna(d, n, "WEBP", 8)) return TRodzajPliku::WebP;
  // Readers accept the header anywhere in the first kilobyte (some files start with junk).
  const std::size_t zakres = std::min(n, Poczatek);
  for (std::size_t i = 0; i + 5 <= zakres; ++i)
    if (d[i] == '%' && std::memcmp(d + i, "%PDF-", 5) == 0) return TRodzajPliku::PDF;
  return TRodzajPliku::Nieznany;
}

TRodzajPliku RodzajPliku(const QString& nazwa) {
  const QString rozszerzenie = Rozszerzenie(nazwa);
  if (rozszerzenie == QLatin1String(".bmp")) return TRodzajPliku::BMP;
  if (rozszerzenie == QLatin1String(".png")) return TRodzajPliku::PNG;
  QFile plik(nazwa);
  if (!plik.open(QIODevice::ReadOnly)) return TRodzajPliku::Nieznany;
  const QByteArray poczatek = plik.read(Poczatek);
  return RodzajZTresci(reinterpret_cast<const std::uint8_t*>(poczatek.constData()),
                       static_cast<std::size_t>(poczatek.size()));
}

TBitmapa WczytajObraz(const QString& nazwa) { return WczytajObraz(nazwa, RodzajPliku(nazwa)); }

TBitmapa WczytajObraz(const QString& nazwa, TRodzajPliku rodzaj) {
  switch (rodzaj) {
    case TRodzajPliku::BMP: return WczytajBMP(nazwa);
    case TRodzajPliku::PNG: return WczytajPNG(nazwa);
    case TRodzajPliku::JPEG: return WczytajJPEG(nazwa);
    case TRodzajPliku::WebP: return WczytajWebP(nazwa);
    // The first page; the open command lets the child choose in a book.
    case TRodzajPliku::PDF: return WczytajStronePDF(nazwa, 0);
    case TRodzajPliku::Nieznany: break;
  }
  NieDoOtwarcia(nazwa);
}
