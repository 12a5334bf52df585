// The Debian package as a family gets it: built with dpkg-buildpackage from a copy of the source
// (debian/), checked by lintian, hardening-check, desktop-file-validate and appstreamcli, installed
// with apt-get, started from /usr/bin by an ordinary user, and purged again without a trace outside
// that user's folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>

#include "Harness.h"
#include "Pasek.h"
#include "Uzytkownik.h"
#include "wspolne/TrescPlikuQt.h"

namespace {

struct TWynik {
  int Kod = -1;
  QString Wyjscie;
};

TWynik Uruchom(const QString& program, const QStringList& argumenty, int milisekundy = 300000,
               const QString& folder = {}, const QStringList& srodowisko = {}) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  if (!folder.isEmpty()) p.setWorkingDirectory(folder);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const QString& zmienna : srodowisko)
    env.insert(zmienna.section(QLatin1Char('='), 0, 0), zmienna.section(QLatin1Char('='), 1));
  p.setProcessEnvironment(env);
  p.start(program, argumenty);
  if (!p.waitForStarted(10000)) return {-1, QStringLiteral("cannot start ") + program};
  p.waitForFinished(milisekundy);
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

// Another installation may hold dpkg's lock (other tests, other people on this machine): apt-get
// waits for it up to ten minutes.
TWynik Apt(const QStringList& argumenty) {
  return Uruchom(QStringLiteral("apt-get"), QStringList{"-o", "DPkg::Lock::Timeout=600", "-y", "-q"} + argumenty,
                 900000, {}, {QStringLiteral("DEBIAN_FRONTEND=noninteractive")});
}

