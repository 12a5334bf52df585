// A photo's orientation as EXIF gives it (tag 0x0112), and the turn that shows it upright.
// Plain C++: the JPEG reader in io/ hands in the APP1 segment and the decoded pixels.
#pragma once
#include <cstddef>
#include <cstdint>

#include "WidokPikseli.h"

// The orientation in an APP1 segment's payload (from "Exif\0\0" on): 1 to 8, or 1 when the
// payload is no EXIF, is damaged, or names no valid orientation. Reads only inside the n bytes.
int OrientacjaExif(const std::uint8_t* dane, std::size_t n);

// Orientations 5 to 8 swap width and height.
inline bool ZamieniaBoki(int orientacja) { return orientacja >= 5 && orientacja <= 8; }

// Writes the w x h source turned upright into cel, whose size must be the turned one
// (h x w for 5 to 8). 1 is a plain copy; 2 mirrors left to right, 3 turns by 180 degrees, 4 mirrors
// top to bottom, 5 transposes, 6 turns clockwise, 7 transposes across the other diagonal,
// 8 turns anticlockwise.
void Orientuj(const TWidokPikseli& zrodlo, const TWidokPikseli& cel, int orientacja);
