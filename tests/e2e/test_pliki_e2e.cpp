// Open a picture through the real file dialog, fill with both buttons, undo, save it as PNG and as
// BMP, and read the files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>

#include "Harness.h"
#include "Pasek.h"
#include "Wypelnienie.h"
#include "wspolne/DwaPola.h"
#include "wspolne/TakieSamePiksele.h"

namespace {

// A line drawing in a few colours, odd-sized so row padding and centring both matter.
QImage Rysunek() {
  QImage obraz = DwaPola(QSize(61, 43));
  for (int y = 1; y < 42; ++y)
    for (int x = 1; x < 60; ++x)
      if (x < 30 && y < 20) obraz.setPixel(x, y, qRgb(200, 40, 10));
      else if (x > 30 && y > 25) obraz.setPixel(x, y, qRgb(10, 120, 230));
  return obraz;
}

// The button's centre on the screen, from its place in the toolbar's client area.

// What the picture window shows, read from the screen.
QImage Pokazany(const SesjaX& x, const TOknoX& okienko) { return x.Zrzut().copy(okienko.Klient); }

}  // namespace

TEST(PlikiE2E, OtworzCofnijZapiszJakoPNGiBMP) {
  SesjaX x(QSize(1280, 1024));
  const QString wejscie = QDir(x.FolderRoboczy()).filePath("rysunek.png");
  const QImage rysunek = Rysunek();
  ASSERT_TRUE(rysunek.save(wejscie, "PNG"));
  // English: the harness's open helper and the waits below know the dialogs by their English titles.
  x.Uruchom(QStringLiteral("en_US.UTF-8"));
  TOknoX glowna = x.CzekajNaOkno(QStringLiteral("Pastelundia"));
  ASSERT_FALSE(glowna.Id.isEmpty()) << "toolbar window never shown";
  ASSERT_FALSE(x.CzekajNaOkno(QStringLiteral("Okienko")).Id.isEmpty());

  // Open: the button, then the path typed into the dialog's name box.
  ASSERT_TRUE(x.OtworzObraz(wejscie)) << "open dialog never shown";
  TOknoX okienko;
  ASSERT_TRUE(SesjaX::Czekaj([&] {
    okienko = x.Okno(QStringLiteral("Okienko"));
    return okienko.Klient.size() == rysunek.size();
  })) << "picture window did not take the picture's size; screenshot " << x.ZapiszZrzut("po-otwarciu").toStdString();
  // The pair is centred again, the picture window on top of the toolbar.
  ASSERT_TRUE(SesjaX::Czekaj([&] {
    okienko = x.Okno(QStringLiteral("Okienko"));
    glowna = x.Okno(QStringLiteral("Pastelundia"));
    return okienko.Ramka.bottom() + 1 == glowna.Ramka.top() && TakieSamePiksele(Pokazany(x, okienko), rysunek);
  })) << "picture not shown above the toolbar; screenshot " << x.ZapiszZrzut("obraz").toStdString();

  // Undo right after opening changes nothing: looked at once the palette clicks after it show,
  // since the program takes the clicks in order.
  x.Kliknij(SrodekNaPasku(glowna.Klient.topLeft(), PasekWzorcowy::Cofnij));

  // A palette cell for each button; the previews show the slot colours.
  x.Kliknij(KomorkaPalety(glowna.Klient.topLeft(), 12, 1), 1);
  x.Kliknij(KomorkaPalety(glowna.Klient.topLeft(), 4, 2), 3);
  x.Xdotool({"mousemove", "0", "0"});
  QRgb lewy = 0, prawy = 0;
  ASSERT_TRUE(SesjaX::Czekaj([&] {
    const QImage ekran = x.Zrzut();
    lewy = ekran.pixel(NaPasku(glowna.Klient.topLeft(), PasekWzorcowy::LewyPodglad, 10, 10)) & 0xFFFFFFu;
    prawy = ekran.pixel(NaPasku(glowna.Klient.topLeft(), PasekWzorcowy::PrawyPodglad, 40, 25)) & 0xFFFFFFu;
    return lewy != 0xFFFFFFu && prawy != 0xFFFFFFu && lewy != prawy;
  })) << "the previews did not take the palette colours; screenshot " << x.ZapiszZrzut("paleta").toStdString();
  EXPECT_TRUE(TakieSamePiksele(Pokazany(x, okienko), rysunek)) << "undo after opening changed the picture; "
                                                                 << x.ZapiszZrzut("cofnij").toStdString();

  // Left press in the upper right white area, right press in the lower left one.
  const QImage poLewym = Wypelniony(rysunek, QPoint(45, 10), lewy);
  const QImage poObu = Wypelniony(poLewym, QPoint(10, 30), prawy);
  x.Kliknij(okienko.Klient.topLeft() + QPoint(45, 10), 1);
  x.Kliknij(okienko.Klient.topLeft() + QPoint(10, 30), 3);
  x.Xdotool({"mousemove", "0", "0"});
  EXPECT_TRUE(SesjaX::Czekaj([&] { return TakieSamePiksele(Pokazany(x, okienko), poObu); }))
      << "the two fills are not shown; screenshot " << x.ZapiszZrzut("wypelnienia").toStdString();
  // Undo takes back the last fill only; the saves below keep the first.
  x.Kliknij(SrodekNaPasku(glowna.Klient.topLeft(), PasekWzorcowy::Cofnij));
  x.Xdotool({"mousemove", "0", "0"});
  EXPECT_TRUE(SesjaX::Czekaj([&] { return TakieSamePiksele(Pokazany(x, okienko), poLewym); }))
      << "undo did not take back the right fill; screenshot " << x.ZapiszZrzut("cofnij-wypelnienie").toStdString();

  // Save with the first type (bitmap) under a .png name: the format follows the type.
  const QString jakoBmp = QDir(x.FolderRoboczy()).filePath("zapis.png");
  x.Kliknij(SrodekNaPasku(glowna.Klient.topLeft(), PasekWzorcowy::Zapisz));
  TOknoX dialog = x.CzekajNaOkno(QStringLiteral("Save As"));
  ASSERT_FALSE(dialog.Id.isEmpty()) << "save dialog never shown; screenshot " << x.ZapiszZrzut("zapisz").toStdString();
  x.Pisz(jakoBmp);
  x.Klawisz(QStringLiteral("Return"));
  ASSERT_TRUE(SesjaX::Czekaj([&] { return QFile(jakoBmp).size() == 54 + 61 * 43 * 4; }))
      << "bitmap not written; screenshot " << x.ZapiszZrzut("zapis-bmp").toStdString();
  QFile plik(jakoBmp);
  ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
  EXPECT_EQ(plik.read(2), "BM");
  EXPECT_TRUE(TakieSamePiksele(QImage(jakoBmp, "BMP"), poLewym));

  // Save again, choosing the PNG type from the dialog's type list (its last row), and a name
  // without extension: the dialog adds the default one, still "bmp" from the last save.
  x.Kliknij(SrodekNaPasku(glowna.Klient.topLeft(), PasekWzorcowy::Zapisz));
  dialog = x.CzekajNaOkno(QStringLiteral("Save As"));
  ASSERT_FALSE(dialog.Id.isEmpty());
  x.Klawisz(QStringLiteral("ctrl+a"));
  x.Pisz(QDir(x.FolderRoboczy()).filePath("obraz"));
  x.Kliknij(QPoint(dialog.Klient.center().x(), dialog.Klient.bottom() - 24));
  ASSERT_TRUE(SesjaX::Czekaj([&] { return x.MenuOtwarte(); })) << "the type list did not open; " << x.ZapiszZrzut("typy").toStdString();
  x.Klawisz(QStringLiteral("Down"));
  x.Klawisz(QStringLiteral("Return"));
  ASSERT_TRUE(SesjaX::Czekaj([&] { return !x.MenuOtwarte(); })) << "the type list stayed open";
  x.ZapiszZrzut("typ-png");
  x.Klawisz(QStringLiteral("Return"));
  const QString jakoPng = QDir(x.FolderRoboczy()).filePath("obraz.bmp");
  ASSERT_TRUE(SesjaX::Czekaj([&] {
    QFile f(jakoPng);
    return f.open(QIODevice::ReadOnly) && f.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8) && !QImage(jakoPng, "PNG").isNull();
  })) << "PNG not written; screenshot " << x.ZapiszZrzut("zapis-png").toStdString();
  EXPECT_TRUE(TakieSamePiksele(QImage(jakoPng, "PNG"), poLewym));
  EXPECT_EQ(QImage(jakoPng, "PNG").format(), QImage::Format_RGB32) << "written without alpha";
}
