// The toolbar window: layout and stacking, the palette bank's pixels, picking, tabs, previews,
// style menus, swap, dialogs and the texts of the three languages.
#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTimer>
#include <iterator>

#include "Glowny.h"
#include "HSLUtils.h"
#include "Informacyjny.h"
#include "KoloryQt.h"
#include "Kontrolki.h"
#include "Kreskowanie.h"
#include "MenuWzorow.h"
#include "Paleta.h"
#include "Srodowisko.h"
#include "Tekstowy.h"
#include "UkladGlownej.h"
#include "wspolne/Odmalowania.h"
#include "wspolne/PasekWzorcowy.h"

using Glowny::Glowna;

// Readable failures: a rectangle as x,y wxh.
static void PrintTo(const QRect& r, std::ostream* os) {
  *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

namespace {

// Delivers the event straight to the widget, before returning. przycisk is the button that caused
// the event and wcisniete the buttons still held after it, so a press passes the same button twice
// and a release passes Qt::NoButton in the second place.
void Wyslij(QWidget* w, QEvent::Type typ, QPoint p, Qt::MouseButton przycisk, Qt::MouseButtons wcisniete) {
  QMouseEvent zdarzenie(typ, QPointF(p), QPointF(w->mapToGlobal(p)), przycisk, wcisniete, Qt::NoModifier);
  QApplication::sendEvent(w, &zdarzenie);
}

// A press and release at a point of the window, delivered to the control that lies on top there.
QWidget* Kliknij(QPoint punktOkna, Qt::MouseButton przycisk = Qt::LeftButton) {
  // childAt picks the topmost visible child, so where controls overlap the click lands where a
  // real one would. The widget is returned so that a test can check who was hit; nullptr means
  // that bare window lies there and nothing was sent.
  QWidget* cel = Glowna->childAt(punktOkna);
  if (!cel) return nullptr;
  // Handlers read positions relative to their own control: window point (62, 60) on a control
  // standing at (59, 56) becomes (3, 4).
  const QPoint p = cel->mapFrom(Glowna, punktOkna);
  Wyslij(cel, QEvent::MouseButtonPress, p, przycisk, przycisk);
  Wyslij(cel, QEvent::MouseButtonRelease, p, przycisk, Qt::NoButton);
  return cel;
}

// What the window shows at its client point.
TColor Piksel(QPoint punktOkna) {
  // Grabbing the window rather than one control draws the children in their stacking order, so the
  // pixel is the one left on top after all overlaps.
  return KolorPiksela(Glowna->grab(QRect(punktOkna, QSize(1, 1))).toImage().pixel(0, 0));
}

TColor Tlo() { return KolorZQt(Glowna->palette().color(QPalette::Window)); }

// Whether both previews repaint as a whole after the action (the right one also outside the
// part that the left one covers, which repaints with the left one anyway).
template <class F>
bool PodgladyOdswiezone(F akcja) {
  // Paints still pending from earlier steps must be used up before the recorders exist, or they
  // would be counted as the work of akcja.
  QApplication::processEvents();
  TOdmalowania lewy(Glowna->LewyPodglad), prawy(Glowna->PrawyPodglad);
  akcja();
  QApplication::processEvents();
  // A preview measures 49 by 33. Subtracting the repainted region from this rectangle leaves
  // nothing only if every pixel was covered; a partial repaint leaves a remainder and the result
  // is false.
  const QRegion calosc(0, 0, 49, 33);
  return (calosc - lewy.Obszar).isEmpty() && (calosc - prawy.Obszar).isEmpty();
}

// Open menus are top-level windows of their own, so they are looked for in the application's list
// and not among the toolbar's children.
void ZamknijMenu() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible()) menu->close();
  QApplication::processEvents();
}

}  // namespace

// The underscore keeps the fixture's name apart from the pointer Glowna. The windows are built
// anew for each test, so colours, styles and the chosen tab set in one test do not reach the next;
// the locale is the base's Polish one.
class Glowna_ : public OknaProgramu {};

