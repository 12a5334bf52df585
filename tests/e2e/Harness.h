// End-to-end harness: a private Xvfb display with openbox, the real binary in a folder of its
// own, xdotool for input, xwininfo for window places and screenshots read as QImage.
// Everything started is stopped again when the session ends.
#pragma once
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

struct TOknoX {
  QString Id;
  QRect Klient;  // client area on the screen
  QRect Ramka;   // outer frame on the screen, from _NET_FRAME_EXTENTS
  bool Widoczne = false;
};

// The middle of a toolbar button (32 x 32) whose corner lies at (lewa, gora) of the toolbar's
// layout, on the screen, at the scale factor given.
inline QPoint SrodekPrzycisku(const TOknoX& glowna, int lewa, int gora, int skala = 1) {
  return glowna.Klient.topLeft() + QPoint(lewa + 16, gora + 16) * skala;
}

class SesjaX {
 public:
  // Starts Xvfb (screen size and colour depth given) and openbox; the program is not started yet.
  explicit SesjaX(QSize ekran = QSize(1280, 1024), int glebia = 24);
  ~SesjaX();
  SesjaX(const SesjaX&) = delete;
  SesjaX& operator=(const SesjaX&) = delete;

  // Copies the binary (and the help documents beside it) into a fresh folder and starts it there
  // with the locale given, from another working folder.
  void Uruchom(const QString& lokal = QStringLiteral("pl_PL.UTF-8"), const QStringList& srodowisko = {});
  // Starts a program already laid out somewhere (an installed one) as it stands, the same way.
  void UruchomProgram(const QString& program, const QString& lokal, const QStringList& srodowisko = {});
  // Folder where the program's copy lives (its settings file goes there).
  QString FolderProgramu() const { return FProgram.path(); }
  QString FolderRoboczy() const { return FRoboczy.path(); }
  QString Wyswietlacz() const { return FWyswietlacz; }
  QProcess& Program() { return *FProces; }

  // Waits until the condition holds, polling; false after the time limit.
  static bool Czekaj(const std::function<bool()>& warunek, int milisekundy = 20000);

  // Runs a command on this display and returns its standard output.
  QString Polecenie(const QString& program, const QStringList& argumenty, int* kod = nullptr) const;
  void Xdotool(const QStringList& argumenty) const;

  // A mapped window of the program whose title matches exactly; Id empty when not found.
  TOknoX Okno(const QString& tytul) const;
  // Waits for a visible window with that title.
  TOknoX CzekajNaOkno(const QString& tytul, int milisekundy = 20000) const;

  void Kliknij(QPoint punkt, int przycisk = 1) const;
  void Pisz(const QString& tekst) const;
  void Klawisz(const QString& klawisz) const;
  // Opens a picture as a person does: the toolbar's open button, the path typed into the open
  // dialog, Return. False, with a screenshot saved, when the dialog never shows.
  bool OtworzObraz(const QString& plik, int skala = 1) const;
  QImage Zrzut() const;
  // Saves a screenshot for a person to look at (in the test's temp dir); returns its path.
  QString ZapiszZrzut(const QString& nazwa) const;

 private:
  QString FWyswietlacz;
  std::unique_ptr<QProcess> FXvfb, FOpenbox, FProces;
  QTemporaryDir FProgram, FRoboczy;
};
