#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

#include "Glowny.h"
#include "Informacyjny.h"
#include "Pomoc.h"
#include "Srodowisko.h"

using Glowny::Glowna;
using Informacyjny::Informacyjna;

namespace {

QList<QUrl> Otwarte;
bool Powloka(const QUrl& adres) {
  Otwarte << adres;
  return true;
}

struct TJezykPomocy {
  const char* lokal;
  const char* plik;
  const char* komunikat;
  const char* tytul;
};

const TJezykPomocy JezykiPomocy[] = {
    {"pl_PL.UTF-8", "Pomoc.txt", "Nie można odnaleźć pliku Pomoc.txt !", "Błąd"},
    {"en_US.UTF-8", "Help.txt", "Can't find Help.txt file!", "Error"},
    {"it_IT.UTF-8", "Aiuto.txt", " Non trovo il file Aiuto.txt!", "Errore"},
};

class Pomoc : public OknaProgramu {
 protected:
  void SetUp() override {
    OknaProgramu::SetUp();
    Otwarte.clear();
    UstawOtwieranieWPowloce(&Powloka);
    Poprzedni = QDir::currentPath();
    ASSERT_TRUE(Roboczy.isValid());
    QDir::setCurrent(Roboczy.path());
  }
  void TearDown() override {
    // Nothing named like a document stays beside the program, even after a failed check.
    for (const auto& j : JezykiPomocy) {
      const QString sciezka = FolderProgramu() + QString::fromUtf8(j.plik);
      QFile::remove(sciezka);
      QDir().rmdir(sciezka);
    }
    QDir::setCurrent(Poprzedni);
    UstawOtwieranieWPowloce(nullptr);
    OknaProgramu::TearDown();
  }

  // Both help buttons, the toolbar's and the About dialog's, clicked once each.
  void KliknijObaPrzyciski() {
    Glowna->PomocClick();
    Informacyjna->show();
    Informacyjna->Pomoc->click();
  }
  void WyczyscZapisy() {
    Bledy.clear();
    Tytuly.clear();
    Wlasciciele.clear();
    Otwarte.clear();
  }

  QTemporaryDir Roboczy;
  QString Poprzedni;
};

}  // namespace

// The only test that puts files named like the documents beside the test program, so that no
// other test sees them come and go.
TEST_F(Pomoc, DokumentObokProgramuWKazdymJezyku) {
  for (const auto& j : JezykiPomocy) {
    SCOPED_TRACE(j.lokal);
    ZniszczOkna();
    qputenv("LC_ALL", j.lokal);
    UtworzOkna();
    WyczyscZapisy();
    EXPECT_EQ(Glowny::PlikPomocy, j.plik);
    EXPECT_EQ(Informacyjny::PlikPomocy, j.plik);
    const QString obokProgramu = FolderProgramu() + QString::fromUtf8(j.plik);
    ASSERT_FALSE(QFileInfo::exists(obokProgramu)) << "left over: " << obokProgramu.toStdString();

    // Missing, even with a document of that name in the working folder.
    QFile wRoboczym(QDir::current().filePath(j.plik));
    ASSERT_TRUE(wRoboczym.open(QIODevice::WriteOnly));
    wRoboczym.close();
    KliknijObaPrzyciski();
    EXPECT_TRUE(Otwarte.isEmpty());
    const QString komunikat = QString::fromUtf8(j.komunikat), tytul = QString::fromUtf8(j.tytul);
    EXPECT_EQ(Bledy, QStringList({komunikat, komunikat}));
    EXPECT_EQ(Tytuly, QStringList({tytul, tytul}));
    EXPECT_EQ(Wlasciciele, (QList<QWidget*>{Glowna, Informacyjna})) << "owned by the window whose button was clicked";
    EXPECT_TRUE(Informacyjna->isVisible()) << "the About dialog stays open beneath the box";
    Informacyjna->hide();

    // A folder of that name beside the program is no document.
    WyczyscZapisy();
    ASSERT_TRUE(QDir().mkdir(obokProgramu));
    KliknijObaPrzyciski();
    Informacyjna->hide();
    QDir().rmdir(obokProgramu);
    EXPECT_TRUE(Otwarte.isEmpty());
    EXPECT_EQ(Bledy, QStringList({komunikat, komunikat}));

    // The document beside the program opens from both buttons, whatever the working folder.
    WyczyscZapisy();
    QFile dokument(obokProgramu);
    ASSERT_TRUE(dokument.open(QIODevice::WriteOnly));
    dokument.close();
    KliknijObaPrzyciski();
    Informacyjna->hide();
    QFile::remove(obokProgramu);
    const QUrl oczekiwany = QUrl::fromLocalFile(obokProgramu);
    EXPECT_EQ(Otwarte, (QList<QUrl>{oczekiwany, oczekiwany}));
    EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
    EXPECT_NE(FolderProgramu(), QDir::currentPath() + '/');
  }
}

