// What the undo snapshot costs: a change keeps only the rectangle it touches, the picture is
// written in place (never copied as a whole by a press, also after a copy to the clipboard or a
// paste), and undo still gives back every pixel of the whole picture.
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
#include "Migawka.h"
#include "Okienkowy.h"
#include "SpeedButton.h"
#include "Srodowisko.h"
#include "Tekstowy.h"

using Glowny::Glowna;
using Okienkowy::Okienko;
using Tekstowy::Tekstowa;

namespace {

// A large picture: white with a small walled-off corner (5 x 5 inside), a black cross through
// the middle, and random colours in the bottom row so that every pixel counts.
TBitmapa DuzaPlansza(int w, int h) {
  TBitmapa b;
  b.Piksele = QImage(w, h, QImage::Format_RGB32);
  b.Piksele.fill(qRgb(255, 255, 255));
  for (int i = 0; i < 6; ++i) b.Piksele.setPixel(i, 5, qRgb(0, 0, 0)), b.Piksele.setPixel(5, i, qRgb(0, 0, 0));
  for (int y = 0; y < h; ++y) b.Piksele.setPixel(w / 2, y, qRgb(0, 0, 0));
  for (int x = 0; x < w; ++x) b.Piksele.setPixel(x, h / 2, qRgb(0, 0, 0));
  std::mt19937 los(17);
  for (int x = 0; x < w; ++x) b.Piksele.setPixel(x, h - 1, qRgb(los() & 0xFF, los() & 0xFF, 0x40));
  return b;
}

const std::size_t BajtyObrazu = 1200u * 900u * 4u;

class KosztMigawki : public OknaZmian {
 protected:
  void SetUp() override {
    OknaZmian::SetUp();
    Okienko->UstawBitmape(DuzaPlansza(1200, 900));
  }
  static const uchar* Bufor() { return Okienko->Bitmapa().Piksele.constBits(); }
};

struct TMalaZmiana {
  const char* Nazwa;
  std::function<void()> Przygotowanie;  // what comes before the change (may be nothing)
  std::function<void()> Zmiana;
  std::size_t NajwiecejBajtow;  // what the snapshot may keep after the change
};

// Each small change right after what precedes it: the picture keeps its buffer, the snapshot
// keeps no more than the change's rectangle, and undo gives back the whole picture exactly.
TEST_F(KosztMigawki, MalaZmianaKosztujeTyleIleDotyka) {
  const std::vector<TMalaZmiana> zmiany = {
      {"a corner fill after open", [] {}, [] { Okienko->ObrazMouseDown(Qt::LeftButton, 2, 2); }, 5 * 5 * 4},
      {"a hatched corner fill after a fill elsewhere", [] { Okienko->ObrazMouseDown(Qt::LeftButton, 900, 700); },
       [] { Okienko->ObrazMouseDown(Qt::RightButton, 2, 2); }, 5 * 5 * 4},
      {"a corner fill after a copy to the clipboard", [] { Kliknij(&TGlowna::Kopiuj1Click); },
       [] { Okienko->ObrazMouseDown(Qt::LeftButton, 2, 2); }, 5 * 5 * 4},
      {"a corner fill after a paste", [] {
         QGuiApplication::clipboard()->setImage(DuzaPlansza(1200, 900).Piksele);
         Kliknij(&TGlowna::Wklej1Click);
       },
       [] { Okienko->ObrazMouseDown(Qt::LeftButton, 2, 2); }, 5 * 5 * 4},
      {"a corner fill after an undo", [] {
         Okienko->ObrazMouseDown(Qt::LeftButton, 900, 700);
         Kliknij(&TGlowna::CofnijClick);
       },
       [] { Okienko->ObrazMouseDown(Qt::LeftButton, 2, 2); }, 5 * 5 * 4},
      {"a stamp", [] {}, [] {
         Tekstowa->Tekst->setText(QStringLiteral("Ala"));
         Tekstowa->GornyLewy->click();
         Tekstowa->OKClick();
       },
       BajtyObrazu / 50},
  };
  for (const TMalaZmiana& z : zmiany) {
    SCOPED_TRACE(z.Nazwa);
    Okienko->UstawBitmape(DuzaPlansza(1200, 900));
    z.Przygotowanie();
    const QImage przed = Okienko->Bitmapa().Piksele.copy();
    const uchar* bufor = Bufor();
    z.Zmiana();
    EXPECT_NE(RoznicaPikseli(Okienko->Bitmapa().Piksele, przed), "") << "the change changed nothing";
    EXPECT_EQ(Bufor(), bufor) << "the picture was copied as a whole";
    EXPECT_LE(Okienko->KopiaObrazu.Bajty(), z.NajwiecejBajtow);
    Kliknij(&TGlowna::CofnijClick);
    EXPECT_EQ(RoznicaPikseli(Okienko->Bitmapa().Piksele, przed), "") << "undo";
    EXPECT_EQ(Bufor(), bufor) << "undo copied the picture as a whole";
    Kliknij(&TGlowna::CofnijClick);
    EXPECT_EQ(RoznicaPikseli(Okienko->Bitmapa().Piksele, przed), "") << "second undo";
  }
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}

// Copy, fill, undo: the clipboard keeps the picture as copied, undo gives back the picture.
TEST_F(KosztMigawki, KopiaWypelnienieCofniecie) {
  const QImage skopiowany = Okienko->Bitmapa().Piksele.copy();
  Kliknij(&TGlowna::Kopiuj1Click);
  Okienko->ObrazMouseDown(Qt::LeftButton, 100, 100);  // the top-left quarter
  ASSERT_EQ(Okienko->Bitmapa().Piksele.pixel(100, 100) & 0xFFFFFFu, 0xFF0000u);
  ASSERT_EQ(Okienko->Bitmapa().Piksele.pixel(900, 700) & 0xFFFFFFu, 0xFFFFFFu);
  EXPECT_EQ(RoznicaPikseli(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), skopiowany),
            "")
      << "the fill reached the clipboard";
  Kliknij(&TGlowna::CofnijClick);
  EXPECT_EQ(RoznicaPikseli(Okienko->Bitmapa().Piksele, skopiowany), "");
  EXPECT_EQ(RoznicaPikseli(Okienko->KopiaObrazu.Obraz().Piksele, skopiowany), "");
}

