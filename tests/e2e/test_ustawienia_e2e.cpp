// The program installed for everyone: its folder belongs to root and an ordinary user runs it.
// The settings then live in that user's configuration folder, with no error box at any close.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "Harness.h"
#include "Uzytkownik.h"
#include "wspolne/TrescPlikuQt.h"

namespace {

uid_t Wlasciciel(const QString& sciezka) {
  struct stat s {};
  return ::stat(QFile::encodeName(sciezka).constData(), &s) == 0 ? s.st_uid : uid_t(-1);
}

}  // namespace

TEST(UstawieniaE2E, ZwyklyUzytkownikTrzymaUstawieniaWeWlasnymFolderze) {
  if (geteuid() != 0) POMIN_POZA_CI("starting the program as another user needs root");
  using namespace Uzytkownik;
  // The program folder as a system-wide install leaves it: root's, readable by all.
  QTemporaryDir program, dom;
  ASSERT_TRUE(program.isValid() && dom.isValid());
  Dostepny(program.path());
  const QFileInfo binarka(QStringLiteral(PASTELUNDIA_BINARY));
  const QString wykonywalny = program.filePath(QStringLiteral("pastelundia"));
  ASSERT_TRUE(QFile::copy(binarka.absoluteFilePath(), wykonywalny));
  QFile::setPermissions(wykonywalny, QFile::permissions(wykonywalny) | QFileDevice::ExeOwner | QFileDevice::ExeOther |
                                         QFileDevice::ReadOther);
  const QString iniProgramu = program.filePath(QStringLiteral("Pastelundia.ini"));
  const QByteArray wzorzec = "[Czcionka]\nTekst=Z folderu programu\n";
  ASSERT_TRUE(Zapisz(iniProgramu, wzorzec));
  const QString skrypt = Opakowanie(program.path(), wykonywalny);
  ASSERT_FALSE(skrypt.isEmpty());
  // The user's home, and its runtime folder, belong to that user.
  ASSERT_TRUE(DomNobody(dom.path()));
  ASSERT_TRUE(QDir(dom.path()).mkdir(QStringLiteral("run")));
  ASSERT_TRUE(DomNobody(dom.filePath(QStringLiteral("run"))));
  QFile::setPermissions(dom.filePath(QStringLiteral("run")), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                  QFileDevice::ExeOwner);
  const QStringList srodowisko = {QStringLiteral("HOME=") + dom.path(), QStringLiteral("XDG_CONFIG_HOME="),
                                  QStringLiteral("XDG_RUNTIME_DIR=") + dom.filePath(QStringLiteral("run")),
                                  QStringLiteral("USER=nobody"), QStringLiteral("LOGNAME=nobody")};
  const QString iniDomowy = dom.path() + QStringLiteral("/.config/Pastelundia/Pastelundia.ini");

  struct TUruchomienie {
    const char* opis;
    QStringList dodatki;
    QString oczekiwanyPlik;
    QByteArray oczekiwanyTekst;
  };
  const QString iniXdg = dom.path() + QStringLiteral("/xdg/Pastelundia/Pastelundia.ini");
  const TUruchomienie uruchomienia[] = {
      // No file of the user's own yet: the one beside the program is read, the user's written.
      {"first run", {}, iniDomowy, "\nTekst=Z folderu programu\n"},
      // The user's own file is read from then on (changed here by hand to tell them apart).
      {"second run", {}, iniDomowy, "\nTekst=Z folderu domowego\n"},
      // $XDG_CONFIG_HOME names the configuration folder.
      {"XDG_CONFIG_HOME", {QStringLiteral("XDG_CONFIG_HOME=") + dom.path() + QStringLiteral("/xdg")}, iniXdg,
       "\nTekst=Z folderu programu\n"},
  };
  for (const TUruchomienie& u : uruchomienia) {
    SCOPED_TRACE(u.opis);
    if (QByteArray(u.opis) == "second run") {
      QByteArray zmieniony = Tresc(iniDomowy);
      zmieniony.replace("Tekst=Z folderu programu", "Tekst=Z folderu domowego");
      ASSERT_TRUE(Zapisz(iniDomowy, zmieniony));
    }
    SesjaX x(QSize(1280, 1024));
    Dostepny(x.FolderRoboczy());
    x.UruchomProgram(skrypt, QStringLiteral("pl_PL.UTF-8"), srodowisko + u.dodatki);
    ASSERT_TRUE(OtworzIZamknijTekst(x)) << x.ZapiszZrzut(QStringLiteral("ustawienia-dialog")).toStdString();
    ASSERT_TRUE(SesjaX::Czekaj([&] { return Tresc(u.oczekiwanyPlik).contains(u.oczekiwanyTekst); }, 8000))
        << Tresc(u.oczekiwanyPlik).toStdString();
    // Only the toolbar has the title: no error box came.
    EXPECT_EQ(OknaPastelundia(x), 1) << x.ZapiszZrzut(QStringLiteral("ustawienia-blad")).toStdString();
    EXPECT_EQ(Wlasciciel(u.oczekiwanyPlik), Nobody);
    EXPECT_EQ(Tresc(iniProgramu), wzorzec) << "the program's own file was changed";
    EXPECT_EQ(QDir(program.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"Pastelundia.ini", "jako-nobody", "pastelundia"}));
  }
  // Root, who can write beside the program, keeps using the file there.
  SesjaX x(QSize(1280, 1024));
  x.UruchomProgram(wykonywalny, QStringLiteral("pl_PL.UTF-8"),
                   {QStringLiteral("HOME=") + dom.path(), QStringLiteral("XDG_CONFIG_HOME=")});
  ASSERT_TRUE(OtworzIZamknijTekst(x));
  ASSERT_TRUE(SesjaX::Czekaj([&] { return Tresc(iniProgramu).contains("[Przyciski]"); }, 8000));
  EXPECT_TRUE(Tresc(iniProgramu).contains("\nTekst=Z folderu programu\n"));
  EXPECT_TRUE(Tresc(iniDomowy).contains("\nTekst=Z folderu domowego\n")) << "the user's file was touched";
}
