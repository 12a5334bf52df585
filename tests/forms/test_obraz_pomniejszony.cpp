// Pages larger than the screen: the reduced view's pixels (area averages, transparent pixels as
// the background, updated only where the picture changed) and where a press lands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>
#include <random>

#include "Bitmapa.h"
#include "Dopasowanie.h"
#include "Glowny.h"
#include "Obraz.h"
#include "Okienkowy.h"
#include "Srodowisko.h"
#include "wspolne/Odmalowania.h"

using Glowny::Glowna;
using Okienkowy::Okienko;

namespace {

QImage Losowy(int w, int h, unsigned ziarno) {
  QImage obraz(w, h, QImage::Format_RGB32);
  std::mt19937 los(ziarno);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) obraz.setPixel(x, y, qRgb(int(los() & 0xFF), int(los() & 0xFF), int(los() & 0xFF)));
  return obraz;
}

// The rounded mean of a k x k block, or black when a pixel of it is pure black, worked out here
// on its own.
QRgb Srednia(const QImage& obraz, int bx, int by, int k, QRgb przezroczysty, bool wlaczona, QRgb tlo) {
  int r = 0, g = 0, b = 0;
  bool czarny = false;
  for (int y = by * k; y < by * k + k; ++y)
    for (int x = bx * k; x < bx * k + k; ++x) {
      QRgb p = obraz.pixel(x, y);
      if (wlaczona && (p & 0xFFFFFF) == (przezroczysty & 0xFFFFFF)) p = tlo;
      r += qRed(p), g += qGreen(p), b += qBlue(p);
      czarny = czarny || (p & 0xFFFFFF) == 0;
    }
  const int n = k * k;
  return czarny ? qRgb(0, 0, 0) : qRgb((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n);
}

struct TWidok {
  QWidget Okno;
  TObraz* Obraz = new TObraz(&Okno);
  TBitmapa Bitmapa;
};

}  // namespace

// A quarter-size view: every device pixel is the mean of its 4 x 4 block, a transparent pixel
// counted in the background colour, on a small page and on one of three megapixels.
TEST(ObrazPomniejszony, SrednieBlokow) {
  for (const QSize rozmiar : {QSize(64, 48), QSize(2048, 1536)})
  for (const bool przezroczystosc : {false, true}) {
    SCOPED_TRACE(testing::Message() << rozmiar.width() << "x" << rozmiar.height() << ", transparency " << przezroczystosc);
    TWidok w;
    w.Bitmapa.Piksele = Losowy(rozmiar.width(), rozmiar.height(), 3);
    const QRgb przezroczysty = w.Bitmapa.Piksele.pixel(5, 6);
    w.Bitmapa.Przezroczystosc = {przezroczystosc, KolorPiksela(przezroczysty)};
    w.Obraz->UstawBitmape(&w.Bitmapa);
    const QSize widokRozmiar = rozmiar / 4;
    w.Obraz->UstawWidok(widokRozmiar);
    w.Obraz->setGeometry(QRect(QPoint(0, 0), widokRozmiar));
    ASSERT_TRUE(w.Obraz->Pomniejszony());
    const QRgb tlo = w.Obraz->palette().color(QPalette::Window).rgb();
    const QImage widok = w.Obraz->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(widok.size(), widokRozmiar);
    for (int y = 0; y < widokRozmiar.height(); ++y)
      for (int x = 0; x < widokRozmiar.width(); ++x)
        ASSERT_EQ(widok.pixel(x, y) & 0xFFFFFF,
                  Srednia(w.Bitmapa.Piksele, x, y, 4, przezroczysty, przezroczystosc, tlo) & 0xFFFFFF)
            << x << "," << y;
  }
}

// A one-pixel black outline on white, reduced about three times, stays black in every row and
// column it crosses.
TEST(ObrazPomniejszony, KonturJednopikselowyWidoczny) {
  TWidok w;
  w.Bitmapa.Piksele = QImage(400, 300, QImage::Format_RGB32);
  w.Bitmapa.Piksele.fill(qRgb(255, 255, 255));
  for (int y = 0; y < 300; ++y) w.Bitmapa.Piksele.setPixel(201, y, qRgb(0, 0, 0));
  for (int x = 0; x < 400; ++x) w.Bitmapa.Piksele.setPixel(x, 97, qRgb(0, 0, 0));
  w.Obraz->UstawBitmape(&w.Bitmapa);
  w.Obraz->UstawWidok(QSize(133, 100));
  w.Obraz->setGeometry(0, 0, 133, 100);
  const QImage widok = w.Obraz->grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < 100; ++y) {
    int najciemniejszy = 255;
    for (int x = 0; x < 133; ++x) najciemniejszy = std::min(najciemniejszy, qGray(widok.pixel(x, y)));
    EXPECT_EQ(najciemniejszy, 0) << "row " << y << " lost the vertical line";
  }
  for (int x = 0; x < 133; ++x) {
    int najciemniejszy = 255;
    for (int y = 0; y < 100; ++y) najciemniejszy = std::min(najciemniejszy, qGray(widok.pixel(x, y)));
    EXPECT_EQ(najciemniejszy, 0) << "column " << x << " lost the horizontal line";
  }
}

