// A PDF book opened through the open dialog: the page chooser comes up with every page's picture,
// and page 2, found on the screen by its picture and double-clicked, opens.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "Harness.h"
#include "wspolne/PlikiPDF.h"

namespace {

// The thumbnails' frames in the chooser (their grey, 160), left to right: the first row where
// the grey appears holds the top edge of each; a frame runs down from it as far as the grey does.
QList<QRect> Miniatury(const QImage& obraz) {
  const QRgb szary = qRgb(160, 160, 160);
  for (int y = 0; y < obraz.height(); ++y) {
    QList<QRect> ramki;
    for (int x = 0; x < obraz.width(); ++x) {
      if ((obraz.pixel(x, y) | 0xFF000000u) != szary) continue;
      int koniec = x;
      while (koniec + 1 < obraz.width() && (obraz.pixel(koniec + 1, y) | 0xFF000000u) == szary) ++koniec;
      int dol = y;
      while (dol + 1 < obraz.height() && (obraz.pixel(x, dol + 1) | 0xFF000000u) == szary) ++dol;
      if (koniec - x > 40 && dol - y > 40) ramki << QRect(QPoint(x, y), QPoint(koniec, dol));
      x = koniec;
    }
    if (!ramki.isEmpty()) return ramki;
  }
  return {};
}

// Whether the picture is page k of n: its bar dark, the other pages' bars white.
bool ToStrona(const QImage& obraz, int k, int n) {
  if (obraz.isNull()) return false;
  const int x = obraz.width() * 8 / 10;
  for (int j = 1; j <= n; ++j) {
    const int y = int(obraz.height() * WysokoscPaskaPDF(j, n));
    bool ciemny = false;
    for (int d = -1; d <= 1; ++d) ciemny = ciemny || qGray(obraz.pixel(x, std::clamp(y + d, 0, obraz.height() - 1))) < 128;
    if (ciemny != (j == k)) return false;
  }
  return true;
}

}  // namespace

TEST(PdfE2E, DrugaStronaKsiazkiWybranaPoObrazku) {
  SesjaX x(QSize(1280, 1024));
  const QString ksiazka = QDir(x.FolderRoboczy()).filePath("ksiazka.pdf");
  // Small pages, so that the page opens at its own size and the screen shows it pixel for pixel.
  ASSERT_TRUE(ZapiszPDF(ksiazka.toStdString(), 3, 300, 420));
  x.Uruchom();
  ASSERT_FALSE(x.CzekajNaOkno(QStringLiteral("Pastelundia")).Id.isEmpty()) << "toolbar window never shown";
  ASSERT_FALSE(x.CzekajNaOkno(QStringLiteral("Okienko")).Id.isEmpty());

  ASSERT_TRUE(x.OtworzObraz(ksiazka)) << "open dialog never shown";
  const TOknoX wybor = x.CzekajNaOkno(QStringLiteral("Wybierz stronę"));
  ASSERT_FALSE(wybor.Id.isEmpty()) << "no page chooser; screenshot " << x.ZapiszZrzut("bez-wyboru").toStdString();
  // Every page's picture drawn: three frames, and inside each the page's own frame line (black).
  QList<QRect> ramki;
  ASSERT_TRUE(SesjaX::Czekaj([&] {
    const QImage okno = x.Zrzut().copy(wybor.Klient);
    ramki = Miniatury(okno);
    if (ramki.size() != 3) return false;
    for (int k = 0; k < 3; ++k)
      if (!ToStrona(okno.copy(ramki[k].adjusted(1, 1, -1, -1)), k + 1, 3)) return false;
    return true;
  })) << ramki.size() << " pictures of pages; screenshot " << x.ZapiszZrzut("wybor-strony").toStdString();
  const QString zrzut = x.ZapiszZrzut("wybor-strony");
  std::cout << "page chooser: " << zrzut.toStdString() << std::endl;

  // Page 2's picture, double-clicked.
  const QPoint srodek = wybor.Klient.topLeft() + ramki[1].center();
  x.Xdotool({"mousemove", QString::number(srodek.x()), QString::number(srodek.y())});
  x.Xdotool({"click", "--repeat", "2", "--delay", "120", "1"});
  TOknoX okienko;
  ASSERT_TRUE(SesjaX::Czekaj([&] {
    okienko = x.Okno(QStringLiteral("Okienko"));
    return okienko.Klient.size() == QSize(625, 875) && ToStrona(x.Zrzut().copy(okienko.Klient), 2, 3);
  })) << "page 2 not shown; screenshot " << x.ZapiszZrzut("po-wyborze").toStdString();
  EXPECT_TRUE(x.Okno(QStringLiteral("Wybierz stronę")).Id.isEmpty() || !x.Okno(QStringLiteral("Wybierz stronę")).Widoczne);
}
