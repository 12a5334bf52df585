// End-to-end harness: a private Xvfb display with a real window manager (openbox, xfwm4, mutter,
// or GNOME's shell as GNOME ships it), optionally a dock that reserves the bottom of the screen as desktop panels do, the real
// binary in a folder of its own, xdotool for input. Window places, properties, screenshots and the
// cursor are read from the X server directly through Xlib, without a process per poll.
// Anything that cannot start (Xvfb, the window manager, a tool) throws at once with the reason.
// Everything started is stopped again when the session ends.
#pragma once
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "wspolne/PominPozaCI.h"

struct TOknoX {
  QString Id;
  QRect Klient;  // client area on the screen
  QRect Ramka;   // outer frame on the screen, from _NET_FRAME_EXTENTS
  bool Widoczne = false;
};

// The picture window's outer frame stands on the toolbar's, centred on it within a pixel. The
// program places it in steps (its top, then its left): read between them, this does not hold yet.
inline bool ParaRazem(const TOknoX& okienko, const TOknoX& glowna) {
  return okienko.Ramka.bottom() + 1 == glowna.Ramka.top() &&
         std::abs(okienko.Ramka.center().x() - glowna.Ramka.center().x()) <= 1;
}

// The middle of a toolbar button (32 x 32) whose corner lies at (lewa, gora) of the toolbar's
// layout, on the screen, at the scale factor given.
inline QPoint SrodekPrzycisku(const TOknoX& glowna, int lewa, int gora, int skala = 1) {
  return glowna.Klient.topLeft() + QPoint(lewa + 16, gora + 16) * skala;
}

// Writes a shell script that anyone may read and run (an ordinary user runs some of them); false
// when it cannot be written.
inline bool ZapiszSkrypt(const QString& sciezka, const QString& tresc) {
  QFile plik(sciezka);
  if (!plik.open(QIODevice::WriteOnly) || plik.write(tresc.toUtf8()) < 0) return false;
  plik.close();
  return QFile::setPermissions(sciezka, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                            QFileDevice::ReadOther | QFileDevice::ExeOther);
}

// Gnome: gnome-shell on X11 with GNOME's own defaults (XDG_CURRENT_DESKTOP=GNOME), which differ
// from bare mutter's: modal dialogs are attached to their parent, for one.
enum class TMenedzerOkien { Openbox, Xfwm4, Mutter, Gnome };
// "openbox", "xfwm4", "mutter", "gnome": for test names and messages.
QString NazwaMenedzera(TMenedzerOkien menedzer);
// XDG_CURRENT_DESKTOP of a session with the manager: "GNOME" for GNOME's shell, empty for the
// others, which the tests run bare.
QString PulpitMenedzera(TMenedzerOkien menedzer);
// The program that runs the manager ("gnome-shell" for Gnome): a test checks it is installed.
QString ProgramMenedzera(TMenedzerOkien menedzer);

// The cursor the X server shows, as XFixes gives it: ARGB pixels (not premultiplied) and the hot spot.
struct TKursorX {
  QImage Obraz;
  QPoint Punkt;
};

class SesjaX {
 public:
  // Starts Xvfb (screen size and colour depth given) and the window manager, and waits until the
  // manager owns the screen; with dok > 0, a dock window of that height along the bottom edge
  // reserves its strip (_NET_WM_STRUT_PARTIAL) and the work area is waited for. The program is
  // not started yet. Throws std::runtime_error with the reason when anything fails to start.
  explicit SesjaX(QSize ekran = QSize(1280, 1024), int glebia = 24, TMenedzerOkien menedzer = TMenedzerOkien::Openbox,
                  int dok = 0);
  ~SesjaX();
  SesjaX(const SesjaX&) = delete;
  SesjaX& operator=(const SesjaX&) = delete;

  // Copies the binary (and the help documents beside it) into a fresh folder and starts it there
  // with the locale given, from another working folder, with the arguments given.
  void Uruchom(const QString& lokal = QStringLiteral("pl_PL.UTF-8"), const QStringList& srodowisko = {},
               const QStringList& argumenty = {});
  // Starts a program already laid out somewhere (an installed one) as it stands, the same way.
  void UruchomProgram(const QString& program, const QString& lokal, const QStringList& srodowisko = {},
                      const QStringList& argumenty = {});
  // From the next start on, the program's standard error goes to a file in the test's folder
  // (passed on to the test's own standard error when the session ends), so that a test can read
  // what it wrote there: the error box's messages among it.
  void ZapisujBledy() { FZapisujBledy = true; }
  // What the program has written to its standard error so far; empty unless ZapisujBledy.
  QString WyjscieBledow() const;
  // Folder where the program's copy lives (its settings file goes there).
  QString FolderProgramu() const { return FProgram.path(); }
  QString FolderRoboczy() const { return FRoboczy.path(); }
  // The program's home and state folder unless a test names its own (HOME=, XDG_STATE_HOME=):
  // the child's pictures folder and the recovery copies of one session stay out of the tester's.
  QString FolderDomowy() const { return FDom.filePath(QStringLiteral("dom")); }
  QString FolderStanu() const { return FDom.filePath(QStringLiteral("stan")); }
  // The test's own folder for screenshots and logs; kept when the test failed (or with
  // PASTELUNDIA_E2E_KEEP=1), removed otherwise.
  QString FolderPlikow() const { return FPliki.path(); }
  QString Wyswietlacz() const { return FWyswietlacz; }
  QProcess& Program() { return *FProces; }
  TMenedzerOkien Menedzer() const { return FMenedzer; }
  QSize Ekran() const { return FEkran; }
  // The screen less the docks, as the window manager publishes it (_NET_WORKAREA).
  QRect ObszarRoboczy() const;

