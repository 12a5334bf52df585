// The recovery copy: the picture kept on the disk after each change, so that a crash, a kill or a
// power cut loses at most the last press. Once the picture has been quiet for a moment, the
// window's thread copies it in small pieces between events (the picture is never shared, so no
// press has to copy it), and a thread of its own writes it as a PNG beside the copy, renamed over
// it like a save. Each running program keeps its own copy, held by a lock the
// system lets go of when the program ends in any way; a normal end removes the copy.
//
//   TKopiaZapasowa kopia(dokument, TKopiaZapasowa::Folder());
//   kopia.Zmieniony();          // after every change; the copy follows when the picture rests
//   kopia.Usun();               // a normal end
//   for (auto& p : TKopiaZapasowa::Porzucone(folder)) ...   // next start: copies of dead programs
#pragma once
#include <cstdint>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <vector>

#include "Bitmapa.h"

class TDokument;

// A lock on a file, held while the object lives (flock: the system drops it when the holder ends,
// however it ends, so a copy is never taken from a living program and never left to a dead one).
class TBlokadaKopii {
 public:
  // Tries to take the lock of `plik` without waiting; Zajeta() says whether it was taken.
  explicit TBlokadaKopii(const QString& plik);
  ~TBlokadaKopii();
  TBlokadaKopii(const TBlokadaKopii&) = delete;
  TBlokadaKopii& operator=(const TBlokadaKopii&) = delete;
  bool Zajeta() const { return FUchwyt >= 0; }
  // Removes the lock's file and lets go of it.
  void Usun();

 private:
  QString FPlik;
  std::intptr_t FUchwyt = -1;  // a descriptor, on Windows a handle
};

class TKopiaZapasowa : public QObject {
 public:
  // Quiet time after the last change before the copy is written.
  static constexpr int CiszaMs = 1000;

  // `folder`: where the copies live (made with the first copy).
  TKopiaZapasowa(const TDokument& dokument, QString folder, QObject* wlasciciel = nullptr);
  // Stops a write under way (the copy before it stays whole) and the writer; the copy stays
  // (only Usun removes it), as after a crash.
  ~TKopiaZapasowa() override;

  // The picture changed: its copy is written CiszaMs after the last such call.
  void Zmieniony();
  // Writes the copy now (still off the caller's thread).
  void ZapiszTeraz();
  // A normal end: no more copies; the copy, its lock and the folder (when empty) are removed.
  void Usun();

  // This program's copy (it exists once the first has been written).
  QString Plik() const { return FPlik; }
  // Copies written so far; tests wait on it.
  int Zapisane() const;

  // $XDG_STATE_HOME/Pastelundia, by default ~/.local/state/Pastelundia; on Windows
  // %LOCALAPPDATA%\Pastelundia.
  static QString Folder();

  // Copies in `folder` whose program has ended (its lock is free), newest first; each holds its
  // lock for the caller, so that a program starting at the same time does not offer it too.
  struct TPorzucona {
    QString Plik;
    QDateTime Czas;
    std::unique_ptr<TBlokadaKopii> Blokada;
    // Removes the copy and its lock.
    void Usun();
  };
  static std::vector<TPorzucona> Porzucone(const QString& folder);

  // Tests: the n-th copy (1-based) stops part-way, leaves "<copy>.przerwana" beside it and waits
  // there until the program ends; 0: none. A program built with its tests reads it from PASTELUNDIA_TEST_PRZERWIJ_KOPIE.
  static int PrzerwijKopie;

  // Bytes copied per turn of the message loop while the picture is copied for the writer: a press
  // that comes meanwhile waits for one piece at most.
  static constexpr qsizetype BajtyNaKrok = qsizetype{4} << 20;

  struct TStan;

 private:
  void Kopiuj();
  void KopiujKrok();
  void Oddaj();
  const TDokument& FDokument;
  QString FFolder, FPlik;
  QTimer FZegar, FKrok;
  // The copy being made for the writer, row by row; never shares the picture's pixels, so no
  // press ever has to copy the picture because the writer holds it.
  TBitmapa FKopia;
  int FWiersz = 0;
  std::shared_ptr<TStan> FStan;
};
