// The texts of the windows, one table per language: every text there in every language, the
// texts the windows show kept exactly (quirks included), and the help texts agreeing.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Teksty.h"

namespace {

// Every text of a table with its name; the translator's hint is left out (only Italian has one).
std::vector<std::pair<std::string, const std::string*>> Wszystkie(const TTeksty& t) {
  std::vector<std::pair<std::string, const std::string*>> w;
  const auto dodaj = [&w](const char* nazwa, const std::string& tekst) { w.emplace_back(nazwa, &tekst); };
  const TTekstyGlownej& g = t.Glowna;
  for (const std::string* s : {&g.Zamien, &g.Otworz, &g.Zapisz, &g.Cofnij, &g.WstawTekst, &g.Narzedzia,
                               &g.Informacje, &g.Pomoc, &g.Zamknij, &g.Kopiuj, &g.Wklej, &g.Drukuj, &g.Przygotuj})
    dodaj("Glowna", *s);
  dodaj("Pomoc.Plik", t.Pomoc.Plik);
  dodaj("Pomoc.Brak", t.Pomoc.Brak);
  dodaj("Pomoc.TytulBledu", t.Pomoc.TytulBledu);
  const TTekstyPlikow& p = t.Pliki;
  for (const std::string* s : {&p.WszystkieObrazki, &p.Bitmapy, &p.PlikiPNG, &p.JPEG, &p.WebP, &p.PDF,
                               &p.BitmapaZapisu, &p.PlikPNGZapisu, &p.Strony, &p.FolderDziecka, &p.PodpowiedzSiatki,
                               &p.TytulZastapienia, &p.PytanieZastapienia, &p.WPliku, &p.Nowy, &p.Tak, &p.Nie,
                               &p.Obrazek})
    dodaj("Pliki", *s);
  for (const std::string* s : {&t.Odzyskanie.Pytanie, &t.Odzyskanie.Tak, &t.Odzyskanie.Nie}) dodaj("Odzyskanie", *s);
  const TTekstyTekstowej& x = t.Tekstowa;
  for (const std::string* s : {&x.Tytul, &x.Przyklad, &x.Czcionka, &x.KolorCzcionki, &x.KolorTla, &x.OK, &x.Anuluj,
                               &x.Pozycja})
    dodaj("Tekstowa", *s);
  const TTekstyInformacyjnej& i = t.Informacyjna;
  for (const std::string* s : {&i.Tytul, &i.Copyrights, &i.Licencja, &i.Tlumacz, &i.Mail, &i.Strona,
                               &i.StronaPodpowiedz, &i.OK, &i.Pomoc})
    dodaj("Informacyjna", *s);
  const TTekstyCzcionki& c = t.Czcionka;
  for (const std::string* s : {&c.Tytul, &c.Czcionka, &c.Styl, &c.Rozmiar, &c.Efekty, &c.Przekreslenie,
                               &c.Podkreslenie, &c.Kolor, &c.Przyklad, &c.Skrypt, &c.Wlasny})
    dodaj("Czcionka", *s);
  for (const std::string& s : c.Style) dodaj("Czcionka.Style", s);
  for (const std::string& s : c.Kolory) dodaj("Czcionka.Kolory", s);
  for (const std::string& s : c.Skrypty) dodaj("Czcionka.Skrypty", s);
  const TTekstyWyboruStrony& s = t.WyborStrony;
  for (const std::string* z : {&s.Tytul, &s.Pytanie, &s.Otworz, &s.Anuluj}) dodaj("WyborStrony", *z);
  return w;
}

const TJezyk Jezyki[] = {jzPolski, jzAngielski, jzWloski};

}  // namespace

