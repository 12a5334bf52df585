#include "Glowny.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <utility>

#include "Aplikacja.h"
#include "CzekanieNaRamki.h"
#include "ErrorBox.h"
#include "Informacyjny.h"
#include "KoloryQt.h"
#include "Komunikaty.h"
#include "Kontrolki.h"
#include "MenuWzorow.h"
#include "Okienkowy.h"
#include "Paleta.h"
#include "PilnowanieMiejsca.h"
#include "Pulpit.h"
#include "RuchRamki.h"
#include "Polozenie.h"
#include "Tekstowy.h"
#include "UkladGlownej.h"
#include "UstawieniaTekstu.h"
#include "WskazowkiOkien.h"

namespace Glowny {
TGlowna* Glowna = nullptr;
TJezyk Jezyk = jzPolski;
QString KomunikatBrakuPomocy;
QString TytulBledu;
QString PlikPomocy;
QString KomunikatBleduDrukowania;
}  // namespace Glowny
using namespace Glowny;

TGlowna::TGlowna()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  Glowna = this;
  setWindowTitle(QStringLiteral("Pastelundia"));
  setFixedSize(UkladGlownej::Szerokosc, UkladGlownej::Wysokosc);
  move(UkladGlownej::Lewo, UkladGlownej::Gora);
  UtworzKontrolki();
  UtworzMenu();
  PodlaczZdarzenia();
  Chronione([this] { FormCreate(); });
  // Hints show while the program is in the foreground, whichever of its windows is active (after
  // a fill it is the picture window): Qt alone shows them only in the active window.
  auto podpowiedzi = [this](Qt::ApplicationState stan) {
    setAttribute(Qt::WA_AlwaysShowToolTips, stan == Qt::ApplicationActive);
  };
  connect(qApp, &QGuiApplication::applicationStateChanged, this, podpowiedzi);
  podpowiedzi(QGuiApplication::applicationState());
}

namespace {

QImage Zasob(const QString& nazwa) { return QImage(QStringLiteral(":/") + nazwa); }

template <class T>
T* Kontrolka(QWidget* okno, const UkladGlownej::TMiejsce& m) {
  auto* k = new T(okno);
  k->setObjectName(QLatin1String(m.Nazwa));
  k->setGeometry(m.Lewo, m.Gora, m.Szerokosc, m.Wysokosc);
  return k;
}

TImage* Zakladka(QWidget* okno, const UkladGlownej::TMiejsce& m) {
  auto* z = Kontrolka<TImage>(okno, m);
  z->Stretch = true;
  z->UstawObraz(Zasob(QStringLiteral("zakladki/%1.xpm").arg(QLatin1String(m.Nazwa))));
  return z;
}

TSpeedButton* Przycisk(QWidget* okno, const UkladGlownej::TMiejsce& m, const QString& podpowiedz) {
  auto* p = Kontrolka<TSpeedButton>(okno, m);
  p->UstawGlif(Zasob(QStringLiteral("glify/%1.xpm").arg(QLatin1String(m.Nazwa))));
  p->setToolTip(podpowiedz);
  return p;
}

}  // namespace

