/*
 * Starts a private virtual X server with a real window manager, runs the program in it, and lets a
 * test drive the program and look at the result. The constructor brings up Xvfb, then the one Xlib
 * connection FX, then the manager and an optional dock; the destructor ends the program and the
 * manager first and the server last. Mouse and keyboard input goes out through xdotool as a child
 * process, while windows, properties, pixels and events are read directly over FX. No event loop
 * runs here, so the end of a process or a new X event is noticed only when a method asks, usually
 * by polling in Czekaj. Setup failures leave as exceptions from Blad.
 */
#include "Harness.h"

#include "wspolne/PasekWzorcowy.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <stdexcept>
#include <vector>

// Xlib's macros (None, Bool, Status, ...) stay below every Qt and GoogleTest header.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>

#ifndef PASTELUNDIA_BINARY
// Used only when the build does not define the path; Uruchom then looks for this name relative to
// the current directory.
#define PASTELUNDIA_BINARY "pastelundia"
#endif

namespace {

// As it does not return, callers may use a pointer or path straight after the check that calls it.
[[noreturn]] void Blad(const QString& powod) { throw std::runtime_error(powod.toStdString()); }

// Stops a process and everything it started: each is the leader of a process group of its own.
void Zatrzymaj(std::unique_ptr<QProcess>& proces) {
  // A null pointer or a process that has already ended is left alone, so the constructor's catch
  // block and the destructor can pass members that were not started.
  if (!proces || proces->state() == QProcess::NotRunning) return;
  // Read while the process still runs: QProcess reports 0 afterwards, and signalling group 0 would
  // hit the test's own group.
  const pid_t grupa = static_cast<pid_t>(proces->processId());
  // The negative number addresses the whole group, so a manager started through dbus-run-session
  // gets the signal as well as its wrapper. If there is no such group, the leader alone is asked
  // to end.
  if (::kill(-grupa, SIGTERM) != 0) proces->terminate();
  if (!proces->waitForFinished(3000)) {
    if (::kill(-grupa, SIGKILL) != 0) proces->kill();
    // SIGKILL cannot be ignored; this wait collects the ended child and lets QProcess reach
    // NotRunning.
    proces->waitForFinished(3000);
  }
}

// An empty display name leaves the inherited DISPLAY as it is, which is how Xvfb and the private
// system bus are started.
std::unique_ptr<QProcess> NowyProces(const QString& wyswietlacz) {
  auto proces = std::make_unique<QProcess>();
  auto env = QProcessEnvironment::systemEnvironment();
  if (!wyswietlacz.isEmpty()) env.insert(QStringLiteral("DISPLAY"), wyswietlacz);
  proces->setProcessEnvironment(env);
  // A group of its own, so that stopping it stops what it started (a session bus, a manager).
  proces->setChildProcessModifier([] { ::setpgid(0, 0); });
  return proces;
}

// Returns the full path or throws with the program's name. Some callers drop the result and use
// this purely as a check, so that a missing tool is named before anything waits for it.
QString Wymagany(const QString& program) {
  const QString sciezka = QStandardPaths::findExecutable(program);
  if (sciezka.isEmpty()) Blad(program + QStringLiteral(" is not installed (not found on PATH)"));
  return sciezka;
}

int IgnorujBledyX(Display*, XErrorEvent*) { return 0; }  // windows may vanish while they are read

// With False an unknown name is created on the server, so the atom can be used at once and a
// missing property simply reads as absent.
Atom Atom_(Display* x, const char* nazwa) { return XInternAtom(x, nazwa, False); }

// A property of 32-bit items (CARDINAL, WINDOW, ATOM, WM_STATE); empty when absent.
std::vector<unsigned long> Liczby(Display* x, Window okno, const char* nazwa) {
  std::vector<unsigned long> wynik;
  Atom typ = 0;
  int format = 0;
  unsigned long ile = 0, reszta = 0;
  unsigned char* dane = nullptr;
  // Reads at most 1024 items from the start and accepts a property of whatever type, so the caller
  // has to know what the numbers mean.
  if (XGetWindowProperty(x, okno, Atom_(x, nazwa), 0, 1024, False, AnyPropertyType, &typ, &format, &ile, &reszta,
                         &dane) == Success &&
      dane) {
    // Xlib delivers 32-bit items as an array of long, eight bytes each on 64-bit Linux, so reading
    // them through a 32-bit pointer would give wrong values. Data of another width is dropped and
    // the result stays empty.
    if (format == 32) wynik.assign(reinterpret_cast<unsigned long*>(dane), reinterpret_cast<unsigned long*>(dane) + ile);
    XFree(dane);
  }
  return wynik;
}

// Prefers the UTF-8 title and falls back to the older WM_NAME in the local encoding; a window with
// neither has an empty title.
QString Tytul(Display* x, Window okno) {
  Atom typ = 0;
  int format = 0;
  unsigned long ile = 0, reszta = 0;
  unsigned char* dane = nullptr;
  if (XGetWindowProperty(x, okno, Atom_(x, "_NET_WM_NAME"), 0, 1024, False, Atom_(x, "UTF8_STRING"), &typ, &format,
                         &ile, &reszta, &dane) == Success &&
      dane) {
    const QString tytul = QString::fromUtf8(reinterpret_cast<char*>(dane), static_cast<int>(ile));
    XFree(dane);
    return tytul;
  }
  char* nazwa = nullptr;
  if (XFetchName(x, okno, &nazwa) && nazwa) {
    const QString tytul = QString::fromLocal8Bit(nazwa);
    XFree(nazwa);
    return tytul;
  }
  return {};
}

// Every window below the root, frames and clients alike.
void Drzewo(Display* x, Window okno, std::vector<Window>& wynik) {
  // Goes depth first: each child is added before its own descendants, and the window the walk
  // starts from is not added.
  Window korzen = 0, rodzic = 0, *dzieci = nullptr;
  unsigned int ile = 0;
  // A window that vanished during the walk makes the query fail; only its branch ends here and the
  // rest of the tree is still read.
  if (!XQueryTree(x, okno, &korzen, &rodzic, &dzieci, &ile)) return;
  for (unsigned int i = 0; i < ile; ++i) {
    wynik.push_back(dzieci[i]);
    Drzewo(x, dzieci[i], wynik);
  }
  if (dzieci) XFree(dzieci);
}

// Scales a colour channel given by its mask to eight bits, repeating its top bits below.
int Kanal(unsigned long piksel, unsigned long maska) {
  // Without a set bit the first loop below would never find where the mask starts.
  if (!maska) return 0;
  // For the mask 0xF800 the two loops give a shift of 11 and a width of 5 bits.
  int przesuniecie = 0, bity = 0;
  while (!((maska >> przesuniecie) & 1)) ++przesuniecie;
  while ((maska >> (przesuniecie + bity)) & 1) ++bity;
  const unsigned long v = (piksel & maska) >> przesuniecie;
  // Wider channels keep their top eight bits: a ten-bit 0x3FF becomes 0xFF.
  if (bity >= 8) return static_cast<int>(v >> (bity - 8));
  int wynik = 0;
  // The value is moved to the top of the byte and then repeated below itself. With 5 bits, 22
  // becomes 176, and 176 >> 5 adds 5, which makes 181. Full strength stays full: 31 gives 248 | 7
  // = 255, where a plain shift would stop at 248.
  for (int zajete = 0; zajete < 8; zajete += bity) wynik |= static_cast<int>((v << 8 >> bity) >> zajete);
  return wynik & 0xFF;
}

}  // namespace

