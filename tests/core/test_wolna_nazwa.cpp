// The name a save offers: free in the folder, counting on from the stem's highest number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WolnaNazwa.h"

namespace {

// One row of the table: the stem, extension and folder listing go to WolnaNazwa as they stand, and
// Opis is printed only when the result differs from Oczekiwana. Rows are filled by position, so
// the order of the members must match the initialisers.
struct TPrzypadek {
  const char* Opis;
  std::string Podstawa, Rozszerzenie;
  // Bare names with no path and no mark of file or folder, so a folder named "Kot 1.png" is listed
  // just as a picture would be.
  std::vector<std::string> Folder;
  std::string Oczekiwana;
};

TEST(WolnaNazwa, TablicaPrzypadkow) {
  const TPrzypadek przypadki[] = {
      {"empty folder", "Kot", ".png", {}, "Kot 1.png"},
      {"the page itself does not count as a number", "Kot", ".png", {"Kot.png"}, "Kot 1.png"},
      {"next after the highest", "Kot", ".png", {"Kot 1.png", "Kot 2.png"}, "Kot 3.png"},
      {"numbers shared across types", "Kot", ".png", {"Kot 1.png", "Kot 2.bmp"}, "Kot 3.png"},
      {"and for the other type", "Kot", ".bmp", {"Kot 1.png", "Kot 2.bmp"}, "Kot 3.bmp"},
      {"a gap is not filled: the newest keeps the highest number", "Kot", ".png", {"Kot 3.png"}, "Kot 4.png"},
      {"extension case ignored", "Kot", ".png", {"Kot 5.PNG"}, "Kot 6.png"},
      {"other types do not count", "Kot", ".png", {"Kot 7.txt", "Kot 8.jpg"}, "Kot 1.png"},
      {"a folder named like a picture takes its number", "Kot", ".png", {"Kot 1.png"}, "Kot 2.png"},
      {"other stems do not count", "Kot", ".png", {"Kotek 4.png", "Kot4.png", "Pies 9.png"}, "Kot 1.png"},
      {"stem case matters (distinct names)", "Kot", ".png", {"kot 4.png"}, "Kot 1.png"},
      {"leading zero is no number", "Kot", ".png", {"Kot 07.png"}, "Kot 1.png"},
      {"a huge number is no number", "Kot", ".png", {"Kot 12345678901.png"}, "Kot 1.png"},
      {"nine digits count", "Kot", ".png", {"Kot 999999999.png"}, "Kot 1000000000.png"},
      {"two spaces are no number", "Kot", ".png", {"Kot  3.png"}, "Kot 1.png"},
      {"the picture word", "Obrazek", ".bmp", {"Obrazek 1.bmp", "Obrazek 2.png"}, "Obrazek 3.bmp"},
      {"UTF-8 stem", "Żółw", ".png", {"Żółw 1.png"}, "Żółw 2.png"},
  };
  // EXPECT rather than ASSERT, so one failing row does not hide the rows after it.
  for (const TPrzypadek& p : przypadki)
    EXPECT_EQ(WolnaNazwa(p.Podstawa, p.Rozszerzenie, p.Folder), p.Oczekiwana) << p.Opis;
}

TEST(WolnaNazwa, InnyTypNizObrazy) {
  // An extension of no picture type: its own names are skipped, the pictures' numbers still count.
  EXPECT_EQ(WolnaNazwa("Kot", ".txt", {"Kot 1.txt", "Kot 2.txt"}), "Kot 3.txt");
  // The picture's 4 makes 5 the first candidate; "Kot 5.txt" is taken, so the answer is 6.
  EXPECT_EQ(WolnaNazwa("Kot", ".txt", {"Kot 4.png", "Kot 5.txt"}), "Kot 6.txt");
}

// One trailing number is cut, along with the spaces before it: "Kot 3 4" gives "Kot 3", not "Kot".
// The name stays whole when no space precedes the digits, when the number has a leading zero, or
// when nothing would be left, as with " 5".
TEST(PodstawaNazwy, TablicaPrzypadkow) {
  const std::pair<const char*, const char*> przypadki[] = {
      {"Kot", "Kot"},           {"Kot 3", "Kot"},       {"Kot 12", "Kot"},   {"Kot 03", "Kot 03"},
      {"Kot3", "Kot3"},         {"2024", "2024"},       {" 5", " 5"},        {"Mój kot 7", "Mój kot"},
      {"Kot 3 4", "Kot 3"},     {"Kot  3", "Kot"},      {"", ""},            {"Kot 3a", "Kot 3a"},
  };
  for (const auto& [nazwa, podstawa] : przypadki) EXPECT_EQ(PodstawaNazwy(nazwa), podstawa) << nazwa;
}

}  // namespace
