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
// A fill keeps its area as a bit a pixel of the picture, in tiles of 64 x 8 pixels.
const std::size_t BajtyMapy = (1200u + 63u) / 64u * 8u * ((900u + 7u) / 8u * 8u);

class KosztMigawki : public OknaZmian {
 protected:
  void SetUp() override {
    OknaZmian::SetUp();
    Okienko->PrzyjmijObraz(DuzaPlansza(1200, 900));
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
// keeps no more than a fill's bit a pixel or a stamp's rectangle, and undo gives back the whole
// picture exactly.
TEST_F(KosztMigawki, MalaZmianaKosztujeTyleIleDotyka) {
  const std::vector<TMalaZmiana> zmiany = {
      {"a corner fill after open", [] {}, [] { Okienko->ObrazMouseDown(Qt::LeftButton, 2, 2); }, BajtyMapy},
      {"a hatched corner fill after a fill elsewhere", [] { Okienko->ObrazMouseDown(Qt::LeftButton, 900, 700); },
       [] { Okienko->ObrazMouseDown(Qt::RightButton, 2, 2); }, BajtyMapy},
      {"a corner fill after a copy to the clipboard", [] { Kliknij(&TGlowna::Kopiuj1Click); },
       [] { Okienko->ObrazMouseDown(Qt::LeftButton, 2, 2); }, BajtyMapy},
      {"a corner fill after a paste", [] {
         QGuiApplication::clipboard()->setImage(DuzaPlansza(1200, 900).Piksele);
         Kliknij(&TGlowna::Wklej1Click);
       },
       [] { Okienko->ObrazMouseDown(Qt::LeftButton, 2, 2); }, BajtyMapy},
      {"a corner fill after an undo", [] {
         Okienko->ObrazMouseDown(Qt::LeftButton, 900, 700);
         Kliknij(&TGlowna::CofnijClick);
       },
       [] { Okienko->ObrazMouseDown(Qt::LeftButton, 2, 2); }, BajtyMapy},
      {"a stamp", [] {}, [] {
         Tekstowa->Tekst->setText(QStringLiteral("Ala"));
         Tekstowa->GornyLewy->click();
         Tekstowa->OKClick();
       },
       BajtyObrazu / 50},
  };
  for (const TMalaZmiana& z : zmiany) {
    SCOPED_TRACE(z.Nazwa);
    Okienko->PrzyjmijObraz(DuzaPlansza(1200, 900));
    z.Przygotowanie();
    const QImage przed = Okienko->Bitmapa().Piksele.copy();
    const uchar* bufor = Bufor();
    z.Zmiana();
    EXPECT_NE(RoznicaPikseli(Okienko->Bitmapa().Piksele, przed), "") << "the change changed nothing";
    EXPECT_EQ(Bufor(), bufor) << "the picture was copied as a whole";
    EXPECT_LE(Okienko->Dokument().BajtyMigawki(), z.NajwiecejBajtow);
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
  EXPECT_EQ(RoznicaPikseli(Okienko->Dokument().Migawka().Piksele, skopiowany), "");
}

// A large fill keeps a bit a pixel (a copy of the quarter would be about 8 times as much), and the
// next fill the same map, not more; a stamp after them keeps its rectangle only.
TEST_F(KosztMigawki, MigawkaMalejeZeZmiana) {
  Okienko->ObrazMouseDown(Qt::LeftButton, 900, 700);  // the bottom-right quarter
  EXPECT_EQ(Okienko->Dokument().BajtyMigawki(), BajtyMapy);
  EXPECT_LT(Okienko->Dokument().BajtyMigawki(), BajtyObrazu / 4 / 7);
  const QImage poDuzej = Okienko->Bitmapa().Piksele.copy();
  Okienko->ObrazMouseDown(Qt::LeftButton, 2, 2);
  EXPECT_EQ(Okienko->Dokument().BajtyMigawki(), BajtyMapy);
  Kliknij(&TGlowna::CofnijClick);
  EXPECT_EQ(RoznicaPikseli(Okienko->Bitmapa().Piksele, poDuzej), "");
  Tekstowa->Tekst->setText(QStringLiteral("A"));
  Tekstowa->GornyLewy->click();
  Tekstowa->OKClick();
  EXPECT_LT(Okienko->Dokument().BajtyMigawki(), BajtyObrazu / 100);
}

// A fill in the area's own colour changes nothing and keeps nothing; undo after it is no change.
TEST_F(KosztMigawki, WypelnienieWlasnymKoloremNieKosztuje) {
  Okienko->ObrazMouseDown(Qt::LeftButton, 2, 2);
  const QImage poPierwszym = Okienko->Bitmapa().Piksele.copy();
  Okienko->ObrazMouseDown(Qt::LeftButton, 2, 2);  // red on red
  EXPECT_EQ(Okienko->Dokument().BajtyMigawki(), 0u);
  Kliknij(&TGlowna::CofnijClick);
  EXPECT_EQ(RoznicaPikseli(Okienko->Bitmapa().Piksele, poPierwszym), "");
}

}  // namespace
