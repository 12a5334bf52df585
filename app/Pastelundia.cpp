// Program entry: the application object, the four windows in their order, the message loop.
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QSettings>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <string>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "Aplikacja.h"
#include "Czcionki.h"
#include "KopiaZapasowa.h"
#include "PlikPDF.h"
#include "Pomoc.h"

namespace {

// Wayland lets no program place its windows; the pair must stand one above the other.
void WybierzPlatforme() {
  if (std::getenv("QT_QPA_PLATFORM")) return;
  const char* sesja = std::getenv("XDG_SESSION_TYPE");
  const bool wayland = std::getenv("WAYLAND_DISPLAY") || (sesja && std::string(sesja) == "wayland");
  if (!wayland || !std::getenv("DISPLAY")) return;
  qputenv("QT_QPA_PLATFORM", "xcb");
  // A Qt program we start (a browser, a mail program) chooses its platform for itself.
  ZmiennaTylkoDlaProgramu("QT_QPA_PLATFORM");
}

#ifndef _WIN32
bool JestEkran() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
}
#endif

// Qt keeps the file dialog's history and places and the colour dialog's custom colours in the user's
// settings, written when a dialog goes and at exit. The program keeps nothing between runs but its
// own settings file, so Qt's user settings go to a private folder of this run, removed at exit.
// A static made first is destroyed last: after Qt's own, which may still write there.
#ifndef _WIN32
// Ended by a signal (a session's logout, a terminal closed), the program skips its destructors:
// the folder's files and the folder are removed in the handler (unlink and rmdir are safe there),
// then the signal ends the program as it would have.
char PlikUstawienQt[2][4096];
char FolderUstawienQt[4096];

void UsunPoSygnale(int sygnal) {
  for (const char* plik : PlikUstawienQt) unlink(plik);
  rmdir(FolderUstawienQt);
  std::signal(sygnal, SIG_DFL);
  std::raise(sygnal);
}

void UsunTezPoSygnale(const QString& folder) {
  const QByteArray sciezka = QFile::encodeName(folder);
  const QByteArray pliki[2] = {sciezka + "/QtProject.conf", sciezka + "/QtProject.conf.lock"};
  if (pliki[1].size() >= qsizetype(sizeof FolderUstawienQt)) return;
  for (int i = 0; i < 2; ++i) std::strcpy(PlikUstawienQt[i], pliki[i].constData());
  std::strcpy(FolderUstawienQt, sciezka.constData());
  for (const int sygnal : {SIGTERM, SIGHUP, SIGINT})
    if (std::signal(sygnal, UsunPoSygnale) == SIG_IGN) std::signal(sygnal, SIG_IGN);  // keep an ignored one ignored
}
#endif

void UstawieniaQtTylkoNaTenRaz() {
  static QTemporaryDir folder;
  if (!folder.isValid()) return;
  for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, folder.path());
#ifndef _WIN32
  UsunTezPoSygnale(folder.path());
#endif
}

#ifndef _WIN32
// Without a session bus, the first D-Bus call (Qt makes a few at start) has libdbus start one with
// dbus-launch: a daemon that outlives the program and an address file under ~/.dbus. The program
// needs no bus, so then the address names the usual socket, and the call fails quietly instead.
void BezUruchamianiaDBus() {
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string gniazdo =
      (runtime && *runtime ? std::string(runtime) : "/run/user/" + std::to_string(getuid())) + "/bus";
  if (access(gniazdo.c_str(), F_OK) == 0) return;  // a bus is there: libdbus finds it by itself
  qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray("unix:path=") + gniazdo.c_str());
  // Programs we start find their bus (or start one) as they would have without us.
  ZmiennaTylkoDlaProgramu("DBUS_SESSION_BUS_ADDRESS");
}
#endif

}  // namespace

int main(int argc, char* argv[]) {
#ifndef _WIN32
  if (!JestEkran()) {
    std::fprintf(stderr,
                 "Pastelundia is a desktop program and needs a graphical display, but none is set "
                 "(DISPLAY is empty).\nRun it from a desktop session, or under a virtual display: "
                 "xvfb-run -a %s\n",
                 argv[0]);
    return 1;
  }
#endif
  WybierzPlatforme();
#ifndef _WIN32
  BezUruchamianiaDBus();
#endif
  UstawieniaQtTylkoNaTenRaz();
  QApplication aplikacja(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Pastelundia"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/MainIcon.xpm")));
  DodajCzcionkiProgramu();
  QApplication::setQuitOnLastWindowClosed(false);
  TRysownikPDF::Program = FolderPomocnikow() + QStringLiteral("pastelundia-pdf");
  UtworzOkna(TBudowaDialogow::PoPierwszejKlatce);
  PokazGlowna();
  // "Open with" and the desktop entry's %f: the picture to start with.
  const QStringList argumenty = QApplication::arguments();
  if (argumenty.size() > 1) OtworzPlikPoStarcie(argumenty[1]);
  // The picture kept on the disk after each change, and what an earlier run left of its own.
  const QString kopie = TKopiaZapasowa::Folder();
#ifdef PASTELUNDIA_HAKI_TESTOW
  TKopiaZapasowa::PrzerwijKopie = qEnvironmentVariableIntValue("PASTELUNDIA_TEST_PRZERWIJ_KOPIE");
#endif
  WlaczKopieZapasowa(kopie);
  ZaproponujOdzyskaniePoStarcie(kopie);
  const int wynik = QApplication::exec();
  ZniszczOkna();
  return wynik;
}
