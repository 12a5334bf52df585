/*
 * Writes a file, usually under a provisional name, and swaps it in at the end, with one full set
 * of methods for Windows and one for POSIX that keep the same states. Otworz creates the file,
 * Pisz appends to it, and Zatwierdz closes it and moves it over FCel, unless it was made in place.
 * The open handle and FAktywny are separate: the handle can be gone while the file still waits for
 * Zatwierdz or Porzuc, which lets another writer fill it by name. While FAktywny is set, Porzuc
 * deletes the file FPisany names.
 */
#include "ZamianaPliku.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace {

#ifdef _WIN32
constexpr char Separatory[] = "/\\";
#else
constexpr char Separatory[] = "/";
#endif

// Gives a folder usable as a path prefix: "a/b.png" gives "a", "b.png" gives "." and "/b.png"
// keeps the slash.
std::string Folder(const std::string& sciezka) {
  const std::size_t p = sciezka.find_last_of(Separatory);
  if (p == std::string::npos) return ".";
  return p == 0 ? sciezka.substr(0, 1) : sciezka.substr(0, p);
}

std::string NazwaPliku(const std::string& sciezka) {
  const std::size_t p = sciezka.find_last_of(Separatory);
  return p == std::string::npos ? sciezka : sciezka.substr(p + 1);
}

std::uint32_t NumerProcesu() {
#ifdef _WIN32
  return static_cast<std::uint32_t>(GetCurrentProcessId());
#else
  return static_cast<std::uint32_t>(::getpid());
#endif
}

// ".NAME.XXXXXXXX" beside the target: hidden, and different for every try of every process.
std::string Tymczasowy(const std::string& cel) {
  static std::atomic<std::uint32_t> licznik{0};
  std::uint64_t x = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  // The process number fills the upper half, and the counter, stepped even when the clock reads
  // the same, separates calls within one process.
  x ^= (std::uint64_t{NumerProcesu()} << 32) ^ (std::uint64_t{++licznik} * 0x9E3779B97F4A7C15ull);
  // Only the low 32 bits become digits, so the upper half has to be folded down first, or the
  // process number would never reach the name.
  x ^= x >> 29;
  x *= 0xBF58476D1CE4E5B9ull;
  x ^= x >> 32;
  static const char Cyfry[] = "0123456789abcdef";
  std::string sufiks(8, '0');
  for (int i = 0; i < 8; ++i) sufiks[std::size_t(i)] = Cyfry[(x >> (4 * i)) & 15];
  return Folder(cel) + "/." + NazwaPliku(cel) + "." + sufiks;
}

#ifndef _WIN32
// The file a path names, links followed, also to a file that does not exist yet.
std::string BezDowiazan(std::string sciezka) {
  // The bound ends a cycle such as a -> b -> a; a missing file fails lstat and so comes back as
  // the path itself.
  for (int glebokosc = 0; glebokosc < 40; ++glebokosc) {
    struct stat s {};
    if (::lstat(sciezka.c_str(), &s) != 0 || !S_ISLNK(s.st_mode)) break;
    std::vector<char> bufor(PATH_MAX + 1);
    const ssize_t n = ::readlink(sciezka.c_str(), bufor.data(), bufor.size() - 1);
    if (n <= 0) break;
    std::string cel(bufor.data(), static_cast<std::size_t>(n));
    // A relative link counts from its own folder, not the working directory: "/p/a" holding "b/c"
    // leads to "/p/b/c".
    if (cel[0] != '/') cel = Folder(sciezka) + "/" + cel;
    sciezka = cel;
  }
  return sciezka;
}
#endif

}  // namespace

TZamianaPliku::~TZamianaPliku() { Porzuc(); }

#ifdef _WIN32

namespace {
std::filesystem::path Sciezka(const std::string& utf8) { return std::filesystem::u8path(utf8); }
HANDLE Uchwyt(void* u) { return static_cast<HANDLE>(u); }
}  // namespace

bool TZamianaPliku::Otwarty() const { return FUchwyt != nullptr; }

