// A whole session with fresh home and XDG folders: open, save, the font and both colour dialogs,
// copy, paste, a text stamp, close. Afterwards only the settings file, the saved picture, the
// child's pictures folder its save dialog made and the open dialog's thumbnails in the desktop's
// cache exist; nothing else was written under the home, the XDG folders (the recovery copy of the
// state folder is gone with a normal end) or the temporary folder.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include "Harness.h"
#include "Pasek.h"
#include "wspolne/TakieSamePiksele.h"

// Readable failures: the names left behind.
static void PrintTo(const QStringList& s, std::ostream* os) { *os << '[' << s.join(", ").toStdString() << ']'; }

namespace {

// Every file and folder below the folder given, relative to it.
QStringList Zawartosc(const QString& folder) {
  QStringList wszystko;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) wszystko << QDir(folder).relativeFilePath(it.next());
  wszystko.sort();
  return wszystko;
}

// The same size and the same colour at every pixel.
}  // namespace

TEST(BezSladowE2E, CalaSesjaZostawiaTylkoUstawieniaIZapisanyObraz) {
  QTemporaryDir dom;
  ASSERT_TRUE(dom.isValid());
  const QStringList folderyXdg = {"home", "config", "data", "cache", "state", "run", "tmp"};
  for (const QString& f : folderyXdg) ASSERT_TRUE(QDir(dom.path()).mkdir(f));
  QFile::setPermissions(dom.filePath("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  const QStringList srodowisko = {"HOME=" + dom.filePath("home"),          "XDG_CONFIG_HOME=" + dom.filePath("config"),
                                  "XDG_DATA_HOME=" + dom.filePath("data"),  "XDG_CACHE_HOME=" + dom.filePath("cache"),
                                  "XDG_STATE_HOME=" + dom.filePath("state"), "XDG_RUNTIME_DIR=" + dom.filePath("run"),
                                  "TMPDIR=" + dom.filePath("tmp")};

  if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
    POMIN_POZA_CI("xclip is not installed (scripts/deps.sh installs it): the clipboard cannot be read");
  SesjaX x(QSize(1280, 1024));
  const QString wejscie = QDir(x.FolderRoboczy()).filePath("rysunek.bmp");
  // Pixels of their own, so that what is copied shows where it came from.
  QImage rysunek(120, 80, QImage::Format_RGB32);
  rysunek.fill(Qt::white);
  rysunek.setPixel(0, 0, qRgb(200, 30, 40));
  for (int i = 10; i < 70; ++i) rysunek.setPixel(i, 40, qRgb(0, 0, 0));
  for (int j = 50; j < 75; ++j) rysunek.setPixel(100, j, qRgb(20, 90, 200));
  ASSERT_TRUE(rysunek.save(wejscie, "BMP"));
  x.Uruchom(QStringLiteral("en_US.UTF-8"), srodowisko);
  ASSERT_FALSE(x.CzekajNaOkno(QStringLiteral("Pastelundia")).Id.isEmpty());
  ASSERT_TRUE(SesjaX::Czekaj([&] {
    const TOknoX o = x.Okno(QStringLiteral("Okienko")), g = x.Okno(QStringLiteral("Pastelundia"));
    return !o.Id.isEmpty() && o.Ramka.bottom() + 1 == g.Ramka.top();
  }));

  // Open.
  ASSERT_TRUE(x.OtworzObraz(wejscie)) << "open dialog never shown";
  ASSERT_TRUE(SesjaX::Czekaj([&] { return x.Okno(QStringLiteral("Okienko")).Klient.size() == rysunek.size(); }))
      << x.ZapiszZrzut(QStringLiteral("slady-otwarcie")).toStdString();
  auto pasek = [&] {
    SesjaX::Czekaj([&] {
      const TOknoX o = x.Okno(QStringLiteral("Okienko")), g = x.Okno(QStringLiteral("Pastelundia"));
      return !o.Id.isEmpty() && o.Ramka.bottom() + 1 == g.Ramka.top();
    });
    return x.Okno(QStringLiteral("Pastelundia"));
  };

  // The tools menu's item, chosen with the keys once the menu shows: Copy first, Paste second.
  auto zNarzedzi = [&](int pozycja) {
    x.Kliknij(SrodekNaPasku(pasek().Klient.topLeft(), PasekWzorcowy::Narzedzia));
    if (!SesjaX::Czekaj([&] { return x.MenuOtwarte(); })) return false;
    for (int i = 0; i < pozycja; ++i) x.Klawisz(QStringLiteral("Down"));
    x.Klawisz(QStringLiteral("Return"));
    return true;
  };
  // Copy: the clipboard then holds the picture, pixel for pixel.
  ASSERT_TRUE(zNarzedzi(1)) << "the tools menu never showed: " << x.ZapiszZrzut(QStringLiteral("slady-menu")).toStdString();
  QImage skopiowany;
  EXPECT_TRUE(SesjaX::Czekaj([&] {
    skopiowany = QImage::fromData(x.Schowek(QStringLiteral("image/png")), "PNG");
    return TakieSamePiksele(skopiowany, rysunek);
  })) << "the clipboard does not hold the picture: " << skopiowany.width() << "x" << skopiowany.height();
  // Paste: another picture, put on the clipboard from outside, becomes the picture shown.
  QImage wklejany(90, 70, QImage::Format_RGB32);
  wklejany.fill(qRgb(250, 240, 120));
  for (int j = 0; j < 70; ++j)
    for (int i = j % 3; i < 90; i += 3) wklejany.setPixel(i, j, qRgb(30, 140, 60));
  QByteArray png;
  {
    QBuffer bufor(&png);
    ASSERT_TRUE(bufor.open(QIODevice::WriteOnly) && wklejany.save(&bufor, "PNG"));
  }
  ASSERT_TRUE(x.UstawSchowek(png, QStringLiteral("image/png"))) << "xclip did not start";
  ASSERT_TRUE(SesjaX::Czekaj([&] { return x.Schowek(QStringLiteral("image/png")) == png; }))
      << "the clipboard did not take the picture to paste";
  ASSERT_TRUE(zNarzedzi(2)) << "the tools menu never showed: " << x.ZapiszZrzut(QStringLiteral("slady-menu")).toStdString();
  EXPECT_TRUE(SesjaX::Czekaj([&] {
    const TOknoX o = x.Okno(QStringLiteral("Okienko"));
    return o.Klient.size() == wklejany.size() && TakieSamePiksele(x.ZawartoscOkna(o.Id), wklejany);
  })) << "the pasted picture is not shown: " << x.ZapiszZrzut(QStringLiteral("slady-wklejony")).toStdString();

  // The text dialog: the font dialog and both colour dialogs, each cancelled, then OK stamps.
  x.Kliknij(SrodekNaPasku(pasek().Klient.topLeft(), PasekWzorcowy::WstawTekst));
  const TOknoX tekst = x.CzekajNaOkno(QStringLiteral("Insert text"), 8000);
  ASSERT_FALSE(tekst.Id.isEmpty()) << x.ZapiszZrzut(QStringLiteral("slady-tekst")).toStdString();
  struct TDialog {
    QPoint przycisk;
    const char* tytul;
  };
  for (const TDialog& d : {TDialog{{8 + 36, 70 + 10}, "Font"}, TDialog{{88 + 36, 70 + 10}, "Select Color"},
                           TDialog{{168 + 36, 70 + 10}, "Select Color"}}) {
    x.Kliknij(tekst.Klient.topLeft() + d.przycisk);
    const TOknoX okno = x.CzekajNaOkno(QString::fromLatin1(d.tytul), 8000);
    ASSERT_FALSE(okno.Id.isEmpty()) << d.tytul << " " << x.ZapiszZrzut(QStringLiteral("slady-dialog")).toStdString();
    x.Xdotool({"windowactivate", "--sync", okno.Id});
    x.Klawisz(QStringLiteral("Escape"));
    ASSERT_TRUE(SesjaX::Czekaj([&] { return x.Okno(QString::fromLatin1(d.tytul)).Id.isEmpty(); })) << d.tytul;
  }
  x.Kliknij(tekst.Klient.topLeft() + QPoint(121 + 28, 136 + 10));  // OK
  ASSERT_TRUE(SesjaX::Czekaj([&] { return x.Okno(QStringLiteral("Insert text")).Id.isEmpty(); }));

  // Save.
  const QString zapis = QDir(x.FolderRoboczy()).filePath("zapis.bmp");
  x.Kliknij(SrodekNaPasku(pasek().Klient.topLeft(), PasekWzorcowy::Zapisz));
  ASSERT_FALSE(x.CzekajNaOkno(QStringLiteral("Save As")).Id.isEmpty());
  x.Pisz(zapis);
  x.Klawisz(QStringLiteral("Return"));
  ASSERT_TRUE(SesjaX::Czekaj([&] { return QFile::exists(zapis); }));

  // Close, and let the program end by itself: what Qt writes at exit is written by then.
  x.Kliknij(SrodekNaPasku(pasek().Klient.topLeft(), PasekWzorcowy::Zamknij));
  ASSERT_TRUE(x.Program().waitForFinished(20000)) << "the program did not end";
  EXPECT_EQ(x.Program().exitCode(), 0);

  for (const QString& f : folderyXdg) {
    const QStringList oczekiwane = f == "home" ? QStringList{"Pictures", "Pictures/Pastelundia"} : QStringList();
    QStringList zawartosc = Zawartosc(dom.filePath(f));
    // The desktop's thumbnail cache holds the open dialog's thumbnails, each a current one of a
    // picture that is there, named by its URI; nothing else.
    if (f == "cache") {
      const QString duze = dom.filePath("cache/thumbnails/large");
      QStringList miniatury = QDir(duze).entryList({"*.png"}, QDir::Files);
      EXPECT_FALSE(miniatury.isEmpty()) << "no thumbnail of the picture opened through the dialog";
      for (const QString& m : miniatury) {
        const QImage miniatura(duze + "/" + m);
        const QString adres = miniatura.text("Thumb::URI");
        EXPECT_TRUE(QFileInfo::exists(QUrl(adres).toLocalFile())) << adres.toStdString();
        EXPECT_EQ(m, QString::fromLatin1(QCryptographicHash::hash(adres.toLatin1(), QCryptographicHash::Md5).toHex()) + ".png");
        EXPECT_LE(std::max(miniatura.width(), miniatura.height()), 256);
        zawartosc.removeAll("thumbnails/large/" + m);
      }
      zawartosc.removeAll("thumbnails/large");
      zawartosc.removeAll("thumbnails");
    }
    EXPECT_EQ(zawartosc, oczekiwane) << f.toStdString();
  }
  // Beside the program: its copy, its PDF helper, the text files copied with it, and now the
  // settings file.
  QStringList program = Zawartosc(x.FolderProgramu());
  program.removeAll(QStringLiteral("pastelundia"));
  program.removeAll(QStringLiteral("pastelundia-pdf"));
  program = program.filter(QRegularExpression(QStringLiteral("^(?!.*\\.txt$)")));
  EXPECT_EQ(program, QStringList{"Pastelundia.ini"});
  EXPECT_EQ(Zawartosc(x.FolderRoboczy()), (QStringList{"rysunek.bmp", "zapis.bmp"}));
}

// Ended by SIGTERM, as a logout ends it, the program still removes its private folder of Qt's
// settings from the temporary folder.
TEST(BezSladowE2E, ZakonczonySygnalemUsuwaFolderUstawienQt) {
  QTemporaryDir dom;
  ASSERT_TRUE(dom.isValid());
  for (const char* f : {"home", "config", "tmp", "run"}) ASSERT_TRUE(QDir(dom.path()).mkdir(QString::fromLatin1(f)));
  QFile::setPermissions(dom.filePath("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  SesjaX x(QSize(1280, 1024));
  // A runtime folder of its own, or Qt would make one under TMPDIR.
  x.Uruchom(QStringLiteral("en_US.UTF-8"), {"HOME=" + dom.filePath("home"), "XDG_CONFIG_HOME=" + dom.filePath("config"),
                                            "TMPDIR=" + dom.filePath("tmp"), "XDG_RUNTIME_DIR=" + dom.filePath("run")});
  ASSERT_FALSE(x.CzekajNaOkno(QStringLiteral("Pastelundia")).Id.isEmpty());
  ASSERT_TRUE(SesjaX::Czekaj([&] {
    const TOknoX o = x.Okno(QStringLiteral("Okienko")), g = x.Okno(QStringLiteral("Pastelundia"));
    return !o.Id.isEmpty() && o.Ramka.bottom() + 1 == g.Ramka.top();
  }));
  // The open dialog, cancelled: Qt writes its state when the dialog goes.
  x.Kliknij(SrodekNaPasku(x.Okno(QStringLiteral("Pastelundia")).Klient.topLeft(), PasekWzorcowy::Otworz));
  const TOknoX dialog = x.CzekajNaOkno(QStringLiteral("Open"), 8000);
  ASSERT_FALSE(dialog.Id.isEmpty());
  x.Klawisz(QStringLiteral("Escape"));
  ASSERT_TRUE(SesjaX::Czekaj([&] { return x.Okno(QStringLiteral("Open")).Id.isEmpty(); }));
  ASSERT_TRUE(SesjaX::Czekaj([&] {
    return Zawartosc(dom.filePath("tmp")).filter(QStringLiteral("QtProject.conf")).size() == 1;
  })) << "Qt's state is not in the private folder: " << Zawartosc(dom.filePath("tmp")).join(", ").toStdString();
  x.Program().terminate();
  ASSERT_TRUE(x.Program().waitForFinished(10000));
  EXPECT_EQ(Zawartosc(dom.filePath("tmp")), QStringList());
  EXPECT_EQ(Zawartosc(dom.filePath("home")), QStringList());
  EXPECT_EQ(Zawartosc(dom.filePath("config")), QStringList());
}
