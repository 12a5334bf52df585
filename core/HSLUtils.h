// Hue, saturation and lightness to TColor, as the palette bank computes its cells.
#pragma once
#include "Kolory.h"

namespace HSLUtils {

// Scale of the integer form: S and L run from 0 to HslScale, H from 0 to HslScale - 1.
extern int HslScale;

// Integer form: H / (HslScale - 1), S / HslScale, L / HslScale. Inputs are not clamped.
TColor ConvertHslRangeToColor(int H, int S, int L);
// Real form, components nominally in [0, 1].
TColor ConvertHslToColor(double H, double S, double L);
// One colour component, 0..255, for a hue shifted into [-1/3, 4/3].
int HueComponent(double m1, double m2, double h);

// Round(v * 255), halves to even, as if the product were taken in 80-bit extended precision.
// The product of a double and 255 has at most 61 significant bits, so extended precision holds
// it exactly; here it is rebuilt exactly from a fused multiply-add on any platform.
int Razy255Zaokraglone(double v);

}  // namespace HSLUtils