bool Zainstalowany() {
  const TWynik w = Uruchom(QStringLiteral("dpkg-query"), {"-W", "-f=${Status}", "pastelundia"});
  return w.Kod == 0 && w.Wyjscie.contains(QStringLiteral("install ok installed"));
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

// Everything whose path names the program, in the folders a package of ours writes to; other
// people's installations may change the rest of them meanwhile.
QStringList NaszeSlady() {
  QStringList nasze;
  for (const char* folder :
       {"/usr/bin", "/usr/share/pastelundia", "/usr/share/applications", "/usr/share/metainfo",
        "/usr/share/icons/hicolor", "/usr/share/man/man1", "/usr/share/doc", "/usr/lib/pastelundia", "/etc"})
    nasze << Drzewo(QString::fromLatin1(folder)).filter(QStringLiteral("pastelundia"), Qt::CaseInsensitive);
  return nasze;
}

// The paths a package holds ("./usr/bin/pastelundia" as "/usr/bin/pastelundia"), folders too.
QStringList Zawartosc(const QString& deb) {
  QStringList sciezki;
  const TWynik lista =
      Uruchom(QStringLiteral("sh"), {"-c", QStringLiteral("dpkg-deb --fsys-tarfile '%1' | tar -t").arg(deb)});
  for (QString s : lista.Wyjscie.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    s.remove(0, 1);  // the leading "."
    if (s.endsWith(QLatin1Char('/'))) s.chop(1);
    if (!s.isEmpty()) sciezki << s;
  }
  return sciezki;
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

const QString Dane = QStringLiteral("/usr/share/pastelundia");
const QString Metainfo = QStringLiteral("/usr/share/metainfo/org.example.pastelundia.metainfo.xml");
const QString Wpis = QStringLiteral("/usr/share/applications/org.example.pastelundia.desktop");

// What the package must hold, each checked after install and after purge.
const char* const PlikiPakietu[] = {
    "/usr/bin/pastelundia",
    "/usr/share/pastelundia/Pomoc.txt",
    "/usr/share/pastelundia/Help.txt",
    "/usr/share/pastelundia/Aiuto.txt",
    "/usr/share/pastelundia/Obrazki/Kot.png",
    "/usr/share/pastelundia/Obrazki/Pies.png",
    "/usr/share/pastelundia/Obrazki/Dom.bmp",
    "/usr/share/applications/org.example.pastelundia.desktop",
    "/usr/share/metainfo/org.example.pastelundia.metainfo.xml",
    "/usr/share/icons/hicolor/16x16/apps/org.example.pastelundia.png",
    "/usr/share/icons/hicolor/32x32/apps/org.example.pastelundia.png",
    "/usr/share/icons/hicolor/scalable/apps/org.example.pastelundia.svg",
    "/usr/share/man/man1/pastelundia.1.gz",
    "/usr/share/doc/pastelundia/copyright",
    "/usr/share/doc/pastelundia/changelog.gz",
};

}  // namespace

TEST(PakietE2E, BudowaInstalacjaUruchomienieUsuniecie) {
  if (geteuid() != 0) GTEST_SKIP() << "installing a package needs root";
  if (Uruchom(QStringLiteral("dpkg"), {"--version"}).Kod != 0) GTEST_SKIP() << "not a Debian system";
  if (Zainstalowany()) GTEST_SKIP() << "a pastelundia package is installed already; it is left alone";
  ASSERT_TRUE(NaszeSlady().isEmpty()) << "left by something else: "
                                      << NaszeSlady().join(QLatin1Char(' ')).toStdString();

  // A copy of the source (dpkg-buildpackage writes beside the source folder), without the version
  // control folder and the build folders; the build runs the package's own configuration.
  QTemporaryDir wyjscie;
  ASSERT_TRUE(wyjscie.isValid());
  const QString zrodlo = wyjscie.filePath(QStringLiteral("pastelundia"));
  ASSERT_TRUE(QDir().mkpath(zrodlo));
  const TWynik kopia =
      Uruchom(QStringLiteral("sh"),
              {"-c", QStringLiteral("tar -c --exclude-vcs --exclude='./build*' --exclude='./obj-*' --exclude=./.cache "
                                    "--exclude=./fuzz/findings -C '%1' . | tar -x -C '%2'")
                         .arg(QStringLiteral(PASTELUNDIA_SOURCE_DIR), zrodlo)});
  ASSERT_EQ(kopia.Kod, 0) << kopia.Wyjscie.toStdString();
  const TWynik budowa = Uruchom(QStringLiteral("dpkg-buildpackage"), {"-us", "-uc", "-b"}, 1500000, zrodlo,
                                {QStringLiteral("DEB_BUILD_OPTIONS=nocheck parallel=2")});
  ASSERT_EQ(budowa.Kod, 0) << budowa.Wyjscie.right(6000).toStdString();
  // Debian's flags reached the compiler, with the hardening ones.
  EXPECT_TRUE(budowa.Wyjscie.contains(QStringLiteral("-fstack-protector-strong"))) << "not built with Debian's flags";
  EXPECT_TRUE(budowa.Wyjscie.contains(QStringLiteral("-D_FORTIFY_SOURCE=2")));
  const QDir paczki(wyjscie.path());
  const QStringList programy = paczki.entryList({QStringLiteral("pastelundia_*.deb")}, QDir::Files);
  const QStringList symbole = paczki.entryList({QStringLiteral("pastelundia-dbgsym_*.deb")}, QDir::Files);
  ASSERT_EQ(programy.size(), 1) << paczki.entryList().join(QLatin1Char(' ')).toStdString();
  ASSERT_EQ(symbole.size(), 1) << "no debug-symbols package: "
                               << paczki.entryList().join(QLatin1Char(' ')).toStdString();
  const QString deb = paczki.filePath(programy.first()), dbgsym = paczki.filePath(symbole.first());

  // The metadata: our team everywhere, the libraries it needs declared.
  const TWynik pola = Uruchom(QStringLiteral("dpkg-deb"), {"-f", deb, "Package", "Maintainer", "Depends", "Version"});
  ASSERT_EQ(pola.Kod, 0) << pola.Wyjscie.toStdString();
  EXPECT_TRUE(pola.Wyjscie.contains(QStringLiteral("Maintainer: The Pastelundia team <pastelundia@example.org>")))
      << pola.Wyjscie.toStdString();
  EXPECT_TRUE(pola.Wyjscie.contains(QStringLiteral("libqt6widgets6"))) << pola.Wyjscie.toStdString();
  EXPECT_TRUE(pola.Wyjscie.contains(QStringLiteral("libpng16-16"))) << pola.Wyjscie.toStdString();
  EXPECT_TRUE(pola.Wyjscie.contains(QStringLiteral("libc6"))) << pola.Wyjscie.toStdString();
  EXPECT_EQ(Uruchom(QStringLiteral("dpkg-deb"), {"-f", dbgsym, "Maintainer"}).Wyjscie.trimmed(),
            QStringLiteral("The Pastelundia team <pastelundia@example.org>"));
  const QStringList zawartosc = Zawartosc(deb);
  for (const char* plik : PlikiPakietu) EXPECT_TRUE(zawartosc.contains(QString::fromLatin1(plik))) << plik;
  EXPECT_TRUE(zawartosc.filter(QStringLiteral("/usr/lib/pastelundia")).isEmpty());
  const QStringList strony = zawartosc.filter(QRegularExpression(QStringLiteral("^/usr/share/pastelundia/Obrazki/.")));
  EXPECT_EQ(strony.filter(QStringLiteral(".bmp")).size(), 2) << strony.join(QLatin1Char(' ')).toStdString();
  EXPECT_GE(strony.filter(QStringLiteral(".png")).size(), 12) << strony.join(QLatin1Char(' ')).toStdString();

  // No error, no warning (the overrides say why for what is left).
  const TWynik lintian =
      Uruchom(QStringLiteral("lintian"), {"-I", "-E", "--pedantic", "--fail-on", "error,warning", deb}, 600000);
  EXPECT_EQ(lintian.Kod, 0) << lintian.Wyjscie.toStdString();
  EXPECT_FALSE(
      lintian.Wyjscie.contains(QRegularExpression(QStringLiteral("^[EW]: "), QRegularExpression::MultilineOption)))
      << lintian.Wyjscie.toStdString();

  // Whatever fails from here on, the package does not stay behind.
  struct TSprzatanie {
    ~TSprzatanie() {
      if (Zainstalowany()) Apt({"purge", "pastelundia"});
    }
  } sprzatanie;
  const TWynik instalacja = Apt({"install", deb});
  ASSERT_EQ(instalacja.Kod, 0) << instalacja.Wyjscie.toStdString();
  ASSERT_TRUE(Zainstalowany());
  for (const char* plik : PlikiPakietu) EXPECT_TRUE(QFileInfo::exists(QString::fromLatin1(plik))) << plik;
  EXPECT_FALSE(QFileInfo(QStringLiteral("/usr/bin/pastelundia")).isSymLink()) << "the program itself, not a link";
  EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/usr/lib/pastelundia")));
  for (const int bok : {16, 32})
    EXPECT_EQ(QImage(QStringLiteral("/usr/share/icons/hicolor/%1x%1/apps/org.example.pastelundia.png").arg(bok)).size(),
              QSize(bok, bok));
  EXPECT_TRUE(Tresc(QStringLiteral("/usr/share/icons/hicolor/scalable/apps/org.example.pastelundia.svg"))
                  .contains("<svg xmlns=\"http://www.w3.org/2000/svg\""));

  // Hardened as Debian builds (bookworm's startup files carry no CET notes, and stack clash is
  // told from the code, so those two lines are not asked for).
  const TWynik utwardzenie = Uruchom(QStringLiteral("hardening-check"), {"/usr/bin/pastelundia"});
  for (const char* wiersz : {"Position Independent Executable: yes", "Stack protected: yes",
                             "Fortify Source functions: yes", "Read-only relocations: yes", "Immediate binding: yes"})
    EXPECT_TRUE(utwardzenie.Wyjscie.contains(QLatin1String(wiersz))) << wiersz << "\n"
                                                                     << utwardzenie.Wyjscie.toStdString();
  // The debug symbols belong to this very program: the file named by its build id.
  const TWynik elf = Uruchom(QStringLiteral("readelf"), {"-n", "/usr/bin/pastelundia"});
  const QString id = QRegularExpression(QStringLiteral("Build ID: ([0-9a-f]+)")).match(elf.Wyjscie).captured(1);
  ASSERT_GT(id.size(), 2) << elf.Wyjscie.toStdString();
  EXPECT_TRUE(
      Zawartosc(dbgsym).contains(QStringLiteral("/usr/lib/debug/.build-id/%1/%2.debug").arg(id.left(2), id.mid(2))))
      << Zawartosc(dbgsym).join(QLatin1Char(' ')).toStdString();

  // The desktop entry and the metainfo as a desktop and a software centre read them.
  const TWynik wpis = Uruchom(QStringLiteral("desktop-file-validate"), {Wpis});
  EXPECT_EQ(wpis.Kod, 0) << wpis.Wyjscie.toStdString();
  EXPECT_EQ(wpis.Wyjscie, QString()) << "not even a hint";
  const QByteArray tekstWpisu = Tresc(Wpis);
  for (const char* wiersz : {"\nExec=pastelundia %f\n", "\nMimeType=image/png;image/bmp;image/jpeg;image/webp;application/pdf;\n",
                             "\nIcon=org.example.pastelundia\n", "\nKeywords=", "\nKeywords[pl]=", "\nKeywords[it]="})
    EXPECT_TRUE(tekstWpisu.contains(wiersz)) << wiersz;
  // "Open with" offers the program for pages from the web too. (It asks to be no default: gio
  // names it the default only where no other program takes the type.)
  for (const char* typ : {"image/png", "image/bmp", "image/jpeg", "image/webp", "application/pdf"}) {
    const TWynik gio = Uruchom(QStringLiteral("gio"), {"mime", typ});
    EXPECT_TRUE(gio.Wyjscie.contains(QStringLiteral("\torg.example.pastelundia.desktop\n"))) << typ << "\n"
                                                                                             << gio.Wyjscie.toStdString();
  }
  const TWynik appstream = Uruchom(QStringLiteral("appstreamcli"), {"validate", "--pedantic", "--no-net", Metainfo});
  EXPECT_EQ(appstream.Kod, 0) << appstream.Wyjscie.toStdString();
  EXPECT_TRUE(appstream.Wyjscie.contains(QStringLiteral("Validation was successful")))
      << appstream.Wyjscie.toStdString();
  EXPECT_FALSE(
      appstream.Wyjscie.contains(QRegularExpression(QStringLiteral("^[IWEP]: "), QRegularExpression::MultilineOption)))
      << appstream.Wyjscie.toStdString();
  const QByteArray metainfo = Tresc(Metainfo);
  EXPECT_TRUE(metainfo.contains("<launchable type=\"desktop-id\">org.example.pastelundia.desktop</launchable>"));
  EXPECT_TRUE(metainfo.contains("<developer_name>The Pastelundia team</developer_name>"));
  EXPECT_TRUE(metainfo.contains("<update_contact>pastelundia@example.org</update_contact>"));
  // The manual page reads without a warning from man.
  const TWynik man =
      Uruchom(QStringLiteral("man"), {"--warnings", "-E", "UTF-8", "-l", "/usr/share/man/man1/pastelundia.1.gz"}, 60000,
              {}, {QStringLiteral("MANWIDTH=80")});
  EXPECT_EQ(man.Kod, 0) << man.Wyjscie.toStdString();
  EXPECT_TRUE(man.Wyjscie.contains(QStringLiteral("SYNOPSIS"))) << man.Wyjscie.toStdString();
  EXPECT_FALSE(man.Wyjscie.contains(QStringLiteral("warning"))) << man.Wyjscie.toStdString();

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
  EXPECT_FALSE(QFileInfo::exists(Dane + QStringLiteral("/Pastelundia.ini")));

  // A Polish child's afternoon: a shipped page opened from the program's folder, an area filled,
  // saved with Enter as PNG. The save dialog opens in the child's own folder, Pastelundia inside
  // the pictures folder (Obrazy, as xdg-user-dirs names it in a Polish home), made by this first
  // save, and no error box shows.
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
  const QString zapis = obrazy + QStringLiteral("/Pastelundia/moj kot.png");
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
    ASSERT_FALSE(CzekajNaDialog(x, otworz).Id.isEmpty())
        << x.ZapiszZrzut(QStringLiteral("pakiet-otworz")).toStdString();
    // Into the pages' folder, as its side bar entry leads, then the page by its name.
    x.Pisz(Dane + QStringLiteral("/Obrazki"));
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
    EXPECT_FALSE(QFileInfo::exists(Dane + QStringLiteral("/Obrazki/moj kot.png")));
    EXPECT_EQ(Uzytkownik::OknaPastelundia(x), 1)
        << "an error box; " << x.ZapiszZrzut(QStringLiteral("pakiet-blad-zapisu")).toStdString();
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

  // The same picture as a camera names a photo (a JPEG under ".JPG"), given on the command line:
  // known by its content, opened at start and prepared, the fill's colour kept as its area's own.
  {
    const QString zdjecie = QFileInfo(zapis).dir().filePath(QStringLiteral("ZDJECIE.JPG"));
    ASSERT_TRUE(QImage(zapis, "PNG").save(zdjecie, "JPEG", 90));
    SesjaX x(QSize(1366, 768));
    Uzytkownik::Dostepny(x.FolderRoboczy());
    x.UruchomProgram(Uzytkownik::Opakowanie(skrypty.path(), QStringLiteral("/usr/bin/pastelundia"), zdjecie),
                     QStringLiteral("pl_PL.UTF-8"), srodowiskoDziecka);
    ASSERT_TRUE(SesjaX::Czekaj([&] { return x.Okno(QStringLiteral("Okienko")).Klient.size() == QSize(800, 600); }))
        << x.ZapiszZrzut(QStringLiteral("pakiet-jpeg")).toStdString();
    auto blisko = [](QRgb a, QRgb b) {
      return std::abs(qRed(a) - qRed(b)) <= 24 && std::abs(qGreen(a) - qGreen(b)) <= 24 && std::abs(qBlue(a) - qBlue(b)) <= 24;
    };
    EXPECT_TRUE(SesjaX::Czekaj([&] {
      const QPoint punkt = x.Okno(QStringLiteral("Okienko")).Klient.topLeft() + brzuch;
      const QImage zrzut = x.Zrzut();
      return zrzut.rect().contains(punkt) && blisko(zrzut.pixel(punkt), kolor);
    })) << x.ZapiszZrzut(QStringLiteral("pakiet-jpeg-kolor")).toStdString();
    EXPECT_EQ(Uzytkownik::OknaPastelundia(x), 1) << x.ZapiszZrzut(QStringLiteral("pakiet-jpeg-okna")).toStdString();
  }

  // Root starts the installed program once and closes the text dialog: its settings go to root's
  // own folder, and nothing is written under /usr.
  {
    const QStringList przed = Drzewo(Dane) + Drzewo(QStringLiteral("/usr/bin")).filter(QStringLiteral("astelundia"));
    QTemporaryDir domRoota;
    ASSERT_TRUE(domRoota.isValid());
    SesjaX x(QSize(1366, 768));
    x.UruchomProgram(QStringLiteral("/usr/bin/pastelundia"), QStringLiteral("pl_PL.UTF-8"),
                     {QStringLiteral("HOME=") + domRoota.path(), QStringLiteral("XDG_CONFIG_HOME=")});
    EXPECT_TRUE(Uzytkownik::OtworzIZamknijTekst(x)) << x.ZapiszZrzut(QStringLiteral("pakiet-root")).toStdString();
    EXPECT_TRUE(SesjaX::Czekaj([&] {
      return QFileInfo::exists(domRoota.path() + QStringLiteral("/.config/Pastelundia/Pastelundia.ini"));
    })) << "root's settings not in root's folder; "
        << x.ZapiszZrzut(QStringLiteral("pakiet-root-ini")).toStdString();
    const QStringList po = Drzewo(Dane) + Drzewo(QStringLiteral("/usr/bin")).filter(QStringLiteral("astelundia"));
    EXPECT_EQ(po, przed) << "now there: " << po.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(QFileInfo::exists(Dane + QStringLiteral("/Pastelundia.ini")));
  }

  // Purged: nothing of ours is left, the user's settings stay the user's.
  const TWynik usuniecie = Apt({"purge", "pastelundia"});
  EXPECT_EQ(usuniecie.Kod, 0) << usuniecie.Wyjscie.toStdString();
  EXPECT_FALSE(Zainstalowany());
  // Every path of the package but the shared folders it put files in (/usr/share/icons/...).
  for (const QString& sciezka : zawartosc) {
    if (sciezka.contains(QStringLiteral("pastelundia"))) {
      EXPECT_FALSE(QFileInfo::exists(sciezka)) << sciezka.toStdString();
    }
  }
  EXPECT_EQ(NaszeSlady(), QStringList());
  EXPECT_FALSE(Tresc(QStringLiteral("/usr/share/applications/mimeinfo.cache")).contains("org.example.pastelundia"))
      << "\"Open with\" still lists the program";
  for (const char* typ : {"image/jpeg", "image/webp", "application/pdf"})
    EXPECT_FALSE(Uruchom(QStringLiteral("gio"), {"mime", typ}).Wyjscie.contains(QStringLiteral("pastelundia"))) << typ;
  EXPECT_TRUE(QFileInfo::exists(ini));
}
