// X11 window managers frame a window only after it is shown, so its outer size is a guess until
// then. This watches the frame margins of some windows for a while after they are shown and calls
// back whenever they change, so placements made on outer sizes can be made again.
#pragma once
#include <QElapsedTimer>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <functional>

class QTimer;
class QWidget;

class TCzekanieNaRamki : public QObject {
 public:
  TCzekanieNaRamki(QObject* wlasciciel, QList<QWidget*> okna, std::function<void()> zmiana);

  // Starts watching (again); does nothing off X11, where frames are known at once.
  void Start();

 private:
  void Sprawdz();

  QList<QPointer<QWidget>> FOkna;
  std::function<void()> FZmiana;
  QList<QMargins> FRamki;
  QTimer* FZegar;
  QElapsedTimer FOdStartu;
};

// The frame margins of a window: the outer frame less the client area.
QMargins RamkaOkna(const QWidget* okno);
