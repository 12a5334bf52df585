// The file dialogs' side bar, as a child finds it: the colouring pages and the child's own folder
// under names of the interface language and with pictures of their own, and the dialogs' confirm
// and cancel buttons with a tick and a cross, so that they can be told apart without reading.
#pragma once
#include <QIcon>
#include <QList>
#include <QString>
#include <QUrl>

class QFileDialog;

struct TMiejscePaska {
  QString Folder;
  QString Nazwa;
  QIcon Ikona;
};

// Adds the folders that exist to the end of the dialog's side bar (each once, whatever Qt carried
// over from the last dialog), removes those given in bez, and shows each under its own name and icon.
void UstawPasekBoczny(QFileDialog* dialog, const QList<TMiejscePaska>& miejsca, const QStringList& bez = {});
// What a row of the side bar shows: its name and its icon (tests read it; Qt writes the folder's
// own name into the side bar's model).
struct TWierszPaska {
  QUrl Adres;
  QString Nazwa;
  QIcon Ikona;
};
QList<TWierszPaska> WierszePaska(QFileDialog* dialog);
// The tick on the Open or Save button and the cross on Cancel.
void OznaczPrzyciski(QFileDialog* dialog);
