/*
 * Builds a fixed-layout information dialog in code and fills it with texts in Polish, Italian or
 * English. The constructor creates the controls with Polish captions and only then calls
 * FormCreate, which passes to UstawJezyk to pick the language and replace what differs. That order
 * matters, because UstawJezyk writes through the control pointers. The language and the help file
 * name are kept in namespace variables, and PomocClick later reads the file name set there.
 */
#include "Informacyjny.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include "Autor.h"
#include "Czcionka.h"
#include "ErrorBox.h"
#include "Etykieta.h"
#include "Glowny.h"
#include "KoloryQt.h"
#include "OknoDialogu.h"
#include "Panel.h"
#include "Pomoc.h"
#include "SpeedButton.h"
#include "VexURLLabel.h"

namespace Informacyjny {
// Set by the constructor to the dialog being built, so it points at the one created last.
TInformacyjna* Informacyjna = nullptr;
// Polish is only the starting value; UstawJezyk overwrites it each time it runs.
TJezyk Jezyk = jzPolski;
// Empty until UstawJezyk has run, so help must not be opened from here before that.
QString PlikPomocy;
}  // namespace Informacyjny
using namespace Informacyjny;

namespace {

QString U8(const char* tekst) { return QString::fromUtf8(tekst); }

// The name goes through Latin-1, so it must stay within that set; the caption is a QString and may
// hold any character. The button belongs to its parent, which deletes it.
TSpeedButton* PrzyciskPlaski(QWidget* rodzic, const char* nazwa, const QString& napis, QRect miejsce) {
  auto* przycisk = new TSpeedButton(rodzic, napis);
  przycisk->setObjectName(QString::fromLatin1(nazwa));
  przycisk->setGeometry(miejsce);
  return przycisk;
}

// The two bevels are given outer first, then inner; swapping them turns a raised edge into a
// sunken one.
TPanel* Panel(QWidget* rodzic, const char* nazwa, QRect miejsce, TBevelCut zewnetrzny, TBevelCut wewnetrzny) {
  auto* panel = new TPanel(rodzic, zewnetrzny, wewnetrzny);
  panel->setObjectName(QString::fromLatin1(nazwa));
  panel->setGeometry(miejsce);
  return panel;
}

TLabel* Etykieta(QWidget* rodzic, const char* nazwa, QRect miejsce, const QString& napis) {
  auto* etykieta = new TLabel(rodzic);
  etykieta->setObjectName(QString::fromLatin1(nazwa));
  etykieta->setGeometry(miejsce);
  etykieta->SetCaption(napis);
  return etykieta;
}

// The address and the hint are separate, so the hint can show a shorter or longer text than the
// link opens.
TVexURLLabel* Odnosnik(QWidget* rodzic, const char* nazwa, QRect miejsce, TAlignment wyrownanie,
                       const QString& napis, const QString& adres, const QString& podpowiedz) {
  auto* odnosnik = new TVexURLLabel(rodzic);
  odnosnik->setObjectName(QString::fromLatin1(nazwa));
  odnosnik->setCursor(Qt::PointingHandCursor);
  QFont czcionka = CzcionkaMSSansSerif(11);
  czcionka.setUnderline(true);
  odnosnik->SetFont(czcionka);
  odnosnik->SetFontColor(clBlue);
  odnosnik->OutColor = clBlue;
  odnosnik->OverColor = clMaroon;
  odnosnik->URL = adres;
  odnosnik->setToolTip(podpowiedz);
  odnosnik->SetAlignment(wyrownanie);
  // The layout's place first, then the caption sizes the label from it.
  odnosnik->setGeometry(miejsce);
  odnosnik->SetCaption(napis);
  return odnosnik;
}

}  // namespace

