#include "WskazowkiOkien.h"

#include <QGuiApplication>
#include <QMargins>
#include <QWidget>
#include <cstdlib>
#include <cstring>

#include "PolaczenieX11.h"
#ifdef PASTELUNDIA_POLACZENIE_X11
#define PASTELUNDIA_WSKAZOWKI_X11 1
#endif

namespace WskazowkiOkien {

#ifdef PASTELUNDIA_WSKAZOWKI_X11
namespace {

using X11::Polaczenie;

using X11::Atom;

// _NET_FRAME_EXTENTS of a window (left, right, top, bottom); false when the manager set none.
bool Brzegi(xcb_connection_t* c, xcb_window_t okno, QMargins& brzegi) {
  xcb_get_property_reply_t* odp = xcb_get_property_reply(
      c, xcb_get_property(c, 0, okno, Atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4), nullptr);
  if (!odp) return false;
  bool jest = false;
  if (odp->type == XCB_ATOM_CARDINAL && odp->format == 32 && xcb_get_property_value_length(odp) == 16) {
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(odp));
    brzegi = QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]), static_cast<int>(v[3]));
    jest = true;
  }
  std::free(odp);
  return jest;
}

}  // namespace
#endif

// winId() would also mark the window native before its controls are made, and every control of a
// native window's tree then gets a native window of its own (34 on the toolbar, each created and
// mapped by the X server at start-up).
std::uintptr_t IdOkna(QWidget* okno) {
  if (!okno->testAttribute(Qt::WA_WState_Created)) okno->createWinId();
  return static_cast<std::uintptr_t>(okno->internalWinId());
}

void UstawMotif(QWidget* okno, std::uint32_t funkcje, std::uint32_t dekoracje) {
#ifdef PASTELUNDIA_WSKAZOWKI_X11
  xcb_connection_t* c = Polaczenie();
  if (!c || !okno) return;
  const auto id = static_cast<xcb_window_t>(IdOkna(okno));
  // flags (functions and decorations given), functions, decorations, input mode, status
  const std::uint32_t wskazowki[5] = {3u, funkcje, dekoracje, 0u, 0u};
  const xcb_atom_t atom = Atom(c, "_MOTIF_WM_HINTS");
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom, atom, 32, 5, wskazowki);
  xcb_flush(c);
#else
  (void)okno;
  (void)funkcje;
  (void)dekoracje;
#endif
}

bool RamkaBezTytulu(QWidget* okno) {
  // Under a scale factor Qt places windows in scaled pixels: a border of one screen pixel would
  // leave the pair half a pixel apart, so the window goes without a frame there.
  if (okno->devicePixelRatioF() != 1.0) {
    UstawMotif(okno, FunkcjaPrzesun, 0);
    return false;
  }
  if (!okno->testAttribute(Qt::WA_WState_Created) || !okno->isVisible()) {
    UstawMotif(okno, FunkcjaPrzesun, DekoracjaRamka);
    return true;
  }
  const QRect zew = RamkaZewnetrzna(okno), wew = okno->geometry();
  const int gora = wew.top() - zew.top(), dol = zew.bottom() - wew.bottom();
  if (gora <= dol) return false;
  UstawMotif(okno, FunkcjaPrzesun, 0);
  return true;
}

void PotwierdzRodzica(QWidget* okno) {
#ifdef PASTELUNDIA_WSKAZOWKI_X11
  xcb_connection_t* c = Polaczenie();
  if (!c || !okno || !okno->parentWidget()) return;
  const QWidget* rodzic = okno->parentWidget()->window();
  if (!rodzic->testAttribute(Qt::WA_WState_Created) || !okno->testAttribute(Qt::WA_WState_Created)) return;
  const auto id = static_cast<xcb_window_t>(okno->internalWinId());
  const auto idRodzica = static_cast<xcb_window_t>(rodzic->internalWinId());
  // Some managers ignore a rewrite of the same value: the value goes away first.
  xcb_delete_property(c, id, XCB_ATOM_WM_TRANSIENT_FOR);
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &idRodzica);
  xcb_flush(c);
#else
  (void)okno;
#endif
}

QRect RamkaZewnetrzna(const QWidget* okno) {
#ifdef PASTELUNDIA_WSKAZOWKI_X11
  xcb_connection_t* c = Polaczenie();
  QMargins brzegi;
  if (c && okno->testAttribute(Qt::WA_WState_Created) &&
      Brzegi(c, static_cast<xcb_window_t>(okno->internalWinId()), brzegi)) {
    // The manager counts screen pixels; the geometry is in Qt's scaled ones.
    const qreal skala = okno->devicePixelRatioF();
    if (skala != 1.0)
      brzegi = QMargins(qRound(brzegi.left() / skala), qRound(brzegi.top() / skala), qRound(brzegi.right() / skala),
                        qRound(brzegi.bottom() / skala));
    return okno->geometry().marginsAdded(brzegi);
  }
#endif
  return okno->frameGeometry();
}

