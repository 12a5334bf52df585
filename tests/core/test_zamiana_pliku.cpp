// TZamianaPliku, the one way every file the program writes over is replaced: a complete new
// file or the old one as it was, never a mix; nothing left beside the target either way.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ZamianaPliku.h"
#include "wspolne/FolderTymczasowy.h"

namespace fs = std::filesystem;

namespace {

class ZamianaPliku : public ::testing::Test {
 protected:
  void SetUp() override { FFolder = NowyFolderTymczasowy("pastelundia-zam-").string(); }
  void TearDown() override {
    std::error_code blad;
    fs::permissions(FFolder, fs::perms::owner_all, fs::perm_options::add, blad);
    fs::remove_all(FFolder, blad);
  }
  std::string Sciezka(const std::string& nazwa) const { return FFolder + "/" + nazwa; }
  static std::string Tresc(const std::string& plik) {
    std::ifstream f(fs::u8path(plik), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
  static void Zapisz(const std::string& plik, const std::string& tresc) {
    std::ofstream(fs::u8path(plik), std::ios::binary) << tresc;
  }
  // The names in the folder, sorted.
  std::vector<std::string> Nazwy() const {
    std::vector<std::string> nazwy;
    for (const auto& w : fs::directory_iterator(FFolder)) nazwy.push_back(w.path().filename().u8string());
    std::sort(nazwy.begin(), nazwy.end());
    return nazwy;
  }
  std::string FFolder;
};

// A new target and an old one, written beside or in place, finished or given up part-way.
TEST_F(ZamianaPliku, CalyNowyAlboStaryJakByl) {
  const struct {
    const char* Opis;
    bool Stary;  // the target exists before
    TZamianaPliku::TNowy Nowy;
    bool Zatwierdzony;
    bool Beside;  // while it is written, the target is not the file written
  } przypadki[] = {
      {"new, beside, committed", false, TZamianaPliku::nwObok, true, true},
      {"new, beside, given up", false, TZamianaPliku::nwObok, false, true},
      {"new, in place, committed", false, TZamianaPliku::nwWMiejscu, true, false},
      {"new, in place, given up", false, TZamianaPliku::nwWMiejscu, false, false},
      {"old, committed", true, TZamianaPliku::nwWMiejscu, true, true},
      {"old, given up", true, TZamianaPliku::nwObok, false, true},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.Opis);
    const std::string cel = Sciezka("obraz ż.bmp");
    fs::remove(fs::u8path(cel));
    if (p.Stary) Zapisz(cel, "the old file, whole");
    {
      TZamianaPliku zamiana;
      ASSERT_EQ(zamiana.Otworz(cel, p.Nowy), TZamianaPliku::zpOtwarty);
      EXPECT_EQ(zamiana.Pisany() != cel, p.Beside);
      if (p.Beside) {
        EXPECT_EQ(fs::u8path(zamiana.Pisany()).filename().u8string().rfind(".obraz ż.bmp.", 0), 0u);
      }
      const TZamianaPliku::TKawalek kawalki[] = {{"new ", 4}, {"pieces", 6}};
      ASSERT_TRUE(zamiana.Pisz("the ", 4));
      ASSERT_TRUE(zamiana.Pisz(kawalki, 2));
      if (p.Stary) {
        EXPECT_EQ(Tresc(cel), "the old file, whole") << "the old file touched before the end";
      }
      if (p.Zatwierdzony) {
        ASSERT_TRUE(zamiana.Zatwierdz());
      }
    }
    if (p.Zatwierdzony) {
      EXPECT_EQ(Tresc(cel), "the new pieces");
    } else if (p.Stary) {
      EXPECT_EQ(Tresc(cel), "the old file, whole");
    }
    EXPECT_EQ(Nazwy(), p.Zatwierdzony || p.Stary ? std::vector<std::string>{"obraz ż.bmp"} : std::vector<std::string>{})
        << "a file left beside, or a half-written one";
  }
}

// A writer that opens the file by name (a printer): it writes the new file, the commit flushes it.
TEST_F(ZamianaPliku, PisarzPoNazwie) {
  const std::string cel = Sciezka("wydruk.pdf");
  Zapisz(cel, "old");
  TZamianaPliku zamiana;
  ASSERT_EQ(zamiana.Otworz(cel), TZamianaPliku::zpOtwarty);
  zamiana.Zamknij();
  Zapisz(zamiana.Pisany(), "printed by another");
  ASSERT_TRUE(zamiana.Zatwierdz());
  EXPECT_EQ(Tresc(cel), "printed by another");
  EXPECT_EQ(Nazwy(), std::vector<std::string>{"wydruk.pdf"});
  EXPECT_FALSE(zamiana.Zatwierdz()) << "nothing left to commit";
}

// What cannot be replaced: a folder named as the target, a missing folder.
TEST_F(ZamianaPliku, NieDoZastapienia) {
  fs::create_directory(fs::u8path(Sciezka("folder")));
  TZamianaPliku zamiana;
  EXPECT_EQ(zamiana.Otworz(Sciezka("folder")), TZamianaPliku::zpNieZwykly);
  EXPECT_EQ(zamiana.Otworz(Sciezka("brak/plik.ini")), TZamianaPliku::zpBlad);
  EXPECT_EQ(zamiana.Otworz(Sciezka("brak/plik.ini"), TZamianaPliku::nwWMiejscu), TZamianaPliku::zpBlad);
  EXPECT_FALSE(zamiana.Pisz("x", 1));
  EXPECT_FALSE(zamiana.Zatwierdz());
  EXPECT_EQ(Nazwy(), std::vector<std::string>{"folder"});
}

#ifndef _WIN32
// POSIX: the permissions stay, a link stays a link (also one to a file not there yet), a pipe is
// left alone, and a read-only file is not replaced by a user who may not write it.
TEST_F(ZamianaPliku, UprawnieniaDowiazaniaIPotoki) {
  const std::string cel = Sciezka("cel.bmp"), lacze = Sciezka("lacze.bmp");
  Zapisz(cel, "old");
  ASSERT_EQ(::chmod(cel.c_str(), 0640), 0);
  fs::create_symlink("cel.bmp", lacze);
  TZamianaPliku zamiana;
  ASSERT_EQ(zamiana.Otworz(lacze), TZamianaPliku::zpOtwarty);
  ASSERT_TRUE(zamiana.Pisz("new", 3) && zamiana.Zatwierdz());
  EXPECT_TRUE(fs::is_symlink(lacze));
  EXPECT_EQ(Tresc(cel), "new");
  struct stat s {};
  ASSERT_EQ(::stat(cel.c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 07777, 0640u);

  // Permissions named by the caller win over the old file's (a thumbnail is the user's alone).
  ASSERT_EQ(zamiana.Otworz(cel, TZamianaPliku::nwObok, 0600), TZamianaPliku::zpOtwarty);
  ASSERT_TRUE(zamiana.Pisz("own", 3) && zamiana.Zatwierdz());
  ASSERT_EQ(::stat(cel.c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 07777, 0600u);

  const std::string wiszace = Sciezka("wiszace.bmp");
  fs::create_symlink("jeszcze-nie.bmp", wiszace);
  ASSERT_EQ(zamiana.Otworz(wiszace, TZamianaPliku::nwWMiejscu), TZamianaPliku::zpOtwarty);
  ASSERT_TRUE(zamiana.Pisz("made", 4) && zamiana.Zatwierdz());
  EXPECT_TRUE(fs::is_symlink(wiszace));
  EXPECT_EQ(Tresc(Sciezka("jeszcze-nie.bmp")), "made");

  const std::string kolejka = Sciezka("kolejka");
  ASSERT_EQ(::mkfifo(kolejka.c_str(), 0600), 0);
  EXPECT_EQ(zamiana.Otworz(kolejka), TZamianaPliku::zpNieZwykly);
  EXPECT_TRUE(fs::is_fifo(kolejka));

  // Root may write anything: the read-only case is tried as the user "nobody".
  const std::string tylko = Sciezka("tylko.ini");
  Zapisz(tylko, "kept");
  ASSERT_EQ(::chmod(tylko.c_str(), 0444), 0);
  ASSERT_EQ(::chmod(FFolder.c_str(), 0777), 0);
  auto proba = [&] {
    TZamianaPliku z;
    return z.Otworz(tylko) == TZamianaPliku::zpBlad ? 0 : 1;
  };
  if (::geteuid() == 0) {
    const pid_t dziecko = ::fork();
    ASSERT_GE(dziecko, 0);
    if (dziecko == 0) {
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
      ::_exit(proba());
    }
    int stan = 0;
    ASSERT_EQ(::waitpid(dziecko, &stan, 0), dziecko);
    ASSERT_TRUE(WIFEXITED(stan));
    EXPECT_EQ(WEXITSTATUS(stan), 0) << "1: opened anyway, 3: cannot become nobody";
  } else {
    EXPECT_EQ(proba(), 0);
  }
  EXPECT_EQ(Tresc(tylko), "kept");
  EXPECT_EQ(Nazwy(), (std::vector<std::string>{"cel.bmp", "jeszcze-nie.bmp", "kolejka", "lacze.bmp", "tylko.ini",
                                               "wiszace.bmp"}));
}
#endif

}  // namespace