TInformacyjna::TInformacyjna(QWidget* wlasciciel)
    : TOknoDialogu(wlasciciel) {
  Informacyjna = this;
  // The positions below are fixed numbers for this size: the help button ends at 166 + 83 = 249,
  // leaving the same 8 pixels on the right as OK has on the left. A change of width means moving
  // both.
  UstawDialog(QStringLiteral("Informacje"), 257, 279);
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, KolorQt(clBtnFace));
  setPalette(paleta);

  Nazwa = Etykieta(this, "Nazwa", QRect(58, 6, 192, 29), QStringLiteral("Pastelundia 2.01"));
  Nazwa->SetFont(CzcionkaMSSansSerif(23));
  Copyrights = Etykieta(this, "Copyrights", QRect(58, 36, 191, 13), U8(Autor::CopyrightPolski));
  OK = PrzyciskPlaski(this, "OK", QStringLiteral("OK"), QRect(8, 250, 83, 25));
  Pomoc = PrzyciskPlaski(this, "Pomoc", QStringLiteral("Pomoc"), QRect(166, 250, 83, 25));

  // The panel is the icon's parent, so the icon's position counts from the panel's corner: at 5
  // and 32 wide it ends at 37 of 41.
  Ramka = Panel(this, "Ramka", QRect(8, 8, 41, 41), bvRaised, bvLowered);
  Ikona = new QLabel(Ramka);
  Ikona->setObjectName(QStringLiteral("Ikona"));
  Ikona->setGeometry(5, 5, 32, 32);
  Ikona->setPixmap(PrzezroczystyOdLewegoDolu(QImage(QStringLiteral(":/Ikona.xpm"))));

  PLicencja = Panel(this, "PLicencja", QRect(8, 56, 241, 113), bvLowered, bvRaised);
  Licencja = new TLabel(PLicencja);
  Licencja->setObjectName(QStringLiteral("Licencja"));
  Licencja->SetAlignment(taCenter);
  Licencja->SetWordWrap(true);
  // The top of 8 is provisional: UstawJezyk moves the label to 4, 10 or 12, depending on the
  // language.
  Licencja->setGeometry(12, 8, 213, 39);

  PKontakt = Panel(this, "PKontakt", QRect(8, 201, 241, 41), bvLowered, bvRaised);
  // One address serves twice: behind "mailto:" as the link and bare as the hint.
  const QString adres = U8(Autor::AdresPoczty);
  Mail = Odnosnik(PKontakt, "Mail", QRect(15, 14, 72, 13), taLeftJustify, QStringLiteral("Napisz do mnie"),
                  QStringLiteral("mailto:") + adres, adres);
  // Right-aligned in a box ending at 128 + 98 = 226, which leaves 15 pixels of the panel's 241,
  // the margin Mail has on the left.
  Strona = Odnosnik(PKontakt, "Strona", QRect(128, 14, 98, 13), taRightJustify,
                    QStringLiteral("Odwiedź moją stronę"), U8(Autor::StronaZeSchematem),
                    U8(Autor::StronaBezSchematu));

  // Sits between its neighbours with equal gaps: the panel above ends at 56 + 113 = 169 and this
  // one at 195, each 6 pixels before the next.
  PTlumacz = Panel(this, "PTlumacz", QRect(8, 175, 241, 20), bvLowered, bvRaised);
  PTlumacz->SetCaption(QStringLiteral("Oryginalna wersja językowa: ") + U8(Autor::AutorWersjiPolskiej));

  connect(OK, &TSpeedButton::clicked, this, Obsluga(this, &TInformacyjna::OKClick));
  connect(Pomoc, &TSpeedButton::clicked, this, Obsluga(this, &TInformacyjna::PomocClick));

  // Must stay last: UstawJezyk uses the labels, links, buttons and panel made above.
  Chronione([this] { FormCreate(); });
}

void TInformacyjna::FormCreate() { UstawJezyk(); }

// The website's hint has two lines in English and Italian; Qt's tooltips break lines at a line
// feed, where the classic ones broke at a carriage return.
void TInformacyjna::UstawJezyk() {
  Jezyk = JezykSystemu();
  switch (Jezyk) {
    case jzPolski:
      PlikPomocy = QStringLiteral("Pomoc.txt");
      Licencja->SetCaption(U8(Autor::LicencjaPolska));
      Licencja->move(Licencja->x(), 4);
      // The window title, links, buttons and credit already have their Polish texts from the
      // constructor, so a changed Polish caption belongs there.
      return;
    case jzWloski:
      PlikPomocy = QStringLiteral("Aiuto.txt");
      setWindowTitle(QStringLiteral("Informationi"));
      Copyrights->SetCaption(U8(Autor::CopyrightObcy));
      Licencja->SetCaption(U8(Autor::LicencjaWloska));
      Licencja->move(Licencja->x(), 10);
      PTlumacz->SetCaption(QStringLiteral("Traduzione Italiana: ") + U8(Autor::TlumaczWloskiKrotko));
      PTlumacz->setToolTip(U8(Autor::TlumaczWloskiPelny) + QStringLiteral(" <") +
                           U8(Autor::AdresTlumaczaWloskiego) + QStringLiteral(">"));
      Mail->SetCaption(QStringLiteral("Scrivimi"));
      Strona->SetCaption(QStringLiteral("Visita il mio sito"));
      Strona->setToolTip(U8(Autor::StronaZeSchematem) + QStringLiteral("\nMi dispiace: il sito è solo in Polacco!"));
      OK->setText(QStringLiteral("OK"));
      Pomoc->setText(QStringLiteral("Aiuto"));
      break;
    case jzAngielski:
      PlikPomocy = QStringLiteral("Help.txt");
      setWindowTitle(QStringLiteral("Informations"));
      Copyrights->SetCaption(U8(Autor::CopyrightObcy));
      Licencja->SetCaption(U8(Autor::LicencjaAngielska));
      Licencja->move(Licencja->x(), 12);
      PTlumacz->SetCaption(QStringLiteral("English translation: ") + U8(Autor::TlumaczAngielski));
      Mail->SetCaption(QStringLiteral("Write me"));
      Strona->SetCaption(QStringLiteral("Visit my website"));
      Strona->setToolTip(U8(Autor::StronaZeSchematem) + QStringLiteral("\nSorry, only in Polish !"));
      OK->setText(QStringLiteral("OK"));
      Pomoc->setText(QStringLiteral("Help"));
      break;
  }
}

// Closing a modal dialog ends its showing as cancelled; the dialog is only hidden.
void TInformacyjna::OKClick() { close(); }

void TInformacyjna::PomocClick() {
  // The file name is this dialog's own, but the messages come from the toolbar's variables, so
  // they must be set before help is asked for.
  OtworzPomoc(this, PlikPomocy, Glowny::KomunikatBrakuPomocy, Glowny::TytulBledu);
}

// The dialog has no keyboard shortcuts: Escape does not close it.
void TInformacyjna::keyPressEvent(QKeyEvent* zdarzenie) {
  // The base class would reject the dialog on Escape, so the key is stopped before reaching it;
  // other keys keep QDialog's handling.
  if (zdarzenie->key() == Qt::Key_Escape) {
    zdarzenie->ignore();
    return;
  }
  QDialog::keyPressEvent(zdarzenie);
}
