// The Windows packages under wine64 on Xvfb with openbox: the installer run silently, the installed
// program started, the pair placed and following the toolbar, a shipped page opened through the
// open dialog, filled and saved as BMP (equal to the core's reference fill), the text and About
// dialogs shown, and the uninstaller run silently, leaving no file and no registry entry of the
// install behind. The Wine prefix lives in the build folder, made fresh for the test.
// Environment (set by the Windows build's CTest): PASTELUNDIA_INSTALATOR (the setup .exe),
// PASTELUNDIA_WINE (wine64), PASTELUNDIA_PREFIKS (the prefix to make).
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include "Harness.h"
#include "Pasek.h"
#include "Wypelnienie.h"
#include "wspolne/TakieSamePiksele.h"

namespace {

const QString Folder = QStringLiteral("C:\\Program Files\\Pastelundia");

QString Zmienna(const char* nazwa) { return qEnvironmentVariable(nazwa); }

// Runs a Windows program in the prefix and waits for it; its standard output.
class Wine {
 public:
  Wine(QString wine, QString prefiks, QString dom, QString wyswietlacz)
      : FWine(std::move(wine)), FPrefiks(std::move(prefiks)), FDom(std::move(dom)), FWyswietlacz(std::move(wyswietlacz)) {}

  QStringList Srodowisko() const {
    return {QStringLiteral("WINEPREFIX=") + FPrefiks, QStringLiteral("WINEDEBUG=-all"),
            // No Mono or Gecko installers; no menu entries or file types written into the Linux
            // desktop's own folders.
            QStringLiteral("WINEDLLOVERRIDES=mscoree,mshtml=;winemenubuilder.exe=d"),
            QStringLiteral("HOME=") + FDom, QStringLiteral("DISPLAY=") + FWyswietlacz};
  }

  QString Uruchom(const QStringList& argumenty, int* kod = nullptr, int milisekundy = 180000) const {
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    for (const QString& para : Srodowisko()) env.insert(para.section('=', 0, 0), para.section('=', 1));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(env);
    p.start(FWine, argumenty);
    p.waitForStarted(10000);
    if (!p.waitForFinished(milisekundy)) p.kill();
    if (kod) *kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput());
  }

  // The keys and values under a registry key, one line each ("[key]" or "[key] name=value"), from
  // regedit's export.
  QSet<QString> Rejestr(const QString& klucz) const {
    const QString plik = FDom + QStringLiteral("/rejestr.reg");
    QFile::remove(plik);
    Uruchom({QStringLiteral("regedit"), QStringLiteral("/E"), QStringLiteral("Z:") + QString(plik).replace('/', '\\'), klucz});
    QFile f(plik);
    QSet<QString> wynik;
    if (!f.open(QIODevice::ReadOnly)) return wynik;
    const QByteArray dane = f.readAll();
    const QString tekst = QString::fromUtf16(reinterpret_cast<const char16_t*>(dane.constData() + 2), (dane.size() - 2) / 2);
    QString biezacy;
    for (const QString& wiersz : tekst.split(QRegularExpression(QStringLiteral("\r?\n")))) {
      if (wiersz.startsWith('[')) {
        biezacy = wiersz;
        wynik << biezacy;
      } else if (!wiersz.isEmpty() && !wiersz.startsWith(QStringLiteral("#")) && !biezacy.isEmpty()) {
        wynik << biezacy + QLatin1Char(' ') + wiersz;
      }
    }
    return wynik;
  }

  QString Sciezka(const QString& windows) const {
    QString s = windows;
    s.replace(QStringLiteral("C:\\"), FPrefiks + QStringLiteral("/drive_c/"));
    return s.replace('\\', '/');
  }

  // Every file and folder of drive C.
  QSet<QString> Pliki() const {
    QSet<QString> wynik;
    const QString c = FPrefiks + QStringLiteral("/drive_c");
    QDirIterator i(c, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (i.hasNext()) wynik << i.next().mid(c.size());
    return wynik;
  }

  const QString& Program() const { return FWine; }

  // Ends the prefix's wineserver and every program still running in it.
  void Zakoncz() const {
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("WINEPREFIX"), FPrefiks);
    p.setProcessEnvironment(env);
    p.start(QFileInfo(FWine).absolutePath() + QStringLiteral("/wineserver"), {QStringLiteral("-k")});
    p.waitForFinished(30000);
  }

