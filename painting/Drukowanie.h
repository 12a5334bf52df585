// Printing the picture: the system's print dialog, then the picture whole on one page, centred,
// as large as the printable area allows with its aspect ratio kept.
#pragma once
#include <QImage>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;
struct TBitmapa;

// The picture as it goes on paper: the transparent colour, when the setting is on, becomes white.
QImage ObrazDoDruku(const TBitmapa& bitmapa);

// What is chosen before the dialog opens, so that the dialog shows it: landscape only for a
// picture wider than tall, and the document's name.
void PrzygotujDrukarke(QPrinter& drukarka, const TBitmapa& bitmapa);

// Prints the picture on one page of the printer as the dialog left it. The picture's own pixels
// are drawn at the place's size without smoothing; only a picture with more pixels than its place
// holds at the printer's resolution is reduced first, by area averaging. Throws EBlad: "Cannot
// create file %s" when the PDF file cannot be created, "Stream write error" when it is not written
// whole, komunikatBledu for any other failure. Nothing is printed for an empty picture.
void DrukujObraz(QPrinter& drukarka, const TBitmapa& bitmapa, const QString& komunikatBledu);

// Lets the user choose the printer and its settings; false when cancelled.
using TWyborDrukarki = std::function<bool(QPrinter& drukarka, QWidget* wlasciciel)>;
// The system's print dialog, modal to its owner, offering one page only.
bool DialogDrukowania(QPrinter& drukarka, QWidget* wlasciciel);

// The menu command: the choice (the print dialog), then the print. Nothing at all for an empty
// picture; nothing is printed when the choice is cancelled.
void Drukuj(QWidget* wlasciciel, const TBitmapa& bitmapa, const QString& komunikatBledu,
            const TWyborDrukarki& wybor = DialogDrukowania);

// Whether a PDF file was written whole: its tail names the cross-reference table where it is.
bool PlikPDFCaly(const QString& nazwaPliku);
