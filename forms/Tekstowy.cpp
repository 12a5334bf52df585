#include "Tekstowy.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>

#include "DialogCzcionki.h"
#include "DialogKoloru.h"
#include "ErrorBox.h"
#include "KoloryQt.h"
#include "MiejsceTekstu.h"
#include "OknoDialogu.h"
#include "Polozenie.h"
#include "Okienkowy.h"
#include "Podglad.h"
#include "Pomoc.h"
#include "Pulpit.h"
#include "SpeedButton.h"

namespace Tekstowy {
TTekstowa* Tekstowa = nullptr;
TJezyk Jezyk = jzPolski;
QString PrzykladowyTekst;
}  // namespace Tekstowy
using namespace Tekstowy;

namespace {

QString& FolderTestow() {
  static QString folder;
  return folder;
}

TSpeedButton* PrzyciskPlaski(QWidget* wlasciciel, const QString& napis, const QRect& miejsce) {
  auto* przycisk = new TSpeedButton(wlasciciel, napis);
  przycisk->setGeometry(miejsce);
  return przycisk;
}

std::string Utf8(const QString& tekst) { return tekst.toUtf8().toStdString(); }

}  // namespace

bool ProgramZainstalowany(const QString& folderProgramu) {
  // Only an install keeps the data apart from the executable (PREFIX/bin, PREFIX/share/pastelundia);
  // a build folder, or a program folder copied elsewhere, has it beside the executable.
  return FolderDanych(folderProgramu) != folderProgramu;
}

TMiejsceUstawien WybierzMiejsceUstawien(const QString& folderProgramu, const QString& folderUzytkownika,
                                        bool zainstalowany) {
  // The file is replaced through a temporary file beside it, so the folder must take new files; a
  // file made read-only there says it is not to be written either. An installed program's folder
  // is everyone's, root's included: nobody's settings are written there.
  const QFileInfo plik(folderProgramu + QStringLiteral("Pastelundia.ini"));
  const QFileInfo folder(folderProgramu);
  if (!zainstalowany && folder.isDir() && Pulpit::MoznaPisac(folderProgramu) &&
      (!plik.exists() || Pulpit::MoznaPisac(plik.filePath())))
    return {folderProgramu, folderProgramu};
  const bool wlasny = QFileInfo::exists(folderUzytkownika + QStringLiteral("Pastelundia.ini"));
  return {wlasny ? folderUzytkownika : folderProgramu, folderUzytkownika};
}

QString FolderUzytkownika() { return Pulpit::FolderUstawienUzytkownika(); }

TMiejsceUstawien MiejsceUstawien() {
  if (!FolderTestow().isEmpty()) return {FolderTestow(), FolderTestow()};
  static const TMiejsceUstawien miejsce =
      WybierzMiejsceUstawien(FolderDanych(), FolderUzytkownika(), ProgramZainstalowany(FolderProgramu()));
  return miejsce;
}

void UstawFolderUstawien(const QString& folder) { FolderTestow() = folder; }

