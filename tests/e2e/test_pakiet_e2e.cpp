// The Debian package as a family gets it: built with cpack, checked by lintian and appstreamcli,
// installed with dpkg, started from /usr/bin by an ordinary user, and removed again without a trace
// outside that user's folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <QTemporaryDir>

#include "Harness.h"
#include "Pasek.h"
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

// Every file and folder under the folder, for telling whether a run wrote anything there.
QStringList Drzewo(const QString& folder) {
  QStringList wszystko;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) wszystko << it.next();
  wszystko.sort();
  return wszystko;
}

// The toolbar, once it stands under the picture window.
TOknoX PasekNaMiejscu(const SesjaX& x) {
  SesjaX::Czekaj([&] {
    const TOknoX o = x.Okno(QStringLiteral("Okienko")), g = x.Okno(QStringLiteral("Pastelundia"));
    return !o.Id.isEmpty() && !g.Id.isEmpty() && o.Ramka.bottom() + 1 == g.Ramka.top();
  });
  return x.Okno(QStringLiteral("Pastelundia"));
}

// Waits for a dialog under any of its titles (Qt's own, in the program's language when Qt's
// translations are installed); its window or an empty one.
TOknoX CzekajNaDialog(const SesjaX& x, const QStringList& tytuly) {
  TOknoX okno;
  SesjaX::Czekaj([&] {
    for (const QString& t : tytuly) {
      okno = x.Okno(t);
      if (!okno.Id.isEmpty()) return true;
    }
    return false;
  });
  return okno;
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
  if (geteuid() != 0) POMIN_POZA_CI("installing a package needs root");
  if (Uruchom(QStringLiteral("dpkg"), {"--version"}).Kod != 0) POMIN_POZA_CI("not a Debian system (no dpkg)");
  if (Zainstalowany()) POMIN_POZA_CI("a pastelundia package is installed already; it is left alone");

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

  // A Polish child's afternoon: a shipped page opened from the program's folder, an area filled,
  // saved with Enter as PNG. The program folder is root's, so the save dialog opens in the child's
  // pictures folder (Obrazy, as xdg-user-dirs names it in a Polish home) and no error box shows.
  QTemporaryDir dziecko;
  ASSERT_TRUE(dziecko.isValid());
  const QString obrazy = dziecko.path() + QStringLiteral("/Obrazy");
  ASSERT_TRUE(QDir().mkpath(obrazy) && QDir().mkpath(dziecko.path() + QStringLiteral("/.config")));
  {
    QFile katalogi(dziecko.path() + QStringLiteral("/.config/user-dirs.dirs"));
    ASSERT_TRUE(katalogi.open(QIODevice::WriteOnly));
    katalogi.write("XDG_PICTURES_DIR=\"$HOME/Obrazy\"\n");
  }
  for (const QString& f : {dziecko.path(), obrazy, dziecko.path() + QStringLiteral("/.config"),
                           dziecko.path() + QStringLiteral("/.config/user-dirs.dirs")})
    ASSERT_TRUE(Uzytkownik::DomNobody(f)) << f.toStdString();
  const QStringList srodowiskoDziecka = {QStringLiteral("HOME=") + dziecko.path(), QStringLiteral("XDG_CONFIG_HOME="),
                                         QStringLiteral("XDG_RUNTIME_DIR="), QStringLiteral("USER=nobody")};
  const QString zapis = obrazy + QStringLiteral("/moj kot.png");
  const QPoint brzuch(400, 390);  // inside the cat's belly on Kot.png (800 x 600, shown 1:1 here)
  QRgb kolor = 0;
  {
    SesjaX x(QSize(1366, 768));
    Uzytkownik::Dostepny(x.FolderRoboczy());
    x.UruchomProgram(Uzytkownik::Opakowanie(skrypty.path(), QStringLiteral("/usr/bin/pastelundia")),
                     QStringLiteral("pl_PL.UTF-8"), srodowiskoDziecka);
    ASSERT_FALSE(x.CzekajNaOkno(QStringLiteral("Pastelundia")).Id.isEmpty());
    TOknoX pasek = PasekNaMiejscu(x);
    const QStringList otworz = {QStringLiteral("Otwórz"), QStringLiteral("Open")};
    x.Kliknij(SrodekNaPasku(pasek.Klient.topLeft(), PasekWzorcowy::Otworz));
    ASSERT_FALSE(CzekajNaDialog(x, otworz).Id.isEmpty()) << x.ZapiszZrzut(QStringLiteral("pakiet-otworz")).toStdString();
    // Into the pages' folder, as its side bar entry leads, then the page by its name.
    x.Pisz(QStringLiteral("/usr/lib/pastelundia/Obrazki"));
    x.Klawisz(QStringLiteral("Return"));
    SesjaX::Czekaj([] { return false; }, 700);
    x.Pisz(QStringLiteral("Kot.png"));
    x.Klawisz(QStringLiteral("Return"));
    ASSERT_TRUE(SesjaX::Czekaj([&] { return x.Okno(QStringLiteral("Okienko")).Klient.size() == QSize(800, 600); }))
        << x.ZapiszZrzut(QStringLiteral("pakiet-kot")).toStdString();
    pasek = PasekNaMiejscu(x);
    // A colour of the yellow palette for the left button, then the belly.
    x.Kliknij(pasek.Klient.topLeft() + QPoint(PasekWzorcowy::Zolta.Lewo + 10 * PasekWzorcowy::BokKomorkiPalety + 7,
                                              PasekWzorcowy::Zolta.Gora + 2 * PasekWzorcowy::BokKomorkiPalety + 7));
    const TOknoX okienko = x.Okno(QStringLiteral("Okienko"));
    x.Kliknij(okienko.Klient.topLeft() + brzuch);
    x.Xdotool({"mousemove", "0", "0"});
    ASSERT_TRUE(SesjaX::Czekaj([&] {
      kolor = x.Zrzut().pixel(okienko.Klient.topLeft() + brzuch);
      return (kolor & 0xFFFFFFu) != 0xFFFFFFu;
    })) << x.ZapiszZrzut(QStringLiteral("pakiet-wypelnienie")).toStdString();
    // Save: a name, the PNG type (the type list's second row), Enter.
    x.Kliknij(SrodekNaPasku(pasek.Klient.topLeft(), PasekWzorcowy::Zapisz));
    const TOknoX dialog = CzekajNaDialog(x, {QStringLiteral("Zachowaj jako"), QStringLiteral("Save As")});
    ASSERT_FALSE(dialog.Id.isEmpty()) << x.ZapiszZrzut(QStringLiteral("pakiet-zapisz")).toStdString();
    x.Klawisz(QStringLiteral("ctrl+a"));
    x.Pisz(QStringLiteral("moj kot.png"));
    x.Kliknij(QPoint(dialog.Klient.center().x(), dialog.Klient.bottom() - 24));
    ASSERT_TRUE(SesjaX::Czekaj([&] { return x.MenuOtwarte(); })) << "the type list did not open";
    x.Klawisz(QStringLiteral("Down"));
    x.Klawisz(QStringLiteral("Return"));
    ASSERT_TRUE(SesjaX::Czekaj([&] { return !x.MenuOtwarte(); })) << "the type list stayed open";
    x.ZapiszZrzut(QStringLiteral("pakiet-zapisz-typ"));
    x.Klawisz(QStringLiteral("Return"));
    EXPECT_TRUE(SesjaX::Czekaj([&] { return !QImage(zapis, "PNG").isNull(); }))
        << "not saved in the pictures folder; " << x.ZapiszZrzut(QStringLiteral("pakiet-zapis")).toStdString();
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/usr/lib/pastelundia/Obrazki/moj kot.png")));
    EXPECT_EQ(Uzytkownik::OknaPastelundia(x), 1) << "an error box; " << x.ZapiszZrzut(QStringLiteral("pakiet-blad-zapisu")).toStdString();
    EXPECT_EQ(QImage(zapis, "PNG").pixel(brzuch) & 0xFFFFFFu, kolor & 0xFFFFFFu) << "the saved fill";
    // The open dialog again: every picture listed, the saved one beside the shipped pages.
    x.Kliknij(SrodekNaPasku(pasek.Klient.topLeft(), PasekWzorcowy::Otworz));
    ASSERT_FALSE(CzekajNaDialog(x, otworz).Id.isEmpty());
    x.Pisz(obrazy);
    x.Klawisz(QStringLiteral("Return"));
    SesjaX::Czekaj([] { return false; }, 1000);
    x.ZapiszZrzut(QStringLiteral("pakiet-obrazy"));
    x.Klawisz(QStringLiteral("Escape"));
  }

  // The saved picture given on the command line opens at start.
  {
    SesjaX x(QSize(1366, 768));
    Uzytkownik::Dostepny(x.FolderRoboczy());
    x.UruchomProgram(Uzytkownik::Opakowanie(skrypty.path(), QStringLiteral("/usr/bin/pastelundia"), zapis),
                     QStringLiteral("pl_PL.UTF-8"), srodowiskoDziecka);
    ASSERT_TRUE(SesjaX::Czekaj([&] { return x.Okno(QStringLiteral("Okienko")).Klient.size() == QSize(800, 600); }))
        << x.ZapiszZrzut(QStringLiteral("pakiet-argument")).toStdString();
    // Read where the window stands at each look: the pair is centred again once the picture has
    // its size, so the place seen with the new size may not be the last one.
    EXPECT_TRUE(SesjaX::Czekaj([&] {
      const QPoint punkt = x.Okno(QStringLiteral("Okienko")).Klient.topLeft() + brzuch;
      const QImage zrzut = x.Zrzut();
      return zrzut.rect().contains(punkt) && (zrzut.pixel(punkt) & 0xFFFFFFu) == (kolor & 0xFFFFFFu);
    })) << x.ZapiszZrzut(QStringLiteral("pakiet-argument-kolor")).toStdString();
    EXPECT_EQ(Uzytkownik::OknaPastelundia(x), 1) << x.ZapiszZrzut(QStringLiteral("pakiet-argument-okna")).toStdString();
  }

  // Root starts the installed program once and closes the text dialog: its settings go to root's
  // own folder, and nothing is written under /usr.
  {
    const QStringList przed = Drzewo(QStringLiteral("/usr/lib/pastelundia"));
    QTemporaryDir domRoota;
    ASSERT_TRUE(domRoota.isValid());
    SesjaX x(QSize(1366, 768));
    x.UruchomProgram(QStringLiteral("/usr/bin/pastelundia"), QStringLiteral("pl_PL.UTF-8"),
                     {QStringLiteral("HOME=") + domRoota.path(), QStringLiteral("XDG_CONFIG_HOME=")});
    EXPECT_TRUE(Uzytkownik::OtworzIZamknijTekst(x)) << x.ZapiszZrzut(QStringLiteral("pakiet-root")).toStdString();
    EXPECT_TRUE(SesjaX::Czekaj([&] {
      return QFileInfo::exists(domRoota.path() + QStringLiteral("/.config/Pastelundia/Pastelundia.ini"));
    })) << "root's settings not in root's folder; " << x.ZapiszZrzut(QStringLiteral("pakiet-root-ini")).toStdString();
    const QStringList po = Drzewo(QStringLiteral("/usr/lib/pastelundia"));
    EXPECT_EQ(po, przed) << "now there: " << po.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/usr/lib/pastelundia/Pastelundia.ini")));
  }

  // Removed cleanly: nothing of ours is left, the user's settings stay the user's.
  const TWynik usuniecie = Dpkg({"-r", "pastelundia"});
  EXPECT_EQ(usuniecie.Kod, 0) << usuniecie.Wyjscie.toStdString();
  EXPECT_FALSE(Zainstalowany());
  for (const char* plik : PlikiPakietu) EXPECT_FALSE(QFileInfo::exists(QString::fromLatin1(plik))) << plik;
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/usr/lib/pastelundia")));
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/usr/share/doc/pastelundia")));
  EXPECT_TRUE(QFileInfo::exists(ini));
}