// This name goes into error messages and names the manager's log file, so it has to be usable as a
// file name.
QString NazwaMenedzera(TMenedzerOkien menedzer) {
  switch (menedzer) {
    case TMenedzerOkien::Openbox: return QStringLiteral("openbox");
    case TMenedzerOkien::Xfwm4: return QStringLiteral("xfwm4");
    case TMenedzerOkien::Mutter: return QStringLiteral("mutter");
    case TMenedzerOkien::Gnome: return QStringLiteral("gnome");
  }
  return {};
}

// An empty name means that XDG_CURRENT_DESKTOP stays unset, both for the manager and for the
// program under test.
QString PulpitMenedzera(TMenedzerOkien menedzer) {
  return menedzer == TMenedzerOkien::Gnome ? QStringLiteral("GNOME") : QString();
}

QString ProgramMenedzera(TMenedzerOkien menedzer) {
  return menedzer == TMenedzerOkien::Gnome ? QStringLiteral("gnome-shell") : NazwaMenedzera(menedzer);
}

namespace {
// Makes the template for a QTemporaryDir, which replaces the XXXXXX with characters of its own.
// The running test's name is put in so that kept folders can be told apart; outside a test there
// is no test info and the name goes without it.
QString WzorFolderu() {
  QString nazwa = QStringLiteral("pastelundia-e2e");
  if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info())
    nazwa += QStringLiteral("-%1.%2").arg(QLatin1String(test->test_suite_name()), QLatin1String(test->name()));
  // Parameterised tests have slashes in their names, which would otherwise be taken for
  // subfolders.
  nazwa.replace(QLatin1Char('/'), QLatin1Char('_'));
  return QDir::temp().filePath(nazwa + QStringLiteral("-XXXXXX"));
}
}  // namespace

// Each step depends on the one before it and throws on failure: the tools, the server, the
// connection, the manager, and last the dock, which needs a manager to reserve its strip.
SesjaX::SesjaX(QSize ekran, int glebia, TMenedzerOkien menedzer, int dok)
    : FEkran(ekran), FMenedzer(menedzer), FPliki(WzorFolderu()) {
  // The destructor decides about removal, since it keeps the files of a failed test. When this
  // constructor throws, the folder with the logs stays behind too.
  FPliki.setAutoRemove(false);
  // The tools the harness drives: missing ones are named now, not found out as a window that
  // "never showed".
  for (const char* narzedzie : {"xdotool", "xwininfo", "xprop"}) Wymagany(QLatin1String(narzedzie));
  // Xvfb takes the first free display itself and names it on its standard output: choosing one
  // here could race with another session starting at the same moment.
  auto xvfb = NowyProces({});
  const QString bledyXvfb = FPliki.filePath(QStringLiteral("Xvfb.log"));
  // A file instead of a pipe: nobody has to read it while the server runs, and it can be quoted
  // below if the server ends at start.
  xvfb->setStandardErrorFile(bledyXvfb);
  xvfb->start(Wymagany(QStringLiteral("Xvfb")),
              {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
               QStringLiteral("%1x%2x%3").arg(ekran.width()).arg(ekran.height()).arg(glebia), QStringLiteral("-nolisten"),
               QStringLiteral("tcp")});
  if (!xvfb->waitForStarted(10000)) Blad(QStringLiteral("cannot start Xvfb: ") + xvfb->errorString());
  // Ends on a whole line or on the server's end. waitForReadyRead also does the actual reading, as
  // there is no event loop, so a line that arrives during its 100 ms is found on the next round.
  Czekaj([&] { return xvfb->canReadLine() || (!xvfb->waitForReadyRead(100) && xvfb->state() == QProcess::NotRunning); },
         30000);
  bool liczba = false;
  // Success is told by liczba and not by the number, because 0 is a display like the others.
  const int numer = xvfb->canReadLine() ? xvfb->readLine().trimmed().toInt(&liczba) : -1;
  if (!liczba) {
    QFile plik(bledyXvfb);
    const QString bledy = plik.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(plik.readAll()).right(2000) : QString();
    Blad(xvfb->state() == QProcess::NotRunning ? QStringLiteral("Xvfb ended at start: ") + bledy
                                               : QStringLiteral("Xvfb named no display within 30 s: ") + bledy);
  }
  FWyswietlacz = QStringLiteral(":%1").arg(numer);
  FXvfb = std::move(xvfb);
  // The handler holds for the whole process, not only for this connection. Xlib's default one ends
  // the process on an error such as BadWindow, which reading a window that has just closed brings
  // about.
  XSetErrorHandler(IgnorujBledyX);
  FX = XOpenDisplay(FWyswietlacz.toLocal8Bit().constData());
  if (!FX) {
    Zatrzymaj(FXvfb);
    Blad(QStringLiteral("cannot connect to Xvfb on ") + FWyswietlacz);
  }
  try {
    UruchomMenedzera();
    if (FMenedzer == TMenedzerOkien::Gnome) OpuscPrzeglad();
    if (dok > 0) PostawDok(dok);
  } catch (...) {
    // No destructor runs after a constructor throws: what was started stops here.
    Zatrzymaj(FMenedzerProces);
    Zatrzymaj(FSzynaSystemowa);
    // Closed before its server is stopped: closing talks to the server, and by default Xlib ends
    // the whole process when the connection turns out to be broken. The destructor keeps the same
    // order.
    XCloseDisplay(FX);
    FX = nullptr;
    Zatrzymaj(FXvfb);
    throw;
  }
}

