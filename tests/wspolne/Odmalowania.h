// Records the region a widget repaints, from its paint events, for tests of how little a change
// repaints.
#pragma once
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>
#include <QWidget>

class TOdmalowania : public QObject {
 public:
  explicit TOdmalowania(QWidget* widzet) : FWidzet(widzet) { widzet->installEventFilter(this); }
  ~TOdmalowania() override { Zatrzymaj(); }
  // Stops recording; Obszar keeps what came until then.
  void Zatrzymaj() {
    if (FWidzet) FWidzet->removeEventFilter(this);
    FWidzet = nullptr;
  }
  QRegion Obszar;

 protected:
  bool eventFilter(QObject*, QEvent* zdarzenie) override {
    if (zdarzenie->type() == QEvent::Paint) Obszar += static_cast<QPaintEvent*>(zdarzenie)->region();
    return false;
  }

 private:
  QPointer<QWidget> FWidzet;
};
