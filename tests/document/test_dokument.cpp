// The document without windows: every change through its one door, the undo record each change
// leaves (the whole picture, a rectangle's copy, a fill's area) and the snapshot on its own.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <random>
#include <string>

#include "Dokument.h"
#include "Migawka.h"
#include "wspolne/StanObrazu.h"
#include "WypelnianieWzorcowe.h"

// The snapshot on its own: the calls a change makes, and independence in both directions.
TEST(MigawkaSama, NiezaleznaWObieStrony) {
  TBitmapa obraz = Plansza(8, 6, 9);
  const TStan poczatek = Stan(obraz);
  TMigawka migawka;
  EXPECT_TRUE(migawka.Pusta());
  migawka.Zresetuj(obraz);
  obraz.DoZapisu().Wiersz(2)[2] = PikselKoloru(clBlue);
  obraz.Przezroczystosc = {};
  OczekujStanu(poczatek, migawka.Obraz(obraz), "a change of the picture after a reset");
  const TStan zmieniony = Stan(obraz);
  migawka.PrzedZmiana(obraz, QRect(3, 3, 1, 1));
  obraz.DoZapisu().Wiersz(3)[3] = PikselKoloru(clRed);
  migawka.PoZmianie(QRect(3, 3, 1, 1));
  OczekujStanu(zmieniony, migawka.Obraz(obraz), "the snapshot before the change");
  TBitmapa przywrocony = obraz;
  EXPECT_TRUE(migawka.Przywroc(przywrocony).contains(3, 3)) << "what undo changed is repainted";
  OczekujStanu(zmieniony, przywrocony, "restored");
  przywrocony.DoZapisu().Wiersz(0)[0] = PikselKoloru(clRed);
  OczekujStanu(zmieniony, migawka.Obraz(obraz), "a change after the restore");
  TBitmapa pusty;
  migawka.Zresetuj(pusty);
  EXPECT_TRUE(migawka.Pusta());
  migawka.Przywroc(przywrocony);
  EXPECT_TRUE(przywrocony.Pusta());
}

// The snapshot on its own: a change announced over a large rectangle that turns out small
// keeps only what changed; the transparency setting comes back with the pixels, and the whole
// picture is then reported for repainting, since the setting decides how every pixel shows.
TEST(KosztMigawkiSamej, KurczySieDoZmienionychIPrzywracaUstawienie) {
  TBitmapa obraz;
  obraz.Piksele = QImage(64, 48, QImage::Format_RGB32);
  std::mt19937 los(5);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) obraz.Piksele.setPixel(x, y, qRgb(los() & 0xFF, los() & 0xFF, los() & 0xFF));
  obraz.Przezroczystosc = {true, RGB(1, 2, 3)};
  const QImage przedPiksele = obraz.Piksele.copy();
  TMigawka migawka;
  migawka.Zresetuj(obraz);
  migawka.PrzedZmiana(obraz, QRect(0, 0, 40, 30));
  EXPECT_EQ(migawka.Bajty(), 40u * 30u * 4u);
  obraz.DoZapisu().Wiersz(7)[9] = PikselKoloru(clRed);
  obraz.Przezroczystosc = {};
  migawka.PoZmianie(QRect(9, 7, 1, 1));
  EXPECT_EQ(migawka.Bajty(), 4u);
  EXPECT_EQ(RoznicaPikseli(migawka.Obraz(obraz).Piksele, przedPiksele), "");
  EXPECT_EQ(migawka.Obraz(obraz).Przezroczystosc, (TPrzezroczystosc{true, RGB(1, 2, 3)}));
  EXPECT_EQ(migawka.Przywroc(obraz), obraz.Piksele.rect());
  EXPECT_EQ(RoznicaPikseli(obraz.Piksele, przedPiksele), "");
  EXPECT_EQ(obraz.Przezroczystosc, (TPrzezroczystosc{true, RGB(1, 2, 3)}));
  // Only the pixels changed this time: only their rectangle is repainted.
  migawka.PrzedZmiana(obraz, QRect(60, 40, 4, 8));
  obraz.DoZapisu().Wiersz(45)[62] = PikselKoloru(clBlue);
  migawka.PoZmianie(QRect(60, 40, 4, 8));
  EXPECT_EQ(migawka.Przywroc(obraz), QRect(60, 40, 4, 8));
  EXPECT_EQ(RoznicaPikseli(obraz.Piksele, przedPiksele), "");
}