QRect RamkaNaSerwerze(const QWidget* okno) {
#ifdef PASTELUNDIA_WSKAZOWKI_X11
  xcb_connection_t* c = Polaczenie();
  if (!c || !okno->testAttribute(Qt::WA_WState_Created)) return RamkaZewnetrzna(okno);
  const auto id = static_cast<xcb_window_t>(okno->internalWinId());
  const xcb_window_t korzen = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_translate_coordinates_reply_t* odp =
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, korzen, 0, 0), nullptr);
  if (!odp) return RamkaZewnetrzna(okno);
  const qreal skala = okno->devicePixelRatioF();
  const QPoint klient(qRound(odp->dst_x / skala), qRound(odp->dst_y / skala));
  std::free(odp);
  const QRect zewnatrz = RamkaZewnetrzna(okno), wewnatrz = okno->geometry();
  return zewnatrz.translated(klient - wewnatrz.topLeft());
#else
  return RamkaZewnetrzna(okno);
#endif
}

bool PonowRozmiar(QWidget* okno) {
#ifdef PASTELUNDIA_WSKAZOWKI_X11
  xcb_connection_t* c = Polaczenie();
  if (!c || !okno->testAttribute(Qt::WA_WState_Created)) return false;
  const auto id = static_cast<xcb_window_t>(okno->internalWinId());
  xcb_get_geometry_reply_t* odp = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
  if (!odp) return false;
  const QSize naSerwerze(odp->width, odp->height);
  std::free(odp);
  const qreal skala = okno->devicePixelRatioF();
  const QSize chciany(qRound(okno->width() * skala), qRound(okno->height() * skala));
  if (naSerwerze == chciany) return false;
  const std::uint32_t wartosci[] = {static_cast<std::uint32_t>(chciany.width()),
                                    static_cast<std::uint32_t>(chciany.height())};
  xcb_configure_window(c, id, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, wartosci);
  xcb_flush(c);
  return true;
#else
  (void)okno;
  return false;
#endif
}

void PrzesunRamke(QWidget* okno, QPoint ramka) {
  const QRect zewnatrz = RamkaZewnetrzna(okno), wewnatrz = okno->geometry();
  // By the client area: Qt's move() goes by the frame Qt believes in, which a manager may not
  // have told it yet.
  okno->setGeometry(QRect(ramka + (wewnatrz.topLeft() - zewnatrz.topLeft()), wewnatrz.size()));
}

void PoprosORamke(QWidget* okno, QPoint ramka) {
  const QRect przed = okno->geometry();
  PrzesunRamke(okno, ramka);
#ifdef PASTELUNDIA_WSKAZOWKI_X11
  xcb_connection_t* c = Polaczenie();
  if (okno->geometry() != przed || !c || !okno->testAttribute(Qt::WA_WState_Created)) return;
  // Qt sent nothing: the place it believes in is the one asked for.
  const QPoint klient = okno->geometry().topLeft();
  const qreal skala = okno->devicePixelRatioF();
  const std::uint32_t wartosci[] = {static_cast<std::uint32_t>(qRound(klient.x() * skala)),
                                    static_cast<std::uint32_t>(qRound(klient.y() * skala))};
  xcb_configure_window(c, static_cast<xcb_window_t>(okno->internalWinId()), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
                       wartosci);
  xcb_flush(c);
#endif
}

bool DialogiDolaczane() {
  // GLib takes a desktop's defaults for every name in the list, so "ubuntu:GNOME" counts too.
  const QList<QByteArray> pulpity = qgetenv("XDG_CURRENT_DESKTOP").split(':');
  return pulpity.contains(QByteArrayLiteral("GNOME"));
}

void BezStanuModalnego(QWidget* okno) {
#ifdef PASTELUNDIA_WSKAZOWKI_X11
  xcb_connection_t* c = Polaczenie();
  if (!c || !okno || !okno->testAttribute(Qt::WA_WState_Created)) return;
  const auto id = static_cast<xcb_window_t>(okno->internalWinId());
  const xcb_window_t korzen = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_client_message_event_t zdarzenie{};
  zdarzenie.response_type = XCB_CLIENT_MESSAGE;
  zdarzenie.format = 32;
  zdarzenie.window = id;
  zdarzenie.type = Atom(c, "_NET_WM_STATE");
  zdarzenie.data.data32[0] = 0;  // remove
  zdarzenie.data.data32[1] = Atom(c, "_NET_WM_STATE_MODAL");
  zdarzenie.data.data32[3] = 1;  // from an application
  xcb_send_event(c, 0, korzen, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&zdarzenie));
  // The manager placed the window while it was still modal and ignored the place asked for then;
  // Qt, believing it is there already, would not ask again.
  const qreal skala = okno->devicePixelRatioF();
  const QPoint klient = okno->geometry().topLeft();
  const std::uint32_t miejsce[] = {static_cast<std::uint32_t>(qRound(klient.x() * skala)),
                                   static_cast<std::uint32_t>(qRound(klient.y() * skala))};
  xcb_configure_window(c, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, miejsce);
  xcb_flush(c);
#else
  (void)okno;
#endif
}

}  // namespace WskazowkiOkien
