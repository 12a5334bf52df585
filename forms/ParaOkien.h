// The pair's placement, in one place: the picture window's outer frame stands on the toolbar's,
// centred on it. Both directions go through here: a move of the toolbar places the picture
// window, a new size of the picture window places the toolbar where the pair fits the screen, and
// a manager that keeps the picture window elsewhere (at the screen's edge) brings the toolbar back
// under it. Positions are outer frames as the window manager reports them.
#pragma once
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>

#include "Polozenie.h"

class QRect;
class QWidget;
class TCzekanieNaRamki;
class TPilnowanieMiejsca;
class TRuchRamki;

class TParaOkien : public QObject {
 public:
  // Owned by the toolbar; the picture window is the toolbar's child window.
  TParaOkien(QWidget* glowna, QWidget* okienko);

  // The toolbar moved (or asks to be followed again): the picture window goes onto it.
  void PrzesunOkienko();
  // The picture window took a new size: the toolbar goes where the pair fits the screen.
  void WysrodkujGlowna();
  // The client size for a picture of this size: its own, or the largest of its shape that lets
  // the pair fit the screen's available area.
  QSize RozmiarKlienta(QSize obraz) const;
  // The toolbar was shown: once the manager has framed both, the pair is placed again, and from
  // then on the picture window follows the toolbar's frame at each step of a drag.
  void PoPokazaniuGlownej();

 private:
  QPoint MiejsceOkienka() const;
  // The same for the toolbar's outer frame given (read once by a caller that needs it too).
  QPoint MiejsceOkienka(const QRect& ramka) const;
  void WrocPodOkienko();

  QWidget* FGlowna;
  QPointer<QWidget> FOkienko;
  // The window manager frames the windows only after they are shown; until the frames are
  // known, their outer sizes are guesses, so the pair is centred again once they arrive.
  TCzekanieNaRamki* FCzekanieNaRamki = nullptr;
  // Moves of the picture window can cross late notices of earlier ones; its place is checked
  // once they settle (owned by the picture window).
  QPointer<TPilnowanieMiejsca> FPilnowanieOkienka;
  QPointer<TRuchRamki> FRuchRamki;
  TPowrotPary FPowrotPary;
};
