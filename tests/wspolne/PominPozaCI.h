// The one rule for a test whose data, tool or rights are missing: outside CI it skips with the
// reason; with CI=true it fails, so a CI run can never pass on skips.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

inline bool WCI() {
  const char* ci = std::getenv("CI");
  return ci && std::strcmp(ci, "true") == 0;
}

// Use in a test body (it returns from the function it stands in); `powod` is anything that can be
// streamed, e.g. "pdfinfo is missing: " << sciezka.
#define POMIN_POZA_CI(powod)                                                  \
  do {                                                                        \
    std::ostringstream powod_;                                                \
    powod_ << powod;                                                          \
    if (WCI()) {                                                              \
      FAIL() << powod_.str() << " (with CI=true a missing precondition fails)"; \
    } else {                                                                  \
      GTEST_SKIP() << powod_.str();                                           \
    }                                                                         \
  } while (false)
