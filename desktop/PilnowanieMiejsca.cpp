#include "PilnowanieMiejsca.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <utility>

#include "ErrorBox.h"
#include "PolaczenieX11.h"
#include "WskazowkiOkien.h"

namespace {

// Whether a pointer button is held now. During a drag of a caption the manager holds the pointer
// and Qt hears nothing of the buttons: the X server is asked.
bool PrzyciskWcisniety() {
#ifdef PASTELUNDIA_POLACZENIE_X11
  if (xcb_connection_t* c = X11::Polaczenie()) {
    const xcb_window_t korzen = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    if (xcb_query_pointer_reply_t* odp = xcb_query_pointer_reply(c, xcb_query_pointer(c, korzen), nullptr)) {
      const bool wcisniety = odp->mask & (XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 |
                                          XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5);
      std::free(odp);
      return wcisniety;
    }
  }
#endif
  return QGuiApplication::mouseButtons() != Qt::NoButton;
}

}  // namespace

TPilnowanieMiejsca::TPilnowanieMiejsca(QWidget* okno, std::function<QPoint()> cel, int ciszaMs,
                                       std::function<void()> poOdmowie)
    : QObject(okno), FOkno(okno), FCel(std::move(cel)), FPoOdmowie(std::move(poOdmowie)), FZegar(new QTimer(this)) {
  FZegar->setSingleShot(true);
  FZegar->setInterval(ciszaMs);
  connect(FZegar, &QTimer::timeout, this, Obsluga(this, &TPilnowanieMiejsca::Sprawdz));
  okno->installEventFilter(this);
}

void TPilnowanieMiejsca::Start() {
  FPowtorzenia = 0;
  FOdmowaZgloszona = false;
  FOdStartu.start();
  FZegar->start();
}

// Each notice of a move, late ones too, puts the check off until the moves are quiet.
bool TPilnowanieMiejsca::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (obiekt == FOkno && zdarzenie->type() == QEvent::Move && FOdStartu.isValid() && FOdStartu.elapsed() < ObserwacjaMs)
    FZegar->start();
  return false;
}

// The place is read from the X server: a manager that keeps a window where it is need not tell
// the window, and Qt then believes it stands where it was asked to.
void TPilnowanieMiejsca::Sprawdz() {
  if (!FOkno->isVisible()) return;
  const QPoint cel = FCel();
  const QPoint jest = WskazowkiOkien::RamkaNaSerwerze(FOkno).topLeft();
  const QPoint przedtem = std::exchange(FOstatnie, jest);
  if (jest == cel) return;
  if (FPowtorzenia >= NajwiecejPowtorzen) {
    if (!FPoOdmowie || FOdmowaZgloszona) return;
    // Refused means kept at one place through the last ask, and not while a drag goes on.
    if (jest != przedtem || PrzyciskWcisniety()) {
      FZegar->start();
      return;
    }
    FOdmowaZgloszona = true;
    FPoOdmowie();
    return;
  }
  ++FPowtorzenia;
  WskazowkiOkien::PrzesunRamke(FOkno, cel);
  FZegar->start();
}
