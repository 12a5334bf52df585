// Every message the program shows, in its three languages. A failure carries the English text
// (core and io know no language); the error box turns it into the interface language here.
#pragma once
#include <cstddef>
#include <string>

#include "Jezyk.h"

// One message: the English text as the code writes it, with "%s" where an argument goes (a file
// name, a size, or a nested message such as the reason a PNG file cannot be read), and the same
// message in Polish and Italian with the arguments in the same order.
struct TKomunikat {
  const char* Angielski;
  const char* Polski;
  const char* Wloski;
};

// The table, in the order the README lists it.
const TKomunikat* Komunikaty(std::size_t& ile);

// The message in the language: the row whose English text it matches, its arguments carried
// over (a nested message translated in turn). A message of no row is returned as it is, and so
// is every message in English.
std::string KomunikatWJezyku(const std::string& angielski, TJezyk jezyk);
