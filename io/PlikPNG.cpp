// PNG through libpng. libpng reports errors by longjmp; the one setjmp lives in ChronionyKrok(), and
// the steps it runs keep all their state in a plain struct, so no C++ object is ever jumped over.
#include <png.h>

#include <QImage>
#include <QtGlobal>
#include <cstring>
#include <vector>

#include "Bledy.h"
#include "PlikWspolny.h"
#include "PlikiObrazow.h"

using namespace PlikiObrazowWewn;

// Reads PNG files into opaque 32-bit pictures and writes pictures as 8-bit RGB, with a single
// transparent colour kept apart from the pixels. Each direction fills a TStanPNG that libpng hands
// back to the callbacks, then runs its steps through ChronionyKrok: header, transformations and
// rows for reading, one step for writing. A failed step returns false, and the message left in the
// state becomes an exception outside libpng. Row buffers are made outside the steps, and
// TSprzatanie frees the libpng structs on every way out.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "RGB32 pixels are read as B, G, R, X bytes");

namespace {

struct TStanPNG {
  png_structp Png = nullptr;
  png_infop Info = nullptr;
  char Blad[256] = {};
  char Ostrzezenie[256] = {};  // libpng warns with the detail before some errors
  // reading
  const std::uint8_t* Dane = nullptr;
  std::size_t Rozmiar = 0;
  std::size_t Pozycja = 0;
  // both directions: the picture's rows
  std::vector<png_bytep>* Wiersze = nullptr;
  // reading a non-interlaced file: libpng gives RGB rows here, we widen them to 32 bits
  bool Rgb = false;
  png_bytep WierszRgb = nullptr;
  // with the alpha kept: libpng gives four bytes a pixel, the alpha goes to its own plane
  bool ZAlfa = false;
  QImage* Alfa = nullptr;
  // writing
  TZapisBezpieczny* Wyjscie = nullptr;
  bool BladZapisu = false;
};

// libpng requires that an error handler does not return. The text is copied first, since the jump
// abandons the frames it may live in.
void BladPNG(png_structp png, png_const_charp komunikat) {
  auto* stan = static_cast<TStanPNG*>(png_get_error_ptr(png));
  std::strncpy(stan->Blad, komunikat ? komunikat : "", sizeof stan->Blad - 1);
  png_longjmp(png, 1);
}
void OstrzezeniePNG(png_structp png, png_const_charp komunikat) {
  auto* stan = static_cast<TStanPNG*>(png_get_error_ptr(png));
  std::strncpy(stan->Ostrzezenie, komunikat ? komunikat : "", sizeof stan->Ostrzezenie - 1);
}

void CzytajPNG(png_structp png, png_bytep cel, png_size_t ile) {
  auto* stan = static_cast<TStanPNG*>(png_get_io_ptr(png));
  if (stan->Rozmiar - stan->Pozycja < ile) png_error(png, "unexpected end of file");
  std::memcpy(cel, stan->Dane + stan->Pozycja, ile);
  stan->Pozycja += ile;
}

void PiszPNG(png_structp png, png_bytep dane, png_size_t ile) {
  auto* stan = static_cast<TStanPNG*>(png_get_io_ptr(png));
  // Our writer throws; libpng's frames must not be unwound by an exception, so note and jump.
  try {
    stan->Wyjscie->Pisz(dane, ile);
  } catch (...) {
    stan->BladZapisu = true;
  }
  // Raised only after the catch block has ended, so the jump does not leave an exception still
  // being handled.
  if (stan->BladZapisu) png_error(png, "write error");
}
// Passed explicitly because libpng would otherwise install its own flush, which treats the I/O
// pointer as a FILE.
void SpluczPNG(png_structp) {}

// The only landing place of libpng's longjmp. False when libpng reported an error.
bool ChronionyKrok(TStanPNG* stan, void (*krok)(TStanPNG*)) {
  // The jump target holds only while this frame exists, so the step is called from here. A new
  // step must not own objects with destructors.
  if (setjmp(png_jmpbuf(stan->Png))) return false;
  krok(stan);
  return true;
}

void CzytajNaglowek(TStanPNG* s) {
  png_set_read_fn(s->Png, s, CzytajPNG);
  png_set_user_limits(s->Png, MaksBokPNG, MaksBokPNG);
#ifdef PNG_IGNORE_ADLER32
  // Every chunk's CRC already guards the data; zlib's second checksum only costs a tenth of an open.
  png_set_option(s->Png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
  png_read_info(s->Png, s->Info);
}

// Every kind of PNG into B, G, R, 0xFF bytes: RGB32 rows in place, no second pass.
void UstawPrzeksztalcenia(TStanPNG* s) {
  png_structp png = s->Png;
  const int typ = png_get_color_type(png, s->Info);
  if (typ == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (typ == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, s->Info) < 8) png_set_expand_gray_1_2_4_to_8(png);
  png_set_scale_16(png);
  if (typ == PNG_COLOR_TYPE_GRAY || typ == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  // Also the alpha that palette expansion makes from tRNS, unless it is kept for the plane.
  if (!s->ZAlfa) png_set_strip_alpha(png);
  // Rows read one by one are widened by us in one pass, cheaper than libpng's two (bgr, filler);
  // interlaced images need libpng to assemble whole rows in the picture itself (with the alpha
  // kept, in the fourth byte, moved to the plane afterwards).
  s->Rgb = png_get_interlace_type(png, s->Info) == PNG_INTERLACE_NONE;
  if (!s->Rgb) {
    png_set_bgr(png);
    if (!s->ZAlfa) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
  }
  png_read_update_info(png, s->Info);
}

void CzytajObraz(TStanPNG* s) {
  if (s->Rgb && s->ZAlfa) {
    const png_uint_32 w = png_get_image_width(s->Png, s->Info);
    int y = 0;
    for (png_bytep cel : *s->Wiersze) {
      png_read_row(s->Png, s->WierszRgb, nullptr);
      const png_byte* z = s->WierszRgb;
      auto* piksel = reinterpret_cast<std::uint32_t*>(cel);
      std::uint8_t* alfa = s->Alfa->scanLine(y++);
      for (png_uint_32 x = 0; x < w; ++x, z += 4) {
        piksel[x] = 0xFF000000u | (std::uint32_t{z[0]} << 16) | (std::uint32_t{z[1]} << 8) | z[2];
        alfa[x] = z[3];
      }
    }
  } else if (s->Rgb) {
    const png_uint_32 w = png_get_image_width(s->Png, s->Info);
    for (png_bytep cel : *s->Wiersze) {
      png_read_row(s->Png, s->WierszRgb, nullptr);
      const png_byte* z = s->WierszRgb;
      auto* piksel = reinterpret_cast<std::uint32_t*>(cel);
      for (png_uint_32 x = 0; x < w; ++x, z += 3)
        piksel[x] = 0xFF000000u | (std::uint32_t{z[0]} << 16) | (std::uint32_t{z[1]} << 8) | z[2];
    }
  } else {
    png_read_image(s->Png, s->Wiersze->data());
  }
  png_read_end(s->Png, nullptr);
}

// The alpha an interlaced picture got in its fourth bytes, moved to the plane.
void PrzeniesAlfe(QImage& obraz, QImage& alfa) {
  for (int y = 0; y < obraz.height(); ++y) {
    auto* piksel = reinterpret_cast<std::uint32_t*>(obraz.scanLine(y));
    std::uint8_t* a = alfa.scanLine(y);
    for (int x = 0; x < obraz.width(); ++x) {
      a[x] = static_cast<std::uint8_t>(piksel[x] >> 24);
      piksel[x] |= 0xFF000000u;
    }
  }
}

void PiszObraz(TStanPNG* s) {
  png_structp png = s->Png;
  png_set_write_fn(png, s, PiszPNG, SpluczPNG);
  // The info goes out before the memory layout is described: the header says RGB, while the rows
  // in memory are B, G, R and a spare byte.
  png_write_info(png, s->Info);
  png_set_bgr(png);
  png_set_filler(png, 0, PNG_FILLER_AFTER);  // the fourth byte is not written
  png_write_image(png, s->Wiersze->data());
  png_write_end(png, s->Info);
}

// A message of our own for what libpng reports.
std::string OpisBledu(const TStanPNG& stan) {
  // For a bad header the error itself is general, and the warning before it names the cause, such
  // as a side that exceeds the user limit.
  const char* komunikat =
      std::strstr(stan.Blad, "IHDR data") && stan.Ostrzezenie[0] ? stan.Ostrzezenie : stan.Blad;
  struct {
    const char* Fragment;
    const char* Opis;
  } const znane[] = {
      {"CRC", "the file is damaged, a checksum does not match"},
      {"unexpected end", "the file is cut short"},
      {"unknown critical chunk", "it has a critical chunk that cannot be read"},
      {"exceeds user limit", "its width or height is above 65535"},
      {"bit depth", "its header gives an invalid bit depth"},
      {"color type", "its header gives an invalid colour type"},
      {"IHDR", "its header is invalid"},
      {"IDAT", "its picture data is missing or damaged"},
      {"IEND", "its picture data is missing or damaged"},
      {"compressed", "its picture data is damaged"},
      {"zlib", "its picture data is damaged"},
      {"invalid", "its picture data is damaged"},
      {"PLTE", "its palette is invalid"},
      {"palette", "its palette is invalid"},
      {"Not enough memory", "there is not enough memory"},
      {"Out of memory", "there is not enough memory"},
  };
  // The first match wins, so the order of the table matters: a checksum error that also names IDAT
  // must be reported as a checksum error. The comparison is case-sensitive.
  for (const auto& z : znane)
    if (std::strstr(komunikat, z.Fragment)) return std::string(z.Opis) + " (" + komunikat + ")";
  return std::string("it is damaged (") + komunikat + ")";
}

[[noreturn]] void BladOdczytu(const QString& nazwa, const std::string& opis) {
  throw EBlad(Format("Cannot read the PNG file %s: ", Nazwa(nazwa)) + opis);
}

// Must be declared after the state it refers to, so that it is destroyed first. A null Png means
// that creation failed and there is nothing to free.
struct TSprzatanie {
  TStanPNG& Stan;
  bool Zapis;
  ~TSprzatanie() {
    if (!Stan.Png) return;
    if (Zapis) png_destroy_write_struct(&Stan.Png, &Stan.Info);
    else png_destroy_read_struct(&Stan.Png, &Stan.Info, nullptr);
  }
};

// Scales a tRNS sample the way libpng scales the pixels, so the colour still matches them: 4-bit 7
// gives 7 * 255 / 15 = 119, and 16-bit 65535 gives 16744320 >> 16 = 255.
std::uint8_t Do8Bitow(unsigned wartosc, int bity) {
  if (bity == 16) return static_cast<std::uint8_t>((wartosc * 255u + 32895u) >> 16);  // as png_set_scale_16
  return static_cast<std::uint8_t>(wartosc * 255u / ((1u << bity) - 1u));
}

}  // namespace

TBitmapa WczytajPNG(const QString& nazwaPliku) {
  const TCalyPlik plik(nazwaPliku);
  const std::uint8_t* d = plik.Dane();
  if (plik.Rozmiar() < 8 || png_sig_cmp(d, 0, 8) != 0)
    BladOdczytu(nazwaPliku, "it is not a PNG file (invalid header)");
  // Refuse an oversized picture from IHDR itself, before libpng or we allocate anything.
  if (plik.Rozmiar() >= 24 && std::memcmp(d + 12, "IHDR", 4) == 0) {
    auto be = [&](int p) {
      return (std::uint32_t{d[p]} << 24) | (std::uint32_t{d[p + 1]} << 16) | (std::uint32_t{d[p + 2]} << 8) | d[p + 3];
    };
    const std::uint32_t w = be(16), h = be(20);
    if (w > MaksBokPNG || h > MaksBokPNG) BladOdczytu(nazwaPliku, "its width or height is above 65535");
    SprawdzRozmiarObrazu(w, h);
  }

  TStanPNG stan;
  TSprzatanie sprzatanie{stan, false};
  stan.Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &stan, BladPNG, OstrzezeniePNG);
  if (stan.Png) stan.Info = png_create_info_struct(stan.Png);
  if (!stan.Info) throw EBlad("Not enough memory for the picture");
  stan.Dane = d;
  stan.Rozmiar = plik.Rozmiar();

  if (!ChronionyKrok(&stan, CzytajNaglowek)) BladOdczytu(nazwaPliku, OpisBledu(stan));
  const auto w = png_get_image_width(stan.Png, stan.Info), h = png_get_image_height(stan.Png, stan.Info);
  SprawdzRozmiarObrazu(w, h);

  // The transparency setting: one colour marked transparent, read before any transformation.
  TBitmapa wynik;
  {
    png_bytep alfy = nullptr;
    int ileAlf = 0;
    png_color_16p kolor = nullptr;
    const int typ = png_get_color_type(stan.Png, stan.Info);
    const int bity = png_get_bit_depth(stan.Png, stan.Info);
    if (png_get_tRNS(stan.Png, stan.Info, &alfy, &ileAlf, &kolor) & PNG_INFO_tRNS) {
      TPrzezroczystosc& p = wynik.Przezroczystosc;
      if (typ == PNG_COLOR_TYPE_GRAY && kolor) {
        const std::uint8_t g = Do8Bitow(kolor->gray, bity);
        p = {true, RGB(g, g, g)};
      } else if (typ == PNG_COLOR_TYPE_RGB && kolor) {
        p = {true, RGB(Do8Bitow(kolor->red, bity), Do8Bitow(kolor->green, bity), Do8Bitow(kolor->blue, bity))};
      } else if (typ == PNG_COLOR_TYPE_PALETTE && alfy) {
        png_colorp paleta = nullptr;
        int ileKolorow = 0;
        png_get_PLTE(stan.Png, stan.Info, &paleta, &ileKolorow);
        int nieprzezroczyste = 0, ktory = -1;
        for (int i = 0; i < ileAlf && i < ileKolorow; ++i)
          if (alfy[i] != 255) ++nieprzezroczyste, ktory = i;
        if (nieprzezroczyste == 1) p = {true, RGB(paleta[ktory].red, paleta[ktory].green, paleta[ktory].blue)};
        // More than the one transparent colour: the palette's alphas go to the plane.
        stan.ZAlfa = nieprzezroczyste > 1;
      }
    }
    if (typ & PNG_COLOR_MASK_ALPHA) stan.ZAlfa = true;
  }

  if (!ChronionyKrok(&stan, UstawPrzeksztalcenia)) BladOdczytu(nazwaPliku, OpisBledu(stan));
  if (png_get_rowbytes(stan.Png, stan.Info) != std::size_t{w} * (stan.Rgb && !stan.ZAlfa ? 3 : 4))
    BladOdczytu(nazwaPliku, "its pixel format cannot be read");
  std::vector<png_byte> wierszRgb(stan.Rgb ? std::size_t{w} * (stan.ZAlfa ? 4 : 3) : 0);
  stan.WierszRgb = wierszRgb.data();
  QImage obraz = NowyObraz32(static_cast<int>(w), static_cast<int>(h));
  if (obraz.isNull()) throw EBlad("Not enough memory for the picture");
  std::vector<png_bytep> wiersze(h);
  for (png_uint_32 y = 0; y < h; ++y) wiersze[y] = obraz.scanLine(static_cast<int>(y));
  stan.Wiersze = &wiersze;
  QImage alfa;
  if (stan.ZAlfa) {
    alfa = QImage(static_cast<int>(w), static_cast<int>(h), QImage::Format_Alpha8);
    if (alfa.isNull()) throw EBlad("Not enough memory for the picture");
    stan.Alfa = &alfa;
  }
  if (!ChronionyKrok(&stan, CzytajObraz)) BladOdczytu(nazwaPliku, OpisBledu(stan));
  if (stan.ZAlfa && !stan.Rgb) PrzeniesAlfe(obraz, alfa);
  if (stan.ZAlfa && !CalaNieprzezroczysta(alfa)) wynik.Alfa = std::move(alfa);
  wynik.Piksele = std::move(obraz);
  return wynik;
}

void ZapiszPNG(const TBitmapa& bitmapa, const QString& nazwaPliku) {
  if (bitmapa.Pusta()) throw std::invalid_argument("ZapiszPNG: empty picture");
  const QImage obraz = Do32Bitow(bitmapa.Piksele);
  const auto w = static_cast<png_uint_32>(obraz.width()), h = static_cast<png_uint_32>(obraz.height());
  if (w > MaksBokPNG || h > MaksBokPNG) throw EBlad("A PNG picture may be at most 65535 pixels wide and high");
  std::vector<png_bytep> wiersze(h);
  // The cast only satisfies libpng's signature: it copies each row to its own buffer before
  // changing it, so pixels shared with bitmapa stay as they are.
  for (png_uint_32 y = 0; y < h; ++y) wiersze[y] = const_cast<png_bytep>(obraz.constScanLine(static_cast<int>(y)));

  // If anything below throws, the destructor discards the output, because only Zatwierdz at the
  // end makes it final.
  TZapisBezpieczny wyjscie(nazwaPliku);
  TStanPNG stan;
  TSprzatanie sprzatanie{stan, true};
  stan.Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &stan, BladPNG, OstrzezeniePNG);
  if (stan.Png) stan.Info = png_create_info_struct(stan.Png);
  if (!stan.Info) throw EBlad("Not enough memory to write the picture");
  stan.Wyjscie = &wyjscie;
  stan.Wiersze = &wiersze;
  png_set_IHDR(stan.Png, stan.Info, w, h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(stan.Png, 7);
  png_set_filter(stan.Png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
  if (bitmapa.Przezroczystosc.Wlaczona) {
    // Values of 0 to 255 suit the bit depth of 8 set above. The colour must be set before
    // PiszObraz, where png_write_info writes it out.
    png_color_16 kolor{};
    const TColor k = bitmapa.Przezroczystosc.Kolor;
    kolor.red = static_cast<png_uint_16>(Czerwony(k));
    kolor.green = static_cast<png_uint_16>(Zielony(k));
    kolor.blue = static_cast<png_uint_16>(Niebieski(k));
    png_set_tRNS(stan.Png, stan.Info, nullptr, 0, &kolor);
  }
  if (!ChronionyKrok(&stan, PiszObraz)) {
    // BladZapisu tells a failed output from an error of libpng's own, whose text is in stan.Blad.
    if (stan.BladZapisu) throw EBlad(KomunikatZapisu);
    throw EBlad(std::string("Cannot write the PNG file: ") + stan.Blad);
  }
  wyjscie.Zatwierdz();
}
