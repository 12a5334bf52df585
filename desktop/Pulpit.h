// Pulpit: the one place the windows ask about the desktop they stand on. X11 (its managers read
// hints that Qt's window flags cannot give), Windows (a window's style bits and the system's
// metrics), or neither (Qt's offscreen platform of the tests), answered here from one test of
// the platform. forms/ and painting/ ask here and nowhere else; the frames' places are
// WskazowkiOkien's, the same calls on every platform.
#pragma once
#include <QString>

class QWidget;

namespace Pulpit {

// Whether the windows are X11 windows (Qt's xcb platform, XWayland's included).
bool NaX11();

// Whether a cursor pixel can invert the screen under it. X11 cannot (it shows such a pixel black).
bool KursorOdwraca();

// Whether a window of ours must be drawn once more a moment after it becomes active: an X11
// compositing manager may keep the old pixels of a change drawn right then (TOdnowaPoAktywacji).
bool OdnowaPoAktywacji();

// The toolbar's frame: a caption with the system menu and the minimise and close boxes; the
// window is moved, never resized or maximised.
void RamkaGlownej(QWidget* okno);
// A dialog's frame: a caption, moved by the user; nothing else offered.
void RamkaDialogu(QWidget* okno);

// The caption switch (TTitlebar): whether the window has its caption bar; takes it away keeping
// the border and the client area's size; gives it back. One way per platform: the Motif hints on
// X11 (a border without a caption; no frame at all under a manager that cannot draw that), the
// style bits on Windows with the height corrected by the system's caption height, the window
// flags elsewhere. pasekWidoczny: the switch's flag before the change (false: the caption came
// back by other means, and the height stays).
bool MaPasekTytulu(QWidget* okno);
void ZdejmijPasekTytulu(QWidget* okno, bool pasekWidoczny);
void PrzywrocPasekTytulu(QWidget* okno);
// Once the frame of a window without its caption is known: true when its hints had to change
// (X11, a manager that gave a caption for the border), so the frame changes once more.
bool PoprawRamkeBezTytulu(QWidget* okno);

// Whether this user may write the file or folder. On Windows the folder's access rights are read
// (Qt looks only at the read-only attribute there, which a folder in Program Files lacks too).
bool MoznaPisac(const QString& sciezka);

// Whether PDF pages can be opened here (their helper uses poppler, built on Linux only).
bool StronyPDF();

// The user's own settings folder, with a trailing "/": the desktop's configuration folder on
// Linux, %APPDATA%\Pastelundia on Windows.
QString FolderUstawienUzytkownika();

}  // namespace Pulpit
