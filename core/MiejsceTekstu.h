// Where a stamped text goes on the picture: two pixels from the edges it sits against.
#pragma once
#include "Polozenie.h"
#include "UstawieniaTekstu.h"

// W, H: the picture's size; TW, TH: the text's. The centred x halves each width on its own.
constexpr TPunkt MiejsceTekstu(TPolozenieTekstu polozenie, int W, int H, int TW, int TH) {
  TPunkt p;
  switch (polozenie) {
    case ptGornyLewy:
    case ptDolnyLewy: p.X = 2; break;
    case ptGornySrodkowy:
    case ptDolnySrodkowy: p.X = W / 2 - TW / 2; break;
    case ptGornyPrawy:
    case ptDolnyPrawy: p.X = W - TW - 2; break;
  }
  p.Y = polozenie <= ptGornyPrawy ? 2 : H - TH - 2;
  return p;
}