// Against the literal table: each control where it must stand, stacked in creation order, and no
// control that the table does not name.
TEST_F(Glowna_, KontrolkiNaMiejscachWKolejnosciTworzenia) {
  // Qt keeps child widgets in stacking order in this list, the lowest first, so an index that
  // grows along the table proves both the order of creation and what covers what.
  const QObjectList dzieci = Glowna->children();
  // One below the first valid index, so a control at index 0 still passes the "greater than the
  // previous" check.
  qsizetype poprzedni = -1;
  QStringList nazwane;
  for (const auto& m : PasekWzorcowy::Wszystkie) {
    nazwane << QLatin1String(m.Nazwa);
    auto* k = Glowna->findChild<QWidget*>(QLatin1String(m.Nazwa), Qt::FindDirectChildrenOnly);
    ASSERT_NE(k, nullptr) << m.Nazwa;
    EXPECT_EQ(k->geometry(), QRect(m.Lewo, m.Gora, m.Szerokosc, m.Wysokosc)) << m.Nazwa;
    EXPECT_TRUE(k->isVisible()) << m.Nazwa;
    const qsizetype miejsce = dzieci.indexOf(k);
    EXPECT_GT(miejsce, poprzedni) << m.Nazwa << " is stacked out of order";
    poprzedni = miejsce;
  }
  // Windows owned by the toolbar (the picture window, dialogs) are no controls of it.
  for (const QWidget* k : Glowna->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (k->isVisible() && !k->isWindow()) {
      // The reverse check: a visible control added to the window but not to the table fails here,
      // and so does one without an object name.
      EXPECT_TRUE(nazwane.contains(k->objectName()))
          << "a control the table does not name: " << k->metaObject()->className() << " " << k->objectName().toStdString();
    }
  // The yellow palette is on top at start; the left preview covers the right one where they overlap.
  EXPECT_EQ(Glowna->childAt(200, 30), Glowna->Zolta);
  EXPECT_EQ(Glowna->childAt(80, 45), Glowna->LewyPodglad);
  EXPECT_EQ(Glowna->childAt(100, 60), Glowna->PrawyPodglad);
  EXPECT_EQ(Glowna->size(), QSize(PasekWzorcowy::Szerokosc, PasekWzorcowy::Wysokosc));
}

// The program's own table (read also by the start-up benchmark) says what the literal one says,
// entry by entry and in the same order.
TEST(TablicaUkladu, ZgodnaZTablicaWzorcowa) {
  namespace U = UkladGlownej;
  namespace W = PasekWzorcowy;
  // Has to stop the test on a mismatch, because the loop below indexes both tables with the same
  // i.
  ASSERT_EQ(std::size(U::Wszystkie), std::size(W::Wszystkie));
  for (std::size_t i = 0; i < std::size(W::Wszystkie); ++i) {
    const U::TMiejsce& u = U::Wszystkie[i];
    const W::TMiejsce& w = W::Wszystkie[i];
    EXPECT_STREQ(u.Nazwa, w.Nazwa) << "entry " << i;
    EXPECT_EQ(QRect(u.Lewo, u.Gora, u.Szerokosc, u.Wysokosc), QRect(w.Lewo, w.Gora, w.Szerokosc, w.Wysokosc)) << w.Nazwa;
  }
  EXPECT_EQ(QRect(U::Lewo, U::Gora, U::Szerokosc, U::Wysokosc), QRect(W::Lewo, W::Gora, W::Szerokosc, W::Wysokosc));
  // The program's table keeps one place and size for the palettes; the yellow entry of the literal
  // table stands for it.
  EXPECT_EQ(QPoint(U::LewoPalety, U::GoraPalety), QPoint(W::Zolta.Lewo, W::Zolta.Gora));
  EXPECT_EQ(QSize(U::SzerokoscPalety, U::WysokoscPalety), QSize(W::Zolta.Szerokosc, W::Zolta.Wysokosc));
  EXPECT_EQ(U::BokKomorkiPalety, W::BokKomorkiPalety);
  for (std::size_t i = 0; i < std::size(W::Zakladki); ++i) {
    EXPECT_STREQ(U::Zakladki[i].Nazwa, W::Zakladki[i].Nazwa) << "tab " << i;
    EXPECT_EQ(QPoint(U::Zakladki[i].Lewo, U::Zakladki[i].Gora), QPoint(W::Zakladki[i].Lewo, W::Zakladki[i].Gora));
  }
}

// The table itself: every control inside the window, the eight buttons apart from each other and
// from the separators, each tab inside its frame and under the palettes, so a typo shows here.
TEST_F(Glowna_, UkladBezNakladaniaPrzyciskow) {
  namespace U = UkladGlownej;
  auto prostokat = [](const U::TMiejsce& m) { return QRect(m.Lewo, m.Gora, m.Szerokosc, m.Wysokosc); };
  const QRect okno(0, 0, U::Szerokosc, U::Wysokosc);
  for (const auto& m : U::Wszystkie) EXPECT_TRUE(okno.contains(prostokat(m))) << m.Nazwa;
  const U::TMiejsce przyciski[] = {U::Otworz, U::Zapisz, U::Cofnij, U::WstawTekst,
                                   U::Narzedzia, U::Informacje, U::Pomoc, U::Zamknij};
  for (const auto& a : przyciski) {
    // intersects needs a shared pixel, so a button may touch the separator or its neighbour edge
    // to edge and still pass.
    EXPECT_FALSE(prostokat(a).intersects(prostokat(U::Rozdzielacz2))) << a.Nazwa;
    EXPECT_GT(a.Lewo, U::Rozdzielacz2.Lewo) << a.Nazwa << " lies left of the buttons' separator";
    // Every pair is tried in both orders. Comparing addresses skips only the entry itself, so two
    // different buttons given the same rectangle by mistake are still reported.
    for (const auto& b : przyciski)
      if (&a != &b) {
        EXPECT_FALSE(prostokat(a).intersects(prostokat(b))) << a.Nazwa << " overlaps " << b.Nazwa;
      }
  }
  // Must follow the order of U::Zakladki, since the loop matches frame i with tab i.
  const U::TMiejsce ramki[] = {U::RamkaZolta,   U::RamkaPomaranczowa, U::RamkaCzerwona, U::RamkaZielona,
                               U::RamkaNiebieska, U::RamkaFioletowa,  U::RamkaSzara};
  const QRect palety = prostokat(U::Zolta);
  for (int i = 0; i < 7; ++i) {
    const QRect zakladka = prostokat(U::Zakladki[i]);
    EXPECT_TRUE(prostokat(ramki[i]).contains(zakladka)) << U::Zakladki[i].Nazwa;
    // QRect::bottom() is the last row inside the rectangle, top + height - 1, so for a palette 47
    // rows high the lowest row a tab may start in is top + 46.
    EXPECT_GE(zakladka.top(), palety.bottom()) << U::Zakladki[i].Nazwa;
    EXPECT_TRUE(zakladka.left() >= palety.left() && zakladka.right() <= palety.right()) << U::Zakladki[i].Nazwa;
    if (i > 0) {
      // Comparing with the previous tab's last column proves two things at once: the tabs run from
      // left to right in family order, and no two of them share a column.
      EXPECT_GT(zakladka.left(), prostokat(U::Zakladki[i - 1]).right()) << U::Zakladki[i].Nazwa;
    }
  }
}

TEST_F(Glowna_, PikseleSkrzynkiPalety) {
  // The palette is a grid of 20 by 3 cells at a pitch of 15 pixels: lines lie on multiples of 15
  // and each cell fills the 14 by 14 pixels between them. All points below are offsets from its
  // top left corner o.
  const QPoint o(PasekWzorcowy::Zolta.Lewo, PasekWzorcowy::Zolta.Gora);
  const TColor tlo = Tlo();
  const TRodzinaPalety& zolta = RodzinyPalety[rdZolta];
  // The first and last cell, both sides of the step from row 0 to row 1, and one inside the last
  // row. Cell 41 gives i = 2, j = 1, so its corners span x 16 to 29 and y 31 to 44.
  for (int k : {0, 19, 20, 41, 59}) {
    const int i = k / 20, j = k % 20;
    // Cells count from one step above the base, not from the base: cell 0 has S0 + 1 and L0 + 3,
    // cell 59 has S0 + 60 and L0 + 180.
    const TColor kolor = HSLUtils::ConvertHslRangeToColor(zolta.H, zolta.S0 + k + 1, zolta.L0 + 3 * (k + 1));
    for (QPoint rog : {QPoint(15 * j + 1, 15 * i + 1), QPoint(15 * j + 14, 15 * i + 1), QPoint(15 * j + 1, 15 * i + 14),
                       QPoint(15 * j + 14, 15 * i + 14)})
      EXPECT_EQ(Piksel(o + rog), kolor) << "cell " << k << " at " << rog.x() << "," << rog.y();
  }
  // 20 cells of 15 end at the line x = 300 and 3 cells at y = 45, hence the inclusive bounds.
  // ASSERT stops at the first wrong pixel instead of reporting hundreds.
  for (int x = 0; x <= 300; ++x)
    for (int y : {0, 15, 30, 45}) ASSERT_EQ(Piksel(o + QPoint(x, y)), clBlack) << x << "," << y;
  for (int y = 0; y <= 45; ++y)
    for (int x = 0; x <= 300; x += 15) ASSERT_EQ(Piksel(o + QPoint(x, y)), clBlack) << x << "," << y;
  // The control is 302 by 47, one column and one row more than the grid's 301 by 46, and that rest
  // must show the window's background.
  for (int y = 0; y < 47; ++y) ASSERT_EQ(Piksel(o + QPoint(301, y)), tlo) << "last column, row " << y;
  for (int x = 0; x < 302; ++x) ASSERT_EQ(Piksel(o + QPoint(x, 46)), tlo) << "last row, column " << x;
}

TEST_F(Glowna_, WybieranieKoloruZPalety) {
  const QPoint o(PasekWzorcowy::Zolta.Lewo, PasekWzorcowy::Zolta.Gora);
  // A literal, so the colour conversion is checked against a fixed result and not against itself.
  const TColor pierwszaZolta = RGB(45, 42, 6);
  struct TPrzypadek {
    QPoint Punkt;
    Qt::MouseButton Przycisk;
    bool Lewy, Prawy;  // which slot takes the colour shown at the point
  };
  // Points inside cells, then on the line x = 15 and the line y = 30, which take nothing; the
  // middle button, which takes nothing; and the spare column 301 and row 46, which give their
  // background colour.
  const TPrzypadek przypadki[] = {
      {{5, 5}, Qt::LeftButton, true, false},        {{290, 40}, Qt::RightButton, false, true},
      {{15, 7}, Qt::LeftButton, false, false},       {{20, 30}, Qt::RightButton, false, false},
      {{100, 20}, Qt::MiddleButton, false, false},   {{301, 10}, Qt::LeftButton, true, false},
      {{150, 46}, Qt::RightButton, false, true},
  };
  for (const auto& p : przypadki) {
    // The slots get two marker colours before each case, so a slot that should have stayed alone
    // is recognised by its marker.
    Glowna->KolorLewy = RGB(1, 2, 3);
    Glowna->KolorPrawy = RGB(4, 5, 6);
    // Read before the click, because the expected colour is the one the user saw when pressing.
    const TColor pokazany = Piksel(o + p.Punkt);
    // ASSERT_EQ leaves the function it stands in, here only the lambda, which must return void for
    // that. The repaint is expected even for clicks that take no colour.
    EXPECT_TRUE(PodgladyOdswiezone([&] { ASSERT_EQ(Kliknij(o + p.Punkt, p.Przycisk), Glowna->Zolta); }))
        << "the previews repaint after every click";
    EXPECT_EQ(Glowna->KolorLewy, p.Lewy ? pokazany : RGB(1, 2, 3)) << p.Punkt.x() << "," << p.Punkt.y();
    EXPECT_EQ(Glowna->KolorPrawy, p.Prawy ? pokazany : RGB(4, 5, 6)) << p.Punkt.x() << "," << p.Punkt.y();
  }
  Kliknij(o + QPoint(5, 5), Qt::LeftButton);
  EXPECT_EQ(Glowna->KolorLewy, pierwszaZolta);
  Kliknij(o + QPoint(301, 46), Qt::RightButton);
  EXPECT_EQ(Glowna->KolorPrawy, Tlo()) << "the background beside the grid is taken as shown";
  // The first grey cell is nearly black but not black.
  Glowna->SzaryClick();
  // Offset (1, 1) is the first pixel inside cell 0, just past the black lines. The grey palette
  // has to be brought to the top first, as all seven lie in the same place.
  Kliknij(o + QPoint(1, 1), Qt::RightButton);
  EXPECT_EQ(Glowna->KolorPrawy, RGB(4, 4, 4));
  // The previews show the slots at once.
  EXPECT_EQ(KolorPiksela(Glowna->PrawyPodglad->grab().toImage().pixel(24, 16)), RGB(4, 4, 4));
  // The left slot still holds the first yellow: the two right clicks since then did not touch it.
  EXPECT_EQ(KolorPiksela(Glowna->LewyPodglad->grab().toImage().pixel(24, 16)), pierwszaZolta);
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}

TEST_F(Glowna_, ZakladkiWybierajaRodzine) {
  // The three arrays of controls and the two of colours share one index, the family's place in
  // RodzinyPalety; a change of order in one has to be made in all.
  TPaintBox* skrzynki[] = {Glowna->Zolta,     Glowna->Pomaranczowa, Glowna->Czerwona, Glowna->Zielona,
                           Glowna->Niebieska, Glowna->Fioletowa,    Glowna->Szara};
  TImage* zakladki[] = {Glowna->Zolty,     Glowna->Pomaranczowy, Glowna->Czerwony, Glowna->Zielony,
                        Glowna->Niebieski, Glowna->Fioletowy,    Glowna->Szary};
  TShape* ramki[] = {Glowna->RamkaZolta,     Glowna->RamkaPomaranczowa, Glowna->RamkaCzerwona, Glowna->RamkaZielona,
                     Glowna->RamkaNiebieska, Glowna->RamkaFioletowa,    Glowna->RamkaSzara};
  // The expected colours of each tab's top row and, below, of its bottom row, written as RRGGBB.
  const char* gora[] = {"FCF7AA", "FFDDBC", "FAC0C0", "C7F4DB", "B6D7FA", "F9C7FF", "DAD6D6"};
  const char* dol[] = {"EFE84B", "F8A653", "ED5F5F", "72DA9F", "569EEB", "E75FF7", "A49C9C"};
  auto rgb = [](const char* rrggbb) {
    // Splits the hexadecimal number into its bytes: "FCF7AA" gives 0xFC = 252, 0xF7 = 247 and 0xAA
    // = 170.
    const uint v = QByteArray(rrggbb).toUInt(nullptr, 16);
    return RGB(static_cast<int>(v >> 16), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF));
  };
  for (int r = 0; r < LiczbaRodzin; ++r)
    EXPECT_EQ(ramki[r]->KolorPiora(), r == 0 ? Glowny::KolorRamki : clBlack) << "start, frame " << r;
  // Every family is chosen at least once. The repeated 1 checks that clicking the chosen tab again
  // changes nothing, and the 0 after it that the starting family can be brought back.
  for (int wybrana : {3, 6, 1, 1, 0, 5, 2, 4}) {
    const QPoint srodek = zakladki[wybrana]->geometry().center();
    ASSERT_EQ(Kliknij(srodek), zakladki[wybrana]);
    // All palettes share this point, so the one found there is the one on top.
    EXPECT_EQ(Glowna->childAt(250, 40), skrzynki[wybrana]) << "family " << wybrana;
    for (int r = 0; r < LiczbaRodzin; ++r) {
      // Checked for all frames after each click, so a frame that keeps its highlight from an
      // earlier choice is caught.
      EXPECT_EQ(ramki[r]->KolorPiora(), r == wybrana ? Glowny::KolorRamki : clBlack);
      const QRect z = zakladki[r]->geometry();
      // One pixel up and left of the tab lies on its frame's line, which shows that the pen colour
      // was really painted and not only stored.
      EXPECT_EQ(Piksel(QPoint(z.left() - 1, z.top() - 1)), ramki[r]->KolorPiora()) << "outline of tab " << r;
      for (int x = z.left(); x <= z.right(); x += 5) {
        EXPECT_EQ(Piksel(QPoint(x, z.top())), rgb(gora[r])) << "tab " << r;
        EXPECT_EQ(Piksel(QPoint(x, z.bottom())), rgb(dol[r])) << "tab " << r;
      }
    }
    // The chosen palette is the one shown: its first cell's colour.
    const TRodzinaPalety& rp = RodzinyPalety[wybrana];
    // The first cell lies one step of S and one of L above the family's base, the same rule as for
    // the yellow palette but with the family's own steps.
    EXPECT_EQ(Piksel(QPoint(PasekWzorcowy::Zolta.Lewo + 1, PasekWzorcowy::Zolta.Gora + 1)), HSLUtils::ConvertHslRangeToColor(rp.H, rp.S0 + rp.KrokS, rp.L0 + rp.KrokL));
  }
}

