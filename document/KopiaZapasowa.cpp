#include "KopiaZapasowa.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

#include "Bledy.h"
#include "Dokument.h"
#include "PlikiObrazow.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <windows.h>
#endif

TBlokadaKopii::TBlokadaKopii(const QString& plik) : FPlik(plik) {
#ifdef Q_OS_UNIX
  const QByteArray nazwa = QFile::encodeName(plik);
  const int uchwyt = ::open(nazwa.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (uchwyt < 0) return;
  if (::flock(uchwyt, LOCK_EX | LOCK_NB) != 0) {
    ::close(uchwyt);
    return;
  }
  FUchwyt = uchwyt;
#elif defined(Q_OS_WIN)
  // Shared with nobody but a delete: another program cannot open it while this one holds it, and
  // the system closes it when the holder ends, however it ends.
  const HANDLE uchwyt = CreateFileW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(plik).utf16()),
                                    GENERIC_READ | GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (uchwyt == INVALID_HANDLE_VALUE) return;
  FUchwyt = reinterpret_cast<std::intptr_t>(uchwyt);
#endif
}

TBlokadaKopii::~TBlokadaKopii() {
#ifdef Q_OS_UNIX
  if (FUchwyt >= 0) ::close(static_cast<int>(FUchwyt));
#elif defined(Q_OS_WIN)
  if (FUchwyt >= 0) CloseHandle(reinterpret_cast<HANDLE>(FUchwyt));
#endif
}

void TBlokadaKopii::Usun() {
  if (FUchwyt < 0) return;
  QFile::remove(FPlik);
#ifdef Q_OS_UNIX
  ::close(static_cast<int>(FUchwyt));
#elif defined(Q_OS_WIN)
  CloseHandle(reinterpret_cast<HANDLE>(FUchwyt));
#endif
  FUchwyt = -1;
}

int TKopiaZapasowa::PrzerwijKopie = 0;

// Shared by the window's thread and the writer's.
struct TKopiaZapasowa::TStan {
  std::mutex Zamek;
  std::condition_variable Zmiana;
  std::optional<TBitmapa> Czeka;  // the picture handed over, not yet taken by the writer
  // Written under Zamek; read without it by the writer between the pieces of a file.
  std::atomic<bool> Koniec{false};
  int Zapisane = 0;
  std::unique_ptr<TBlokadaKopii> Blokada;
  std::thread Watek;
};

namespace {

// The writer thread's own state for the test hook.
// Plain pointers only: MinGW's thread_local objects with destructors corrupt the heap when the
// thread ends in a statically linked program.
thread_local TKopiaZapasowa::TStan* StanWatku = nullptr;
thread_local const QString* PlikWatku = nullptr;

// Between the pieces of a copy: the program's end stops a write under way at once (the copy
// before it stays whole), so quitting never waits for a large picture's copy.
void PrzyKoncu(std::uint64_t) {
  if (StanWatku && StanWatku->Koniec) throw EBlad("stopped");
}

void Przerwij(std::uint64_t zapisane) {
  PrzyKoncu(zapisane);
  // Past the header, inside the picture's data.
  if (zapisane < 40 || !StanWatku || !PlikWatku) return;
  QFile znak(*PlikWatku + QStringLiteral(".przerwana"));
  if (znak.open(QIODevice::WriteOnly)) znak.close();
  std::unique_lock<std::mutex> zamek(StanWatku->Zamek);
  StanWatku->Zmiana.wait(zamek, [] { return StanWatku->Koniec.load(); });
  throw EBlad("stopped");
}

void Pisarz(TKopiaZapasowa::TStan* stan, QString folder, QString plik, int przerwij) {
  StanWatku = stan;
  PlikWatku = &plik;
  for (int numer = 1;; ++numer) {
    // The writer's own pixels: the window's thread made this copy, nothing shares it.
    TBitmapa wlasny;
    {
      std::unique_lock<std::mutex> zamek(stan->Zamek);
      stan->Zmiana.wait(zamek, [stan] { return stan->Koniec.load() || stan->Czeka.has_value(); });
      if (stan->Koniec) return;
      wlasny = std::move(*stan->Czeka);
      stan->Czeka.reset();
    }
    try {
      if (!stan->Blokada) {
        QDir().mkpath(folder);
        auto blokada = std::make_unique<TBlokadaKopii>(plik + QStringLiteral(".lock"));
        if (blokada->Zajeta()) stan->Blokada = std::move(blokada);
      }
      if (stan->Blokada) {
        // Nothing to keep: an old copy would bring back what the child has undone.
        if (wlasny.Pusta()) {
          QFile::remove(plik);
        } else {
          UstawPoKawalkuZapisu(numer == przerwij ? Przerwij : PrzyKoncu);
          ZapiszPNG(wlasny, plik);
        }
      }
    } catch (...) {
      // A full disk: the copy is a help, not a command; the last whole one stays.
    }
    UstawPoKawalkuZapisu(nullptr);
    {
      std::lock_guard<std::mutex> zamek(stan->Zamek);
      ++stan->Zapisane;
    }
    stan->Zmiana.notify_all();
  }
}

}  // namespace