// The controls by kind; their stacking is the layout table's order, set once all are made.
void TGlowna::UtworzKontrolki() {
  namespace U = UkladGlownej;
  Zolta = Kontrolka<TPaintBox>(this, U::Zolta);
  Pomaranczowa = Kontrolka<TPaintBox>(this, U::Pomaranczowa);
  Czerwona = Kontrolka<TPaintBox>(this, U::Czerwona);
  Zielona = Kontrolka<TPaintBox>(this, U::Zielona);
  Niebieska = Kontrolka<TPaintBox>(this, U::Niebieska);
  Fioletowa = Kontrolka<TPaintBox>(this, U::Fioletowa);
  Szara = Kontrolka<TPaintBox>(this, U::Szara);
  Zolty = Zakladka(this, U::Zolty);
  Pomaranczowy = Zakladka(this, U::Pomaranczowy);
  Czerwony = Zakladka(this, U::Czerwony);
  Zielony = Zakladka(this, U::Zielony);
  Niebieski = Zakladka(this, U::Niebieski);
  Fioletowy = Zakladka(this, U::Fioletowy);
  Szary = Zakladka(this, U::Szary);
  RamkaZolta = Kontrolka<TShape>(this, U::RamkaZolta);
  RamkaPomaranczowa = Kontrolka<TShape>(this, U::RamkaPomaranczowa);
  RamkaCzerwona = Kontrolka<TShape>(this, U::RamkaCzerwona);
  RamkaZielona = Kontrolka<TShape>(this, U::RamkaZielona);
  RamkaNiebieska = Kontrolka<TShape>(this, U::RamkaNiebieska);
  RamkaFioletowa = Kontrolka<TShape>(this, U::RamkaFioletowa);
  RamkaSzara = Kontrolka<TShape>(this, U::RamkaSzara);
  LewyPodglad = Kontrolka<TPaintBox>(this, U::LewyPodglad);
  PrawyPodglad = Kontrolka<TPaintBox>(this, U::PrawyPodglad);
  Zamien = Kontrolka<TImage>(this, U::Zamien);
  Zamien->UstawTransparent(true);
  Zamien->UstawObraz(Zasob(QStringLiteral("Zamien.xpm")));
  Zamien->setToolTip(QStringLiteral("Zamień kolory i style"));
  Rozdzielacz1 = Kontrolka<TBevel>(this, U::Rozdzielacz1);
  Rozdzielacz2 = Kontrolka<TBevel>(this, U::Rozdzielacz2);
  Otworz = Przycisk(this, U::Otworz, QStringLiteral("Otwórz"));
  Zapisz = Przycisk(this, U::Zapisz, QStringLiteral("Zapisz"));
  Cofnij = Przycisk(this, U::Cofnij, QStringLiteral("Cofnij"));
  WstawTekst = Przycisk(this, U::WstawTekst, QStringLiteral("Wstaw tekst"));
  Narzedzia = Przycisk(this, U::Narzedzia, QStringLiteral("Narzędzia"));
  Informacje = Przycisk(this, U::Informacje, QStringLiteral("Informacje"));
  Pomoc = Przycisk(this, U::Pomoc, QStringLiteral("Pomoc"));
  Zamknij = Przycisk(this, U::Zamknij, QStringLiteral("Zamknij"));
  // One order for the stacking, the layout table's: raising each in turn leaves a later control
  // above an earlier one (and the children listed in that order).
  for (const U::TMiejsce& m : U::Wszystkie)
    if (auto* k = findChild<QWidget*>(QLatin1String(m.Nazwa), Qt::FindDirectChildrenOnly)) k->raise();
}

void TGlowna::UtworzMenu() {
  using TRysowanie = void (TGlowna::*)(QAction*, QPainter&, const QRect&, bool);
  // Both menus share the seven draw handlers and the one measure handler.
  auto element = [this](TMenuWzorow* menu, const char* nazwa, TRysowanie rysuj) {
    return menu->DodajElement(QLatin1String(nazwa), [this, rysuj](QAction* a, QPainter& c, const QRect& r, bool z) {
      (this->*rysuj)(a, c, r, z);
    });
  };
  auto zmierz = [this](QAction* a, int& w, int& h) { SkosLMeasureItem(a, w, h); };
  LeweMenu = new TMenuWzorow(this);
  LeweMenu->setObjectName(QStringLiteral("LeweMenu"));
  LeweMenu->OnMeasureItem = zmierz;
  JednolityL = element(LeweMenu, "JednolityL", &TGlowna::JednolityLDrawItem);
  PionowyL = element(LeweMenu, "PionowyL", &TGlowna::PionowyLDrawItem);
  PoziomyL = element(LeweMenu, "PoziomyL", &TGlowna::PoziomyLDrawItem);
  KratkaL = element(LeweMenu, "KratkaL", &TGlowna::KratkaLDrawItem);
  SkosLewyL = element(LeweMenu, "SkosLewyL", &TGlowna::SkosLewyLDrawItem);
  SkosPrawyL = element(LeweMenu, "SkosPrawyL", &TGlowna::SkosPrawyLDrawItem);
  SkosL = element(LeweMenu, "SkosL", &TGlowna::SkosLDrawItem);
  PraweMenu = new TMenuWzorow(this);
  PraweMenu->setObjectName(QStringLiteral("PraweMenu"));
  PraweMenu->OnMeasureItem = zmierz;
  JednolityP = element(PraweMenu, "JednolityP", &TGlowna::JednolityLDrawItem);
  PionowyP = element(PraweMenu, "PionowyP", &TGlowna::PionowyLDrawItem);
  PoziomyP = element(PraweMenu, "PoziomyP", &TGlowna::PoziomyLDrawItem);
  KratkaP = element(PraweMenu, "KratkaP", &TGlowna::KratkaLDrawItem);
  SkosLewyP = element(PraweMenu, "SkosLewyP", &TGlowna::SkosLewyLDrawItem);
  SkosPrawyP = element(PraweMenu, "SkosPrawyP", &TGlowna::SkosPrawyLDrawItem);
  SkosP = element(PraweMenu, "SkosP", &TGlowna::SkosLDrawItem);

  NarzedziaMenu = new QMenu(this);
  NarzedziaMenu->setObjectName(QStringLiteral("NarzedziaMenu"));
  Kopiuj1 = NarzedziaMenu->addAction(QStringLiteral("Kopiuj"));
  Kopiuj1->setObjectName(QStringLiteral("Kopiuj1"));
  Wklej1 = NarzedziaMenu->addAction(QStringLiteral("Wklej"));
  Wklej1->setObjectName(QStringLiteral("Wklej1"));
  Drukuj1 = NarzedziaMenu->addAction(QStringLiteral("Drukuj…"));
  Drukuj1->setObjectName(QStringLiteral("Drukuj1"));
  NarzedziaMenu->addSeparator();
  Przygotuj1 = NarzedziaMenu->addAction(QStringLiteral("Przygotowuj strony do kolorowania"));
  Przygotuj1->setObjectName(QStringLiteral("Przygotuj1"));
  Przygotuj1->setCheckable(true);
  Przygotuj1->setChecked(true);
}

