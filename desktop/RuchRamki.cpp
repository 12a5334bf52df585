#include "RuchRamki.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>

#include "PolaczenieX11.h"
#ifdef PASTELUNDIA_POLACZENIE_X11
#define PASTELUNDIA_RUCH_X11 1
#endif

namespace {

#ifdef PASTELUNDIA_RUCH_X11
using X11::Polaczenie;

// The window's ancestor whose parent is the root: the manager's frame, or the window itself when
// the manager does not reparent.
xcb_window_t Ramka(xcb_connection_t* c, xcb_window_t okno) {
  for (int glebokosc = 0; glebokosc < 16; ++glebokosc) {
    xcb_query_tree_reply_t* drzewo = xcb_query_tree_reply(c, xcb_query_tree(c, okno), nullptr);
    if (!drzewo) return XCB_WINDOW_NONE;
    const xcb_window_t rodzic = drzewo->parent, korzen = drzewo->root;
    std::free(drzewo);
    if (rodzic == korzen || rodzic == XCB_WINDOW_NONE) return okno;
    okno = rodzic;
  }
  return XCB_WINDOW_NONE;
}
#endif

}  // namespace

TRuchRamki::TRuchRamki(QWidget* okno, std::function<void()> poRuchu)
    : QObject(okno), FOkno(okno), FPoRuchu(std::move(poRuchu)) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

TRuchRamki::~TRuchRamki() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

void TRuchRamki::Obserwuj() {
#ifdef PASTELUNDIA_RUCH_X11
  xcb_connection_t* c = Polaczenie();
  if (!c || !FOkno->testAttribute(Qt::WA_WState_Created)) return;
  const auto id = static_cast<xcb_window_t>(FOkno->internalWinId());
  const xcb_window_t ramka = Ramka(c, id);
  // The window's own moves reach Qt anyway; a frame already watched needs no second request.
  if (ramka == XCB_WINDOW_NONE || ramka == id || ramka == FRamka) return;
  // Other clients' event masks on the frame are theirs: this adds ours beside them.
  const std::uint32_t maska = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, ramka, XCB_CW_EVENT_MASK, &maska);
  if (xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, ramka), nullptr)) {
    FX = g->x;
    FY = g->y;
    FSzerokosc = g->width;
    FWysokosc = g->height;
    std::free(g);
  }
  FRamka = ramka;
#endif
}

bool TRuchRamki::nativeEventFilter(const QByteArray& typ, void* komunikat, qintptr*) {
#ifdef PASTELUNDIA_RUCH_X11
  if (!FRamka || typ != "xcb_generic_event_t") return false;
  const auto* zdarzenie = static_cast<const xcb_generic_event_t*>(komunikat);
  const std::uint8_t rodzaj = zdarzenie->response_type & 0x7F;
  if (rodzaj == XCB_CONFIGURE_NOTIFY) {
    const auto* konfiguracja = reinterpret_cast<const xcb_configure_notify_event_t*>(zdarzenie);
    // Events for the frame are ours alone: Qt knows no such window.
    if (konfiguracja->window != FRamka) return false;
    // Only a move of the whole frame is followed (a drag): a restack reports the same place, and
    // openbox's minimise animation shrinks the frame as it goes (following it would stop the
    // minimise).
    const bool ruch = (konfiguracja->x != FX || konfiguracja->y != FY) && konfiguracja->width == FSzerokosc &&
                      konfiguracja->height == FWysokosc;
    FX = konfiguracja->x;
    FY = konfiguracja->y;
    FSzerokosc = konfiguracja->width;
    FWysokosc = konfiguracja->height;
    if (ruch && FPoRuchu) FPoRuchu();
    return true;
  }
  if (rodzaj == XCB_DESTROY_NOTIFY && reinterpret_cast<const xcb_destroy_notify_event_t*>(zdarzenie)->window == FRamka) {
    FRamka = 0;
    return true;
  }
  if (rodzaj == XCB_REPARENT_NOTIFY || rodzaj == XCB_MAP_NOTIFY || rodzaj == XCB_UNMAP_NOTIFY) {
    // StructureNotify on the frame also brings these for the frame itself: not Qt's business.
    const auto* e = reinterpret_cast<const xcb_map_notify_event_t*>(zdarzenie);
    if (e->event == FRamka && e->window == FRamka) return true;
  }
#else
  (void)typ;
  (void)komunikat;
#endif
  return false;
}
