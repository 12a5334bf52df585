// Preparing a page for colouring: a line drawing that is not clean (soft anti-aliased edges, grey,
// tinted, unevenly lit or noisy paper, small gaps in its outlines) becomes one whose lines are pure
// black and whose paper is pure white, so that the exact fill floods each area up to its lines.
//
//   TRodzajObrazu r = RodzajObrazu(widok);               // clean pictures are told in one pass
//   TRodzajObrazu r = PrzygotujStrone(zrodlo, cel);      // cel written only for rtStrona
//
// No setting: every threshold comes from the picture itself (its paper, its ink, its noise).
#pragma once
#include <cstdint>

#include "WidokPikseli.h"

enum TRodzajObrazu : std::uint8_t {
  rtCzysty,  // every pixel pure black or with a neighbour of its own colour: left bit for bit
  rtStrona,  // a line drawing to prepare
  rtInny     // a photograph, a painting, anything not told for a page with confidence: left as it is
};

// Whether every pixel is pure black (low 24 bits zero) or has one of its eight neighbours of
// exactly its colour (low 24 bits). Shipped pages, pictures saved after colouring with fills and
// hatches, and every prepared page are clean. One pass over the picture.
bool ObrazCzysty(const TWidokPikseli& obraz);

// Whether the picture may be a page to prepare: not clean, at least 16 x 16, its pixels without
// a neighbour of their colour mostly grey-ish and spread over it (not one small part, such as a
// stamped line of smoothed text). A few milliseconds for a big picture; PrzygotujStrone then
// decides for good.
bool MozeBycStrona(const TWidokPikseli& obraz);

struct TPrzebiegPrzygotowania {
  int ZamknieteLuki = 0;  // gaps closed by a stroke
  int GruboscLinii = 0;   // the lines' typical width in pixels, as measured
  std::uint64_t PikseleLinii = 0;
};

// Prepares `zrodlo` into `cel` (same size, other pixels; may be the same view). Returns the kind:
// only for rtStrona is `cel` written, and then it holds pure black (0x000000), white (0xFFFFFF)
// and the flat colours of areas that have their own, each pixel with a neighbour of its value,
// the fourth byte 0xFF. Preparing the result again gives rtCzysty.
TRodzajObrazu PrzygotujStrone(const TWidokPikseli& zrodlo, const TWidokPikseli& cel,
                              TPrzebiegPrzygotowania* przebieg = nullptr);
