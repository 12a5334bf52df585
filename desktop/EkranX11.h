// TEkranOkna on X11: painting straight into an X11 window, row by row. Where the server can read shared memory (MIT-SHM), each change goes in one batch of puts from
// memory the server reads, so that a compositing manager sees the whole change at once and shows
// it in one repaint: a reduced view lives in such memory itself (the only copy of what the window
// shows), other pictures' rows are written into one segment as large as the window. Through the
// socket in strips where the server cannot read it (a remote display).
#pragma once
#include <QRect>

#include "EkranOkna.h"

class TEkranX11 : public TEkranOkna {
 public:
  // Null unless the program runs on X11 and the window's pixels fit (see TEkranOkna::Utworz).
  static std::unique_ptr<TEkranX11> Utworz(QWidget* okno);
  // Whether the program runs on X11 at all.
  static bool Mozliwy();
  ~TEkranX11() override;
  TEkranX11(const TEkranX11&) = delete;
  TEkranX11& operator=(const TEkranX11&) = delete;

  void Rysuj(const QRegion& urzadzenia, QSize okno, const TWiersz& wiersz) override;
  // Shared memory (MIT-SHM) that the X server reads.
  bool PrzezPamiecWspolna() const override { return FWspolna; }
  std::uint32_t* Widok(QSize rozmiar) override;
  const std::uint32_t* PikseleWidoku() const override { return FWidok.Piksele; }
  void ZwolnijWidok() override;
  void Czekaj() override;
  void RysujWidok(const QRegion& urzadzenia, QSize okno, QPoint gdzie, std::uint32_t tlo) override;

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
