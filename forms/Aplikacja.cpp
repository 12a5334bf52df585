#include "Aplikacja.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <memory>

#include "Bledy.h"
#include "ErrorBox.h"
#include "KopiaZapasowa.h"
#include "PlikiObrazow.h"
#include "PytanieZObrazkami.h"
#include "GrupaOkien.h"
#include "Glowny.h"
#include "Informacyjny.h"
#include "Jezyk.h"
#include "Okienkowy.h"
#include "Tekstowy.h"
#include "OdnowaPoAktywacji.h"
#include "Pulpit.h"
#include "Upuszczanie.h"
#include "WskazowkiOkien.h"

namespace {

// What each window's frame must offer is the platform's to say (Pulpit).
void DekoracjeDialogu(QWidget* dialog) { Pulpit::RamkaDialogu(dialog); }

QTranslator* TlumaczenieQt = nullptr;

}  // namespace

bool ZaladujTlumaczenieQt() {
  UsunTlumaczenieQt();
  const std::string lokal = SystemowyLokal();
  if (lokal.empty()) return false;
  auto tlumaczenie = new QTranslator(QCoreApplication::instance());
  // Tries qtbase_de_AT.qm, then qtbase_de.qm; none for English, whose texts are Qt's own.
  if (!tlumaczenie->load(QLocale(QString::fromStdString(lokal)), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete tlumaczenie;
    return false;
  }
  QCoreApplication::installTranslator(tlumaczenie);
  TlumaczenieQt = tlumaczenie;
  return true;
}

void UsunTlumaczenieQt() {
  if (!TlumaczenieQt) return;
  QCoreApplication::removeTranslator(TlumaczenieQt);
  delete TlumaczenieQt;
  TlumaczenieQt = nullptr;
}

namespace {
void OtworzPlikPrzezPolecenie(const QString& plik) {
  Chronione([&] { Glowny::Glowna->OtworzPlik(plik); });
}
}  // namespace

namespace {
// Builds the dialogs once the toolbar has been painted for the first time and that frame has gone
// to the screen (the next turn of the loop).
class TPoPierwszejKlatce : public QObject {
 public:
  explicit TPoPierwszejKlatce(QWidget* okno) : QObject(okno) { okno->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
    if (zdarzenie->type() == QEvent::Paint && obiekt == parent()) {
      obiekt->removeEventFilter(this);
      QTimer::singleShot(0, parent(), [] { Chronione(UtworzDialogi); });
      deleteLater();
    }
    return false;
  }
};
}  // namespace

void UtworzDialogi() {
  if (Tekstowy::Tekstowa) return;
  DekoracjeDialogu(new TTekstowa(Glowny::Glowna));
  DekoracjeDialogu(new TInformacyjna(Glowny::Glowna));
}

void UtworzOkna(TBudowaDialogow budowa) {
  ZaladujTlumaczenieQt();
  new TGlowna();
  new TGrupaOkien(Glowny::Glowna, [] { Glowny::Glowna->FormMove(); });
  if (Pulpit::OdnowaPoAktywacji()) new TOdnowaPoAktywacji(Glowny::Glowna);
  auto* okienko = new TOkienko(Glowny::Glowna);
  // The toolbar's frame. The picture window took its caption away while it was made (TTitlebar):
  // the program moves it, the user cannot.
  Pulpit::RamkaGlownej(Glowny::Glowna);
  // The picture window is visible from the start: it is shown right after its creation.
  okienko->show();
  if (budowa == TBudowaDialogow::OdRazu)
    UtworzDialogi();
  else
    new TPoPierwszejKlatce(Glowny::Glowna);
  // A file dropped on either window opens as the open command opens it: one it cannot read is
  // taken too, so that the box says why instead of the drop just bouncing off.
  auto* upuszczanie = new TUpuszczanie(
      Glowny::Glowna, [](const QString& plik) { return QFileInfo(plik).isFile(); }, OtworzPlikPrzezPolecenie);
  upuszczanie->Obserwuj(Glowny::Glowna);
  upuszczanie->Obserwuj(okienko);
}

void PokazGlowna() { Glowny::Glowna->show(); }

namespace {
// Right after start a window manager may still answer the picture window's first requests, and an
// answer that comes late gives it an old height, which the next move of the pair then keeps (seen
// under openbox). For a while the window is given its size again until the manager leaves it be.
void PilnujRozmiaruOkienka() {
  TOkienko* okienko = Okienkowy::Okienko;
  if (!okienko || okienko->Bitmapa().Pusta()) return;
  const QSize cel = okienko->size();
  auto* zegar = new QTimer(okienko);
  zegar->setInterval(100);
  // Fifty looks, twenty requests at most: a manager that insists on its size keeps it.
  auto sprawdzenia = std::make_shared<int>(0), poprawki = std::make_shared<int>(0);
  QObject::connect(zegar, &QTimer::timeout, zegar, [zegar, okienko, cel, sprawdzenia, poprawki] {
    if (++*sprawdzenia > 50 || *poprawki >= 20) {
      zegar->stop();
      zegar->deleteLater();
      return;
    }
    if (okienko->size() != cel) {
      // Qt was told of an old size: fit the pair again.
      ++*poprawki;
      okienko->DopasujRozmiar();
      okienko->WysrodkujGlowna();
    } else if (WskazowkiOkien::PonowRozmiar(okienko)) {
      // The manager let the request go without a word: Qt believes the size, the server does not.
      ++*poprawki;
    }
  });
  zegar->start();
}
}  // namespace

void OtworzPlikPoStarcie(const QString& argument) {
  // A path as a file manager or a shell gives it, or a file URL.
  const QUrl adres(argument);
  const QString plik = adres.isLocalFile() ? adres.toLocalFile() : QFileInfo(argument).absoluteFilePath();
  // Once both windows are on the screen: a window manager that maps them after the picture window
  // has taken the picture's size would give it back its first size. A manager that never shows
  // them does not hold the picture back for long.
  auto* zegar = new QTimer(Glowny::Glowna);
  zegar->setObjectName(QStringLiteral("OtwarciePoStarcie"));
  zegar->setInterval(20);
  auto czas = std::make_shared<QElapsedTimer>();
  czas->start();
  QObject::connect(zegar, &QTimer::timeout, zegar, [zegar, czas, plik] {
    const auto widoczne = [](QWidget* okno) { return okno->windowHandle() && okno->windowHandle()->isExposed(); };
    if (!(widoczne(Glowny::Glowna) && widoczne(Okienkowy::Okienko)) && czas->elapsed() < 10000) return;
    zegar->deleteLater();
    zegar->stop();
    OtworzPlikPrzezPolecenie(plik);
    PilnujRozmiaruOkienka();
  });
  zegar->start();
}

void WlaczKopieZapasowa(const QString& folder) {
  TOkienko* okienko = Okienkowy::Okienko;
  if (!okienko || okienko->Kopia) return;
  okienko->Kopia = new TKopiaZapasowa(okienko->Dokument(), folder, okienko);
}

namespace {

struct TTekstyOdzyskania {
  const char *Pytanie, *Tak, *Nie;
};
// Said to a child: what the picture is and what yes does.
const TTekstyOdzyskania TekstyOdzyskania[] = {
    {"Ten obrazek nie był zapisany, kiedy program ostatnio się zamknął. Przywrócić go?", "Tak", "Nie"},
    {"This picture was not saved when the program last closed. Bring it back?", "Yes", "No"},
    {"Questo disegno non era stato salvato quando il programma si è chiuso. Vuoi riaverlo?", "Sì", "No"},
};

}  // namespace

void ZaproponujOdzyskanie(const QString& folder) {
  const TTekstyOdzyskania& t = TekstyOdzyskania[Glowny::Jezyk];
  for (TKopiaZapasowa::TPorzucona& porzucona : TKopiaZapasowa::Porzucone(folder)) {
    TBitmapa obraz;
    try {
      obraz = WczytajPNG(porzucona.Plik);
    } catch (const std::exception&) {
      // Not whole (cut off before its first write ended): nothing to give back.
      porzucona.Usun();
      continue;
    }
    TPytanieZObrazkami pytanie(Glowny::Glowna, QStringLiteral("Pastelundia"), QString::fromUtf8(t.Pytanie),
                               {{obraz.Piksele, QString()}}, QString::fromUtf8(t.Tak), QString::fromUtf8(t.Nie), true);
    pytanie.setObjectName(QStringLiteral("Odzyskanie"));
    const bool biore = pytanie.Zapytaj();
    if (biore) {
      Okienkowy::Okienko->PrzyjmijOdzyskany(std::move(obraz));
      // Kept again at once, under this program's lock, before the old copy goes.
      if (Okienkowy::Okienko->Kopia) Okienkowy::Okienko->Kopia->ZapiszTeraz();
    }
    porzucona.Usun();
    if (biore) return;  // the rest wait for the next start
  }
}

void ZaproponujOdzyskaniePoStarcie(const QString& folder) {
  auto* zegar = new QTimer(Glowny::Glowna);
  zegar->setObjectName(QStringLiteral("OdzyskaniePoStarcie"));
  zegar->setInterval(20);
  auto czas = std::make_shared<QElapsedTimer>();
  czas->start();
  QObject::connect(zegar, &QTimer::timeout, zegar, [zegar, czas, folder] {
    const auto widoczne = [](QWidget* okno) { return okno->windowHandle() && okno->windowHandle()->isExposed(); };
    const bool otwiera = Glowny::Glowna->findChild<QTimer*>(QStringLiteral("OtwarciePoStarcie")) != nullptr;
    if ((otwiera || !(widoczne(Glowny::Glowna) && widoczne(Okienkowy::Okienko))) && czas->elapsed() < 10000) return;
    zegar->stop();
    zegar->deleteLater();
    Chronione([&] { ZaproponujOdzyskanie(folder); });
  });
  zegar->start();
}

void ZniszczOkna() {
  if (Okienkowy::Okienko && Okienkowy::Okienko->Kopia) Okienkowy::Okienko->Kopia->Usun();
  delete Glowny::Glowna;  // owns the other three
  Glowny::Glowna = nullptr;
  Okienkowy::Okienko = nullptr;
  Tekstowy::Tekstowa = nullptr;
  Informacyjny::Informacyjna = nullptr;
  UsunTlumaczenieQt();
  UstawJezykBledow(jzAngielski);
}