TEST_F(Glowna_, PodgladyPokazujaSloty) {
  const TColor tlo = Tlo();
  struct TSlot {
    TColor Kolor;
    TBrushStyle Styl;
  };
  // White slots leave only the black border to see, and RGB(1, 1, 1) differs from black by the
  // least possible amount, so the border and the pattern cannot be confused.
  const TSlot sloty[] = {{clWhite, bsSolid},       {RGB(200, 30, 40), bsSolid}, {RGB(10, 20, 90), bsCross},
                         {RGB(0, 128, 0), bsDiagCross}, {clWhite, bsVertical},  {RGB(1, 1, 1), bsBDiagonal}};
  for (const auto& s : sloty) {
    Glowna->KolorPrawy = s.Kolor;
    Glowna->StylPrawy = s.Styl;
    // The slots are assigned directly here, without a click, so the previews are told to repaint
    // by hand.
    Glowna->OdswiezPodglady();
    const QImage obraz = Glowna->PrawyPodglad->grab().toImage();
    ASSERT_EQ(obraz.size(), QSize(49, 33));
    for (int y = 0; y < 33; ++y)
      for (int x = 0; x < 49; ++x) {
        // The order of the tests matters. Point (48, 0) lies in both the last column and the first
        // row, and it must be background: the black frame spans only columns 0 to 47 and rows 0 to
        // 31. Inside it, the pattern counts from the preview's own corner, not from the frame.
        TColor oczekiwany;
        if (x == 48 || y == 32)
          oczekiwany = tlo;
        else if (x == 0 || x == 47 || y == 0 || y == 31)
          oczekiwany = clBlack;
        else
          oczekiwany = NalezyDoWzoru(s.Styl, x, y) ? s.Kolor : clWhite;
        ASSERT_EQ(KolorPiksela(obraz.pixel(x, y)), oczekiwany) << x << "," << y << " style " << int(s.Styl);
      }
  }
  // Where the left preview's last column lies over the right preview, the right one shows.
  Glowna->KolorPrawy = RGB(200, 30, 40);
  Glowna->StylPrawy = bsSolid;
  // The left preview's column 48 as a window coordinate. The column before it is its black border;
  // at y = 30 the right preview does not reach, so the window's background shows there instead.
  const int lewyKoniec = PasekWzorcowy::LewyPodglad.Lewo + PasekWzorcowy::LewyPodglad.Szerokosc - 1;
  EXPECT_EQ(Piksel(QPoint(lewyKoniec, 50)), RGB(200, 30, 40));
  EXPECT_EQ(Piksel(QPoint(lewyKoniec - 1, 50)), clBlack);
  EXPECT_EQ(Piksel(QPoint(lewyKoniec, 30)), tlo);
}

