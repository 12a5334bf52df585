#include <gtest/gtest.h>

#include "Harness.h"
#include "Pasek.h"

namespace {

QRgb Kolor(const QImage& zrzut, QPoint p) { return zrzut.pixel(p) & 0xFFFFFFu; }

bool Zielonkawy(QRgb k) { return qGreen(k) > qRed(k) && qGreen(k) > qBlue(k); }

}  // namespace

// The typical road's colour steps: green tab, a right click on a green cell, the right preview's
// menu, the cross pattern; the right preview on the screen follows every step.
TEST(GlownaE2E, ZielonaKratkaWPrawymPodgladzie) {
  SesjaX x(QSize(1280, 1024));
  x.Uruchom();
  ASSERT_FALSE(x.CzekajNaOkno(QStringLiteral("Pastelundia")).Id.isEmpty()) << "toolbar window never shown";
  // Wait until the pair has been centred, so the toolbar stays where it is.
  ASSERT_TRUE(SesjaX::Czekaj([&] {
    const TOknoX o = x.Okno(QStringLiteral("Okienko")), g = x.Okno(QStringLiteral("Pastelundia"));
    return !o.Id.isEmpty() && o.Ramka.bottom() + 1 == g.Ramka.top();
  }));
  const QPoint klient = x.Okno(QStringLiteral("Pastelundia")).Klient.topLeft();
  auto wPodgladzie = [&](int xk, int yk) { return NaPasku(klient, PasekWzorcowy::PrawyPodglad, xk, yk); };
  // A point of the right preview outside the left one, and two of its pixels: (20, 15) lies on
  // the cross pattern's lines, (21, 14) between them.
  const QPoint podglad = wPodgladzie(30, 22);
  const QPoint naLinii = wPodgladzie(20, 15), miedzyLiniami = wPodgladzie(21, 14);
  QImage zrzut = x.Zrzut();
  ASSERT_EQ(Kolor(zrzut, podglad), 0xFFFFFFu) << "the right preview starts white";

  x.Kliknij(SrodekNaPasku(klient, PasekWzorcowy::Zielony));
  const QPoint komorka = KomorkaPalety(klient, 10, 1);
  ASSERT_TRUE(SesjaX::Czekaj([&] { return Zielonkawy(Kolor(x.Zrzut(), komorka)); })) << "the green palette is not shown";
  const QRgb zielony = Kolor(x.Zrzut(), komorka);

  x.Kliknij(komorka, 3);
  ASSERT_TRUE(SesjaX::Czekaj([&] { return Kolor(x.Zrzut(), podglad) == zielony; }))
      << "the right preview did not take the cell's colour";
  zrzut = x.Zrzut();
  EXPECT_EQ(Kolor(zrzut, naLinii), zielony);
  EXPECT_EQ(Kolor(zrzut, miedzyLiniami), zielony) << "still solid";
  EXPECT_EQ(Kolor(zrzut, NaPasku(klient, PasekWzorcowy::LewyPodglad, 20, 15)), 0xFFFFFFu) << "the left preview stays white";

  // The menu opens with its corner at the pointer; the cross is the fourth 25-pixel item.
  x.Kliknij(podglad);
  const bool otwarte = SesjaX::Czekaj([&] {
    const QImage z = x.Zrzut();
    for (int dy = 78; dy < 96; ++dy)
      for (int dx = 4; dx < 20; ++dx)
        if (Kolor(z, podglad + QPoint(dx, dy)) != Kolor(zrzut, podglad + QPoint(dx, dy))) return true;
    return false;
  });
  ASSERT_TRUE(otwarte) << "the style menu did not open: " << x.ZapiszZrzut(QStringLiteral("bez-menu")).toStdString();
  x.ZapiszZrzut(QStringLiteral("menu-stylow"));
  x.Kliknij(podglad + QPoint(12, 25 * 3 + 12));
  ASSERT_TRUE(SesjaX::Czekaj([&] { return Kolor(x.Zrzut(), miedzyLiniami) == 0xFFFFFFu; }))
      << "the right preview does not show the cross pattern";
  zrzut = x.Zrzut();
  x.ZapiszZrzut(QStringLiteral("zielona-kratka"));
  EXPECT_EQ(Kolor(zrzut, naLinii), zielony);
  for (int yp = 1; yp <= 30; ++yp)
    for (int xp = 20; xp <= 46; ++xp) {
      const bool linia = (xp & 7) == 4 || (yp & 7) == 7;
      ASSERT_EQ(Kolor(zrzut, wPodgladzie(xp, yp)), linia ? zielony : 0xFFFFFFu) << xp << "," << yp;
    }
}
