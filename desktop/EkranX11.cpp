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

// One strip: large enough that a window goes in a few requests, small enough to cost little memory.
constexpr std::size_t BajtySegmentu = 512 * 1024;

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
  ekran->UtworzSegmenty();
  return ekran;
}

TEkranX11::~TEkranX11() {
  auto* c = static_cast<xcb_connection_t*>(FPolaczenie);
  // The connection ends before the widgets when the application quits.
  const bool polaczony = qGuiApp && c && Polaczenie() == c;
  ZwolnijSegmenty(polaczony);
  if (polaczony) {
    xcb_free_gc(c, FGC);
    xcb_flush(c);
  }
}

#ifdef PASTELUNDIA_X11_SHM

// The server attaches each segment read-only; one it cannot attach (another machine, another IPC
// namespace) means the socket for good. The segment's id is removed at once, so the memory goes
// with the last process that has it attached, whatever way the program ends.
void TEkranX11::UtworzSegmenty() {
  auto* c = static_cast<xcb_connection_t*>(FPolaczenie);
  const xcb_query_extension_reply_t* rozszerzenie = xcb_get_extension_data(c, &xcb_shm_id);
  if (!rozszerzenie || !rozszerzenie->present) return;
  for (TSegment& s : FSegmenty) {
    const int shm = shmget(IPC_PRIVATE, BajtySegmentu, IPC_CREAT | 0600);
    if (shm < 0) break;
    void* adres = shmat(shm, nullptr, 0);
    xcb_generic_error_t* blad = nullptr;
    if (adres != reinterpret_cast<void*>(-1)) {
      s.Id = xcb_generate_id(c);
      blad = xcb_request_check(c, xcb_shm_attach_checked(c, s.Id, static_cast<std::uint32_t>(shm), 1));
    }
    shmctl(shm, IPC_RMID, nullptr);
    if (adres == reinterpret_cast<void*>(-1)) break;
    if (blad) {
      free(blad);
      shmdt(adres);
      break;
    }
    s.Piksele = static_cast<std::uint32_t*>(adres);
  }
  if (!FSegmenty[0].Piksele || !FSegmenty[1].Piksele) ZwolnijSegmenty(true);
}

void TEkranX11::ZwolnijSegmenty(bool zSerwerem) {
  auto* c = static_cast<xcb_connection_t*>(FPolaczenie);
  for (TSegment& s : FSegmenty) {
    if (!s.Piksele) continue;
    if (zSerwerem) {
      if (s.Czeka) xcb_discard_reply(c, s.Sprawdzenie);
      xcb_shm_detach(c, s.Id);
    }
    shmdt(s.Piksele);
    s = TSegment{};
  }
}

#else

void TEkranX11::UtworzSegmenty() {}
void TEkranX11::ZwolnijSegmenty(bool) {}

#endif

void TEkranX11::Rysuj(const QRect& obszar, const TWiersz& wiersz) {
  auto* c = static_cast<xcb_connection_t*>(FPolaczenie);
  // X coordinates are 16-bit; no window reaches further.
  const QRect urzadzenia = obszar.intersected(QRect(0, 0, 32767, 32767));
  if (urzadzenia.isEmpty()) return;
  const int szerokosc = urzadzenia.width();
  // Strips as large as a segment, or as one request through the socket (a row wider than that
  // goes in pieces of columns).
  const bool wspolna = PrzezPamiecWspolna();
  const std::size_t bajty = wspolna ? BajtySegmentu : FNajwiekszeZadanie;
  const int kolumn = static_cast<int>(std::min<std::size_t>(szerokosc, bajty / 4));
  const int wierszy = static_cast<int>(std::max<std::size_t>(1, bajty / (std::size_t(kolumn) * 4)));
  std::vector<std::uint32_t> pas(wspolna ? 0 : std::size_t(kolumn) * std::size_t(wierszy));
  for (int x = urzadzenia.left(); x <= urzadzenia.right(); x += kolumn) {
    const int w = std::min(kolumn, urzadzenia.right() + 1 - x);
    for (int y = urzadzenia.top(); y <= urzadzenia.bottom(); y += wierszy) {
      const int h = std::min(wierszy, urzadzenia.bottom() + 1 - y);
      std::uint32_t* piksele = pas.data();
#ifdef PASTELUNDIA_X11_SHM
      // The server reads one segment while the next strip is written into the other.
      TSegment* s = wspolna ? &FSegmenty[FNastepny] : nullptr;
      if (s) {
        FNastepny ^= 1;
        if (s->Czeka) free(xcb_get_input_focus_reply(c, xcb_get_input_focus_cookie_t{s->Sprawdzenie}, nullptr));
        piksele = s->Piksele;
      }
#endif
      for (int i = 0; i < h; ++i) wiersz(y + i, x, w, piksele + std::size_t(i) * std::size_t(w));
#ifdef PASTELUNDIA_X11_SHM
      if (s) {
        xcb_shm_put_image(c, FOkno, FGC, static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(h), 0, 0,
                          static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(h), static_cast<std::int16_t>(x),
                          static_cast<std::int16_t>(y), FGlebia, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, s->Id, 0);
        s->Sprawdzenie = xcb_get_input_focus(c).sequence;
        s->Czeka = true;
        xcb_flush(c);
        continue;
      }
#endif
      xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, FOkno, FGC, static_cast<std::uint16_t>(w),
                    static_cast<std::uint16_t>(h), static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 0,
                    FGlebia, static_cast<std::uint32_t>(std::size_t(w) * std::size_t(h) * 4),
                    reinterpret_cast<const std::uint8_t*>(piksele));
    }
  }
  xcb_flush(c);
}

#else

bool TEkranX11::Mozliwy() { return false; }
std::unique_ptr<TEkranX11> TEkranX11::Utworz(QWidget*) { return nullptr; }
TEkranX11::~TEkranX11() = default;
void TEkranX11::Rysuj(const QRect&, const TWiersz&) {}

#endif
