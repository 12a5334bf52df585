// TEkranOkna: painting straight into a window's native window, row by row, with no backing store
// of the toolkit's (a window as large as a big picture would otherwise keep one as large as
// itself). What the picture control asks of the platform; only X11 offers it (TEkranX11), and
// elsewhere Utworz gives null and the control paints through the toolkit.
#pragma once
#include <QRegion>
#include <QSize>
#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

class TEkranOkna {
 public:
  // Fills a row of device pixels (Format_RGB32 values) starting at device column x of row y.
  using TWiersz = std::function<void(int y, int x, int szerokosc, std::uint32_t* piksele)>;

  // Null unless the platform paints this way and the window's native window takes 32-bit pixels
  // laid out as Format_RGB32.
  static std::unique_ptr<TEkranOkna> Utworz(QWidget* okno);
  // Whether the platform can paint this way at all (the window's pixel format is known only once
  // it exists).
  static bool Mozliwy();
  virtual ~TEkranOkna() = default;

  // Sends a region of device pixels of a window of the size given (device pixels); the rows come
  // from wiersz. All of it has been sent when this returns.
  virtual void Rysuj(const QRegion& urzadzenia, QSize okno, const TWiersz& wiersz) = 0;
  // Whether the rows go through memory the window system reads straight from.
  virtual bool PrzezPamiecWspolna() const = 0;
  // Such memory for a view of this size kept by the caller (device pixels, Format_RGB32, rows of
  // rozmiar.width() pixels); null without it. It stays until the next call of a different size or
  // ZwolnijWidok. Written only after Czekaj.
  virtual std::uint32_t* Widok(QSize rozmiar) = 0;
  virtual const std::uint32_t* PikseleWidoku() const = 0;
  virtual void ZwolnijWidok() = 0;
  // Until the window system has read everything sent from that memory.
  virtual void Czekaj() = 0;
  // Sends a region of the window: the part the view covers (its top-left corner at gdzie) straight
  // from the view's memory, the rest in the colour tlo.
  virtual void RysujWidok(const QRegion& urzadzenia, QSize okno, QPoint gdzie, std::uint32_t tlo) = 0;
};
