// What X11 window managers read from a window, written where Qt's window flags cannot say it, and
// the outer frame as the manager reports it. Off X11 every call falls back to Qt or does nothing.
#pragma once
#include <QRect>
#include <cstdint>

class QWidget;

namespace WskazowkiOkien {

// _MOTIF_WM_HINTS bits.
enum : std::uint32_t {
  FunkcjaRozmiar = 1u << 1,
  FunkcjaPrzesun = 1u << 2,
  FunkcjaMinimalizuj = 1u << 3,
  FunkcjaMaksymalizuj = 1u << 4,
  FunkcjaZamknij = 1u << 5,
  DekoracjaRamka = 1u << 1,
  DekoracjaUchwyty = 1u << 2,
  DekoracjaTytul = 1u << 3,
  DekoracjaMenu = 1u << 4,
  DekoracjaMinimalizuj = 1u << 5,
  DekoracjaMaksymalizuj = 1u << 6,
};

// The window system's id of a window, its native window created first if need be (without marking
// it native, which would make its controls native windows too).
std::uintptr_t IdOkna(QWidget* okno);

// Writes the window's _MOTIF_WM_HINTS (functions and decorations); creates the native window if
// it does not exist yet. Qt writes the property only when the window flags change.
void UstawMotif(QWidget* okno, std::uint32_t funkcje, std::uint32_t dekoracje);

// A border without a caption. A manager that cannot draw one gives a caption instead (xfwm4): the
// caption is what must not be there, so such a window then goes without a frame at all. Call it
// again once the frame is known; true when it changed the hints. Under a scale factor other than
// 1 there is no frame (Qt cannot place a window to a single screen pixel there).
bool RamkaBezTytulu(QWidget* okno);

// Writes WM_TRANSIENT_FOR again (cleared, then set to the parent's window). A manager links a
// transient to its parent only if the parent was managed when the transient was mapped; the
// rewrite makes it link them once both are mapped.
void PotwierdzRodzica(QWidget* okno);

// The outer frame on the screen: the client area plus _NET_FRAME_EXTENTS read from the server
// now, so a frame that the manager has just changed is not missed; Qt's frameGeometry() where
// the manager publishes none.
QRect RamkaZewnetrzna(const QWidget* okno);

// The outer frame where the X server has the window now. Qt hears of a move only when the manager
// tells the window, which some (openbox) do only at the end of a drag; RamkaZewnetrzna goes by
// Qt's place, this by the server's.
QRect RamkaNaSerwerze(const QWidget* okno);

// Asks the X server again for the size Qt believes the window has, when the server's differs: a
// manager still taking the window in may let a request go, and Qt, told nothing, asks no more.
// True when it asked; false off X11.
bool PonowRozmiar(QWidget* okno);

// Puts the window's outer frame's top-left corner at the point given, by that frame.
void PrzesunRamke(QWidget* okno, QPoint ramka);
// The same, but a request goes to the X server even where Qt believes the window there already
// and would send none, so that the manager answers it.
void PoprosORamke(QWidget* okno, QPoint ramka);

// Whether the desktop attaches modal dialogs to their parent: GNOME's own default (mutter's
// attach-modal-dialogs, set for every desktop whose XDG_CURRENT_DESKTOP names GNOME). The manager
// then pins such a dialog to the top of its parent, whatever place the dialog asks for.
bool DialogiDolaczane();

// Asks the manager to take _NET_WM_STATE_MODAL off a mapped window, and asks again for the place
// Qt has for it: the manager then keeps it as an ordinary transient dialog, where it was put.
// The program's own modality (Qt's) stays as it was. Does nothing off X11.
void BezStanuModalnego(QWidget* okno);

}  // namespace WskazowkiOkien
