// TGrupaOkien: the program's windows minimised and restored as one group.
#pragma once
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QWidget>
#include <functional>

#include "WskazowkiOkien.h"

// The windows go and come back as one program: minimising the toolbar minimises the picture
// window and an open dialog of ours, restoring it brings them back with the modal dialog on top;
// minimising one of the others (a modal dialog, where a manager offers it) minimises the toolbar,
// so that no window is left on its own.
// Window managers group a transient with its parent only when the parent was mapped first, and
// the picture window is shown first; so the toolbar's state changes are followed here, and the
// transient hints are written again once the toolbar is on the screen.
class TGrupaOkien : public QObject {
 public:
  // poPrzywroceniu: what the toolbar does once the group is back (it puts the picture window on itself).
  TGrupaOkien(QWidget* glowna, std::function<void()> poPrzywroceniu)
      : QObject(glowna), FGlowna(glowna), FPoPrzywroceniu(std::move(poPrzywroceniu)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
    if (zdarzenie->type() == QEvent::Expose && FGlowna && obiekt == FGlowna->windowHandle()) {
      // Once the toolbar is on the screen, the transients are linked to it. Not at its Show: that
      // comes before the manager has even seen the toolbar, and a link written then may be read
      // while the parent is unknown to it and dropped (measured under mutter: now and then the
      // picture window stayed on the screen when the toolbar was minimised). The manager maps a
      // window only once it manages it, and it managed the picture window, mapped earlier, before.
      const bool naEkranie = FGlowna->windowHandle()->isExposed();
      if (naEkranie && !FPasekNaEkranie)
        QTimer::singleShot(0, this, [this] {
          for (QWidget* okno : Nasze()) WskazowkiOkien::PotwierdzRodzica(okno);
        });
      FPasekNaEkranie = naEkranie;
    } else if (zdarzenie->type() == QEvent::WindowStateChange && obiekt->isWidgetType()) {
      auto* okno = static_cast<QWidget*>(obiekt);
      if (okno->isWindow()) QTimer::singleShot(0, this, [this, okno = QPointer<QWidget>(okno)] { Zmiana(okno); });
    }
    return false;
  }

 private:
  // Our windows beside the toolbar that stand on the screen: the picture window and the dialogs.
  QList<QWidget*> Nasze() const {
    QList<QWidget*> okna;
    for (QWidget* okno : QApplication::topLevelWidgets())
      if (okno != FGlowna && okno->isVisible() && okno->parentWidget() &&
          (okno->windowType() == Qt::Dialog || okno->windowType() == Qt::Window))
        okna << okno;
    return okna;
  }

  void Zmiana(QWidget* okno) {
    if (!okno || !FGlowna) return;
    if (okno == FGlowna) {
      if (FGlowna->isMinimized()) {
#ifndef Q_OS_WIN
        // Windows hides the owned windows with their owner by itself.
        for (QWidget* inne : Nasze())
          if (!inne->isMinimized()) inne->setWindowState(inne->windowState() | Qt::WindowMinimized);
#endif
      } else {
        Przywroc();
      }
    } else if (okno->isMinimized() && !FGlowna->isMinimized()) {
      FGlowna->setWindowState(FGlowna->windowState() | Qt::WindowMinimized);
    }
    // A window of ours that comes back while the toolbar is minimised does not restore the
    // toolbar: mutter refuses to minimise a modal dialog and reports it normal again while it
    // hides the toolbar's group, which would undo every minimise. The toolbar restores them all.
  }

  void Przywroc() {
    for (QWidget* inne : Nasze())
      if (inne->isMinimized()) {
        inne->setWindowState(inne->windowState() & ~Qt::WindowMinimized);
        inne->show();
      }
    if (FPoPrzywroceniu) FPoPrzywroceniu();
    if (QWidget* modalny = QApplication::activeModalWidget()) {
      modalny->raise();
      modalny->activateWindow();
    }
  }

  QPointer<QWidget> FGlowna;
  std::function<void()> FPoPrzywroceniu;
  bool FPasekNaEkranie = false;
};
