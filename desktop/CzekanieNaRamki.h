// X11 window managers frame a window only after it is shown, so its outer size is a guess until
// then. This waits for the frame margins of some windows after they are shown and calls back
// whenever they change, so placements made on outer sizes can be made again.
//
// It waits on the X server's notices (a window's _NET_FRAME_EXTENTS or WM_STATE changed, or it was
// reparented), not by asking again and again. A window's frame is known once its manager has
// published that property, even as four zeros, or once the manager has taken the window in
// (WM_STATE) and left it directly under the root, unframed; under a manager that publishes no
// frames at all (none running, or _NET_FRAME_EXTENTS missing from its _NET_SUPPORTED) every frame
// is known at once. Waiting ends once every frame is known and has stayed so for a moment (a
// manager may redecorate a window just after its first frame: GNOME's shell takes a caption away
// again), or after a time limit in case a notice never comes.
#pragma once
#include <QAbstractNativeEventFilter>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>

class QTimer;
class QWidget;

class TCzekanieNaRamki : public QObject, public QAbstractNativeEventFilter {
 public:
  TCzekanieNaRamki(QObject* wlasciciel, QList<QWidget*> okna, std::function<void()> zmiana);
  ~TCzekanieNaRamki() override;

  // Starts waiting (again): calls back once soon with the frames as they are, then at each change
  // until every frame is known. Does nothing off X11, where frames are known at once.
  void Start();
  // A frame is about to change although it is known (its window's hints were just rewritten):
  // waiting goes on until it has changed, or until the time limit.
  void CzekajNaZmiane();
  // Whether it is waiting now (for the tests).
  bool Czeka() const { return FCzeka; }

  // How long it waits at most for notices that never come, and how long every frame must stay
  // as it is once all are known.
  static constexpr int CzasObserwacjiMs = 30000;
  static constexpr int CzasUspokojeniaMs = 2000;

 protected:
  bool nativeEventFilter(const QByteArray& typ, void* zdarzenie, qintptr* wynik) override;

 private:
  void Sprawdz();
  void Zaplanuj();
  void Zakoncz();
  bool Znana(QWidget* okno) const;

  QList<QPointer<QWidget>> FOkna;
  std::function<void()> FZmiana;
  QList<QMargins> FRamki;
  QTimer* FLimit;
  bool FCzeka = false, FZaplanowane = false, FNaZmiane = false, FUspokaja = false;
  bool FMenedzerPodajeRamki = false;
  std::uint32_t FAtomRamki = 0, FAtomStanu = 0;
};

// The frame margins of a window: the outer frame less the client area.
QMargins RamkaOkna(const QWidget* okno);
