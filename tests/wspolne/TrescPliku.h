// A file read whole, for tests that check what the program wrote; without Qt, so that the core
// tests and their Windows build share it.
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// The file's bytes, empty when it cannot be read.
inline std::string TrescPliku(const std::filesystem::path& sciezka) {
  std::ifstream plik(sciezka, std::ios::binary);
  return {std::istreambuf_iterator<char>(plik), std::istreambuf_iterator<char>()};
}