// Chooses the command, prepares its environment, starts it and returns only when the manager has
// shown that it owns the screen. GNOME also gets a system bus and a settings folder of its own
// before the start.
void SesjaX::UruchomMenedzera() {
  QString program;
  QStringList argumenty;
  switch (FMenedzer) {
    case TMenedzerOkien::Openbox:
      program = Wymagany(QStringLiteral("openbox"));
      // The inherited environment may name the session manager of the desktop the test runs in;
      // this option keeps openbox from connecting to it, and the other managers get their own form
      // of it.
      argumenty = {QStringLiteral("--sm-disable")};
      break;
    case TMenedzerOkien::Xfwm4:
      // xfwm4 and mutter talk to a session bus; each session gets one of its own.
      Wymagany(QStringLiteral("xfwm4"));
      // The process started is the wrapper, so FMenedzerProces holds its number and not the
      // manager's. Signals therefore go to the group, here and in WstrzymajMenedzera.
      program = Wymagany(QStringLiteral("dbus-run-session"));
      argumenty = {QStringLiteral("xfwm4"), QStringLiteral("--sm-client-disable")};
      break;
    case TMenedzerOkien::Mutter:
      Wymagany(QStringLiteral("mutter"));
      program = Wymagany(QStringLiteral("dbus-run-session"));
      argumenty = {QStringLiteral("mutter"), QStringLiteral("--x11"), QStringLiteral("--replace"),
                   QStringLiteral("--sm-disable")};
      break;
    case TMenedzerOkien::Gnome:
      Wymagany(QStringLiteral("gnome-shell"));
      program = Wymagany(QStringLiteral("dbus-run-session"));
      argumenty = {QStringLiteral("gnome-shell"), QStringLiteral("--x11"), QStringLiteral("--replace"),
                   QStringLiteral("--sm-disable")};
      break;
  }
  const QString dziennik = PlikDziennikaMenedzera();
  FMenedzerProces = NowyProces(FWyswietlacz);
  {
    // A desktop's name picks a manager's defaults (mutter takes GNOME's under "GNOME"): the one
    // the test runs in does not leak into the session.
    auto env = FMenedzerProces->processEnvironment();
    env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
    if (!PulpitMenedzera(FMenedzer).isEmpty())
      env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), PulpitMenedzera(FMenedzer));
    // processEnvironment() gave a copy, so the changes count only once they are set back.
    FMenedzerProces->setProcessEnvironment(env);
  }
  if (FMenedzer == TMenedzerOkien::Gnome) {
    // The shell will not start without a system bus (it asks logind for the session); a private
    // one, with nothing on it, is enough.
    FSesjaGnome = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("pastelundia-gnome-XXXXXX")));
    if (!FSesjaGnome->isValid()) Blad(QStringLiteral("cannot make a folder for the shell's session"));
    // A Unix socket's path has to fit in about a hundred bytes. This folder's short name leaves
    // room for that, while the path of FPliki grows with the test's name.
    const QString gniazdo = FSesjaGnome->filePath(QStringLiteral("szyna"));
    const QString konfiguracja = FSesjaGnome->filePath(QStringLiteral("szyna.conf"));
    QFile plik(konfiguracja);
    if (!plik.open(QIODevice::WriteOnly) ||
        plik.write(QStringLiteral("<busconfig><type>system</type><listen>unix:path=%1</listen><auth>EXTERNAL</auth>"
                                  "<policy context=\"default\"><allow send_destination=\"*\"/><allow receive_sender=\"*\"/>"
                                  "<allow own=\"*\"/></policy></busconfig>\n")
                       .arg(gniazdo)
                       .toUtf8()) < 0)
      Blad(QStringLiteral("cannot write ") + konfiguracja);
    // Closing writes out the buffered text; the daemon started next could otherwise read an empty
    // file.
    plik.close();
    FSzynaSystemowa = NowyProces({});
    FSzynaSystemowa->setStandardErrorFile(FPliki.filePath(QStringLiteral("szyna.log")));
    // With --nofork the daemon stays the process started here, so Zatrzymaj can find and stop it.
    FSzynaSystemowa->start(Wymagany(QStringLiteral("dbus-daemon")),
                           {QStringLiteral("--config-file=") + konfiguracja, QStringLiteral("--nofork")});
    // The socket's appearance shows that the daemon is listening. The wait also ends when the
    // daemon does, so the file is looked for once more to tell the two apart.
    if (!FSzynaSystemowa->waitForStarted(10000) ||
        !Czekaj([&] { return QFileInfo::exists(gniazdo) || FSzynaSystemowa->waitForFinished(0); }, 10000) ||
        !QFileInfo::exists(gniazdo))
      Blad(QStringLiteral("the private system bus did not start: ") + FSzynaSystemowa->errorString());
    auto env = FMenedzerProces->processEnvironment();
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=") + gniazdo);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), FSesjaGnome->path());
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("x11"));
    // GNOME's defaults, not the user's own settings; but no banners: the shell greets a session
    // without a display manager, or as root, with notices across the top of the screen, where
    // they would take clicks meant for the program.
    const QString ustawienia = FSesjaGnome->filePath(QStringLiteral("config/glib-2.0/settings"));
    // GSettings' keyfile backend reads glib-2.0/settings/keyfile under XDG_CONFIG_HOME, so this
    // path has to agree with the XDG_CONFIG_HOME and GSETTINGS_BACKEND set below.
    QDir().mkpath(ustawienia);
    QFile klucze(ustawienia + QStringLiteral("/keyfile"));
    if (!klucze.open(QIODevice::WriteOnly) ||
        klucze.write("[org/gnome/desktop/notifications]\nshow-banners=false\n") < 0)
      Blad(QStringLiteral("cannot write ") + klucze.fileName());
    klucze.close();
    // The shell's caches and data (and the accessibility bus's socket) stay in the session too.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), FSesjaGnome->filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), FSesjaGnome->filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), FSesjaGnome->filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
    FMenedzerProces->setProcessEnvironment(env);
  }
  // Both streams go to the one log that DziennikMenedzera quotes in messages and OpuscPrzeglad
  // watches for the end of the shell's start-up.
  FMenedzerProces->setStandardOutputFile(dziennik);
  FMenedzerProces->setStandardErrorFile(dziennik, QIODevice::Append);
  FMenedzerProces->start(program, argumenty);
  if (!FMenedzerProces->waitForStarted(10000))
    Blad(QStringLiteral("cannot start the window manager %1: %2").arg(program, FMenedzerProces->errorString()));
  // The manager owns the screen once the root names its check window and that window names itself.
  auto wlasciciel = [this] {
    // Flushes what is queued and waits until the server has handled it, so that the properties
    // read next are current.
    XSync(FX, False);
    const auto naKorzeniu = Liczby(FX, DefaultRootWindow(FX), "_NET_SUPPORTING_WM_CHECK");
    if (naKorzeniu.empty()) return false;
    // The named window must exist and point to itself; a number left on the root by a manager that
    // has gone fails this test.
    const auto naOknie = Liczby(FX, naKorzeniu[0], "_NET_SUPPORTING_WM_CHECK");
    return !naOknie.empty() && naOknie[0] == naKorzeniu[0];
  };
  // Stops early when the process ends, so a crash is reported at once and not after 60 s.
  // waitForFinished(0) returns true only in the call that sees the end; the state covers an end
  // noticed before that.
  const bool jest = Czekaj(
      [&] { return wlasciciel() || FMenedzerProces->waitForFinished(0) || FMenedzerProces->state() == QProcess::NotRunning; },
      60000);
  if (FMenedzerProces->state() == QProcess::NotRunning)
    Blad(QStringLiteral("the window manager %1 ended at start (exit code %2): %3")
             .arg(NazwaMenedzera(FMenedzer))
             .arg(FMenedzerProces->exitCode())
             .arg(DziennikMenedzera()));
  if (!jest)
    Blad(QStringLiteral("the window manager %1 did not take the screen within 60 s: %2")
             .arg(NazwaMenedzera(FMenedzer), DziennikMenedzera()));
}

