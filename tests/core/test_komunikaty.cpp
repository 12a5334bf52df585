// The table of messages: every row whole, and messages as the code writes them turned into the
// interface language with their arguments kept.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Bledy.h"
#include "Komunikaty.h"

namespace {

int Miejsca(const std::string& tekst) {
  int ile = 0;
  for (auto p = tekst.find("%s"); p != std::string::npos; p = tekst.find("%s", p + 2)) ++ile;
  return ile;
}

}  // namespace

TEST(Komunikaty, KazdyWierszWTrzechJezykach) {
  std::size_t ile = 0;
  const TKomunikat* tabela = Komunikaty(ile);
  ASSERT_GT(ile, 0u);
  std::set<std::string> angielskie;
  for (std::size_t i = 0; i < ile; ++i) {
    const TKomunikat& k = tabela[i];
    SCOPED_TRACE(k.Angielski);
    EXPECT_TRUE(angielskie.insert(k.Angielski).second) << "one row per message";
    EXPECT_NE(std::string(k.Polski), k.Angielski);
    EXPECT_NE(std::string(k.Wloski), k.Angielski);
    EXPECT_EQ(Miejsca(k.Polski), Miejsca(k.Angielski));
    EXPECT_EQ(Miejsca(k.Wloski), Miejsca(k.Angielski));
    // A row's own text comes back in each language, and English stays exactly as it is.
    EXPECT_EQ(KomunikatWJezyku(k.Angielski, jzPolski), k.Polski);
    EXPECT_EQ(KomunikatWJezyku(k.Angielski, jzWloski), k.Wloski);
    EXPECT_EQ(KomunikatWJezyku(k.Angielski, jzAngielski), k.Angielski);
  }
}

// Messages as the readers and writers build them, with file names that look like the messages'
// own punctuation.
TEST(Komunikaty, ArgumentyPrzeniesione) {
  const struct {
    std::string angielski, polski, wloski;
  } przypadki[] = {
      {Format("Cannot open file %s", "/home/ala/kot.bmp"), "Nie można otworzyć pliku /home/ala/kot.bmp",
       "Impossibile aprire il file /home/ala/kot.bmp"},
      {Format("Cannot create file %s", "/usr/share/pastelundia/Obrazki/moj kot.bmp"),
       "Nie można utworzyć pliku /usr/share/pastelundia/Obrazki/moj kot.bmp",
       "Impossibile creare il file /usr/share/pastelundia/Obrazki/moj kot.bmp"},
      {Format("Unable to write to %s", "/etc/Pastelundia.ini"), "Nie można zapisać pliku /etc/Pastelundia.ini",
       "Impossibile scrivere nel file /etc/Pastelundia.ini"},
      {"Stream write error", "Błąd zapisu pliku", "Errore di scrittura del file"},
      // A reason inside a reason: the libpng words in parentheses stay as libpng wrote them.
      {Format("Cannot read the PNG file %s: ", "/tmp/a.png") + "its picture data is damaged (IDAT: invalid distance)",
       "Nie można odczytać pliku PNG /tmp/a.png: dane obrazu są uszkodzone (IDAT: invalid distance)",
       "Impossibile leggere il file PNG /tmp/a.png: i dati dell'immagine sono danneggiati (IDAT: invalid distance)"},
      // The file name holds ": " too; the reason is still found.
      {Format("Cannot read the PNG file %s: ", "/tmp/x: y.png") + "the file is cut short (unexpected end)",
       "Nie można odczytać pliku PNG /tmp/x: y.png: plik jest urwany (unexpected end)",
       "Impossibile leggere il file PNG /tmp/x: y.png: il file è troncato (unexpected end)"},
      {Format("The picture is too large: %s pixels; at most 16384 x 16384 pixels in area are allowed", "20000 x 20000"),
       "Obraz jest za duży: 20000 x 20000 pikseli; dozwolona powierzchnia to najwyżej 16384 x 16384 pikseli",
       "L'immagine è troppo grande: 20000 x 20000 pixel; la superficie ammessa è al massimo di 16384 x 16384 pixel"},
      // Not a message of the table: as it is, whatever the language.
      {"Cannot open file", "Cannot open file", "Cannot open file"},
      {"Bitmap image is not valid!", "Bitmap image is not valid!", "Bitmap image is not valid!"},
      {"", "", ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.angielski);
    EXPECT_EQ(KomunikatWJezyku(p.angielski, jzPolski), p.polski);
    EXPECT_EQ(KomunikatWJezyku(p.angielski, jzWloski), p.wloski);
    EXPECT_EQ(KomunikatWJezyku(p.angielski, jzAngielski), p.angielski);
  }
}
