// Replacing a file whole, so that a failure at any point leaves the old file as it was: the new
// contents go into a file of their own beside the target, which is flushed to the disk and then
// moved over the target in one step (rename on POSIX, MoveFileExW on Windows). One rule for every
// file the program writes over: pictures, printed PDF files, the settings file.
//
//   TZamianaPliku zamiana;
//   if (zamiana.Otworz(cel) != TZamianaPliku::zpOtwarty) ...  // nothing was created
//   zamiana.Pisz(dane, ile);                                   // or a writer fills Pisany() by name
//   if (!zamiana.Zatwierdz()) ...                              // the old file stays as it was
//   (destroyed before Zatwierdz: the new file goes, the old one stays)
//
// Paths are UTF-8 on every platform (wide paths on Windows). A link is followed: the file it
// names is replaced and the link stays. The new file gets the old one's permissions. The
// temporary file is ".NAME.XXXXXXXX" beside the target, made with exclusive creation.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

class TZamianaPliku {
 public:
  enum TWynik {
    zpOtwarty,    // ready to be written
    zpNieZwykly,  // the target exists and is no regular file (a folder, a device, a pipe): left alone
    zpBlad        // the target may not be written (read-only), or nothing could be created beside it
  };
  // For a target that does not exist yet: write beside it all the same, or write the file in its
  // place (there is nothing to lose, so nothing to wait for; it is removed again on failure).
  enum TNowy { nwObok, nwWMiejscu };

  TZamianaPliku() = default;
  ~TZamianaPliku();
  TZamianaPliku(const TZamianaPliku&) = delete;
  TZamianaPliku& operator=(const TZamianaPliku&) = delete;

  // uprawnienia: the POSIX permission bits the new file gets (a thumbnail: 0600), or -1 for the
  // old file's (the umask's for a new one); Windows has none to give.
  TWynik Otworz(const std::string& cel, TNowy nowy = nwObok, int uprawnienia = -1);
  // The file being written (UTF-8): for a writer that opens it by name itself, after Zamknij.
  const std::string& Pisany() const { return FPisany; }

  // False when not everything could be written (the disk full, a limit reached).
  bool Pisz(const void* dane, std::size_t ile);
  // Many pieces in order, with as few system calls as the platform allows (picture rows).
  struct TKawalek {
    const void* Dane;
    std::size_t Ile;
  };
  bool Pisz(const TKawalek* kawalki, std::size_t ile);
  // Lets go of the file so that another writer may open Pisany() by name; Zatwierdz opens it again.
  void Zamknij();

  // The new file, flushed to the disk, takes the target's place (a file written in place is only
  // closed). False, with the new file removed and the old one as it was, on any failure.
  bool Zatwierdz();
  // The new file goes; the old one stays. Nothing more can be written.
  void Porzuc();

 private:
  bool Otwarty() const;
  bool Zamknij(bool synchronizuj);

  std::string FPisany, FCel;
  bool FWMiejscu = false;
  bool FAktywny = false;  // a file was created and is neither committed nor removed
#ifdef _WIN32
  void* FUchwyt = nullptr;  // HANDLE; null when closed
#else
  int FUchwyt = -1;
#endif
};