// Works in two waits: the keyboard is held until the log reports the end of the start-up, and then
// keyboard and pointer are probed until both stay free.
void SesjaX::OpuscPrzeglad() {
  // The shell ends its start-up in the overview, and leaves it at once when it cannot take the
  // keyboard then. Closed with a key instead, the overview left the shell taking the presses on
  // window captions for itself in half the runs (measured with gnome-shell 43): so the keyboard
  // is held here until the shell says in its log that its start-up is over.
  const Window korzen = DefaultRootWindow(FX);
  QFile dziennik(PlikDziennikaMenedzera());
  const bool wystartowal = Czekaj(
      [&] {
        SprawdzMenedzera();
        // Asked for again on each round: the grab fails while another client holds the keyboard,
        // and repeating it when it is already ours is granted.
        XGrabKeyboard(FX, korzen, False, GrabModeAsync, GrabModeAsync, CurrentTime);
        XSync(FX, False);
        // Reopening starts from the beginning, so each round reads the whole log and also finds a
        // line that was only half written a round earlier. On the first round nothing is open and
        // close does nothing.
        dziennik.close();
        return dziennik.open(QIODevice::ReadOnly) && dziennik.readAll().contains("GNOME Shell started");
      },
      60000);
  // Given back whichever way the wait ended, since other clients get no keys while the grab lasts.
  XUngrabKeyboard(FX, CurrentTime);
  XSync(FX, False);
  if (!wystartowal) Blad(QStringLiteral("the shell did not finish starting within 60 s"));
  // Should the overview stay all the same, the shell holds the keyboard and the pointer, and a
  // grab of ours fails: Escape closes it. The screen is the desktop's once both have been free for
  // a second.
  QElapsedTimer odKlawisza;
  int wolna = 0;
  const bool wyszlo = Czekaj(
      [&] {
        SprawdzMenedzera();
        // The grabs are only probes and are released at once; GrabSuccess means that no other
        // client was holding the device.
        const bool klawiatura = XGrabKeyboard(FX, korzen, False, GrabModeAsync, GrabModeAsync, CurrentTime) == GrabSuccess;
        if (klawiatura) XUngrabKeyboard(FX, CurrentTime);
        const bool wskaznik = XGrabPointer(FX, korzen, False, ButtonPressMask, GrabModeAsync, GrabModeAsync, None, None,
                                           CurrentTime) == GrabSuccess;
        if (wskaznik) XUngrabPointer(FX, CurrentTime);
        XSync(FX, False);
        const bool zajeta = !klawiatura || !wskaznik;
        if (zajeta) {
          wolna = 0;
          // Once: another Escape while the overview is still closing leaves the shell taking
          // clicks meant for the windows (measured); its closing takes well under five seconds.
          if (!odKlawisza.isValid() || odKlawisza.elapsed() > 5000) {
            Xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
            odKlawisza.restart();
          }
          return false;
        }
        // Czekaj pauses 50 ms between rounds, so 20 free rounds in a row make about one second;
        // one busy round starts the count again.
        return ++wolna >= 20;
      },
      60000);
  if (!wyszlo) Blad(QStringLiteral("the shell's overview did not close within 60 s"));
}

