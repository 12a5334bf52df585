// WebP through libwebp: lossy, lossless, with or without alpha. Decoded straight into the picture;
// alpha is laid on white paper, as a page printed from the file would look.
#include <webp/decode.h>

#include <QFile>
#include <QImage>
#include <QSize>
#include <QtGlobal>

#include "Bledy.h"
#include "NaBialym.h"
#include "PlikWspolny.h"
#include "PlikiObrazow.h"

using namespace PlikiObrazowWewn;

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "RGB32 pixels are written as B, G, R, A bytes");

namespace {

[[noreturn]] void BladOdczytu(const QString& nazwa, const std::string& opis) {
  throw EBlad(Format("Cannot open the WebP picture %s: ", Nazwa(nazwa)) + opis);
}

[[noreturn]] void BladStanu(const QString& nazwa, VP8StatusCode stan) {
  switch (stan) {
    case VP8_STATUS_OUT_OF_MEMORY: throw EBlad("Not enough memory for the picture");
    case VP8_STATUS_NOT_ENOUGH_DATA: BladOdczytu(nazwa, "the file is cut short");
    case VP8_STATUS_UNSUPPORTED_FEATURE: BladOdczytu(nazwa, "it uses a feature the program cannot read");
    case VP8_STATUS_BITSTREAM_ERROR: BladOdczytu(nazwa, "its picture data is damaged");
    default: BladOdczytu(nazwa, "its header is invalid");
  }
}

}  // namespace

QSize RozmiarWebP(const QString& nazwaPliku) {
  QFile plik(nazwaPliku);
  if (!plik.open(QIODevice::ReadOnly)) return {};
  // The size lies in the first chunk's header, within the first few dozen bytes.
  const QByteArray poczatek = plik.read(4096);
  int w = 0, h = 0;
  if (!WebPGetInfo(reinterpret_cast<const std::uint8_t*>(poczatek.constData()), std::size_t(poczatek.size()), &w, &h))
    return {};
  return QSize(w, h);
}

TBitmapa WczytajWebP(const QString& nazwaPliku) {
  const TCalyPlik plik(nazwaPliku);
  WebPDecoderConfig config;
  if (!WebPInitDecoderConfig(&config)) throw EBlad("Not enough memory for the picture");
  const VP8StatusCode naglowek = WebPGetFeatures(plik.Dane(), plik.Rozmiar(), &config.input);
  if (naglowek != VP8_STATUS_OK) BladStanu(nazwaPliku, naglowek);
  if (config.input.has_animation) BladOdczytu(nazwaPliku, "it is an animation; only still pictures open");
  const int w = config.input.width, h = config.input.height;
  SprawdzRozmiarObrazu(w, h);

  QImage obraz = NowyObraz32(w, h);
  if (obraz.isNull()) throw EBlad("Not enough memory for the picture");
  // A lossless stream may carry alpha whatever its header's hint says; a lossy one without an
  // alpha chunk has none.
  const bool alfa = config.input.has_alpha || config.input.format == 2;
  config.output.colorspace = MODE_BGRA;
  config.output.is_external_memory = 1;
  config.output.u.RGBA.rgba = obraz.bits();
  config.output.u.RGBA.stride = static_cast<int>(obraz.bytesPerLine());
  config.output.u.RGBA.size = static_cast<std::size_t>(obraz.sizeInBytes());
  const VP8StatusCode stan = WebPDecode(plik.Dane(), plik.Rozmiar(), &config);
  WebPFreeDecBuffer(&config.output);
  if (stan != VP8_STATUS_OK) BladStanu(nazwaPliku, stan);

  if (alfa) {
    for (int y = 0; y < h; ++y) {
      auto* p = reinterpret_cast<std::uint32_t*>(obraz.scanLine(y));
      for (int x = 0; x < w; ++x) p[x] = PikselNaBialym(p[x], p[x] >> 24);
    }
  }
  TBitmapa bitmapa;
  bitmapa.Piksele = std::move(obraz);
  return bitmapa;
}
