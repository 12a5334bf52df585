/*
 * Lends this object's colours to Qt's shared custom slots around one modal run, taking the slots'
 * contents back only on confirmation.
 */
#include "DialogKoloru.h"

#include <QColorDialog>

#include "KoloryQt.h"

TDialogKoloru::TDialogKoloru(QObject* wlasciciel) : QObject(wlasciciel) {
  // Every run starts with empty (white) custom colours, as the classic dialog shows them.
  for (QColor& kolor : Wlasne) kolor = Qt::white;
}

bool TDialogKoloru::Execute(QWidget* wlasciciel) {
  QColor wspolne[16];
  for (int i = 0; i < 16; ++i) {
    wspolne[i] = QColorDialog::customColor(i);
    QColorDialog::setCustomColor(i, Wlasne[i]);
  }
  QColorDialog dialog(KolorQt(Color), wlasciciel);
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  const bool potwierdzony = dialog.exec() == QDialog::Accepted;
  if (potwierdzony) {
    Color = KolorZQt(dialog.selectedColor());
    for (int i = 0; i < 16; ++i) Wlasne[i] = QColorDialog::customColor(i);
  }
  // Has to come after the read-back above, because it overwrites the slots that loop reads; a
  // cancelled run also passes here, with Wlasne unchanged.
  for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, wspolne[i]);
  return potwierdzony;
}