// A panel as desktops have: a dock window along the bottom edge that reserves its strip.
void SesjaX::PostawDok(int wysokosc) {
  const int w = FEkran.width(), h = FEkran.height();
  // What the desktop keeps for itself already (GNOME's top bar) stays kept.
  const QRect przed = ObszarRoboczy();
  const Window dok = XCreateSimpleWindow(FX, DefaultRootWindow(FX), 0, h - wysokosc, static_cast<unsigned>(w),
                                         static_cast<unsigned>(wysokosc), 0, 0, 0x303840);
  Atom typ = Atom_(FX, "_NET_WM_WINDOW_TYPE_DOCK");
  XChangeProperty(FX, dok, Atom_(FX, "_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&typ), 1);
  // The order is left, right, top, bottom, then the start and end of the reserved span on each
  // edge. Only the bottom is reserved, from x = 0 to w - 1, so 1279 on a screen 1280 wide. The
  // elements are long because Xlib takes 32-bit items that way.
  long strut[12] = {0, 0, 0, wysokosc, 0, 0, 0, 0, 0, 0, 0, w - 1};
  auto rezerwuj = [&] {
    XChangeProperty(FX, dok, Atom_(FX, "_NET_WM_STRUT_PARTIAL"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(strut), 12);
    // The older property consists of just the first four numbers, so the same array serves for it.
    XChangeProperty(FX, dok, Atom_(FX, "_NET_WM_STRUT"), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(strut), 4);
    XSync(FX, False);
  };
  rezerwuj();
  // Its place is its own: without the position hint openbox places it like any new window.
  XSizeHints miejsce{};
  miejsce.flags = USPosition | PPosition;
  miejsce.x = 0;
  miejsce.y = h - wysokosc;
  XSetWMNormalHints(FX, dok, &miejsce);
  XStoreName(FX, dok, "dock");
  // Mapped after everything else is set, so the manager finds the type, the struts and the
  // position when it first handles the window.
  XMapWindow(FX, dok);
  XSync(FX, False);
  // The window belongs to this connection, so the server removes it when XCloseDisplay ends the
  // connection.
  FDok = dok;
  QRect obszar;
  // A manager still starting up may drop the dock's map request or miss its struts: both are
  // asked for again now and then.
  QElapsedTimer odNowa;
  odNowa.start();
  if (!Czekaj([&] {
        if (odNowa.elapsed() > 1000) {
          // openbox drops a map request that comes while it is still starting (measured).
          XWindowAttributes atrybuty;
          if (XGetWindowAttributes(FX, dok, &atrybuty) && atrybuty.map_state != IsViewable) XMapWindow(FX, dok);
          rezerwuj();
          odNowa.restart();
        }
        // Only the strip at the bottom may be lost. On a screen 800 high with a top bar of 27 and
        // a dock of 40, the height must come to 800 - 40 - 27 = 733. The last reading stays in
        // obszar for the message below.
        return (obszar = ObszarRoboczy()) == QRect(przed.left(), przed.top(), przed.width(), h - wysokosc - przed.top());
      }, 30000))
    Blad(QStringLiteral("the window manager %1 did not reserve the dock's strip: work area %2,%3 %4x%5")
             .arg(NazwaMenedzera(FMenedzer))
             .arg(obszar.x())
             .arg(obszar.y())
             .arg(obszar.width())
             .arg(obszar.height()));
}

SesjaX::~SesjaX() {
  // A manager still held by SIGSTOP would not act on SIGTERM and would use up the whole waiting
  // time in Zatrzymaj, so it is resumed first.
  if (FMenedzerProces && FMenedzerProces->state() != QProcess::NotRunning) WstrzymajMenedzera(false);
  Zatrzymaj(FSchowek);
  // The program is stopped while its manager and server still run, so it does not end because its
  // display vanished.
  Zatrzymaj(FProces);
  // Printed only after the program has ended, when its error output is complete.
  if (FZapisujBledy) std::fputs(qPrintable(WyjscieBledow()), stderr);
  Zatrzymaj(FMenedzerProces);
  Zatrzymaj(FSzynaSystemowa);
  if (FX) XCloseDisplay(FX);
  Zatrzymaj(FXvfb);
  // A nonzero number in the variable keeps the files of a passing test too; text that is not a
  // number counts as 0.
  const bool zachowaj = qEnvironmentVariableIntValue("PASTELUNDIA_E2E_KEEP") != 0 ||
                        ::testing::Test::HasFailure();
  if (zachowaj)
    std::fprintf(stderr, "e2e files kept in %s\n", qPrintable(FPliki.path()));
  else
    FPliki.remove();
}

// Called first by methods that read or drive the screen, so that a manager that has died is named
// as the cause and does not show up as a wait that ran out.
void SesjaX::SprawdzMenedzera() const {
  // Without an event loop a QProcess learns that its process ended only when asked to wait.
  if (FMenedzerProces) FMenedzerProces->waitForFinished(0);
  if (FMenedzerProces && FMenedzerProces->state() == QProcess::NotRunning)
    Blad(QStringLiteral("the window manager %1 has ended (exit code %2)")
             .arg(NazwaMenedzera(FMenedzer))
             .arg(FMenedzerProces->exitCode()));
}

QRect SesjaX::ObszarRoboczy() const {
  XSync(FX, False);
  // The property holds four numbers for each virtual desktop; the first four, those of the first
  // desktop, are used.
  const auto obszar = Liczby(FX, DefaultRootWindow(FX), "_NET_WORKAREA");
  // Before the manager has published an area the whole screen counts as free. PostawDok then sees
  // a value it does not expect and goes on polling.
  if (obszar.size() < 4) return QRect(QPoint(0, 0), FEkran);
  return QRect(static_cast<int>(obszar[0]), static_cast<int>(obszar[1]), static_cast<int>(obszar[2]),
               static_cast<int>(obszar[3]));
}

// Runs a copy from FProgram, with the text files that lie beside the built program and its PDF
// helper, and leaves the start itself to UruchomProgram.
void SesjaX::Uruchom(const QString& lokal, const QStringList& srodowisko, const QStringList& argumenty) {
  const QFileInfo binarka(QStringLiteral(PASTELUNDIA_BINARY));
  if (!binarka.exists()) Blad(QStringLiteral("the program is not built: ") + binarka.absoluteFilePath());
  const QString cel = FProgram.filePath(QStringLiteral("pastelundia"));
  // QFile::copy does not replace an existing file, so a second start in the same session uses the
  // copy made by the first.
  QFile::copy(binarka.absoluteFilePath(), cel);
  QFile::setPermissions(cel, QFile::permissions(cel) | QFileDevice::ExeOwner);
  for (const QString& nazwa : QDir(binarka.absolutePath()).entryList({QStringLiteral("*.txt")}, QDir::Files))
    QFile::copy(binarka.absolutePath() + QLatin1Char('/') + nazwa, FProgram.filePath(nazwa));
  // Its PDF helper, which it looks for beside itself.
  const QString pdf = binarka.absolutePath() + QStringLiteral("/pastelundia-pdf");
  // The helper may be absent: the copy then fails and the program is started without it.
  if (QFile::copy(pdf, FProgram.filePath(QStringLiteral("pastelundia-pdf"))))
    QFile::setPermissions(FProgram.filePath(QStringLiteral("pastelundia-pdf")), QFile::permissions(pdf));
  UruchomProgram(cel, lokal, srodowisko, argumenty);
}

void SesjaX::UruchomProgram(const QString& program, const QString& lokal, const QStringList& srodowisko,
                            const QStringList& argumenty) {
  auto env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), FWyswietlacz);
  // Language, Qt platform and desktop would otherwise come from the session the test runs in.
  // LC_ALL, set again below, takes precedence over LANG and the other LC_ variables.
  for (const char* nazwa : {"LANG", "LC_ALL", "LC_MESSAGES", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP"})
    env.remove(QString::fromLatin1(nazwa));
  env.insert(QStringLiteral("LC_ALL"), lokal);
  // mkpath also succeeds when the folder is there already, so the program can be started again
  // with the same home and state.
  QDir().mkpath(FolderDomowy());
  QDir().mkpath(FolderStanu());
  env.insert(QStringLiteral("HOME"), FolderDomowy());
  env.insert(QStringLiteral("XDG_STATE_HOME"), FolderStanu());
  // The program learns its desktop as in a real session of it.
  if (!PulpitMenedzera(FMenedzer).isEmpty())
    env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), PulpitMenedzera(FMenedzer));
  // Applied last, so a test can override each variable set above. The split is at the first equals
  // sign: "A=b=c" gives A the value "b=c".
  for (const QString& para : srodowisko) {
    const auto rowna = para.indexOf(QLatin1Char('='));
    env.insert(para.left(rowna), para.mid(rowna + 1));
  }
  // Replacing an earlier QProcess destroys it, and QProcess kills a process that is still running
  // at that point.
  FProces = std::make_unique<QProcess>();
  FProces->setProcessEnvironment(env);
  FProces->setWorkingDirectory(FRoboczy.path());
  // Standard output passes through to the test's own output either way; error output does so only
  // when it is not being recorded.
  FProces->setProcessChannelMode(FZapisujBledy ? QProcess::ForwardedOutputChannel : QProcess::ForwardedChannels);
  // A file, not a pipe: a program that writes much never waits for the test to read.
  if (FZapisujBledy) FProces->setStandardErrorFile(FPliki.filePath(QStringLiteral("stderr.txt")), QIODevice::Append);
  FProces->start(program, argumenty);
  if (!FProces->waitForStarted(10000)) Blad(QStringLiteral("cannot start pastelundia: ") + FProces->errorString());
}

// The file is opened for appending, so this is the error output of every recorded start in the
// session; it is empty when nothing was recorded.
QString SesjaX::WyjscieBledow() const {
  QFile plik(FPliki.filePath(QStringLiteral("stderr.txt")));
  return plik.open(QIODevice::ReadOnly) ? QString::fromUtf8(plik.readAll()) : QString();
}

// Asks about every 50 ms and once more after the deadline, so a change during the last pause still
// counts and a limit of 0 is a single test. A condition that blocks is not cut short.
bool SesjaX::Czekaj(const std::function<bool()>& warunek, int milisekundy) {
  QDeadlineTimer termin(milisekundy);
  while (!termin.hasExpired()) {
    if (warunek()) return true;
    QThread::msleep(50);
  }
  return warunek();
}

// Runs a tool on the session's display and returns its standard output. A nonzero exit code does
// not throw: the caller learns of it only through kod, which is -1 after a crash.
QString SesjaX::Polecenie(const QString& program, const QStringList& argumenty, int* kod) const {
  QProcess proces;
  auto env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), FWyswietlacz);
  proces.setProcessEnvironment(env);
  proces.start(program, argumenty);
  if (!proces.waitForStarted(10000)) Blad(QStringLiteral("cannot run %1: %2").arg(program, proces.errorString()));
  proces.waitForFinished(30000);
  if (kod) *kod = proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1;
  return QString::fromLocal8Bit(proces.readAllStandardOutput());
}