  // Waits until the condition holds, polling; false after the time limit.
  static bool Czekaj(const std::function<bool()>& warunek, int milisekundy = 20000);

  // Runs a command on this display and returns its standard output; throws when it cannot start.
  QString Polecenie(const QString& program, const QStringList& argumenty, int* kod = nullptr) const;
  void Xdotool(const QStringList& argumenty) const;

  // A window of the program on the screen (mapped and not minimised) whose title matches exactly;
  // Id empty when not found.
  TOknoX Okno(const QString& tytul) const;
  // Waits for a visible window with that title.
  TOknoX CzekajNaOkno(const QString& tytul, int milisekundy = 20000) const;
  // Whether a window of the program with that title exists and is iconic (WM_STATE), whatever
  // its map state.
  bool Zminimalizowane(const QString& tytul) const;
  // A viewable window of the program whose _NET_WM_WINDOW_TYPE holds the type given (for example
  // "_NET_WM_WINDOW_TYPE_TOOLTIP"); Id empty when there is none.
  TOknoX OknoTypu(const QString& typ) const;
  // The window the manager calls active (_NET_ACTIVE_WINDOW), as a decimal id; empty when none.
  QString AktywneOkno() const;
  // Whether a compositing manager runs on the screen (it owns the _NET_WM_CM_Sn selection).
  bool Kompozycja() const;
  // Whether the manager shows new pixels at all just now: a small window of the harness's own is
  // mapped in a corner, then repainted in another colour, and the screen is read back. Says how
  // long each took, or that it never showed within the time given; for a failure's message, so
  // that a change the screen lacks is told apart from a manager that shows no change of anyone's.
  std::string PokazujeZmiany(int milisekundy = 3000) const;
  // The end of what the window manager printed so far (its warnings and script errors).
  QString DziennikMenedzera(int znaki = 2000) const;
  // Holds the window manager still (its whole process group) or lets it go on, as a busy
  // desktop's manager pauses now and then: what goes through it waits in the meantime.
  void WstrzymajMenedzera(bool wstrzymaj) const;
  // Starts recording the move notifications (ConfigureNotify, the window manager's synthetic ones
  // included) that a window receives.
  void SledzRuchy(const QString& id) const;
  // The notifications recorded since the last call, in order: where each put the window.
  QList<QPoint> Ruchy() const;
  // Starts recording what is drawn into a window: each rectangle the server reports damaged in it
  // (a put of the program's is one), in the window's coordinates.
  void SledzRysowanie(const QString& id);
  // The rectangles drawn since SledzRysowanie or the last call, in order.
  QList<QRect> Narysowane() const;
  // Whether a popup menu of the program is on the screen: a viewable override-redirect window of
  // its own that is no tooltip (Qt does not always mark menus _NET_WM_WINDOW_TYPE_POPUP_MENU).
  // Keys sent after it shows reach the menu.
  bool MenuOtwarte() const;
  // The clipboard's content in the type given (for example "image/png"), as its owner hands it
  // out through xclip; empty when there is no owner or it does not offer the type.
  QByteArray Schowek(const QString& typ) const;
  // Puts the data on the clipboard in the type given: an xclip of this session owns it until
  // another owner takes it or the session ends. False when xclip cannot start.
  bool UstawSchowek(const QByteArray& dane, const QString& typ);
  // A property of a window as xprop prints it (the decorations, types and hints managers read).
  QString Wlasciwosc(const QString& id, const QString& nazwa) const;

  void Kliknij(QPoint punkt, int przycisk = 1) const;
  void Pisz(const QString& tekst) const;
  void Klawisz(const QString& klawisz) const;
  // Opens a picture as a person does: the toolbar's open button, the path typed into the open
  // dialog, Return. False, with a screenshot saved, when the dialog never shows.
  bool OtworzObraz(const QString& plik, int skala = 1) const;
  // The whole screen, read from the server (XGetImage), as RGB32.
  QImage Zrzut() const;
  // Where a window's client area stands on the screen now; empty when there is no such window.
  QRect KlientOkna(const QString& id) const;
  // A window's own pixels (its client area) as the server holds them. Under a compositing
  // manager this is what the program drew, whether or not the manager has shown it yet.
  QImage ZawartoscOkna(const QString& id) const;
  // Saves a screenshot for a person to look at (in the test's folder); returns its path.
  QString ZapiszZrzut(const QString& nazwa) const;
  // The cursor shown now (XFixesGetCursorImage).
  TKursorX Kursor() const;

 private:
  void UruchomMenedzera();
  // GNOME's shell comes up in its overview, which holds the keyboard and the pointer; leaves it.
  void OpuscPrzeglad();
  void PostawDok(int wysokosc);
  QString PlikDziennikaMenedzera() const;
  // Throws when the window manager has ended: everything measured after that would be wrong.
  void SprawdzMenedzera() const;
  QImage ObrazOkna(unsigned long okno, QSize rozmiar) const;

  QString FWyswietlacz;
  bool FZapisujBledy = false;
  QSize FEkran;
  TMenedzerOkien FMenedzer;
  std::unique_ptr<QProcess> FXvfb, FMenedzerProces, FProces, FSchowek, FSzynaSystemowa;
  QTemporaryDir FProgram, FRoboczy, FPliki, FDom;
  // The shell's runtime folder and private system bus: a short path, as a socket's must be.
  std::unique_ptr<QTemporaryDir> FSesjaGnome;
  struct _XDisplay* FX = nullptr;
  unsigned long FDok = 0;
  unsigned long FUszkodzenia = 0;  // the damage object of SledzRysowanie
  int FZdarzenieUszkodzen = -1;
};
