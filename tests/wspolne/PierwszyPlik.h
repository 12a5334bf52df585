// The settings file that the first close of the text dialog writes with the default settings and
// the Polish sample text, line for line.
#pragma once

inline const char* const PierwszyPlik =
    "[Czcionka]\n"
    "KolorTla=16777215\n"
    "KolorCzcionki=0\n"
    "Nazwa=Courier New\n"
    "Rozmiar=16\n"
    "ZestawZnakow=238\n"
    "Pogrubienie=0\n"
    "Pochylenie=0\n"
    "Podkreslenie=0\n"
    "Przekreslenie=0\n"
    "Tekst=Przykładowy tekst\n"
    "[Przyciski]\n"
    "GornyLewy=0\n"
    "GornySrodkowy=0\n"
    "GornyPrawy=0\n"
    "DolnyLewy=0\n"
    "DolnySrodkowy=1\n"
    "DolnyPrawy=0\n";
