#include "EkranX11.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "WskazowkiOkien.h"

#include "PolaczenieX11.h"
#ifdef PASTELUNDIA_POLACZENIE_X11

#ifdef PASTELUNDIA_X11_SHM
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#endif

namespace {

using X11::Polaczenie;

// The visual of the window must hold red, green and blue in the bytes where Format_RGB32 keeps
// them, in 32 bits per pixel, least significant byte first.
bool ZgodnyFormat(xcb_connection_t* c, xcb_window_t okno, std::uint8_t& glebia) {
  const xcb_setup_t* setup = xcb_get_setup(c);
  if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
  xcb_get_window_attributes_reply_t* atrybuty =
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, okno), nullptr);
  xcb_get_geometry_reply_t* geometria = xcb_get_geometry_reply(c, xcb_get_geometry(c, okno), nullptr);
  bool zgodny = false;
  if (atrybuty && geometria) {
    glebia = geometria->depth;
    bool bity32 = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
      if (f.data->depth == glebia) bity32 = f.data->bits_per_pixel == 32;
    for (auto s = xcb_setup_roots_iterator(setup); s.rem && !zgodny; xcb_screen_next(&s))
      for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem && !zgodny; xcb_depth_next(&d))
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
          if (v.data->visual_id == atrybuty->visual) {
            zgodny = bity32 && v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xFF0000u &&
                     v.data->green_mask == 0xFF00u && v.data->blue_mask == 0xFFu;
            break;
          }
  }
  free(atrybuty);
  free(geometria);
  return zgodny;
}

}  // namespace

bool TEkranX11::Mozliwy() { return Polaczenie() != nullptr; }

std::unique_ptr<TEkranX11> TEkranX11::Utworz(QWidget* okno) {
  xcb_connection_t* c = Polaczenie();
  if (!c || !okno) return nullptr;
  const auto id = static_cast<xcb_window_t>(WskazowkiOkien::IdOkna(okno));
  std::uint8_t glebia = 0;
  if (!ZgodnyFormat(c, id, glebia)) return nullptr;
  std::unique_ptr<TEkranX11> ekran(new TEkranX11);
  ekran->FPolaczenie = c;
  ekran->FOkno = id;
  ekran->FGlebia = glebia;
  ekran->FGC = xcb_generate_id(c);
  // No exposures from our own drawing: the toolkit already reports the window's.
  const std::uint32_t wartosci[] = {0};
  xcb_create_gc(c, ekran->FGC, id, XCB_GC_GRAPHICS_EXPOSURES, wartosci);
  // The request header and a margin below the server's limit; small strips keep the buffer small.
  const std::size_t limit = std::size_t{xcb_get_maximum_request_length(c)} * 4;
  ekran->FNajwiekszeZadanie = std::min<std::size_t>(limit - 64, 256 * 1024);
#ifdef PASTELUNDIA_X11_SHM
  const xcb_query_extension_reply_t* rozszerzenie = xcb_get_extension_data(c, &xcb_shm_id);
  ekran->FWspolna = rozszerzenie && rozszerzenie->present;
#endif
  return ekran;
}

TEkranX11::~TEkranX11() {
  auto* c = static_cast<xcb_connection_t*>(FPolaczenie);
  // The connection ends before the widgets when the application quits.
  const bool polaczony = qGuiApp && c && Polaczenie() == c;
  if (polaczony) Czekaj();
  Zwolnij(FSegment, polaczony);
  Zwolnij(FWidok, polaczony);
  if (polaczony) {
    xcb_free_gc(c, FGC);
    xcb_flush(c);
  }
}

#ifdef PASTELUNDIA_X11_SHM

