// PDF pages, drawn by the helper program pastelundia-pdf (pdf/) in a process of its own with
// limits on its memory, processor time and output, and a clock here: a renderer that crashes,
// hangs, runs out of memory or answers wrongly on a crafted file ends in an EBlad with the message
// the user sees, and the program and its picture go on as they were.
#pragma once
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "Bitmapa.h"
#include "OdpowiedzPDF.h"

class QProcess;

// Where the helper is and what it may use. The program sets Program at start (beside itself, or
// the install's helper folder); tests point it at their own helper and shorten the times.
struct TRysownikPDF {
  static inline QString Program;
  static inline int CzasStronyMs = 20000;     // a page, from start to the last pixel
  static inline int CzasMiniaturyMs = 10000;  // each thumbnail (and the start before the first)
  static inline int CzasProcesoraS = 15;      // processor time for a page, or for every 8 thumbnails
  // Address space: what the helper, its libraries and a page's own pictures need (a small page
  // draws within 200 MiB), and room for the pixels asked on top.
  static inline std::int64_t PamiecPodstawowa = std::int64_t{512} << 20;
};

// The number of pages.
int LiczbaStronPDF(const QString& nazwaPliku);
// Page strona (from 0) at 150 dpi, or smaller so that it has at most maksPikseli pixels. No
// antialiasing: the lines are as crisp as the page draws them, for the fill. Transparency off.
TBitmapa WczytajStronePDF(const QString& nazwaPliku, int strona, std::int64_t maksPikseli);
TBitmapa WczytajStronePDF(const QString& nazwaPliku, int strona);
// A smoothed thumbnail of page strona, bok pixels on its longer side.
QImage MiniaturaPDF(const QString& nazwaPliku, int strona, int bok);

// Thumbnails of pages od..do in the background: one helper draws them in turn and each is handed
// on as it comes, in the thread that made this object (which needs an event loop). Then PoKoncu
// once, with an empty message or the failure's (already in English as the table has it). The
// helper is stopped when the object goes.
class TMiniaturyPDF {
 public:
  using TPoStronie = std::function<void(int strona, const QImage& miniatura)>;
  using TPoKoncu = std::function<void(const QString& blad)>;
  TMiniaturyPDF(const QString& nazwaPliku, int od, int do_, int bok, TPoStronie poStronie, TPoKoncu poKoncu);
  ~TMiniaturyPDF();
  TMiniaturyPDF(const TMiniaturyPDF&) = delete;
  TMiniaturyPDF& operator=(const TMiniaturyPDF&) = delete;
  bool Pracuje() const;

  struct TStan;

 private:
  std::unique_ptr<TStan> FStan;
};
