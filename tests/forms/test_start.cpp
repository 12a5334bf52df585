/*
 * Checks the state the program is in once its windows exist, and the two helpers that start-up
 * relies on, the caption switch and the error box. Tests on the Start fixture find the windows
 * through global pointers and compare their order, sizes and positions, with the picture window
 * sitting on the main window's top edge. The delayed start is driven by hand with UtworzOkna,
 * PokazGlowna, turns of the event loop and ZniszczOkna, in that order. Those globals and the error
 * handler are shared by the whole process, so a test that sets them itself has to clear them
 * before it ends.
 */
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "Glowny.h"
#include "Informacyjny.h"
#include "Obraz.h"
#include "Okienkowy.h"
#include "Srodowisko.h"
#include "Tekstowy.h"
#include "TitleBar.h"
#include "Bledy.h"

using Glowny::Glowna;
using Okienkowy::Okienko;

class Start : public OknaProgramu {};

TEST_F(Start, CztereOknaWUstalonymPorzadku) {
  ASSERT_NE(Glowna, nullptr);
  ASSERT_NE(Okienko, nullptr);
  ASSERT_NE(Tekstowy::Tekstowa, nullptr);
  ASSERT_NE(Informacyjny::Informacyjna, nullptr);
  // Created in order: each later window is a child of the main one, in creation order.
  const auto dzieci = Glowna->children();
  EXPECT_LT(dzieci.indexOf(Okienko), dzieci.indexOf(Tekstowy::Tekstowa));
  EXPECT_LT(dzieci.indexOf(Tekstowy::Tekstowa), dzieci.indexOf(Informacyjny::Informacyjna));
  EXPECT_TRUE(Glowna->isVisible());
  EXPECT_TRUE(Okienko->isVisible());
  EXPECT_FALSE(Tekstowy::Tekstowa->isVisible());
  EXPECT_FALSE(Informacyjny::Informacyjna->isVisible());
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}

