// Points on the toolbar window on the screen, from its one layout table.
#pragma once
#include <QPoint>

#include "UkladGlownej.h"

// The pixel (dx, dy) from control m's top-left corner; klient is the toolbar's client top-left
// on the screen, skala the screen's device pixel ratio.
inline QPoint NaPasku(QPoint klient, const UkladGlownej::TMiejsce& m, int dx, int dy, int skala = 1) {
  return klient + QPoint(m.Lewo + dx, m.Gora + dy) * skala;
}

// The middle of control m, where a person clicks it.
inline QPoint SrodekNaPasku(QPoint klient, const UkladGlownej::TMiejsce& m, int skala = 1) {
  return klient + QPoint(m.SrodekX(), m.SrodekY()) * skala;
}

// The middle of the palette cell in column kolumna (0..19) and row wiersz (0..2) of the palette on top.
inline QPoint KomorkaPalety(QPoint klient, int kolumna, int wiersz, int skala = 1) {
  constexpr int bok = UkladGlownej::BokKomorkiPalety;
  return NaPasku(klient, UkladGlownej::Zolta, bok * kolumna + bok / 2, bok * wiersz + bok / 2, skala);
}
