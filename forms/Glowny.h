// TGlowna: the main toolbar window. Owns the paint slots and every command of the program.
#pragma once
#include <QString>
#include <QMargins>
#include <QWidget>

class QTimer;
class TOpenDialog;
class TSaveDialog;

#include "Jezyk.h"
#include "Kolory.h"

class TGlowna;

namespace Glowny {
extern TGlowna* Glowna;
extern TJezyk Jezyk;
extern QString KomunikatBrakuPomocy;
extern QString TytulBledu;
extern QString PlikPomocy;
constexpr TColor KolorRamki = 0xFFFFFF;
constexpr TColor KolorZaznaczenia = 0xFFFFFF;
}  // namespace Glowny

class TGlowna : public QWidget {
 public:
  TGlowna();

  // The paint slots: what the left and the right mouse button paint with.
  TColor KolorLewy = clWhite;
  TColor KolorPrawy = clWhite;
  TBrushStyle StylLewy = bsSolid;
  TBrushStyle StylPrawy = bsSolid;

  void UstawJezyk();
  void FormMove();
  void ZamknijClick();

  // Commands on the picture (GlownyPolecenia.cpp).
  void OtworzClick();
  void ZapiszClick();
  void CofnijClick();
  void Kopiuj1Click();
  void Wklej1Click();
  void PomocClick();

  // The file dialogs, built the first time they are needed.
  TOpenDialog* Otwieranie = nullptr;
  TSaveDialog* Zapisywanie = nullptr;

 protected:
  void moveEvent(QMoveEvent* zdarzenie) override;
  void closeEvent(QCloseEvent* zdarzenie) override;
  void showEvent(QShowEvent* zdarzenie) override;

 private:
  void FormCreate();
  void SprawdzRamki();

  // The window manager frames the windows only after they are shown; until the frames are
  // known, their outer sizes are guesses, so the pair is centred again once they arrive.
  QTimer* FCzekanieNaRamki = nullptr;
  QMargins FRamki[2];
  int FProbyRamek = 0;
};
