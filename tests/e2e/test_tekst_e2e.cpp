/*
 * Drives the text dialog from end to end: a settings file is put in place, a white picture is
 * opened through the file dialog, and text is typed and given a position by mouse and keyboard.
 * The outcome is then checked twice, in the settings file the program writes and in the pixels on
 * the screen. Each step waits for the window state the next one relies on, because click positions
 * are computed from window geometry read just before.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include "Harness.h"
#include "Pasek.h"
#include "wspolne/TrescPlikuQt.h"

namespace {

// The program's windows other than the ones named, mapped and viewable.
QString NoweOkno(const SesjaX& x, const QStringList& znane) {
  const QString pid = QString::number(const_cast<SesjaX&>(x).Program().processId());
  // The name pattern "." needs at least one character, so untitled windows are left out. xdotool
  // prints one id per line.
  const QStringList ids = x.Polecenie(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--pid", pid, "--name", "."})
                              .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (const QString& id : ids) {
    const QString nazwa = x.Polecenie(QStringLiteral("xdotool"), {"getwindowname", id}).trimmed();
    // Titles are compared whole, and the first unknown one wins. An empty result means no such
    // window yet, so callers can poll on it.
    if (!znane.contains(nazwa)) return id;
  }
  return {};
}

}  // namespace

TEST(TekstE2E, WstawTekstStawiaPudloTlaIZapisujeUstawienia) {
  SesjaX x(QSize(1280, 1024));
  // A red background from the settings file, so the box shows on a white picture.
  {
    // Must be written before the program starts. The colour keeps red in its low byte: 255 is
    // 0x0000FF here and shows up as 0xFF0000 in the screenshot below.
    QFile ini(x.FolderProgramu() + QStringLiteral("/Pastelundia.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Czcionka]\nKolorTla=255\n");
  }
  QImage obraz(200, 120, QImage::Format_RGB32);
  obraz.fill(Qt::white);
  const QString plikObrazu = x.FolderRoboczy() + QStringLiteral("/obraz.bmp");
  ASSERT_TRUE(obraz.save(plikObrazu, "BMP"));
  x.Uruchom();
  const TOknoX glowna = x.CzekajNaOkno(QStringLiteral("Pastelundia"));
  ASSERT_FALSE(glowna.Id.isEmpty()) << "toolbar window never shown";
  ASSERT_TRUE(SesjaX::Czekaj([&] {
    const TOknoX o = x.Okno(QStringLiteral("Okienko")), g = x.Okno(QStringLiteral("Pastelundia"));
    return !o.Id.isEmpty() && o.Ramka.bottom() + 1 == g.Ramka.top();
  }));

  // Open the picture through Otworz: the file name box has the focus.
  {
    const TOknoX g = x.Okno(QStringLiteral("Pastelundia"));
    x.Kliknij(SrodekNaPasku(g.Klient.topLeft(), PasekWzorcowy::Otworz));
    QString dialog;
    // The lambda stores the id as it polls, so `dialog` holds the window found once the wait
    // succeeds.
    ASSERT_TRUE(SesjaX::Czekaj([&] { return !(dialog = NoweOkno(x, {"Pastelundia", "Okienko"})).isEmpty(); }, 8000))
        << "Otworz opened no file dialog; screenshot " << x.ZapiszZrzut(QStringLiteral("bez-otwierania")).toStdString();
    x.Xdotool({"windowactivate", "--sync", dialog});
    x.Pisz(plikObrazu);
    x.Klawisz(QStringLiteral("Return"));
    ASSERT_TRUE(SesjaX::Czekaj([&] { return x.Okno(QStringLiteral("Okienko")).Klient.size() == QSize(200, 120); }))
        << "the picture was not opened; screenshot " << x.ZapiszZrzut(QStringLiteral("bez-obrazu")).toStdString();
  }
  // The picture window has just changed size, so the pair must be adjacent again before the
  // toolbar's position is read for the next click.
  ASSERT_TRUE(SesjaX::Czekaj([&] {
    const TOknoX o = x.Okno(QStringLiteral("Okienko")), g = x.Okno(QStringLiteral("Pastelundia"));
    return !o.Id.isEmpty() && o.Ramka.bottom() + 1 == g.Ramka.top();
  }));

  const TOknoX g = x.Okno(QStringLiteral("Pastelundia"));
  x.Kliknij(SrodekNaPasku(g.Klient.topLeft(), PasekWzorcowy::WstawTekst));
  const TOknoX dialog = x.CzekajNaOkno(QStringLiteral("Wstaw tekst"), 8000);
  ASSERT_FALSE(dialog.Id.isEmpty()) << "WstawTekst opened no text dialog; screenshot "
                                    << x.ZapiszZrzut(QStringLiteral("bez-dialogu-tekstu")).toStdString();
  EXPECT_EQ(dialog.Klient.size(), QSize(385, 164));
  x.Xdotool({"windowactivate", "--sync", dialog.Id});
  x.Klawisz(QStringLiteral("ctrl+a"));
  x.Pisz(QStringLiteral("Ala E2E"));
  // The offsets are fixed pixels from the client corner, here (347, 93), and hold only for the 385
  // x 164 layout checked above.
  x.Kliknij(dialog.Klient.topLeft() + QPoint(256 + 80 + 11, 2 + 80 + 11));  // DolnyPrawy
  x.ZapiszZrzut(QStringLiteral("tekst-dialog"));
  x.Kliknij(dialog.Klient.topLeft() + QPoint(121 + 28, 136 + 10));         // OK
  ASSERT_TRUE(SesjaX::Czekaj([&] { return x.Okno(QStringLiteral("Wstaw tekst")).Id.isEmpty(); }))
      << "OK did not close the dialog";

  const QString ini = x.FolderProgramu() + QStringLiteral("/Pastelundia.ini");
  // The newlines on both sides make this match the complete line, not a longer text that starts
  // the same way.
  ASSERT_TRUE(SesjaX::Czekaj([&] { return TekstPliku(ini).contains(QStringLiteral("\nTekst=Ala E2E\n")); }))
      << TekstPliku(ini).toStdString();
  EXPECT_EQ(TekstPliku(ini),
            QStringLiteral("[Czcionka]\nKolorTla=255\nKolorCzcionki=0\nNazwa=Courier New\nRozmiar=16\n"
                           "ZestawZnakow=238\nPogrubienie=0\nPochylenie=0\nPodkreslenie=0\nPrzekreslenie=0\n"
                           "Tekst=Ala E2E\n[Przyciski]\nGornyLewy=0\nGornySrodkowy=0\nGornyPrawy=0\n"
                           "DolnyLewy=0\nDolnySrodkowy=0\nDolnyPrawy=1\n"));

  // The red box ends two pixels from the right and the bottom edge of the 200 x 120 picture.
  const TOknoX okienko = x.Okno(QStringLiteral("Okienko"));
  QRect pudlo;
  ASSERT_TRUE(SesjaX::Czekaj([&] {
    const QImage zrzut = x.Zrzut();
    // Start afresh on each poll, or the union would keep pixels from an earlier screenshot.
    pudlo = QRect();
    for (int y = 0; y < okienko.Klient.height(); ++y)
      for (int px = 0; px < okienko.Klient.width(); ++px)
        if ((zrzut.pixel(okienko.Klient.x() + px, okienko.Klient.y() + y) & 0xFFFFFF) == 0xFF0000)
          pudlo |= QRect(px, y, 1, 1);
    return !pudlo.isEmpty();
  })) << x.ZapiszZrzut(QStringLiteral("tekst-bez-pudla")).toStdString();
  x.ZapiszZrzut(QStringLiteral("tekst-pudlo"));
  // QRect's right and bottom are inclusive: 197 leaves columns 198 and 199 free, and 117 leaves
  // rows 118 and 119.
  EXPECT_EQ(pudlo.right(), 200 - 3);
  EXPECT_EQ(pudlo.bottom(), 120 - 3);
  EXPECT_GT(pudlo.width(), 40);
  EXPECT_GT(pudlo.height(), 10);
  // Outside the box the picture stays white.
  const QImage zrzut = x.Zrzut();
  for (int y = 0; y < 120; ++y)
    for (int px = 0; px < 200; ++px)
      if (!pudlo.contains(px, y)) {
        // The mask drops the alpha byte. The letters need no exception, as they lie within the
        // bounding rectangle of the red pixels.
        ASSERT_EQ(zrzut.pixel(okienko.Klient.x() + px, okienko.Klient.y() + y) & 0xFFFFFF, 0xFFFFFFu) << px << "," << y;
      }
}
