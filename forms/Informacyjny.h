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
  explicit TInformacyjna(QWidget* wlasciciel);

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

  void UstawJezyk();
  void OKClick();
  void PomocClick();


 protected:
  void keyPressEvent(QKeyEvent* zdarzenie) override;

 private:
  void FormCreate();

  // The window manager frames the dialog only once it is shown: until then its outer size is a
  // guess, so the first centring is done again when the frame is known.
};
