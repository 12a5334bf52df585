#include "MiniaturyPulpitu.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QStandardPaths>

#include "ZamianaPliku.h"

namespace MiniaturyPulpitu {

namespace {

const char* const KluczAdresu = "Thumb::URI";
const char* const KluczCzasu = "Thumb::MTime";

QByteArray CzasPliku(const QString& plik) {
  const QFileInfo info(plik);
  if (!info.exists()) return {};
  return QByteArray::number(info.lastModified().toSecsSinceEpoch());
}

bool ZrobFolder(const QString& folder) {
  // The standard: the cache's folders are the user's alone, the cache's own included.
  const auto prawa = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
  if (!QFileInfo(Folder()).isDir() && QDir().mkpath(Folder())) QFile::setPermissions(Folder(), prawa);
  if (QFileInfo(folder).isDir()) return true;
  if (!QDir().mkpath(folder)) return false;
  QFile::setPermissions(folder, prawa);
  return true;
}

bool Zapisz(const QString& cel, QImage obraz, const QString& plik) {
  // The standard: no thumbnails of the cache's own files.
  if (QDir::cleanPath(QFileInfo(plik).absoluteFilePath()).startsWith(QDir::cleanPath(Folder()) + QLatin1Char('/'))) return false;
  if (!ZrobFolder(QFileInfo(cel).absolutePath())) return false;
  obraz.setText(QString::fromLatin1(KluczAdresu), QString::fromLatin1(AdresPliku(plik)));
  obraz.setText(QString::fromLatin1(KluczCzasu), QString::fromLatin1(CzasPliku(plik)));
  obraz.setText(QStringLiteral("Thumb::Size"), QString::number(QFileInfo(plik).size()));
  obraz.setText(QStringLiteral("Software"), QStringLiteral("Pastelundia"));
  QByteArray png;
  QBuffer bufor(&png);
  bufor.open(QIODevice::WriteOnly);
  if (!QImageWriter(&bufor, "png").write(obraz)) return false;
  // Another program reading the cache meanwhile sees the old thumbnail or the new one, never half;
  // readable by the user alone, as the standard asks.
  TZamianaPliku wyjscie;
  return wyjscie.Otworz(cel.toUtf8().toStdString(), TZamianaPliku::nwObok, 0600) == TZamianaPliku::zpOtwarty &&
         wyjscie.Pisz(png.constData(), static_cast<std::size_t>(png.size())) && wyjscie.Zatwierdz();
}

// Whether the PNG at the path names the file as it is now.
QImage CzytajAktualna(const QString& sciezka, const QString& plik) {
  if (!QFileInfo::exists(sciezka)) return {};
  QImageReader czytnik(sciezka, "png");
  // A thumbnail is small; a huge "thumbnail" is not one.
  const QSize rozmiar = czytnik.size();
  if (!rozmiar.isValid() || rozmiar.width() > 4 * BokDuzej || rozmiar.height() > 4 * BokDuzej) return {};
  // Qt writes the keys after the pixels, so they are known only once the picture is read.
  QImage obraz = czytnik.read();
  if (obraz.isNull() || obraz.text(QString::fromLatin1(KluczAdresu)).toLatin1() != AdresPliku(plik)) return {};
  const QByteArray czas = CzasPliku(plik);
  if (czas.isEmpty() || obraz.text(QString::fromLatin1(KluczCzasu)).toLatin1() != czas) return {};
  return obraz.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QString Folder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/thumbnails");
}

QByteArray AdresPliku(const QString& sciezka) {
  static const QByteArray wolne = QByteArrayLiteral("!$&'()*+,-./:=@_~");
  const QByteArray bajty = QFile::encodeName(QDir::cleanPath(QFileInfo(sciezka).absoluteFilePath()));
  QByteArray adres = QByteArrayLiteral("file://");
  adres.reserve(adres.size() + bajty.size() * 3);
  for (const char znak : bajty) {
    const auto b = static_cast<unsigned char>(znak);
    if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || wolne.contains(znak)) {
      adres += znak;
    } else {
      static const char cyfry[] = "0123456789ABCDEF";
      adres += '%';
      adres += cyfry[b >> 4];
      adres += cyfry[b & 15];
    }
  }
  return adres;
}

QString NazwaMiniatury(const QByteArray& adres) {
  return QString::fromLatin1(QCryptographicHash::hash(adres, QCryptographicHash::Md5).toHex()) + QStringLiteral(".png");
}

QString SciezkaMiniatury(const QString& plik, int bok) {
  return Folder() + (bok > BokNormalnej ? QStringLiteral("/large/") : QStringLiteral("/normal/")) +
         NazwaMiniatury(AdresPliku(plik));
}

QString SciezkaNieudanej(const QString& plik) {
  return Folder() + QStringLiteral("/fail/pastelundia-") + QStringLiteral(PASTELUNDIA_WERSJA) + QLatin1Char('/') +
         NazwaMiniatury(AdresPliku(plik));
}

QImage CzytajMiniature(const QString& plik, int bok) { return CzytajAktualna(SciezkaMiniatury(plik, bok), plik); }

bool NieudanaAktualna(const QString& plik) { return !CzytajAktualna(SciezkaNieudanej(plik), plik).isNull(); }

QImage Zmniejsz(const QImage& obraz, int bok) {
  if (obraz.isNull()) return {};
  const QImage rgb = obraz.convertToFormat(QImage::Format_RGB32);
  if (rgb.width() <= bok && rgb.height() <= bok) return rgb;
  return rgb.scaled(bok, bok, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

bool ZapiszMiniature(const QString& plik, const QImage& obraz, int bok) {
  const QImage miniatura = Zmniejsz(obraz, bok);
  return !miniatura.isNull() && Zapisz(SciezkaMiniatury(plik, bok), miniatura, plik);
}

bool ZapiszNieudana(const QString& plik) {
  // The standard asks for a PNG there too; one white pixel carries the keys.
  QImage piksel(1, 1, QImage::Format_RGB32);
  piksel.fill(Qt::white);
  return Zapisz(SciezkaNieudanej(plik), piksel, plik);
}

}  // namespace MiniaturyPulpitu
