// The Debian package as a family gets it: built with cpack, checked by lintian and appstreamcli,
// installed with dpkg, started from /usr/bin by an ordinary user, and removed again without a trace
// outside that user's folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <QTemporaryDir>

#include "Harness.h"
#include "Uzytkownik.h"

namespace {

struct TWynik {
  int Kod = -1;
  QString Wyjscie;
};

TWynik Uruchom(const QString& program, const QStringList& argumenty, int milisekundy = 300000) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, argumenty);
  if (!p.waitForStarted(10000)) return {-1, QStringLiteral("cannot start ") + program};
  p.waitForFinished(milisekundy);
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

// dpkg takes no waiting time of its own: another installation holding the lock is waited for.
TWynik Dpkg(const QStringList& argumenty) {
  TWynik w;
  for (int proba = 0; proba < 120; ++proba) {
    w = Uruchom(QStringLiteral("dpkg"), argumenty);
    if (w.Kod == 0 || !w.Wyjscie.contains(QStringLiteral("lock"))) break;
    QThread::sleep(5);
  }
  return w;
}

bool Zainstalowany() {
  const TWynik w = Uruchom(QStringLiteral("dpkg-query"), {"-W", "-f=${Status}", "pastelundia"});
  return w.Kod == 0 && w.Wyjscie.contains(QStringLiteral("install ok installed"));
}

QByteArray Tresc(const QString& sciezka) {
  QFile plik(sciezka);
  return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

// Everything the package puts outside /usr/share/doc, for the checks after removal.
const char* const PlikiPakietu[] = {
    "/usr/bin/pastelundia",
    "/usr/lib/pastelundia/pastelundia",
    "/usr/lib/pastelundia/Pomoc.txt",
    "/usr/lib/pastelundia/Help.txt",
    "/usr/lib/pastelundia/Aiuto.txt",
    "/usr/lib/pastelundia/Obrazki/Kot.png",
    "/usr/lib/pastelundia/Obrazki/Dom.bmp",
    "/usr/share/applications/pastelundia.desktop",
    "/usr/share/icons/hicolor/16x16/apps/pastelundia.png",
    "/usr/share/icons/hicolor/256x256/apps/pastelundia.png",
    "/usr/share/metainfo/org.example.pastelundia.metainfo.xml",
    "/usr/share/doc/pastelundia/copyright",
    "/usr/share/doc/pastelundia/changelog.gz",
};

}  // namespace