void TGlowna::PodlaczZdarzenia() {
  connect(Zolta, &TPaintBox::Paint, this, Obsluga(this, &TGlowna::ZoltaPaint));
  connect(Pomaranczowa, &TPaintBox::Paint, this, Obsluga(this, &TGlowna::PomaranczowaPaint));
  connect(Czerwona, &TPaintBox::Paint, this, Obsluga(this, &TGlowna::CzerwonaPaint));
  connect(Zielona, &TPaintBox::Paint, this, Obsluga(this, &TGlowna::ZielonaPaint));
  connect(Niebieska, &TPaintBox::Paint, this, Obsluga(this, &TGlowna::NiebieskaPaint));
  connect(Fioletowa, &TPaintBox::Paint, this, Obsluga(this, &TGlowna::FioletowaPaint));
  connect(Szara, &TPaintBox::Paint, this, Obsluga(this, &TGlowna::SzaraPaint));
  for (TPaintBox* box : {Zolta, Pomaranczowa, Czerwona, Zielona, Niebieska, Fioletowa, Szara})
    box->OnMouseDown = [this, box](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
      SzaraMouseDown(box, b, s, x, y);
    };
  connect(Zolty, &TImage::Click, this, Obsluga(this, &TGlowna::ZoltyClick));
  connect(Pomaranczowy, &TImage::Click, this, Obsluga(this, &TGlowna::PomaranczowyClick));
  connect(Czerwony, &TImage::Click, this, Obsluga(this, &TGlowna::CzerwonyClick));
  connect(Zielony, &TImage::Click, this, Obsluga(this, &TGlowna::ZielonyClick));
  connect(Niebieski, &TImage::Click, this, Obsluga(this, &TGlowna::NiebieskiClick));
  connect(Fioletowy, &TImage::Click, this, Obsluga(this, &TGlowna::FioletowyClick));
  connect(Szary, &TImage::Click, this, Obsluga(this, &TGlowna::SzaryClick));

  connect(LewyPodglad, &TPaintBox::Paint, this, Obsluga(this, &TGlowna::LewyPodgladPaint));
  connect(PrawyPodglad, &TPaintBox::Paint, this, Obsluga(this, &TGlowna::PrawyPodgladPaint));
  connect(LewyPodglad, &TPaintBox::Click, this, Obsluga(this, &TGlowna::LewyPodgladClick));
  connect(PrawyPodglad, &TPaintBox::Click, this, Obsluga(this, &TGlowna::PrawyPodgladClick));
  connect(Zamien, &TImage::Click, this, Obsluga(this, &TGlowna::ZamienClick));
  connect(JednolityL, &QAction::triggered, this, Obsluga(this, &TGlowna::JednolityLClick));
  connect(PionowyL, &QAction::triggered, this, Obsluga(this, &TGlowna::PionowyLClick));
  connect(PoziomyL, &QAction::triggered, this, Obsluga(this, &TGlowna::PoziomyLClick));
  connect(KratkaL, &QAction::triggered, this, Obsluga(this, &TGlowna::KratkaLClick));
  connect(SkosLewyL, &QAction::triggered, this, Obsluga(this, &TGlowna::SkosLewyLClick));
  connect(SkosPrawyL, &QAction::triggered, this, Obsluga(this, &TGlowna::SkosPrawyLClick));
  connect(SkosL, &QAction::triggered, this, Obsluga(this, &TGlowna::SkosLClick));
  connect(JednolityP, &QAction::triggered, this, Obsluga(this, &TGlowna::JednolityPClick));
  connect(PionowyP, &QAction::triggered, this, Obsluga(this, &TGlowna::PionowyPClick));
  connect(PoziomyP, &QAction::triggered, this, Obsluga(this, &TGlowna::PoziomyPClick));
  connect(KratkaP, &QAction::triggered, this, Obsluga(this, &TGlowna::KratkaPClick));
  connect(SkosLewyP, &QAction::triggered, this, Obsluga(this, &TGlowna::SkosLewyPClick));
  connect(SkosPrawyP, &QAction::triggered, this, Obsluga(this, &TGlowna::SkosPrawyPClick));
  connect(SkosP, &QAction::triggered, this, Obsluga(this, &TGlowna::SkosPClick));

  connect(Otworz, &QToolButton::clicked, this, Obsluga(this, &TGlowna::OtworzClick));
  connect(Zapisz, &QToolButton::clicked, this, Obsluga(this, &TGlowna::ZapiszClick));
  connect(Cofnij, &QToolButton::clicked, this, Obsluga(this, &TGlowna::CofnijClick));
  connect(WstawTekst, &QToolButton::clicked, this, Obsluga(this, &TGlowna::WstawTekstClick));
  connect(Narzedzia, &QToolButton::clicked, this, Obsluga(this, &TGlowna::NarzedziaClick));
  connect(Informacje, &QToolButton::clicked, this, Obsluga(this, &TGlowna::InformacjeClick));
  connect(Pomoc, &QToolButton::clicked, this, Obsluga(this, &TGlowna::PomocClick));
  connect(Zamknij, &QToolButton::clicked, this, Obsluga(this, &TGlowna::ZamknijClick));
  connect(Kopiuj1, &QAction::triggered, this, Obsluga(this, &TGlowna::Kopiuj1Click));
  connect(Wklej1, &QAction::triggered, this, Obsluga(this, &TGlowna::Wklej1Click));
  connect(Drukuj1, &QAction::triggered, this, Obsluga(this, &TGlowna::Drukuj1Click));
  connect(Przygotuj1, &QAction::triggered, this, Obsluga(this, &TGlowna::Przygotuj1Click));
}

