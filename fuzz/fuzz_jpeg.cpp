// Any bytes as a JPEG file: the reader fails with its message or gives a picture of the size the
// header names (turned as its EXIF orientation says) with every pixel written; the size limit
// holds before anything large is allocated. The expected size comes from libjpeg's own reading of
// the header, so this target and the reader agree on what the header is.
#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include "CzytnikObrazow.h"
#include "Orientacja.h"

namespace {

struct TBledy {
  jpeg_error_mgr Mgr;
  std::jmp_buf Skok;
};

void Wyjdz(j_common_ptr info) { std::longjmp(reinterpret_cast<TBledy*>(info->err)->Skok, 1); }
void Milcz(j_common_ptr, int) {}

// The shown size from the header, or -1 x -1 when libjpeg cannot read one (the reader must then fail).
void RozmiarZNaglowka(const std::uint8_t* dane, std::size_t rozmiar, std::int64_t& w, std::int64_t& h) {
  w = h = -1;
  jpeg_decompress_struct info{};
  TBledy bledy{};
  info.err = jpeg_std_error(&bledy.Mgr);
  bledy.Mgr.error_exit = Wyjdz;
  bledy.Mgr.emit_message = Milcz;
  if (setjmp(bledy.Skok)) {
    jpeg_destroy_decompress(&info);
    w = h = -1;
    return;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, dane, static_cast<unsigned long>(rozmiar));
  jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
  jpeg_read_header(&info, TRUE);
  int orientacja = 1;
  for (jpeg_saved_marker_ptr m = info.marker_list; m; m = m->next)
    if (m->marker == JPEG_APP0 + 1 && (orientacja = OrientacjaExif(m->data, m->data_length)) != 1) break;
  const bool zamiana = ZamieniaBoki(orientacja);
  w = zamiana ? info.image_height : info.image_width;
  h = zamiana ? info.image_width : info.image_height;
  jpeg_destroy_decompress(&info);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  std::int64_t w, h;
  RozmiarZNaglowka(dane, rozmiar, w, h);
  CzytnikObrazow::Sprawdz(dane, rozmiar, WczytajJPEG, w, h);
  return 0;
}
