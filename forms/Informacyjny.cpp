/*
 * Builds a modal dialog in code, with controls at fixed pixel places, and fills it with the words
 * of one language. Small helper functions make the buttons, panels, labels and links, mostly with
 * empty captions. The constructor places them, connects the two buttons and ends by running
 * FormCreate, which passes the language to UstawJezyk. That method also stores the language and
 * help file name in the Informacyjny namespace, where PomocClick reads them on a later press, so
 * it has to run before help is asked for.
 */
#include "Informacyjny.h"

#include <QLabel>
#include <QPixmap>

#include "Autor.h"
#include "Czcionka.h"
#include "ErrorBox.h"
#include "Etykieta.h"
#include "KoloryQt.h"
#include "Panel.h"
#include "Pomoc.h"
#include "SpeedButton.h"
#include "Teksty.h"
#include "VexURLLabel.h"

namespace Informacyjny {
TInformacyjna* Informacyjna = nullptr;
TJezyk Jezyk = jzPolski;
QString PlikPomocy;
}  // namespace Informacyjny
using namespace Informacyjny;

namespace {

QString U8(const char* tekst) { return QString::fromUtf8(tekst); }
QString Q(const std::string& tekst) { return QString::fromStdString(tekst); }

TSpeedButton* PrzyciskPlaski(QWidget* rodzic, const char* nazwa, const QString& napis, QRect miejsce) {
  auto* przycisk = new TSpeedButton(rodzic, napis);
  przycisk->setObjectName(QString::fromLatin1(nazwa));
  przycisk->setGeometry(miejsce);
  return przycisk;
}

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

// The visible napis and the target adres are kept apart, so UstawJezyk can change the caption
// without touching where the link leads.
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

// No keyboard shortcuts: Escape does not close it.
TInformacyjna::TInformacyjna(QWidget* wlasciciel, TJezyk jezyk)
    : TOknoDialogu(wlasciciel, TEscape::NicNieRobi) {
  Informacyjna = this;
  // The title stays empty until UstawJezyk sets it. The controls fit this size closely: the lower
  // buttons end at 250 + 25 = 275 of 279, and the panels at 8 + 241 = 249 of 257.
  UstawDialog(QString(), 257, 279);
  QPalette paleta = palette();
  paleta.setColor(QPalette::Window, KolorQt(clBtnFace));
  setPalette(paleta);

  Nazwa = Etykieta(this, "Nazwa", QRect(58, 6, 192, 29), QStringLiteral("Pastelundia 2.01"));
  Nazwa->SetFont(CzcionkaMSSansSerif(23));
  Copyrights = Etykieta(this, "Copyrights", QRect(58, 36, 191, 13), QString());
  OK = PrzyciskPlaski(this, "OK", QString(), QRect(8, 250, 83, 25));
  Pomoc = PrzyciskPlaski(this, "Pomoc", QString(), QRect(166, 250, 83, 25));

  Ramka = Panel(this, "Ramka", QRect(8, 8, 41, 41), bvRaised, bvLowered);
  // A child of Ramka, so its place counts from the panel's corner: 5, 5 here is 13, 13 in the
  // dialog.
  Ikona = new QLabel(Ramka);
  Ikona->setObjectName(QStringLiteral("Ikona"));
  Ikona->setGeometry(5, 5, 32, 32);
  Ikona->setPixmap(PrzezroczystyOdLewegoDolu(QImage(QStringLiteral(":/Ikona.xpm"))));

  PLicencja = Panel(this, "PLicencja", QRect(8, 56, 241, 113), bvLowered, bvRaised);
  Licencja = new TLabel(PLicencja);
  Licencja->setObjectName(QStringLiteral("Licencja"));
  Licencja->SetAlignment(taCenter);
  Licencja->SetWordWrap(true);
  // The top given here is provisional: UstawJezyk replaces it.
  Licencja->setGeometry(12, 8, 213, 39);

  PKontakt = Panel(this, "PKontakt", QRect(8, 201, 241, 41), bvLowered, bvRaised);
  // Used twice: behind "mailto:" as the link's target, and bare as its hint. The hint is the same
  // in every language, so UstawJezyk leaves it alone.
  const QString adres = U8(Autor::AdresPoczty);
  // The captions and the site's hint come with the language's texts.
  Mail = Odnosnik(PKontakt, "Mail", QRect(15, 14, 72, 13), taLeftJustify, QString(), QStringLiteral("mailto:") + adres,
                  adres);
  // The box ends at 128 + 98 = 226 of the panel's 241, leaving 15 pixels, the same margin as Mail
  // has on the left.
  Strona = Odnosnik(PKontakt, "Strona", QRect(128, 14, 98, 13), taRightJustify, QString(),
                    U8(Autor::StronaZeSchematem), QString());

  PTlumacz = Panel(this, "PTlumacz", QRect(8, 175, 241, 20), bvLowered, bvRaised);

  connect(OK, &TSpeedButton::clicked, this, Obsluga(this, &TInformacyjna::OKClick));
  connect(Pomoc, &TSpeedButton::clicked, this, Obsluga(this, &TInformacyjna::PomocClick));

  // Must stay last: UstawJezyk writes through the control pointers, which have no value until the
  // lines above set them.
  Chronione([this, jezyk] { FormCreate(jezyk); });
}

void TInformacyjna::FormCreate(TJezyk jezyk) { UstawJezyk(jezyk); }

// The website's hint has two lines in English and Italian; Qt's tooltips break lines at a line
// feed, where the classic ones broke at a carriage return.
void TInformacyjna::UstawJezyk(TJezyk jezyk) {
  // Set before the lookups below, which read this shared variable and not the parameter.
  Jezyk = jezyk;
  const TTekstyInformacyjnej& t = Teksty(Jezyk).Informacyjna;
  PlikPomocy = Q(Teksty(Jezyk).Pomoc.Plik);
  setWindowTitle(Q(t.Tytul));
  Copyrights->SetCaption(Q(t.Copyrights));
  Licencja->SetCaption(Q(t.Licencja));
  // Only the top comes from the language's table; the left edge stays where the constructor put
  // it.
  Licencja->move(Licencja->x(), t.GoraLicencji);
  PTlumacz->SetCaption(Q(t.Tlumacz));
  PTlumacz->setToolTip(Q(t.TlumaczPodpowiedz));
  Mail->SetCaption(Q(t.Mail));
  Strona->SetCaption(Q(t.Strona));
  Strona->setToolTip(Q(t.StronaPodpowiedz));
  OK->setText(Q(t.OK));
  Pomoc->setText(Q(t.Pomoc));
}

// Closing a modal dialog ends its showing as cancelled; the dialog is only hidden.
void TInformacyjna::OKClick() { close(); }

// The messages are looked up at each press, but PlikPomocy was stored by UstawJezyk. Change the
// language through that method, since setting Jezyk alone would pair new messages with the old
// help file.
void TInformacyjna::PomocClick() {
  const TTekstyPomocy& p = Teksty(Jezyk).Pomoc;
  OtworzPomoc(this, PlikPomocy, Q(p.Brak), Q(p.TytulBledu));
}
