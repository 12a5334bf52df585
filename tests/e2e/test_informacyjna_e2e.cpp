/*
 * Drives the running program through its Informacje and Pomoc toolbar buttons and checks the About
 * dialog's place, size and drawing, and the error box shown when the help document is gone. One
 * session carries every step, so each one starts from the windows, dialog position and removed
 * file that the steps before it left behind. Presses are aimed by adding fixed client offsets to a
 * window position read from the screen, which is why positions are read again after anything
 * moves. Checks on the screen poll, since the program and the window manager act in their own
 * time.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

#include "Harness.h"
#include "Pasek.h"

namespace {

// Client coordinates of the toolbar's Informacje and Pomoc buttons (33 x 33 each).
const QPoint Informacje(PasekWzorcowy::Informacje.Lewo, PasekWzorcowy::Informacje.Gora),
    PomocGlownej(PasekWzorcowy::Pomoc.Lewo, PasekWzorcowy::Pomoc.Gora);

// Whether a 33 x 33 button shows anything but its face there.
bool JestPrzycisk(const QImage& zrzut, QPoint lewyGorny) {
  // Offsets 4 to 28 leave out a rim of 4 pixels on each side of the 33-pixel button, so its edges
  // alone cannot count as a picture. A blank face gives a set of one colour and the answer false.
  QSet<QRgb> kolory;
  for (int y = 4; y < 29; ++y)
    for (int x = 4; x < 29; ++x) kolory.insert(zrzut.pixel(lewyGorny.x() + x, lewyGorny.y() + y));
  return kolory.size() > 1;
}

// Turns a control's client rectangle into the screen point to press. For the OK button at (8,
// 250), 83 x 25, halves rounded down give (8 + 41, 250 + 12) = (49, 262) from the client corner.
QPoint Srodek(const TOknoX& okno, QPoint lewyGorny, QSize rozmiar) {
  return okno.Klient.topLeft() + lewyGorny + QPoint(rozmiar.width() / 2, rozmiar.height() / 2);
}

int IlePikseli(const QImage& zrzut, const QRect& obszar, QRgb kolor) {
  int ile = 0;
  // QRect's bottom() and right() are the last row and column inside it, hence <=. The masks drop
  // the alpha byte, so only red, green and blue decide.
  for (int y = obszar.top(); y <= obszar.bottom(); ++y)
    for (int x = obszar.left(); x <= obszar.right(); ++x) ile += (zrzut.pixel(x, y) & 0xFFFFFF) == (kolor & 0xFFFFFF);
  return ile;
}

}  // namespace

TEST(InformacyjnaE2E, OknoInformacjiIBrakPomocy) {
  SesjaX x(QSize(1280, 1024));
  // The locale is fixed because the windows are found below by their English captions.
  x.Uruchom(QStringLiteral("en_US.UTF-8"));
  TOknoX glowna = x.CzekajNaOkno(QStringLiteral("Pastelundia"));
  ASSERT_FALSE(glowna.Id.isEmpty()) << "toolbar window never shown";
  // The pair settles in the middle of the screen once the frames are known.
  SesjaX::Czekaj([&] {
    const TOknoX okienko = x.Okno(QStringLiteral("Okienko"));
    glowna = x.Okno(QStringLiteral("Pastelundia"));
    return !okienko.Id.isEmpty() && okienko.Ramka.bottom() + 1 == glowna.Ramka.top();
  });
  // Later toolbar presses all start from this position, so it is read once the pair has come
  // together.
  glowna = x.Okno(QStringLiteral("Pastelundia"));
  const QImage pasek = x.Zrzut();
  ASSERT_TRUE(JestPrzycisk(pasek, glowna.Klient.topLeft() + Informacje))
      << "the toolbar shows no Informacje button; screenshot " << x.ZapiszZrzut("bez-informacji").toStdString();
  ASSERT_TRUE(JestPrzycisk(pasek, glowna.Klient.topLeft() + PomocGlownej))
      << "the toolbar shows no Pomoc button; screenshot " << x.ZapiszZrzut("bez-pomocy").toStdString();

  // The About dialog opens from the toolbar, in the language of the locale, centred on the screen.
  x.Kliknij(SrodekNaPasku(glowna.Klient.topLeft(), PasekWzorcowy::Informacje));
  TOknoX okno = x.CzekajNaOkno(QStringLiteral("Informations"));
  ASSERT_FALSE(okno.Id.isEmpty()) << "About dialog never shown; screenshot " << x.ZapiszZrzut("informacje").toStdString();
  EXPECT_TRUE(SesjaX::Czekaj([&] {
    okno = x.Okno(QStringLiteral("Informations"));
    // The frame is centred, not the client area, so the title bar and borders count in the sizes.
    return okno.Ramka.topLeft() == QPoint((1280 - okno.Ramka.width()) / 2, (1024 - okno.Ramka.height()) / 2);
  })) << "frame at " << okno.Ramka.x() << "," << okno.Ramka.y() << " size " << okno.Ramka.width() << "x"
      << okno.Ramka.height();
  EXPECT_EQ(okno.Klient.size(), QSize(257, 279));
  QImage zrzut;
  // The picture's blue square and the two blue links are on the screen.
  EXPECT_TRUE(SesjaX::Czekaj([&] {
    zrzut = x.Zrzut();
    return zrzut.pixel(okno.Klient.x() + 13 + 9, okno.Klient.y() + 13 + 7) == qRgb(51, 51, 205);
  })) << x.ZapiszZrzut("informacje").toStdString();
  // Columns 8 to 248 and rows 201 to 241 of the client area. Only exact blue is counted, so
  // blended edge pixels of the letters add nothing.
  const QRect kontakt(okno.Klient.topLeft() + QPoint(8, 201), QSize(241, 41));
  EXPECT_GT(IlePikseli(zrzut, kontakt, qRgb(0, 0, 255)), 50) << "links drawn in blue";

  // OK closes it; the toolbar's help button with its document removed shows the error box.
  x.Kliknij(Srodek(okno, QPoint(8, 250), QSize(83, 25)));
  ASSERT_TRUE(SesjaX::Czekaj([&] { return x.Okno(QStringLiteral("Informations")).Id.isEmpty(); }))
      << "OK did not close the About dialog";
  // The file stays removed to the end, so the dialog's own help button meets the same error later.
  ASSERT_TRUE(QFile::remove(x.FolderProgramu() + QStringLiteral("/Help.txt")));
  x.Kliknij(SrodekNaPasku(glowna.Klient.topLeft(), PasekWzorcowy::Pomoc));
  TOknoX blad = x.CzekajNaOkno(QStringLiteral("Error"));
  ASSERT_FALSE(blad.Id.isEmpty()) << "no error box; screenshot " << x.ZapiszZrzut("brak-pomocy").toStdString();
  x.ZapiszZrzut(QStringLiteral("brak-pomocy"));
  // The key goes to the active window, so the box must be active before Return is sent.
  x.Xdotool({"windowactivate", "--sync", blad.Id});
  x.Klawisz(QStringLiteral("Return"));
  ASSERT_TRUE(SesjaX::Czekaj([&] { return x.Okno(QStringLiteral("Error")).Id.isEmpty(); }));

  // Reopened, the dialog keeps the place it was moved to; its own help button shows the same box
  // above it, and it stays open.
  x.Kliknij(SrodekNaPasku(glowna.Klient.topLeft(), PasekWzorcowy::Informacje));
  okno = x.CzekajNaOkno(QStringLiteral("Informations"));
  ASSERT_FALSE(okno.Id.isEmpty());
  // Far from the centred place (a frame 257 wide would start at x = 511), so a dialog that was
  // merely centred again would fail the check below.
  x.Xdotool({"windowmove", "--sync", okno.Id, "100", "120"});
  SesjaX::Czekaj([&] { return x.Okno(QStringLiteral("Informations")).Klient.topLeft() != okno.Klient.topLeft(); });
  // The place actually taken is read back, as the frame can shift the client area from the point
  // asked for. It serves both the OK press and the comparison after reopening.
  okno = x.Okno(QStringLiteral("Informations"));
  x.Kliknij(Srodek(okno, QPoint(8, 250), QSize(83, 25)));
  ASSERT_TRUE(SesjaX::Czekaj([&] { return x.Okno(QStringLiteral("Informations")).Id.isEmpty(); }));
  x.Kliknij(SrodekNaPasku(glowna.Klient.topLeft(), PasekWzorcowy::Informacje));
  const TOknoX ponownie = x.CzekajNaOkno(QStringLiteral("Informations"));
  ASSERT_FALSE(ponownie.Id.isEmpty());
  EXPECT_TRUE(SesjaX::Czekaj([&] {
    return x.Okno(QStringLiteral("Informations")).Klient.topLeft() == okno.Klient.topLeft();
  }, 5000)) << "reopened at " << x.Okno(QStringLiteral("Informations")).Klient.x() << ","
            << x.Okno(QStringLiteral("Informations")).Klient.y() << " instead of " << okno.Klient.x() << ","
            << okno.Klient.y();
  x.Kliknij(Srodek(ponownie, QPoint(166, 250), QSize(83, 25)));
  blad = x.CzekajNaOkno(QStringLiteral("Error"));
  ASSERT_FALSE(blad.Id.isEmpty()) << "no error box from the About dialog";
  EXPECT_FALSE(x.Okno(QStringLiteral("Informations")).Id.isEmpty()) << "the About dialog stays open";
  x.ZapiszZrzut(QStringLiteral("brak-pomocy-z-informacji"));
  x.Xdotool({"windowactivate", "--sync", blad.Id});
  x.Klawisz(QStringLiteral("Return"));
  ASSERT_TRUE(SesjaX::Czekaj([&] { return x.Okno(QStringLiteral("Error")).Id.isEmpty(); }));
  // Checked again with the box gone, since dismissing it must not close the dialog either.
  EXPECT_FALSE(x.Okno(QStringLiteral("Informations")).Id.isEmpty());
}
