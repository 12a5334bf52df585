#include <gtest/gtest.h>

#include "Bledy.h"
#include "Polozenie.h"

TEST(Polozenie, PrzykladEkranu1024x768) {
  // Screen 1024 x 768, toolbar 680 x 120, picture window 400 x 300.
  const int gora = GoraGlownej(768, 120, 300), lewa = LewaGlownej(1024, 680);
  EXPECT_EQ(lewa, 172);
  EXPECT_EQ(gora, 474);
  EXPECT_EQ(LewaOkienka(lewa, 680, 400), 312);
  EXPECT_EQ(GoraOkienka(gora, 300), 174);
}

TEST(Polozenie, KazdaSzerokoscPolowionaOsobno) {
  EXPECT_EQ(LewaOkienka(1000, 679, 318), 1000 + 180);
  EXPECT_EQ(LewaOkienka(0, 679, 319), 339 - 159);
  EXPECT_EQ(GoraOkienka(10, 300), -290) << "nothing keeps the picture window on the screen";
}

TEST(Polozenie, SrodekPulpituNieUjemny) {
  EXPECT_EQ(SrodekPulpitu(1024, 263), 380);
  EXPECT_EQ(SrodekPulpitu(200, 263), 0);
}

TEST(Bledy, KropkaDopisanaGdyOstatniZnakPoKropce) {
  const struct {
    const char* komunikat;
    const char* tekst;
  } przypadki[] = {
      {"Bitmap image is not valid", "Bitmap image is not valid."},
      {"Unable to write to /x/Pastelundia.ini", "Unable to write to /x/Pastelundia.ini."},
      {"Stream write error.", "Stream write error."},
      {"Done!", "Done!"},
      {"Error 7", "Error 7."},
      {"Trailing space ", "Trailing space "},
      {"Ends in dash -", "Ends in dash -"},
      {"Ends in slash /", "Ends in slash /."},
      {"Zażółć", "Zażółć."},
      {"", ""},
  };
  for (const auto& p : przypadki) EXPECT_EQ(TekstBledu(p.komunikat), p.tekst) << p.komunikat;
}
