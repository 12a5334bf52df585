// Pulpit's Windows side: a window's style bits, read and written through its native window.
// Built for Windows only.
#pragma once

class QWidget;

namespace PulpitWindows {

// Takes the maximise box away (the toolbar: moved and minimised, never resized), or both the
// minimise and maximise boxes (a dialog).
void UsunPrzyciski(QWidget* okno, bool glowna);
// Whether the style holds both bits of WS_CAPTION.
bool MaPasekTytulu(QWidget* okno);
// Clears WS_CAPTION (a dialog keeps its dialog frame, another window a thin border) and makes the
// window shorter by the system's caption height (taller by it first when the caption had come
// back by other means), so that its client area keeps its size.
void ZdejmijPasekTytulu(QWidget* okno, bool pasekWidoczny);
// Sets WS_CAPTION again and makes the window taller by the caption height.
void PrzywrocPasekTytulu(QWidget* okno);

}  // namespace PulpitWindows
