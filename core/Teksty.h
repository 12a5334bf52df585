// Every text of the windows, dialogs and menus, one table per interface language. The messages
// of failures live in Komunikaty; the texts here are the controls' captions, hints and titles.
// A window reads the table of the language it was built in, once, when it sets its texts.
#pragma once
#include <string>

#include "Jezyk.h"

// The toolbar: its buttons' hints and the tools menu.
struct TTekstyGlownej {
  std::string Zamien, Otworz, Zapisz, Cofnij, WstawTekst, Narzedzia, Informacje, Pomoc, Zamknij;
  std::string Kopiuj, Wklej, Drukuj, Przygotuj;
};

// The help document of the language, and the box that says it is missing: its text (the message
// "Can't find Help.txt file!" of Komunikaty, in the language) and its caption. The toolbar's and
// the About dialog's Help buttons both read these.
struct TTekstyPomocy {
  std::string Plik, Brak, TytulBledu;
};

// The open and save dialogs: the file types' names (the patterns are the same in every language),
// the side bar's places, the grid button's hint, the question before a file is replaced (Pytanie
// holds %1 for the file's name) and the name a save offers when no page was opened.
struct TTekstyPlikow {
  std::string WszystkieObrazki, Bitmapy, PlikiPNG, JPEG, WebP, PDF;
  std::string BitmapaZapisu, PlikPNGZapisu;
  std::string Strony, FolderDziecka, PodpowiedzSiatki;
  std::string TytulZastapienia, PytanieZastapienia, WPliku, Nowy, Tak, Nie;
  std::string Obrazek;
};

// The offer of a picture left by a program that did not end normally, said to a child: what the
// picture is and what yes does.
struct TTekstyOdzyskania {
  std::string Pytanie, Tak, Nie;
};

// The text dialog; Przyklad is the sample text, the settings' default.
struct TTekstyTekstowej {
  std::string Tytul, Przyklad, Czcionka, KolorCzcionki, KolorTla, OK, Anuluj, Pozycja;
};

// The About dialog. The translator's panel has a hint only where TlumaczPodpowiedz is not empty.
struct TTekstyInformacyjnej {
  std::string Tytul, Copyrights, Licencja;
  int GoraLicencji = 0;  // the notice's top, which its length in the language decides
  std::string Tlumacz, TlumaczPodpowiedz, Mail, Strona, StronaPodpowiedz, OK, Pomoc;
};

// The font dialog, as the classic dialog words it.
struct TTekstyCzcionki {
  std::string Tytul, Czcionka, Styl, Rozmiar, Efekty, Przekreslenie, Podkreslenie, Kolor, Przyklad, Skrypt, Wlasny;
  std::string Style[4];
  std::string Kolory[16];
  // In the order of the character-set bytes of the dialog's script list.
  std::string Skrypty[16];
};

// The PDF book's page chooser.
struct TTekstyWyboruStrony {
  std::string Tytul, Pytanie, Otworz, Anuluj;
};

struct TTeksty {
  TTekstyGlownej Glowna;
  TTekstyPomocy Pomoc;
  TTekstyPlikow Pliki;
  TTekstyOdzyskania Odzyskanie;
  TTekstyTekstowej Tekstowa;
  TTekstyInformacyjnej Informacyjna;
  TTekstyCzcionki Czcionka;
  TTekstyWyboruStrony WyborStrony;
};

// The table of the language; Polish holds the texts of the window layouts.
const TTeksty& Teksty(TJezyk jezyk);