void TGlowna::FormCreate() {
  UstawJezyk();
  KolorLewy = clWhite;
  KolorPrawy = clWhite;
  StylLewy = bsSolid;
  StylPrawy = bsSolid;
  RamkaZolta->UstawKolorPiora(KolorRamki);
  Przygotuj1->setChecked(WczytajPrzygotowanie(MiejsceUstawien().Odczyt.toUtf8().toStdString()));
}

void TGlowna::UstawJezyk() {
  Jezyk = JezykSystemu();
  // Every box the program shows speaks the toolbar's language; the texts come from the one table.
  UstawJezykBledow(Jezyk);
  KomunikatBrakuPomocy = QString::fromStdString(KomunikatWJezyku("Can't find Help.txt file!", Jezyk));
  KomunikatBleduDrukowania = QString::fromStdString(KomunikatWJezyku("Printing failed", Jezyk));
  switch (Jezyk) {
    case jzPolski:
      TytulBledu = QStringLiteral("Błąd");
      PlikPomocy = QStringLiteral("Pomoc.txt");
      return;
    case jzAngielski:
      TytulBledu = QStringLiteral("Error");
      PlikPomocy = QStringLiteral("Help.txt");
      Zamien->setToolTip(QStringLiteral("Change colors and styles"));
      Otworz->setToolTip(QStringLiteral("Open"));
      Zapisz->setToolTip(QStringLiteral("Save"));
      Cofnij->setToolTip(QStringLiteral("Undo"));
      WstawTekst->setToolTip(QStringLiteral("Insert text"));
      Narzedzia->setToolTip(QStringLiteral("Tools"));
      Informacje->setToolTip(QStringLiteral("Informations"));
      Pomoc->setToolTip(QStringLiteral("Help"));
      Zamknij->setToolTip(QStringLiteral("Close"));
      // The file dialogs take their filters for the language when they are built.
      Kopiuj1->setText(QStringLiteral("Copy"));
      Wklej1->setText(QStringLiteral("Paste"));
      Drukuj1->setText(QStringLiteral("Print…"));
      Przygotuj1->setText(QStringLiteral("Prepare pages for colouring"));
      break;
    case jzWloski:
      TytulBledu = QStringLiteral("Errore");
      PlikPomocy = QStringLiteral("Aiuto.txt");
      Zamien->setToolTip(QStringLiteral("Cambia colori e stili"));
      Otworz->setToolTip(QStringLiteral("Apri"));
      Zapisz->setToolTip(QStringLiteral("Salva"));
      Cofnij->setToolTip(QStringLiteral("Annulla"));
      WstawTekst->setToolTip(QStringLiteral("Inserisci testo"));
      Narzedzia->setToolTip(QStringLiteral("Strumenti"));
      Informacje->setToolTip(QStringLiteral("Informazioni"));
      Pomoc->setToolTip(QStringLiteral("Aiuto"));
      Zamknij->setToolTip(QStringLiteral("Chiudi"));
      Kopiuj1->setText(QStringLiteral("Copia"));
      Wklej1->setText(QStringLiteral("Incolla"));
      Drukuj1->setText(QStringLiteral("Stampa…"));
      Przygotuj1->setText(QStringLiteral("Prepara le pagine da colorare"));
      break;
  }
}