TEST_F(Start, UstawieniaOkien) {
  EXPECT_EQ(Glowna->windowTitle(), "Pastelundia");
  EXPECT_EQ(Glowna->size(), QSize(673, 97));
  EXPECT_EQ(Okienko->size(), QSize(312, 196));
  EXPECT_EQ(Okienko->Obraz->geometry(), QRect(0, 0, 312, 196));
  EXPECT_TRUE(Okienko->Bitmapa().Pusta());
  EXPECT_TRUE(Okienko->Dokument().MigawkaPusta());
  // The caption bar was taken away through the window variable while the window was created.
  EXPECT_TRUE(Okienko->windowFlags() & Qt::CustomizeWindowHint);
  // Once CustomizeWindowHint is set, Qt adds no default decorations, so the absent title hint
  // really means no caption.
  EXPECT_FALSE(Okienko->windowFlags() & Qt::WindowTitleHint);
  EXPECT_EQ(Tekstowy::Tekstowa->size(), QSize(385, 164));
  EXPECT_EQ(Informacyjny::Informacyjna->size(), QSize(257, 279));
  EXPECT_EQ(Okienko->Obraz->cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(Okienko->Obraz->cursor().hotSpot(), QPoint(0, 15));
}

// The two windows are centred as one block. Leaving frame margins aside, heights of 97 and 196 put
// the main window's top at 48 above the middle plus 98 down, so 50 below it; the block then
// reaches from 146 above the middle to 147 below. QRect::bottom() is the last row inside the
// rectangle, hence the + 1 where the edges meet.
TEST_F(Start, OkienkoStoiNadGlownaNaSrodkuEkranu) {
  const QRect glowna = Glowna->frameGeometry(), okienko = Okienko->frameGeometry();
  EXPECT_EQ(okienko.bottom() + 1, glowna.top());
  EXPECT_EQ(okienko.left(), glowna.left() + glowna.width() / 2 - okienko.width() / 2);
  const QSize ekran = QGuiApplication::primaryScreen()->size();
  EXPECT_EQ(glowna.left(), ekran.width() / 2 - glowna.width() / 2);
  EXPECT_EQ(glowna.top(), ekran.height() / 2 - glowna.height() / 2 + okienko.height() / 2);
}

// Without frame margins, a 673 wide main window at (100, 500) puts the 312x196 picture window at
// left 100 + 336 - 156 = 280 and top 500 - 196 = 304. Both halves are integer divisions, so
// merging them could shift the result by a pixel.
TEST_F(Start, RuchGlownejPrzesuwaOkienko) {
  Glowna->move(100, 500);
  QApplication::processEvents();
  const QRect glowna = Glowna->frameGeometry(), okienko = Okienko->frameGeometry();
  EXPECT_EQ(glowna.topLeft(), QPoint(100, 500));
  EXPECT_EQ(okienko.top(), 500 - okienko.height());
  EXPECT_EQ(okienko.left(), 100 + glowna.width() / 2 - okienko.width() / 2);
}

TEST_F(Start, ZamkniecieOkienkaTylkoJeUkrywa) {
  Okienko->close();
  EXPECT_FALSE(Okienko->isVisible());
  EXPECT_EQ(Okienkowy::Okienko, Okienko);
}

TEST_F(Start, DopasujRozmiarBierzeRozmiarObrazu) {
  TBitmapa bitmapa;
  bitmapa.Piksele = QImage(400, 300, QImage::Format_RGB32);
  bitmapa.Piksele.fill(Qt::white);
  Okienko->PrzyjmijObraz(bitmapa);
  Okienko->DopasujRozmiar();
  // The picture window has grown from 196 to 300 rows, so the pair is placed again before their
  // edges are compared.
  Okienko->WysrodkujGlowna();
  QApplication::processEvents();
  EXPECT_EQ(Okienko->size(), QSize(400, 300));
  EXPECT_EQ(Okienko->Obraz->size(), QSize(400, 300));
  EXPECT_EQ(Okienko->frameGeometry().bottom() + 1, Glowna->frameGeometry().top());
}

// As the program starts: the dialogs, whose controls lay out text, come only after the toolbar's
// first frame, still after the picture window and in their order; a press on a dialog's button
// before then builds them at once.
TEST(StartPoPierwszejKlatce, DialogiPoPierwszejKlatceGlownej) {
  // Set before the windows are built, because the dialog's English title is compared further down.
  qputenv("LC_ALL", "en_US.UTF-8");
  UstawPokazywanieBledow([](const QString& tekst, const QString&, QWidget*) { ADD_FAILURE() << tekst.toStdString(); });
  UtworzOkna(TBudowaDialogow::PoPierwszejKlatce);
  EXPECT_EQ(Tekstowy::Tekstowa, nullptr) << "built before the toolbar was shown";
  EXPECT_EQ(Informacyjny::Informacyjna, nullptr);
  PokazGlowna();
  EXPECT_EQ(Tekstowy::Tekstowa, nullptr) << "built before the toolbar's first frame";
  // The toolbar's first frame, then the next turn of the loop.
  for (int i = 0; i < 20 && !Tekstowy::Tekstowa; ++i) QApplication::processEvents();
  // The loop above gives up after 20 turns, so a dialog that is never built fails here instead of
  // hanging the run.
  ASSERT_NE(Tekstowy::Tekstowa, nullptr);
  ASSERT_NE(Informacyjny::Informacyjna, nullptr);
  const auto dzieci = Glowna->children();
  EXPECT_LT(dzieci.indexOf(Okienko), dzieci.indexOf(Tekstowy::Tekstowa));
  EXPECT_LT(dzieci.indexOf(Tekstowy::Tekstowa), dzieci.indexOf(Informacyjny::Informacyjna));
  EXPECT_EQ(Tekstowy::Tekstowa->windowTitle(), QStringLiteral("Insert text"));
  // The pointer is kept to show that a second UtworzDialogi leaves the existing dialog in place.
  TTekstowa* const zbudowana = Tekstowy::Tekstowa;
  UtworzDialogi();
  EXPECT_EQ(Tekstowy::Tekstowa, zbudowana) << "built twice";
  ZniszczOkna();

  // A press on the text button before the first frame: the dialog is there when it is shown.
  UtworzOkna(TBudowaDialogow::PoPierwszejKlatce);
  PokazGlowna();
  ASSERT_EQ(Tekstowy::Tekstowa, nullptr);
  // Queued before the click, since WstawTekstClick is expected to stay in the dialog's own event
  // loop. The timer fires inside that loop, checks the dialog and rejects it, which lets the click
  // return.
  QTimer::singleShot(0, [] {
    ASSERT_NE(Tekstowy::Tekstowa, nullptr);
    EXPECT_TRUE(Tekstowy::Tekstowa->isVisible());
    Tekstowy::Tekstowa->reject();
  });
  Glowna->WstawTekstClick();
  EXPECT_NE(Tekstowy::Tekstowa, nullptr);
  ZniszczOkna();
  UstawPokazywanieBledow(nullptr);
  qunsetenv("LC_ALL");
}

// The main window moves and shows while no picture window exists, so FormMove has to cope with a
// null Okienko.
TEST(RuchPrzedOkienkiem, NicNieRobi) {
  ASSERT_EQ(Okienkowy::Okienko, nullptr);
  TGlowna glowna(JezykSystemu());
  glowna.move(10, 20);
  glowna.show();
  glowna.FormMove();
  QApplication::processEvents();
  glowna.hide();
  // The window is a local variable, so the global must not go on pointing at it after the test.
  Glowny::Glowna = nullptr;
}

// Visible() reports the last value written, while the window flags show what was really done; the
// cases below separate the two.
TEST(TitleBar, PrzelacznikPaskaTytulu) {
  QWidget okno(nullptr, Qt::Dialog);
  okno.resize(312, 196);
  TTitlebar pasek(&okno);
  EXPECT_TRUE(pasek.Visible());
  pasek.SetVisible(false);
  EXPECT_FALSE(pasek.Visible());
  EXPECT_FALSE(okno.windowFlags() & Qt::WindowTitleHint);
  EXPECT_EQ(okno.size(), QSize(312, 196)) << "the client area keeps its size";
  pasek.SetVisible(false);  // nothing left to remove
  EXPECT_FALSE(okno.windowFlags() & Qt::WindowTitleHint);
  pasek.SetVisible(true);
  EXPECT_TRUE(okno.windowFlags() & Qt::WindowTitleHint);
  EXPECT_EQ(okno.size(), QSize(312, 196));

  // A frameless window has no caption to remove, so its flags stay free of CustomizeWindowHint.
  QWidget bezRamki(nullptr, Qt::Window | Qt::FramelessWindowHint);
  TTitlebar p2(&bezRamki);
  p2.SetVisible(false);
  EXPECT_FALSE(p2.Visible()) << "the flag follows the write";
  EXPECT_TRUE(bezRamki.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_FALSE(bezRamki.windowFlags() & Qt::CustomizeWindowHint);

  QWidget narzedziowe(nullptr, Qt::Tool);
  const auto flagiNarzedziowego = narzedziowe.windowFlags();
  TTitlebar p3(&narzedziowe);
  p3.SetVisible(false);
  EXPECT_FALSE(p3.Visible());
  EXPECT_EQ(narzedziowe.windowFlags(), flagiNarzedziowego);

  TTitlebar bezWlasciciela(nullptr);
  bezWlasciciela.SetVisible(false);
  EXPECT_FALSE(bezWlasciciela.Visible());

  QWidget okno2;
  QPushButton przycisk(&okno2);  // not a window
  TTitlebar zlyWlasciciel(&przycisk);
  // The exception comes before the new value is stored, so Visible() still answers true.
  EXPECT_THROW(zlyWlasciciel.SetVisible(false), std::exception);
  EXPECT_TRUE(zlyWlasciciel.Visible()) << "the flag keeps its value after a failed cast";
}

// The error gains a full stop and is shown under the program's name, while EAbort and a normal
// return show nothing. A message from either of those would make the list longer than its two
// strings.
TEST(ErrorBox, ChronioneWyswietlaKomunikatZKropka) {
  QStringList pokazane;
  UstawPokazywanieBledow([&](const QString& t, const QString& tytul, QWidget*) { pokazane << t << tytul; });
  Chronione([] { throw EBlad("Bitmap image is not valid"); });
  Chronione([] { throw EAbort(); });
  Chronione([] {});
  // The handler holds a reference to pokazane, so it is taken out before that list goes out of
  // scope.
  UstawPokazywanieBledow(nullptr);
  EXPECT_EQ(pokazane, (QStringList{"Bitmap image is not valid.", "Pastelundia"}));
}