 private:
  QString FWine, FPrefiks, FDom, FWyswietlacz;
};

// Sorted, one a line, for comparing and for the failure's message.
std::string Posortowane(const QSet<QString>& zbior) {
  QStringList lista(zbior.begin(), zbior.end());
  lista.sort();
  return lista.join(QLatin1Char('\n')).toStdString();
}

// Anything naming the program (Wine's own bookkeeping of a program it ran is not the install's).
std::string Wzmianki(const QSet<QString>& zbior) {
  QSet<QString> wynik;
  for (const QString& s : zbior)
    if (s.contains(QStringLiteral("pastelundia"), Qt::CaseInsensitive)) wynik << s;
  return Posortowane(wynik);
}

// Both frames, for a failure's message.
std::string Ramki(const TOknoX& okienko, const TOknoX& glowna) {
  auto r = [](const QRect& q) { return QStringLiteral("%1,%2 %3x%4").arg(q.x()).arg(q.y()).arg(q.width()).arg(q.height()); };
  return QStringLiteral("picture window %1, toolbar %2; ").arg(r(okienko.Ramka), r(glowna.Ramka)).toStdString();
}

}  // namespace

TEST(InstalatorWine, InstalacjaProgramIOdinstalowanie) {
  const QString instalator = Zmienna("PASTELUNDIA_INSTALATOR"), wine = Zmienna("PASTELUNDIA_WINE"),
                prefiks = Zmienna("PASTELUNDIA_PREFIKS");
  if (instalator.isEmpty() || !QFileInfo::exists(instalator) || wine.isEmpty() || prefiks.isEmpty())
    POMIN_POZA_CI("no installer to test (PASTELUNDIA_INSTALATOR, PASTELUNDIA_WINE, PASTELUNDIA_PREFIKS): " << instalator.toStdString());
  SesjaX x(QSize(1280, 1024));
  QDir(prefiks).removeRecursively();
  const QString dom = x.FolderPlikow() + QStringLiteral("/dom-wine");
  QDir().mkpath(dom);
  Wine w(wine, prefiks, dom, x.Wyswietlacz());
  int kod = -1;
  w.Uruchom({QStringLiteral("wineboot"), QStringLiteral("-i")}, &kod);
  ASSERT_EQ(kod, 0) << "the Wine prefix was not made";
  // A crash ends the program with its backtrace on standard error, instead of Wine's dialog
  // holding it on the screen.
  w.Uruchom({QStringLiteral("reg"), QStringLiteral("add"), QStringLiteral("HKCU\\Software\\Wine\\WineDbg"), QStringLiteral("/v"),
             QStringLiteral("ShowCrashDialog"), QStringLiteral("/t"), QStringLiteral("REG_DWORD"), QStringLiteral("/d"),
             QStringLiteral("0"), QStringLiteral("/f")}, &kod);
  ASSERT_EQ(kod, 0);
  // Another program owns PNG files already: the install and the uninstall leave it their default.
  w.Uruchom({QStringLiteral("reg"), QStringLiteral("add"), QStringLiteral("HKLM\\Software\\Classes\\.png"), QStringLiteral("/ve"),
             QStringLiteral("/d"), QStringLiteral("Inny.Obraz"), QStringLiteral("/f")}, &kod);
  ASSERT_EQ(kod, 0);
  // What the prefix holds before: a second start settles what Wine adds at its first.
  w.Uruchom({QStringLiteral("cmd"), QStringLiteral("/c"), QStringLiteral("exit")});
  const QSet<QString> plikiPrzed = w.Pliki();
  const QSet<QString> maszynaPrzed = w.Rejestr(QStringLiteral("HKEY_LOCAL_MACHINE\\Software")),
                      uzytkownikPrzed = w.Rejestr(QStringLiteral("HKEY_CURRENT_USER\\Software"));
  ASSERT_FALSE(maszynaPrzed.isEmpty()) << "regedit exported nothing";
  QSet<QString> pngPrzed;
  for (const QString& s : maszynaPrzed)
    if (s.startsWith(QStringLiteral("[HKEY_LOCAL_MACHINE\\Software\\Classes\\.png] @="))) pngPrzed << s;

  // Silent install.
  const QString z = QStringLiteral("Z:") + QString(QFileInfo(instalator).absoluteFilePath()).replace('/', '\\');
  w.Uruchom({z, QStringLiteral("/S")}, &kod);
  ASSERT_EQ(kod, 0) << "the silent install failed";
  const QString folder = w.Sciezka(Folder);
  for (const char* plik : {"pastelundia.exe", "Odinstaluj.exe", "Pomoc.txt", "Help.txt", "Aiuto.txt",
                           "Obrazki/Dom.bmp", "Obrazki/Kot.png", "Czcionki/DejaVuSans.ttf",
                           "Czcionki/LiberationMono-Regular.ttf"})
    EXPECT_TRUE(QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(plik))) << plik;
  EXPECT_EQ(QDir(folder + QStringLiteral("/Obrazki")).entryList(QDir::Files),
            QDir(QStringLiteral(PASTELUNDIA_SOURCE_DIR "/resources/Obrazki")).entryList({"*.png", "*.bmp"}, QDir::Files));
  EXPECT_TRUE(QFileInfo::exists(w.Sciezka(QStringLiteral("C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\Pastelundia.lnk"))));
  const QSet<QString> maszynaPo = w.Rejestr(QStringLiteral("HKEY_LOCAL_MACHINE\\Software"));
  const QSet<QString> dodane = maszynaPo - maszynaPrzed;
  for (const char* rozszerzenie : {".bmp", ".png", ".jpg", ".jpeg", ".webp"})
    EXPECT_TRUE(dodane.contains(QStringLiteral("[HKEY_LOCAL_MACHINE\\Software\\Classes\\%1\\OpenWithProgids] \"Pastelundia.Obraz\"=\"\"")
                                    .arg(QLatin1String(rozszerzenie))))
        << rozszerzenie << " not offered in Open with";
  EXPECT_TRUE(dodane.contains(
      QStringLiteral("[HKEY_LOCAL_MACHINE\\Software\\Classes\\Pastelundia.Obraz\\shell\\open\\command] @=\"\\\"C:\\\\Program "
                     "Files\\\\Pastelundia\\\\pastelundia.exe\\\" \\\"%1\\\"\"")))
      << Posortowane(dodane);
  // The default of each type is not taken.
  QSet<QString> pngPo;
  for (const QString& s : maszynaPo)
    if (s.startsWith(QStringLiteral("[HKEY_LOCAL_MACHINE\\Software\\Classes\\.png] @="))) pngPo << s;
  EXPECT_EQ(Posortowane(pngPo), "[HKEY_LOCAL_MACHINE\\Software\\Classes\\.png] @=\"Inny.Obraz\"");
  EXPECT_EQ(Posortowane(pngPo), Posortowane(pngPrzed));
  EXPECT_TRUE(dodane.contains(QStringLiteral(
      "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Pastelundia] "
      "\"QuietUninstallString\"=\"\\\"C:\\\\Program Files\\\\Pastelundia\\\\Odinstaluj.exe\\\" /S\"")));
  const QSet<QString> plikiPoInstalacji = w.Pliki();

  // The installed program, in Polish.
  x.ZapisujBledy();
  x.UruchomProgram(w.Program(), QStringLiteral("pl_PL.UTF-8"), w.Srodowisko(), {Folder + QStringLiteral("\\pastelundia.exe")});
  TOknoX glowna = x.CzekajNaOkno(QStringLiteral("Pastelundia"), 60000);
  ASSERT_FALSE(glowna.Id.isEmpty()) << "the toolbar never showed; " << x.ZapiszZrzut("bez-paska").toStdString();
  TOknoX okienko;
  EXPECT_TRUE(SesjaX::Czekaj([&] {
    glowna = x.Okno(QStringLiteral("Pastelundia"));
    okienko = x.Okno(QStringLiteral("Okienko"));
    return !okienko.Id.isEmpty() && ParaRazem(okienko, glowna);
  })) << "the picture window is not on the toolbar; " << Ramki(okienko, glowna) << x.ZapiszZrzut("para").toStdString();

  // The toolbar moved: the picture window follows.
  const QPoint przed = glowna.Ramka.topLeft(), cel = przed + QPoint(-120, 60);
  x.Xdotool({"windowmove", glowna.Id, QString::number(cel.x()), QString::number(cel.y())});
  EXPECT_TRUE(SesjaX::Czekaj([&] {
    glowna = x.Okno(QStringLiteral("Pastelundia"));
    okienko = x.Okno(QStringLiteral("Okienko"));
    return glowna.Ramka.topLeft() != przed && ParaRazem(okienko, glowna);
  })) << "the picture window did not follow the toolbar; " << Ramki(okienko, glowna) << x.ZapiszZrzut("po-ruchu").toStdString();

  // A shipped page through the open dialog; a palette colour; a press; saved as BMP.
  const QImage strona(folder + QStringLiteral("/Obrazki/Dom.bmp"), "BMP");
  ASSERT_FALSE(strona.isNull());
  ASSERT_TRUE(x.OtworzObraz(Folder + QStringLiteral("\\Obrazki\\Dom.bmp")));
  ASSERT_TRUE(SesjaX::Czekaj([&] {
    glowna = x.Okno(QStringLiteral("Pastelundia"));
    okienko = x.Okno(QStringLiteral("Okienko"));
    return okienko.Klient.size() == strona.size() && TakieSamePiksele(x.Zrzut().copy(okienko.Klient), strona);
  })) << "the page is not shown; " << x.ZapiszZrzut("strona").toStdString();
  EXPECT_TRUE(SesjaX::Czekaj([&] {
    glowna = x.Okno(QStringLiteral("Pastelundia"));
    okienko = x.Okno(QStringLiteral("Okienko"));
    return ParaRazem(okienko, glowna);
  })) << "the page's window is not on the toolbar; " << Ramki(okienko, glowna) << x.ZapiszZrzut("para-strony").toStdString();
  const QRgb kolor = KolorZPalety(x, glowna);
  ASSERT_NE(kolor, 0xFFFFFFu) << "the preview did not take the palette colour; " << x.ZapiszZrzut("paleta").toStdString();
  // The middle of the page's biggest white stretch on its middle row.
  QPoint punkt(-1, strona.height() / 2);
  for (int i = 0, dlugosc = 0, najdluzszy = 0; i < strona.width(); ++i) {
    dlugosc = (strona.pixel(i, punkt.y()) & 0xFFFFFFu) == 0xFFFFFFu ? dlugosc + 1 : 0;
    if (dlugosc > najdluzszy) {
      najdluzszy = dlugosc;
      punkt.setX(i - dlugosc / 2);
    }
  }
  ASSERT_GE(punkt.x(), 0);
  const QImage oczekiwany = Wypelniony(strona, punkt, kolor);
  x.Kliknij(okienko.Klient.topLeft() + punkt, 1);
  x.Xdotool({"mousemove", "0", "0"});
  EXPECT_TRUE(SesjaX::Czekaj([&] { return TakieSamePiksele(x.Zrzut().copy(okienko.Klient), oczekiwany); }))
      << "the fill is not shown; " << x.ZapiszZrzut("wypelnienie").toStdString();
  x.ZapiszZrzut("para-pokolorowana");
  const QString zapis = x.FolderPlikow() + QStringLiteral("/zapis.bmp");
  x.Kliknij(SrodekNaPasku(glowna.Klient.topLeft(), PasekWzorcowy::Zapisz));
  // Qt's title, in Polish from the translations the packages carry.
  const QStringList tytulyZapisu = {QStringLiteral("Zachowaj jako"), QStringLiteral("Save As")};
  ASSERT_TRUE(SesjaX::Czekaj([&] {
    for (const QString& t : tytulyZapisu)
      if (!x.Okno(t).Id.isEmpty()) return true;
    return false;
  })) << "the save dialog never showed; " << x.ZapiszZrzut("zapisz").toStdString();
  x.Klawisz(QStringLiteral("ctrl+a"));
  x.Pisz(QStringLiteral("Z:") + QString(zapis).replace('/', '\\'));
  x.Klawisz(QStringLiteral("Return"));
  ASSERT_TRUE(SesjaX::Czekaj([&] { return QFile(zapis).size() == 54 + strona.width() * strona.height() * 4; }))
      << "the bitmap was not written; " << x.ZapiszZrzut("zapis").toStdString();
  QFile bmp(zapis);
  ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
  EXPECT_EQ(bmp.read(2), "BM");
  EXPECT_TRUE(TakieSamePiksele(QImage(zapis, "BMP"), oczekiwany)) << "the saved file differs from the reference fill";

  // The text dialog and the About dialog.
  x.Kliknij(SrodekNaPasku(glowna.Klient.topLeft(), PasekWzorcowy::WstawTekst));
  const TOknoX tekst = x.CzekajNaOkno(QStringLiteral("Wstaw tekst"));
  EXPECT_FALSE(tekst.Id.isEmpty()) << "the text dialog never showed; " << x.ZapiszZrzut("tekst").toStdString();
  x.ZapiszZrzut("dialog-tekstu");
  x.Kliknij(tekst.Klient.topLeft() + QPoint(121 + 28, 136 + 10));  // OK
  EXPECT_TRUE(SesjaX::Czekaj([&] { return x.Okno(QStringLiteral("Wstaw tekst")).Id.isEmpty(); }));
  x.Kliknij(SrodekNaPasku(glowna.Klient.topLeft(), PasekWzorcowy::Informacje));
  const TOknoX informacje = x.CzekajNaOkno(QStringLiteral("Informacje"));
  EXPECT_FALSE(informacje.Id.isEmpty()) << "the About dialog never showed; " << x.ZapiszZrzut("informacje").toStdString();
  x.ZapiszZrzut("informacje");
  x.Kliknij(informacje.Klient.topLeft() + QPoint(8 + 41, 250 + 12));  // OK
  EXPECT_TRUE(SesjaX::Czekaj([&] { return x.Okno(QStringLiteral("Informacje")).Id.isEmpty(); }));

  // Closed from its toolbar.
  x.Kliknij(SrodekNaPasku(glowna.Klient.topLeft(), PasekWzorcowy::Zamknij));
  if (!x.Program().waitForFinished(30000) || x.Program().exitCode() != 0) {
    ADD_FAILURE() << "the program did not end well (exit code " << x.Program().exitCode() << "); "
                  << x.ZapiszZrzut("koniec").toStdString();
    // The uninstall below is tested all the same, with nothing of the program running.
    x.Program().kill();
    x.Program().waitForFinished(10000);
    w.Zakoncz();
  }

  // The uninstaller, silently, run from a copy as Windows' own uninstall runs it (NSIS's copy
  // of itself in %TEMP% otherwise outlives it), so it ends when it is done.
  const QString kopia = x.FolderPlikow() + QStringLiteral("/Odinstaluj.exe");
  ASSERT_TRUE(QFile::copy(folder + QStringLiteral("/Odinstaluj.exe"), kopia));
  // NSIS reads the folder after "_?=" to the end of the command line, unquoted: Wine quotes an
  // argument with a space, so the folder's words go as arguments of their own.
  QStringList argumenty = {QStringLiteral("Z:") + QString(kopia).replace('/', '\\'), QStringLiteral("/S")};
  argumenty += (QStringLiteral("_?=") + Folder).split(QLatin1Char(' '));
  w.Uruchom(argumenty, &kod);
  EXPECT_EQ(kod, 0) << "the silent uninstall failed";
  EXPECT_FALSE(QFileInfo::exists(folder)) << QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ').toStdString();
  const QSet<QString> plikiPo = w.Pliki();
  EXPECT_EQ(Posortowane(plikiPo & (plikiPoInstalacji - plikiPrzed)), std::string()) << "files of the install left";
  EXPECT_EQ(Wzmianki(plikiPo - plikiPrzed), std::string()) << "files naming the program left";
  const QSet<QString> maszynaKoniec = w.Rejestr(QStringLiteral("HKEY_LOCAL_MACHINE\\Software")),
                      uzytkownikKoniec = w.Rejestr(QStringLiteral("HKEY_CURRENT_USER\\Software"));
  EXPECT_EQ(Posortowane(maszynaKoniec & dodane), std::string()) << "registry entries of the install left";
  EXPECT_EQ(Wzmianki(maszynaKoniec), std::string());
  EXPECT_TRUE(maszynaKoniec.contains(QStringLiteral("[HKEY_LOCAL_MACHINE\\Software\\Classes\\.png] @=\"Inny.Obraz\"")))
      << "the uninstall took PNG files' own program away";
  // Qt's file dialog keeps its last folder where every Qt program's dialog keeps it, in the
  // registry on Windows (QtProject\OrganizationDefaults); nothing else of the user's may name us.
  QSet<QString> uzytkownika = uzytkownikKoniec - uzytkownikPrzed;
  for (auto i = uzytkownika.begin(); i != uzytkownika.end();)
    i = i->startsWith(QStringLiteral("[HKEY_CURRENT_USER\\Software\\QtProject\\OrganizationDefaults\\FileDialog]"))
            ? uzytkownika.erase(i)
            : std::next(i);
  EXPECT_EQ(Wzmianki(uzytkownika), std::string()) << "the user's registry names the program";
  w.Zakoncz();
}
