// Real pages from the web, transparent around the drawing with black stored under it, given on
// the command line: the program shows them on white paper with black lines, not as a black
// rectangle. Each leaves a screenshot in the session's folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "Harness.h"
#include "wspolne/DaneTestowe.h"

TEST(StronyZAlfaE2E, StronaZSieciZWierszaPolecenNaBialym) {
  const std::string folder = std::string(PASTELUNDIA_TESTDATA) + "/pages";
  WYMAGAJ_DANYCH_TESTOWYCH(folder);
  for (const char* nazwa : {"antenna.png", "bamboo_01.png"}) {
    SCOPED_TRACE(nazwa);
    SesjaX x(QSize(1600, 1500));
    const QString plik = QString::fromStdString(folder + "/" + nazwa);
    const QSize rozmiar = QImage(plik).size();
    ASSERT_FALSE(rozmiar.isEmpty());
    x.Uruchom(QStringLiteral("en_US.UTF-8"), {}, {plik});
    // Shown whole, mostly white, with black lines.
    double biel = 0, czern = 0;
    const bool pokazana = SesjaX::Czekaj([&] {
      const TOknoX okienko = x.Okno(QStringLiteral("Okienko"));
      if (okienko.Klient.size() != rozmiar) return false;
      const QImage o = x.Zrzut().copy(okienko.Klient);
      std::int64_t biale = 0, czarne = 0;
      for (int y = 0; y < o.height(); ++y)
        for (int xx = 0; xx < o.width(); ++xx) {
          const QRgb p = o.pixel(xx, y) & 0xFFFFFFu;
          biale += p == 0xFFFFFFu;
          czarne += p == 0;
        }
      const double n = double(o.width()) * o.height();
      biel = biale / n;
      czern = czarne / n;
      return biel > 0.5 && czern > 0.01 && biel + czern == 1.0;
    });
    const QString zrzut = x.ZapiszZrzut(QStringLiteral("alfa-") + QString::fromLatin1(nazwa).section('.', 0, 0));
    EXPECT_TRUE(pokazana) << "white " << biel << ", black " << czern << "; screenshot " << zrzut.toStdString();
  }
}
