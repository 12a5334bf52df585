// Painting straight into an X11 window, row by row, with no client-side copy of the window.
// A window as large as a big picture would otherwise keep a backing store as large as itself.
// The rows go in strips through two small shared-memory segments (MIT-SHM) where the server can
// read them, so no pixel crosses the socket; through the socket where it cannot (a remote display).
#pragma once
#include <QRect>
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

  // Sends a rectangle of device pixels, in strips of bounded size; the rows come from wiersz.
  void Rysuj(const QRect& urzadzenia, const TWiersz& wiersz);
  // Whether the strips go through shared memory.
  bool PrzezPamiecWspolna() const { return FSegmenty[0].Piksele != nullptr; }

 private:
  TEkranX11() = default;
  void UtworzSegmenty();
  void ZwolnijSegmenty(bool zSerwerem);

  // A segment the server reads one strip from; while Czeka, the strip may still be being read,
  // until the reply to a request sent after it (Sprawdzenie) comes back.
  struct TSegment {
    std::uint32_t Id = 0;
    std::uint32_t* Piksele = nullptr;
    unsigned Sprawdzenie = 0;
    bool Czeka = false;
  };
  TSegment FSegmenty[2];
  int FNastepny = 0;

  void* FPolaczenie = nullptr;
  std::uint32_t FOkno = 0, FGC = 0;
  std::uint8_t FGlebia = 0;
  std::size_t FNajwiekszeZadanie = 0;  // bytes of one request
};
