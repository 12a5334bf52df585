/*
 * Reads whole files into memory, makes the 32-bit pictures that readers fill, writes output
 * through FZamiana and holds pixel steps the readers share. Input is mapped when it can be and
 * otherwise copied, so callers see one pointer and one size either way. Output is finished only by
 * Zatwierdz; a failed write or commit goes through Blad, which abandons the replacement and
 * throws. Two optional observers hook in, one on new pictures and one on written pieces.
 */
#include "PlikWspolny.h"

#include <QDir>
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

#include "Bledy.h"
#include "NaBialym.h"
#include "PlikiObrazow.h"

namespace PlikiObrazowWewn {

std::string Nazwa(const QString& nazwaPliku) { return QDir::toNativeSeparators(nazwaPliku).toStdString(); }

namespace {
// One pointer for the whole process, so an observer set on one thread also sees pictures made on
// the others.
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
  // The threshold is 8 MiB, so a 2048 x 1024 picture (8,388,608 bytes) already goes this way.
  // Alignment to 2 MiB lets huge pages start at the first byte; madvise is only a hint, so its
  // result is not checked.
  if (bajty >= 4 * Duza) {
    void* pamiec = nullptr;
    if (posix_memalign(&pamiec, Duza, bajty) != 0) return {};
    madvise(pamiec, bajty, MADV_HUGEPAGE);
    QImage obraz(static_cast<uchar*>(pamiec), szerokosc, wysokosc, static_cast<qsizetype>(szerokosc) * 4,
                 QImage::Format_RGB32, [](void* p) { std::free(p); }, pamiec);
    // A null QImage has not taken the block over and will not run the cleanup function. Otherwise
    // the last QImage sharing the pixels frees it.
    if (obraz.isNull()) std::free(pamiec);
    return Obserwowany(std::move(obraz));
  }
#endif
  return Obserwowany(QImage(szerokosc, wysokosc, QImage::Format_RGB32));
}

TCalyPlik::TCalyPlik(const QString& nazwaPliku) : FPlik(nazwaPliku) {
  if (!FPlik.open(QIODevice::ReadOnly)) throw EBlad(Format(KomunikatOtwarcia, Nazwa(nazwaPliku)));
  const qint64 rozmiar = FPlik.size();
  // An empty range cannot be mapped, and some files, such as those in /proc, report size 0 yet
  // have content; both are left to readAll below.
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

// This body runs before FPlik is destroyed, so the file is still open for unmap. A pointer from
// Dane must not outlive the object.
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

TZapisBezpieczny::TZapisBezpieczny(const QString& nazwaPliku) {
  if (FZamiana.Otworz(nazwaPliku.toUtf8().toStdString(), TZamianaPliku::nwWMiejscu) != TZamianaPliku::zpOtwarty)
    throw EBlad(Format(KomunikatUtworzenia, Nazwa(nazwaPliku)));
}

void TZapisBezpieczny::Blad() {
  // Set before the throw, so a caller that catches the error and goes on gets it again from the
  // next non-empty write or from Zatwierdz, and a file with a gap is not committed.
  FZakonczony = true;
  FZamiana.Porzuc();
  throw EBlad(KomunikatZapisu);
}

void TZapisBezpieczny::Pisz(const void* dane, std::size_t ile) {
  const char* p = static_cast<const char*>(dane);
  while (ile > 0) {
    if (FZakonczony) Blad();
    // One call takes at most 1 GiB: 2.5 GiB goes out as 1, 1 and 0.5 GiB, with the observer told
    // after each.
    const std::size_t kawalek = std::min<std::size_t>(ile, std::size_t{1} << 30);
    if (!FZamiana.Pisz(p, kawalek)) Blad();
    p += kawalek;
    ile -= kawalek;
    PoKawalku(kawalek);
  }
}

void TZapisBezpieczny::Pisz(const TKawalek* kawalki, std::size_t ile) {
  // In batches, each told to the observer once it is written.
  constexpr std::size_t Partia = 1024;
  while (ile > 0) {
    if (FZakonczony) Blad();
    // 2500 pieces go out as 1024, 1024 and 452. The byte sum below only feeds the running total.
    const std::size_t n = std::min(ile, Partia);
    if (!FZamiana.Pisz(kawalki, n)) Blad();
    std::size_t bajty = 0;
    for (std::size_t i = 0; i < n; ++i) bajty += kawalki[i].Ile;
    PoKawalku(bajty);
    kawalki += n;
    ile -= n;
  }
}

void TZapisBezpieczny::Zatwierdz() {
  if (FZakonczony || !FZamiana.Zatwierdz()) Blad();
  FZakonczony = true;
}

}  // namespace PlikiObrazowWewn

void UstawPoKawalkuZapisu(TPoKawalkuZapisu obserwator) { PlikiObrazowWewn::PoKawalkuZapisu = obserwator; }

void SprawdzRozmiarObrazu(std::int64_t szerokosc, std::int64_t wysokosc) {
  // The sides are tested first so that large header values cannot overflow the product: two sides
  // of 2^28 give 2^56, which fits in 64 bits. A long strip such as 32768 x 8192 is exactly at the
  // limit and passes.
  if (szerokosc <= MaksPikseliObrazu && wysokosc <= MaksPikseliObrazu && szerokosc * wysokosc <= MaksPikseliObrazu)
    return;
  throw EBlad(Format("The picture is too large: %s pixels; at most 16384 x 16384 pixels in area are allowed",
                     std::to_string(szerokosc) + " x " + std::to_string(wysokosc)));
}

bool CalaNieprzezroczysta(const QImage& alfa) {
  for (int y = 0; y < alfa.height(); ++y) {
    const std::uint8_t* a = alfa.constScanLine(y);
    for (int x = 0; x < alfa.width(); ++x)
      if (a[x] != 255) return false;
  }
  return true;
}

QImage NaBialym(const TWidokPikseli& zrodlo, const QImage& alfa) {
  QImage cel(zrodlo.Szerokosc, zrodlo.Wysokosc, QImage::Format_RGB32);
  if (cel.isNull()) return cel;
  for (int y = 0; y < zrodlo.Wysokosc; ++y) {
    // Krok counts pixels, not bytes, since it moves a 32-bit pointer.
    const std::uint32_t* z = zrodlo.Piksele + std::ptrdiff_t{y} * zrodlo.Krok;
    const std::uint8_t* a = alfa.constScanLine(y);
    auto* c = reinterpret_cast<std::uint32_t*>(cel.scanLine(y));
    for (int x = 0; x < zrodlo.Szerokosc; ++x) c[x] = PikselNaBialym(z[x], a[x]);
  }
  return cel;
}

QImage Do32Bitow(const QImage& obraz) {
  if (obraz.format() == QImage::Format_RGB32) return obraz;
  // The fourth byte is no part of the colour: drop alpha without blending.
  if (obraz.hasAlphaChannel()) {
    // Going through ARGB32 undoes premultiplied colour first. If the source is already ARGB32 the
    // pixels are shared, and scanLine below detaches them, so the caller's picture keeps its
    // alpha. Half-transparent red 0x80FF0000 becomes 0xFFFF0000, not pink.
    QImage bez = obraz.convertToFormat(QImage::Format_ARGB32);
    if (bez.isNull()) return bez;
    for (int y = 0; y < bez.height(); ++y) {
      auto* wiersz = reinterpret_cast<std::uint32_t*>(bez.scanLine(y));
      for (int x = 0; x < bez.width(); ++x) wiersz[x] |= 0xFF000000u;
    }
    // Both formats are 32 bits per pixel, so this only relabels the pixels.
    bez.reinterpretAsFormat(QImage::Format_RGB32);
    return bez;
  }
  return obraz.convertToFormat(QImage::Format_RGB32);
}
