// A fresh folder under the system's temporary folder, made with std::filesystem alone so that
// the same tests build for POSIX and for Windows.
#pragma once
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

inline std::filesystem::path NowyFolderTymczasowy(const std::string& przedrostek) {
  std::random_device zrodlo;
  std::mt19937_64 losowe(zrodlo());
  for (int proba = 0; proba < 100; ++proba) {
    const auto folder = std::filesystem::temp_directory_path() / (przedrostek + std::to_string(losowe() % 1000000007u));
    // create_directory is false when the folder was already there: someone else's, try again.
    if (std::filesystem::create_directory(folder)) return folder;
  }
  throw std::runtime_error("no temporary folder could be made");
}
