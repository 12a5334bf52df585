// Painting straight into an X11 window, row by row, with no backing store of the toolkit's.
// A window as large as a big picture would otherwise keep a backing store as large as itself.
// Where the server can read shared memory (MIT-SHM), the rows of a change are written into one
// segment as large as the window and go in one batch of puts, so that a compositing manager sees
// the whole change at once and shows it in one repaint; through the socket in strips where it
// cannot (a remote display).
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

 private:
  TEkranX11() = default;
  // The segment, as large as the window and free to write; false: the socket from now on.
  bool Segment(QSize okno);
  void ZwolnijSegment(bool zSerwerem);
  void RysujPrzezGniazdo(const QRect& urzadzenia, const TWiersz& wiersz);

  // The segment holds the window's pixels row by row; while Czeka, the server may still be reading
  // it, until the reply to a request sent after the puts (Sprawdzenie) comes back.
  struct TSegment {
    std::uint32_t Id = 0;
    std::uint32_t* Piksele = nullptr;
    QSize Rozmiar;
    unsigned Sprawdzenie = 0;
    bool Czeka = false;
  };
  TSegment FSegment;
  bool FWspolna = false;

  void* FPolaczenie = nullptr;
  std::uint32_t FOkno = 0, FGC = 0;
  std::uint8_t FGlebia = 0;
  std::size_t FNajwiekszeZadanie = 0;  // bytes of one request
};
