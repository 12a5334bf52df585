// TInformacyjna: the modal About dialog: the program's name, picture, copyright, notice,
// credit, two links, OK and help.
#pragma once
#include <QDialog>
#include <QString>

#include "Jezyk.h"
#include "OknoDialogu.h"
#include "SpeedButton.h"

class QLabel;
class TLabel;
class TPanel;
class TVexURLLabel;
class TInformacyjna;

namespace Informacyjny {
extern TInformacyjna* Informacyjna;
extern TJezyk Jezyk;
extern QString PlikPomocy;
}  // namespace Informacyjny

class TInformacyjna : public TOknoDialogu {
 public:
  // Its texts in the language given.
  TInformacyjna(QWidget* wlasciciel, TJezyk jezyk);

  TLabel* Nazwa;
  TLabel* Copyrights;
  TSpeedButton* OK;
  TSpeedButton* Pomoc;
  TPanel* Ramka;
  QLabel* Ikona;
  TPanel* PLicencja;
  TLabel* Licencja;
  TPanel* PKontakt;
  TVexURLLabel* Mail;
  TVexURLLabel* Strona;
  TPanel* PTlumacz;

  // Sets Jezyk, PlikPomocy and the dialog's texts from that language's table.
  void UstawJezyk(TJezyk jezyk);
  void OKClick();
  void PomocClick();

 private:
  void FormCreate(TJezyk jezyk);
};