TEST_F(Glowna_, MenuStylowOtwieraSieZPodgladu) {
  // The right click goes first, while no menu has been opened yet, so a menu visible afterwards
  // could only have come from it.
  Kliknij(QPoint(80, 45), Qt::RightButton);
  QApplication::processEvents();
  EXPECT_FALSE(Glowna->LeweMenu->isVisible()) << "a right click opens no menu";
  EXPECT_FALSE(Glowna->PraweMenu->isVisible());
  ASSERT_EQ(Kliknij(QPoint(80, 45)), Glowna->LewyPodglad) << "the overlap belongs to the left preview";
  QApplication::processEvents();
  EXPECT_TRUE(Glowna->LeweMenu->isVisible());
  EXPECT_FALSE(Glowna->PraweMenu->isVisible());
  ZamknijMenu();
  ASSERT_EQ(Kliknij(QPoint(110, 65)), Glowna->PrawyPodglad);
  QApplication::processEvents();
  EXPECT_TRUE(Glowna->PraweMenu->isVisible());
  ZamknijMenu();
}

TEST_F(Glowna_, ElementyMenuStylow) {
  struct TElement {
    QAction* L;
    QAction* P;
    TBrushStyle Styl;
  };
  // Listed in the order in which both menus must show their items; the loop below compares by
  // position.
  const TElement elementy[] = {
      {Glowna->JednolityL, Glowna->JednolityP, bsSolid},     {Glowna->PionowyL, Glowna->PionowyP, bsVertical},
      {Glowna->PoziomyL, Glowna->PoziomyP, bsHorizontal},    {Glowna->KratkaL, Glowna->KratkaP, bsCross},
      {Glowna->SkosLewyL, Glowna->SkosLewyP, bsBDiagonal},   {Glowna->SkosPrawyL, Glowna->SkosPrawyP, bsFDiagonal},
      {Glowna->SkosL, Glowna->SkosP, bsDiagCross},
  };
  const TColor twarz = KolorZQt(Glowna->palette().color(QPalette::Button));
  const TColor tekst = KolorZQt(Glowna->palette().color(QPalette::WindowText));
  for (TMenuWzorow* menu : {Glowna->LeweMenu, Glowna->PraweMenu}) {
    ASSERT_EQ(menu->actions().size(), 7);
    // popup returns at once, so the test goes on while the menu is open and can measure and grab
    // it.
    menu->popup(QPoint(300, 300));
    QApplication::processEvents();
    for (int i = 0; i < 7; ++i) {
      QAction* a = menu == Glowna->LeweMenu ? elementy[i].L : elementy[i].P;
      ASSERT_EQ(menu->actions()[i], a);
      const QRect r = menu->actionGeometry(a);
      EXPECT_EQ(r.size(), QSize(25, 25)) << a->objectName().toStdString();
      if (i > 0) {
        // bottom() is the item's last row, so the next one has to start exactly one further: no
        // gap and no overlap.
        EXPECT_EQ(r.top(), menu->actionGeometry(menu->actions()[i - 1]).bottom() + 1);
      }
      for (bool zaznaczony : {false, true}) {
        // A null action clears the highlight, so each item is drawn once plain and once selected;
        // only the pattern's colour may differ, not the face behind it.
        menu->setActiveAction(zaznaczony ? a : nullptr);
        const QImage obraz = menu->grab(r).toImage();
        const TColor wzor = zaznaczony ? Glowny::KolorZaznaczenia : tekst;
        // Compares the first 24 of the item's 25 rows and columns, with the pattern counted from
        // the item's corner.
        for (int y = 0; y < 24; ++y)
          for (int x = 0; x < 24; ++x)
            ASSERT_EQ(KolorPiksela(obraz.pixel(x, y)), NalezyDoWzoru(elementy[i].Styl, x, y) ? wzor : twarz)
                << a->objectName().toStdString() << " " << x << "," << y << (zaznaczony ? " selected" : "");
      }
    }
    menu->close();
  }
  for (const auto& e : elementy) {
    // No menu item carries bsClear, so a style that was set and one that was left alone can both
    // be told from it.
    Glowna->StylLewy = bsClear;
    Glowna->StylPrawy = bsClear;
    EXPECT_TRUE(PodgladyOdswiezone([&] { e.L->trigger(); }));
    EXPECT_EQ(Glowna->StylLewy, e.Styl);
    EXPECT_EQ(Glowna->StylPrawy, bsClear);
    e.P->trigger();
    EXPECT_EQ(Glowna->StylPrawy, e.Styl);
  }
  Glowna->KolorLewy = RGB(0, 0, 200);
  Glowna->KratkaL->trigger();
  const QImage podglad = Glowna->LewyPodglad->grab().toImage();
  // Point (4, 7) lies on a line of the grid and (5, 6) between the lines; both are inside the
  // preview's border.
  EXPECT_EQ(KolorPiksela(podglad.pixel(4, 7)), RGB(0, 0, 200)) << "the preview shows the chosen grid";
  EXPECT_EQ(KolorPiksela(podglad.pixel(5, 6)), clWhite);
}

