#include "Drukowanie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#undef RGB  // the colour function of core/Kolory.h
#else
#include <unistd.h>
#endif

#include "Bitmapa.h"
#include "Bledy.h"
#include "UkladWydruku.h"

namespace {

TMiejsceIRozmiar Prostokat(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

bool ZamienPlik(const QString& z, const QString& na) {
#ifdef _WIN32
  return MoveFileExW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(z).utf16()),
                     reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(na).utf16()),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
  return std::rename(QFile::encodeName(z).constData(), QFile::encodeName(na).constData()) == 0;
#endif
}

// A PDF file is printed as a picture is saved: into a new file beside the target, which replaces
// the target only once it is whole, so that a print failing part-way leaves the old file as it
// was. A target that is not a regular file (a device, a pipe) is written as it is: renaming over
// it would turn it into a file.
class TPlikWydruku {
 public:
  explicit TPlikWydruku(QPrinter& drukarka) : FDrukarka(drukarka) {
    if (drukarka.outputFormat() != QPrinter::PdfFormat) return;
    FCel = drukarka.outputFileName();
    if (FCel.isEmpty()) return;
    const QFileInfo cel(FCel);
    if (cel.exists() && !cel.isFile()) return;
    // Through a link to the file it names, as saving does.
    const QString plik = cel.isSymLink() && cel.exists() ? cel.canonicalFilePath() : cel.absoluteFilePath();
    const QFileInfo wlasciwy(plik);
    // Created with the usual permissions (the umask's), then given the old file's.
    for (int proba = 0; proba < 100 && FNowy.isEmpty(); ++proba) {
      QFile nowy(wlasciwy.absolutePath() + QStringLiteral("/.") + wlasciwy.fileName() +
                 QStringLiteral(".%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
      if (nowy.open(QIODevice::WriteOnly | QIODevice::NewOnly)) FNowy = nowy.fileName();
      else if (nowy.error() != QFileDevice::OpenError || !QFileInfo(wlasciwy.absolutePath()).isDir()) break;
    }
    if (FNowy.isEmpty()) throw EBlad(Format("Cannot create file %s", FCel.toStdString()));
    if (wlasciwy.exists()) QFile::setPermissions(FNowy, QFile::permissions(plik));
    FWlasciwy = plik;
    drukarka.setOutputFileName(FNowy);
  }
  ~TPlikWydruku() {
    if (FNowy.isEmpty()) return;
    QFile::remove(FNowy);
    FDrukarka.setOutputFileName(FCel);
  }
  TPlikWydruku(const TPlikWydruku&) = delete;
  TPlikWydruku& operator=(const TPlikWydruku&) = delete;

  // The file the printer writes (empty when it writes to no file).
  QString Pisany() const { return FNowy.isEmpty() ? FCel : FNowy; }
  // The file the user chose.
  const QString& Cel() const { return FCel; }

  // The whole new file takes the target's place, on the disk before its name does.
  void Zatwierdz() {
    if (FNowy.isEmpty()) return;
    bool zapisany = true;
#ifndef _WIN32
    QFile nowy(FNowy);
    zapisany = nowy.open(QIODevice::ReadWrite) && ::fsync(nowy.handle()) == 0;
    nowy.close();
#endif
    if (!zapisany || !ZamienPlik(FNowy, FWlasciwy)) throw EBlad("Stream write error");
    FNowy.clear();
    FDrukarka.setOutputFileName(FCel);
  }

 private:
  QPrinter& FDrukarka;
  QString FCel, FWlasciwy, FNowy;
};

}  // namespace

QImage ObrazDoDruku(const TBitmapa& bitmapa) {
  if (bitmapa.Pusta()) return {};
  QImage obraz = bitmapa.Piksele.convertToFormat(QImage::Format_RGB32);
  if (!bitmapa.Przezroczystosc.Wlaczona) return obraz;
  // Paper shows where the screen shows the window's colour.
  const std::uint32_t przezroczysta = bitmapa.Przezroczystosc.Barwa();
  for (int y = 0; y < obraz.height(); ++y) {
    auto* wiersz = reinterpret_cast<QRgb*>(obraz.scanLine(y));
    for (int x = 0; x < obraz.width(); ++x) wiersz[x] = Widoczny(wiersz[x], przezroczysta, 0xFFFFFFFFu);
  }
  return obraz;
}

void PrzygotujDrukarke(QPrinter& drukarka, const TBitmapa& bitmapa) {
  drukarka.setDocName(QStringLiteral("Pastelundia"));
  drukarka.setCreator(QStringLiteral("Pastelundia"));
  drukarka.setPageOrientation(StronaPozioma(bitmapa.Szerokosc(), bitmapa.Wysokosc()) ? QPageLayout::Landscape
                                                                                     : QPageLayout::Portrait);
}

void DrukujObraz(QPrinter& drukarka, const TBitmapa& bitmapa, const QString& komunikatBledu) {
  if (bitmapa.Pusta()) return;
  TPlikWydruku wydruk(drukarka);
  const QString plik = wydruk.Pisany();
  const auto blad = [&] { return EBlad(komunikatBledu.toStdString()); };

  // The painter starts at the printable area's corner; the page begins left of and above it.
  const int rozdzielczosc = drukarka.resolution();
  const QPageLayout uklad = drukarka.pageLayout();
  const QRect obszar = uklad.paintRectPixels(rozdzielczosc);
  const QRect strona = uklad.fullRectPixels(rozdzielczosc).translated(-obszar.topLeft());
  const TUkladWydruku miejsce = UlozNaStronie(bitmapa.Szerokosc(), bitmapa.Wysokosc(), Prostokat(strona),
                                              Prostokat(QRect(QPoint(0, 0), obszar.size())));
  if (miejsce.Cel.Pusty()) throw blad();
  const QRect cel(miejsce.Cel.Lewa, miejsce.Cel.Gora, miejsce.Cel.Szerokosc, miejsce.Cel.Wysokosc);

  QImage obraz = ObrazDoDruku(bitmapa);
  if (miejsce.Zmniejszenie) {
    // Qt's smooth scaling averages every picture pixel that falls on a device pixel.
    obraz = obraz.scaled(cel.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (obraz.isNull()) throw blad();
  }

  QPainter p;
  if (!p.begin(&drukarka)) {
    if (!plik.isEmpty()) throw EBlad(Format("Cannot create file %s", wydruk.Cel().toStdString()));
    throw blad();
  }
  // Blocks of whole picture pixels, stored without loss: outlines stay pure black and sharp.
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.setRenderHint(QPainter::LosslessImageRendering, true);
  p.drawImage(cel, obraz);
  const bool zakonczone = p.end();
  if (!plik.isEmpty() && !PlikPDFCaly(plik)) throw EBlad("Stream write error");
  if (!zakonczone || drukarka.printerState() == QPrinter::Error) throw blad();
  wydruk.Zatwierdz();
}

bool DialogDrukowania(QPrinter& drukarka, QWidget* wlasciciel) {
  QPrintDialog dialog(&drukarka, wlasciciel);
  // One page, always: there is no range to choose.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  return dialog.exec() == QDialog::Accepted;
}

void Drukuj(QWidget* wlasciciel, const TBitmapa& bitmapa, const QString& komunikatBledu,
            const TWyborDrukarki& wybor) {
  if (bitmapa.Pusta()) return;
  QPrinter drukarka(QPrinter::HighResolution);
  PrzygotujDrukarke(drukarka, bitmapa);
  if (!wybor(drukarka, wlasciciel)) return;
  DrukujObraz(drukarka, bitmapa, komunikatBledu);
}

bool PlikPDFCaly(const QString& nazwaPliku) {
  QFile plik(nazwaPliku);
  if (!plik.open(QIODevice::ReadOnly)) return false;
  const qint64 rozmiar = plik.size();
  if (rozmiar < 32 || !plik.seek(std::max<qint64>(0, rozmiar - 64))) return false;
  static const QRegularExpression ogon(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
  const QRegularExpressionMatch m = ogon.match(QString::fromLatin1(plik.readAll()));
  if (!m.hasMatch()) return false;
  bool liczba = false;
  const qint64 gdzie = m.captured(1).toLongLong(&liczba);
  // A part missing in the middle moves the table away from where the tail says it is.
  if (!liczba || gdzie < 0 || gdzie >= rozmiar || !plik.seek(gdzie)) return false;
  return plik.read(4) == "xref";
}