void TGlowna::WstawTekstClick() {
  UtworzDialogi();
  Tekstowy::Tekstowa->exec();
}

void TGlowna::InformacjeClick() {
  UtworzDialogi();
  Informacyjny::Informacyjna->exec();
}

// The menu opens with its top-left corner on the button's, wherever the button was clicked.
void TGlowna::NarzedziaClick() { NarzedziaMenu->popup(Narzedzia->mapToGlobal(QPoint(0, 0))); }

// ---- The palette bank

namespace {
// Fills a GDI-style rectangle given by its inclusive pixel bounds.
void Wypelnij(QPainter& c, int x0, int y0, int x1, int y1, const QBrush& pedzel) {
  if (x1 >= x0 && y1 >= y0) c.fillRect(QRect(x0, y0, x1 - x0 + 1, y1 - y0 + 1), pedzel);
}
}  // namespace

// Cells are 14 x 14 inside black lines on a 15-pixel pitch; the lines end one pixel short of
// the box's right and bottom edges, where the window's background stays.
void TGlowna::RysujPalete(TPaintBox* Box, int H, int S0, int L0, int KrokS, int KrokL) {
  QPainter* canvas = Box->Canvas();
  if (!canvas) return;
  const int szerokosc = Box->width(), wysokosc = Box->height();
  for (const TKomorkaPalety& k : KomorkiPalety({H, S0, L0, KrokS, KrokL}, szerokosc, wysokosc))
    Wypelnij(*canvas, k.Lewo(), k.Gora(), k.Lewo() + BokKomorki - 1, k.Gora() + BokKomorki - 1, KolorQt(k.Kolor));
  const QBrush czarny(Qt::black);
  for (int i = 0; i <= wysokosc / PodzialkaPalety; ++i)
    Wypelnij(*canvas, 0, PodzialkaPalety * i, szerokosc - 2, PodzialkaPalety * i, czarny);
  for (int j = 0; j <= szerokosc / PodzialkaPalety; ++j)
    Wypelnij(*canvas, PodzialkaPalety * j, 0, PodzialkaPalety * j, wysokosc - 2, czarny);
}

void TGlowna::RysujPaleteBarwy(int H, int S0, int L0, TPaintBox* Box) { RysujPalete(Box, H, S0, L0, 1, 3); }

