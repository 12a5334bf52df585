// Pages larger than the screen: the size the picture window shows a picture at, so that the pair
// of windows (picture window standing on the toolbar) lies inside the screen's available area,
// and which picture pixels each device pixel of a reduced view shows.
#pragma once
#include <algorithm>
#include <cmath>

#include "Polozenie.h"

struct TRozmiar {
  int Szerokosc = 0, Wysokosc = 0;
  friend bool operator==(TRozmiar a, TRozmiar b) { return a.Szerokosc == b.Szerokosc && a.Wysokosc == b.Wysokosc; }
};

// Where the pair goes and how large the picture is shown.
struct TUlozenie {
  TRozmiar Klient;   // the picture window's client area: the picture's size, or smaller
  TPunkt Glowna;     // the toolbar's outer top-left corner
  TPunkt Okienko;    // the picture window's outer top-left corner
  bool Pomniejszony = false;  // the picture is shown scaled down
};

// Whether a rectangle lies inside the area.
constexpr bool Wewnatrz(const TMiejsceIRozmiar& a, int lewa, int gora, int szerokosc, int wysokosc) {
  return lewa >= a.Lewa && gora >= a.Gora && lewa + szerokosc <= a.Lewa + a.Szerokosc &&
         gora + wysokosc <= a.Gora + a.Wysokosc;
}

// Whether the pair, the toolbar's outer top-left corner at `miejsce`, lies inside the area.
inline bool ParaWewnatrz(TRozmiar glowna, TRozmiar okienko, TPunkt miejsce, const TMiejsceIRozmiar& dostepny) {
  return Wewnatrz(dostepny, miejsce.X, miejsce.Y, glowna.Szerokosc, glowna.Wysokosc) &&
         Wewnatrz(dostepny, LewaOkienka(miejsce.X, glowna.Szerokosc, okienko.Szerokosc),
                  GoraOkienka(miejsce.Y, okienko.Wysokosc), okienko.Szerokosc, okienko.Wysokosc);
}

// Where the toolbar goes for a picture window of outer size `okienko`: by the centring rule on the
// whole screen when the pair then lies inside the available area, otherwise by the same rule
// within the available area.
inline TPunkt MiejsceGlownej(TRozmiar glowna, TRozmiar okienko, TRozmiar ekran, TMiejsceIRozmiar dostepny) {
  const TPunkt naEkranie{LewaGlownej(ekran.Szerokosc, glowna.Szerokosc),
                         GoraGlownej(ekran.Wysokosc, glowna.Wysokosc, okienko.Wysokosc)};
  if (ParaWewnatrz(glowna, okienko, naEkranie, dostepny)) return naEkranie;
  return {dostepny.Lewa + LewaGlownej(dostepny.Szerokosc, glowna.Szerokosc),
          dostepny.Gora + GoraGlownej(dostepny.Wysokosc, glowna.Wysokosc, okienko.Wysokosc)};
}

// obraz: the picture's size; glowna: the toolbar's outer size; ramka: the picture window's outer
// size minus its client size; ekran: the whole screen; dostepny: its available area (without
// panels and docks).
// When the pair, at the picture's size and centred on the whole screen, lies inside the available
// area, that is the result. Otherwise the picture is shown at the largest size of its own aspect
// ratio (never above its own size) with which the pair fits the available area, and the pair is
// centred in that area by the same rule.
inline TUlozenie Uloz(TRozmiar obraz, TRozmiar glowna, TRozmiar ramka, TRozmiar ekran, TMiejsceIRozmiar dostepny) {
  TUlozenie u;
  u.Klient = obraz;
  auto okienko = [&] { return TRozmiar{u.Klient.Szerokosc + ramka.Szerokosc, u.Klient.Wysokosc + ramka.Wysokosc}; };
  const TPunkt naEkranie{LewaGlownej(ekran.Szerokosc, glowna.Szerokosc),
                         GoraGlownej(ekran.Wysokosc, glowna.Wysokosc, okienko().Wysokosc)};
  if (!ParaWewnatrz(glowna, okienko(), naEkranie, dostepny) && obraz.Szerokosc > 0 && obraz.Wysokosc > 0) {
    // The room left for the client area above the toolbar.
    const long long w = std::max(1, dostepny.Szerokosc - ramka.Szerokosc);
    const long long h = std::max(1, dostepny.Wysokosc - glowna.Wysokosc - ramka.Wysokosc);
    const long long pw = obraz.Szerokosc, ph = obraz.Wysokosc;
    if (pw > w || ph > h) {
      // The tighter side takes all its room; the other follows the aspect ratio, rounded.
      if (w * ph <= h * pw)
        u.Klient = {static_cast<int>(w), static_cast<int>((w * ph * 2 + pw) / (pw * 2))};
      else
        u.Klient = {static_cast<int>((h * pw * 2 + ph) / (ph * 2)), static_cast<int>(h)};
      u.Klient.Szerokosc = std::max(1, u.Klient.Szerokosc);
      u.Klient.Wysokosc = std::max(1, u.Klient.Wysokosc);
    }
  }
  u.Pomniejszony = !(u.Klient == obraz);
  u.Glowna = MiejsceGlownej(glowna, okienko(), ekran, dostepny);
  u.Okienko = {LewaOkienka(u.Glowna.X, glowna.Szerokosc, okienko().Szerokosc), GoraOkienka(u.Glowna.Y, okienko().Wysokosc)};
  return u;
}

// A reduced view: device pixel d of a view `urzadzen` device pixels long shows the picture pixels
// p (of `pikseli`) whose centres fall inside it, [Od, Do). When the view is larger than the
// picture a device pixel may hold no centre; it shows the picture pixel under its own centre.
struct TPrzedzial {
  int Od = 0, Do = 0;
};

// The picture pixel under the centre of device pixel d, at `skala` device pixels per picture
// pixel (counted from the picture's corner, not clamped to it); a centre on the border between two
// picture pixels gives the first. Every path that shows or presses a scaled picture asks this.
inline int PikselPodSrodkiem(int d, double skala) { return static_cast<int>(std::ceil((d + 0.5) / skala - 1e-9)) - 1; }

// The same for a view `urzadzen` device pixels long of `pikseli` picture pixels, inside the picture.
inline int PikselPodSrodkiem(int d, int urzadzen, int pikseli) {
  const int srodek = PikselPodSrodkiem(d, static_cast<double>(urzadzen) / pikseli);
  return std::min(std::max(srodek, 0), pikseli - 1);
}

inline TPrzedzial PikseleUrzadzenia(int d, int urzadzen, int pikseli) {
  const double s = static_cast<double>(urzadzen) / pikseli;
  auto poczatek = [&](int u) { return static_cast<int>(std::ceil(u / s - 0.5 - 1e-9)); };
  TPrzedzial p{std::max(0, poczatek(d)), std::min(pikseli, poczatek(d + 1))};
  if (p.Od >= p.Do) {
    p.Od = PikselPodSrodkiem(d, urzadzen, pikseli);
    p.Do = p.Od + 1;
  }
  return p;
}

// The picture pixel a press on device pixel d lands on: the one under its centre, which is one
// of the pixels that device pixel shows.
inline int PikselNacisniecia(int d, int urzadzen, int pikseli) { return PikselPodSrodkiem(d, urzadzen, pikseli); }
