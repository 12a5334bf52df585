// What the readers and writers of io/ share: whole-file input, safe output, the messages.
#pragma once
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "ZamianaPliku.h"

namespace PlikiObrazowWewn {

inline const char* const KomunikatOtwarcia = "Cannot open file %s";
inline const char* const KomunikatBitmapy = "Bitmap image is not valid";
inline const char* const KomunikatUtworzenia = "Cannot create file %s";
inline const char* const KomunikatZapisu = "Stream write error";

std::string Nazwa(const QString& nazwaPliku);

// A new w x h RGB32 picture for a reader to fill; null when there is no memory for it.
QImage NowyObraz32(int szerokosc, int wysokosc);

// Checks may watch every new picture before a reader fills it (fuzzing fills it with a canary to
// see that the reader writes every pixel). None by default; the program never sets one.
using TPrzyNowymObrazie = void (*)(QImage& obraz);
void UstawPrzyNowymObrazie(TPrzyNowymObrazie obserwator);

// The whole file in memory (mapped where possible). Throws "Cannot open file %s".
class TCalyPlik {
 public:
  explicit TCalyPlik(const QString& nazwaPliku);
  ~TCalyPlik();
  TCalyPlik(const TCalyPlik&) = delete;
  TCalyPlik& operator=(const TCalyPlik&) = delete;
  const std::uint8_t* Dane() const { return FDane; }
  std::size_t Rozmiar() const { return FRozmiar; }

 private:
  QFile FPlik;
  QByteArray FBufor;
  const std::uint8_t* FDane = nullptr;
  std::size_t FRozmiar = 0;
  uchar* FMapa = nullptr;
};

// Output that never destroys what was there before (core/ZamianaPliku): an existing target is
// replaced only by a complete file, written beside it and flushed to the disk; a new target is
// written in place (nothing to lose, so no flush to wait for) and removed again on failure.
class TZapisBezpieczny {
 public:
  explicit TZapisBezpieczny(const QString& nazwaPliku);  // throws "Cannot create file %s"
  TZapisBezpieczny(const TZapisBezpieczny&) = delete;
  TZapisBezpieczny& operator=(const TZapisBezpieczny&) = delete;
  void Pisz(const void* dane, std::size_t ile);  // throws "Stream write error"
  // Many pieces in order, with as few system calls as the platform allows (picture rows).
  using TKawalek = TZamianaPliku::TKawalek;
  void Pisz(const TKawalek* kawalki, std::size_t ile);
  void Zatwierdz();                             // throws "Stream write error"

 private:
  [[noreturn]] void Blad();
  void PoKawalku(std::size_t ile);
  TZamianaPliku FZamiana;
  bool FZakonczony = false;
  std::uint64_t FZapisane = 0;
};

}  // namespace PlikiObrazowWewn
