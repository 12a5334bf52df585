// TInformacyjna: the modal About dialog: the program's name, picture, copyright, notice,
// credit, two links, OK and help.
#pragma once
#include <QDialog>
#include <QMargins>
#include <QString>

#include "Jezyk.h"
#include "SpeedButton.h"

class QLabel;
class QTimer;
class TLabel;
class TPanel;
class TVexURLLabel;
class TInformacyjna;

namespace Informacyjny {
extern TInformacyjna* Informacyjna;
extern TJezyk Jezyk;
extern QString PlikPomocy;
}  // namespace Informacyjny

class TInformacyjna : public QDialog {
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

  void setVisible(bool widoczne) override;

 protected:
  void keyPressEvent(QKeyEvent* zdarzenie) override;

 private:
  void FormCreate();
  void WysrodkujNaPulpicie();
  void SprawdzRamke();

  bool FPokazane = false;
  // The window manager frames the dialog only once it is shown: until then its outer size is a
  // guess, so the first centring is done again when the frame is known.
  QTimer* FCzekanieNaRamke = nullptr;
  QMargins FRamka;
  int FProbyRamki = 0;
};