TEST_F(Glowna_, ZamianaDwaRazyPrzywracaSloty) {
  // All four values differ, so a swap that moves only the colours, only the styles, or copies one
  // slot over the other fails.
  Glowna->KolorLewy = RGB(10, 20, 30);
  Glowna->StylLewy = bsCross;
  Glowna->KolorPrawy = RGB(40, 50, 60);
  Glowna->StylPrawy = bsFDiagonal;
  EXPECT_TRUE(PodgladyOdswiezone([] { ASSERT_EQ(Kliknij(QPoint(62, 60)), Glowna->Zamien); }));
  EXPECT_EQ(Glowna->KolorLewy, RGB(40, 50, 60));
  EXPECT_EQ(Glowna->StylLewy, bsFDiagonal);
  EXPECT_EQ(Glowna->KolorPrawy, RGB(10, 20, 30));
  EXPECT_EQ(Glowna->StylPrawy, bsCross);
  // (1, 1) is the first pixel inside the border and lies on the diagonal of the style just moved
  // to the left, so it shows the colour itself.
  EXPECT_EQ(KolorPiksela(Glowna->LewyPodglad->grab().toImage().pixel(1, 1)), RGB(40, 50, 60));
  // The second swap calls the handler directly; two swaps must cancel out.
  Glowna->ZamienClick();
  EXPECT_EQ(Glowna->KolorLewy, RGB(10, 20, 30));
  EXPECT_EQ(Glowna->StylLewy, bsCross);
  EXPECT_EQ(Glowna->KolorPrawy, RGB(40, 50, 60));
  EXPECT_EQ(Glowna->StylPrawy, bsFDiagonal);
}

