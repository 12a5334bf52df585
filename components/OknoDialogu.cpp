/*
 * Applies a title, a fixed size and the shared font to a dialog.
 */
#include "OknoDialogu.h"

#include "Czcionka.h"

void UstawDialog(QDialog& dialog, const QString& tytul, int szerokosc, int wysokosc) {
  dialog.setWindowTitle(tytul);
  dialog.setFixedSize(szerokosc, wysokosc);
  dialog.setFont(CzcionkaMSSansSerif(11));
}
