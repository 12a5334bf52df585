// Reads the PDF helper's answer (io/ProtokolPDF.h) as it arrives, checking each number against
// what was asked before anything is allocated: the helper is not trusted. Qt only for the pictures.
#pragma once
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

struct TZapytaniePDF {
  enum TRodzaj { Strony, Strona, Miniatury };
  TRodzaj Rodzaj = Strony;
  int Od = 0;                         // Strona: the page; Miniatury: the first page
  int Do = 0;                         // Miniatury: the last page (cut to the page count)
  std::int64_t MaksPikseli = 0;       // Strona: the limit the helper was given
  int MaksBok = 0;                    // Miniatury: the longer side's limit
};

struct TStronaPDF {
  int Numer = 0;
  std::uint32_t Status = 0;  // ProtokolPDF::TStatus
  QImage Obraz;              // Format_RGB32 when Status is OK
};

class TOdpowiedzPDF {
 public:
  explicit TOdpowiedzPDF(const TZapytaniePDF& zapytanie);

  // Takes the next bytes. False once the answer is wrong (Blad() says how); then nothing more is read.
  bool Dodaj(const std::uint8_t* dane, std::size_t ile);

  bool Bledna() const { return !FBlad.empty(); }
  const std::string& Blad() const { return FBlad; }
  // The header has come: the document's status and page count.
  bool MaNaglowek() const { return FNaglowek; }
  std::uint32_t Status() const { return FStatus; }
  int LiczbaStron() const { return FLiczbaStron; }
  // Everything asked has come and nothing more.
  bool Kompletna() const { return FKompletna && !Bledna(); }
  // The pages that have come whole, in order, each once.
  bool WezStrone(TStronaPDF& strona);
  // The answer was right so far, but there is no memory here for the page it brings.
  bool BrakPamieci() const { return FBrakPamieci; }
  // Bytes taken so far.
  std::int64_t Odebrane() const { return FOdebrane; }

 private:
  bool Zle(const char* powod);
  void PoNaglowku();
  void PoNaglowkuStrony();

  TZapytaniePDF FZapytanie;
  std::string FBlad;
  std::uint8_t FBufor[16];
  int FWBuforze = 0;
  bool FNaglowek = false;
  bool FKompletna = false;
  bool FBrakPamieci = false;
  std::uint32_t FStatus = 0;
  int FLiczbaStron = 0;
  int FNastepna = 0;  // the page number the next record must have
  int FOstatnia = -1;
  // The page whose pixels are coming.
  TStronaPDF FBiezaca;
  bool FPiksele = false;
  std::int64_t FPikseliDoOdebrania = 0;
  std::int64_t FPikselOdebrany = 0;
  std::uint8_t FCzescPiksela[4];
  int FCzesc = 0;
  std::deque<TStronaPDF> FGotowe;
  std::int64_t FOdebrane = 0;
};
