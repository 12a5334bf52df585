// The message of the program's failure (EBlad) that a call ends with, for tests of what the
// child is told; empty when the call succeeds.
#pragma once
#include <string>

#include "Bledy.h"

template <class F>
std::string Blad(F&& f) {
  try {
    f();
  } catch (const EBlad& e) {
    return e.what();
  }
  return {};
}
