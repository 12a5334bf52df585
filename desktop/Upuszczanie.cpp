/*
 * An event filter puts the same check to a drag while it hovers and again when it drops, so both
 * get the same kind of answer, and it passes events other than drags and drops to the base class.
 */
#include "Upuszczanie.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <utility>

TUpuszczanie::TUpuszczanie(QObject* wlasciciel, TSprawdzenie sprawdz, TOtwarcie otworz)
    : QObject(wlasciciel), FSprawdz(std::move(sprawdz)), FOtworz(std::move(otworz)) {}

void TUpuszczanie::Obserwuj(QWidget* okno) {
  okno->setAcceptDrops(true);
  okno->installEventFilter(this);
}

QString TUpuszczanie::Plik(const QMimeData* dane) const {
  if (!dane || !dane->hasUrls()) return {};
  const QList<QUrl> adresy = dane->urls();
  // Several files at once: which one the child meant is anyone's guess.
  if (adresy.size() != 1 || !adresy[0].isLocalFile()) return {};
  const QString plik = adresy[0].toLocalFile();
  return FSprawdz(plik) ? plik : QString();
}

bool TUpuszczanie::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  switch (zdarzenie->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
      auto* z = static_cast<QDragMoveEvent*>(zdarzenie);
      if (Plik(z->mimeData()).isEmpty()) {
        z->ignore();
      } else {
        z->setDropAction(Qt::CopyAction);
        z->accept();
      }
      return true;
    }
    case QEvent::Drop: {
      auto* z = static_cast<QDropEvent*>(zdarzenie);
      const QString plik = Plik(z->mimeData());
      if (plik.isEmpty()) {
        z->ignore();
        return true;
      }
      z->setDropAction(Qt::CopyAction);
      z->accept();
      // The lambda holds its own copy of the path, since the event's data need not outlive this
      // handler. With this as context, the call is dropped if the object is deleted first.
      QTimer::singleShot(0, this, [this, plik] { FOtworz(plik); });
      return true;
    }
    default:
      return QObject::eventFilter(obiekt, zdarzenie);
  }
}