// The server attaches a segment read-only; one it cannot attach (another machine, another IPC
// namespace) means the socket for good. The segment's id is removed at once, so the memory goes
// with the last process that has it attached, whatever way the program ends. Another size gets a
// segment of its own size: no more memory than the pixels shown is kept.
bool TEkranX11::Segment(TSegment& s, QSize rozmiar) {
  auto* c = static_cast<xcb_connection_t*>(FPolaczenie);
  if (!FWspolna) return false;
  Czekaj();
  if (s.Piksele && s.Rozmiar == rozmiar) return true;
  Zwolnij(s, true);
  if (rozmiar.isEmpty()) return false;
  const int shm = shmget(IPC_PRIVATE, std::size_t(rozmiar.width()) * std::size_t(rozmiar.height()) * 4, IPC_CREAT | 0600);
  if (shm < 0) return FWspolna = false;
  void* adres = shmat(shm, nullptr, 0);
  xcb_generic_error_t* blad = nullptr;
  if (adres != reinterpret_cast<void*>(-1)) {
    s.Id = xcb_generate_id(c);
    blad = xcb_request_check(c, xcb_shm_attach_checked(c, s.Id, static_cast<std::uint32_t>(shm), 1));
  }
  shmctl(shm, IPC_RMID, nullptr);
  if (adres == reinterpret_cast<void*>(-1) || blad) {
    free(blad);
    if (adres != reinterpret_cast<void*>(-1)) shmdt(adres);
    s = TSegment{};
    return FWspolna = false;
  }
  s.Piksele = static_cast<std::uint32_t*>(adres);
  s.Rozmiar = rozmiar;
  return true;
}

// The server's own mapping stays until it takes the detach, after every put sent before it.
void TEkranX11::Zwolnij(TSegment& s, bool zSerwerem) {
  if (!s.Piksele) return;
  if (zSerwerem) xcb_shm_detach(static_cast<xcb_connection_t*>(FPolaczenie), s.Id);
  shmdt(s.Piksele);
  s = TSegment{};
}

void TEkranX11::Czekaj() {
  if (!FCzeka) return;
  auto* c = static_cast<xcb_connection_t*>(FPolaczenie);
  free(xcb_get_input_focus_reply(c, xcb_get_input_focus_cookie_t{FSprawdzenie}, nullptr));
  FCzeka = false;
}

void TEkranX11::Wyslane() {
  auto* c = static_cast<xcb_connection_t*>(FPolaczenie);
  if (FCzeka) xcb_discard_reply(c, FSprawdzenie);
  FSprawdzenie = xcb_get_input_focus(c).sequence;
  FCzeka = true;
  xcb_flush(c);
}

std::uint32_t* TEkranX11::Widok(QSize rozmiar) { return Segment(FWidok, rozmiar) ? FWidok.Piksele : nullptr; }

void TEkranX11::ZwolnijWidok() { Zwolnij(FWidok, true); }

void TEkranX11::RysujWidok(const QRegion& obszar, QSize okno, QPoint gdzie, std::uint32_t tlo) {
  auto* c = static_cast<xcb_connection_t*>(FPolaczenie);
  okno = okno.boundedTo(QSize(32767, 32767));
  const QRegion urzadzenia = obszar.intersected(QRect(QPoint(0, 0), okno));
  if (urzadzenia.isEmpty() || !FWidok.Piksele) return;
  // The window's rows are not needed while the view is shown.
  Zwolnij(FSegment, true);
  const QRect widok(gdzie, FWidok.Rozmiar);
  std::vector<xcb_rectangle_t> tla;
  for (const QRect& r : urzadzenia) {
    const QRect w = r.intersected(widok);
    if (!w.isEmpty())
      xcb_shm_put_image(c, FOkno, FGC, static_cast<std::uint16_t>(FWidok.Rozmiar.width()),
                        static_cast<std::uint16_t>(FWidok.Rozmiar.height()), static_cast<std::uint16_t>(w.left() - gdzie.x()),
                        static_cast<std::uint16_t>(w.top() - gdzie.y()), static_cast<std::uint16_t>(w.width()),
                        static_cast<std::uint16_t>(w.height()), static_cast<std::int16_t>(w.left()),
                        static_cast<std::int16_t>(w.top()), FGlebia, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, FWidok.Id, 0);
    for (const QRect& t : QRegion(r).subtracted(widok))
      tla.push_back({static_cast<std::int16_t>(t.left()), static_cast<std::int16_t>(t.top()),
                     static_cast<std::uint16_t>(t.width()), static_cast<std::uint16_t>(t.height())});
  }
  if (!tla.empty()) {
    const std::uint32_t kolor[] = {tlo & 0xFFFFFFu};
    xcb_change_gc(c, FGC, XCB_GC_FOREGROUND, kolor);
    xcb_poly_fill_rectangle(c, FOkno, FGC, static_cast<std::uint32_t>(tla.size()), tla.data());
  }
  Wyslane();
}

#else

