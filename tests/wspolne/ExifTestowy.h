// An EXIF block (an APP1 segment's payload) made for a test: the orientation tag among others,
// in Intel or Motorola byte order. Plain C++, for the core's tests and the JPEG files alike.
#pragma once
#include <cstdint>
#include <vector>

inline std::vector<std::uint8_t> ExifOrientacji(int orientacja, bool motorola = false, unsigned typ = 3) {
  std::vector<std::uint8_t> d = {'E', 'x', 'i', 'f', 0, 0};
  auto u16 = [&](unsigned v) {
    const std::uint8_t a = std::uint8_t(v >> 8), b = std::uint8_t(v & 0xFF);
    if (motorola) d.push_back(a), d.push_back(b);
    else d.push_back(b), d.push_back(a);
  };
  auto u32 = [&](std::uint32_t v) {
    if (motorola) u16(v >> 16), u16(v & 0xFFFF);
    else u16(v & 0xFFFF), u16(v >> 16);
  };
  d.push_back(motorola ? 'M' : 'I');
  d.push_back(motorola ? 'M' : 'I');
  u16(42);
  u32(8);
  // Two entries, the orientation second: a reader must walk the directory.
  u16(2);
  u16(0x0128), u16(3), u32(1), u16(2), u16(0);
  u16(0x0112), u16(typ), u32(1), u16(unsigned(orientacja)), u16(0);
  u32(0);
  return d;
}
