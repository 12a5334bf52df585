// JPEG and WebP files the tests make themselves, through libjpeg's and libwebp's own encoders:
// baseline, progressive, greyscale, CMYK and YCCK (Adobe's inverted inks), an EXIF orientation;
// lossy, lossless, with alpha.
#pragma once
#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>
#include <webp/encode.h>

#include "ExifTestowy.h"

namespace KoderyTestowe {

// Chooses both the samples handed to libjpeg and the colour space stored: CMYK and YCCK get the
// same four-ink rows and differ only in what libjpeg writes.
enum class TKolory { RGB, Szary, CMYK, YCCK };

struct TJPEG {
  int Jakosc = 95;
  bool Progresywny = false;
  TKolory Kolory = TKolory::RGB;
  int Orientacja = 0;         // 0: no EXIF block
  bool Podprobkowanie = false;  // 4:2:0 chroma, as cameras write
};

// The picture (any format) as a JPEG file's bytes.
inline QByteArray KodujJPEG(const QImage& obraz, const TJPEG& o = {}) {
  const QImage rgb = obraz.convertToFormat(QImage::Format_RGB888);
  jpeg_compress_struct c{};
  jpeg_error_mgr bledy{};
  // libjpeg's standard handler ends the process on a fatal error, so no call below has a failure
  // to check.
  c.err = jpeg_std_error(&bledy);
  jpeg_create_compress(&c);
  unsigned char* bufor = nullptr;
  unsigned long rozmiar = 0;
  jpeg_mem_dest(&c, &bufor, &rozmiar);
  c.image_width = JDIMENSION(rgb.width());
  c.image_height = JDIMENSION(rgb.height());
  const bool cmyk = o.Kolory == TKolory::CMYK || o.Kolory == TKolory::YCCK;
  c.input_components = o.Kolory == TKolory::Szary ? 1 : cmyk ? 4 : 3;
  c.in_color_space = o.Kolory == TKolory::Szary ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_set_defaults(&c);
  // Must follow jpeg_set_defaults, which would pick plain CMYK for four-ink input, and precede the
  // sampling factors, which it sets anew.
  if (o.Kolory == TKolory::YCCK) jpeg_set_colorspace(&c, JCS_YCCK);
  jpeg_set_quality(&c, o.Jakosc, TRUE);
  // The defaults halve the chroma both ways; factors of 1 keep every component at full resolution.
  if (!o.Podprobkowanie)
    for (int i = 0; i < c.num_components; ++i) c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
  if (o.Progresywny) jpeg_simple_progression(&c);
  jpeg_start_compress(&c, TRUE);
  if (o.Orientacja) {
    const std::vector<std::uint8_t> exif = ExifOrientacji(o.Orientacja);
    // libjpeg takes extra markers only between jpeg_start_compress and the first scanline.
    jpeg_write_marker(&c, JPEG_APP0 + 1, exif.data(), unsigned(exif.size()));
  }
  // Four samples a pixel is the widest case; grey and RGB rows use only the front of the buffer.
  std::vector<JSAMPLE> wiersz(std::size_t(rgb.width()) * 4);
  while (c.next_scanline < c.image_height) {
    const uchar* z = rgb.constScanLine(int(c.next_scanline));
    for (int x = 0; x < rgb.width(); ++x) {
      const int r = z[3 * x], g = z[3 * x + 1], b = z[3 * x + 2];
      if (o.Kolory == TKolory::Szary) {
        wiersz[std::size_t(x)] = JSAMPLE((r * 299 + g * 587 + b * 114 + 500) / 1000);
      } else if (cmyk) {
        // Adobe's convention: the inks inverted, 255 meaning none.
        const int k = std::max({r, g, b});
        // Scales by the brightest channel: (200, 100, 50) gives k = 200 and inks 255, 128, 64, and
        // 128 * 200 / 255 returns to about 100. Black has k = 0, so it skips the division and gets
        // no coloured ink, only full black.
        auto inv = [&](int v) { return JSAMPLE(k ? (v * 255 + k / 2) / k : 255); };
        JSAMPLE* p = &wiersz[std::size_t(x) * 4];
        p[0] = inv(r), p[1] = inv(g), p[2] = inv(b), p[3] = JSAMPLE(k);
      } else {
        std::copy(z + 3 * x, z + 3 * x + 3, &wiersz[std::size_t(x) * 3]);
      }
    }
    JSAMPROW w = wiersz.data();
    // Advances next_scanline, which ends the loop.
    jpeg_write_scanlines(&c, &w, 1);
  }
  jpeg_finish_compress(&c);
  // Copied only after jpeg_finish_compress, which sets the final pointer and size, and before the
  // free; jpeg_destroy_compress leaves this buffer to the caller.
  QByteArray wynik(reinterpret_cast<const char*>(bufor), qsizetype(rozmiar));
  jpeg_destroy_compress(&c);
  std::free(bufor);
  return wynik;
}

enum class TWebP { Stratny, Bezstratny };

// The picture as a WebP file's bytes; with alfa its alpha channel is kept (ARGB32 pictures).
inline QByteArray KodujWebP(const QImage& obraz, TWebP rodzaj, bool alfa = false, float jakosc = 90) {
  // In memory, on a little-endian machine, ARGB32 lies as B, G, R, A, the order the BGRA encoders
  // read.
  const QImage bgra = obraz.convertToFormat(QImage::Format_ARGB32);
  std::uint8_t* wyjscie = nullptr;
  std::size_t rozmiar = 0;
  const int w = bgra.width(), h = bgra.height(), krok = int(bgra.bytesPerLine());
  if (alfa) {
    // The lossless encoders take no quality, so jakosc counts only for TWebP::Stratny.
    rozmiar = rodzaj == TWebP::Bezstratny ? WebPEncodeLosslessBGRA(bgra.constBits(), w, h, krok, &wyjscie)
                                           : WebPEncodeBGRA(bgra.constBits(), w, h, krok, jakosc, &wyjscie);
  } else {
    const QImage rgb = obraz.convertToFormat(QImage::Format_RGB888);  // R, G, B bytes
    const int k = int(rgb.bytesPerLine());
    rozmiar = rodzaj == TWebP::Bezstratny ? WebPEncodeLosslessRGB(rgb.constBits(), w, h, k, &wyjscie)
                                           : WebPEncodeRGB(rgb.constBits(), w, h, k, jakosc, &wyjscie);
  }
  // The encoders return 0 on failure, which makes the result empty.
  QByteArray wynik(reinterpret_cast<const char*>(wyjscie), qsizetype(rozmiar));
  WebPFree(wyjscie);
  return wynik;
}

}  // namespace KoderyTestowe
