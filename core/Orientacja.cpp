#include "Orientacja.h"

#include <algorithm>
#include <cstring>

int OrientacjaExif(const std::uint8_t* d, std::size_t n) {
  // "Exif\0\0", then a TIFF header: byte order, 42, the first directory's offset.
  if (!d || n < 6 + 8 || std::memcmp(d, "Exif\0\0", 6) != 0) return 1;
  const std::uint8_t* t = d + 6;
  const std::size_t m = n - 6;
  bool intel;
  if (t[0] == 'I' && t[1] == 'I') intel = true;
  else if (t[0] == 'M' && t[1] == 'M') intel = false;
  else return 1;
  auto u16 = [&](std::size_t p) -> unsigned {
    return intel ? unsigned(t[p]) | unsigned(t[p + 1]) << 8 : unsigned(t[p]) << 8 | unsigned(t[p + 1]);
  };
  auto u32 = [&](std::size_t p) -> std::uint32_t {
    return intel ? std::uint32_t(u16(p)) | std::uint32_t(u16(p + 2)) << 16
                 : std::uint32_t(u16(p)) << 16 | std::uint32_t(u16(p + 2));
  };
  if (u16(2) != 42) return 1;
  const std::uint32_t katalog = u32(4);
  if (katalog > m || m - katalog < 2) return 1;
  const unsigned wpisy = u16(katalog);
  // Twelve bytes an entry; only the entries inside the segment are read.
  const std::size_t ile = std::min<std::size_t>(wpisy, (m - katalog - 2) / 12);
  for (std::size_t i = 0; i < ile; ++i) {
    const std::size_t p = katalog + 2 + 12 * i;
    if (u16(p) != 0x0112) continue;
    // SHORT, one value, held in the entry itself.
    if (u16(p + 2) != 3 || u32(p + 4) != 1) return 1;
    const unsigned wartosc = u16(p + 8);
    return wartosc >= 1 && wartosc <= 8 ? int(wartosc) : 1;
  }
  return 1;
}

void Orientuj(const TWidokPikseli& z, const TWidokPikseli& c, int orientacja) {
  const std::ptrdiff_t w = z.Szerokosc, h = z.Wysokosc, k = c.Krok;
  if (orientacja < 1 || orientacja > 8) orientacja = 1;
  // The source pixel (x, y) lands at cel + poczatek + x * dx + y * dy.
  std::ptrdiff_t poczatek = 0, dx = 1, dy = k;
  switch (orientacja) {
    case 2: poczatek = w - 1, dx = -1, dy = k; break;
    case 3: poczatek = (h - 1) * k + w - 1, dx = -1, dy = -k; break;
    case 4: poczatek = (h - 1) * k, dx = 1, dy = -k; break;
    case 5: poczatek = 0, dx = k, dy = 1; break;
    case 6: poczatek = h - 1, dx = k, dy = -1; break;
    case 7: poczatek = (w - 1) * k + h - 1, dx = -k, dy = -1; break;
    case 8: poczatek = (w - 1) * k, dx = -k, dy = 1; break;
    default: break;
  }
  std::uint32_t* const cel = c.Piksele + poczatek;
  if (dx == 1) {
    for (std::ptrdiff_t y = 0; y < h; ++y) std::memcpy(cel + y * dy, z.Wiersz(int(y)), std::size_t(w) * 4);
    return;
  }
  // Turns in tiles, so that both sides stay in the cache.
  constexpr std::ptrdiff_t Kafel = 64;
  for (std::ptrdiff_t y0 = 0; y0 < h; y0 += Kafel)
    for (std::ptrdiff_t x0 = 0; x0 < w; x0 += Kafel) {
      const std::ptrdiff_t y1 = std::min(h, y0 + Kafel), x1 = std::min(w, x0 + Kafel);
      for (std::ptrdiff_t y = y0; y < y1; ++y) {
        const std::uint32_t* wiersz = z.Wiersz(int(y));
        std::uint32_t* p = cel + y * dy + x0 * dx;
        for (std::ptrdiff_t x = x0; x < x1; ++x, p += dx) *p = wiersz[x];
      }
    }
}
