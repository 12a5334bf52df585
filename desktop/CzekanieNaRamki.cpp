#include "CzekanieNaRamki.h"

#include "Pulpit.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>

#include "ErrorBox.h"
#include "WskazowkiOkien.h"

#include "PolaczenieX11.h"
#ifdef PASTELUNDIA_POLACZENIE_X11
#define PASTELUNDIA_RAMKI_X11 1
#endif

namespace {

#ifdef PASTELUNDIA_RAMKI_X11
using X11::Polaczenie;

using X11::Atom;

// Whether the running manager publishes frames: it names _NET_FRAME_EXTENTS among the hints it
// supports. Without a manager nothing is published.
bool MenedzerPodajeRamki(xcb_connection_t* c, xcb_atom_t ramki) {
  const xcb_window_t korzen = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_get_property_reply_t* odp = xcb_get_property_reply(
      c, xcb_get_property(c, 0, korzen, Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096), nullptr);
  if (!odp) return false;
  bool jest = false;
  if (odp->format == 32) {
    const auto* atomy = static_cast<const xcb_atom_t*>(xcb_get_property_value(odp));
    const int ile = xcb_get_property_value_length(odp) / 4;
    for (int i = 0; i < ile && !jest; ++i) jest = atomy[i] == ramki;
  }
  std::free(odp);
  return jest;
}

// Property notices of the window reach this connection (Qt asks for them too; its mask is kept).
void SluchajWlasciwosci(xcb_connection_t* c, xcb_window_t okno) {
  xcb_get_window_attributes_reply_t* odp =
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, okno), nullptr);
  if (!odp) return;
  const std::uint32_t maska = odp->your_event_mask;
  std::free(odp);
  if (maska & XCB_EVENT_MASK_PROPERTY_CHANGE) return;
  const std::uint32_t nowa = maska | XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(c, okno, XCB_CW_EVENT_MASK, &nowa);
  xcb_flush(c);
}

// Whether the window's parent is the root: a manager that frames a window reparents it into the
// frame before it marks the window managed.
bool PodKorzeniem(xcb_connection_t* c, xcb_window_t okno) {
  xcb_query_tree_reply_t* odp = xcb_query_tree_reply(c, xcb_query_tree(c, okno), nullptr);
  if (!odp) return false;
  const bool tak = odp->parent == odp->root;
  std::free(odp);
  return tak;
}

bool MaWlasciwosc(xcb_connection_t* c, xcb_window_t okno, xcb_atom_t atom) {
  xcb_get_property_reply_t* odp =
      xcb_get_property_reply(c, xcb_get_property(c, 0, okno, atom, XCB_ATOM_ANY, 0, 0), nullptr);
  if (!odp) return false;
  const bool jest = odp->type != XCB_ATOM_NONE;
  std::free(odp);
  return jest;
}
#endif

}  // namespace

QMargins RamkaOkna(const QWidget* okno) {
  const QRect zew = WskazowkiOkien::RamkaZewnetrzna(okno), wew = okno->geometry();
  return {wew.left() - zew.left(), wew.top() - zew.top(), zew.right() - wew.right(), zew.bottom() - wew.bottom()};
}

TCzekanieNaRamki::TCzekanieNaRamki(QObject* wlasciciel, QList<QWidget*> okna, std::function<void()> zmiana)
    : QObject(wlasciciel), FZmiana(std::move(zmiana)), FLimit(new QTimer(this)) {
  for (QWidget* okno : okna) FOkna << okno;
  FLimit->setSingleShot(true);
  FLimit->setInterval(CzasObserwacjiMs);
  // A last look, then no more waiting.
  connect(FLimit, &QTimer::timeout, this, [this] {
    Chronione([this] { Sprawdz(); });
    Zakoncz();
  });
}

TCzekanieNaRamki::~TCzekanieNaRamki() { Zakoncz(); }