TEST_F(Glowna_, NaStarcieBialeJednolite) {
  EXPECT_EQ(Glowna->KolorLewy, clWhite);
  EXPECT_EQ(Glowna->KolorPrawy, clWhite);
  EXPECT_EQ(Glowna->StylLewy, bsSolid);
  EXPECT_EQ(Glowna->StylPrawy, bsSolid);
  for (TPaintBox* podglad : {Glowna->LewyPodglad, Glowna->PrawyPodglad}) {
    const QImage obraz = podglad->grab().toImage();
    // The opposite corners of the border, then the opposite corners of the area inside it, which
    // pin down the frame's size and its width of one pixel.
    EXPECT_EQ(KolorPiksela(obraz.pixel(0, 0)), clBlack);
    EXPECT_EQ(KolorPiksela(obraz.pixel(47, 31)), clBlack);
    EXPECT_EQ(KolorPiksela(obraz.pixel(1, 1)), clWhite);
    EXPECT_EQ(KolorPiksela(obraz.pixel(46, 30)), clWhite);
  }
}

TEST_F(Glowna_, GlifyPrzyciskowIStrzalka) {
  const TColor tlo = Tlo();
  for (TSpeedButton* p : {Glowna->Otworz, Glowna->Zapisz, Glowna->Cofnij, Glowna->WstawTekst, Glowna->Narzedzia,
                          Glowna->Informacje, Glowna->Pomoc, Glowna->Zamknij}) {
    const QImage glif = p->Glif();
    ASSERT_EQ(glif.size(), QSize(30, 30)) << p->objectName().toStdString();
    EXPECT_EQ(KolorPiksela(glif.pixel(0, 29)), RGB(255, 0, 255));
    EXPECT_TRUE(p->autoRaise());
    EXPECT_TRUE(p->text().isEmpty());
    // Counts the marked pixels, so that a glyph without any, for which the background branch would
    // never be tried, does not pass.
    int twarzy = 0;
    const QImage obraz = p->grab().toImage();
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x) {
        const TColor g = KolorPiksela(glif.pixel(x, y));
        // The glyph is 30 by 30 and is drawn one pixel in from the button's corner, hence the + 1
        // on both axes.
        const TColor w = KolorPiksela(obraz.pixel(x + 1, y + 1));
        if (g == RGB(255, 0, 255)) ++twarzy;
        // Pixels of the marker colour RGB(255, 0, 255) let the background through; all others
        // appear unchanged.
        ASSERT_EQ(w, g == RGB(255, 0, 255) ? tlo : g) << p->objectName().toStdString() << " " << x << "," << y;
      }
    EXPECT_GT(twarzy, 0);
  }
  // The inside of the letter T shows the button face.
  EXPECT_EQ(KolorPiksela(Glowna->WstawTekst->Glif().pixel(15, 7)), RGB(255, 0, 255));
  // Glyph point (15, 7) with the same shift of one pixel, now seen through the whole window.
  EXPECT_EQ(Piksel(QPoint(PasekWzorcowy::WstawTekst.Lewo + 16, PasekWzorcowy::WstawTekst.Gora + 8)), tlo);
  // The swap arrow: black on the window's background, its white made transparent.
  const QImage strzalka = Glowna->Zamien->Obraz();
  ASSERT_EQ(strzalka.size(), QSize(15, 15));
  EXPECT_EQ(KolorPiksela(strzalka.pixel(0, 14)), clWhite);
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 15; ++x)
      EXPECT_EQ(Piksel(QPoint(59 + x, 56 + y)), KolorPiksela(strzalka.pixel(x, y)) == clBlack ? clBlack : tlo);
  // The separators: shadow, then highlight, over the whole height.
  for (int x : {168, 500})
    for (int y = 0; y < 97; y += 8) {
      // Each separator paints two columns, so x + 2 already belongs to the window. The rows run
      // from 0 to 96 in steps of 8.
      EXPECT_EQ(Piksel(QPoint(x, y)), KolorZQt(Glowna->palette().color(QPalette::Dark)));
      EXPECT_EQ(Piksel(QPoint(x + 1, y)), KolorZQt(Glowna->palette().color(QPalette::Light)));
      EXPECT_EQ(Piksel(QPoint(x + 2, y)), tlo);
    }
}

