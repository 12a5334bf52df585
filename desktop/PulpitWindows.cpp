#include "PulpitWindows.h"

#include <QWidget>
#include <windows.h>

#include "WskazowkiOkien.h"

namespace PulpitWindows {

namespace {

HWND Uchwyt(QWidget* okno) { return reinterpret_cast<HWND>(WskazowkiOkien::IdOkna(okno)); }

bool Dialog(const QWidget* okno) { return (okno->windowFlags() & Qt::WindowType_Mask) == Qt::Dialog; }

// Writes the style and lets the window take its new frame, its outer size changed by roznica.
void UstawStyl(QWidget* okno, LONG_PTR styl, QSize roznica) {
  const HWND h = Uchwyt(okno);
  SetWindowLongPtrW(h, GWL_STYLE, styl);
  RECT r{};
  GetWindowRect(h, &r);
  SetWindowPos(h, nullptr, 0, 0, r.right - r.left + roznica.width(), r.bottom - r.top + roznica.height(),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
  okno->update();
}

// The frame around a client area under a style.
QSize Ramka(HWND h, LONG_PTR styl) {
  RECT r{};
  AdjustWindowRectEx(&r, static_cast<DWORD>(styl), FALSE, static_cast<DWORD>(GetWindowLongPtrW(h, GWL_EXSTYLE)));
  return {r.right - r.left, r.bottom - r.top};
}

// Asked afresh each time: the user may change it meanwhile.
int WysokoscPaska() { return GetSystemMetrics(SM_CYCAPTION); }

}  // namespace

void UsunPrzyciski(QWidget* okno, bool glowna) {
  const HWND h = Uchwyt(okno);
  const LONG_PTR przed = GetWindowLongPtrW(h, GWL_STYLE);
  // A window of fixed size needs no sizing frame either; the client area keeps its size.
  LONG_PTR styl = przed & ~static_cast<LONG_PTR>(WS_MAXIMIZEBOX | WS_THICKFRAME);
  if (!glowna) styl &= ~static_cast<LONG_PTR>(WS_MINIMIZEBOX);
  UstawStyl(okno, styl, Ramka(h, styl) - Ramka(h, przed));
}

bool MaPasekTytulu(QWidget* okno) {
  return (GetWindowLongPtrW(Uchwyt(okno), GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
}

void ZdejmijPasekTytulu(QWidget* okno, bool pasekWidoczny) {
  const HWND h = Uchwyt(okno);
  const LONG_PTR przed = GetWindowLongPtrW(h, GWL_STYLE);
  // Qt gives even a window of fixed size a sizing frame, which a window manager under Wine would
  // decorate with a caption after all; it goes too, and the window by its width.
  const LONG_PTR bezRozmiaru = przed & ~static_cast<LONG_PTR>(WS_THICKFRAME);
  const QSize ramkaRozmiaru = Ramka(h, przed) - Ramka(h, bezRozmiaru);
  LONG_PTR styl = bezRozmiaru & ~static_cast<LONG_PTR>(WS_CAPTION);
  styl |= Dialog(okno) ? static_cast<LONG_PTR>(DS_MODALFRAME | WS_DLGFRAME) : static_cast<LONG_PTR>(WS_BORDER);
  const int pasek = WysokoscPaska();
  UstawStyl(okno, styl, QSize(0, (pasekWidoczny ? 0 : pasek) - pasek) - ramkaRozmiaru);
}

void PrzywrocPasekTytulu(QWidget* okno) {
  LONG_PTR styl = GetWindowLongPtrW(Uchwyt(okno), GWL_STYLE) | static_cast<LONG_PTR>(WS_CAPTION);
  if (Dialog(okno)) styl |= static_cast<LONG_PTR>(DS_MODALFRAME | WS_DLGFRAME);
  UstawStyl(okno, styl, QSize(0, WysokoscPaska()));
}

}  // namespace PulpitWindows
