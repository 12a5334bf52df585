// JPEG through libjpeg(-turbo). libjpeg reports errors by longjmp; the one setjmp lives in
// ChronionyKrok(), and the steps it runs keep all their state in a plain struct, so no C++ object
// is ever jumped over. Rows are decoded straight into the picture (B, G, R, X is RGB32 here).
#include <QImage>
#include <QtGlobal>
#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>

// jpeglib.h needs size_t and FILE declared before it.
#include <jerror.h>
#include <jpeglib.h>

#include "Bledy.h"
#include "Orientacja.h"
#include "PlikWspolny.h"
#include "PlikiObrazow.h"

using namespace PlikiObrazowWewn;

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "RGB32 pixels are written as B, G, R, X bytes");

namespace {

// A hostile progressive file can ask for thousands of passes over the whole picture; real ones
// take about ten.
constexpr int MaksSkanow = 256;
// libjpeg's own buffers (a progressive file keeps every coefficient): beyond this, "not enough
// memory" rather than a family's computer swapping.
constexpr long MaksPamieciJPEG = 768L << 20;

enum class TBladJPEG { Zaden, Urwany, Uszkodzony, Pamiec, Inny };

struct TStanJPEG {
  jpeg_decompress_struct Info{};
  jpeg_error_mgr Bledy{};
  jpeg_progress_mgr Postep{};
  std::jmp_buf Skok{};
  bool Utworzony = false;
  TBladJPEG Rodzaj = TBladJPEG::Zaden;
  char Blad[JMSG_LENGTH_MAX] = {};
  const std::uint8_t* Dane = nullptr;
  std::size_t Rozmiar = 0;
  // decoding: the rows to fill, top to bottom
  uchar* Wiersz0 = nullptr;
  qsizetype Krok = 0;
  bool Cmyk = false;
};

[[noreturn]] void Przerwij(TStanJPEG* s, TBladJPEG rodzaj) {
  s->Rodzaj = rodzaj;
  std::longjmp(s->Skok, 1);
}

void BladJPEG(j_common_ptr info) {
  auto* s = static_cast<TStanJPEG*>(info->client_data);
  info->err->format_message(info, s->Blad);
  const int kod = info->err->msg_code;
  Przerwij(s, kod == JERR_OUT_OF_MEMORY || kod == JERR_NO_BACKING_STORE ? TBladJPEG::Pamiec
              : kod == JERR_INPUT_EOF                                    ? TBladJPEG::Urwany
                                                                         : TBladJPEG::Inny);
}

// Warnings that mean the picture would come out wrong are failures; the rest (extra bytes between
// segments, as some cameras write) are harmless.
void KomunikatJPEG(j_common_ptr info, int poziom) {
  if (poziom >= 0) return;
  const int kod = info->err->msg_code;
  auto* s = static_cast<TStanJPEG*>(info->client_data);
  if (kod == JWRN_JPEG_EOF || kod == JWRN_HIT_MARKER || kod == JWRN_HUFF_BAD_CODE ||
      kod == JWRN_MUST_RESYNC) {
    info->err->format_message(info, s->Blad);
    Przerwij(s, kod == JWRN_JPEG_EOF ? TBladJPEG::Urwany : TBladJPEG::Uszkodzony);
  }
}

void PostepJPEG(j_common_ptr info) {
  auto* d = reinterpret_cast<j_decompress_ptr>(info);
  if (d->input_scan_number > MaksSkanow) {
    auto* s = static_cast<TStanJPEG*>(info->client_data);
    std::snprintf(s->Blad, sizeof s->Blad, "more than %d scans", MaksSkanow);
    Przerwij(s, TBladJPEG::Uszkodzony);
  }
}

// The only landing place of libjpeg's longjmp. False when libjpeg reported an error.
bool ChronionyKrok(TStanJPEG* s, void (*krok)(TStanJPEG*)) {
  if (setjmp(s->Skok)) return false;
  krok(s);
  return true;
}

void CzytajNaglowek(TStanJPEG* s) {
  j_decompress_ptr d = &s->Info;
  d->err = jpeg_std_error(&s->Bledy);
  s->Bledy.error_exit = BladJPEG;
  s->Bledy.emit_message = KomunikatJPEG;
  d->client_data = s;
  jpeg_create_decompress(d);
  s->Utworzony = true;
  d->mem->max_memory_to_use = MaksPamieciJPEG;
  s->Postep.progress_monitor = PostepJPEG;
  d->progress = &s->Postep;
  jpeg_mem_src(d, s->Dane, static_cast<unsigned long>(s->Rozmiar));
  jpeg_save_markers(d, JPEG_APP0 + 1, 0xFFFF);
  jpeg_read_header(d, TRUE);
}

void Dekoduj(TStanJPEG* s) {
  j_decompress_ptr d = &s->Info;
  jpeg_start_decompress(d);
  if (d->output_components != 4 || d->output_width != d->image_width || d->output_height != d->image_height) {
    std::snprintf(s->Blad, sizeof s->Blad, "unexpected output");
    Przerwij(s, TBladJPEG::Inny);
  }
  JSAMPROW wiersze[16];
  while (d->output_scanline < d->output_height) {
    const JDIMENSION od = d->output_scanline;
    const JDIMENSION ile = std::min<JDIMENSION>(16, d->output_height - od);
    for (JDIMENSION i = 0; i < ile; ++i) wiersze[i] = s->Wiersz0 + s->Krok * qsizetype(od + i);
    const JDIMENSION przeczytane = jpeg_read_scanlines(d, wiersze, ile);
    if (przeczytane == 0) {
      std::snprintf(s->Blad, sizeof s->Blad, "no rows");
      Przerwij(s, TBladJPEG::Urwany);
    }
    if (!s->Cmyk) continue;
    // Ink to light. Adobe's files store the inks inverted (255 is no ink), the others as they are.
    const bool odwrocone = d->saw_Adobe_marker;
    for (JDIMENSION i = 0; i < przeczytane; ++i) {
      auto* p = reinterpret_cast<std::uint32_t*>(wiersze[i]);
      for (JDIMENSION x = 0; x < d->output_width; ++x) {
        const std::uint8_t* b = reinterpret_cast<const std::uint8_t*>(p + x);
        unsigned c = b[0], m = b[1], y = b[2], k = b[3];
        if (!odwrocone) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
        const unsigned r = (c * k + 127) / 255, g = (m * k + 127) / 255, n = (y * k + 127) / 255;
        p[x] = 0xFF000000u | r << 16 | g << 8 | n;
      }
    }
  }
  jpeg_finish_decompress(d);
}

[[noreturn]] void BladOdczytu(const QString& nazwa, const std::string& opis) {
  throw EBlad(Format("Cannot open the JPEG picture %s: ", Nazwa(nazwa)) + opis);
}

[[noreturn]] void BladLibjpeg(const QString& nazwa, const TStanJPEG& s, const char* naglowka) {
  const std::string szczegol = std::string(" (") + s.Blad + ")";
  switch (s.Rodzaj) {
    case TBladJPEG::Urwany: BladOdczytu(nazwa, "the file is cut short" + szczegol);
    case TBladJPEG::Uszkodzony: BladOdczytu(nazwa, "its picture data is damaged" + szczegol);
    case TBladJPEG::Pamiec: BladOdczytu(nazwa, "there is not enough memory" + szczegol);
    default: BladOdczytu(nazwa, naglowka + szczegol);
  }
}

struct TSprzatanie {
  TStanJPEG& Stan;
  ~TSprzatanie() {
    if (Stan.Utworzony) jpeg_destroy_decompress(&Stan.Info);
  }
};

}  // namespace