TTekstowa::TTekstowa(QWidget* wlasciciel)
    : TOknoDialogu(wlasciciel) {
  Tekstowa = this;
  UstawDialog(QStringLiteral("Wstaw tekst"), 385, 164);

  Podglad = new TPodglad(this);
  Podglad->setGeometry(8, 8, 233, 50);
  Podglad->SetCaption(QStringLiteral("Tekst"));
  Czcionka = PrzyciskPlaski(this, QStringLiteral("Czcionka"), QRect(8, 70, 73, 21));
  KolorCzcionki = PrzyciskPlaski(this, QStringLiteral("Kolor czcionki"), QRect(88, 70, 73, 21));
  KolorTla = PrzyciskPlaski(this, QStringLiteral("Kolor tła"), QRect(168, 70, 73, 21));
  Tekst = new QLineEdit(QStringLiteral("Tekst"), this);
  Tekst->setGeometry(8, 100, 233, 21);
  Tekst->setMaxLength(32767 * 1024);
  OK = PrzyciskPlaski(this, QStringLiteral("OK"), QRect(121, 136, 56, 21));
  Anuluj = PrzyciskPlaski(this, QStringLiteral("Anuluj"), QRect(209, 136, 56, 21));
  Polozenie = new QGroupBox(this);
  Polozenie->setGeometry(256, 2, 113, 119);
  Pozycja = new QLabel(QStringLiteral("Pozycja"), Polozenie);
  Pozycja->move(40, 20);
  Pozycja->adjustSize();
  auto pozycja = [this](const char* nazwa, int x, int y) {
    auto* przycisk =
        new TSpeedButton(Polozenie, QImage(QStringLiteral(":/pozycje/%1.xpm").arg(QLatin1String(nazwa))), 1);
    przycisk->setObjectName(QLatin1String(nazwa));
    przycisk->setGeometry(x, y, 22, 22);
    return przycisk;
  };
  GornyLewy = pozycja("GornyLewy", 14, 48);
  GornySrodkowy = pozycja("GornySrodkowy", 47, 48);
  GornyPrawy = pozycja("GornyPrawy", 80, 48);
  DolnyLewy = pozycja("DolnyLewy", 14, 80);
  DolnySrodkowy = pozycja("DolnySrodkowy", 47, 80);
  DolnyPrawy = pozycja("DolnyPrawy", 80, 80);
  DolnySrodkowy->setChecked(true);
  Tekst->setFocus();

  // The font dialog lists every font family: loading the font database is most of what building
  // this dialog would cost at start-up, so it is built when the child first asks for it.
  DKolorTla = new TDialogKoloru(this);
  DKolorCzcionki = new TDialogKoloru(this);

  connect(Tekst, &QLineEdit::textChanged, this, Obsluga(this, &TTekstowa::TekstChange));
  connect(Czcionka, &TSpeedButton::clicked, this, Obsluga(this, &TTekstowa::CzcionkaClick));
  connect(KolorCzcionki, &TSpeedButton::clicked, this, Obsluga(this, &TTekstowa::KolorCzcionkiClick));
  connect(KolorTla, &TSpeedButton::clicked, this, Obsluga(this, &TTekstowa::KolorTlaClick));
  connect(OK, &TSpeedButton::clicked, this, Obsluga(this, &TTekstowa::OKClick));
  connect(Anuluj, &TSpeedButton::clicked, this, Obsluga(this, &TTekstowa::AnulujClick));

  Chronione([this] { FormCreate(); });
}

TSpeedButton* TTekstowa::PrzyciskPolozenia(TPolozenieTekstu polozenie) const {
  TSpeedButton* const przyciski[6] = {GornyLewy, GornySrodkowy, GornyPrawy, DolnyLewy, DolnySrodkowy, DolnyPrawy};
  return przyciski[polozenie];
}

TPolozenieTekstu TTekstowa::WybranePolozenie() const {
  for (int i = 0; i < 6; ++i) {
    const auto polozenie = static_cast<TPolozenieTekstu>(i);
    if (PrzyciskPolozenia(polozenie)->isChecked()) return polozenie;
  }
  return ptDolnySrodkowy;
}

void TTekstowa::FormCreate() {
  UstawJezyk();
  const TUstawieniaTekstu u = WczytajUstawienia(Utf8(MiejsceUstawien().Odczyt), Utf8(PrzykladowyTekst));
  Podglad->SetColor(u.KolorTla);
  TCzcionka czcionka = Podglad->Font();
  czcionka.Kolor = u.KolorCzcionki;
  // An empty name leaves the dialog's own face; a face name holds at most 31 characters.
  if (!u.Nazwa.empty()) czcionka.Nazwa = QString::fromStdString(u.Nazwa).left(31);
  czcionka.UstawRozmiar(u.Rozmiar);
  czcionka.ZestawZnakow = u.ZestawZnakow;
  czcionka.Pogrubienie = u.Pogrubienie;
  czcionka.Pochylenie = u.Pochylenie;
  czcionka.Podkreslenie = u.Podkreslenie;
  czcionka.Przekreslenie = u.Przekreslenie;
  Podglad->SetFont(czcionka);
  Tekst->setText(QString::fromStdString(u.Tekst));
  PrzyciskPolozenia(u.PolozenieTekstu)->setChecked(true);
}