// A program the shell starts (here a shell that writes down its environment) gets the environment
// the program was started with: the variables the program set for itself only are not there,
// others pass on, and the program keeps its own afterwards.
QString Zapis;
bool PowlokaSpisujacaSrodowisko(const QUrl&) {
  return QProcess::execute(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("env > '%1'").arg(Zapis)}) == 0;
}

TEST(ProgramyUruchomione, SrodowiskoZeStartuProgramu) {
  QTemporaryDir tmp;
  Zapis = tmp.filePath(QStringLiteral("env.txt"));
  const QByteArray dawna = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  const bool byla = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/pastelundia/bus");
  qputenv("PASTELUNDIA_PRZEKAZANA", "tak");
  ZmiennaTylkoDlaProgramu("DBUS_SESSION_BUS_ADDRESS");
  UstawOtwieranieWPowloce(&PowlokaSpisujacaSrodowisko);
  const bool otwarte = OtworzWPowloce(QUrl(QStringLiteral("https://example.org/")));
  UstawOtwieranieWPowloce(nullptr);
  const QByteArray poOtwarciu = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  qunsetenv("PASTELUNDIA_PRZEKAZANA");
  if (byla) qputenv("DBUS_SESSION_BUS_ADDRESS", dawna);
  else qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  EXPECT_TRUE(otwarte);
  EXPECT_EQ(poOtwarciu, "unix:path=/nonexistent/pastelundia/bus");
  QFile plik(Zapis);
  ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
  const QStringList wiersze = QString::fromLocal8Bit(plik.readAll()).split(QLatin1Char('\n'));
  EXPECT_TRUE(wiersze.filter(QRegularExpression(QStringLiteral("^DBUS_SESSION_BUS_ADDRESS="))).isEmpty())
      << wiersze.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(wiersze.contains(QStringLiteral("PASTELUNDIA_PRZEKAZANA=tak")));
}

TEST(FolderProgramu, FolderPlikuWykonywalnegoZUkosnikiem) {
  const QString folder = FolderProgramu();
  EXPECT_TRUE(folder.endsWith('/'));
  EXPECT_TRUE(QFileInfo(folder + QFileInfo(QCoreApplication::applicationFilePath()).fileName()).isFile());
}

// The documents speak to a parent about every button of the toolbar, by the names its hints give.
TEST(DokumentyPomocy, OpisujaKazdyPrzycisk) {
  const QDir pomoc(QStringLiteral(PASTELUNDIA_SOURCE_DIR "/resources/help"));
  const struct {
    const char* plik;
    QStringList slowa;
  } dokumenty[] = {
      {"Pomoc.txt",
       {"Otwórz", "Zapisz", "Cofnij", "Wstaw tekst", "Narzędzia", "Kopiuj", "Wklej", "Informacje", "Pomoc",
        "Zamknij", "BMP", "PNG", "czarn", "Czcionka", "Kolor czcionki", "Kolor tła", "Pozycja", "Anuluj", "Zamień kolory i style"}},
      {"Help.txt",
       {"Open", "Save", "Undo", "Insert text", "Tools", "Copy", "Paste", "Informations", "Help", "Close", "BMP", "PNG",
        "black", "Font", "Font color", "Background", "Position", "Cancel", "Change colors and styles"}},
      {"Aiuto.txt",
       {"Apri", "Salva", "Annulla", "Inserisci testo", "Strumenti", "Copia", "Incolla", "Informazioni", "Aiuto",
        "Chiudi", "BMP", "PNG", "nero", "Carattere", "Colore testo", "Sfondo", "Posizione", "Cancella", "Cambia colori e stili"}},
  };
  for (const auto& d : dokumenty) {
    SCOPED_TRACE(d.plik);
    QFile plik(pomoc.filePath(QString::fromLatin1(d.plik)));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly)) << plik.fileName().toStdString();
    const QByteArray bajty = plik.readAll();
    const QString tekst = QString::fromUtf8(bajty);
    EXPECT_EQ(tekst.toUtf8(), bajty) << "UTF-8 throughout";
    EXPECT_GT(tekst.size(), 4000);
    for (const QString& slowo : d.slowa) EXPECT_TRUE(tekst.contains(slowo)) << slowo.toStdString();
  }
}
