#include "Glowny.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QTimer>

#include "ErrorBox.h"
#include "Okienkowy.h"
#include "Polozenie.h"

namespace Glowny {
TGlowna* Glowna = nullptr;
TJezyk Jezyk = jzPolski;
QString KomunikatBrakuPomocy;
QString TytulBledu;
QString PlikPomocy;
}  // namespace Glowny
using namespace Glowny;

TGlowna::TGlowna()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  Glowna = this;
  setWindowTitle(QStringLiteral("Pastelundia"));
  setFixedSize(673, 97);
  move(45, 370);
  Chronione([this] { FormCreate(); });
}

void TGlowna::FormCreate() {
  UstawJezyk();
  KolorLewy = clWhite;
  KolorPrawy = clWhite;
  StylLewy = bsSolid;
  StylPrawy = bsSolid;
}

void TGlowna::UstawJezyk() {
  Jezyk = JezykSystemu();
  switch (Jezyk) {
    case jzPolski:
      KomunikatBrakuPomocy = QStringLiteral("Nie można odnaleźć pliku Pomoc.txt !");
      TytulBledu = QStringLiteral("Błąd");
      PlikPomocy = QStringLiteral("Pomoc.txt");
      return;
    case jzAngielski:
      KomunikatBrakuPomocy = QStringLiteral("Can't find Help.txt file!");
      TytulBledu = QStringLiteral("Error");
      PlikPomocy = QStringLiteral("Help.txt");
      break;
    case jzWloski:
      KomunikatBrakuPomocy = QStringLiteral(" Non trovo il file Aiuto.txt!");
      TytulBledu = QStringLiteral("Errore");
      PlikPomocy = QStringLiteral("Aiuto.txt");
      break;
  }
}

void TGlowna::moveEvent(QMoveEvent*) { Chronione([this] { FormMove(); }); }

void TGlowna::showEvent(QShowEvent*) {
  if (FCzekanieNaRamki || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  FCzekanieNaRamki = new QTimer(this);
  FCzekanieNaRamki->setInterval(20);
  connect(FCzekanieNaRamki, &QTimer::timeout, this, Obsluga(this, &TGlowna::SprawdzRamki));
  FCzekanieNaRamki->start();
}

void TGlowna::SprawdzRamki() {
  TOkienko* okienko = Okienkowy::Okienko;
  if (++FProbyRamek > 250 || !okienko) {
    FCzekanieNaRamki->stop();
    return;
  }
  auto ramki = [](QWidget* okno) {
    const QRect zew = okno->frameGeometry(), wew = okno->geometry();
    return QMargins(wew.left() - zew.left(), wew.top() - zew.top(), zew.right() - wew.right(),
                    zew.bottom() - wew.bottom());
  };
  const QMargins teraz[2] = {ramki(this), ramki(okienko)};
  if (teraz[0] == FRamki[0] && teraz[1] == FRamki[1]) return;
  FRamki[0] = teraz[0];
  FRamki[1] = teraz[1];
  okienko->WysrodkujGlowna();
  if (!teraz[0].isNull()) FCzekanieNaRamki->stop();
}

void TGlowna::FormMove() {
  TOkienko* okienko = Okienkowy::Okienko;
  if (!okienko) return;
  const QRect ramka = frameGeometry();
  const QRect ramkaOkienka = okienko->frameGeometry();
  okienko->move(ramkaOkienka.x(), GoraOkienka(ramka.y(), ramkaOkienka.height()));
  okienko->move(LewaOkienka(ramka.x(), ramka.width(), ramkaOkienka.width()), okienko->frameGeometry().y());
}

void TGlowna::ZamknijClick() { close(); }

// Closing the main window in any way ends the program, without a question.
void TGlowna::closeEvent(QCloseEvent* zdarzenie) {
  zdarzenie->accept();
  QApplication::quit();
}