// A large fill keeps a bit for each pixel of its rectangle (a copy of the quarter would be 32
// times as much); the next small one lets that go.
TEST_F(KosztMigawki, MigawkaMalejeZeZmiana) {
  Okienko->ObrazMouseDown(Qt::LeftButton, 900, 700);  // the bottom-right quarter
  const std::size_t pikseleCwiartki = BajtyObrazu / 4 / 4;
  EXPECT_GE(Okienko->KopiaObrazu.Bajty(), pikseleCwiartki * 95 / 100 / 8);
  EXPECT_LE(Okienko->KopiaObrazu.Bajty(), pikseleCwiartki * 4 / 16);
  const QImage poDuzej = Okienko->Bitmapa().Piksele.copy();
  Okienko->ObrazMouseDown(Qt::LeftButton, 2, 2);
  EXPECT_LE(Okienko->KopiaObrazu.Bajty(), 5u * 5u * 4u);
  Kliknij(&TGlowna::CofnijClick);
  EXPECT_EQ(RoznicaPikseli(Okienko->Bitmapa().Piksele, poDuzej), "");
}

// A fill in the area's own colour changes nothing and keeps nothing; undo after it is no change.
TEST_F(KosztMigawki, WypelnienieWlasnymKoloremNieKosztuje) {
  Okienko->ObrazMouseDown(Qt::LeftButton, 2, 2);
  const QImage poPierwszym = Okienko->Bitmapa().Piksele.copy();
  Okienko->ObrazMouseDown(Qt::LeftButton, 2, 2);  // red on red
  EXPECT_EQ(Okienko->KopiaObrazu.Bajty(), 0u);
  Kliknij(&TGlowna::CofnijClick);
  EXPECT_EQ(RoznicaPikseli(Okienko->Bitmapa().Piksele, poPierwszym), "");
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
  obraz.Widok().Wiersz(7)[9] = PikselKoloru(clRed);
  obraz.Przezroczystosc = {};
  migawka.PoZmianie(obraz, QRect(9, 7, 1, 1));
  EXPECT_EQ(migawka.Bajty(), 4u);
  EXPECT_EQ(RoznicaPikseli(migawka.Obraz().Piksele, przedPiksele), "");
  EXPECT_EQ(migawka.Obraz().Przezroczystosc, (TPrzezroczystosc{true, RGB(1, 2, 3)}));
  EXPECT_EQ(migawka.Przywroc(obraz), obraz.Piksele.rect());
  EXPECT_EQ(RoznicaPikseli(obraz.Piksele, przedPiksele), "");
  EXPECT_EQ(obraz.Przezroczystosc, (TPrzezroczystosc{true, RGB(1, 2, 3)}));
  // Only the pixels changed this time: only their rectangle is repainted.
  migawka.PrzedZmiana(obraz, QRect(60, 40, 4, 8));
  obraz.Widok().Wiersz(45)[62] = PikselKoloru(clBlue);
  migawka.PoZmianie(obraz, QRect(60, 40, 4, 8));
  EXPECT_EQ(migawka.Przywroc(obraz), QRect(60, 40, 4, 8));
  EXPECT_EQ(RoznicaPikseli(obraz.Piksele, przedPiksele), "");
}

}  // namespace
