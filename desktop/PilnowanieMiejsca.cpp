#include "PilnowanieMiejsca.h"

#include <QCoreApplication>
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
#ifdef PASTELUNDIA_POLACZENIE_X11
  FNaX11 = X11::Polaczenie() != nullptr;
  if (FNaX11) QCoreApplication::instance()->installNativeEventFilter(this);
#endif
}

TPilnowanieMiejsca::~TPilnowanieMiejsca() {
  if (FNaX11 && QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

void TPilnowanieMiejsca::Start() {
  FPowtorzenia = 0;
  FOdmowaZgloszona = false;
  FCzekaNaOdpowiedz = false;
  FOdStartu.start();
  FZegar->start();
}

// Each notice of a move, late ones too, puts the check off until the moves are quiet.
bool TPilnowanieMiejsca::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (obiekt == FOkno && zdarzenie->type() == QEvent::Move && FOdStartu.isValid() && FOdStartu.elapsed() < ObserwacjaMs)
    FZegar->start();
  return false;
}

// The manager's answer to an ask: a ConfigureNotify of the window, real or synthetic.
bool TPilnowanieMiejsca::nativeEventFilter(const QByteArray& typ, void* zdarzenie, qintptr*) {
#ifdef PASTELUNDIA_POLACZENIE_X11
  if (typ != "xcb_generic_event_t" || !FOkno->testAttribute(Qt::WA_WState_Created)) return false;
  const auto* z = static_cast<const xcb_generic_event_t*>(zdarzenie);
  if ((z->response_type & 0x7F) != XCB_CONFIGURE_NOTIFY ||
      static_cast<const xcb_configure_notify_event_t*>(zdarzenie)->window != FOkno->internalWinId())
    return false;
  FOdpowiedz = true;
  // Looked at from the event loop: Qt takes the notice in first.
  if (std::exchange(FCzekaNaOdpowiedz, false)) FZegar->start();
#else
  (void)typ;
  (void)zdarzenie;
#endif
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
    // Not answered yet: looked at again when the answer comes.
    if (!FOdpowiedz) {
      FCzekaNaOdpowiedz = true;
      return;
    }
    FOdmowaZgloszona = true;
    FPoOdmowie();
    return;
  }
  ++FPowtorzenia;
  FOdpowiedz = !FNaX11;
  WskazowkiOkien::PoprosORamke(FOkno, cel);
  FZegar->start();
}