TBitmapa WczytajJPEG(const QString& nazwaPliku) {
  const TCalyPlik plik(nazwaPliku);
  TStanJPEG stan;
  TSprzatanie sprzatanie{stan};
  stan.Dane = plik.Dane();
  stan.Rozmiar = plik.Rozmiar();
  if (!ChronionyKrok(&stan, CzytajNaglowek)) BladLibjpeg(nazwaPliku, stan, "its header is invalid");

  j_decompress_ptr d = &stan.Info;
  const auto w = static_cast<int>(d->image_width), h = static_cast<int>(d->image_height);
  int orientacja = 1;
  for (jpeg_saved_marker_ptr m = d->marker_list; m; m = m->next)
    if (m->marker == JPEG_APP0 + 1 && (orientacja = OrientacjaExif(m->data, m->data_length)) != 1) break;
  // From the header, before anything of the picture's size exists: as stored and as shown.
  SprawdzRozmiarObrazu(w, h);
  const bool zamiana = ZamieniaBoki(orientacja);
  SprawdzRozmiarObrazu(zamiana ? h : w, zamiana ? w : h);

  switch (d->jpeg_color_space) {
    case JCS_GRAYSCALE:
    case JCS_YCbCr:
    case JCS_RGB: d->out_color_space = JCS_EXT_BGRX; break;
    case JCS_CMYK:
    case JCS_YCCK:
      d->out_color_space = JCS_CMYK;
      stan.Cmyk = true;
      break;
    default: BladOdczytu(nazwaPliku, "its pixel format cannot be read");
  }

  QImage obraz = NowyObraz32(w, h);
  if (obraz.isNull()) throw EBlad("Not enough memory for the picture");
  // An upright photo goes straight into the picture; a turned one through a second picture.
  QImage wynik;
  if (orientacja != 1) {
    wynik = NowyObraz32(zamiana ? h : w, zamiana ? w : h);
    if (wynik.isNull()) throw EBlad("Not enough memory for the picture");
  }
  stan.Wiersz0 = obraz.bits();
  stan.Krok = obraz.bytesPerLine();
  if (!ChronionyKrok(&stan, Dekoduj)) BladLibjpeg(nazwaPliku, stan, "it is damaged");

  TBitmapa bitmapa;
  if (orientacja == 1) {
    bitmapa.Piksele = std::move(obraz);
  } else {
    auto widok = [](QImage& o) {
      return TWidokPikseli{reinterpret_cast<std::uint32_t*>(o.bits()), o.width(), o.height(), o.bytesPerLine() / 4,
                           true};
    };
    Orientuj(widok(obraz), widok(wynik), orientacja);
    bitmapa.Piksele = std::move(wynik);
  }
  return bitmapa;
}