TEST_F(Glowna_, NarzedziaOtwierajaMenuWRoguPrzycisku) {
  // Two points far apart in the button must give the same menu position: it depends on the
  // button's corner, not on the mouse.
  for (QPoint gdzie : {QPoint(3, 4), QPoint(30, 29)}) {
    Kliknij(Glowna->Narzedzia->geometry().topLeft() + gdzie);
    QApplication::processEvents();
    ASSERT_TRUE(Glowna->NarzedziaMenu->isVisible());
    // At the button's corner, moved left only as far as the screen's edge asks (the test screen
    // is narrow; the menu holds the long caption of the page switch).
    const QPoint rog = Glowna->Narzedzia->mapToGlobal(QPoint(0, 0));
    const QRect ekran = Glowna->screen()->geometry();
    // right() + 1 is the first column past the screen, so the menu may end on the last one. On a
    // screen 800 wide from 0, a menu of 300 starts at 500 at the latest; a button further left
    // keeps its own x.
    EXPECT_EQ(Glowna->NarzedziaMenu->pos(),
              QPoint(std::min(rog.x(), ekran.right() + 1 - Glowna->NarzedziaMenu->width()), rog.y()));
    ZamknijMenu();
  }
  const auto akcje = Glowna->NarzedziaMenu->actions();
  // The separator is an action too, so four commands make five entries.
  ASSERT_EQ(akcje.size(), 5);
  EXPECT_EQ(akcje[0], Glowna->Kopiuj1);
  EXPECT_EQ(akcje[1], Glowna->Wklej1);
  EXPECT_EQ(akcje[2], Glowna->Drukuj1);
  EXPECT_TRUE(akcje[3]->isSeparator());
  EXPECT_EQ(akcje[4], Glowna->Przygotuj1);
}