void SesjaX::Xdotool(const QStringList& argumenty) const {
  SprawdzMenedzera();
  Polecenie(QStringLiteral("xdotool"), argumenty);
}

namespace {
// The program's windows that satisfy the test.
std::vector<Window> OknaProgramu(Display* x, qint64 pid, const std::function<bool(Window)>& jakie) {
  // The whole tree is searched because managers put a program's windows inside frames, where they
  // are no longer children of the root. The number compared is that of the process started, so a
  // wrapper script's number would not match the windows of a program it runs as a child.
  std::vector<Window> wszystkie, wynik;
  Drzewo(x, DefaultRootWindow(x), wszystkie);
  for (Window w : wszystkie) {
    const auto p = Liczby(x, w, "_NET_WM_PID");
    if (!p.empty() && static_cast<qint64>(p[0]) == pid && jakie(w)) wynik.push_back(w);
  }
  return wynik;
}

std::vector<Window> OknaProgramu(Display* x, qint64 pid, const QString& tytul) {
  return OknaProgramu(x, pid, std::function<bool(Window)>([&](Window w) { return Tytul(x, w) == tytul; }));
}
}  // namespace

// Returns the first viewable window of the program that lists the given type, or an empty TOknoX.
// The frame is reported equal to the client area, as the frame's extents are not read here.
TOknoX SesjaX::OknoTypu(const QString& typ) const {
  SprawdzMenedzera();
  if (!FProces) return {};
  XSync(FX, False);
  const Atom szukany = Atom_(FX, typ.toLatin1().constData());
  for (Window w : OknaProgramu(FX, FProces->processId(), [&](Window w) {
         for (unsigned long t : Liczby(FX, w, "_NET_WM_WINDOW_TYPE"))
           if (t == szukany) return true;
         return false;
       })) {
    XWindowAttributes atrybuty;
    if (!XGetWindowAttributes(FX, w, &atrybuty) || atrybuty.map_state != IsViewable) continue;
    int x = 0, y = 0;
    Window dziecko = 0;
    // The attributes give a position within the parent, which may be the manager's frame; this
    // turns the window's corner into screen coordinates.
    XTranslateCoordinates(FX, w, DefaultRootWindow(FX), 0, 0, &x, &y, &dziecko);
    return TOknoX{QString::number(w), QRect(x, y, atrybuty.width, atrybuty.height),
                  QRect(x, y, atrybuty.width, atrybuty.height), true};
  }
  return {};
}

// Takes a visible window that bypasses the manager (override-redirect) and is not a tooltip for an
// open menu, so other popups of that kind count as well.
bool SesjaX::MenuOtwarte() const {
  SprawdzMenedzera();
  if (!FProces) return false;
  XSync(FX, False);
  const Atom podpowiedz = Atom_(FX, "_NET_WM_WINDOW_TYPE_TOOLTIP");
  return !OknaProgramu(FX, FProces->processId(), [&](Window w) {
            XWindowAttributes atrybuty;
            if (!XGetWindowAttributes(FX, w, &atrybuty) || atrybuty.map_state != IsViewable || !atrybuty.override_redirect)
              return false;
            for (unsigned long t : Liczby(FX, w, "_NET_WM_WINDOW_TYPE"))
              if (t == podpowiedz) return false;
            return true;
          }).empty();
}

// Empty when the property is absent or 0, which means that no window is active. The number is
// written in decimal like TOknoX::Id, so the two can be compared.
QString SesjaX::AktywneOkno() const {
  XSync(FX, False);
  const auto aktywne = Liczby(FX, DefaultRootWindow(FX), "_NET_ACTIVE_WINDOW");
  return aktywne.empty() || aktywne[0] == 0 ? QString() : QString::number(aktywne[0]);
}

bool SesjaX::Kompozycja() const {
  // A compositing manager announces itself by owning a selection named after the screen,
  // _NET_WM_CM_S0 for screen 0.
  const QByteArray nazwa = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(FX));
  return XGetSelectionOwner(FX, XInternAtom(FX, nazwa.constData(), False)) != None;
}

// Freezes or resumes the manager's whole group. SprawdzMenedzera still counts a held manager as
// running, but nothing that depends on its answer happens until it is resumed.
void SesjaX::WstrzymajMenedzera(bool wstrzymaj) const {
  XSync(FX, False);
  if (::kill(-static_cast<pid_t>(FMenedzerProces->processId()), wstrzymaj ? SIGSTOP : SIGCONT) != 0)
    Blad(QStringLiteral("cannot hold or resume the window manager"));
}

QString SesjaX::PlikDziennikaMenedzera() const {
  return FPliki.filePath(NazwaMenedzera(FMenedzer) + QStringLiteral(".log"));
}

QString SesjaX::DziennikMenedzera(int znaki) const {
  QFile plik(PlikDziennikaMenedzera());
  return plik.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(plik.readAll()).right(znaki) : QString();
}

// Measures how long a plain window takes to show on the screen, first after its map and then after
// a repaint, and puts both times into a text. A timeout becomes part of the text and is not
// thrown.
std::string SesjaX::PokazujeZmiany(int milisekundy) const {
  const Window korzen = DefaultRootWindow(FX);
  const int bok = 8, x = FEkran.width() - bok, y = FEkran.height() - bok;
  XSetWindowAttributes atrybuty{};
  // The manager neither places nor frames such a window, so it sits exactly in the 8 by 8 pixels
  // at the bottom right corner.
  atrybuty.override_redirect = True;
  atrybuty.background_pixel = 0xFF00FF;
  const Window probka = XCreateWindow(FX, korzen, x, y, bok, bok, 0, CopyFromParent, InputOutput, CopyFromParent,
                                      CWOverrideRedirect | CWBackPixel, &atrybuty);
  auto naEkranie = [&](unsigned long kolor) {
    // Read from the root and not from the window, so it is what the screen shows; the one pixel is
    // taken from the middle, 4 to the right and 4 down.
    XImage* obraz = XGetImage(FX, korzen, x + bok / 2, y + bok / 2, 1, 1, AllPlanes, ZPixmap);
    if (!obraz) return false;
    const bool jest = (XGetPixel(obraz, 0, 0) & 0xFFFFFFu) == kolor;
    XDestroyImage(obraz);
    return jest;
  };
  auto czas = [&](unsigned long kolor) {
    XSync(FX, False);
    QElapsedTimer zegar;
    zegar.start();
    return Czekaj([&] { return naEkranie(kolor); }, milisekundy) ? QString::number(zegar.elapsed()) + QStringLiteral(" ms")
                                                                 : QStringLiteral("not within %1 ms").arg(milisekundy);
  };
  XMapRaised(FX, probka);
  const QString mapa = czas(0xFF00FF);
  // A new background colour paints nothing by itself; the XClearWindow that follows does the
  // repaint that is timed.
  XSetWindowBackground(FX, probka, 0x00FF00);
  XClearWindow(FX, probka);
  const QString zmiana = czas(0x00FF00);
  XDestroyWindow(FX, probka);
  XSync(FX, False);
  return QStringLiteral("a window of the harness showed %1 after its map, its repaint %2").arg(mapa, zmiana).toStdString();
}

