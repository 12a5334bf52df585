// The toolbar's commands that act on the picture as a whole: files, clipboard, printing, undo, help.
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

#include "Bledy.h"
#include "Drukowanie.h"
#include "Glowny.h"
#include "Okienkowy.h"
#include "PlikDialog.h"
#include "PlikPDF.h"
#include "PlikiObrazow.h"
#include "Pomoc.h"
#include "Tekstowy.h"
#include "UstawieniaTekstu.h"
#include "WolnaNazwa.h"
#include "WyborStrony.h"

using namespace Glowny;
using Okienkowy::Okienko;

namespace {

// The side bar's names of the colouring pages and of the child's own folder.
void NazwijMiejsca(TOpenDialog* dialog) {
  static const char* const Strony[] = {"Kolorowanki", "Colouring pages", "Disegni da colorare"};
  static const char* const Dziecka[] = {"Moje obrazki", "My pictures", "I miei disegni"};
  dialog->NazwaStron = QString::fromUtf8(Strony[Jezyk]);
  dialog->NazwaFolderuDziecka = QString::fromUtf8(Dziecka[Jezyk]);
}

// The dialogs are made when first needed, with the file types of the interface language.
TOpenDialog* Otwieranie(TGlowna* glowna) {
  if (glowna->Otwieranie) return glowna->Otwieranie;
  auto* dialog = new TOpenDialog(glowna);
  dialog->Options = ofHideReadOnly | ofPathMustExist | ofFileMustExist | ofEnableSizing;
  dialog->FilterIndex = 1;
  // Every picture first: the shipped pages are BMP and PNG, and so are the child's own saves; pages
  // from the web come as JPEG, WebP and PDF, and cameras name their photos in capitals.
  const QString wszystkie = QStringLiteral(
      " (*.bmp, *.png, *.jpg, *.webp, *.pdf)|*.bmp;*.png;*.jpg;*.jpeg;*.jpe;*.JPG;*.JPEG;*.JPE;*.webp;*.WEBP;*.pdf;*.PDF");
  const QString jpeg = QStringLiteral(" (*.jpg, *.jpeg)|*.jpg;*.jpeg;*.jpe;*.JPG;*.JPEG;*.JPE");
  const QString webp = QStringLiteral(" (*.webp)|*.webp;*.WEBP");
  const QString pdf = QStringLiteral(" (*.pdf)|*.pdf;*.PDF");
  switch (Jezyk) {
    case jzPolski:
      dialog->Filter = QStringLiteral("Wszystkie obrazki") + wszystkie +
                       QStringLiteral("|Bitmapy (*.bmp)|*.bmp|Pliki PNG (*.png)|*.png|Zdjęcia i obrazki JPEG") + jpeg +
                       QStringLiteral("|Obrazki WebP") + webp + QStringLiteral("|Dokumenty PDF") + pdf;
      dialog->PodpowiedzSiatki = QStringLiteral("Duże obrazki");
      break;
    case jzAngielski:
      dialog->Filter = QStringLiteral("All pictures") + wszystkie +
                       QStringLiteral("|Bitmaps (*.bmp)|*.bmp|PNG files (*.png)|*.png|JPEG pictures and photos") + jpeg +
                       QStringLiteral("|WebP pictures") + webp + QStringLiteral("|PDF documents") + pdf;
      dialog->PodpowiedzSiatki = QStringLiteral("Large pictures");
      break;
    case jzWloski:
      dialog->Filter = QStringLiteral("Tutte le immagini") + wszystkie +
                       QStringLiteral("|Bitmaps (*.bmp)|*.bmp|files PNG (*.png)|*.png|Immagini e foto JPEG") + jpeg +
                       QStringLiteral("|Immagini WebP") + webp + QStringLiteral("|Documenti PDF") + pdf;
      dialog->PodpowiedzSiatki = QStringLiteral("Immagini grandi");
      break;
  }
  NazwijMiejsca(dialog);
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
  NazwijMiejsca(dialog);
  // Asked before an existing file is replaced, with both pictures shown.
  switch (Jezyk) {
    case jzPolski:
      dialog->Zastapienie = {QStringLiteral("Pastelundia"),
                             QStringLiteral("Obrazek „%1” już jest w tym folderze. Zastąpić go nowym?"),
                             QStringLiteral("Teraz w pliku"), QStringLiteral("Nowy obrazek"), QStringLiteral("Tak"),
                             QStringLiteral("Nie")};
      break;
    case jzAngielski:
      dialog->Zastapienie = {QStringLiteral("Pastelundia"),
                             QStringLiteral("The picture “%1” is already in this folder. Replace it with the new one?"),
                             QStringLiteral("In the file now"), QStringLiteral("The new picture"), QStringLiteral("Yes"),
                             QStringLiteral("No")};
      break;
    case jzWloski:
      dialog->Zastapienie = {QStringLiteral("Pastelundia"),
                             QStringLiteral("Il disegno «%1» è già in questa cartella. Sostituirlo con quello nuovo?"),
                             QStringLiteral("Ora nel file"), QStringLiteral("Il disegno nuovo"), QStringLiteral("Sì"),
                             QStringLiteral("No")};
      break;
  }
  return glowna->Zapisywanie = dialog;
}

// What a save offers when no page was opened: "picture" as a child would say it.
QString SlowoObrazek() {
  switch (Jezyk) {
    case jzPolski: return QStringLiteral("Obrazek");
    case jzWloski: return QStringLiteral("Disegno");
    case jzAngielski: break;
  }
  return QStringLiteral("Picture");
}

}  // namespace

void TGlowna::OtworzClick() {
  TOpenDialog* dialog = ::Otwieranie(this);
  if (!dialog->Execute()) return;
  OtworzPlik(dialog->FileName);
}

void TGlowna::OtworzPlik(const QString& nazwa) {
  // Read completely first: a failure leaves the picture as it was.
  const TRodzajPliku rodzaj = RodzajPliku(nazwa);
  if (rodzaj == TRodzajPliku::PDF) {
    // A book: the child picks the page by its picture; a single page opens at once.
    const int stron = LiczbaStronPDF(nazwa);
    const int strona = stron == 1 ? 0 : TWyborStrony::Wybierz(this, nazwa, stron);
    if (strona < 0) return;
    Okienko->PrzyjmijObraz(WczytajStronePDF(nazwa, strona));
  } else {
    Okienko->PrzyjmijObraz(WczytajObraz(nazwa, rodzaj));
  }
  NazwaStrony = QFileInfo(nazwa).completeBaseName();
}

void TGlowna::ZapiszClick() {
  Okienko->DokonczPrzygotowanie();
  const TBitmapa& obraz = Okienko->Bitmapa();
  // An empty picture has nothing worth a file.
  if (obraz.Pusta()) return;
  TSaveDialog* dialog = ::Zapisywanie(this);
  dialog->NazwaPodstawowa =
      NazwaStrony.isEmpty() ? SlowoObrazek() : QString::fromStdString(PodstawaNazwy(NazwaStrony.toStdString()));
  dialog->Obraz = obraz.Piksele;
  const bool potwierdzony = dialog->Execute();
  // Shared only while the dialog runs: the next press must not copy the picture.
  dialog->Obraz = QImage();
  if (!potwierdzony) return;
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
  // No longer the page: a save offers the picture word.
  NazwaStrony.clear();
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
