// Painting straight into an X11 window, row by row, with no backing store of the toolkit's.
// A window as large as a big picture would otherwise keep a backing store as large as itself.
// Where the server can read shared memory (MIT-SHM), each change goes in one batch of puts from
// memory the server reads, so that a compositing manager sees the whole change at once and shows
// it in one repaint: a reduced view lives in such memory itself (the only copy of what the window
// shows), other pictures' rows are written into one segment as large as the window. Through the
// socket in strips where the server cannot read it (a remote display).
#pragma once
#include <QRect>
#include <QRegion>
#include <QSize>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

class TEkranX11 {
 public:
  // Fills a row of device pixels (Format_RGB32 values) starting at device column x of row y.
  using TWiersz = std::function<void(int y, int x, int szerokosc, std::uint32_t* piksele)>;

  // Null unless the program runs on X11 and the window's native window takes 32-bit pixels laid
  // out as Format_RGB32; the caller paints through the toolkit then.
  static std::unique_ptr<TEkranX11> Utworz(QWidget* okno);
  // Whether the program runs on X11 at all (the window's pixel format is known only once it exists).
  static bool Mozliwy();
  ~TEkranX11();
  TEkranX11(const TEkranX11&) = delete;
  TEkranX11& operator=(const TEkranX11&) = delete;

  // Sends a region of device pixels of a window of the size given (device pixels); the rows come
  // from wiersz. All of it has been sent when this returns.
  void Rysuj(const QRegion& urzadzenia, QSize okno, const TWiersz& wiersz);
  // Whether the rows go through shared memory.
  bool PrzezPamiecWspolna() const { return FWspolna; }

  // Memory the server reads straight from, for a view of this size kept by the caller (device
  // pixels, Format_RGB32, rows of rozmiar.width() pixels); null without shared memory. It stays
  // until the next call of a different size or ZwolnijWidok. Written only after Czekaj.
  std::uint32_t* Widok(QSize rozmiar);
  const std::uint32_t* PikseleWidoku() const { return FWidok.Piksele; }
  void ZwolnijWidok();
  // Until the server has read everything sent from shared memory.
  void Czekaj();
  // Sends a region of the window: the part the view covers (its top-left corner at gdzie) straight
  // from the view's memory, the rest in the colour tlo.
  void RysujWidok(const QRegion& urzadzenia, QSize okno, QPoint gdzie, std::uint32_t tlo);

 private:
  TEkranX11() = default;
  // Pixels row by row that the server reads from.
  struct TSegment {
    std::uint32_t Id = 0;
    std::uint32_t* Piksele = nullptr;
    QSize Rozmiar;
  };
  // The segment of this size, free to write; false: the socket from now on.
  bool Segment(TSegment& s, QSize rozmiar);
  void Zwolnij(TSegment& s, bool zSerwerem);
  void RysujPrzezGniazdo(const QRect& urzadzenia, const TWiersz& wiersz);
  void Wyslane();

  TSegment FSegment, FWidok;  // the window's rows; a reduced view
  bool FWspolna = false;
  // While Czeka, the server may still be reading the segments, until the reply to a request sent
  // after the puts (Sprawdzenie) comes back.
  unsigned FSprawdzenie = 0;
  bool FCzeka = false;

  void* FPolaczenie = nullptr;
  std::uint32_t FOkno = 0, FGC = 0;
  std::uint8_t FGlebia = 0;
  std::size_t FNajwiekszeZadanie = 0;  // bytes of one request
};