// Returns the first window of the program with exactly this title that is viewable and not
// minimised. Otherwise Id stays empty, which is what callers test.
TOknoX SesjaX::Okno(const QString& tytul) const {
  SprawdzMenedzera();
  TOknoX okno;
  if (!FProces) return okno;
  XSync(FX, False);
  for (Window w : OknaProgramu(FX, FProces->processId(), tytul)) {
    XWindowAttributes atrybuty;
    if (!XGetWindowAttributes(FX, w, &atrybuty) || atrybuty.map_state != IsViewable) continue;
    // A compositing manager (mutter) keeps a minimised window mapped and only stops drawing it.
    const auto stan = Liczby(FX, w, "WM_STATE");
    if (!stan.empty() && stan[0] == IconicState) continue;
    int x = 0, y = 0;
    Window dziecko = 0;
    // Fails when the window closed after its attributes were read; the search then goes on with
    // the next one.
    if (!XTranslateCoordinates(FX, w, DefaultRootWindow(FX), 0, 0, &x, &y, &dziecko)) continue;
    okno.Id = QString::number(w);
    okno.Widoczne = true;
    okno.Klient = QRect(x, y, atrybuty.width, atrybuty.height);
    // _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
    const auto brzegi = Liczby(FX, w, "_NET_FRAME_EXTENTS");
    // Without four extents the frame stays equal to the client area. Otherwise it grows outwards:
    // a client at 100,120 of 400x300 with extents 1, 1, 24, 1 has its frame at 99,96 with 402x325.
    okno.Ramka = okno.Klient;
    if (brzegi.size() == 4)
      okno.Ramka = okno.Klient.adjusted(-static_cast<int>(brzegi[0]), -static_cast<int>(brzegi[2]),
                                        static_cast<int>(brzegi[1]), static_cast<int>(brzegi[3]));
    return okno;
  }
  return okno;
}

// On a timeout the result is an empty TOknoX and not an exception, so the caller has to check Id.
TOknoX SesjaX::CzekajNaOkno(const QString& tytul, int milisekundy) const {
  TOknoX okno;
  Czekaj([&] { return !(okno = Okno(tytul)).Id.isEmpty(); }, milisekundy);
  return okno;
}

// Goes by WM_STATE alone and does not ask whether the window is viewable, because some managers
// unmap a minimised window and others keep it mapped.
bool SesjaX::Zminimalizowane(const QString& tytul) const {
  SprawdzMenedzera();
  if (!FProces) return false;
  XSync(FX, False);
  for (Window w : OknaProgramu(FX, FProces->processId(), tytul)) {
    const auto stan = Liczby(FX, w, "WM_STATE");
    if (!stan.empty() && stan[0] == IconicState) return true;
  }
  return false;
}

// The closing call to Ruchy throws away what is already queued, so the next one returns only moves
// made from now on.
void SesjaX::SledzRuchy(const QString& id) const {
  XSelectInput(FX, static_cast<Window>(id.toULong()), StructureNotifyMask);
  XSync(FX, False);
  Ruchy();
}

// Empties the connection's event queue and keeps only the moves. Narysowane reads the same queue
// and drops what it does not look for, so moves and drawing cannot be collected side by side.
QList<QPoint> SesjaX::Ruchy() const {
  XSync(FX, False);
  QList<QPoint> ruchy;
  while (XPending(FX)) {
    XEvent zdarzenie;
    XNextEvent(FX, &zdarzenie);
    // An event sent by the manager itself carries screen coordinates, while one from the server is
    // relative to the parent window.
    if (zdarzenie.type == ConfigureNotify) ruchy << QPoint(zdarzenie.xconfigure.x, zdarzenie.xconfigure.y);
  }
  return ruchy;
}

void SesjaX::SledzRysowanie(const QString& id) {
  int blad = 0;
  // The query must come before other use of the extension, and it also supplies the event base
  // that Narysowane needs to recognise its events.
  if (!XDamageQueryExtension(FX, &FZdarzenieUszkodzen, &blad)) Blad(QStringLiteral("the X server has no DAMAGE extension"));
  // One window is followed at a time. Events of the dropped object may still be queued; Narysowane
  // tells them apart by the damage number.
  if (FUszkodzenia) XDamageDestroy(FX, FUszkodzenia);
  // Raw rectangles arrive for each drawing operation, overlapping or repeated, without having to
  // clear the damage in between.
  FUszkodzenia = XDamageCreate(FX, static_cast<Window>(id.toULong()), XDamageReportRawRectangles);
  XSync(FX, False);
}

QList<QRect> SesjaX::Narysowane() const {
  XSync(FX, False);
  QList<QRect> prostokaty;
  while (XPending(FX)) {
    XEvent zdarzenie;
    XNextEvent(FX, &zdarzenie);
    // The server assigns extension event numbers at run time, so the type is the base plus
    // XDamageNotify; a negative base means there is nothing to look for yet.
    if (FZdarzenieUszkodzen >= 0 && zdarzenie.type == FZdarzenieUszkodzen + XDamageNotify) {
      const auto* d = reinterpret_cast<const XDamageNotifyEvent*>(&zdarzenie);
      if (d->damage == FUszkodzenia) prostokaty << QRect(d->area.x, d->area.y, d->area.width, d->area.height);
    }
  }
  return prostokaty;
}

// An empty result stands for a timeout, for a refusal by xclip and for an empty clipboard alike.
QByteArray SesjaX::Schowek(const QString& typ) const {
  QProcess xclip;
  auto env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), FWyswietlacz);
  xclip.setProcessEnvironment(env);
  xclip.start(Wymagany(QStringLiteral("xclip")), {"-selection", "clipboard", "-t", typ, "-o"});
  if (!xclip.waitForStarted(10000) || !xclip.waitForFinished(20000)) {
    xclip.kill();
    xclip.waitForFinished(3000);
    return {};
  }
  return xclip.exitStatus() == QProcess::NormalExit && xclip.exitCode() == 0 ? xclip.readAllStandardOutput() : QByteArray();
}

// X keeps no clipboard contents in the server: the owner has to stay alive and answer requests. So
// xclip remains in FSchowek until the next call or the end of the session.
bool SesjaX::UstawSchowek(const QByteArray& dane, const QString& typ) {
  Zatrzymaj(FSchowek);
  FSchowek = NowyProces(FWyswietlacz);
  FSchowek->setStandardOutputFile(QProcess::nullDevice());
  FSchowek->setStandardErrorFile(QProcess::nullDevice());
  // -quiet keeps it in the foreground, so it is this session's process to stop.
  FSchowek->start(Wymagany(QStringLiteral("xclip")), {"-selection", "clipboard", "-t", typ, "-i", "-quiet"});
  if (!FSchowek->waitForStarted(10000)) return false;
  FSchowek->write(dane);
  // xclip reads to the end of its input, so it can offer the data only once the channel is closed.
  FSchowek->closeWriteChannel();
  // waitForBytesWritten also returns false when nothing is left to write; the second test tells
  // that from a failure. True means the bytes were handed over, not that xclip owns the selection
  // yet.
  return FSchowek->waitForBytesWritten(10000) || FSchowek->bytesToWrite() == 0;
}

