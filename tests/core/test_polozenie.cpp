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

// The toolbar under a picture window's frame is where the pair's own rule puts that frame, for
// every parity of the two widths.
TEST(Polozenie, GlownaPodOkienkiemOdwracaRegulePary) {
  for (const int glowna : {673, 674})
    for (const int okienko : {712, 713, 1})
      for (const int lewa : {-40, 0, 17}) {
        const TMiejsceIRozmiar ramka{lewa, 0, okienko, 890};
        const TPunkt p = GlownaPodOkienkiem(ramka, glowna);
        EXPECT_EQ(LewaOkienka(p.X, glowna, okienko), lewa) << glowna << " " << okienko;
        EXPECT_EQ(GoraOkienka(p.Y, 890), 0);
      }
}

// Dragged up against the screen's top, the picture window stays at the edge: the toolbar goes
// back under it, and again after each later drag that takes it there.
TEST(Polozenie, PowrotPodOkienkoPoKazdymPrzeciagnieciu) {
  const TMiejsceIRozmiar okienko{284, 0, 712, 890};
  TPowrotPary powrot;
  const auto cel = powrot.Cel(okienko, {304, 842, 673, 134});
  ASSERT_TRUE(cel.has_value());
  EXPECT_EQ(cel->X, 304);
  EXPECT_EQ(cel->Y, 890);
  powrot.Widziana(*cel);
  EXPECT_FALSE(powrot.Cel(okienko, {cel->X, cel->Y, 673, 134}).has_value()) << "the pair stands together";
  const auto znowu = powrot.Cel(okienko, {304, 842, 673, 134});
  ASSERT_TRUE(znowu.has_value()) << "a second drag against the edge";
  EXPECT_EQ(*znowu, *cel);
}

// A toolbar the manager does not let reach its place is not sent there again in a row; a picture
// window kept elsewhere later gives a new place.
TEST(Polozenie, PowrotNieWalczyZMenedzerem) {
  TPowrotPary powrot;
  const TMiejsceIRozmiar okienko{284, 0, 712, 890};
  const auto cel = powrot.Cel(okienko, {304, 842, 673, 134});
  ASSERT_TRUE(cel.has_value());
  const TMiejsceIRozmiar zatrzymana{304, 880, 673, 134};
  powrot.Widziana({zatrzymana.Lewa, zatrzymana.Gora});
  EXPECT_FALSE(powrot.Cel(okienko, zatrzymana).has_value());
  EXPECT_FALSE(powrot.Cel(okienko, {304, 700, 673, 134}).has_value());
  const auto inny = powrot.Cel({0, 0, 712, 890}, zatrzymana);
  ASSERT_TRUE(inny.has_value());
  EXPECT_EQ(inny->X, 20);
  EXPECT_EQ(inny->Y, 890);
}
