/*
 * Borrows Qt's own X11 connection and looks up atoms by name, each lookup waiting for the server's
 * reply.
 */
#include "PolaczenieX11.h"

#ifdef PASTELUNDIA_POLACZENIE_X11
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>

namespace X11 {

xcb_connection_t* Polaczenie() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* nazwa) {
  xcb_intern_atom_reply_t* odp =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(nazwa)), nazwa), nullptr);
  if (!odp) return XCB_ATOM_NONE;
  const xcb_atom_t atom = odp->atom;
  // The reply is malloc'ed and owned by the caller, so the atom is copied out first.
  std::free(odp);
  return atom;
}

}  // namespace X11
#endif
