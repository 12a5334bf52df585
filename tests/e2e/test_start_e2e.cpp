#include <gtest/gtest.h>

#include "Harness.h"

TEST(StartE2E, OkienkoNadGlownaNaSrodkuEkranu) {
  SesjaX x(QSize(1280, 1024));
  x.Uruchom();
  const TOknoX glowna = x.CzekajNaOkno(QStringLiteral("Pastelundia"));
  ASSERT_FALSE(glowna.Id.isEmpty()) << "toolbar window never shown";
  TOknoX okienko;
  // Placement settles once the window manager has framed both windows.
  ASSERT_TRUE(SesjaX::Czekaj([&] {
    okienko = x.Okno(QStringLiteral("Okienko"));
    const TOknoX g = x.Okno(QStringLiteral("Pastelundia"));
    return !okienko.Id.isEmpty() && okienko.Ramka.bottom() + 1 == g.Ramka.top();
  })) << "picture window not directly above the toolbar: picture frame "
         << okienko.Ramka.top() << "+" << okienko.Ramka.height() << ", toolbar frame "
         << x.Okno(QStringLiteral("Pastelundia")).Ramka.top();
  const TOknoX g = x.Okno(QStringLiteral("Pastelundia"));
  x.ZapiszZrzut(QStringLiteral("start"));
  EXPECT_EQ(g.Klient.size(), QSize(673, 97));
  EXPECT_EQ(okienko.Klient.size(), QSize(312, 196));
  // No caption bar: the frame adds the same few pixels on every side.
  EXPECT_EQ(okienko.Klient.top() - okienko.Ramka.top(), okienko.Ramka.bottom() - okienko.Klient.bottom());
  EXPECT_LT(okienko.Klient.top() - okienko.Ramka.top(), g.Klient.top() - g.Ramka.top());
  EXPECT_EQ(okienko.Ramka.left(), g.Ramka.left() + g.Ramka.width() / 2 - okienko.Ramka.width() / 2);
  EXPECT_EQ(g.Ramka.left(), 1280 / 2 - g.Ramka.width() / 2);
  EXPECT_EQ(g.Ramka.top(), 1024 / 2 - g.Ramka.height() / 2 + okienko.Ramka.height() / 2);

  // Closing the toolbar ends the process with status 0, without a question.
  x.Xdotool({"windowactivate", "--sync", g.Id});
  x.Klawisz(QStringLiteral("alt+F4"));
  ASSERT_TRUE(x.Program().waitForFinished(20000));
  EXPECT_EQ(x.Program().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(x.Program().exitCode(), 0);
}
