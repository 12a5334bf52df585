// Prints the toolbar's layout table, one control a line: "name left top width height",
// so that shell scripts click the toolbar from the same table as the window and its tests.
#include <cstdio>

#include "UkladGlownej.h"

int main() {
  for (const auto& m : UkladGlownej::Wszystkie)
    std::printf("%s %d %d %d %d\n", m.Nazwa, m.Lewo, m.Gora, m.Szerokosc, m.Wysokosc);
  return 0;
}
