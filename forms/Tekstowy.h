// TTekstowa: the modal text dialog. Prepares the one line of text that OK stamps onto the picture.
// The choices live in the controls: the text in Tekst, the font and both colours in Podglad,
// the position in the button that is down. Every close writes them to the settings file.
#pragma once
#include <QDialog>
#include <QString>
#include <functional>

#include "Jezyk.h"
#include "OknoDialogu.h"
#include "UstawieniaTekstu.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class TDialogCzcionki;
class TDialogKoloru;
class TPodglad;
class TSpeedButton;
class TTekstowa;
class TZmianaObrazu;

// Where OK's stamp goes: the picture window's change of the picture.
using TCelStempla = std::function<void(TZmianaObrazu& stempel)>;

namespace Tekstowy {
extern TTekstowa* Tekstowa;
extern TJezyk Jezyk;
extern QString PrzykladowyTekst;
}  // namespace Tekstowy

// Where the settings file is read from and written to (folders ending in '/').
struct TMiejsceUstawien {
  QString Odczyt;
  QString Zapis;
};
// For a program run where it was built or copied: the executable's folder whenever this user can
// write the settings file there (or, when there is none, create it in that folder). Otherwise, and
// always for an installed program: the user's own folder, read from when the file is there and,
// until it is, the given program folder read instead (installed: the data folder, where an
// administrator may put starting settings).
TMiejsceUstawien WybierzMiejsceUstawien(const QString& folderProgramu, const QString& folderUzytkownika,
                                        bool zainstalowany = false);
// Whether the executable's folder (ending in '/') is where an install put it: PREFIX/bin, with the
// data in PREFIX/share/pastelundia.
bool ProgramZainstalowany(const QString& folderProgramu);
// The user's own settings folder: $XDG_CONFIG_HOME/Pastelundia/ (~/.config by default).
QString FolderUzytkownika();
// The place chosen for this run, decided once, when the text dialog is built at start-up.
// Tests may give one folder for both reading and writing (an empty folder ends that).
TMiejsceUstawien MiejsceUstawien();
void UstawFolderUstawien(const QString& folder);

class TTekstowa : public TOknoDialogu {
 public:
  // Its texts in the language given; OK stamps through `cel`.
  TTekstowa(QWidget* wlasciciel, TJezyk jezyk, TCelStempla cel);

  TSpeedButton* OK;
  TSpeedButton* Anuluj;
  QLineEdit* Tekst;
  TSpeedButton* Czcionka;
  TSpeedButton* KolorCzcionki;
  TSpeedButton* KolorTla;
  TPodglad* Podglad;
  QGroupBox* Polozenie;
  TSpeedButton* GornyLewy;
  QLabel* Pozycja;
  TSpeedButton* GornySrodkowy;
  TSpeedButton* GornyPrawy;
  TSpeedButton* DolnyLewy;
  TSpeedButton* DolnySrodkowy;
  TSpeedButton* DolnyPrawy;
  TDialogCzcionki* DCzcionka = nullptr;  // built on first use
  TDialogKoloru* DKolorTla;
  TDialogKoloru* DKolorCzcionki;

  // Shown modally from the toolbar; the result means nothing.
  int ShowModal() { return exec(); }

  // Sets Jezyk, PrzykladowyTekst and the dialog's texts from that language's table.
  void UstawJezyk(TJezyk jezyk);
  void TekstChange();
  void CzcionkaClick();
  void KolorCzcionkiClick();
  void KolorTlaClick();
  void OKClick();
  void AnulujClick();
  void FormClose();

  // The six position buttons in the order of TPolozenieTekstu.
  TSpeedButton* PrzyciskPolozenia(TPolozenieTekstu polozenie) const;
  // The position of the first button that is down.
  TPolozenieTekstu WybranePolozenie() const;

 protected:
  void closeEvent(QCloseEvent* zdarzenie) override;

 private:
  void FormCreate(TJezyk jezyk);

  TCelStempla FCel;
};
