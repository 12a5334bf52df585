// The windows with the settings in a folder of the test's own and one colour and style in each
// button's slot, for the tests of the picture's changes and their snapshot.
#pragma once
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTemporaryDir>

#include "Glowny.h"
#include "Okienkowy.h"
#include "SpeedButton.h"
#include "Srodowisko.h"
#include "Tekstowy.h"

class OknaZmian : public OknaProgramu {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FFolder.isValid());
    UstawFolderUstawien(FFolder.path());  // the text dialog writes its settings on OK
    OknaProgramu::SetUp();
    Glowny::Glowna->KolorLewy = clRed;
    Glowny::Glowna->StylLewy = bsSolid;
    Glowny::Glowna->KolorPrawy = clBlue;
    Glowny::Glowna->StylPrawy = bsDiagCross;
  }
  void TearDown() override {
    OknaProgramu::TearDown();
    UstawFolderUstawien(QString());
  }
  static void Kliknij(void (TGlowna::*polecenie)()) { Chronione([&] { (Glowny::Glowna->*polecenie)(); }); }
  static void Stempel(const QString& tekst) {
    Tekstowy::Tekstowa->Tekst->setText(tekst);
    Tekstowy::Tekstowa->GornyLewy->click();
    Tekstowy::Tekstowa->OKClick();
  }
  static void Wklej(const TBitmapa& obraz) {
    QGuiApplication::clipboard()->setImage(obraz.Piksele);
    Kliknij(&TGlowna::Wklej1Click);
  }
  QTemporaryDir FFolder;
};
