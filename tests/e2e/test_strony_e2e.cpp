// Pages from outside on the real program: a phone's JPEG photo (turned by its EXIF orientation)
// opened from the command line, from the open dialog and by dropping it from another program; a
// file the program cannot read and a damaged JPEG each give their box in the child's language.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include "Harness.h"
#include "Uzytkownik.h"
#include "wspolne/KoderyTestowe.h"

namespace {

// Flat blocks, as a page's coloured areas: lossy coding keeps them close to their colours.
//   red   green
//   blue  yellow
//   white black
const QRgb Bloki[3][2] = {{qRgb(220, 30, 30), qRgb(30, 200, 40)},
                          {qRgb(30, 40, 220), qRgb(240, 220, 20)},
                          {qRgb(255, 255, 255), qRgb(0, 0, 0)}};
constexpr int Blok = 60;

// The page as a phone held turned clockwise would store it: the stored picture is the upright
// page turned anticlockwise, and EXIF orientation 6 says to turn it back.
QByteArray ZdjecieJPEG() {
  QImage zapisany(3 * Blok, 2 * Blok, QImage::Format_RGB32);  // 180 x 120 stored
  for (int y = 0; y < zapisany.height(); ++y)
    for (int x = 0; x < zapisany.width(); ++x) {
      // Shown upright at (X, Y) = (h - 1 - y, x) in a 120 x 180 page.
      const int X = zapisany.height() - 1 - y, Y = x;
      zapisany.setPixel(x, y, Bloki[Y / Blok][X / Blok]);
    }
  KoderyTestowe::TJPEG opcje;
  opcje.Orientacja = 6;
  opcje.Jakosc = 92;
  opcje.Podprobkowanie = true;
  return KoderyTestowe::KodujJPEG(zapisany, opcje);
}

// The upright page is on the screen: the picture window at 120 x 180, each block in its colour.
bool StronaPokazana(const SesjaX& x, std::string* opis = nullptr) {
  const TOknoX okienko = x.Okno(QStringLiteral("Okienko"));
  if (okienko.Klient.size() != QSize(2 * Blok, 3 * Blok)) {
    if (opis) *opis = "picture window " + std::to_string(okienko.Klient.width()) + "x" + std::to_string(okienko.Klient.height());
    return false;
  }
  const QImage ekran = x.Zrzut().copy(okienko.Klient);
  for (int by = 0; by < 3; ++by)
    for (int bx = 0; bx < 2; ++bx) {
      const QRgb k = ekran.pixel(bx * Blok + Blok / 2, by * Blok + Blok / 2), o = Bloki[by][bx];
      if (std::abs(qRed(k) - qRed(o)) > 30 || std::abs(qGreen(k) - qGreen(o)) > 30 || std::abs(qBlue(k) - qBlue(o)) > 30) {
        if (opis) *opis = "block " + std::to_string(bx) + "," + std::to_string(by) + " shows " + std::to_string(k & 0xFFFFFF);
        return false;
      }
    }
  return true;
}

// The error box: the second window titled "Pastelundia", the toolbar being the first.
QString OknoBledu(const SesjaX& x) {
  const QString pasek = x.Okno(QStringLiteral("Pastelundia")).Id;
  const QStringList okna = x.Polecenie(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^Pastelundia$"})
                               .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (const QString& okno : okna)
    if (okno != pasek) return okno;
  return {};
}

}  // namespace

TEST(StronyE2E, JPEGZWierszaPolecen) {
  SesjaX x(QSize(1280, 1024));
  x.ZapisujBledy();
  // A camera's name, in capitals.
  const QString plik = QDir(x.FolderRoboczy()).filePath(QStringLiteral("IMG_0001.JPG"));
  QFile f(plik);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(ZdjecieJPEG()) > 0);
  f.close();
  x.Uruchom(QStringLiteral("pl_PL.UTF-8"), {}, {plik});
  std::string opis;
  EXPECT_TRUE(SesjaX::Czekaj([&] { return StronaPokazana(x, &opis); }))
      << opis << "; screenshot " << x.ZapiszZrzut(QStringLiteral("jpeg-wiersz")).toStdString();
  x.ZapiszZrzut(QStringLiteral("jpeg-wiersz"));
  EXPECT_EQ(OknoBledu(x), QString());
  EXPECT_FALSE(x.WyjscieBledow().contains(QStringLiteral("Pastelundia: "))) << x.WyjscieBledow().toStdString();
}

TEST(StronyE2E, JPEGZDialogu) {
  SesjaX x(QSize(1280, 1024));
  const QString plik = QDir(x.FolderRoboczy()).filePath(QStringLiteral("strona.jpeg"));
  QFile f(plik);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(ZdjecieJPEG()) > 0);
  f.close();
  x.Uruchom(QStringLiteral("en_US.UTF-8"));
  ASSERT_FALSE(x.CzekajNaOkno(QStringLiteral("Pastelundia")).Id.isEmpty());
  ASSERT_FALSE(x.CzekajNaOkno(QStringLiteral("Okienko")).Id.isEmpty());
  ASSERT_TRUE(x.OtworzObraz(plik)) << "open dialog never shown";
  std::string opis;
  EXPECT_TRUE(SesjaX::Czekaj([&] { return StronaPokazana(x, &opis); }))
      << opis << "; screenshot " << x.ZapiszZrzut(QStringLiteral("jpeg-dialog")).toStdString();
  EXPECT_EQ(OknoBledu(x), QString());
}

