// A font dialog of the classic kind: face, style, size, effects with underline, strike-out and
// the 16-colour list, script and sample. Unlike QFontDialog it reports whether the user touched
// the script list and the colour list, which the text dialog's font rules need.
#pragma once
#include <QDialog>

#include "Czcionka.h"
#include "Jezyk.h"

struct TTekstyCzcionki;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

class TDialogCzcionki : public QDialog {
 public:
  // Its texts in the language given (English for any other).
  TDialogCzcionki(QWidget* wlasciciel, TJezyk jezyk);

  // In: the font to start from. Out, after a confirmed run: the chosen face and size, bold when
  // the chosen weight is above 400, the effects, the script list's character set and the
  // colour list's colour (the caller decides which of the last two to take).
  TCzcionka Czcionka;

  // Runs the dialog; true when the user confirmed.
  bool Wykonaj();
  bool ZmienionoSkrypt() const { return FZmienionoSkrypt; }
  bool ZmienionoKolor() const { return FZmienionoKolor; }

  // The 16 colours of the classic list, in its order.
  static const TColor Kolory[16];

  // The controls, reachable for tests that play the user.
  QLineEdit* EdycjaKroju;
  QListWidget* Kroje;
  QListWidget* Style;
  QLineEdit* EdycjaRozmiaru;
  QListWidget* Rozmiary;
  QCheckBox* Przekreslenie;
  QCheckBox* Podkreslenie;
  QComboBox* Kolor;
  QComboBox* Skrypt;
  QLabel* Przyklad;

 private:
  void Pokaz();
  void KrojWybrany();
  void KrojWpisany();
  void RozmiarWybrany();
  void KolorZmieniony();
  void SkryptZmieniony();
  void WypelnijSkrypty(std::uint8_t zestawZnakow);
  void OdswiezPrzyklad();
  TCzcionka Wybrana() const;

  const TTekstyCzcionki* FTeksty;  // in the interface language
  bool FZmienionoSkrypt = false;
  bool FZmienionoKolor = false;
  bool FWypelnianie = false;
};
