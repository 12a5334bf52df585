// TTekstowa: the modal text dialog. Prepares the one line of text that OK stamps onto the picture.
#pragma once
#include <QDialog>
#include <QString>

#include "Jezyk.h"

class TTekstowa;

namespace Tekstowy {
extern TTekstowa* Tekstowa;
extern TJezyk Jezyk;
extern QString PrzykladowyTekst;
}  // namespace Tekstowy

class TTekstowa : public QDialog {
 public:
  explicit TTekstowa(QWidget* wlasciciel);

  void UstawJezyk();

 private:
  void FormCreate();
};
