// The rule for the shared test pictures (PngSuite, BMP Suite in ../shared/testdata): outside CI a
// missing folder skips the test with a message; with CI=true it fails the test, so a CI run
// without the pictures can never pass on skips.
#pragma once
#include <filesystem>
#include <string>

#include "PominPozaCI.h"

// Empty when the folder is there, else the message.
inline std::string BrakDanychTestowych(const std::string& folder) {
  std::error_code blad;
  if (std::filesystem::is_directory(folder, blad)) return {};
  return "test pictures not found in " + folder + " (../shared/testdata)";
}

// Use at the top of a test body (it returns from it).
#define WYMAGAJ_DANYCH_TESTOWYCH(folder) \
  if (const std::string brak_ = BrakDanychTestowych(folder); !brak_.empty()) POMIN_POZA_CI(brak_)