void TGlowna::RysujPaleteSzarosci(TPaintBox* Box) { RysujPalete(Box, 0, 10, 0, 0, 4); }

namespace {
void RysujRodzine(TGlowna* okno, TRodzina r, TPaintBox* box) {
  const TRodzinaPalety& rodzina = RodzinyPalety[r];
  okno->RysujPaleteBarwy(rodzina.H, rodzina.S0, rodzina.L0, box);
}
}  // namespace

void TGlowna::ZoltaPaint() { RysujRodzine(this, rdZolta, Zolta); }
void TGlowna::PomaranczowaPaint() { RysujRodzine(this, rdPomaranczowa, Pomaranczowa); }
void TGlowna::CzerwonaPaint() { RysujRodzine(this, rdCzerwona, Czerwona); }
void TGlowna::ZielonaPaint() { RysujRodzine(this, rdZielona, Zielona); }
void TGlowna::NiebieskaPaint() { RysujRodzine(this, rdNiebieska, Niebieska); }
void TGlowna::FioletowaPaint() { RysujRodzine(this, rdFioletowa, Fioletowa); }
void TGlowna::SzaraPaint() { RysujPaleteSzarosci(Szara); }

void TGlowna::WybierzRodzine(TPaintBox* Box, TShape* Ramka) {
  Box->raise();
  for (TShape* r : {RamkaZolta, RamkaPomaranczowa, RamkaCzerwona, RamkaZielona, RamkaNiebieska, RamkaFioletowa,
                    RamkaSzara})
    r->UstawKolorPiora(r == Ramka ? KolorRamki : clBlack);
}

void TGlowna::ZoltyClick() { WybierzRodzine(Zolta, RamkaZolta); }
void TGlowna::PomaranczowyClick() { WybierzRodzine(Pomaranczowa, RamkaPomaranczowa); }
void TGlowna::CzerwonyClick() { WybierzRodzine(Czerwona, RamkaCzerwona); }
void TGlowna::ZielonyClick() { WybierzRodzine(Zielona, RamkaZielona); }
void TGlowna::NiebieskiClick() { WybierzRodzine(Niebieska, RamkaNiebieska); }
void TGlowna::FioletowyClick() { WybierzRodzine(Fioletowa, RamkaFioletowa); }
void TGlowna::SzaryClick() { WybierzRodzine(Szara, RamkaSzara); }

// The colour is read back as the window shows the pixel, not computed from the cell: whatever
// lies there (a cell, a grid line, the background beside the grid) is what the user pointed at.
void TGlowna::SzaraMouseDown(TPaintBox* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y) {
  auto pikselPodKursorem = [&] {
    const QImage obraz = grab(QRect(Sender->mapTo(this, QPoint(X, Y)), QSize(1, 1))).toImage();
    return obraz.isNull() ? clBlack : KolorPiksela(obraz.pixel(0, 0));
  };
  if (Button == Qt::LeftButton) {
    const TColor kolor = pikselPodKursorem();
    if (kolor != clBlack) KolorLewy = kolor;
  } else if (Button == Qt::RightButton) {
    const TColor kolor = pikselPodKursorem();
    if (kolor != clBlack) KolorPrawy = kolor;
  }
  OdswiezPodglady();
}

// ---- Previews, style menus and swap

void TGlowna::OdswiezPodglady() {
  LewyPodglad->update();
  PrawyPodglad->update();
}

// A black outline with white inside, then the slot's pattern inside, anchored at the preview's
// corner; the last column and row are left to what lies below.
void TGlowna::RysujPodglad(TPaintBox* Podglad, TColor Kolor, TBrushStyle Styl) {
  QPainter* canvas = Podglad->Canvas();
  if (!canvas) return;
  const int prawo = Podglad->width() - 2, dol = Podglad->height() - 2;
  Wypelnij(*canvas, 0, 0, prawo, dol, QBrush(Qt::black));
  Wypelnij(*canvas, 1, 1, prawo - 1, dol - 1, QBrush(Qt::white));
  canvas->setBrushOrigin(0, 0);
  Wypelnij(*canvas, 1, 1, prawo - 1, dol - 1, PedzelStylu(Styl, Kolor));
}