QString TKopiaZapasowa::Folder() {
#ifdef Q_OS_WIN
  QString lokalne = qEnvironmentVariable("LOCALAPPDATA");
  if (lokalne.isEmpty()) lokalne = QDir::homePath();
  return QDir::cleanPath(QDir::fromNativeSeparators(lokalne) + QStringLiteral("/Pastelundia"));
#else
  QString stan = qEnvironmentVariable("XDG_STATE_HOME");
  if (stan.isEmpty() || QDir::isRelativePath(stan)) stan = QDir::homePath() + QStringLiteral("/.local/state");
  return QDir::cleanPath(stan + QStringLiteral("/Pastelundia"));
#endif
}

TKopiaZapasowa::TKopiaZapasowa(const TDokument& dokument, QString folder, QObject* wlasciciel)
    : QObject(wlasciciel), FDokument(dokument), FFolder(std::move(folder)), FStan(std::make_shared<TStan>()) {
  // The pid names it for people; the lock, not the name, tells a living program's copy.
  static std::atomic<int> Numer{0};
  FPlik = QDir(FFolder).filePath(QStringLiteral("kopia-%1-%2%3.png")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(QDateTime::currentMSecsSinceEpoch(), 0, 36)
                                     .arg(Numer++));
  FZegar.setSingleShot(true);
  FZegar.setInterval(CiszaMs);
  connect(&FZegar, &QTimer::timeout, this, &TKopiaZapasowa::Kopiuj);
  FKrok.setInterval(0);
  connect(&FKrok, &QTimer::timeout, this, &TKopiaZapasowa::KopiujKrok);
  FStan->Watek = std::thread(Pisarz, FStan.get(), FFolder, FPlik, PrzerwijKopie);
}

TKopiaZapasowa::~TKopiaZapasowa() {
  {
    std::lock_guard<std::mutex> zamek(FStan->Zamek);
    FStan->Koniec = true;
  }
  FStan->Zmiana.notify_all();
  if (FStan->Watek.joinable()) FStan->Watek.join();
}

void TKopiaZapasowa::Zmieniony() {
  // A copy under way is of a picture that is no more.
  FKrok.stop();
  FKopia = {};
  FZegar.start();
}

void TKopiaZapasowa::ZapiszTeraz() {
  FZegar.stop();
  Kopiuj();
  while (FKrok.isActive()) KopiujKrok();
}