// Presses of every kind on a document: each fill equals the reference fill, leaves the picture
// before it as the snapshot, and undo gives that back; a press on black is no change at all.
TEST(Dokument, WypelnieniaICofniecie) {
  TDokument dokument;
  EXPECT_TRUE(dokument.Bitmapa().Pusta());
  EXPECT_TRUE(dokument.MigawkaPusta());
  const TBitmapa plansza = Plansza(300, 200, 4);
  EXPECT_EQ(dokument.NowyObraz(plansza), QRect(0, 0, 300, 200));
  OczekujStanu(Stan(plansza), dokument.Migawka(), "a new picture is the snapshot");
  struct TPrzypadek {
    int X, Y;
    TColor Kolor;
    TBrushStyle Styl;
  };
  // Background quarters solid and hatched, the green spot, the same colour again (no pixel
  // changes), bsClear.
  const TPrzypadek presy[] = {{10, 10, clRed, bsSolid},   {200, 20, clBlue, bsDiagCross}, {1, 1, clRed, bsSolid},
                              {20, 150, clRed, bsVertical}, {10, 10, clRed, bsSolid},       {250, 150, clBlue, bsClear}};
  for (const TPrzypadek& p : presy) {
    SCOPED_TRACE(testing::Message() << p.X << "," << p.Y << " style " << int(p.Styl));
    const TStan przed = Stan(dokument.Bitmapa());
    TBitmapa wzorzec = dokument.Bitmapa();
    const TProstokat r = WypelnijWzorcowo(wzorzec.DoZapisu(), p.X, p.Y, p.Kolor, p.Styl);
    const QRect zmienione = dokument.Wypelnij(p.X, p.Y, p.Kolor, p.Styl);
    EXPECT_EQ(zmienione, r.Pusty() ? QRect() : QRect(r.Lewa, r.Gora, r.Szerokosc(), r.Wysokosc()));
    EXPECT_EQ(RoznicaPikseli(dokument.Bitmapa().Piksele, wzorzec.Piksele), "");
    OczekujStanu(przed, dokument.Migawka(), "the snapshot is the picture before the press");
    const TStan po = Stan(dokument.Bitmapa());
    dokument.Cofnij();
    OczekujStanu(przed, dokument.Bitmapa(), "undo");
    dokument.Cofnij();
    OczekujStanu(przed, dokument.Bitmapa(), "a second undo");
    // Again, so that the next press starts from the filled picture.
    dokument.Wypelnij(p.X, p.Y, p.Kolor, p.Styl);
    OczekujStanu(po, dokument.Bitmapa(), "the same press after the undo");
  }
  // On black: no change, the snapshot of the last fill stays.
  const TStan przedOstatnim = Stan(dokument.Migawka());
  EXPECT_TRUE(dokument.Wypelnij(150, 5, clRed, bsSolid).isEmpty());
  OczekujStanu(przedOstatnim, dokument.Migawka(), "a press on black");
}

// A fill keeps a bit a pixel, not a copy: a whole-background fill of a large picture keeps no
// more than the fill's map, and a stamp's rectangle copy after it replaces the record.
TEST(Dokument, ZapisWypelnieniaIStempla) {
  TDokument dokument;
  TBitmapa strona;
  strona.Piksele = QImage(1600, 1000, QImage::Format_RGB32);
  strona.Piksele.fill(qRgb(255, 255, 255));
  dokument.NowyObraz(strona);
  dokument.Wypelnij(5, 5, clRed, bsSolid);
  EXPECT_LE(dokument.BajtyMigawki(), std::size_t(1600 + 64) * (1000 + 8) / 8);
  EXPECT_GE(dokument.BajtyMigawki(), std::size_t(1600) * 1000 / 8);
  const TStan czerwona = Stan(dokument.Bitmapa());
  TStempel stempel(QFont(), clBlack, clWhite, ptGornyLewy, QStringLiteral("Ala"));
  const QRect r = dokument.Zmien(stempel);
  ASSERT_FALSE(r.isEmpty());
  EXPECT_EQ(dokument.BajtyMigawki(), std::size_t(r.width()) * std::size_t(r.height()) * 4);
  OczekujStanu(czerwona, dokument.Migawka(), "the snapshot of the stamp");
  dokument.Cofnij();
  OczekujStanu(czerwona, dokument.Bitmapa(), "the stamp undone");
}