void TGlowna::LewyPodgladPaint() { RysujPodglad(LewyPodglad, KolorLewy, StylLewy); }
void TGlowna::PrawyPodgladPaint() { RysujPodglad(PrawyPodglad, KolorPrawy, StylPrawy); }

void TGlowna::LewyPodgladClick() { LeweMenu->popup(QCursor::pos()); }
void TGlowna::PrawyPodgladClick() { PraweMenu->popup(QCursor::pos()); }

void TGlowna::SkosLMeasureItem(QAction*, int& Width, int& Height) {
  Width = 25;
  Height = 25;
}

// The button face less the last column and row, then the pattern over it in the text colour,
// or in KolorZaznaczenia for the highlighted item. No text, no check mark.
void TGlowna::RysujElementMenu(QPainter& Canvas, const QRect& ARect, bool Selected, TBrushStyle Styl) {
  const int x1 = ARect.left() + ARect.width() - 2, y1 = ARect.top() + ARect.height() - 2;
  Wypelnij(Canvas, ARect.left(), ARect.top(), x1, y1, palette().color(QPalette::Button));
  const TColor kolor = Selected ? KolorZaznaczenia : KolorZQt(palette().color(QPalette::WindowText));
  Wypelnij(Canvas, ARect.left(), ARect.top(), x1, y1, PedzelStylu(Styl, kolor));
}

void TGlowna::JednolityLDrawItem(QAction*, QPainter& Canvas, const QRect& ARect, bool Selected) {
  RysujElementMenu(Canvas, ARect, Selected, bsSolid);
}
void TGlowna::PionowyLDrawItem(QAction*, QPainter& Canvas, const QRect& ARect, bool Selected) {
  RysujElementMenu(Canvas, ARect, Selected, bsVertical);
}
void TGlowna::PoziomyLDrawItem(QAction*, QPainter& Canvas, const QRect& ARect, bool Selected) {
  RysujElementMenu(Canvas, ARect, Selected, bsHorizontal);
}
void TGlowna::KratkaLDrawItem(QAction*, QPainter& Canvas, const QRect& ARect, bool Selected) {
  RysujElementMenu(Canvas, ARect, Selected, bsCross);
}
void TGlowna::SkosLewyLDrawItem(QAction*, QPainter& Canvas, const QRect& ARect, bool Selected) {
  RysujElementMenu(Canvas, ARect, Selected, bsBDiagonal);
}
void TGlowna::SkosPrawyLDrawItem(QAction*, QPainter& Canvas, const QRect& ARect, bool Selected) {
  RysujElementMenu(Canvas, ARect, Selected, bsFDiagonal);
}
void TGlowna::SkosLDrawItem(QAction*, QPainter& Canvas, const QRect& ARect, bool Selected) {
  RysujElementMenu(Canvas, ARect, Selected, bsDiagCross);
}

namespace {
void UstawStyl(TGlowna* okno, TBrushStyle& slot, TBrushStyle styl) {
  slot = styl;
  okno->OdswiezPodglady();
}
}  // namespace

void TGlowna::JednolityLClick() { UstawStyl(this, StylLewy, bsSolid); }
void TGlowna::PionowyLClick() { UstawStyl(this, StylLewy, bsVertical); }
void TGlowna::PoziomyLClick() { UstawStyl(this, StylLewy, bsHorizontal); }
void TGlowna::KratkaLClick() { UstawStyl(this, StylLewy, bsCross); }
void TGlowna::SkosLewyLClick() { UstawStyl(this, StylLewy, bsBDiagonal); }
void TGlowna::SkosPrawyLClick() { UstawStyl(this, StylLewy, bsFDiagonal); }
void TGlowna::SkosLClick() { UstawStyl(this, StylLewy, bsDiagCross); }
void TGlowna::JednolityPClick() { UstawStyl(this, StylPrawy, bsSolid); }
void TGlowna::PionowyPClick() { UstawStyl(this, StylPrawy, bsVertical); }
void TGlowna::PoziomyPClick() { UstawStyl(this, StylPrawy, bsHorizontal); }
void TGlowna::KratkaPClick() { UstawStyl(this, StylPrawy, bsCross); }
void TGlowna::SkosLewyPClick() { UstawStyl(this, StylPrawy, bsBDiagonal); }
void TGlowna::SkosPrawyPClick() { UstawStyl(this, StylPrawy, bsFDiagonal); }
void TGlowna::SkosPClick() { UstawStyl(this, StylPrawy, bsDiagCross); }

