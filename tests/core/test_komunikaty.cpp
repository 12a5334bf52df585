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

// The messages of a file that cannot be opened, as the open path writes them: the kind's name and
// the extension stay as they are, a reason inside a reason is translated too.
TEST(Komunikaty, PlikNieDoOtwarcia) {
  const struct {
    std::string angielski, polski, wloski;
  } przypadki[] = {
      {Format("Cannot open the file %s: ", "/tmp/unknown.xyz") +
           "the program does not know this kind of file; it opens BMP, PNG, JPEG, WebP and PDF pictures",
       "Nie można otworzyć pliku /tmp/unknown.xyz: program nie zna tego rodzaju plików; otwiera obrazki BMP, PNG, "
       "JPEG, WebP i PDF",
       "Impossibile aprire il file /tmp/unknown.xyz: il programma non conosce questo tipo di file; apre immagini BMP, "
       "PNG, JPEG, WebP e PDF"},
      {Format("Cannot open the file %s: ", "/tmp/a: b.gif") + Format("it is a %s file, which the program cannot read", "GIF"),
       "Nie można otworzyć pliku /tmp/a: b.gif: to plik GIF, którego program nie umie odczytać",
       "Impossibile aprire il file /tmp/a: b.gif: è un file GIF, che il programma non sa leggere"},
      {Format("Cannot open the file %s: ", "/tmp/KOT.PNG") +
           Format(Format("a %s picture opens only when its name ends in %s", "PNG"), ".png"),
       "Nie można otworzyć pliku /tmp/KOT.PNG: obrazek PNG otwiera się tylko wtedy, gdy nazwa pliku kończy się na .png",
       "Impossibile aprire il file /tmp/KOT.PNG: un'immagine PNG si apre solo se il nome del file finisce con .png"},
      {Format("Cannot open the JPEG picture %s: ", "/tmp/kot.jpg") + "the file is cut short (Premature end of JPEG file)",
       "Nie można otworzyć obrazka JPEG /tmp/kot.jpg: plik jest urwany (Premature end of JPEG file)",
       "Impossibile aprire l'immagine JPEG /tmp/kot.jpg: il file è troncato (Premature end of JPEG file)"},
      {Format("Cannot open the WebP picture %s: ", "/tmp/kot.webp") + "its picture data is damaged",
       "Nie można otworzyć obrazka WebP /tmp/kot.webp: dane obrazu są uszkodzone",
       "Impossibile aprire l'immagine WebP /tmp/kot.webp: i dati dell'immagine sono danneggiati"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.angielski);
    EXPECT_EQ(KomunikatWJezyku(p.angielski, jzPolski), p.polski);
    EXPECT_EQ(KomunikatWJezyku(p.angielski, jzWloski), p.wloski);
    EXPECT_EQ(KomunikatWJezyku(p.angielski, jzAngielski), p.angielski);
  }
}
