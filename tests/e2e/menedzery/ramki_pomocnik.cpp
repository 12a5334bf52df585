// A window of its own with the frame watcher on it, for the frame tests under each manager. With
// PASTELUNDIA_RAMKI=bez the window asks for no decorations. It writes to the file named by
// PASTELUNDIA_RAMKI_PLIK each frame it is called back with ("ramka L T R B"), then "koniec" once
// waiting ends, or "czeka" if it still waits after a bound far below the watcher's own limit; the
// window stays up until the test stops it, so the test can read the frame from the X server.
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include "CzekanieNaRamki.h"
#include "WskazowkiOkien.h"

int main(int argc, char** argv) {
  QApplication aplikacja(argc, argv);
  QFile plik(qEnvironmentVariable("PASTELUNDIA_RAMKI_PLIK"));
  if (!plik.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Unbuffered)) return 2;
  auto pisz = [&](const QByteArray& wiersz) { plik.write(wiersz + '\n'); };
  QWidget okno;
  okno.setWindowTitle(QStringLiteral("Ramki"));
  okno.resize(240, 120);
  if (qEnvironmentVariable("PASTELUNDIA_RAMKI") == QLatin1String("bez"))
    WskazowkiOkien::UstawMotif(&okno, WskazowkiOkien::FunkcjaPrzesun, 0);
  TCzekanieNaRamki czekanie(&aplikacja, {&okno}, [&] {
    const QMargins m = RamkaOkna(&okno);
    pisz(QStringLiteral("ramka %1 %2 %3 %4").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom()).toLatin1());
  });
  okno.show();
  czekanie.Start();
  QTimer patrz;
  QObject::connect(&patrz, &QTimer::timeout, [&] {
    if (czekanie.Czeka()) return;
    pisz("koniec");
    patrz.stop();
  });
  patrz.start(10);
  QTimer::singleShot(TCzekanieNaRamki::CzasObserwacjiMs / 3, [&] {
    if (patrz.isActive()) pisz("czeka");
    patrz.stop();
  });
  return aplikacja.exec();
}
