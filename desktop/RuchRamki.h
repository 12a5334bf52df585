// TRuchRamki: the moves of a window's frame as the X server sees them. Some managers (openbox)
// move the frame at each step of a drag and tell the window itself only when the drag ends; a
// window that others must follow during the drag watches its frame (the ancestor just below the
// root) instead. Off X11, or under a manager that does not reparent, it reports nothing.
#pragma once
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <cstdint>
#include <functional>

class QWidget;

class TRuchRamki : public QObject, public QAbstractNativeEventFilter {
 public:
  // poRuchu is called after each move or resize of the frame; the window is its owner.
  TRuchRamki(QWidget* okno, std::function<void()> poRuchu);
  ~TRuchRamki() override;

  // Finds the window's frame and asks for its moves; again whenever the manager may have framed
  // the window anew (after a map). Nothing is asked twice of the same frame.
  void Obserwuj();

 protected:
  bool nativeEventFilter(const QByteArray& typ, void* komunikat, qintptr* wynik) override;

 private:
  QWidget* const FOkno;
  std::function<void()> FPoRuchu;
  std::uint32_t FRamka = 0;  // the frame's X11 window, 0 while there is none
  int FX = 0, FY = 0;        // where it was last reported, and its size
  int FSzerokosc = 0, FWysokosc = 0;
};