void TKopiaZapasowa::Kopiuj() {
  const TBitmapa& obraz = FDokument.Bitmapa();
  FKopia = {};
  FKopia.Przezroczystosc = obraz.Przezroczystosc;
  FWiersz = 0;
  if (!obraz.Pusta()) {
    FKopia.Piksele = QImage(obraz.Piksele.size(), obraz.Piksele.format());
    // No memory for a copy: this one is skipped; the last whole copy stays.
    if (FKopia.Piksele.isNull()) return;
  }
  FKrok.start();
  KopiujKrok();
}

void TKopiaZapasowa::KopiujKrok() {
  const QImage& zrodlo = FDokument.Bitmapa().Piksele;
  QImage& cel = FKopia.Piksele;
  if (!cel.isNull() && (zrodlo.size() != cel.size() || zrodlo.format() != cel.format())) {
    Zmieniony();  // changed behind our back: start again once it rests
    return;
  }
  if (!cel.isNull()) {
    const qsizetype wiersz = std::min(zrodlo.bytesPerLine(), cel.bytesPerLine());
    const int ile = static_cast<int>(std::max<qsizetype>(1, BajtyNaKrok / std::max<qsizetype>(wiersz, 1)));
    const int koniec = std::min(cel.height(), FWiersz + ile);
    for (; FWiersz < koniec; ++FWiersz)
      std::memcpy(cel.scanLine(FWiersz), zrodlo.constScanLine(FWiersz), static_cast<std::size_t>(wiersz));
    if (FWiersz < cel.height()) return;
  }
  FKrok.stop();
  Oddaj();
}

void TKopiaZapasowa::Oddaj() {
  {
    std::lock_guard<std::mutex> zamek(FStan->Zamek);
    if (FStan->Koniec) return;
    FStan->Czeka = std::move(FKopia);
  }
  FKopia = {};
  FStan->Zmiana.notify_all();
}

int TKopiaZapasowa::Zapisane() const {
  std::lock_guard<std::mutex> zamek(FStan->Zamek);
  return FStan->Zapisane;
}

void TKopiaZapasowa::Usun() {
  FZegar.stop();
  FKrok.stop();
  {
    std::lock_guard<std::mutex> zamek(FStan->Zamek);
    FStan->Koniec = true;
    FStan->Czeka.reset();
  }
  FStan->Zmiana.notify_all();
  if (FStan->Watek.joinable()) FStan->Watek.join();
  if (FStan->Blokada) {
    QFile::remove(FPlik);
    FStan->Blokada->Usun();
    FStan->Blokada.reset();
  }
  QDir().rmdir(FFolder);  // only when empty: other programs' copies stay
}

void TKopiaZapasowa::TPorzucona::Usun() {
  QFile::remove(Plik);
  QFile::remove(Plik + QStringLiteral(".przerwana"));
  if (Blokada) Blokada->Usun();
  Blokada.reset();
}

std::vector<TKopiaZapasowa::TPorzucona> TKopiaZapasowa::Porzucone(const QString& folder) {
  std::vector<TPorzucona> wynik;
  // Locks of dead programs that left no copy (ended with an empty picture) are tidied away.
  for (const QFileInfo& blokada : QDir(folder).entryInfoList({QStringLiteral("kopia-*.png.lock")}, QDir::Files)) {
    const QString kopia = blokada.absoluteFilePath().chopped(5);
    if (QFileInfo::exists(kopia)) continue;
    TBlokadaKopii wolna(blokada.absoluteFilePath());
    if (wolna.Zajeta()) wolna.Usun();
  }
  const QFileInfoList pliki =
      QDir(folder).entryInfoList({QStringLiteral("kopia-*.png")}, QDir::Files, QDir::Time);  // newest first
  for (const QFileInfo& info : pliki) {
    auto blokada = std::make_unique<TBlokadaKopii>(info.absoluteFilePath() + QStringLiteral(".lock"));
    if (!blokada->Zajeta()) continue;  // its program lives
    wynik.push_back({info.absoluteFilePath(), info.lastModified(), std::move(blokada)});
  }
  return wynik;
}
