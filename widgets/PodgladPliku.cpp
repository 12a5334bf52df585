#include "PodgladPliku.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QThreadPool>
#include <atomic>
#include <mutex>

#include "PlikPDF.h"
#include "PlikiObrazow.h"

// Shared with the readers: they never touch the widget, which may be gone when they end.
struct TPodgladPliku::TStan {
  std::atomic<quint64> Najnowszy{0};
  std::mutex Zamek;
  quint64 NumerWyniku = 0;
  QImage Wynik;
};

TPodgladPliku::TCzytnik TPodgladPliku::Czytnik = TPodgladPliku::CzytajObraz;

QImage TPodgladPliku::CzytajObraz(const QString& plik) {
  // The header alone, through Qt's reader; what it cannot tell, ours will.
  QSize rozmiar = QImageReader(plik).size();
  if (!rozmiar.isValid()) rozmiar = RozmiarWebP(plik);
  if (rozmiar.isValid() && qint64(rozmiar.width()) * rozmiar.height() > MaksPikseli) return {};
  try {
    // The kinds the open command reads; a PDF's first page from the same isolated helper.
    const TRodzajPliku rodzaj = RodzajPliku(plik);
    if (rodzaj == TRodzajPliku::PDF) return MiniaturaPDF(plik, 0, Bok);
    if (rodzaj == TRodzajPliku::Nieznany) return {};
    TBitmapa obraz = WczytajObraz(plik, rodzaj);
    // A page transparent around its drawing shows on white, as it comes in, not on the black
    // stored under its transparent pixels.
    if (!obraz.Alfa.isNull()) {
      QImage naBialym = NaBialym(obraz.DoOdczytu(), obraz.Alfa);
      if (!naBialym.isNull()) return naBialym;
    }
    return obraz.Piksele;
  } catch (...) {
    // A broken file has no preview; opening it says why.
  }
  return {};
}

QImage TPodgladPliku::Dopasuj(const QImage& obraz) {
  if (obraz.isNull()) return {};
  if (obraz.width() > Bok || obraz.height() > Bok)
    return obraz.scaled(Bok, Bok, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  const int razy = Bok / std::max(obraz.width(), obraz.height());
  return razy > 1 ? obraz.scaled(obraz.size() * razy, Qt::IgnoreAspectRatio, Qt::FastTransformation) : obraz;
}

TPodgladPliku::TPodgladPliku(QWidget* wlasciciel) : QLabel(wlasciciel), FStan(std::make_shared<TStan>()) {
  setObjectName(QStringLiteral("podglad"));
  setFixedSize(Bok + 8, Bok + 8);
  setAlignment(Qt::AlignCenter);
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  FZegar.setInterval(30);
  connect(&FZegar, &QTimer::timeout, this, &TPodgladPliku::Sprawdz);
}

TPodgladPliku::~TPodgladPliku() {
  // A reader still at work finds its result unwanted.
  FStan->Najnowszy = 0;
}

void TPodgladPliku::Pokaz(const QString& plik) {
  const quint64 numer = ++FNumer;
  FStan->Najnowszy = numer;
  clear();
  FPokazany = false;
  FZegar.stop();
  const QFileInfo info(plik);
  if (plik.isEmpty() || !info.isFile()) return;
  // Which reader, if any, is the reader thread's to find out: telling it reads the file's first bytes.
  FZegar.start();
  std::shared_ptr<TStan> stan = FStan;
  const TCzytnik czytnik = Czytnik;
  QThreadPool::globalInstance()->start([stan, numer, plik, czytnik] {
    // The cursor has moved on before this file's turn came.
    if (stan->Najnowszy != numer) return;
    QImage obraz = Dopasuj(czytnik(plik));
    std::lock_guard<std::mutex> zamek(stan->Zamek);
    if (stan->Najnowszy != numer) return;
    stan->NumerWyniku = numer;
    stan->Wynik = std::move(obraz);
  });
}

void TPodgladPliku::Sprawdz() {
  QImage obraz;
  {
    std::lock_guard<std::mutex> zamek(FStan->Zamek);
    if (FStan->NumerWyniku != FNumer) return;
    obraz = std::move(FStan->Wynik);
    FStan->Wynik = QImage();
    FStan->NumerWyniku = 0;
  }
  FZegar.stop();
  FPokazany = !obraz.isNull();
  if (FPokazany) setPixmap(QPixmap::fromImage(obraz));
}
