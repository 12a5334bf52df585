// At a scale factor of 2 every picture pixel is a 2 x 2 block of device pixels, and a press on a
// device pixel fills from the picture pixel that block belongs to.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "Harness.h"
#include "Pasek.h"
#include "wspolne/DwaPola.h"

namespace {

constexpr int Skala = 2;

QRgb Kolor(const QImage& zrzut, QPoint p) { return zrzut.pixel(p) & 0xFFFFFFu; }

// Two white areas split by a black line one picture pixel wide, in a black frame.
//   columns 1..19 left area, column 20 the line, columns 21..38 right area.
QImage Rysunek() { return DwaPola(QSize(40, 30)); }

// The picture as shown, read back one picture pixel per 2 x 2 block; false when a block is not
// of one colour.
bool Bloki(const QImage& zrzut, QPoint poczatek, QSize rozmiar, QImage& obraz) {
  obraz = QImage(rozmiar, QImage::Format_RGB32);
  for (int y = 0; y < rozmiar.height(); ++y)
    for (int x = 0; x < rozmiar.width(); ++x) {
      const QPoint rog = poczatek + QPoint(x, y) * Skala;
      const QRgb k = Kolor(zrzut, rog);
      for (int dy = 0; dy < Skala; ++dy)
        for (int dx = 0; dx < Skala; ++dx)
          if (Kolor(zrzut, rog + QPoint(dx, dy)) != k) return false;
      obraz.setPixel(x, y, k);
    }
  return true;
}

}  // namespace

TEST(HiDpiE2E, NaciskWypelniaOdPikselaPodKoncemPedzla) {
  SesjaX x(QSize(1600, 1200));
  const QString wejscie = QDir(x.FolderRoboczy()).filePath("dwa-pola.png");
  const QImage rysunek = Rysunek();
  ASSERT_TRUE(rysunek.save(wejscie, "PNG"));
  // English: the harness's open helper knows the open dialog by its English title.
  x.Uruchom(QStringLiteral("en_US.UTF-8"), {QStringLiteral("QT_SCALE_FACTOR=2")});
  TOknoX glowna = x.CzekajNaOkno(QStringLiteral("Pastelundia"));
  ASSERT_FALSE(glowna.Id.isEmpty()) << "toolbar window never shown";
  ASSERT_FALSE(x.CzekajNaOkno(QStringLiteral("Okienko")).Id.isEmpty());
  ASSERT_EQ(glowna.Klient.width(), 673 * Skala) << "the toolbar is not drawn at twice its size";

  ASSERT_TRUE(x.OtworzObraz(wejscie, Skala)) << "open dialog never shown";
  TOknoX okienko;
  ASSERT_TRUE(SesjaX::Czekaj([&] {
    okienko = x.Okno(QStringLiteral("Okienko"));
    glowna = x.Okno(QStringLiteral("Pastelundia"));
    return okienko.Klient.size() == rysunek.size() * Skala && ParaRazem(okienko, glowna);
  })) << "picture window did not take twice the picture's size; " << x.ZapiszZrzut("po-otwarciu").toStdString();

  QImage pokazany;
  ASSERT_TRUE(SesjaX::Czekaj([&] { return Bloki(x.Zrzut(), okienko.Klient.topLeft(), rysunek.size(), pokazany) && pokazany == rysunek; }))
      << "picture not shown as 2 x 2 blocks; " << x.ZapiszZrzut("bloki").toStdString();

  // A colour for the left button from the first palette's cell (2, 1).
  const QPoint komorka = KomorkaPalety(glowna.Klient.topLeft(), 2, 1, Skala);
  const QRgb kolor = Kolor(x.Zrzut(), komorka);
  ASSERT_NE(kolor, 0xFFFFFFu);
  ASSERT_NE(kolor, 0u);
  x.Kliknij(komorka);
  ASSERT_TRUE(SesjaX::Czekaj([&] { return Kolor(x.Zrzut(), NaPasku(glowna.Klient.topLeft(), PasekWzorcowy::LewyPodglad, 20, 15, Skala)) == kolor; }))
      << "the left preview did not take the cell's colour; " << x.ZapiszZrzut("podglad").toStdString();

  // The device pixel just left of the line: column 39 of the window is picture column 19.
  const int wiersz = 15;
  x.Kliknij(okienko.Klient.topLeft() + QPoint(20 * Skala - 1, wiersz * Skala + 1));
  QImage oczekiwany = rysunek;
  for (int y = 1; y < 29; ++y)
    for (int xp = 1; xp < 20; ++xp) oczekiwany.setPixel(xp, y, kolor);
  x.Xdotool({"mousemove", "0", "0"});
  const bool wypelniony = SesjaX::Czekaj([&] {
    return Bloki(x.Zrzut(), okienko.Klient.topLeft(), rysunek.size(), pokazany) && pokazany == oczekiwany;
  });
  EXPECT_TRUE(wypelniony) << "only the left area should be filled, in 2 x 2 blocks; "
                          << x.ZapiszZrzut("lewe-pole").toStdString();

  // The first device pixel right of the line (column 42) is picture column 21: the right area.
  x.Kliknij(okienko.Klient.topLeft() + QPoint(21 * Skala, wiersz * Skala));
  for (int y = 1; y < 29; ++y)
    for (int xp = 21; xp < 39; ++xp) oczekiwany.setPixel(xp, y, kolor);
  x.Xdotool({"mousemove", "0", "0"});
  EXPECT_TRUE(SesjaX::Czekaj([&] {
    return Bloki(x.Zrzut(), okienko.Klient.topLeft(), rysunek.size(), pokazany) && pokazany == oczekiwany;
  })) << "the right area should be filled and the line kept; " << x.ZapiszZrzut("prawe-pole").toStdString();
}
