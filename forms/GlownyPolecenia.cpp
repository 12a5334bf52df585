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
#include "Teksty.h"
#include "UstawieniaTekstu.h"
#include "WolnaNazwa.h"
#include "WyborStrony.h"

using namespace Glowny;
using Okienkowy::Okienko;

namespace {

QString Q(const std::string& tekst) { return QString::fromStdString(tekst); }

// The side bar's names of the colouring pages and of the child's own folder.
void NazwijMiejsca(TOpenDialog* dialog, const TTekstyPlikow& t) {
  dialog->NazwaStron = Q(t.Strony);
  dialog->NazwaFolderuDziecka = Q(t.FolderDziecka);
}

// The dialogs are made when first needed, with the file types of the interface language.
TOpenDialog* DialogOtwierania(TGlowna* glowna) {
  if (glowna->Otwieranie) return glowna->Otwieranie;
  const TTekstyPlikow& t = Teksty(Jezyk).Pliki;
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
  dialog->Filter = Q(t.WszystkieObrazki) + wszystkie + QLatin1Char('|') + Q(t.Bitmapy) +
                   QStringLiteral(" (*.bmp)|*.bmp|") + Q(t.PlikiPNG) + QStringLiteral(" (*.png)|*.png|") + Q(t.JPEG) +
                   jpeg + QLatin1Char('|') + Q(t.WebP) + webp + QLatin1Char('|') + Q(t.PDF) + pdf;
  dialog->PodpowiedzSiatki = Q(t.PodpowiedzSiatki);
  NazwijMiejsca(dialog, t);
  return glowna->Otwieranie = dialog;
}

TSaveDialog* DialogZapisywania(TGlowna* glowna) {
  if (glowna->Zapisywanie) return glowna->Zapisywanie;
  const TTekstyPlikow& t = Teksty(Jezyk).Pliki;
  auto* dialog = new TSaveDialog(glowna);
  dialog->Options = ofHideReadOnly | ofEnableSizing;
  dialog->FilterIndex = 1;
  dialog->DefaultExt = QStringLiteral("bmp");
  dialog->Filter = Q(t.BitmapaZapisu) + QStringLiteral(" (*.bmp)|*.bmp|") + Q(t.PlikPNGZapisu) +
                   QStringLiteral(" (*.png)|*.png");
  NazwijMiejsca(dialog, t);
  // Asked before an existing file is replaced, with both pictures shown.
  dialog->Zastapienie = {Q(t.TytulZastapienia), Q(t.PytanieZastapienia), Q(t.WPliku), Q(t.Nowy), Q(t.Tak), Q(t.Nie)};
  return glowna->Zapisywanie = dialog;
}

}  // namespace

void TGlowna::OtworzClick() {
  TOpenDialog* dialog = DialogOtwierania(this);
  if (!dialog->Execute()) return;
  OtworzPlik(dialog->FileName);
}

void TGlowna::OtworzPlik(const QString& nazwa) {
  // Read completely first: a failure leaves the picture as it was.
  const TRodzajPliku rodzaj = RodzajPliku(nazwa);
  if (rodzaj == TRodzajPliku::PDF) {
    // A book: the child picks the page by its picture; a single page opens at once.
    const int stron = LiczbaStronPDF(nazwa);
    const int strona = stron == 1 ? 0 : TWyborStrony::Wybierz(this, nazwa, stron, Jezyk);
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
  TSaveDialog* dialog = DialogZapisywania(this);
  dialog->NazwaPodstawowa =
      NazwaStrony.isEmpty() ? Q(Teksty(Jezyk).Pliki.Obrazek) : QString::fromStdString(PodstawaNazwy(NazwaStrony.toStdString()));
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
  // An image with alpha comes as a file's would: its colours with the alpha dropped, and the alpha
  // beside them for laying it on white as it is prepared.
  if (obraz.hasAlphaChannel()) {
    QImage alfa = obraz.convertToFormat(QImage::Format_Alpha8);
    if (alfa.isNull()) throw EBlad("Not enough memory for the picture");
    if (!CalaNieprzezroczysta(alfa)) nowa.Alfa = std::move(alfa);
  }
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
