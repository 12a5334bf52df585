// The rule for missing preconditions (tests/wspolne/PominPozaCI.h): with CI=true it fails the test,
// so a CI run cannot pass on skips. (The skip outside CI shows in the runs themselves.)
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "wspolne/PominPozaCI.h"

#ifndef _WIN32
namespace {

void BrakujeNarzedzia() { POMIN_POZA_CI("the tool " << 42 << " is missing"); }

// Sets CI for the scope and puts the old value back.
class TCI {
 public:
  explicit TCI(const char* wartosc) {
    if (const char* stara = std::getenv("CI")) FStara = stara, FByla = true;
    if (wartosc) setenv("CI", wartosc, 1);
    else unsetenv("CI");
  }
  ~TCI() {
    if (FByla) setenv("CI", FStara.c_str(), 1);
    else unsetenv("CI");
  }

 private:
  std::string FStara;
  bool FByla = false;
};

}  // namespace

TEST(PominPozaCI, WCIOznaczaFiasko) {
  {
    const TCI ci("true");
    EXPECT_TRUE(WCI());
    EXPECT_FATAL_FAILURE(BrakujeNarzedzia(), "the tool 42 is missing (with CI=true a missing precondition fails)");
  }
  for (const char* inne : {"false", "1", "TRUE", ""}) {
    const TCI ci(inne);
    EXPECT_FALSE(WCI()) << "CI=" << inne;
  }
  const TCI bez(nullptr);
  EXPECT_FALSE(WCI());
}
#endif
