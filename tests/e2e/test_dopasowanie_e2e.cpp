// A4 colouring pages on family screens: the page is shown whole with the toolbar in reach, and
// a press fills the area of the picture pixel under the pointer, as the saved file shows.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>

#include "Harness.h"

namespace {

// An A4 page at 96 dpi: cells of 40 x 40 pixels between one-pixel black lines, so that a press
// one cell off fills another cell.
QImage Strona() {
  QImage obraz(794, 1123, QImage::Format_RGB32);
  obraz.fill(qRgb(255, 255, 255));
  for (int y = 0; y < obraz.height(); ++y)
    for (int x = 0; x < obraz.width(); ++x)
      if (x % 41 == 40 || y % 41 == 40) obraz.setPixel(x, y, qRgb(0, 0, 0));
  return obraz;
}

// The 4-connected area of the pixel's colour painted in a colour: what a solid fill does.
QImage Wypelniony(QImage obraz, QPoint start, QRgb kolor) {
  const QRgb ziarno = obraz.pixel(start) & 0xFFFFFFu;
  QList<QPoint> doOdwiedzenia{start};
  while (!doOdwiedzenia.isEmpty()) {
    const QPoint p = doOdwiedzenia.takeLast();
    if (!obraz.rect().contains(p) || (obraz.pixel(p) & 0xFFFFFFu) != ziarno) continue;
    obraz.setPixel(p, kolor);
    doOdwiedzenia << p + QPoint(1, 0) << p - QPoint(1, 0) << p + QPoint(0, 1) << p - QPoint(0, 1);
  }
  return obraz;
}

int Rozne(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int rozne = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) rozne += (a.pixel(x, y) & 0xFFFFFFu) != (b.pixel(x, y) & 0xFFFFFFu);
  return rozne;
}

struct TEkranRodziny {
  const char* Nazwa;
  QSize Ekran;
};

}  // namespace

TEST(DopasowanieE2E, StronaA4WCalosciIWypelnienieWPikselu) {
  for (const TEkranRodziny e : {TEkranRodziny{"1280x1024", QSize(1280, 1024)}, TEkranRodziny{"laptop", QSize(1366, 768)}}) {
    SCOPED_TRACE(e.Nazwa);
    SesjaX x(e.Ekran);
    const QImage strona = Strona();
    const QString wejscie = QDir(x.FolderRoboczy()).filePath("a4.png");
    ASSERT_TRUE(strona.save(wejscie, "PNG"));
    x.Uruchom(QStringLiteral("en_US.UTF-8"));
    TOknoX glowna = x.CzekajNaOkno(QStringLiteral("Pastelundia"));
    ASSERT_FALSE(glowna.Id.isEmpty()) << "toolbar window never shown";
    ASSERT_TRUE(x.OtworzObraz(wejscie)) << "open dialog never shown";
    // The largest size above the toolbar: the height takes all the room, the width follows
    // the page's shape within a pixel.
    TOknoX okienko;
    const bool dopasowane = SesjaX::Czekaj([&] {
      okienko = x.Okno(QStringLiteral("Okienko"));
      glowna = x.Okno(QStringLiteral("Pastelundia"));
      const int ramka = okienko.Ramka.height() - okienko.Klient.height();
      return okienko.Klient.height() == e.Ekran.height() - glowna.Ramka.height() - ramka &&
             std::abs(okienko.Klient.width() - double(okienko.Klient.height()) * 794 / 1123) <= 1.0 &&
             okienko.Ramka.bottom() + 1 == glowna.Ramka.top();
    });
    ASSERT_TRUE(dopasowane) << "picture window " << okienko.Klient.width() << " x " << okienko.Klient.height()
                            << "; screenshot " << x.ZapiszZrzut(QStringLiteral("a4-") + e.Nazwa).toStdString();
    const QRect ekran(QPoint(0, 0), e.Ekran);
    EXPECT_TRUE(ekran.contains(glowna.Ramka)) << "the toolbar is out of reach";
    EXPECT_TRUE(ekran.contains(okienko.Ramka));
    // Centred: the pair's middle on the screen's vertical centre line.
    EXPECT_LE(std::abs(glowna.Ramka.center().x() - ekran.center().x()), 1);

    // A palette colour for the left button, then a press well inside the window.
    x.Kliknij(glowna.Klient.topLeft() + QPoint(184 + 15 * 12 + 7, 16 + 15 * 1 + 7), 1);
    x.Xdotool({"mousemove", "0", "0"});
    QRgb lewy = 0xFFFFFFu;
    ASSERT_TRUE(SesjaX::Czekaj([&] {
      lewy = x.Zrzut().pixel(glowna.Klient.topLeft() + QPoint(43 + 10, 24 + 10)) & 0xFFFFFFu;
      return lewy != 0xFFFFFFu;
    })) << "the left preview did not take the palette colour";
    const QPoint wOknie(okienko.Klient.width() * 3 / 7, okienko.Klient.height() * 5 / 9);
    // The page pixel nearest to the centre of the screen pixel pressed.
    const QPoint piksel(int((wOknie.x() + 0.5) * 794 / okienko.Klient.width()),
                        int((wOknie.y() + 0.5) * 1123 / okienko.Klient.height()));
    ASSERT_NE(strona.pixel(piksel) & 0xFFFFFFu, 0u) << "the press would land on an outline";
    x.Kliknij(okienko.Klient.topLeft() + wOknie, 1);
    x.Xdotool({"mousemove", "0", "0"});
    const QImage oczekiwany = Wypelniony(strona, piksel, lewy);

    // Saved with the first type: the whole page, the fill at the pressed cell.
    const QString wyjscie = QDir(x.FolderRoboczy()).filePath("a4.bmp");
    x.Kliknij(SrodekPrzycisku(glowna, 552, 10));
    ASSERT_FALSE(x.CzekajNaOkno(QStringLiteral("Save As")).Id.isEmpty()) << x.ZapiszZrzut("a4-zapis").toStdString();
    x.Pisz(wyjscie);
    x.Klawisz(QStringLiteral("Return"));
    ASSERT_TRUE(SesjaX::Czekaj([&] { return QFile(wyjscie).size() == 54 + 794 * 1123 * 4; }))
        << "page not written; screenshot " << x.ZapiszZrzut("a4-zapis-bmp").toStdString();
    const QImage zapisany(wyjscie, "BMP");
    EXPECT_EQ(Rozne(zapisany, oczekiwany), 0) << "the fill is not at page pixel " << piksel.x() << "," << piksel.y();
    EXPECT_GT(Rozne(zapisany, strona), 1000) << "nothing was filled";
  }
}
