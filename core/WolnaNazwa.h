// The name a save offers: one that is free in the folder, so that Enter never replaces a picture.
// Names are UTF-8; the folder's names are compared exactly, the extension without regard to case.
#pragma once
#include <string>
#include <vector>

// The stem a page's name gives: "Kot 3" -> "Kot", so that saving a numbered picture again goes on
// counting instead of growing "Kot 3 1". A name that is only a number, or has none, stays as it is.
std::string PodstawaNazwy(const std::string& nazwa);

// "<stem> N<extension>" with N one above the highest number any picture of that stem holds in the
// folder, whatever its type (so "Kot 2.bmp" and "Kot 2.png" never stand side by side), and above
// any name in `nazwy` that equals the result (a folder, another file). The unnumbered stem counts as 0.
// `rozszerzenie` has its dot: ".png". `nazwy`: the names in the folder.
std::string WolnaNazwa(const std::string& podstawa, const std::string& rozszerzenie,
                       const std::vector<std::string>& nazwy);