void TCzekanieNaRamki::Start() {
  if (!Pulpit::NaX11()) return;
#ifdef PASTELUNDIA_RAMKI_X11
  xcb_connection_t* c = Polaczenie();
  if (!c) return;
  FAtomRamki = Atom(c, "_NET_FRAME_EXTENTS");
  FAtomStanu = Atom(c, "WM_STATE");
  FMenedzerPodajeRamki = MenedzerPodajeRamki(c, FAtomRamki);
  if (FMenedzerPodajeRamki)
    for (const auto& okno : FOkna)
      if (okno) SluchajWlasciwosci(c, static_cast<xcb_window_t>(WskazowkiOkien::IdOkna(okno)));
#endif
  FRamki.clear();
  FNaZmiane = false;
  FUspokaja = false;
  if (!FCzeka) QCoreApplication::instance()->installNativeEventFilter(this);
  FCzeka = true;
  FLimit->start(CzasObserwacjiMs);
  Zaplanuj();
}

void TCzekanieNaRamki::CzekajNaZmiane() {
  if (FCzeka) FNaZmiane = true;
}

// Looked at from the event loop, not inside the filter: the call back moves windows.
void TCzekanieNaRamki::Zaplanuj() {
  if (FZaplanowane) return;
  FZaplanowane = true;
  QTimer::singleShot(0, this, Obsluga(this, &TCzekanieNaRamki::Sprawdz));
}

bool TCzekanieNaRamki::nativeEventFilter(const QByteArray& typ, void* zdarzenie, qintptr*) {
#ifdef PASTELUNDIA_RAMKI_X11
  if (!FCzeka || typ != "xcb_generic_event_t") return false;
  const auto* z = static_cast<const xcb_generic_event_t*>(zdarzenie);
  xcb_window_t ktore = XCB_WINDOW_NONE;
  switch (z->response_type & 0x7F) {
    case XCB_PROPERTY_NOTIFY: {
      const auto* w = static_cast<const xcb_property_notify_event_t*>(zdarzenie);
      if (w->atom == FAtomRamki || w->atom == FAtomStanu) ktore = w->window;
      break;
    }
    case XCB_REPARENT_NOTIFY:
      ktore = static_cast<const xcb_reparent_notify_event_t*>(zdarzenie)->window;
      break;
    default:
      return false;
  }
  for (const auto& okno : FOkna)
    if (okno && okno->testAttribute(Qt::WA_WState_Created) && static_cast<xcb_window_t>(okno->internalWinId()) == ktore) {
      Zaplanuj();
      break;
    }
#else
  (void)typ;
  (void)zdarzenie;
#endif
  return false;  // Qt reads the notice too
}

bool TCzekanieNaRamki::Znana(QWidget* okno) const {
#ifdef PASTELUNDIA_RAMKI_X11
  if (!FMenedzerPodajeRamki) return true;
  xcb_connection_t* c = Polaczenie();
  if (!c || !okno->testAttribute(Qt::WA_WState_Created)) return false;
  const auto id = static_cast<xcb_window_t>(okno->internalWinId());
  // Published; or managed (WM_STATE set) and left under the root: a window the manager does not
  // frame, which gets no frame and, from some managers (mutter), no _NET_FRAME_EXTENTS either.
  return MaWlasciwosc(c, id, FAtomRamki) || (MaWlasciwosc(c, id, FAtomStanu) && PodKorzeniem(c, id));
#else
  (void)okno;
  return true;
#endif
}

void TCzekanieNaRamki::Sprawdz() {
  FZaplanowane = false;
  if (!FCzeka) return;
  QList<QMargins> teraz;
  bool wszystkieZnane = true;
  for (const auto& okno : FOkna) {
    if (!okno) continue;
    wszystkieZnane = wszystkieZnane && Znana(okno);
    teraz << RamkaOkna(okno);
  }
  const bool zmiana = teraz != FRamki;
  if (zmiana) {
    FRamki = teraz;
    FNaZmiane = false;
    FZmiana();  // may ask to wait on for the next change
  }
  if (!FCzeka) return;
  // All known: a last moment for a change that follows at once; every change starts it again.
  const bool uspokaja = wszystkieZnane && !FNaZmiane;
  if (uspokaja != FUspokaja || (uspokaja && zmiana)) {
    FUspokaja = uspokaja;
    FLimit->start(uspokaja ? CzasUspokojeniaMs : CzasObserwacjiMs);
  }
}

void TCzekanieNaRamki::Zakoncz() {
  if (!FCzeka) return;
  FCzeka = false;
  FLimit->stop();
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}
