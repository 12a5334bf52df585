// The undo snapshot's contract for every kind of change that goes through the picture window's
// door: fill, stamp, open, paste and undo. Undo gives back exactly the picture before the last
// change (pixels, size, pixel format, transparency setting); a second undo changes nothing; open
// and paste make the snapshot the new picture; snapshot and picture never share a later change.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTemporaryDir>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "../io/ObrazZTekstu.h"
#include "Glowny.h"
#include "OknaZmian.h"
#include "wspolne/StanObrazu.h"
#include "Okienkowy.h"
#include "Podglad.h"
#include "SpeedButton.h"
#include "Srodowisko.h"
#include "Tekstowy.h"

using Glowny::Glowna;
using Okienkowy::Okienko;
using Tekstowy::Tekstowa;

namespace {

using Migawka = OknaZmian;

struct TRodzajZmiany {
  const char* Nazwa;
  std::function<void()> Zmiana;
  bool ZmieniaPiksele;
};

// Each kind of change, made on the picture the window holds; undo takes back exactly it.
TEST_F(Migawka, CofniecieDajeObrazSprzedOstatniejZmiany) {
  const TBitmapa wklejany = ObrazZTekstu({"RGB", "CMY"});
  const std::vector<TRodzajZmiany> rodzaje = {
      {"a solid fill of the left area", [] { Okienko->ObrazMouseDown(Qt::LeftButton, 3, 3); }, true},
      {"a hatched fill of the right area", [] { Okienko->ObrazMouseDown(Qt::RightButton, 30, 3); }, true},
      {"a fill with the pixel's own colour", [] {
         Glowna->KolorLewy = clWhite;
         Okienko->ObrazMouseDown(Qt::LeftButton, 3, 3);
       },
       false},
      {"a stamp", [] { Stempel(QStringLiteral("Ala")); }, true},
      {"an empty stamp", [] { Stempel(QString()); }, false},
      {"a paste of another size", [&] { Wklej(wklejany); }, true},
  };
  for (const TRodzajZmiany& rodzaj : rodzaje) {
    SCOPED_TRACE(rodzaj.Nazwa);
    Glowna->KolorLewy = clRed;
    Okienko->PrzyjmijObraz(Plansza(40, 30, 7));
    // An earlier change, so that the snapshot has something to forget.
    Okienko->ObrazMouseDown(Qt::LeftButton, 30, 20);
    const TStan przed = Stan(Okienko->Bitmapa());
    rodzaj.Zmiana();
    const TStan po = Stan(Okienko->Bitmapa());
    EXPECT_EQ(RoznicaPikseli(po.Piksele, przed.Piksele) != "", rodzaj.ZmieniaPiksele);
    const bool nowyObraz = po.Piksele.size() != przed.Piksele.size();
    for (int i = 1; i <= 2; ++i) {
      Kliknij(&TGlowna::CofnijClick);
      // A new picture is its own snapshot: undo right after changes nothing.
      OczekujStanu(nowyObraz ? po : przed, Okienko->Bitmapa(), "undo " + std::to_string(i));
    }
  }
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}

TEST_F(Migawka, WypelnienieRoguDuzegoObrazuCofnieteCale) {
  const TBitmapa plansza = Plansza(1600, 1200, 11);
  Okienko->PrzyjmijObraz(plansza);
  // A small area in the corner, walled off by black.
  TBitmapa zRogiem = plansza;
  QImage& p = zRogiem.Piksele;
  for (int i = 0; i < 6; ++i) p.setPixel(i, 5, qRgb(0, 0, 0)), p.setPixel(5, i, qRgb(0, 0, 0));
  Okienko->PrzyjmijObraz(zRogiem);
  const TStan przed = Stan(Okienko->Bitmapa());
  Okienko->ObrazMouseDown(Qt::LeftButton, 2, 2);
  ASSERT_EQ(Okienko->Bitmapa().Piksele.pixel(2, 2) & 0xFFFFFFu, 0xFF0000u);
  ASSERT_EQ(Okienko->Bitmapa().Piksele.pixel(10, 10) & 0xFFFFFFu, 0xFFFFFFu) << "the fill stayed in the corner";
  Kliknij(&TGlowna::CofnijClick);
  OczekujStanu(przed, Okienko->Bitmapa(), "undo of a corner fill");
}

// A hatched fill of a quarter of a large picture: far past the 65,536 pixels after which the fill
// turns from markers to its map of visited pixels. Undo gives back every pixel, the pattern's
// gaps (never painted, only visited) included; a second hatched fill of the same area after it
// paints exactly as the first did.
TEST_F(Migawka, DuzeKreskowaneWypelnienieCofnieteCale) {
  const TBitmapa plansza = Plansza(1600, 1200, 13);
  for (const TBrushStyle styl : {bsCross, bsBDiagonal}) {
    SCOPED_TRACE(int(styl));
    Okienko->PrzyjmijObraz(plansza);
    Glowna->KolorPrawy = clBlue;
    Glowna->StylPrawy = styl;
    const TStan przed = Stan(Okienko->Bitmapa());
    Okienko->ObrazMouseDown(Qt::RightButton, 100, 100);
    const TStan po = Stan(Okienko->Bitmapa());
    int niebieskie = 0;
    for (int y = 0; y < 600; y += 3)
      for (int x = 0; x < 800; x += 3) niebieskie += (po.Piksele.pixel(x, y) & 0xFFFFFFu) == 0x0000FFu;
    ASSERT_GT(niebieskie, 2000) << "the quarter was not hatched";
    ASSERT_EQ(po.Piksele.pixel(1000, 100), plansza.Piksele.pixel(1000, 100)) << "the fill crossed the wall";
    Kliknij(&TGlowna::CofnijClick);
    OczekujStanu(przed, Okienko->Bitmapa(), "undo of a large hatched fill");
    Okienko->ObrazMouseDown(Qt::RightButton, 100, 100);
    OczekujStanu(po, Okienko->Bitmapa(), "the same fill again");
  }
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}

TEST_F(Migawka, DwaNacisnieciaICofniecieDajaObrazPoPierwszym) {
  Okienko->PrzyjmijObraz(Plansza(40, 30, 3));
  Okienko->ObrazMouseDown(Qt::LeftButton, 3, 3);
  const TStan poPierwszym = Stan(Okienko->Bitmapa());
  Okienko->ObrazMouseDown(Qt::RightButton, 3, 20);
  ASSERT_NE(RoznicaPikseli(Okienko->Bitmapa().Piksele, poPierwszym.Piksele), "");
  Kliknij(&TGlowna::CofnijClick);
  OczekujStanu(poPierwszym, Okienko->Bitmapa(), "after two presses and an undo");
  // A press on black between them changes nothing, the snapshot included.
  Okienko->ObrazMouseDown(Qt::RightButton, 3, 20);
  Okienko->ObrazMouseDown(Qt::LeftButton, 20, 3);
  Kliknij(&TGlowna::CofnijClick);
  OczekujStanu(poPierwszym, Okienko->Bitmapa(), "a press on black is no change");
}

// Open and paste: the snapshot is the new picture and shares none of its later changes.
TEST_F(Migawka, NowyObrazJestMigawkaNiezaleznaOdPozniejszychZmian) {
  const TBitmapa stary = Plansza(40, 30, 1);
  const TBitmapa nowy = Plansza(24, 18, 2);
  const std::vector<std::pair<const char*, std::function<void()>>> wejscia = {
      {"new picture", [&] { Okienko->PrzyjmijObraz(nowy); }},
      {"paste", [&] { Wklej(nowy); }},
  };
  for (const auto& [nazwa, wejscie] : wejscia) {
    SCOPED_TRACE(nazwa);
    Okienko->PrzyjmijObraz(stary);
    wejscie();
    const TStan nowyStan = Stan(Okienko->Bitmapa());
    EXPECT_EQ(RoznicaPikseli(nowyStan.Piksele, nowy.Piksele), "");
    OczekujStanu(nowyStan, Okienko->Dokument().Migawka(), "the snapshot after it");
    Okienko->ObrazMouseDown(Qt::LeftButton, 3, 3);
    Stempel(QStringLiteral("W"));
    Kliknij(&TGlowna::CofnijClick);
    Kliknij(&TGlowna::CofnijClick);
    // The stamp (over the fill's corner) is gone, the fill stays.
    EXPECT_EQ(Okienko->Bitmapa().Piksele.pixel(3, 3) & 0xFFFFFFu, 0xFF0000u);
    EXPECT_EQ(Okienko->Bitmapa().Piksele.pixel(20, 3), nowy.Piksele.pixel(20, 3));
  }
  // The same picture read from the snapshot before and after the changes made later.
  Okienko->PrzyjmijObraz(nowy);
  const TBitmapa kopia = Okienko->Dokument().Migawka();
  Okienko->ObrazMouseDown(Qt::LeftButton, 3, 3);
  const QImage poPierwszym = Okienko->Bitmapa().Piksele;
  Okienko->ObrazMouseDown(Qt::RightButton, 20, 3);
  EXPECT_EQ(RoznicaPikseli(kopia.Piksele, nowy.Piksele), "") << "a snapshot read earlier took a later change";
  EXPECT_EQ(RoznicaPikseli(Okienko->Dokument().Migawka().Piksele, poPierwszym), "")
      << "the snapshot after two fills is the picture after the first";
}

// After an undo the picture and the snapshot are equal but share nothing: a change of either
// never reaches the other.
TEST_F(Migawka, PoCofnieciuObrazINiezalezne) {
  const TBitmapa plansza = Plansza(40, 30, 5);
  Okienko->PrzyjmijObraz(plansza);
  Okienko->ObrazMouseDown(Qt::LeftButton, 3, 3);
  Kliknij(&TGlowna::CofnijClick);
  OczekujStanu(Stan(plansza), Okienko->Bitmapa(), "undo");
  Okienko->ObrazMouseDown(Qt::RightButton, 30, 3);
  OczekujStanu(Stan(plansza), Okienko->Dokument().Migawka(), "a fill after undo reached the snapshot");
  TBitmapa odczytana = Okienko->Dokument().Migawka();
  odczytana.DoZapisu().Wiersz(0)[0] = PikselKoloru(clRed);
  odczytana.Przezroczystosc = {};
  Kliknij(&TGlowna::CofnijClick);
  OczekujStanu(Stan(plansza), Okienko->Bitmapa(), "a copy read from the snapshot wrote into it");
}

}  // namespace