TZamianaPliku::TWynik TZamianaPliku::Otworz(const std::string& cel, TNowy nowy, int) {
  // An earlier file not yet committed is removed while FPisany still names it.
  Porzuc();
  FCel = cel;
  const DWORD atrybuty = GetFileAttributesW(Sciezka(FCel).c_str());
  const bool jest = atrybuty != INVALID_FILE_ATTRIBUTES;
  if (jest && (atrybuty & FILE_ATTRIBUTE_DIRECTORY)) return zpNieZwykly;
  // A read-only file stays as it is, as Windows' own functions leave it.
  if (jest && (atrybuty & FILE_ATTRIBUTE_READONLY)) return zpBlad;
  if (!jest && nowy == nwWMiejscu) {
    const HANDLE u = CreateFileW(Sciezka(FCel).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (u != INVALID_HANDLE_VALUE) {
      FUchwyt = u;
      FPisany = FCel;
      FWMiejscu = FAktywny = true;
      return zpOtwarty;
    }
    // When the target appeared since the check above, it is replaced through a temporary file;
    // other errors end here.
    if (GetLastError() != ERROR_FILE_EXISTS) return zpBlad;
  }
  for (int proba = 0; proba < 100; ++proba) {
    const std::string pisany = Tymczasowy(FCel);
    const HANDLE u = CreateFileW(Sciezka(pisany).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (u != INVALID_HANDLE_VALUE) {
      FUchwyt = u;
      FPisany = pisany;
      FWMiejscu = false;
      FAktywny = true;
      return zpOtwarty;
    }
    if (GetLastError() != ERROR_FILE_EXISTS) break;
  }
  return zpBlad;
}

bool TZamianaPliku::Pisz(const void* dane, std::size_t ile) {
  const char* p = static_cast<const char*>(dane);
  while (ile > 0) {
    if (!Otwarty()) return false;
    DWORD n = 0;
    // WriteFile takes a 32-bit count, so 3 GiB goes out in at least three calls.
    const auto kawalek = static_cast<DWORD>(std::min<std::size_t>(ile, std::size_t{1} << 30));
    if (!WriteFile(Uchwyt(FUchwyt), p, kawalek, &n, nullptr) || n == 0) return false;
    p += n;
    ile -= n;
  }
  return true;
}

bool TZamianaPliku::Pisz(const TKawalek* kawalki, std::size_t ile) {
  for (std::size_t i = 0; i < ile; ++i)
    if (!Pisz(kawalki[i].Dane, kawalki[i].Ile)) return false;
  return true;
}

bool TZamianaPliku::Zamknij(bool synchronizuj) {
  // A flush needs a handle, so a file already let go is opened again; this fails while another
  // writer still holds it open for writing.
  if (!FUchwyt && synchronizuj && FAktywny) {
    const HANDLE u = CreateFileW(Sciezka(FPisany).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (u == INVALID_HANDLE_VALUE) return false;
    FUchwyt = u;
  }
  if (!FUchwyt) return true;
  bool dobrze = !synchronizuj || FlushFileBuffers(Uchwyt(FUchwyt));
  // CloseHandle stands first so that it runs even after a failed flush.
  dobrze = CloseHandle(Uchwyt(FUchwyt)) && dobrze;
  FUchwyt = nullptr;
  return dobrze;
}

bool TZamianaPliku::Zatwierdz() {
  if (!FAktywny) return false;
  bool dobrze = Zamknij(!FWMiejscu);
  // The handle is closed by now; Windows would not move a file held open without delete sharing.
  if (dobrze && !FWMiejscu)
    dobrze = MoveFileExW(Sciezka(FPisany).c_str(), Sciezka(FCel).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  if (!dobrze) {
    // FAktywny is still set, so this deletes the new file, which for one written in place is the
    // target itself.
    Porzuc();
    return false;
  }
  FAktywny = false;
  return true;
}

void TZamianaPliku::Porzuc() {
  Zamknij(false);
  if (FAktywny) DeleteFileW(Sciezka(FPisany).c_str());
  FAktywny = false;
}

#else

bool TZamianaPliku::Otwarty() const { return FUchwyt >= 0; }

TZamianaPliku::TWynik TZamianaPliku::Otworz(const std::string& cel, TNowy nowy, int uprawnienia) {
  Porzuc();
  // Links are resolved first because rename would replace the link itself; the temporary file then
  // lies in the folder of the real file, as rename cannot cross file systems.
  FCel = BezDowiazan(cel);
  struct stat stary {};
  const bool jest = ::stat(FCel.c_str(), &stary) == 0;
  // Renaming over a device or a pipe would turn it into a file.
  if (jest && !S_ISREG(stary.st_mode)) return zpNieZwykly;
  // What this user may not write is not replaced either (root may write anything).
  if (jest && ::access(FCel.c_str(), W_OK) != 0) return zpBlad;
  if (!jest && nowy == nwWMiejscu) {
    const int u = ::open(FCel.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (u >= 0) {
      FUchwyt = u;
      FPisany = FCel;
      FWMiejscu = FAktywny = true;
      if (uprawnienia >= 0) (void)::fchmod(u, static_cast<mode_t>(uprawnienia));
      return zpOtwarty;
    }
    // The name appeared meanwhile: then it is a replacement.
    if (errno != EEXIST) return zpBlad;
  }
  for (int proba = 0; proba < 100; ++proba) {
    const std::string pisany = Tymczasowy(FCel);
    // Created with the usual permissions (the umask's), then given the old file's.
    const int u = ::open(pisany.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (u >= 0) {
      FUchwyt = u;
      FPisany = pisany;
      FWMiejscu = false;
      FAktywny = true;
      if (uprawnienia >= 0)
        (void)::fchmod(u, static_cast<mode_t>(uprawnienia));
      else if (jest)
        (void)::fchmod(u, stary.st_mode & 07777);
      return zpOtwarty;
    }
    if (errno != EEXIST) break;
  }
  return zpBlad;
}

bool TZamianaPliku::Pisz(const void* dane, std::size_t ile) {
  const char* p = static_cast<const char*>(dane);
  while (ile > 0) {
    if (!Otwarty()) return false;
    const ssize_t n = ::write(FUchwyt, p, std::min<std::size_t>(ile, std::size_t{1} << 30));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    ile -= static_cast<std::size_t>(n);
  }
  return true;
}

bool TZamianaPliku::Pisz(const TKawalek* kawalki, std::size_t ile) {
  // writev takes at most IOV_MAX pieces, so longer lists go in groups that reuse this array.
  std::vector<iovec> wektor(std::min<std::size_t>(ile, IOV_MAX));
  while (ile > 0) {
    if (!Otwarty()) return false;
    const std::size_t n = std::min<std::size_t>(ile, wektor.size());
    for (std::size_t i = 0; i < n; ++i) wektor[i] = {const_cast<void*>(kawalki[i].Dane), kawalki[i].Ile};
    iovec* od = wektor.data();
    std::size_t zostalo = n;
    while (zostalo > 0) {
      const ssize_t zapisane = ::writev(FUchwyt, od, static_cast<int>(std::min<std::size_t>(zostalo, IOV_MAX)));
      if (zapisane < 0 && errno == EINTR) continue;
      if (zapisane <= 0) return false;
      // Skip what was written; a piece written in part goes on from where it stopped.
      auto reszta = static_cast<std::size_t>(zapisane);
      while (zostalo > 0 && reszta >= od->iov_len) reszta -= od->iov_len, ++od, --zostalo;
      // With pieces of 10, 20 and 30 bytes and 25 written, the first is dropped, reszta becomes
      // 15, and the second goes on at byte 15 with 5 left.
      if (zostalo > 0) od->iov_base = static_cast<char*>(od->iov_base) + reszta, od->iov_len -= reszta;
    }
    kawalki += n;
    ile -= n;
  }
  return true;
}

bool TZamianaPliku::Zamknij(bool synchronizuj) {
  if (FUchwyt < 0 && synchronizuj && FAktywny) {
    FUchwyt = ::open(FPisany.c_str(), O_RDWR | O_CLOEXEC);
    if (FUchwyt < 0) return false;
  }
  if (FUchwyt < 0) return true;
  // fsync covers the file's data whichever descriptor wrote it, so a reopened file filled by
  // another writer is flushed too.
  bool dobrze = !synchronizuj || ::fsync(FUchwyt) == 0;
  dobrze = ::close(FUchwyt) == 0 && dobrze;
  FUchwyt = -1;
  return dobrze;
}

bool TZamianaPliku::Zatwierdz() {
  if (!FAktywny) return false;
  bool dobrze = Zamknij(!FWMiejscu);
  if (dobrze && !FWMiejscu) dobrze = ::rename(FPisany.c_str(), FCel.c_str()) == 0;
  if (!dobrze) {
    Porzuc();
    return false;
  }
  FAktywny = false;
  if (FWMiejscu) return true;
  // The rename itself lasts once the folder is on the disk.
  const int folder = ::open(Folder(FCel).c_str(), O_RDONLY | O_CLOEXEC);
  // The target has already changed here, so a folder that cannot be opened does not turn the
  // result into false.
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

void TZamianaPliku::Porzuc() {
  Zamknij(false);
  if (FAktywny) ::unlink(FPisany.c_str());
  FAktywny = false;
}

#endif

// Flushing is left to Zatwierdz, and FAktywny stays set.
void TZamianaPliku::Zamknij() { Zamknij(false); }