// Each slot's colour and style travel together.
void TGlowna::ZamienClick() {
  std::swap(KolorLewy, KolorPrawy);
  std::swap(StylLewy, StylPrawy);
  OdswiezPodglady();
}

void TGlowna::moveEvent(QMoveEvent*) { Chronione([this] { FormMove(); }); }

void TGlowna::showEvent(QShowEvent*) {
  TOkienko* okienko = Okienkowy::Okienko;
  if (FCzekanieNaRamki || !okienko) return;
  // The pair was centred before the window manager framed it: centre again once frames are known.
  // The picture window is put back above the toolbar as well: it followed the toolbar's moves by
  // a frame still unknown then, and the toolbar may already stand where it belongs, so that no
  // move comes to correct it.
  FCzekanieNaRamki = new TCzekanieNaRamki(this, {this, okienko}, [this, okienko] {
    // A manager that gave the picture window a caption takes the whole frame away again: wait for that.
    if (Pulpit::PoprawRamkeBezTytulu(okienko))
      FCzekanieNaRamki->CzekajNaZmiane();
    okienko->WysrodkujGlowna();
    FormMove();
    // Framed now: the picture window follows the toolbar's frame at each step of a drag.
    if (!FRuchRamki) FRuchRamki = new TRuchRamki(this, [this] { Chronione([this] { FormMove(); }); });
    FRuchRamki->Obserwuj();
  });
  FCzekanieNaRamki->Start();
}

// Outer frames as the window manager reports them now: Qt learns of a frame late under some
// managers (mutter), and a guess would put the picture window over the toolbar's caption.
void TGlowna::FormMove() {
  TOkienko* okienko = Okienkowy::Okienko;
  if (!okienko) return;
  const QRect ramka = WskazowkiOkien::RamkaNaSerwerze(this);
  const QPoint cel = MiejsceOkienka(ramka);
  FPowrotPary.Widziana({ramka.x(), ramka.y()});
  // Top first, then left, each as a move of its own.
  WskazowkiOkien::PrzesunRamke(okienko, QPoint(WskazowkiOkien::RamkaZewnetrzna(okienko).x(), cel.y()));
  WskazowkiOkien::PrzesunRamke(okienko, cel);
  if (!FPilnowanieOkienka)
    FPilnowanieOkienka = new TPilnowanieMiejsca(
        okienko, [this] { return MiejsceOkienka(); }, TPilnowanieMiejsca::CiszaMs,
        [this] { WrocPodOkienko(); });
  FPilnowanieOkienka->Start();
}

// The manager keeps the picture window where it is (on the screen): the toolbar moves the least
// that puts the pair together again, so that the picture window leaves its caption free.
void TGlowna::WrocPodOkienko() {
  TOkienko* okienko = Okienkowy::Okienko;
  if (!okienko || !isVisible()) return;
  const QRect o = WskazowkiOkien::RamkaNaSerwerze(okienko), g = WskazowkiOkien::RamkaNaSerwerze(this);
  const std::optional<TPunkt> cel =
      FPowrotPary.Cel({o.x(), o.y(), o.width(), o.height()}, {g.x(), g.y(), g.width(), g.height()});
  if (cel) WskazowkiOkien::PrzesunRamke(this, QPoint(cel->X, cel->Y));
}

// The picture window's outer frame stands on the toolbar's, centred on it.
// Where the toolbar really is: during a drag the manager may not have told Qt yet.
QPoint TGlowna::MiejsceOkienka() const { return MiejsceOkienka(WskazowkiOkien::RamkaNaSerwerze(this)); }

QPoint TGlowna::MiejsceOkienka(const QRect& ramka) const {
  const QRect ramkaOkienka = WskazowkiOkien::RamkaZewnetrzna(Okienkowy::Okienko);
  return {LewaOkienka(ramka.x(), ramka.width(), ramkaOkienka.width()), GoraOkienka(ramka.y(), ramkaOkienka.height())};
}

void TGlowna::ZamknijClick() { close(); }

// Closing the main window in any way ends the program, without a question.
void TGlowna::closeEvent(QCloseEvent* zdarzenie) {
  zdarzenie->accept();
  QApplication::quit();
}
