/*
 * Builds the full set of interface texts for Polish, English and Italian, and hands out the set
 * for a requested language. Three builder functions each fill one TTeksty: short groups by
 * position in a braced list, the file and information texts by field name. Teksty keeps the
 * results in one static array, so callers share the same tables and get a reference rather than
 * building their own. A text added to one builder needs its counterpart at the same place in the
 * other two.
 */
#include "Teksty.h"

#include "Autor.h"
#include "Komunikaty.h"

namespace {

// The English wording doubles as the key: the three builders pass this same constant to
// KomunikatWJezyku and differ only in the language argument. Rewording it changes what is asked
// for in every language, not just the English text.
constexpr char BrakPomocy[] = "Can't find Help.txt file!";

TTeksty Polskie() {
  TTeksty t;
  // Filled by position, so the thirteen strings must keep this order in all three languages. Two
  // swapped strings would still compile and simply turn up in each other's place.
  t.Glowna = {"Zamień kolory i style", "Otwórz", "Zapisz", "Cofnij", "Wstaw tekst", "Narzędzia", "Informacje",
              "Pomoc", "Zamknij", "Kopiuj", "Wklej", "Drukuj…", "Przygotowuj strony do kolorowania"};
  // The help file's name differs by language (Pomoc.txt, Help.txt, Aiuto.txt), so it stands here
  // beside the message for when it is missing and that message's title.
  t.Pomoc = {"Pomoc.txt", KomunikatWJezyku(BrakPomocy, jzPolski), "Błąd"};
  TTekstyPlikow& p = t.Pliki;
  p.WszystkieObrazki = "Wszystkie obrazki";
  p.Bitmapy = "Bitmapy";
  p.PlikiPNG = "Pliki PNG";
  p.JPEG = "Zdjęcia i obrazki JPEG";
  p.WebP = "Obrazki WebP";
  p.PDF = "Dokumenty PDF";
  p.BitmapaZapisu = "Bitmapa";
  p.PlikPNGZapisu = "Plik PNG";
  p.Strony = "Kolorowanki";
  p.FolderDziecka = "Moje obrazki";
  p.PodpowiedzSiatki = "Duże obrazki";
  p.TytulZastapienia = "Pastelundia";
  // %1 marks where the picture's name goes and has to survive translation unchanged, while the
  // quotation marks around it follow each language's own usage.
  p.PytanieZastapienia = "Obrazek „%1” już jest w tym folderze. Zastąpić go nowym?";
  p.WPliku = "Teraz w pliku";
  p.Nowy = "Nowy obrazek";
  p.Tak = "Tak";
  p.Nie = "Nie";
  p.Obrazek = "Obrazek";
  t.Odzyskanie = {"Ten obrazek nie był zapisany, kiedy program ostatnio się zamknął. Przywrócić go?", "Tak", "Nie"};
  t.Tekstowa = {"Wstaw tekst", "Przykładowy tekst", "Czcionka", "Kolor czcionki", "Kolor tła", "OK", "Anuluj",
                "Pozycja"};
  TTekstyInformacyjnej& i = t.Informacyjna;
  i.Tytul = "Informacje";
  i.Copyrights = Autor::CopyrightPolski;
  i.Licencja = Autor::LicencjaPolska;
  i.GoraLicencji = 4;
  // The left side is made a std::string first, because two plain C strings cannot be joined with
  // +.
  i.Tlumacz = std::string("Oryginalna wersja językowa: ") + Autor::AutorWersjiPolskiej;
  i.Mail = "Napisz do mnie";
  i.Strona = "Odwiedź moją stronę";
  i.StronaPodpowiedz = Autor::StronaBezSchematu;
  i.OK = "OK";
  i.Pomoc = "Pomoc";
  // After eleven single labels come three nested lists: 4 styles, 16 colours and 16 scripts. Their
  // order is the same in each language, for instance Czerwony, Red and Rosso are all tenth among
  // the colours, so an entry may be reworded but not moved, dropped or sorted alphabetically.
  t.Czcionka = {"Czcionka", "Czcionka:", "Styl czcionki:", "Rozmiar:", "Efekty", "Przekreślenie", "Podkreślenie",
                "Kolor:", "Przykład", "Skrypt:", "Niestandardowy",
                {"Zwykły", "Kursywa", "Pogrubiony", "Pogrubiona kursywa"},
                {"Czarny", "Bordowy", "Zielony", "Oliwkowy", "Granatowy", "Fioletowy", "Morski", "Szary", "Srebrny",
                 "Czerwony", "Limonkowy", "Żółty", "Niebieski", "Fuksja", "Turkusowy", "Biały"},
                {"Zachodni", "Środkowoeuropejski", "Cyrylica", "Grecki", "Turecki", "Bałtycki", "Wietnamski",
                 "Hebrajski", "Arabski", "Tajski", "Japoński", "Koreański", "Chiński uproszczony", "Chiński tradycyjny",
                 "Symbole", "OEM/DOS"}};
  t.WyborStrony = {"Wybierz stronę", "Którą stronę chcesz pokolorować?", "Otwórz", "Anuluj"};
  return t;
}

TTeksty Angielskie() {
  TTeksty t;
  t.Glowna = {"Change colors and styles", "Open", "Save", "Undo", "Insert text", "Tools", "Informations", "Help",
              "Close", "Copy", "Paste", "Print…", "Prepare pages for colouring"};
  t.Pomoc = {"Help.txt", KomunikatWJezyku(BrakPomocy, jzAngielski), "Error"};
  TTekstyPlikow& p = t.Pliki;
  p.WszystkieObrazki = "All pictures";
  p.Bitmapy = "Bitmaps";
  p.PlikiPNG = "PNG files";
  p.JPEG = "JPEG pictures and photos";
  p.WebP = "WebP pictures";
  p.PDF = "PDF documents";
  p.BitmapaZapisu = "Bitmaps";
  p.PlikPNGZapisu = "PNG files";
  p.Strony = "Colouring pages";
  p.FolderDziecka = "My pictures";
  p.PodpowiedzSiatki = "Large pictures";
  p.TytulZastapienia = "Pastelundia";
  p.PytanieZastapienia = "The picture “%1” is already in this folder. Replace it with the new one?";
  p.WPliku = "In the file now";
  p.Nowy = "The new picture";
  p.Tak = "Yes";
  p.Nie = "No";
  p.Obrazek = "Picture";
  t.Odzyskanie = {"This picture was not saved when the program last closed. Bring it back?", "Yes", "No"};
  t.Tekstowa = {"Insert text", "Sample text", "Font", "Font color", "Background", "OK", "Cancel", "Position"};
  TTekstyInformacyjnej& i = t.Informacyjna;
  i.Tytul = "Informations";
  i.Copyrights = Autor::CopyrightObcy;
  i.Licencja = Autor::LicencjaAngielska;
  // The licence text and GoraLicencji are set as a pair and both vary by language: 4 for Polish,
  // 12 here, 10 for Italian.
  i.GoraLicencji = 12;
  i.Tlumacz = std::string("English translation: ") + Autor::TlumaczAngielski;
  i.Mail = "Write me";
  i.Strona = "Visit my website";
  // Two lines in one string: the address, then a remark that the site is in Polish. The Polish
  // table has the address alone, in its form without the scheme.
  i.StronaPodpowiedz = std::string(Autor::StronaZeSchematem) + "\nSorry, only in Polish !";
  i.OK = "OK";
  i.Pomoc = "Help";
  t.Czcionka = {"Font", "Font:", "Font style:", "Size:", "Effects", "Strikeout", "Underline", "Color:", "Sample",
                "Script:", "Custom",
                {"Regular", "Italic", "Bold", "Bold Italic"},
                {"Black", "Maroon", "Green", "Olive", "Navy", "Purple", "Teal", "Gray", "Silver", "Red", "Lime",
                 "Yellow", "Blue", "Fuchsia", "Aqua", "White"},
                {"Western", "Central European", "Cyrillic", "Greek", "Turkish", "Baltic", "Vietnamese", "Hebrew",
                 "Arabic", "Thai", "Japanese", "Korean", "Simplified Chinese", "Traditional Chinese", "Symbol",
                 "OEM/DOS"}};
  t.WyborStrony = {"Choose a page", "Which page would you like to colour?", "Open", "Cancel"};
  return t;
}

// "Informationi", and the save dialog's English file types, are the Italian version's own.
TTeksty Wloskie() {
  TTeksty t;
  t.Glowna = {"Cambia colori e stili", "Apri", "Salva", "Annulla", "Inserisci testo", "Strumenti", "Informazioni",
              "Aiuto", "Chiudi", "Copia", "Incolla", "Stampa…", "Prepara le pagine da colorare"};
  t.Pomoc = {"Aiuto.txt", KomunikatWJezyku(BrakPomocy, jzWloski), "Errore"};
  TTekstyPlikow& p = t.Pliki;
  p.WszystkieObrazki = "Tutte le immagini";
  p.Bitmapy = "Bitmaps";
  p.PlikiPNG = "files PNG";
  p.JPEG = "Immagini e foto JPEG";
  p.WebP = "Immagini WebP";
  p.PDF = "Documenti PDF";
  p.BitmapaZapisu = "Bitmaps";
  p.PlikPNGZapisu = "PNG files";
  p.Strony = "Disegni da colorare";
  p.FolderDziecka = "I miei disegni";
  p.PodpowiedzSiatki = "Immagini grandi";
  p.TytulZastapienia = "Pastelundia";
  p.PytanieZastapienia = "Il disegno «%1» è già in questa cartella. Sostituirlo con quello nuovo?";
  p.WPliku = "Ora nel file";
  p.Nowy = "Il disegno nuovo";
  p.Tak = "Sì";
  p.Nie = "No";
  p.Obrazek = "Disegno";
  t.Odzyskanie = {"Questo disegno non era stato salvato quando il programma si è chiuso. Vuoi riaverlo?", "Sì", "No"};
  t.Tekstowa = {"Inserisci testo", "Testo di prova", "Carattere", "Colore testo", "Sfondo", "OK", "Cancella",
                "Posizione"};
  TTekstyInformacyjnej& i = t.Informacyjna;
  i.Tytul = "Informationi";
  i.Copyrights = Autor::CopyrightObcy;
  i.Licencja = Autor::LicencjaWloska;
  i.GoraLicencji = 10;
  i.Tlumacz = std::string("Traduzione Italiana: ") + Autor::TlumaczWloskiKrotko;
  // Gives the full name followed by the address in angle brackets, while the visible line above
  // uses the short name. Only the Italian table sets this field; the other two leave it at its
  // default.
  i.TlumaczPodpowiedz = std::string(Autor::TlumaczWloskiPelny) + " <" + Autor::AdresTlumaczaWloskiego + ">";
  i.Mail = "Scrivimi";
  i.Strona = "Visita il mio sito";
  i.StronaPodpowiedz = std::string(Autor::StronaZeSchematem) + "\nMi dispiace: il sito è solo in Polacco!";
  i.OK = "OK";
  i.Pomoc = "Aiuto";
  t.Czcionka = {"Carattere", "Carattere:", "Stile:", "Dimensione:", "Effetti", "Barrato", "Sottolineato", "Colore:",
                "Esempio", "Alfabeto:", "Personalizzato",
                {"Normale", "Corsivo", "Grassetto", "Grassetto corsivo"},
                {"Nero", "Bordeaux", "Verde", "Verde oliva", "Blu marino", "Viola", "Verde acqua", "Grigio", "Argento",
                 "Rosso", "Verde lime", "Giallo", "Blu", "Fucsia", "Azzurro", "Bianco"},
                {"Occidentale", "Europa centrale", "Cirillico", "Greco", "Turco", "Baltico", "Vietnamita", "Ebraico",
                 "Arabo", "Thailandese", "Giapponese", "Coreano", "Cinese semplificato", "Cinese tradizionale",
                 "Simboli", "OEM/DOS"}};
  t.WyborStrony = {"Scegli una pagina", "Quale pagina vuoi colorare?", "Apri", "Annulla"};
  return t;
}

}  // namespace

// All three tables are built on the first call, whichever language is asked for, and C++ makes
// that initialisation happen once even with several threads. The returned reference stays valid
// until the program's static objects are destroyed, so callers need no copy.
const TTeksty& Teksty(TJezyk jezyk) {
  // In the order of TJezyk.
  static const TTeksty tabele[] = {Polskie(), Angielskie(), Wloskie()};
  // A value above jzWloski, which has no table, gets English instead of reading past the array. A
  // new language added after Italian needs both its table at the end of the array and this bound
  // raised, or it would keep showing English.
  return tabele[jezyk <= jzWloski ? jezyk : jzAngielski];
}
