// Failures of a command. A handler throws; the one error box catches and shows the message.
#pragma once
#include <stdexcept>
#include <string>

// A failure with a user-facing message in English (UTF-8); every such message has its row in the
// table of Komunikaty.cpp, which the error box shows in the interface language.
class EBlad : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A silent abort: ends the command and shows nothing.
class EAbort : public std::exception {
 public:
  const char* what() const noexcept override { return "Operation aborted"; }
};

// The text of the error box: a "." is appended when the last character sorts after ".".
inline std::string TekstBledu(std::string komunikat) {
  if (!komunikat.empty() && static_cast<unsigned char>(komunikat.back()) > '.') komunikat += '.';
  return komunikat;
}

// "Cannot open file %s" and the like: the one %s replaced by the argument.
inline std::string Format(const std::string& wzor, const std::string& argument) {
  std::string wynik = wzor;
  const auto miejsce = wynik.find("%s");
  if (miejsce != std::string::npos) wynik.replace(miejsce, 2, argument);
  return wynik;
}
