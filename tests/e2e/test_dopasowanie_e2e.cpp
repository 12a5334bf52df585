// Colouring pages on family screens (a 1280 x 1024 monitor, a 1366 x 768 laptop; a dock, when a
// case has one, reserves the bottom of the screen): the page is shown whole with the toolbar in reach, at the largest size that fits or at
// its own size, and a press fills the area of the page pixel under the pointer, as the saved file
// shows.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>

#include "Harness.h"
#include "Pasek.h"
#include "Wypelnienie.h"

namespace {

// A page of cells of 40 x 40 pixels between one-pixel black lines, so that a press one cell off
// fills another cell.
QImage Strona(QSize rozmiar) {
  QImage obraz(rozmiar, QImage::Format_RGB32);
  obraz.fill(qRgb(255, 255, 255));
  for (int y = 0; y < obraz.height(); ++y)
    for (int x = 0; x < obraz.width(); ++x)
      if (x % 41 == 40 || y % 41 == 40) obraz.setPixel(x, y, qRgb(0, 0, 0));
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
  int Dok;
  QSize Strona;
  bool Pomniejszona;
};

}  // namespace

TEST(DopasowanieE2E, StronaWCalosciIWypelnienieWPikselu) {
  const TEkranRodziny przypadki[] = {
      {"A4 on 1280x1024", QSize(1280, 1024), 0, QSize(794, 1123), true},
      {"A4 on a laptop", QSize(1366, 768), 0, QSize(794, 1123), true},
      {"800x600 on a laptop", QSize(1366, 768), 0, QSize(800, 600), false},
  };
  for (const TEkranRodziny& e : przypadki) {
    SCOPED_TRACE(e.Nazwa);
    SesjaX x(e.Ekran, 24, TMenedzerOkien::Openbox, e.Dok);
    const QRect roboczy = x.ObszarRoboczy();
    ASSERT_EQ(roboczy.height(), e.Ekran.height() - e.Dok);
    const QImage strona = Strona(e.Strona);
    const int pw = strona.width(), ph = strona.height();
    const QString wejscie = QDir(x.FolderRoboczy()).filePath("strona.png");
    ASSERT_TRUE(strona.save(wejscie, "PNG"));
    x.Uruchom(QStringLiteral("en_US.UTF-8"));
    TOknoX glowna = x.CzekajNaOkno(QStringLiteral("Pastelundia"));
    ASSERT_FALSE(glowna.Id.isEmpty()) << "toolbar window never shown";
    ASSERT_TRUE(x.OtworzObraz(wejscie)) << "open dialog never shown";
    // Reduced: the height takes all the room above the toolbar, the width follows the page's
    // shape within a pixel. Otherwise the page's own size.
    // The pair is placed in steps (the picture window's top, then its left, each a request the
    // manager carries out in turn): its place counts once it is centred and stays put.
    TOknoX okienko;
    const bool dopasowane = SesjaX::Czekaj([&] {
      const QRect przed = okienko.Ramka;
      okienko = x.Okno(QStringLiteral("Okienko"));
      glowna = x.Okno(QStringLiteral("Pastelundia"));
      if (okienko.Ramka != przed || !ParaRazem(okienko, glowna)) return false;
      const int ramka = okienko.Ramka.height() - okienko.Klient.height();
      const bool rozmiar =
          e.Pomniejszona ? okienko.Klient.height() == roboczy.height() - glowna.Ramka.height() - ramka &&
                               std::abs(okienko.Klient.width() - double(okienko.Klient.height()) * pw / ph) <= 1.0
                         : okienko.Klient.size() == e.Strona;
      return rozmiar && roboczy.contains(glowna.Ramka);
    });
    ASSERT_TRUE(dopasowane) << "picture window " << okienko.Klient.width() << " x " << okienko.Klient.height()
                            << " at " << okienko.Ramka.y() << ", toolbar at " << glowna.Ramka.y() << "; screenshot "
                            << x.ZapiszZrzut(QStringLiteral("strona")).toStdString();
    EXPECT_TRUE(roboczy.contains(glowna.Ramka)) << "the toolbar is out of reach";
    EXPECT_TRUE(roboczy.contains(okienko.Ramka));
    // Centred on the screen's vertical centre line.
    EXPECT_LE(std::abs(glowna.Ramka.center().x() - roboczy.center().x()), 1);

    // A palette colour for the left button, then a press well inside the window.
    const QRgb lewy = KolorZPalety(x, glowna);
    ASSERT_NE(lewy, 0xFFFFFFu) << "the left preview did not take the palette colour";
    const QPoint wOknie(okienko.Klient.width() * 3 / 7, okienko.Klient.height() * 5 / 9);
    // The page pixel nearest to the centre of the screen pixel pressed.
    const QPoint piksel(int((wOknie.x() + 0.5) * pw / okienko.Klient.width()),
                        int((wOknie.y() + 0.5) * ph / okienko.Klient.height()));
    ASSERT_NE(strona.pixel(piksel) & 0xFFFFFFu, 0u) << "the press would land on an outline";
    x.Kliknij(okienko.Klient.topLeft() + wOknie, 1);
    x.Xdotool({"mousemove", "0", "0"});
    const QImage oczekiwany = Wypelniony(strona, piksel, lewy);

    // Saved with the first type: the whole page, the fill at the pressed cell.
    const QString wyjscie = QDir(x.FolderRoboczy()).filePath("strona.bmp");
    x.Kliknij(SrodekNaPasku(glowna.Klient.topLeft(), PasekWzorcowy::Zapisz));
    ASSERT_FALSE(x.CzekajNaOkno(QStringLiteral("Save As")).Id.isEmpty()) << x.ZapiszZrzut("zapis").toStdString();
    x.Pisz(wyjscie);
    x.Klawisz(QStringLiteral("Return"));
    ASSERT_TRUE(SesjaX::Czekaj([&] { return QFile(wyjscie).size() == 54 + qint64(pw) * ph * 4; }))
        << "page not written; screenshot " << x.ZapiszZrzut("zapis-bmp").toStdString();
    const QImage zapisany(wyjscie, "BMP");
    EXPECT_EQ(Rozne(zapisany, oczekiwany), 0) << "the fill is not at page pixel " << piksel.x() << "," << piksel.y();
    EXPECT_GT(Rozne(zapisany, strona), 1000) << "nothing was filled";
  }
}