QString SesjaX::Wlasciwosc(const QString& id, const QString& nazwa) const {
  return Polecenie(QStringLiteral("xprop"), {QStringLiteral("-id"), id, nazwa}).trimmed();
}

void SesjaX::Kliknij(QPoint punkt, int przycisk) const {
  // xdotool's --sync waits for the pointer to move, and gives up only after 15 s when it is
  // there already (a second click on the same button).
  Window korzen = 0, dziecko = 0;
  int x = 0, y = 0, wx = 0, wy = 0;
  unsigned maska = 0;
  const bool juzTam = FX && XQueryPointer(FX, DefaultRootWindow(FX), &korzen, &dziecko, &x, &y, &wx, &wy, &maska) &&
                      QPoint(x, y) == punkt;
  if (!juzTam) Xdotool({"mousemove", "--sync", QString::number(punkt.x()), QString::number(punkt.y())});
  Xdotool({"click", QString::number(przycisk)});
}

void SesjaX::Pisz(const QString& tekst) const { Xdotool({"type", "--delay", "20", tekst}); }
// Takes key names as xdotool knows them, such as Return, while Pisz takes the text itself.
void SesjaX::Klawisz(const QString& klawisz) const { Xdotool({"key", klawisz}); }

// Clicks the open button, waits for the dialog under one of its three titles and types the path.
// True means only that the dialog came and the keys were sent; the caller still has to wait for
// the picture. Without a dialog a screenshot is saved for the failed test.
bool SesjaX::OtworzObraz(const QString& plik, int skala) const {
  Kliknij(SrodekPrzycisku(Okno(QStringLiteral("Pastelundia")), PasekWzorcowy::Otworz.Lewo, PasekWzorcowy::Otworz.Gora, skala));
  // The open dialog's title is Qt's own, translated into the program's language.
  const QStringList tytuly = {QStringLiteral("Open"), QStringLiteral("Otwórz"), QStringLiteral("Apri")};
  const bool jest = Czekaj([&] {
    for (const QString& tytul : tytuly)
      if (!Okno(tytul).Id.isEmpty()) return true;
    return false;
  });
  if (!jest) {
    ZapiszZrzut(QStringLiteral("brak-okna-otwierania"));
    return false;
  }
  Pisz(plik);
  Klawisz(QStringLiteral("Return"));
  return true;
}

QImage SesjaX::Zrzut() const {
  SprawdzMenedzera();
  return ObrazOkna(DefaultRootWindow(FX), FEkran);
}

// Looks the window up by its number without asking whether it is visible; an empty rectangle means
// that it could not be read, for instance because it has closed.
QRect SesjaX::KlientOkna(const QString& id) const {
  XWindowAttributes atrybuty;
  int x = 0, y = 0;
  Window dziecko = 0;
  if (!XGetWindowAttributes(FX, id.toULong(), &atrybuty) ||
      !XTranslateCoordinates(FX, id.toULong(), DefaultRootWindow(FX), 0, 0, &x, &y, &dziecko))
    return {};
  return QRect(x, y, atrybuty.width, atrybuty.height);
}

QImage SesjaX::ZawartoscOkna(const QString& id) const {
  SprawdzMenedzera();
  XWindowAttributes atrybuty;
  if (!XGetWindowAttributes(FX, id.toULong(), &atrybuty)) Blad(QStringLiteral("no window ") + id);
  return ObrazOkna(id.toULong(), QSize(atrybuty.width, atrybuty.height));
}

QImage SesjaX::ObrazOkna(unsigned long okno, QSize rozmiar) const {
  // X refuses this for a window that is not viewable or reaches beyond the screen; the error
  // handler ignores that error and the null result is reported below.
  XImage* obraz = XGetImage(FX, okno, 0, 0, static_cast<unsigned>(rozmiar.width()), static_cast<unsigned>(rozmiar.height()),
                            AllPlanes, ZPixmap);
  if (!obraz) Blad(QStringLiteral("XGetImage of window %1 failed").arg(okno));
  QImage wynik(obraz->width, obraz->height, QImage::Format_RGB32);
  // True when the server's pixels already have the layout of QRgb apart from the top byte, so
  // whole values can be taken over without splitting them into channels.
  const bool prosty = obraz->bits_per_pixel == 32 && obraz->red_mask == 0xFF0000 && obraz->green_mask == 0xFF00 &&
                      obraz->blue_mask == 0xFF && obraz->byte_order == LSBFirst;
  for (int y = 0; y < obraz->height; ++y) {
    auto* wiersz = reinterpret_cast<QRgb*>(wynik.scanLine(y));
    if (prosty) {
      const auto* zrodlo = reinterpret_cast<const quint32*>(obraz->data + static_cast<qsizetype>(y) * obraz->bytes_per_line);
      // The top byte is not defined in the server's image, while Format_RGB32 expects 0xFF there;
      // without it equal colours could compare as different.
      for (int x = 0; x < obraz->width; ++x) wiersz[x] = 0xFF000000u | zrodlo[x];
    } else {
      for (int x = 0; x < obraz->width; ++x) {
        // The slow way works for other depths. On a 16-bit screen with masks 0xF800, 0x07E0 and
        // 0x001F, the pixel 0xFFE0 becomes 255, 255, 0.
        const unsigned long p = XGetPixel(obraz, x, y);
        wiersz[x] = qRgb(Kanal(p, obraz->red_mask), Kanal(p, obraz->green_mask), Kanal(p, obraz->blue_mask));
      }
    }
  }
  XDestroyImage(obraz);
  return wynik;
}

QString SesjaX::ZapiszZrzut(const QString& nazwa) const {
  const QString sciezka = FPliki.filePath(nazwa + QStringLiteral(".png"));
  Zrzut().save(sciezka);
  return sciezka;
}

TKursorX SesjaX::Kursor() const {
  int zdarzenia = 0, bledy = 0;
  if (!XFixesQueryExtension(FX, &zdarzenia, &bledy)) Blad(QStringLiteral("the X server has no XFixes"));
  XFixesCursorImage* kursor = XFixesGetCursorImage(FX);
  if (!kursor) Blad(QStringLiteral("XFixesGetCursorImage failed"));
  // XFixes delivers colours already multiplied by their alpha, so the image is declared that way
  // and converted to plain ARGB below.
  QImage obraz(kursor->width, kursor->height, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < kursor->height; ++y) {
    auto* wiersz = reinterpret_cast<QRgb*>(obraz.scanLine(y));
    // Each pixel takes a whole unsigned long, eight bytes on 64-bit Linux with the colour in the
    // lower half, so rows are converted one by one and cannot be copied as memory.
    for (int x = 0; x < kursor->width; ++x)
      wiersz[x] = static_cast<QRgb>(kursor->pixels[y * kursor->width + x] & 0xFFFFFFFFu);
  }
  TKursorX wynik{obraz.convertToFormat(QImage::Format_ARGB32), QPoint(kursor->xhot, kursor->yhot)};
  XFree(kursor);
  return wynik;
}
