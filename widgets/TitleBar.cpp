#include "TitleBar.h"

#include <QWidget>

#include "Bledy.h"

// Qt keeps the client area when the decorations change, so the height correction of the
// caption bar is what the window system does for us; only the flags are ours to switch.
namespace {
bool MaPasekTytulu(const QWidget* okno) {
  const auto flagi = okno->windowFlags();
  return !(flagi & Qt::CustomizeWindowHint) || (flagi & Qt::WindowTitleHint);
}
bool BezRamki(const QWidget* okno) { return okno->windowFlags() & Qt::FramelessWindowHint; }
bool OknoNarzedziowe(const QWidget* okno) { return (okno->windowFlags() & Qt::WindowType_Mask) == Qt::Tool; }

void UstawFlagi(QWidget* okno, Qt::WindowFlags flagi) {
  const bool widoczne = okno->isVisible();
  const QPoint miejsce = okno->pos();
  okno->setWindowFlags(flagi);
  okno->move(miejsce);
  if (widoczne) okno->show();
}
}  // namespace

TTitlebar::TTitlebar(QObject* owner) : QObject(owner) {}

QWidget* TTitlebar::Formularz() const {
  QObject* wlasciciel = parent();
  if (!wlasciciel) return nullptr;
  auto* okno = qobject_cast<QWidget*>(wlasciciel);
  if (!okno || !okno->isWindow()) throw EBlad("Invalid class typecast");
  return okno;
}

void TTitlebar::SetVisible(bool wartosc) {
  if (wartosc)
    ShowCaption();
  else
    HideCaption();
  FVisible = wartosc;
}

void TTitlebar::HideCaption() {
  QWidget* okno = Formularz();
  if (!okno || BezRamki(okno) || OknoNarzedziowe(okno) || !MaPasekTytulu(okno)) return;
  UstawFlagi(okno, (okno->windowFlags() | Qt::CustomizeWindowHint) &
                       ~(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                         Qt::WindowCloseButtonHint));
}

void TTitlebar::ShowCaption() {
  if (FVisible) return;
  QWidget* okno = Formularz();
  if (!okno || BezRamki(okno) || MaPasekTytulu(okno)) return;
  UstawFlagi(okno, okno->windowFlags() | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
}
