// The brush cursor as the window system gets it: its bitmap and mask compared pixel by pixel
// with the map in resources/Maluj.txt, at scale factors 1 and 2. B is opaque black, W opaque
// white, every other pixel transparent; the hot spot is the brush's tip.
#include <gtest/gtest.h>

#include <QBitmap>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>
#include <QTextStream>

#include "Obraz.h"
#include "Okienkowy.h"
#include "Srodowisko.h"

namespace {

// The map's 32 rows, '.' beyond what the file gives.
QStringList Mapa() {
  QFile plik(QStringLiteral(":/Maluj.txt"));
  EXPECT_TRUE(plik.open(QIODevice::ReadOnly | QIODevice::Text));
  QStringList wiersze;
  QTextStream tekst(&plik);
  while (!tekst.atEnd()) {
    const QString w = tekst.readLine();
    if (!w.isEmpty() && !w.startsWith(QLatin1Char('#'))) wiersze << w.leftJustified(32, QLatin1Char('.'));
  }
  while (wiersze.size() < 32) wiersze << QString(32, QLatin1Char('.'));
  return wiersze;
}

// A QBitmap's pixel: true for colour 1 (drawn black).
bool Bit(const QImage& obraz, int x, int y) { return qGray(obraz.pixel(x, y)) < 128; }

void SprawdzKursor(const QCursor& kursor, int skala) {
  const QStringList mapa = Mapa();
  ASSERT_EQ(kursor.shape(), Qt::BitmapCursor);
  EXPECT_EQ(kursor.hotSpot(), QPoint(0, 15 * skala));
  const QImage bitmapa = kursor.bitmap().toImage(), maska = kursor.mask().toImage();
  ASSERT_EQ(bitmapa.size(), QSize(32 * skala, 32 * skala));
  ASSERT_EQ(maska.size(), QSize(32 * skala, 32 * skala));
  // Only the window system that can invert the screen keeps I as an inverting pixel.
  const bool odwraca = QGuiApplication::platformName() != QLatin1String("xcb");
  int czarnych = 0, bialych = 0;
  for (int y = 0; y < 32 * skala; ++y)
    for (int x = 0; x < 32 * skala; ++x) {
      const QChar znak = mapa[y / skala][x / skala];
      const bool b = Bit(bitmapa, x, y), m = Bit(maska, x, y);
      if (znak == QLatin1Char('B')) {
        ASSERT_TRUE(b && m) << "opaque black at " << x << "," << y;
        ++czarnych;
      } else if (znak == QLatin1Char('W')) {
        ASSERT_TRUE(!b && m) << "opaque white at " << x << "," << y;
        ++bialych;
      } else if (znak == QLatin1Char('I')) {
        ASSERT_FALSE(m) << "the inverting pixel " << x << "," << y << " covers the screen";
        ASSERT_EQ(b, odwraca) << x << "," << y;
      } else {
        ASSERT_TRUE(!b && !m) << "transparent at " << x << "," << y;
      }
    }
  // The map's own counts: a brush, not a square with a hole.
  EXPECT_EQ(czarnych, 43 * skala * skala);
  EXPECT_EQ(bialych, 27 * skala * skala);
}

TEST(Kursor, MapaPikselPoPikseluWSkali1I2) {
  for (int skala : {1, 2}) {
    SCOPED_TRACE(skala);
    QCursor kursor;
    ASSERT_TRUE(WczytajKursor(kursor, skala));
    SprawdzKursor(kursor, skala);
  }
}

class KursorOkna : public OknaProgramu {};

TEST_F(KursorOkna, ObrazPokazujePedzel) { SprawdzKursor(Okienkowy::Okienko->Obraz->cursor(), 1); }

}  // namespace
