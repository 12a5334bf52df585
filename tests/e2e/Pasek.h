// Points on the toolbar window on the screen, from the literal table of where its controls must
// stand (not from the program's own table: a control the program puts elsewhere is then missed).
#pragma once
#include <QPoint>

#include "Harness.h"
#include "wspolne/PasekWzorcowy.h"

// The pixel (dx, dy) from control m's top-left corner; klient is the toolbar's client top-left
// on the screen, skala the screen's device pixel ratio.
inline QPoint NaPasku(QPoint klient, const PasekWzorcowy::TMiejsce& m, int dx, int dy, int skala = 1) {
  return klient + QPoint(m.Lewo + dx, m.Gora + dy) * skala;
}

// The middle of control m, where a person clicks it.
inline QPoint SrodekNaPasku(QPoint klient, const PasekWzorcowy::TMiejsce& m, int skala = 1) {
  return klient + QPoint(m.SrodekX(), m.SrodekY()) * skala;
}

// The middle of the palette cell in column kolumna (0..19) and row wiersz (0..2) of the palette on top.
inline QPoint KomorkaPalety(QPoint klient, int kolumna, int wiersz, int skala = 1) {
  constexpr int bok = PasekWzorcowy::BokKomorkiPalety;
  return NaPasku(klient, PasekWzorcowy::Zolta, bok * kolumna + bok / 2, bok * wiersz + bok / 2, skala);
}

// Takes a palette colour for the left button and returns it as the left preview shows it;
// white when the preview never changed.
inline QRgb KolorZPalety(const SesjaX& x, const TOknoX& glowna) {
  x.Kliknij(KomorkaPalety(glowna.Klient.topLeft(), 12, 1), 1);
  x.Xdotool({"mousemove", "0", "0"});
  QRgb lewy = 0xFFFFFFu;
  SesjaX::Czekaj([&] {
    lewy = x.Zrzut().pixel(NaPasku(glowna.Klient.topLeft(), PasekWzorcowy::LewyPodglad, 10, 10)) & 0xFFFFFFu;
    return lewy != 0xFFFFFFu;
  });
  return lewy;
}
