/*
 * Removes or restores the owner window's caption through Pulpit, after checking that the window's
 * kind and present state call for it.
 */
#include "TitleBar.h"

#include <QWidget>

#include "Bledy.h"
#include "Pulpit.h"

// How a caption goes and comes back, and the client area kept, is the platform's (Pulpit).
namespace {
bool BezRamki(const QWidget* okno) { return okno->windowFlags() & Qt::FramelessWindowHint; }
// Qt::Tool shares bits with Dialog and Popup, so the whole masked type is compared; testing single
// bits would match those too.
bool OknoNarzedziowe(const QWidget* okno) { return (okno->windowFlags() & Qt::WindowType_Mask) == Qt::Tool; }
}  // namespace

TTitlebar::TTitlebar(QObject* owner) : QObject(owner) {}

QWidget* TTitlebar::Formularz() const {
  // Without an owner the result is null, and both callers then do nothing.
  QObject* wlasciciel = parent();
  if (!wlasciciel) return nullptr;
  auto* okno = qobject_cast<QWidget*>(wlasciciel);
  if (!okno || !okno->isWindow()) throw EBlad("Invalid class typecast");
  return okno;
}

void TTitlebar::SetVisible(bool wartosc) {
  if (!FDesigning) {
    if (wartosc)
      ShowCaption();
    else
      HideCaption();
  }
  // Stored last: the calls above need the old value, and a throw leaves it unchanged.
  FVisible = wartosc;
}

void TTitlebar::HideCaption() {
  QWidget* okno = Formularz();
  if (!okno || BezRamki(okno) || OknoNarzedziowe(okno) || !Pulpit::MaPasekTytulu(okno)) return;
  Pulpit::ZdejmijPasekTytulu(okno, FVisible);
}

void TTitlebar::ShowCaption() {
  if (FVisible) return;
  QWidget* okno = Formularz();
  if (!okno || BezRamki(okno) || Pulpit::MaPasekTytulu(okno)) return;
  Pulpit::PrzywrocPasekTytulu(okno);
}
