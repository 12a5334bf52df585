// TOdnowaPoAktywacji: every window of ours drawn once more a moment after it becomes active.
#pragma once
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

// Under a compositing manager the screen shows a window's pixels only once the manager has taken
// them in. Measured under mutter 43: a change drawn right after the manager had activated the
// window on a click (the fill of that very press, the toolbar's colour preview) was in the
// window, yet the screen kept the old pixels until the manager repainted for another reason. So a
// window of ours that becomes active is drawn once more, whole, a moment later; changes after
// that are taken in as usual.
class TOdnowaPoAktywacji : public QObject {
 public:
  explicit TOdnowaPoAktywacji(QObject* wlasciciel) : QObject(wlasciciel) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
    if (zdarzenie->type() == QEvent::WindowActivate && obiekt->isWidgetType()) {
      auto* okno = static_cast<QWidget*>(obiekt);
      if (okno->isWindow()) QTimer::singleShot(OdnowaMs, okno, [okno] { okno->update(); });
    }
    return false;
  }

 private:
  static constexpr int OdnowaMs = 200;
};
