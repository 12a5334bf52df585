// A test page through a JPEG of a given quality and back, in memory (libjpeg), as a family's
// download or phone would store it; and the decode alone, for the benchmark's comparison.
#pragma once
#include <jpeglib.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace strony {

inline std::vector<unsigned char> DoJPEG(const std::vector<std::uint32_t>& p, int W, int H, int jakosc) {
  jpeg_compress_struct c{};
  jpeg_error_mgr bledy{};
  c.err = jpeg_std_error(&bledy);
  jpeg_create_compress(&c);
  unsigned char* bufor = nullptr;
  unsigned long rozmiar = 0;
  jpeg_mem_dest(&c, &bufor, &rozmiar);
  c.image_width = static_cast<JDIMENSION>(W);
  c.image_height = static_cast<JDIMENSION>(H);
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, jakosc, TRUE);
  jpeg_start_compress(&c, TRUE);
  std::vector<unsigned char> wiersz(static_cast<std::size_t>(W) * 3);
  while (c.next_scanline < c.image_height) {
    const std::uint32_t* r = p.data() + static_cast<std::size_t>(c.next_scanline) * W;
    for (int x = 0; x < W; ++x) {
      wiersz[3 * x] = static_cast<unsigned char>(r[x] >> 16);
      wiersz[3 * x + 1] = static_cast<unsigned char>(r[x] >> 8);
      wiersz[3 * x + 2] = static_cast<unsigned char>(r[x]);
    }
    JSAMPROW w = wiersz.data();
    jpeg_write_scanlines(&c, &w, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  std::vector<unsigned char> wynik(bufor, bufor + rozmiar);
  std::free(bufor);
  return wynik;
}

// Decodes into RGB32 pixels of the given size (the test's own files only: no error handling).
inline void ZJPEG(const std::vector<unsigned char>& plik, std::vector<std::uint32_t>& p) {
  jpeg_decompress_struct d{};
  jpeg_error_mgr bledy{};
  d.err = jpeg_std_error(&bledy);
  jpeg_create_decompress(&d);
  jpeg_mem_src(&d, plik.data(), static_cast<unsigned long>(plik.size()));
  jpeg_read_header(&d, TRUE);
  d.out_color_space = JCS_EXT_BGRX;  // libjpeg-turbo: straight into 32-bit pixels
  jpeg_start_decompress(&d);
  p.resize(static_cast<std::size_t>(d.output_width) * d.output_height);
  while (d.output_scanline < d.output_height) {
    JSAMPROW w = reinterpret_cast<JSAMPROW>(p.data() + static_cast<std::size_t>(d.output_scanline) * d.output_width);
    jpeg_read_scanlines(&d, &w, 1);
  }
  jpeg_finish_decompress(&d);
  jpeg_destroy_decompress(&d);
  for (std::uint32_t& v : p) v |= 0xFF000000u;
}

inline std::vector<std::uint32_t> PrzezJPEG(const std::vector<std::uint32_t>& p, int W, int H, int jakosc) {
  std::vector<std::uint32_t> wynik;
  ZJPEG(DoJPEG(p, W, H, jakosc), wynik);
  return wynik;
}

}  // namespace strony