namespace {

// Whether picture pixel (x, y) lies in the kept area the document names.
bool WObszarze(const TZapisanyObszar& obszar, int x, int y) {
  std::uint64_t jakis = 0, kazdy = 0;
  obszar.Obszar->Kolumny(y, y + 1, x >> 6, (x >> 6) + 1, &jakis, &kazdy);
  EXPECT_EQ(jakis, kazdy) << "one row: any and every agree";
  return (jakis >> (x & 63)) & 1;
}

}  // namespace

// What the document says its last call wrote, beyond the rectangle: after a fill and after its
// undo, the fill's area, every pixel of it holding the one value named; after anything else,
// nothing (the window then repaints the whole rectangle).
TEST(Dokument, ObszarZmianyToZapisanePiksele) {
  TDokument dokument;
  dokument.NowyObraz(Plansza(300, 200, 4));
  EXPECT_EQ(dokument.ObszarZmiany().Obszar, nullptr) << "a new picture";
  const std::uint32_t tlo = dokument.Bitmapa().DoOdczytu().Wiersz(10)[10];
  for (const TBrushStyle styl : {bsSolid, bsCross}) {
    SCOPED_TRACE(testing::Message() << "style " << int(styl));
    const TBitmapa przed = dokument.Bitmapa();
    const QRect r = dokument.Wypelnij(10, 10, clRed, styl);
    const TZapisanyObszar obszar = dokument.ObszarZmiany();
    ASSERT_NE(obszar.Obszar, nullptr);
    EXPECT_EQ(obszar.JednaWartosc, styl == bsSolid);
    int wObszarze = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 300; ++x) {
        const std::uint32_t p = dokument.Bitmapa().DoOdczytu().Wiersz(y)[x];
        const bool w = WObszarze(obszar, x, y);
        wObszarze += w;
        if (p != przed.DoOdczytu().Wiersz(y)[x]) {
          ASSERT_TRUE(w && r.contains(x, y)) << "changed outside the area at " << x << "," << y;
        }
        if (w && obszar.JednaWartosc) {
          ASSERT_EQ(p & MaskaBarwy, obszar.Wartosc & MaskaBarwy) << x << "," << y;
        }
      }
    EXPECT_EQ(wObszarze, 150 * 100 - 1) << "the top left quarter but the green spot";
    dokument.Cofnij();
    const TZapisanyObszar cofniety = dokument.ObszarZmiany();
    ASSERT_EQ(cofniety.Obszar, obszar.Obszar);
    EXPECT_TRUE(cofniety.JednaWartosc);
    EXPECT_EQ(cofniety.Wartosc & MaskaBarwy, tlo & MaskaBarwy);
  }
  // A press on black, a stamp and its undo name no area.
  dokument.Wypelnij(10, 10, clRed, bsSolid);
  EXPECT_TRUE(dokument.Wypelnij(150, 5, clRed, bsSolid).isEmpty());
  EXPECT_EQ(dokument.ObszarZmiany().Obszar, nullptr) << "a press on black";
  TStempel stempel(QFont(), clBlack, clWhite, ptGornyLewy, QStringLiteral("Ala"));
  dokument.Zmien(stempel);
  EXPECT_EQ(dokument.ObszarZmiany().Obszar, nullptr) << "a stamp";
  dokument.Cofnij();
  EXPECT_EQ(dokument.ObszarZmiany().Obszar, nullptr) << "a stamp undone";
}

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QGuiApplication aplikacja(argc, argv);
  return RUN_ALL_TESTS();
}
