#include "PlikWspolny.h"

#include <QDir>
#include <QFileInfo>
#include <cstdlib>
#include <utility>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif
#ifdef Q_OS_UNIX
#include <limits.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#endif

#include "Bledy.h"
#include "PlikiObrazow.h"

namespace PlikiObrazowWewn {

std::string Nazwa(const QString& nazwaPliku) { return QDir::toNativeSeparators(nazwaPliku).toStdString(); }

namespace {
TPrzyNowymObrazie PrzyNowymObrazie = nullptr;

QImage Obserwowany(QImage obraz) {
  if (PrzyNowymObrazie && !obraz.isNull()) PrzyNowymObrazie(obraz);
  return obraz;
}
}  // namespace

void UstawPrzyNowymObrazie(TPrzyNowymObrazie obserwator) { PrzyNowymObrazie = obserwator; }

QImage NowyObraz32(int szerokosc, int wysokosc) {
#ifdef __linux__
  // A large picture is written once from top to bottom right after it is made; in huge pages that
  // costs a few hundred page faults instead of one per 4 KiB, which is most of an open's time.
  constexpr std::size_t Duza = std::size_t{2} << 20;
  const std::size_t bajty = std::size_t(szerokosc) * 4 * std::size_t(wysokosc);
  if (bajty >= 4 * Duza) {
    void* pamiec = nullptr;
    if (posix_memalign(&pamiec, Duza, bajty) != 0) return {};
    madvise(pamiec, bajty, MADV_HUGEPAGE);
    QImage obraz(static_cast<uchar*>(pamiec), szerokosc, wysokosc, static_cast<qsizetype>(szerokosc) * 4,
                 QImage::Format_RGB32, [](void* p) { std::free(p); }, pamiec);
    if (obraz.isNull()) std::free(pamiec);
    return Obserwowany(std::move(obraz));
  }
#endif
  return Obserwowany(QImage(szerokosc, wysokosc, QImage::Format_RGB32));
}

TCalyPlik::TCalyPlik(const QString& nazwaPliku) : FPlik(nazwaPliku) {
  if (!FPlik.open(QIODevice::ReadOnly)) throw EBlad(Format(KomunikatOtwarcia, Nazwa(nazwaPliku)));
  const qint64 rozmiar = FPlik.size();
  if (rozmiar > 0 && !FPlik.isSequential()) FMapa = FPlik.map(0, rozmiar);
  if (FMapa) {
    FDane = FMapa;
    FRozmiar = static_cast<std::size_t>(rozmiar);
    return;
  }
  // Pipes and file systems that cannot map: read it all instead.
  FBufor = FPlik.readAll();
  if (FPlik.error() != QFileDevice::NoError) throw EBlad(Format(KomunikatOtwarcia, Nazwa(nazwaPliku)));
  FDane = reinterpret_cast<const std::uint8_t*>(FBufor.constData());
  FRozmiar = static_cast<std::size_t>(FBufor.size());
}

TCalyPlik::~TCalyPlik() {
  if (FMapa) FPlik.unmap(FMapa);
}

namespace {
thread_local TPoKawalkuZapisu PoKawalkuZapisu = nullptr;
}  // namespace

void TZapisBezpieczny::PoKawalku(std::size_t ile) {
  FZapisane += ile;
  if (PoKawalkuZapisu) PoKawalkuZapisu(FZapisane);
}

TZapisBezpieczny::TZapisBezpieczny(const QString& nazwaPliku) : FZastepujacy(nazwaPliku), FNowy(nazwaPliku) {
  // NewOnly fails if the name appeared meanwhile (or is a dangling link): then it is a replacement.
  if (!QFileInfo::exists(nazwaPliku) && FNowy.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
    FPlik = &FNowy;
    return;
  }
  // Only a regular file (or a link to one) is replaced: renaming over a device or a FIFO would
  // turn it into a picture file.
  const QFileInfo cel(nazwaPliku);
  if ((cel.exists() && !cel.isFile()) || !FZastepujacy.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    throw EBlad(Format(KomunikatUtworzenia, Nazwa(nazwaPliku)));
  FPlik = &FZastepujacy;
}

TZapisBezpieczny::~TZapisBezpieczny() {
  if (!FZakonczony) Porzuc();
}

void TZapisBezpieczny::Porzuc() {
  FZakonczony = true;
  if (FPlik == &FNowy) {
    FNowy.close();
    FNowy.remove();
  } else {
    FZastepujacy.cancelWriting();
  }
}

void TZapisBezpieczny::Blad() {
  Porzuc();
  throw EBlad(KomunikatZapisu);
}

void TZapisBezpieczny::Pisz(const void* dane, std::size_t ile) {
  const char* p = static_cast<const char*>(dane);
  while (ile > 0 && !FZakonczony) {
    const qint64 kawalek = static_cast<qint64>(std::min<std::size_t>(ile, std::size_t{1} << 30));
    const qint64 zapisane = FPlik->write(p, kawalek);
    if (zapisane <= 0) break;
    p += zapisane;
    ile -= static_cast<std::size_t>(zapisane);
    PoKawalku(static_cast<std::size_t>(zapisane));
  }
  if (ile > 0) Blad();
}

void TZapisBezpieczny::Pisz(const TKawalek* kawalki, std::size_t ile) {
#ifdef Q_OS_UNIX
  // The device is unbuffered, so its descriptor can take the pieces directly, IOV_MAX at a time.
  const int uchwyt = FPlik->handle();
  if (uchwyt >= 0) {
    std::vector<iovec> wektor(std::min<std::size_t>(ile, IOV_MAX));
    while (ile > 0) {
      if (FZakonczony) Blad();
      const std::size_t n = std::min<std::size_t>(ile, wektor.size());
      for (std::size_t i = 0; i < n; ++i) wektor[i] = {const_cast<void*>(kawalki[i].Dane), kawalki[i].Ile};
      iovec* od = wektor.data();
      std::size_t zostalo = n;
      while (zostalo > 0) {
        const ssize_t zapisane = ::writev(uchwyt, od, static_cast<int>(zostalo));
        if (zapisane < 0 && errno == EINTR) continue;
        if (zapisane <= 0) Blad();
        // Skip what was written; a piece written in part goes on from where it stopped.
        auto reszta = static_cast<std::size_t>(zapisane);
        PoKawalku(reszta);
        while (zostalo > 0 && reszta >= od->iov_len) reszta -= od->iov_len, ++od, --zostalo;
        if (zostalo > 0) od->iov_base = static_cast<char*>(od->iov_base) + reszta, od->iov_len -= reszta;
      }
      kawalki += n;
      ile -= n;
    }
    return;
  }
#endif
  for (std::size_t i = 0; i < ile; ++i) Pisz(kawalki[i].Dane, kawalki[i].Ile);
}

void TZapisBezpieczny::Zatwierdz() {
  bool udany = !FZakonczony;
  if (udany && FPlik == &FNowy) {
    FNowy.close();
    udany = FNowy.error() == QFileDevice::NoError;
  } else if (udany) {
    udany = FZastepujacy.commit();
  }
  if (!udany) Blad();
  FZakonczony = true;
}

}  // namespace PlikiObrazowWewn

void UstawPoKawalkuZapisu(TPoKawalkuZapisu obserwator) { PlikiObrazowWewn::PoKawalkuZapisu = obserwator; }

void SprawdzRozmiarObrazu(std::int64_t szerokosc, std::int64_t wysokosc) {
  if (szerokosc <= MaksPikseliObrazu && wysokosc <= MaksPikseliObrazu && szerokosc * wysokosc <= MaksPikseliObrazu)
    return;
  throw EBlad(Format("The picture is too large: %s pixels; at most 16384 x 16384 pixels in area are allowed",
                     std::to_string(szerokosc) + " x " + std::to_string(wysokosc)));
}

QImage Do32Bitow(const QImage& obraz) {
  if (obraz.format() == QImage::Format_RGB32) return obraz;
  // The fourth byte is no part of the colour: drop alpha without blending.
  if (obraz.hasAlphaChannel()) {
    QImage bez = obraz.convertToFormat(QImage::Format_ARGB32);
    if (bez.isNull()) return bez;
    for (int y = 0; y < bez.height(); ++y) {
      auto* wiersz = reinterpret_cast<std::uint32_t*>(bez.scanLine(y));
      for (int x = 0; x < bez.width(); ++x) wiersz[x] |= 0xFF000000u;
    }
    bez.reinterpretAsFormat(QImage::Format_RGB32);
    return bez;
  }
  return obraz.convertToFormat(QImage::Format_RGB32);
}
