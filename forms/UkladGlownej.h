// The toolbar window's layout: where each control stands, in client pixels at scale 1.
// Plain data without Qt, so that the window (forms/Glowny.cpp), its tests and the start-up
// benchmark's printer (bench/start/uklad.cpp) read one table instead of copies of the numbers.
#pragma once

namespace UkladGlownej {

struct TMiejsce {
  const char* Nazwa;
  int Lewo, Gora, Szerokosc, Wysokosc;
  // The middle pixel, where a person clicks.
  constexpr int SrodekX() const { return Lewo + Szerokosc / 2; }
  constexpr int SrodekY() const { return Gora + Wysokosc / 2; }
};

// The window's client size and its place before the picture window centres the pair.
constexpr int Szerokosc = 673, Wysokosc = 97;
constexpr int Lewo = 45, Gora = 370;

// The palette bank: seven palettes in one place (the chosen one on top), a tab under each,
// and a frame around the chosen tab.
constexpr int LewoPalety = 184, GoraPalety = 16, SzerokoscPalety = 302, WysokoscPalety = 47;
constexpr int BokKomorkiPalety = 15;  // one cell with its black line
constexpr TMiejsce Paleta(const char* nazwa) { return {nazwa, LewoPalety, GoraPalety, SzerokoscPalety, WysokoscPalety}; }
constexpr TMiejsce Zakladka(const char* nazwa, int lewo) { return {nazwa, lewo, 73, 31, 14}; }
constexpr TMiejsce Ramka(const char* nazwa, int lewo) { return {nazwa, lewo, 72, 33, 16}; }
constexpr TMiejsce Przycisk(const char* nazwa, int lewo, int gora) { return {nazwa, lewo, gora, 33, 33}; }

constexpr TMiejsce Zolta = Paleta("Zolta"), Pomaranczowa = Paleta("Pomaranczowa"), Czerwona = Paleta("Czerwona"),
                   Zielona = Paleta("Zielona"), Niebieska = Paleta("Niebieska"), Fioletowa = Paleta("Fioletowa"),
                   Szara = Paleta("Szara");
constexpr TMiejsce Zolty = Zakladka("Zolty", 185), Pomaranczowy = Zakladka("Pomaranczowy", 230),
                   Czerwony = Zakladka("Czerwony", 274), Zielony = Zakladka("Zielony", 319),
                   Niebieski = Zakladka("Niebieski", 363), Fioletowy = Zakladka("Fioletowy", 408),
                   Szary = Zakladka("Szary", 453);
constexpr TMiejsce RamkaZolta = Ramka("RamkaZolta", 184), RamkaPomaranczowa = Ramka("RamkaPomaranczowa", 229),
                   RamkaCzerwona = Ramka("RamkaCzerwona", 273), RamkaZielona = Ramka("RamkaZielona", 318),
                   RamkaNiebieska = Ramka("RamkaNiebieska", 362), RamkaFioletowa = Ramka("RamkaFioletowa", 407),
                   RamkaSzara = Ramka("RamkaSzara", 452);
// The tabs in the order of the palette families (yellow first, grey last).
constexpr TMiejsce Zakladki[] = {Zolty, Pomaranczowy, Czerwony, Zielony, Niebieski, Fioletowy, Szary};

// The two paint slots' previews (the left one overlaps the right one) and the swap arrow.
constexpr TMiejsce LewyPodglad{"LewyPodglad", 43, 24, 49, 33};
constexpr TMiejsce PrawyPodglad{"PrawyPodglad", 74, 40, 49, 33};
constexpr TMiejsce Zamien{"Zamien", 59, 56, 15, 15};

constexpr TMiejsce Rozdzielacz1{"Rozdzielacz1", 168, 0, 7, Wysokosc};
constexpr TMiejsce Rozdzielacz2{"Rozdzielacz2", 500, 0, 7, Wysokosc};

// The eight command buttons, two rows of four.
constexpr TMiejsce Otworz = Przycisk("Otworz", 512, 10), Zapisz = Przycisk("Zapisz", 552, 10),
                   Cofnij = Przycisk("Cofnij", 592, 10), WstawTekst = Przycisk("WstawTekst", 632, 10),
                   Narzedzia = Przycisk("Narzedzia", 512, 54), Informacje = Przycisk("Informacje", 552, 54),
                   Pomoc = Przycisk("Pomoc", 592, 54), Zamknij = Przycisk("Zamknij", 632, 54);

// Every control in stacking order: a later one lies above an earlier one (the window stacks them so).
constexpr TMiejsce Wszystkie[] = {
    RamkaSzara,   RamkaFioletowa, RamkaNiebieska, RamkaZielona, RamkaCzerwona, RamkaPomaranczowa, RamkaZolta,
    Czerwona,     Niebieska,      Zielona,        Fioletowa,    Szara,         PrawyPodglad,      Pomaranczowa,
    Zolty,        Pomaranczowy,   Zielony,        Niebieski,    Fioletowy,     Szary,             Czerwony,
    Zolta,        Rozdzielacz1,   Rozdzielacz2,   Otworz,       LewyPodglad,   Zapisz,            Cofnij,
    Zamien,       Zamknij,        WstawTekst,     Narzedzia,    Pomoc,         Informacje,
};

}  // namespace UkladGlownej
