#include "CzekanieNaRamki.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include "ErrorBox.h"
#include "WskazowkiOkien.h"

namespace {
// A loaded machine may take seconds to frame a window; watching costs two geometry reads a tick.
constexpr int CzasObserwacjiMs = 30000;
constexpr int OdstepMs = 20;
}  // namespace

QMargins RamkaOkna(const QWidget* okno) {
  const QRect zew = WskazowkiOkien::RamkaZewnetrzna(okno), wew = okno->geometry();
  return {wew.left() - zew.left(), wew.top() - zew.top(), zew.right() - wew.right(), zew.bottom() - wew.bottom()};
}

TCzekanieNaRamki::TCzekanieNaRamki(QObject* wlasciciel, QList<QWidget*> okna, std::function<void()> zmiana)
    : QObject(wlasciciel), FZmiana(std::move(zmiana)), FZegar(new QTimer(this)) {
  for (QWidget* okno : okna) FOkna << okno;
  FZegar->setInterval(OdstepMs);
  connect(FZegar, &QTimer::timeout, this, Obsluga(this, &TCzekanieNaRamki::Sprawdz));
}

void TCzekanieNaRamki::Start() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  FRamki.clear();
  FOdStartu.start();
  FZegar->start();
}

void TCzekanieNaRamki::Sprawdz() {
  QList<QMargins> teraz;
  bool wszystkieZnane = true;
  for (const auto& okno : FOkna) {
    if (!okno) continue;
    teraz << RamkaOkna(okno);
    wszystkieZnane = wszystkieZnane && !teraz.back().isNull();
  }
  if (FOdStartu.elapsed() > CzasObserwacjiMs) FZegar->stop();
  if (teraz == FRamki) return;
  FRamki = teraz;
  FZmiana();
  if (wszystkieZnane) FZegar->stop();
}
