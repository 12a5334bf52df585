#include "Miniatury.h"

#include <QMetaObject>
#include <QThreadPool>
#include <mutex>

#include "MiniaturyPulpitu.h"
#include "PlikiObrazow.h"
#include "PodgladPliku.h"

// Shared with the workers: a worker ending after the dialog has closed finds no one to tell.
struct TMiniatury::TStan {
  std::mutex Zamek;
  TMiniatury* Wlasciciel = nullptr;
};

namespace {

// Two at a time: a big file takes one worker, the rest of the folder goes on in the other.
QThreadPool& Robotnicy() {
  static QThreadPool pula;
  pula.setMaxThreadCount(2);
  return pula;
}

}  // namespace

TMiniatury::TMiniatury(QObject* wlasciciel) : QObject(wlasciciel), FStan(std::make_shared<TStan>()) {
  FStan->Wlasciciel = this;
}

TMiniatury::~TMiniatury() {
  std::lock_guard<std::mutex> zamek(FStan->Zamek);
  FStan->Wlasciciel = nullptr;
}

QImage TMiniatury::Zrob(const QString& plik) {
  using namespace MiniaturyPulpitu;
  // A file of no kind read here is no broken picture: no thumbnail, and nothing noted.
  const TRodzajPliku rodzaj = RodzajPliku(plik);
  if (rodzaj == TRodzajPliku::Nieznany) return {};
  QImage duza = CzytajMiniature(plik, BokDuzej);
  if (duza.isNull()) {
    if (NieudanaAktualna(plik)) return {};
    // Read as the open command reads it, so a page that opens has a thumbnail and one that does not has none.
    const QImage obraz = TPodgladPliku::Czytnik(plik);
    if (obraz.isNull()) {
      // A PDF the preview's reader does not take is not broken either.
      if (rodzaj != TRodzajPliku::PDF) ZapiszNieudana(plik);
      return {};
    }
    duza = Zmniejsz(obraz, BokDuzej);
    ZapiszMiniature(plik, duza, BokDuzej);
  }
  // The grid's size from the large one: the same pixels whether it was made now or found.
  return Zmniejsz(duza, Bok);
}

QPixmap TMiniatury::Miniatura(const QString& plik) {
  const auto gotowa = FGotowe.constFind(plik);
  if (gotowa != FGotowe.constEnd()) return *gotowa;
  if (FNieudane.contains(plik) || FWToku.contains(plik)) return {};
  FWToku.insert(plik);
  std::shared_ptr<TStan> stan = FStan;
  Robotnicy().start([stan, plik] {
    {
      std::lock_guard<std::mutex> zamek(stan->Zamek);
      if (!stan->Wlasciciel) return;
    }
    const QImage obraz = Zrob(plik);
    std::lock_guard<std::mutex> zamek(stan->Zamek);
    // Posted while the owner lives; its destructor drops what is still queued for it.
    if (stan->Wlasciciel)
      QMetaObject::invokeMethod(stan->Wlasciciel, [w = stan->Wlasciciel, plik, obraz] { w->Przyjmij(plik, obraz); },
                                Qt::QueuedConnection);
  });
  return {};
}

void TMiniatury::Przyjmij(const QString& plik, const QImage& obraz) {
  FWToku.remove(plik);
  if (obraz.isNull())
    FNieudane.insert(plik);
  else
    FGotowe.insert(plik, QPixmap::fromImage(obraz));
  emit Gotowa(plik);
}