TEST(PakietE2E, BudowaInstalacjaUruchomienieUsuniecie) {
  if (geteuid() != 0) GTEST_SKIP() << "installing a package needs root";
  if (Uruchom(QStringLiteral("dpkg"), {"--version"}).Kod != 0) GTEST_SKIP() << "not a Debian system";
  if (Zainstalowany()) GTEST_SKIP() << "a pastelundia package is installed already; it is left alone";

  // Built from this build folder into a folder of its own.
  QTemporaryDir wyjscie;
  ASSERT_TRUE(wyjscie.isValid());
  const TWynik cpack = Uruchom(QStringLiteral(PASTELUNDIA_CPACK),
                               {"-G", "DEB", "--config", QStringLiteral(PASTELUNDIA_BUILD_DIR "/CPackConfig.cmake"),
                                "-B", wyjscie.path()});
  ASSERT_EQ(cpack.Kod, 0) << cpack.Wyjscie.toStdString();
  const QStringList paczki = QDir(wyjscie.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
  ASSERT_EQ(paczki.size(), 1) << cpack.Wyjscie.toStdString();
  const QString deb = wyjscie.filePath(paczki.first());

  // The metadata: our team everywhere, the libraries it needs declared.
  const TWynik pola = Uruchom(QStringLiteral("dpkg-deb"), {"-f", deb, "Package", "Maintainer", "Depends", "Version"});
  ASSERT_EQ(pola.Kod, 0) << pola.Wyjscie.toStdString();
  EXPECT_TRUE(pola.Wyjscie.contains(QStringLiteral("Maintainer: The Pastelundia team <pastelundia@example.org>")))
      << pola.Wyjscie.toStdString();
  EXPECT_TRUE(pola.Wyjscie.contains(QStringLiteral("libqt6widgets6"))) << pola.Wyjscie.toStdString();
  EXPECT_TRUE(pola.Wyjscie.contains(QStringLiteral("libpng16-16"))) << pola.Wyjscie.toStdString();
  EXPECT_TRUE(pola.Wyjscie.contains(QStringLiteral("libc6"))) << pola.Wyjscie.toStdString();

  const TWynik lintian = Uruchom(QStringLiteral("lintian"), {"--fail-on", "error", deb}, 600000);
  EXPECT_EQ(lintian.Kod, 0) << lintian.Wyjscie.toStdString();
  EXPECT_FALSE(lintian.Wyjscie.contains(QStringLiteral("E: "))) << lintian.Wyjscie.toStdString();

  // Whatever fails from here on, the package does not stay behind.
  struct TSprzatanie {
    ~TSprzatanie() {
      if (Zainstalowany()) Dpkg({"-r", "pastelundia"});
    }
  } sprzatanie;
  const TWynik instalacja = Dpkg({"-i", deb});
  ASSERT_EQ(instalacja.Kod, 0) << instalacja.Wyjscie.toStdString();
  for (const char* plik : PlikiPakietu) EXPECT_TRUE(QFileInfo::exists(QString::fromLatin1(plik))) << plik;
  EXPECT_TRUE(QFileInfo(QStringLiteral("/usr/bin/pastelundia")).isSymLink());
  EXPECT_EQ(QImage(QStringLiteral("/usr/share/icons/hicolor/256x256/apps/pastelundia.png")).size(), QSize(256, 256));
  const TWynik appstream =
      Uruchom(QStringLiteral("appstreamcli"),
              {"validate", "--no-net", "/usr/share/metainfo/org.example.pastelundia.metainfo.xml"});
  EXPECT_EQ(appstream.Kod, 0) << appstream.Wyjscie.toStdString();
  const QByteArray metainfo = Tresc(QStringLiteral("/usr/share/metainfo/org.example.pastelundia.metainfo.xml"));
  EXPECT_TRUE(metainfo.contains("<developer_name>The Pastelundia team</developer_name>"));
  EXPECT_TRUE(metainfo.contains("<update_contact>pastelundia@example.org</update_contact>"));

  // An ordinary user starts it from /usr/bin and closes the text dialog: the settings land in the
  // user's own folder, with no error box.
  QTemporaryDir dom, skrypty;
  ASSERT_TRUE(dom.isValid() && skrypty.isValid());
  Uzytkownik::Dostepny(skrypty.path());
  ASSERT_TRUE(Uzytkownik::DomNobody(dom.path()));
  const QString ini = dom.path() + QStringLiteral("/.config/Pastelundia/Pastelundia.ini");
  {
    SesjaX x(QSize(1366, 768));
    Uzytkownik::Dostepny(x.FolderRoboczy());
    x.UruchomProgram(Uzytkownik::Opakowanie(skrypty.path(), QStringLiteral("/usr/bin/pastelundia")),
                     QStringLiteral("en_GB.UTF-8"),
                     {QStringLiteral("HOME=") + dom.path(), QStringLiteral("XDG_CONFIG_HOME="),
                      QStringLiteral("XDG_RUNTIME_DIR="), QStringLiteral("USER=nobody")});
    EXPECT_TRUE(Uzytkownik::OtworzIZamknijTekst(x, QStringLiteral("Insert text")))
        << x.ZapiszZrzut(QStringLiteral("pakiet-tekst")).toStdString();
    EXPECT_TRUE(SesjaX::Czekaj([&] { return Tresc(ini).contains("[Przyciski]"); }, 8000));
    EXPECT_EQ(Uzytkownik::OknaPastelundia(x), 1) << x.ZapiszZrzut(QStringLiteral("pakiet-blad")).toStdString();
    x.ZapiszZrzut(QStringLiteral("pakiet"));
  }
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/usr/lib/pastelundia/Pastelundia.ini")));

  // Removed cleanly: nothing of ours is left, the user's settings stay the user's.
  const TWynik usuniecie = Dpkg({"-r", "pastelundia"});
  EXPECT_EQ(usuniecie.Kod, 0) << usuniecie.Wyjscie.toStdString();
  EXPECT_FALSE(Zainstalowany());
  for (const char* plik : PlikiPakietu) EXPECT_FALSE(QFileInfo::exists(QString::fromLatin1(plik))) << plik;
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/usr/lib/pastelundia")));
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/usr/share/doc/pastelundia")));
  EXPECT_TRUE(QFileInfo::exists(ini));
}
