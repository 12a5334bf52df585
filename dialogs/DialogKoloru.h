// A colour dialog that keeps its own 16 custom colours for the run. QColorDialog's custom
// colours are one set for the whole application, so each use saves that set, puts its own in
// place and restores the set afterwards.
#pragma once
#include <QColor>
#include <QObject>

#include "Kolory.h"

class QWidget;

class TDialogKoloru : public QObject {
 public:
  explicit TDialogKoloru(QObject* wlasciciel = nullptr);

  // In: the colour shown selected. Out, after a confirmed run: the chosen colour.
  TColor Color = clBlack;

  // Runs the dialog modally; true when the user confirmed. Only a confirmed run keeps the
  // custom colours as the user left them.
  bool Execute(QWidget* wlasciciel);

  QColor Wlasne[16];

};
