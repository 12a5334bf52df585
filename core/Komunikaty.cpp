/*
 * Turns an English message into Polish or Italian by matching it against the rows of a fixed
 * table. A row's English text is cut at its "%s" places, the pieces are looked up in the message
 * in order, and whatever lies between them becomes the arguments. Matching and translating call
 * each other, because an argument may itself be a message. The row's translation is then cut the
 * same way and filled with the translated arguments. The table is constant and nothing is kept
 * between calls, so they may come in any order.
 */
#include "Komunikaty.h"

#include <vector>

namespace {

// clang-format off
constexpr TKomunikat Tabela[] = {
    {"Cannot open file %s", "Nie można otworzyć pliku %s", "Impossibile aprire il file %s"},
    {"Cannot create file %s", "Nie można utworzyć pliku %s", "Impossibile creare il file %s"},
    {"Bitmap image is not valid", "Nieprawidłowy obraz bitmapy", "L'immagine bitmap non è valida"},
    {"Stream write error", "Błąd zapisu pliku", "Errore di scrittura del file"},
    {"Unable to write to %s", "Nie można zapisać pliku %s", "Impossibile scrivere nel file %s"},
    {"Cannot read the PNG file %s: %s", "Nie można odczytać pliku PNG %s: %s",
     "Impossibile leggere il file PNG %s: %s"},
    {"it is not a PNG file (invalid header)", "to nie jest plik PNG (nieprawidłowy nagłówek)",
     "non è un file PNG (intestazione non valida)"},
    {"its width or height is above 65535", "szerokość lub wysokość obrazu przekracza 65535",
     "la larghezza o l'altezza supera 65535"},
    {"its pixel format cannot be read", "nie da się odczytać formatu pikseli", "il formato dei pixel non si può leggere"},
    {"the file is damaged, a checksum does not match (%s)", "plik jest uszkodzony, suma kontrolna się nie zgadza (%s)",
     "il file è danneggiato, una somma di controllo non corrisponde (%s)"},
    {"the file is cut short (%s)", "plik jest urwany (%s)", "il file è troncato (%s)"},
    {"it has a critical chunk that cannot be read (%s)", "zawiera blok krytyczny, którego nie da się odczytać (%s)",
     "contiene un blocco critico che non si può leggere (%s)"},
    {"its width or height is above 65535 (%s)", "szerokość lub wysokość obrazu przekracza 65535 (%s)",
     "la larghezza o l'altezza supera 65535 (%s)"},
    {"its header gives an invalid bit depth (%s)", "nagłówek podaje nieprawidłową głębię bitową (%s)",
     "l'intestazione indica una profondità di bit non valida (%s)"},
    {"its header gives an invalid colour type (%s)", "nagłówek podaje nieprawidłowy typ koloru (%s)",
     "l'intestazione indica un tipo di colore non valido (%s)"},
    {"its header is invalid (%s)", "nagłówek jest nieprawidłowy (%s)", "l'intestazione non è valida (%s)"},
    {"its picture data is missing or damaged (%s)", "dane obrazu są niepełne lub uszkodzone (%s)",
     "i dati dell'immagine mancano o sono danneggiati (%s)"},
    {"its picture data is damaged (%s)", "dane obrazu są uszkodzone (%s)", "i dati dell'immagine sono danneggiati (%s)"},
    {"its palette is invalid (%s)", "paleta jest nieprawidłowa (%s)", "la tavolozza non è valida (%s)"},
    {"there is not enough memory (%s)", "brakuje pamięci (%s)", "la memoria non è sufficiente (%s)"},
    {"it is damaged (%s)", "plik jest uszkodzony (%s)", "il file è danneggiato (%s)"},
    {"Cannot open the JPEG picture %s: %s", "Nie można otworzyć obrazka JPEG %s: %s",
     "Impossibile aprire l'immagine JPEG %s: %s"},
    {"Cannot open the WebP picture %s: %s", "Nie można otworzyć obrazka WebP %s: %s",
     "Impossibile aprire l'immagine WebP %s: %s"},
    {"the file is cut short", "plik jest urwany", "il file è troncato"},
    {"its picture data is damaged", "dane obrazu są uszkodzone", "i dati dell'immagine sono danneggiati"},
    {"its header is invalid", "nagłówek jest nieprawidłowy", "l'intestazione non è valida"},
    {"it uses a feature the program cannot read", "korzysta z funkcji formatu, której program nie obsługuje",
     "usa una funzione del formato che il programma non supporta"},
    {"it is an animation; only still pictures open", "to animacja; otwierają się tylko nieruchome obrazki",
     "è un'animazione; si aprono solo immagini fisse"},
    {"Cannot open the file %s: %s", "Nie można otworzyć pliku %s: %s", "Impossibile aprire il file %s: %s"},
    {"the program does not know this kind of file; it opens BMP, PNG, JPEG, WebP and PDF pictures",
     "program nie zna tego rodzaju plików; otwiera obrazki BMP, PNG, JPEG, WebP i PDF",
     "il programma non conosce questo tipo di file; apre immagini BMP, PNG, JPEG, WebP e PDF"},
    {"it is a %s file, which the program cannot read", "to plik %s, którego program nie umie odczytać",
     "è un file %s, che il programma non sa leggere"},
    {"a %s picture opens only when its name ends in %s",
     "obrazek %s otwiera się tylko wtedy, gdy nazwa pliku kończy się na %s",
     "un'immagine %s si apre solo se il nome del file finisce con %s"},
    {"Cannot write the PNG file: %s", "Nie można zapisać pliku PNG: %s", "Impossibile scrivere il file PNG: %s"},
    {"A PNG picture may be at most 65535 pixels wide and high",
     "Obraz PNG może mieć najwyżej 65535 pikseli szerokości i wysokości",
     "Un'immagine PNG può essere larga e alta al massimo 65535 pixel"},
    {"The picture is too large: %s pixels; at most 16384 x 16384 pixels in area are allowed",
     "Obraz jest za duży: %s pikseli; dozwolona powierzchnia to najwyżej 16384 x 16384 pikseli",
     "L'immagine è troppo grande: %s pixel; la superficie ammessa è al massimo di 16384 x 16384 pixel"},
    {"Not enough memory for the picture", "Za mało pamięci na obraz", "Memoria insufficiente per l'immagine"},
    {"Not enough memory to write the picture", "Za mało pamięci, by zapisać obraz",
     "Memoria insufficiente per salvare l'immagine"},
    {"Unsupported clipboard format", "Nieobsługiwany format schowka", "Formato degli appunti non supportato"},
    {"Printing failed", "Drukowanie nie powiodło się", "Stampa non riuscita"},
    {"Can't find Help.txt file!", "Nie można odnaleźć pliku Pomoc.txt !", " Non trovo il file Aiuto.txt!"},
    {"Invalid class typecast", "Nieprawidłowe rzutowanie klasy", "Conversione di classe non valida"},
};
// clang-format on

const char* Tekst(const TKomunikat& k, TJezyk jezyk) { return jezyk == jzPolski ? k.Polski : k.Wloski; }

// The literal pieces of a text with "%s" places: one more piece than places.
std::vector<std::string> Kawalki(const std::string& wzor) {
  // The row "a %s picture opens only when its name ends in %s" gives three pieces: "a ", " picture
  // opens only when its name ends in " and an empty one.
  std::vector<std::string> kawalki;
  std::string::size_type od = 0, miejsce;
  while ((miejsce = wzor.find("%s", od)) != std::string::npos) {
    kawalki.push_back(wzor.substr(od, miejsce - od));
    od = miejsce + 2;
  }
  // Pushed even when empty, so a text ending in "%s" still has a piece after its last place and
  // the result is never empty; Dopasuj and Przetlumacz read piece 0 without a check.
  kawalki.push_back(wzor.substr(od));
  return kawalki;
}

// Declared ahead because Dopasuj translates arguments with it, while it matches rows through
// Dopasuj.
std::string Przetlumacz(const std::string& tekst, TJezyk jezyk, int glebokosc, bool& znany);

// Matches the pieces from piece i on at position pos, the arguments found so far in argumenty.
// Of all ways to split, the one whose arguments are most often messages of their own wins: a
// file name may hold ": " as a nested reason from the PNG reader does.
void Dopasuj(const std::vector<std::string>& kawalki, std::size_t i, const std::string& tekst, std::size_t pos,
             std::vector<std::string>& argumenty, TJezyk jezyk, int glebokosc, int& najlepszy,
             std::vector<std::string>& wynik) {
  if (i + 1 == kawalki.size()) {
    // The last piece ends the text.
    const std::string& ostatni = kawalki[i];
    // The length test keeps the last piece from overlapping text already matched. It also keeps
    // the unsigned subtraction from wrapping, which would make compare throw for a start beyond
    // the end.
    if (tekst.size() < pos + ostatni.size() || tekst.compare(tekst.size() - ostatni.size(), ostatni.size(), ostatni) != 0)
      return;
    // With i > 0 the rest up to the last piece is the final argument, which may be empty. A row
    // without places arrives here with i == 0 and nothing consumed, so equal length together with
    // the matching end means the whole text is equal.
    if (i > 0) argumenty.push_back(tekst.substr(pos, tekst.size() - ostatni.size() - pos));
    else if (tekst.size() != ostatni.size()) return;
    int znane = 0;
    std::vector<std::string> przetlumaczone;
    // Each argument is tried as a message itself, one level deeper. One that matches no row, as a
    // file name usually does, comes back unchanged and adds nothing to the count.
    for (const auto& a : argumenty) {
      bool znany = false;
      przetlumaczone.push_back(Przetlumacz(a, jezyk, glebokosc + 1, znany));
      znane += znany;
    }
    // The count starts at -1 in Przetlumacz, so a split with no known argument is still a match.
    // For "Cannot read the PNG file a: b.png: the file is cut short (IDAT)" the split after "a"
    // scores 0; the one after "b.png" scores 1, because "the file is cut short (%s)" is a row, and
    // replaces it. On a tie the earlier split stays.
    if (znane > najlepszy) {
      najlepszy = znane;
      wynik = przetlumaczone;
    }
    // Takes back what this call pushed, so the caller's list is ready for its next split.
    if (i > 0) argumenty.pop_back();
    return;
  }
  if (i == 0) {
    // Nothing may stand before the first piece, and a text shorter than it compares unequal. Piece
    // 1 exists here, since a row of one piece was handled above.
    if (tekst.compare(0, kawalki[0].size(), kawalki[0]) != 0) return;
    Dopasuj(kawalki, 1, tekst, kawalki[0].size(), argumenty, jezyk, glebokosc, najlepszy, wynik);
    return;
  }
  // An argument up to each place where the next piece starts.
  const std::string& nastepny = kawalki[i];
  // The search moves on by one character, not by the length of the piece, so overlapping places
  // are tried too.
  for (std::size_t koniec = tekst.find(nastepny, pos); koniec != std::string::npos;
       koniec = tekst.find(nastepny, koniec + 1)) {
    argumenty.push_back(tekst.substr(pos, koniec - pos));
    Dopasuj(kawalki, i + 1, tekst, koniec + nastepny.size(), argumenty, jezyk, glebokosc, najlepszy, wynik);
    argumenty.pop_back();
    // An empty piece is found at every position; only the first, with an empty argument, is tried.
    if (nastepny.empty()) break;
  }
}

std::string Przetlumacz(const std::string& tekst, TJezyk jezyk, int glebokosc, bool& znany) {
  znany = false;
  // Depths 0 to 3 are matched; anything nested deeper passes through as unknown. This bounds the
  // work, as each split of each row may search the table again for its arguments.
  if (glebokosc > 3) return tekst;
  // The first row that matches is taken even if a later one would fit too, so row order matters
  // where two English texts can match the same message.
  for (const TKomunikat& k : Tabela) {
    const std::vector<std::string> kawalki = Kawalki(k.Angielski);
    std::vector<std::string> argumenty, wynik;
    int najlepszy = -1;
    Dopasuj(kawalki, 0, tekst, 0, argumenty, jezyk, glebokosc, najlepszy, wynik);
    if (najlepszy < 0) continue;
    znany = true;
    // English has to leave before Tekst, which gives the Italian text for anything but Polish.
    if (jezyk == jzAngielski) return tekst;
    const std::vector<std::string> cel = Kawalki(Tekst(k, jezyk));
    std::string zlozony = cel[0];
    // A translation must have as many places as its English text: with more, at() throws
    // std::out_of_range; with fewer, the last arguments are dropped.
    for (std::size_t j = 1; j < cel.size(); ++j) zlozony += wynik.at(j - 1) + cel[j];
    return zlozony;
  }
  return tekst;
}

}  // namespace

// The pointer leads to a constant static array, valid for the whole run and not to be freed.
const TKomunikat* Komunikaty(std::size_t& ile) {
  ile = sizeof Tabela / sizeof Tabela[0];
  return Tabela;
}

std::string KomunikatWJezyku(const std::string& angielski, TJezyk jezyk) {
  bool znany = false;
  return Przetlumacz(angielski, jezyk, 0, znany);
}
