// The toolbar's commands that act on the picture as a whole: files, clipboard, printing, undo, help.
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>

#include "Bledy.h"
#include "Drukowanie.h"
#include "Glowny.h"
#include "Okienkowy.h"
#include "PlikDialog.h"
#include "PlikiObrazow.h"
#include "Pomoc.h"
#include "Tekstowy.h"
#include "UstawieniaTekstu.h"

using namespace Glowny;
using Okienkowy::Okienko;

namespace {

// The dialogs are made when first needed, with the file types of the interface language.
TOpenDialog* Otwieranie(TGlowna* glowna) {
  if (glowna->Otwieranie) return glowna->Otwieranie;
  auto* dialog = new TOpenDialog(glowna);
  dialog->Options = ofHideReadOnly | ofPathMustExist | ofFileMustExist | ofEnableSizing;
  dialog->FilterIndex = 1;
  // Every picture first: the shipped pages are BMP and PNG, and so are the child's own saves.
  switch (Jezyk) {
    case jzPolski:
      dialog->Filter = QStringLiteral(
          "Wszystkie obrazki (*.bmp, *.png)|*.bmp;*.png|Bitmapy (*.bmp)|*.bmp|Pliki PNG (*.png)|*.png");
      break;
    case jzAngielski:
      dialog->Filter = QStringLiteral("All pictures (*.bmp, *.png)|*.bmp;*.png|Bitmaps (*.bmp)|*.bmp|PNG files (*.png)|*.png");
      break;
    case jzWloski:
      dialog->Filter = QStringLiteral(
          "Tutte le immagini (*.bmp, *.png)|*.bmp;*.png|Bitmaps (*.bmp)|*.bmp|files PNG (*.png)|*.png");
      break;
  }
  return glowna->Otwieranie = dialog;
}

TSaveDialog* Zapisywanie(TGlowna* glowna) {
  if (glowna->Zapisywanie) return glowna->Zapisywanie;
  auto* dialog = new TSaveDialog(glowna);
  dialog->Options = ofHideReadOnly | ofEnableSizing;
  dialog->FilterIndex = 1;
  dialog->DefaultExt = QStringLiteral("bmp");
  dialog->Filter = Jezyk == jzPolski ? QStringLiteral("Bitmapa (*.bmp)|*.bmp|Plik PNG (*.png)|*.png")
                                     : QStringLiteral("Bitmaps (*.bmp)|*.bmp|PNG files (*.png)|*.png");
  return glowna->Zapisywanie = dialog;
}

// From the last "." to the end, provided no folder separator or drive colon follows it.
QString Rozszerzenie(const QString& nazwaPliku) {
  const qsizetype kropka = nazwaPliku.lastIndexOf(QLatin1Char('.'));
  if (kropka < 0) return {};
  const QString reszta = nazwaPliku.mid(kropka);
  if (reszta.contains(QLatin1Char('\\')) || reszta.contains(QLatin1Char(':')) || reszta.contains(QLatin1Char('/')))
    return {};
  return reszta;
}

}  // namespace

void TGlowna::OtworzClick() {
  TOpenDialog* dialog = ::Otwieranie(this);
  if (!dialog->Execute()) return;
  OtworzPlik(dialog->FileName);
}

bool TGlowna::PlikObrazu(const QString& nazwa) {
  const QString rozszerzenie = Rozszerzenie(nazwa);
  return rozszerzenie == QLatin1String(".bmp") || rozszerzenie == QLatin1String(".png");
}

void TGlowna::OtworzPlik(const QString& nazwa) {
  const QString rozszerzenie = Rozszerzenie(nazwa);
  // Read completely first: a failure leaves the picture as it was.
  if (rozszerzenie == QLatin1String(".bmp"))
    Okienko->PrzyjmijObraz(WczytajBMP(nazwa));
  else if (rozszerzenie == QLatin1String(".png"))
    Okienko->PrzyjmijObraz(WczytajPNG(nazwa));
}

void TGlowna::ZapiszClick() {
  Okienko->DokonczPrzygotowanie();
  const TBitmapa& obraz = Okienko->Bitmapa();
  // An empty picture has nothing worth a file.
  if (obraz.Pusta()) return;
  TSaveDialog* dialog = ::Zapisywanie(this);
  if (!dialog->Execute()) return;
  if (dialog->FilterIndex == 1) {
    dialog->DefaultExt = QStringLiteral("bmp");
    ZapiszBMP(obraz, dialog->FileName);
  } else if (dialog->FilterIndex == 2) {
    dialog->DefaultExt = QStringLiteral("png");
    ZapiszPNG(obraz, dialog->FileName);
  }
}

void TGlowna::Kopiuj1Click() {
  Okienko->DokonczPrzygotowanie();
  const TBitmapa& obraz = Okienko->Bitmapa();
  // Copying nothing would only empty the clipboard.
  if (obraz.Pusta()) return;
  // A copy of its own: sharing the picture's pixels would make the next press copy them all.
  QGuiApplication::clipboard()->setImage(obraz.Piksele.copy());
}

void TGlowna::Wklej1Click() {
  const QMimeData* dane = QGuiApplication::clipboard()->mimeData();
  if (!dane || !dane->hasImage()) return;
  const QImage obraz = qvariant_cast<QImage>(dane->imageData());
  if (obraz.isNull()) throw EBlad("Unsupported clipboard format");
  SprawdzRozmiarObrazu(obraz.width(), obraz.height());
  TBitmapa nowa;
  nowa.Piksele = Do32Bitow(obraz);
  if (nowa.Piksele.isNull()) throw EBlad("Not enough memory for the picture");
  // Only the pixels are replaced; the transparency setting stays with the picture.
  nowa.Przezroczystosc = Okienko->Bitmapa().Przezroczystosc;
  Okienko->PrzyjmijObraz(std::move(nowa));
}

// Prints a copy; the picture, the snapshot and the settings stay as they are.
void TGlowna::Drukuj1Click() {
  Okienko->DokonczPrzygotowanie();
  Drukuj(this, Okienko->Bitmapa(), KomunikatBleduDrukowania);
}

void TGlowna::Przygotuj1Click() {
  const QString folder = MiejsceUstawien().Zapis;
  QDir().mkpath(folder);
  ZapiszPrzygotowanie(folder.toUtf8().toStdString(), Przygotuj1->isChecked());
}

void TGlowna::CofnijClick() {
  // Pixels, size and transparency setting; the snapshot itself stays, so undo again changes nothing.
  Okienko->Cofnij();
}

void TGlowna::PomocClick() { OtworzPomoc(this, PlikPomocy, KomunikatBrakuPomocy, TytulBledu); }