bool TEkranX11::Segment(TSegment&, QSize) { return false; }
void TEkranX11::Zwolnij(TSegment&, bool) {}
void TEkranX11::Czekaj() {}
std::uint32_t* TEkranX11::Widok(QSize) { return nullptr; }
void TEkranX11::ZwolnijWidok() {}
void TEkranX11::RysujWidok(const QRegion&, QSize, QPoint, std::uint32_t) {}

#endif

void TEkranX11::Rysuj(const QRegion& obszar, QSize okno, const TWiersz& wiersz) {
  auto* c = static_cast<xcb_connection_t*>(FPolaczenie);
  // X coordinates are 16-bit; no window reaches further.
  okno = okno.boundedTo(QSize(32767, 32767));
  const QRegion urzadzenia = obszar.intersected(QRect(QPoint(0, 0), okno));
  if (urzadzenia.isEmpty()) return;
#ifdef PASTELUNDIA_X11_SHM
  if (FWspolna && Segment(FSegment, okno)) {
    // Every row first, then the puts one after another and one flush: the server takes them in
    // one go, and a compositing manager finds the whole change when it repaints.
    const int szerokoscOkna = okno.width();
    for (const QRect& r : urzadzenia)
      for (int y = r.top(); y <= r.bottom(); ++y)
        wiersz(y, r.left(), r.width(), FSegment.Piksele + std::size_t(y) * std::size_t(szerokoscOkna) + std::size_t(r.left()));
    for (const QRect& r : urzadzenia)
      xcb_shm_put_image(c, FOkno, FGC, static_cast<std::uint16_t>(okno.width()), static_cast<std::uint16_t>(okno.height()),
                        static_cast<std::uint16_t>(r.left()), static_cast<std::uint16_t>(r.top()),
                        static_cast<std::uint16_t>(r.width()), static_cast<std::uint16_t>(r.height()),
                        static_cast<std::int16_t>(r.left()), static_cast<std::int16_t>(r.top()), FGlebia,
                        XCB_IMAGE_FORMAT_Z_PIXMAP, 0, FSegment.Id, 0);
    Wyslane();
    return;
  }
#endif
  for (const QRect& r : urzadzenia) RysujPrzezGniazdo(r, wiersz);
  xcb_flush(c);
}

// Strips as large as one request (a row wider than that goes in pieces of columns).
void TEkranX11::RysujPrzezGniazdo(const QRect& urzadzenia, const TWiersz& wiersz) {
  auto* c = static_cast<xcb_connection_t*>(FPolaczenie);
  const int szerokosc = urzadzenia.width();
  const int kolumn = static_cast<int>(std::min<std::size_t>(szerokosc, FNajwiekszeZadanie / 4));
  const int wierszy = static_cast<int>(std::max<std::size_t>(1, FNajwiekszeZadanie / (std::size_t(kolumn) * 4)));
  std::vector<std::uint32_t> pas(std::size_t(kolumn) * std::size_t(wierszy));
  for (int x = urzadzenia.left(); x <= urzadzenia.right(); x += kolumn) {
    const int w = std::min(kolumn, urzadzenia.right() + 1 - x);
    for (int y = urzadzenia.top(); y <= urzadzenia.bottom(); y += wierszy) {
      const int h = std::min(wierszy, urzadzenia.bottom() + 1 - y);
      for (int i = 0; i < h; ++i) wiersz(y + i, x, w, pas.data() + std::size_t(i) * std::size_t(w));
      xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, FOkno, FGC, static_cast<std::uint16_t>(w),
                    static_cast<std::uint16_t>(h), static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 0,
                    FGlebia, static_cast<std::uint32_t>(std::size_t(w) * std::size_t(h) * 4),
                    reinterpret_cast<const std::uint8_t*>(pas.data()));
    }
  }
}

#else

bool TEkranX11::Mozliwy() { return false; }
std::unique_ptr<TEkranX11> TEkranX11::Utworz(QWidget*) { return nullptr; }
TEkranX11::~TEkranX11() = default;
void TEkranX11::Rysuj(const QRegion&, QSize, const TWiersz&) {}
std::uint32_t* TEkranX11::Widok(QSize) { return nullptr; }
void TEkranX11::ZwolnijWidok() {}
void TEkranX11::Czekaj() {}
void TEkranX11::RysujWidok(const QRegion&, QSize, QPoint, std::uint32_t) {}

#endif
