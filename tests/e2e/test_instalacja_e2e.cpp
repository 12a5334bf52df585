// Installs the build into a fresh prefix with cmake --install and starts the installed program from
// bin/: both windows show, it finds its help document in share/pastelundia, where the colouring
// pages are, and writes its settings in the user's folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "Harness.h"
#include "wspolne/PlikiPDF.h"
#include "Pasek.h"
#include "wspolne/TrescPlikuQt.h"

namespace {

QStringList Strony(const QString& folder) {
  return QDir(folder).entryList({QStringLiteral("*.png"), QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
}

}  // namespace

TEST(InstalacjaE2E, ZainstalowanyProgramDzialaZPrzedrostka) {
  QTemporaryDir przedrostek;
  ASSERT_TRUE(przedrostek.isValid());
  const QString p = przedrostek.path();
  QProcess instalacja;
  instalacja.setProcessChannelMode(QProcess::MergedChannels);
  // Named by its component, the install lists its files in install_manifest_Unspecified.txt and
  // leaves install_manifest.txt, which a real install's uninstall reads, alone.
  instalacja.start(QStringLiteral(PASTELUNDIA_CMAKE),
                   {QStringLiteral("--install"), QStringLiteral(PASTELUNDIA_BUILD_DIR), QStringLiteral("--prefix"), p,
                    QStringLiteral("--component"), QStringLiteral("Unspecified")});
  ASSERT_TRUE(instalacja.waitForFinished(120000));
  ASSERT_EQ(instalacja.exitCode(), 0) << instalacja.readAll().toStdString();

  // The layout.
  const QString folder = p + QStringLiteral("/share/pastelundia");
  const QFileInfo program(p + QStringLiteral("/bin/pastelundia"));
  ASSERT_TRUE(program.isFile() && program.isExecutable()) << "no bin/pastelundia";
  EXPECT_FALSE(QFileInfo::exists(p + QStringLiteral("/lib/pastelundia")));
  // The PDF helper where Debian keeps a program's own executables; the tests' failing one nowhere.
  const QFileInfo pomocnik(p + QStringLiteral("/libexec/pastelundia/pastelundia-pdf"));
  EXPECT_TRUE(pomocnik.isFile() && pomocnik.isExecutable()) << "no libexec/pastelundia/pastelundia-pdf";
  EXPECT_EQ(QDir(pomocnik.absolutePath()).entryList(QDir::Files), QStringList{QStringLiteral("pastelundia-pdf")});
  EXPECT_FALSE(QFileInfo::exists(p + QStringLiteral("/bin/pastelundia-pdf")));
  for (const char* dokument : {"Pomoc.txt", "Help.txt", "Aiuto.txt"})
    EXPECT_TRUE(QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(dokument))) << dokument;
  const QStringList strony = Strony(folder + QStringLiteral("/Obrazki"));
  EXPECT_EQ(strony, Strony(QStringLiteral(PASTELUNDIA_SOURCE_DIR "/resources/Obrazki")));
  EXPECT_GE(strony.size(), 12);
  for (const QString& strona : strony)
    EXPECT_FALSE(QImage(folder + QStringLiteral("/Obrazki/") + strona).isNull()) << strona.toStdString();
  const QString wpis = TekstPliku(p + QStringLiteral("/share/applications/org.example.pastelundia.desktop"));
  for (const char* wiersz : {"[Desktop Entry]\n", "\nExec=pastelundia %f\n", "\nMimeType=image/png;image/bmp;image/jpeg;image/webp;application/pdf;\n",
                             "\nIcon=org.example.pastelundia\n", "\nTerminal=false\n"})
    EXPECT_TRUE(wpis.contains(QLatin1String(wiersz))) << wiersz;
  EXPECT_TRUE(
      TekstPliku(p + QStringLiteral("/share/metainfo/org.example.pastelundia.metainfo.xml"))
          .contains(QStringLiteral("<launchable type=\"desktop-id\">org.example.pastelundia.desktop</launchable>")));
  for (const int bok : {16, 32}) {
    const QImage ikona(p + QStringLiteral("/share/icons/hicolor/%1x%1/apps/org.example.pastelundia.png").arg(bok));
    EXPECT_EQ(ikona.size(), QSize(bok, bok)) << bok;
  }
  EXPECT_TRUE(TekstPliku(p + QStringLiteral("/share/icons/hicolor/scalable/apps/org.example.pastelundia.svg"))
                  .contains(QStringLiteral("<svg ")));
  EXPECT_TRUE(
      TekstPliku(p + QStringLiteral("/share/man/man1/pastelundia.1")).startsWith(QStringLiteral(".TH PASTELUNDIA 1 ")));

  // The desktop shell is replaced by a script that notes what it was asked to open.
  QTemporaryDir powloka;
  const QString zapis = powloka.filePath(QStringLiteral("otwarte.txt"));
  const QString xdgOpen = powloka.filePath(QStringLiteral("xdg-open"));
  ASSERT_TRUE(ZapiszSkrypt(xdgOpen, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n").arg(zapis)));

  SesjaX x(QSize(1280, 1024));
  QTemporaryDir konfiguracja;
  // A one-page PDF to start with: the installed program finds its helper and opens the page at once.
  const QString pdf = powloka.filePath(QStringLiteral("strona.pdf"));
  ASSERT_TRUE(ZapiszPDF(pdf.toStdString(), 1, 100, 120));
  x.UruchomProgram(program.filePath(), QStringLiteral("pl_PL.UTF-8"),
                   {QStringLiteral("PATH=") + powloka.path() + QLatin1Char(':') + qEnvironmentVariable("PATH"),
                    QStringLiteral("XDG_CONFIG_HOME=") + konfiguracja.path()},
                   {pdf});
  ASSERT_FALSE(x.CzekajNaOkno(QStringLiteral("Pastelundia")).Id.isEmpty()) << "toolbar window never shown";
  ASSERT_FALSE(x.CzekajNaOkno(QStringLiteral("Okienko")).Id.isEmpty()) << "picture window never shown";
  // The toolbar is moved once more when the pair is centred: wait until the pair stands together
  // and the toolbar stays put over a few looks.
  QPoint pasek(-1, -1);
  int stoi = 0;
  ASSERT_TRUE(SesjaX::Czekaj([&] {
    const TOknoX g = x.Okno(QStringLiteral("Pastelundia")), o = x.Okno(QStringLiteral("Okienko"));
    const QPoint poprzedni = pasek;
    pasek = g.Klient.topLeft();
    stoi = !g.Id.isEmpty() && !o.Id.isEmpty() && ParaRazem(o, g) && pasek == poprzedni ? stoi + 1 : 0;
    // 100 x 120 points at 150 dpi.
    return stoi >= 4 && o.Klient.size() == QSize(208, 250);
  })) << "the PDF page did not open; " << x.ZapiszZrzut("pdf").toStdString();

  // Help: the Polish document from share/pastelundia goes to the shell; no error box.
  x.Kliknij(SrodekNaPasku(pasek, PasekWzorcowy::Pomoc));
  const QString oczekiwany =
      QStringLiteral("file://") + QFileInfo(folder).canonicalFilePath() + QStringLiteral("/Pomoc.txt\n");
  EXPECT_TRUE(SesjaX::Czekaj([&] { return TekstPliku(zapis) == oczekiwany; }))
      << "shell asked to open: '" << TekstPliku(zapis).toStdString() << "'; " << x.ZapiszZrzut("pomoc").toStdString();
  EXPECT_TRUE(x.Okno(QStringLiteral("Błąd")).Id.isEmpty() && x.Okno(QStringLiteral("Error")).Id.isEmpty());

  // The text dialog writes its settings when it closes: an installed program in the user's own
  // folder, never beside the executable or its data (both are writable here, as they are for root).
  x.Kliknij(SrodekNaPasku(pasek, PasekWzorcowy::WstawTekst));
  const TOknoX dialog = x.CzekajNaOkno(QStringLiteral("Wstaw tekst"), 8000);
  ASSERT_FALSE(dialog.Id.isEmpty()) << x.ZapiszZrzut("tekst").toStdString();
  x.Kliknij(dialog.Klient.topLeft() + QPoint(121 + 28, 136 + 10));  // OK
  ASSERT_TRUE(SesjaX::Czekaj([&] { return x.Okno(QStringLiteral("Wstaw tekst")).Id.isEmpty(); }));
  EXPECT_TRUE(SesjaX::Czekaj([&] {
    return QFileInfo::exists(konfiguracja.path() + QStringLiteral("/Pastelundia/Pastelundia.ini"));
  })) << "no settings file in the user's folder";
  EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/Pastelundia.ini")));
  EXPECT_FALSE(QFileInfo::exists(p + QStringLiteral("/bin/Pastelundia.ini")));
}
