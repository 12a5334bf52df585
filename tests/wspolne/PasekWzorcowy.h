// The toolbar's controls where they must stand, written out by hand as literal numbers: the
// oracle that the window and forms/UkladGlownej.h are checked against, and the points the
// end-to-end tests click. Nothing here is computed from the program's own layout table, so a
// wrong value or two swapped controls there cannot pass by being copied here.
#pragma once

namespace PasekWzorcowy {

struct TMiejsce {
  const char* Nazwa;
  int Lewo, Gora, Szerokosc, Wysokosc;
  // The middle pixel, where a person clicks.
  constexpr int SrodekX() const { return Lewo + Szerokosc / 2; }
  constexpr int SrodekY() const { return Gora + Wysokosc / 2; }
};

// The client area and the place before the pair is centred.
constexpr int Szerokosc = 673, Wysokosc = 97;
constexpr int Lewo = 45, Gora = 370;

// Every control in creation order, bottom of the stack first, in client pixels.
constexpr TMiejsce Wszystkie[] = {
    {"RamkaSzara", 452, 72, 33, 16},
    {"RamkaFioletowa", 407, 72, 33, 16},
    {"RamkaNiebieska", 362, 72, 33, 16},
    {"RamkaZielona", 318, 72, 33, 16},
    {"RamkaCzerwona", 273, 72, 33, 16},
    {"RamkaPomaranczowa", 229, 72, 33, 16},
    {"RamkaZolta", 184, 72, 33, 16},
    {"Czerwona", 184, 16, 302, 47},
    {"Niebieska", 184, 16, 302, 47},
    {"Zielona", 184, 16, 302, 47},
    {"Fioletowa", 184, 16, 302, 47},
    {"Szara", 184, 16, 302, 47},
    {"PrawyPodglad", 74, 40, 49, 33},
    {"Pomaranczowa", 184, 16, 302, 47},
    {"Zolty", 185, 73, 31, 14},
    {"Pomaranczowy", 230, 73, 31, 14},
    {"Zielony", 319, 73, 31, 14},
    {"Niebieski", 363, 73, 31, 14},
    {"Fioletowy", 408, 73, 31, 14},
    {"Szary", 453, 73, 31, 14},
    {"Czerwony", 274, 73, 31, 14},
    {"Zolta", 184, 16, 302, 47},
    {"Rozdzielacz1", 168, 0, 7, 97},
    {"Rozdzielacz2", 500, 0, 7, 97},
    {"Otworz", 512, 10, 33, 33},
    {"LewyPodglad", 43, 24, 49, 33},
    {"Zapisz", 552, 10, 33, 33},
    {"Cofnij", 592, 10, 33, 33},
    {"Zamien", 59, 56, 15, 15},
    {"Zamknij", 632, 54, 33, 33},
    {"WstawTekst", 632, 10, 33, 33},
    {"Narzedzia", 512, 54, 33, 33},
    {"Pomoc", 592, 54, 33, 33},
    {"Informacje", 552, 54, 33, 33},
};

// A control of the table above by its name (a name missing there does not compile).
constexpr bool TaSamaNazwa(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}
constexpr TMiejsce Znajdz(const char* nazwa) {
  for (const TMiejsce& m : Wszystkie)
    if (TaSamaNazwa(m.Nazwa, nazwa)) return m;
  throw "no such control";
}

constexpr TMiejsce Otworz = Znajdz("Otworz"), Zapisz = Znajdz("Zapisz"), Cofnij = Znajdz("Cofnij"),
                   WstawTekst = Znajdz("WstawTekst"), Narzedzia = Znajdz("Narzedzia"),
                   Informacje = Znajdz("Informacje"), Pomoc = Znajdz("Pomoc"), Zamknij = Znajdz("Zamknij");
constexpr TMiejsce LewyPodglad = Znajdz("LewyPodglad"), PrawyPodglad = Znajdz("PrawyPodglad"),
                   Zamien = Znajdz("Zamien");
// The palette shown on top at start; a cell is 15 pixels with its black line.
constexpr TMiejsce Zolta = Znajdz("Zolta");
constexpr int BokKomorkiPalety = 15;
// The tabs in the order of the palette families, yellow first, grey last.
constexpr TMiejsce Zakladki[] = {Znajdz("Zolty"),     Znajdz("Pomaranczowy"), Znajdz("Czerwony"), Znajdz("Zielony"),
                                 Znajdz("Niebieski"), Znajdz("Fioletowy"),    Znajdz("Szary")};
constexpr TMiejsce Zielony = Znajdz("Zielony");

}  // namespace PasekWzorcowy