TEST_F(Glowna_, PrzyciskiDialogowPokazujaJeModalnie) {
  struct TPrzypadek {
    TSpeedButton* Przycisk;
    QWidget* Dialog;
  };
  for (const TPrzypadek& p : {TPrzypadek{Glowna->WstawTekst, Tekstowy::Tekstowa},
                              TPrzypadek{Glowna->Informacje, Informacyjny::Informacyjna}}) {
    // Stays null if no modal window comes up, and then differs from the expected dialog.
    QWidget* modalny = nullptr;
    // Has to be queued before the click: click() does not return while the dialog is open, and
    // this runs inside the dialog's own event loop, notes which window is modal and closes it.
    QTimer::singleShot(0, [&] {
      modalny = QApplication::activeModalWidget();
      if (modalny) modalny->close();
    });
    // Created anew in each pass and destroyed at its end, so the limit of five seconds counts for
    // one dialog and cannot fire during the next.
    QTimer straz;  // closes any modal window left open, so a failure cannot hang the test
    straz.setSingleShot(true);
    QObject::connect(&straz, &QTimer::timeout, [] {
      if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    straz.start(5000);
    p.Przycisk->click();
    EXPECT_EQ(modalny, p.Dialog);
    EXPECT_FALSE(p.Dialog->isVisible());
  }
}

// The texts of each language: nine hints and two menu captions; the caption never changes.
struct TTekstyJezyka {
  const char* Lokal;
  // The test matches these by index with its own array of controls, so both must keep the same
  // order.
  const char* Podpowiedzi[9];  // Zamien, Otworz, Zapisz, Cofnij, WstawTekst, Narzedzia, Informacje, Pomoc, Zamknij
  const char* Kopiuj;
  const char* Wklej;
};

class JezykGlownej : public OknaProgramu, public ::testing::WithParamInterface<TTekstyJezyka> {
 protected:
  // The base's SetUp asks for this before it builds the windows. Because that is SetUp and not a
  // constructor, the call reaches this override and the parameter is already set.
  QByteArray Lokal() const override { return GetParam().Lokal; }
};

TEST_P(JezykGlownej, PodpowiedziIPodpisy) {
  const TTekstyJezyka& t = GetParam();
  // In the order of Podpowiedzi. The swap arrow is not a button like the others, so the array
  // holds them by their common base QWidget.
  QWidget* kontrolki[9] = {Glowna->Zamien,     Glowna->Otworz,    Glowna->Zapisz,
                           Glowna->Cofnij,     Glowna->WstawTekst, Glowna->Narzedzia,
                           Glowna->Informacje, Glowna->Pomoc,      Glowna->Zamknij};
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(kontrolki[i]->toolTip(), QString::fromUtf8(t.Podpowiedzi[i])) << kontrolki[i]->objectName().toStdString();
  EXPECT_EQ(Glowna->Kopiuj1->text(), QString::fromUtf8(t.Kopiuj));
  EXPECT_EQ(Glowna->Wklej1->text(), QString::fromUtf8(t.Wklej));
  EXPECT_EQ(Glowna->windowTitle(), "Pastelundia");
}

// Each case is named by the first two letters of its locale, as pl, en and it: test names may not
// hold the dot and the hyphen of "pl_PL.UTF-8". They must also be unique, so a second locale of
// the same language would need a longer name.
INSTANTIATE_TEST_SUITE_P(
    Jezyki, JezykGlownej,
    ::testing::Values(
        TTekstyJezyka{"pl_PL.UTF-8",
                      {"Zamień kolory i style", "Otwórz", "Zapisz", "Cofnij", "Wstaw tekst", "Narzędzia",
                       "Informacje", "Pomoc", "Zamknij"},
                      "Kopiuj",
                      "Wklej"},
        TTekstyJezyka{"en_US.UTF-8",
                      {"Change colors and styles", "Open", "Save", "Undo", "Insert text", "Tools", "Informations",
                       "Help", "Close"},
                      "Copy",
                      "Paste"},
        TTekstyJezyka{"it_IT.UTF-8",
                      {"Cambia colori e stili", "Apri", "Salva", "Annulla", "Inserisci testo", "Strumenti",
                       "Informazioni", "Aiuto", "Chiudi"},
                      "Copia",
                      "Incolla"}),
    [](const auto& parametr) { return std::string(parametr.param.Lokal).substr(0, 2); });