// A change of a few picture pixels repaints and recomputes only the view pixels that show them.
TEST(ObrazPomniejszony, OdswiezenieTylkoZmienionejCzesci) {
  TWidok w;
  w.Bitmapa.Piksele = Losowy(400, 300, 5);
  w.Obraz->UstawBitmape(&w.Bitmapa);
  w.Obraz->UstawWidok(QSize(100, 75));
  w.Okno.resize(100, 75);
  w.Obraz->setGeometry(0, 0, 100, 75);
  w.Okno.show();
  QApplication::processEvents();
  const QImage przed = w.Obraz->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // A 6 x 5 patch at (201, 150): device pixels 50..51 x 37..38.
  for (int y = 150; y < 155; ++y)
    for (int x = 201; x < 207; ++x) w.Bitmapa.Piksele.setPixel(x, y, qRgb(0, 0, 0));
  TOdmalowania odmalowania(w.Obraz);
  w.Obraz->PokazZmienione(QRect(201, 150, 6, 5));
  QApplication::processEvents();
  odmalowania.Zatrzymaj();
  EXPECT_FALSE(odmalowania.Obszar.isEmpty());
  EXPECT_TRUE(QRect(47, 34, 8, 8).contains(odmalowania.Obszar.boundingRect())) << "repainted far beyond the change";
  const QImage po = w.Obraz->grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < 75; ++y)
    for (int x = 0; x < 100; ++x) {
      const QRgb oczekiwany = Srednia(w.Bitmapa.Piksele, x, y, 4, 0, false, 0);
      ASSERT_EQ(po.pixel(x, y) & 0xFFFFFF, oczekiwany & 0xFFFFFF) << x << "," << y;
      if (!QRect(50, 37, 2, 2).contains(x, y)) {
        ASSERT_EQ(po.pixel(x, y), przed.pixel(x, y)) << x << "," << y;
      }
    }
}

class Dopasowanie : public OknaProgramu {};

// A page larger than the screen, through the window: the client area is the largest fitting
// size, the pair lies inside the available area, and a press fills the area of the picture
// pixel under the pointer.
TEST_F(Dopasowanie, StronaWiekszaOdEkranuMiesciSieINaciskTrafiaPiksel) {
  const QRect dostepny = QGuiApplication::primaryScreen()->availableGeometry();
  const int pw = dostepny.width() * 2 + 1, ph = dostepny.height() * 3;
  // Every pixel its own colour: a press fills exactly the pixel it lands on.
  TBitmapa strona;
  strona.Piksele = QImage(pw, ph, QImage::Format_RGB32);
  for (int y = 0; y < ph; ++y)
    for (int x = 0; x < pw; ++x) strona.Piksele.setPixel(x, y, qRgb(x & 0xFF, (x >> 8) | ((y & 0xF) << 4), (y >> 4) + 16));
  Okienko->PrzyjmijObraz(strona);
  Okienko->DopasujRozmiar();
  Okienko->WysrodkujGlowna();
  QApplication::processEvents();
  ASSERT_TRUE(Okienko->Obraz->Pomniejszony());
  const QRect ramkaGlownej = Glowna->frameGeometry(), ramkaOkienka = Okienko->frameGeometry();
  EXPECT_TRUE(dostepny.contains(ramkaGlownej)) << "the toolbar is out of reach";
  EXPECT_TRUE(dostepny.contains(ramkaOkienka));
  EXPECT_EQ(ramkaOkienka.bottom() + 1, ramkaGlownej.top());
  // The largest size: the height takes all the room above the toolbar, the width follows.
  const int wysokosc = dostepny.height() - ramkaGlownej.height() - (ramkaOkienka.height() - Okienko->height());
  EXPECT_EQ(Okienko->height(), wysokosc);
  EXPECT_NEAR(Okienko->width(), double(wysokosc) * pw / ph, 1.0);
  EXPECT_EQ(Okienko->Obraz->size(), Okienko->size());
  // A size of its own that the manager must not change: minimum and maximum both that size.
  EXPECT_EQ(Okienko->minimumSize(), Okienko->size());
  EXPECT_EQ(Okienko->maximumSize(), Okienko->size());

  Glowna->KolorLewy = clRed;
  Glowna->StylLewy = bsSolid;
  const double skala = Okienko->Obraz->devicePixelRatioF();
  const double sx = double(std::lround(Okienko->width() * skala)) / pw;
  const double sy = double(std::lround(Okienko->height() * skala)) / ph;
  for (const QPointF punkt : {QPointF(0, 0), QPointF(10, 7), QPointF(Okienko->width() / 2.0, 33),
                              QPointF(Okienko->width() - 1, Okienko->height() - 1)}) {
    // The picture pixel nearest to the centre of the device pixel under the point.
    const int dx = int(std::lround(punkt.x() * skala)), dy = int(std::lround(punkt.y() * skala));
    const int px = std::min(pw - 1, int((dx + 0.5) / sx)), py = std::min(ph - 1, int((dy + 0.5) / sy));
    const QPointF globalny = Okienko->Obraz->mapToGlobal(punkt);
    QMouseEvent nacisk(QEvent::MouseButtonPress, punkt, punkt, globalny, Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(Okienko->Obraz, &nacisk);
    TColor kolor = 0;
    ASSERT_TRUE(Okienko->Bitmapa().Kolor(px, py, kolor));
    EXPECT_EQ(kolor, clRed) << "press at " << punkt.x() << "," << punkt.y() << " missed pixel " << px << "," << py;
    Okienko->Cofnij();
  }
  EXPECT_TRUE(Okienko->Bitmapa().Piksele == strona.Piksele) << "every press taken back";
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}