TEST(Teksty, KazdyTekstWKazdymJezyku) {
  for (const TJezyk j : Jezyki) {
    SCOPED_TRACE(static_cast<int>(j));
    const TTeksty& t = Teksty(j);
    for (const auto& [nazwa, tekst] : Wszystkie(t)) EXPECT_FALSE(tekst->empty()) << nazwa;
    EXPECT_GT(t.Informacyjna.GoraLicencji, 0);
    // The replace question names the file where %1 stands.
    EXPECT_NE(t.Pliki.PytanieZastapienia.find("%1"), std::string::npos);
    // The missing-help box names the document the Help buttons look for.
    EXPECT_NE(t.Pomoc.Brak.find(t.Pomoc.Plik), std::string::npos) << t.Pomoc.Brak;
  }
  // A language's own texts: no table is another's copy.
  EXPECT_NE(Teksty(jzPolski).Glowna.Otworz, Teksty(jzAngielski).Glowna.Otworz);
  EXPECT_NE(Teksty(jzWloski).Glowna.Otworz, Teksty(jzAngielski).Glowna.Otworz);
  // Only the Italian translator is named in a hint.
  EXPECT_TRUE(Teksty(jzPolski).Informacyjna.TlumaczPodpowiedz.empty());
  EXPECT_TRUE(Teksty(jzAngielski).Informacyjna.TlumaczPodpowiedz.empty());
  EXPECT_EQ(Teksty(jzWloski).Informacyjna.TlumaczPodpowiedz, "Il team di traduzione di Pastelundia <italiano@example.org>");
}

// The texts the windows show, exactly, in the three languages; the classic quirks stay.
TEST(Teksty, TekstyOkienBezZmian) {
  struct {
    TJezyk Jezyk;
    const char *PlikPomocy, *Brak, *TytulBledu, *TytulInformacji, *PomocInformacji, *Strona, *Przyklad, *Anuluj,
        *Informacje, *Drukuj, *Strony, *FiltrZapisu, *Obrazek, *StronaPodpowiedz;
  } const przypadki[] = {
      {jzPolski, "Pomoc.txt", "Nie można odnaleźć pliku Pomoc.txt !", "Błąd", "Informacje", "Pomoc",
       "Odwiedź moją stronę", "Przykładowy tekst", "Anuluj", "Informacje", "Drukuj…", "Kolorowanki", "Bitmapa",
       "Obrazek", "www.example.org/pastelundia/"},
      {jzAngielski, "Help.txt", "Can't find Help.txt file!", "Error", "Informations", "Help", "Visit my website",
       "Sample text", "Cancel", "Informations", "Print…", "Colouring pages", "Bitmaps", "Picture",
       "https://www.example.org/pastelundia/\nSorry, only in Polish !"},
      {jzWloski, "Aiuto.txt", " Non trovo il file Aiuto.txt!", "Errore", "Informationi", "Aiuto", "Visita il mio sito",
       "Testo di prova", "Cancella", "Informazioni", "Stampa…", "Disegni da colorare", "Bitmaps", "Disegno",
       "https://www.example.org/pastelundia/\nMi dispiace: il sito è solo in Polacco!"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.PlikPomocy);
    const TTeksty& t = Teksty(p.Jezyk);
    EXPECT_EQ(t.Pomoc.Plik, p.PlikPomocy);
    EXPECT_EQ(t.Pomoc.Brak, p.Brak);
    EXPECT_EQ(t.Pomoc.TytulBledu, p.TytulBledu);
    EXPECT_EQ(t.Informacyjna.Tytul, p.TytulInformacji);
    EXPECT_EQ(t.Informacyjna.Pomoc, p.PomocInformacji);
    EXPECT_EQ(t.Informacyjna.Strona, p.Strona);
    EXPECT_EQ(t.Informacyjna.StronaPodpowiedz, p.StronaPodpowiedz);
    EXPECT_EQ(t.Tekstowa.Przyklad, p.Przyklad);
    EXPECT_EQ(t.Tekstowa.Anuluj, p.Anuluj);
    EXPECT_EQ(t.Glowna.Informacje, p.Informacje);
    EXPECT_EQ(t.Glowna.Drukuj, p.Drukuj);
    EXPECT_EQ(t.Pliki.Strony, p.Strony);
    EXPECT_EQ(t.Pliki.BitmapaZapisu, p.FiltrZapisu);
    EXPECT_EQ(t.Pliki.Obrazek, p.Obrazek);
  }
  // The notice's top per language.
  EXPECT_EQ(Teksty(jzPolski).Informacyjna.GoraLicencji, 4);
  EXPECT_EQ(Teksty(jzAngielski).Informacyjna.GoraLicencji, 12);
  EXPECT_EQ(Teksty(jzWloski).Informacyjna.GoraLicencji, 10);
}

// A value outside the three reads as English, as every other language does.
TEST(Teksty, InnyJezykToAngielski) {
  EXPECT_EQ(&Teksty(static_cast<TJezyk>(7)), &Teksty(jzAngielski));
}