// Dragged from another program (as from a file manager) and dropped on the toolbar.
TEST(StronyE2E, JPEGUpuszczony) {
  SesjaX x(QSize(1280, 1024));
  const QString plik = QDir(x.FolderRoboczy()).filePath(QStringLiteral("kot.jpg"));
  QFile f(plik);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(ZdjecieJPEG()) > 0);
  f.close();
  x.Uruchom(QStringLiteral("pl_PL.UTF-8"));
  TOknoX glowna = x.CzekajNaOkno(QStringLiteral("Pastelundia"));
  ASSERT_FALSE(glowna.Id.isEmpty());
  ASSERT_FALSE(x.CzekajNaOkno(QStringLiteral("Okienko")).Id.isEmpty());
  ASSERT_TRUE(SesjaX::Czekaj([&] {
    const TOknoX o = x.Okno(QStringLiteral("Okienko"));
    glowna = x.Okno(QStringLiteral("Pastelundia"));
    return ParaRazem(o, glowna);
  }));

  QProcess zrodlo;
  auto env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), x.Wyswietlacz());
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  zrodlo.setProcessEnvironment(env);
  zrodlo.start(QStringLiteral(PASTELUNDIA_PRZECIAGNIJ), {plik});
  ASSERT_TRUE(zrodlo.waitForStarted(10000));
  QString idZrodla;
  ASSERT_TRUE(SesjaX::Czekaj([&] {
    idZrodla = x.Polecenie(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^Przeciagnij$"}).trimmed();
    return !idZrodla.isEmpty() && !idZrodla.contains(QLatin1Char('\n'));
  })) << "the drag source never showed";
  const QRect r = x.KlientOkna(idZrodla);
  const QPoint od = r.center(), cel = glowna.Klient.center();
  x.Xdotool({"mousemove", "--sync", QString::number(od.x()), QString::number(od.y())});
  x.Xdotool({"mousedown", "1"});
  // The drag starts with the press; the pointer then travels in steps, as a hand moves it.
  for (int i = 1; i <= 12; ++i) {
    const QPoint p = od + (cel - od) * i / 12;
    x.Xdotool({"mousemove", "--sync", QString::number(p.x()), QString::number(p.y())});
  }
  // Once more on the spot: XDND hears where the pointer rests before the release.
  x.Xdotool({"mousemove", "--sync", QString::number(cel.x() + 1), QString::number(cel.y())});
  x.Xdotool({"mouseup", "1"});
  ASSERT_TRUE(zrodlo.waitForReadyRead(20000)) << "the drag never ended";
  EXPECT_EQ(zrodlo.readAllStandardOutput().trimmed(), "upuszczony");
  std::string opis;
  EXPECT_TRUE(SesjaX::Czekaj([&] { return StronaPokazana(x, &opis); }))
      << opis << "; screenshot " << x.ZapiszZrzut(QStringLiteral("jpeg-upuszczony")).toStdString();
  x.ZapiszZrzut(QStringLiteral("jpeg-upuszczony"));
  EXPECT_EQ(OknoBledu(x), QString());
  zrodlo.terminate();
  zrodlo.waitForFinished(5000);
}

// `pastelundia unknown.xyz` and a damaged JPEG: the box comes up, in the child's language, and
// the program stays blank.
TEST(StronyE2E, PlikNieDoOtwarciaWJezykuDziecka) {
  const struct {
    const char* lokal;
    const char* nazwa;
    QByteArray dane;
    const char* komunikat;  // %1: the file's path
  } przypadki[] = {
      {"pl_PL.UTF-8", "unknown.xyz", "not a picture\n",
       "Pastelundia: Nie można otworzyć pliku %1: program nie zna tego rodzaju plików; otwiera obrazki BMP, PNG, JPEG, "
       "WebP i PDF.\n"},
      {"it_IT.UTF-8", "rotto.jpg", ZdjecieJPEG().left(400),
       "Pastelundia: Impossibile aprire l'immagine JPEG %1: il file è troncato (Premature end of JPEG file)\n"},
      {"en_GB.UTF-8", "unknown.xyz", "not a picture\n",
       "Pastelundia: Cannot open the file %1: the program does not know this kind of file; it opens BMP, PNG, JPEG, "
       "WebP and PDF pictures.\n"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.lokal);
    SesjaX x(QSize(1280, 1024));
    x.ZapisujBledy();
    const QString plik = QDir(x.FolderRoboczy()).filePath(QString::fromLatin1(p.nazwa));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(p.dane) > 0);
    f.close();
    x.Uruchom(QString::fromLatin1(p.lokal), {}, {plik});
    QString blad;
    ASSERT_TRUE(SesjaX::Czekaj([&] { return !(blad = OknoBledu(x)).isEmpty(); }))
        << "no error box; screenshot " << x.ZapiszZrzut(QStringLiteral("bez-bledu")).toStdString();
    EXPECT_TRUE(SesjaX::Czekaj([&] { return x.WyjscieBledow().contains(QString::fromUtf8(p.komunikat).arg(plik)); }))
        << x.WyjscieBledow().toStdString();
    x.ZapiszZrzut(QStringLiteral("blad-") + QString::fromLatin1(p.lokal).left(2));
    // The box is the only one, and the picture window stayed as it was: no page in it.
    EXPECT_EQ(x.WyjscieBledow().count(QStringLiteral("Pastelundia: ")), 1);
    EXPECT_FALSE(StronaPokazana(x));
    x.Xdotool({"windowactivate", "--sync", blad});
    x.Klawisz(QStringLiteral("Return"));
    EXPECT_TRUE(SesjaX::Czekaj([&] { return OknoBledu(x).isEmpty(); })) << "OK did not close the box";
    EXPECT_FALSE(x.CzekajNaOkno(QStringLiteral("Pastelundia")).Id.isEmpty()) << "the program goes on";
  }
}