void TTekstowa::UstawJezyk() {
  Jezyk = JezykSystemu();
  struct TTeksty {
    const char *Tytul, *Przyklad, *Czcionka, *KolorCzcionki, *KolorTla, *OK, *Anuluj, *Pozycja;
  };
  static const TTeksty angielskie = {"Insert text", "Sample text", "Font", "Font color", "Background",
                                     "OK",          "Cancel",      "Position"};
  static const TTeksty wloskie = {"Inserisci testo", "Testo di prova", "Carattere", "Colore testo", "Sfondo",
                                  "OK",              "Cancella",       "Posizione"};
  if (Jezyk == jzPolski) {
    PrzykladowyTekst = QStringLiteral("Przykładowy tekst");
    return;
  }
  const TTeksty& t = Jezyk == jzWloski ? wloskie : angielskie;
  setWindowTitle(QString::fromUtf8(t.Tytul));
  PrzykladowyTekst = QString::fromUtf8(t.Przyklad);
  Czcionka->setText(QString::fromUtf8(t.Czcionka));
  KolorCzcionki->setText(QString::fromUtf8(t.KolorCzcionki));
  KolorTla->setText(QString::fromUtf8(t.KolorTla));
  OK->setText(QString::fromUtf8(t.OK));
  Anuluj->setText(QString::fromUtf8(t.Anuluj));
  Pozycja->setText(QString::fromUtf8(t.Pozycja));
  Pozycja->adjustSize();  // grows to the right
}

void TTekstowa::TekstChange() { Podglad->SetCaption(Tekst->text()); }

void TTekstowa::CzcionkaClick() {
  const TCzcionka stara = Podglad->Font();
  if (!DCzcionka) DCzcionka = new TDialogCzcionki(this);
  DCzcionka->Czcionka = stara;
  if (!DCzcionka->Wykonaj()) return;
  TCzcionka nowa = DCzcionka->Czcionka;
  // The script counts only when it was touched or the face changed; the colour only when touched.
  if (!DCzcionka->ZmienionoSkrypt() && nowa.Nazwa.compare(stara.Nazwa, Qt::CaseInsensitive) == 0)
    nowa.ZestawZnakow = stara.ZestawZnakow;
  if (!DCzcionka->ZmienionoKolor()) nowa.Kolor = stara.Kolor;
  Podglad->SetFont(nowa);
}

void TTekstowa::KolorCzcionkiClick() {
  DKolorCzcionki->Color = Podglad->Font().Kolor;
  if (!DKolorCzcionki->Execute(this)) return;
  TCzcionka czcionka = Podglad->Font();
  czcionka.Kolor = DKolorCzcionki->Color;
  Podglad->SetFont(czcionka);
}

void TTekstowa::KolorTlaClick() {
  DKolorTla->Color = Podglad->Color();
  if (DKolorTla->Execute(this)) Podglad->SetColor(DKolorTla->Color);
}

void TTekstowa::OKClick() {
  const TCzcionka czcionka = Podglad->Font();
  // The preview's pixel height, whatever the picture's size.
  TStempel stempel(czcionka.Qt(), czcionka.Kolor, Podglad->Color(), WybranePolozenie(), Podglad->Caption());
  Okienkowy::Okienko->Zmien(stempel);
  close();
}

void TTekstowa::AnulujClick() { close(); }

void TTekstowa::FormClose() {
  const TCzcionka czcionka = Podglad->Font();
  TUstawieniaTekstu u;
  u.KolorTla = Podglad->Color();
  u.KolorCzcionki = czcionka.Kolor;
  u.Nazwa = Utf8(czcionka.Nazwa);
  u.Rozmiar = czcionka.Rozmiar();
  u.ZestawZnakow = czcionka.ZestawZnakow;
  u.Pogrubienie = czcionka.Pogrubienie;
  u.Pochylenie = czcionka.Pochylenie;
  u.Podkreslenie = czcionka.Podkreslenie;
  u.Przekreslenie = czcionka.Przekreslenie;
  u.Tekst = Utf8(Tekst->text());
  u.PolozenieTekstu = WybranePolozenie();
  const QString folder = MiejsceUstawien().Zapis;
  // The user's own folder may not be there yet; made only now, when there is something to keep.
  QDir().mkpath(folder);
  ZapiszUstawienia(Utf8(folder), u);
}

// Every close writes the settings; a failed write is shown once and the dialog still closes,
// or it could never be left.
void TTekstowa::closeEvent(QCloseEvent* zdarzenie) {
  Chronione([this] { FormClose(); });
  QDialog::closeEvent(zdarzenie);
}

// The dialog has no default and no cancel key.
void TTekstowa::keyPressEvent(QKeyEvent* zdarzenie) {
  if (zdarzenie->key() == Qt::Key_Escape) {
    zdarzenie->accept();
    return;
  }
  QDialog::keyPressEvent(zdarzenie);
}
