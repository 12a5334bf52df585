#include "HSLUtils.h"

#include <cmath>

namespace HSLUtils {

int HslScale = 240;

namespace {

// Every step runs in the widest type at hand (80-bit extended with g++ on x86); the results
// are held as doubles between the steps. Where long double is double the palette is the same:
// none of its 420 inputs lies near a half.
using Rozszerzona = long double;

constexpr Rozszerzona Trzecia = 1.0L / 3;
constexpr Rozszerzona DwieTrzecie = 2.0L / 3;

double Zapisz(Rozszerzona x) { return static_cast<double>(x); }

}  // namespace

int Razy255Zaokraglone(double v) {
  const double przyblizony = v * 255.0;
  const double reszta = std::fma(v, 255.0, -przyblizony);  // exact: przyblizony + reszta == v * 255
  const double dol = std::floor(przyblizony);
  if (przyblizony - dol == 0.5 && reszta != 0.0) return static_cast<int>(reszta > 0 ? dol + 1 : dol);
  return static_cast<int>(std::nearbyint(przyblizony));  // default rounding: halves to even
}

int HueComponent(double m1, double m2, double h) {
  if (h < 0)
    h = Zapisz(static_cast<Rozszerzona>(h) + 1);
  else if (h > 1)
    h = Zapisz(static_cast<Rozszerzona>(h) - 1);
  const Rozszerzona x = h;
  double v;
  if (6 * x < 1)
    v = Zapisz(m1 + (static_cast<Rozszerzona>(m2) - m1) * x * 6);
  else if (2 * x < 1)
    v = m2;
  else if (3 * x < 2)
    v = Zapisz(m1 + (static_cast<Rozszerzona>(m2) - m1) * (DwieTrzecie - x) * 6);
  else
    v = m1;
  return Razy255Zaokraglone(v);
}

TColor ConvertHslToColor(double H, double S, double L) {
  if (S == 0) {
    const int v = Razy255Zaokraglone(L);
    return RGB(v, v, v);
  }
  const Rozszerzona s = S, l = L;
  const double m2 = l <= 0.5L ? Zapisz(l * (1 + s)) : Zapisz((l + s) - l * s);
  const double m1 = Zapisz(2 * l - m2);
  const int r = HueComponent(m1, m2, Zapisz(H + Trzecia));
  const int g = HueComponent(m1, m2, H);
  const int b = HueComponent(m1, m2, Zapisz(H - Trzecia));
  return RGB(r, g, b);
}

TColor ConvertHslRangeToColor(int H, int S, int L) {
  const double h = Zapisz(static_cast<Rozszerzona>(H) / (HslScale - 1));
  const double s = Zapisz(static_cast<Rozszerzona>(S) / HslScale);
  const double l = Zapisz(static_cast<Rozszerzona>(L) / HslScale);
  return ConvertHslToColor(h, s, l);
}

}  // namespace HSLUtils
