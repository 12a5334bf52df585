// TInformacyjna: the modal About dialog.
#pragma once
#include <QDialog>
#include <QString>

#include "Jezyk.h"

class TInformacyjna;

namespace Informacyjny {
extern TInformacyjna* Informacyjna;
extern TJezyk Jezyk;
extern QString PlikPomocy;
}  // namespace Informacyjny

class TInformacyjna : public QDialog {
 public:
  explicit TInformacyjna(QWidget* wlasciciel);

  void UstawJezyk();

 private:
  void FormCreate();
};
