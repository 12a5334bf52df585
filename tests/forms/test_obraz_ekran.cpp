// The rows the picture control sends to the screen when it paints there directly: at scale 1 the
// same pixels as the toolkit's painting (transparent colour and the part beside the picture in
// the background colour), at other scales the picture pixel a press on that device pixel takes.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <cstring>
#include <vector>

#include "Bitmapa.h"
#include "Obraz.h"

namespace {

// A picture drawn as text: '#' black, '.' white, 'r' red, 'g' green, 'b' blue.
QImage ZWierszy(const std::vector<const char*>& wiersze) {
  QImage obraz(static_cast<int>(std::strlen(wiersze[0])), static_cast<int>(wiersze.size()), QImage::Format_RGB32);
  for (int y = 0; y < obraz.height(); ++y)
    for (int x = 0; x < obraz.width(); ++x) {
      QRgb k = qRgb(255, 255, 255);
      switch (wiersze[std::size_t(y)][x]) {
        case '#': k = qRgb(0, 0, 0); break;
        case 'r': k = qRgb(255, 0, 0); break;
        case 'g': k = qRgb(0, 160, 0); break;
        case 'b': k = qRgb(0, 0, 255); break;
        default: break;
      }
      obraz.setPixel(x, y, k);
    }
  return obraz;
}

const std::vector<const char*> Rysunek = {
    "##########",
    "#..rr..gg#",
    "#.r..r.gg#",
    "#..rr.bbb#",
    "##########",
};

std::vector<std::uint32_t> Wiersz(const TObraz& obraz, int y, int x, int szerokosc, double skala) {
  std::vector<std::uint32_t> piksele(std::size_t(szerokosc), 0x12345678u);
  obraz.WierszEkranu(y, x, szerokosc, piksele.data(), skala);
  return piksele;
}

}  // namespace

TEST(ObrazEkran, WSkali1TeSamePikseleCoMalowanieBiblioteki) {
  const struct {
    const char* nazwa;
    bool przezroczystosc;
    QSize kontrolka;  // larger than the picture: the rest shows the background
  } przypadki[] = {
      {"plain", false, QSize(10, 5)},
      {"transparent red", true, QSize(10, 5)},
      {"beside the picture", false, QSize(14, 8)},
      {"transparent, beside", true, QSize(13, 6)},
  };
  for (const auto& p : przypadki) {
    QWidget okno;
    TObraz obraz(&okno);
    TBitmapa bitmapa;
    bitmapa.Piksele = ZWierszy(Rysunek);
    bitmapa.Przezroczystosc = {p.przezroczystosc, clRed};
    obraz.UstawBitmape(&bitmapa);
    obraz.setGeometry(QRect(QPoint(0, 0), p.kontrolka));
    ASSERT_FALSE(obraz.NaEkranie()) << "the offscreen platform paints through the toolkit";
    const QImage wzor = obraz.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(wzor.size(), p.kontrolka);
    for (int y = 0; y < p.kontrolka.height(); ++y) {
      // Whole rows, and a strip starting inside the row, as the screen is sent in strips.
      const auto caly = Wiersz(obraz, y, 0, p.kontrolka.width(), 1.0);
      const auto kawalek = Wiersz(obraz, y, 3, p.kontrolka.width() - 3, 1.0);
      for (int x = 0; x < p.kontrolka.width(); ++x) {
        EXPECT_EQ(caly[std::size_t(x)] & 0xFFFFFFu, wzor.pixel(x, y) & 0xFFFFFFu) << p.nazwa << " at " << x << "," << y;
        if (x >= 3) {
          EXPECT_EQ(kawalek[std::size_t(x - 3)], caly[std::size_t(x)]) << p.nazwa << " strip at " << x << "," << y;
        }
      }
    }
  }
}

TEST(ObrazEkran, UrzadzeniePokazujePikselKtoryBierzeNacisk) {
  // One row whose every pixel tells its column.
  QImage kolumny(40, 2, QImage::Format_RGB32);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 40; ++x) kolumny.setPixel(x, y, qRgb(x, 100, 200));
  QWidget okno;
  TObraz obraz(&okno);
  TBitmapa bitmapa;
  bitmapa.Piksele = kolumny;
  obraz.UstawBitmape(&bitmapa);
  obraz.setGeometry(0, 0, 40, 2);
  const std::uint32_t tlo = obraz.palette().color(QPalette::Window).rgb() & 0xFFFFFFu;
  auto kolumna = [&](std::uint32_t piksel) { return (piksel & 0xFFFFFFu) == tlo ? -1 : int(qRed(piksel)); };

  // The device columns measured on the screen (see the press table): what is seen there.
  const struct {
    double skala;
    int urzadzenie, piksel;
  } widziane[] = {
      {2.0, 0, 0},    {2.0, 1, 0},    {2.0, 39, 19},  {2.0, 40, 20}, {2.0, 41, 20}, {2.0, 42, 21},
      {1.25, 24, 19}, {1.25, 25, 20}, {1.25, 26, 21}, {1.5, 1, 0},   {1.5, 2, 1},   {1.5, 30, 20},
      {1.5, 31, 20},  {1.5, 32, 21},  {1.5, 59, 39},
  };
  for (const auto& w : widziane)
    EXPECT_EQ(kolumna(Wiersz(obraz, 1, w.urzadzenie, 1, w.skala)[0]), w.piksel)
        << "scale " << w.skala << ", device column " << w.urzadzenie;

  for (const double skala : {1.0, 1.25, 1.5, 2.0, 3.0}) {
    const int szerokosc = static_cast<int>(40 * skala) + 3;
    const auto wiersz = Wiersz(obraz, static_cast<int>(skala), 0, szerokosc, skala);
    for (int d = 0; d < szerokosc; ++d) {
      const int nacisk = PikselPodUrzadzeniem(d / skala, skala);
      EXPECT_EQ(kolumna(wiersz[std::size_t(d)]), nacisk < 40 ? nacisk : -1) << "scale " << skala << ", device column " << d;
    }
    // Below the picture's last row only the background.
    for (const std::uint32_t p : Wiersz(obraz, static_cast<int>(2 * skala) + 1, 0, szerokosc, skala))
      EXPECT_EQ(p & 0xFFFFFFu, tlo) << "scale " << skala;
  }
}
