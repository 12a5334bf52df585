// The program's connection to the X server (Qt's own) and atoms by name, for the desktop glue
// that speaks to the server where Qt has no call for it. Declared only in an X11 build.
#pragma once
#include <QtGui/qtguiglobal.h>

#if defined(PASTELUNDIA_X11) && QT_CONFIG(xcb)
#include <xcb/xcb.h>
#define PASTELUNDIA_POLACZENIE_X11 1

namespace X11 {
// Qt's connection; null without an application or on another platform.
xcb_connection_t* Polaczenie();
// The atom of a name (made if the server has none yet); XCB_ATOM_NONE when the server fails.
xcb_atom_t Atom(xcb_connection_t* c, const char* nazwa);
}  // namespace X11
#endif
