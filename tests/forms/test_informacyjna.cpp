/*
 * Tests the program's about dialog, reached through the shared pointer Informacyjna: its texts in
 * several locales, its layout, its painted pixels and how it opens and closes. The parametrised
 * tests take one row of the Teksty table, whose locale name the fixture reports through Lokal, and
 * compare the dialog with that row. The plain tests use the fixture's default locale and read the
 * same dialog through widget geometry, a grabbed image, or a modal run that a queued timer ends.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include "Autor.h"
#include "Etykieta.h"
#include "Glowny.h"
#include "Informacyjny.h"
#include "KoloryQt.h"
#include "Panel.h"
#include "Srodowisko.h"
#include "VexURLLabel.h"

using Informacyjny::Informacyjna;

namespace {

// One locale with what the dialog must show under it. The char pointers hold UTF-8 bytes, so texts
// that may carry accents go through U8 before they are compared.
struct TTeksty {
  const char* lokal;
  const char* tytul;
  const char* plikPomocy;
  const char* pomoc;
  const char* mail;
  const char* strona;
  QStringList podpowiedzStrony;  // its lines
  const char* copyrights;
  const char* licencja;
  // Top of the licence label inside its panel. It varies with the language, while the left edge
  // stays at 12.
  int goraLicencji;
  const char* tlumacz;
  // A null QString here means no hint: Qt treats null and empty strings as equal, so it matches an
  // unset tooltip.
  QString podpowiedzTlumacza;
};

QString U8(const char* t) { return QString::fromUtf8(t); }

// The first five characters of each locale must stay unique, because they become the test names.
const TTeksty Teksty[] = {
    {"pl_PL.UTF-8", "Informacje", "Pomoc.txt", "Pomoc", "Napisz do mnie", "Odwiedź moją stronę",
     {"www.example.org/pastelundia/"}, Autor::CopyrightPolski, Autor::LicencjaPolska, 4,
     "Oryginalna wersja językowa: Pastelundia", QString()},
    {"en_US.UTF-8", "Informations", "Help.txt", "Help", "Write me", "Visit my website",
     {"https://www.example.org/pastelundia/", "Sorry, only in Polish !"}, Autor::CopyrightObcy,
     Autor::LicencjaAngielska, 12, "English translation: the Pastelundia team", QString()},
    {"it_IT.UTF-8", "Informationi", "Aiuto.txt", "Aiuto", "Scrivimi", "Visita il mio sito",
     {"https://www.example.org/pastelundia/", "Mi dispiace: il sito è solo in Polacco!"}, Autor::CopyrightObcy,
     Autor::LicencjaWloska, 10, "Traduzione Italiana: team Pastelundia",
     "Il team di traduzione di Pastelundia <italiano@example.org>"},
    // Italian as used in Switzerland is not Italian here.
    {"it_CH.UTF-8", "Informations", "Help.txt", "Help", "Write me", "Visit my website",
     {"https://www.example.org/pastelundia/", "Sorry, only in Polish !"}, Autor::CopyrightObcy,
     Autor::LicencjaAngielska, 12, "English translation: the Pastelundia team", QString()},
};

class InformacyjnaWJezyku : public OknaProgramu, public ::testing::WithParamInterface<TTeksty> {
 protected:
  QByteArray Lokal() const override { return GetParam().lokal; }
};

// Runs the dialog modally as the toolbar does, and clicks OK once it is up.
void PokazIZamknijOK() {
  // A zero timer fires only once an event loop runs, so it must be queued before exec, which
  // blocks until the dialog closes. The click therefore lands inside exec's own loop.
  QTimer::singleShot(0, [] {
    if (Informacyjna->isVisible()) Informacyjna->OK->click();
  });
  Informacyjna->exec();
}

// Colours compared in 8 bits a channel, as the screen shows them.
QColor Piksel(const QImage& obraz, int x, int y) { return QColor(obraz.pixel(x, y)); }

}  // namespace

TEST_P(InformacyjnaWJezyku, TekstyJezyka) {
  const TTeksty& t = GetParam();
  // A fatal check, since every line below dereferences the pointer.
  ASSERT_NE(Informacyjna, nullptr);
  EXPECT_EQ(Informacyjna->windowTitle(), U8(t.tytul));
  EXPECT_EQ(Informacyjny::PlikPomocy, t.plikPomocy);
  EXPECT_EQ(Informacyjna->Nazwa->Caption(), "Pastelundia 2.01");
  EXPECT_EQ(Informacyjna->Copyrights->Caption(), U8(t.copyrights));
  EXPECT_EQ(Informacyjna->Licencja->Caption(), U8(t.licencja));
  EXPECT_EQ(Informacyjna->Licencja->geometry().topLeft(), QPoint(12, t.goraLicencji));
  EXPECT_EQ(Informacyjna->PTlumacz->Caption(), U8(t.tlumacz));
  EXPECT_EQ(Informacyjna->PTlumacz->toolTip(), t.podpowiedzTlumacza) << "only Italian has a credit hint";
  EXPECT_EQ(Informacyjna->Mail->Caption(), U8(t.mail));
  EXPECT_EQ(Informacyjna->Strona->Caption(), U8(t.strona));
  // The tooltip is one string with a line break between hints; splitting it gives a list to
  // compare with the row, one entry for Polish and two for the others.
  EXPECT_EQ(Informacyjna->Strona->toolTip().split('\n'), t.podpowiedzStrony);
  EXPECT_EQ(Informacyjna->OK->text(), "OK");
  EXPECT_EQ(Informacyjna->Pomoc->text(), U8(t.pomoc));
  // The e-mail link is the same in every language.
  EXPECT_EQ(Informacyjna->Mail->toolTip(), "pastelundia@example.org");
  EXPECT_EQ(Informacyjna->Mail->URL, "mailto:pastelundia@example.org");
  // The target is the same in all rows, even where the Polish hint shows the address without its
  // scheme.
  EXPECT_EQ(Informacyjna->Strona->URL, "https://www.example.org/pastelundia/");
  // Checked after the texts have been read; whatever Bledy holds is printed as the failure
  // message.
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}

TEST_P(InformacyjnaWJezyku, EtykietyTrzymajaSwojeKrawedzie) {
  const auto* strona = Informacyjna->Strona;
  const auto* mail = Informacyjna->Mail;
  // x plus width is the first column past the label. In the 241-pixel panel, 226 leaves 15 columns
  // on the right, the same margin that Mail has on the left.
  EXPECT_EQ(strona->x() + strona->width(), 226);
  EXPECT_EQ(mail->x(), 15);
  EXPECT_EQ(strona->y(), 14);
  EXPECT_LT(mail->x() + mail->width(), strona->x()) << "the two links do not overlap";
  EXPECT_EQ(Informacyjna->Nazwa->pos(), QPoint(58, 6));
  EXPECT_EQ(Informacyjna->Copyrights->pos(), QPoint(58, 36));
  // Every text fits in the window and its panel.
  EXPECT_LE(Informacyjna->Nazwa->geometry().right(), 256);
  // QRect::right() is the last column inside the rectangle, so 256 is the limit for a window 257
  // wide.
  EXPECT_LE(Informacyjna->Copyrights->geometry().right(), 256);
  EXPECT_EQ(Informacyjna->Licencja->width(), 213);
  // The panel is 113 high and bottom() is inclusive, so the last text row may be 110. With the top
  // at 12, as in English, the label can be at most 99 rows tall.
  EXPECT_LE(Informacyjna->Licencja->geometry().bottom(), 113 - 3);
  // PTlumacz has a fixed width of 241, so its geometry says nothing about the text; the caption is
  // measured instead and may take 237 pixels.
  EXPECT_LE(QFontMetrics(Informacyjna->PTlumacz->font()).horizontalAdvance(Informacyjna->PTlumacz->Caption()),
            241 - 4);

  // A new caption moves the left edge of the right-justified link, not its right edge.
  Informacyjna->Strona->SetCaption(QStringLiteral("Odwiedź moją stronę internetową"));
  // The pointer still refers to the live label, so this reads the new geometry. A caption 180
  // pixels wide, for example, has to start at 46.
  EXPECT_EQ(strona->x() + strona->width(), 226);
  EXPECT_EQ(strona->width(), QFontMetrics(strona->font()).horizontalAdvance(strona->Caption()));
  Informacyjna->Mail->SetCaption(QStringLiteral("Napisz"));
  EXPECT_EQ(mail->x(), 15);
}

// GoogleTest allows only letters, digits and underscores in these names, so "pl_PL.UTF-8" is cut
// to "pl_PL".
INSTANTIATE_TEST_SUITE_P(Jezyki, InformacyjnaWJezyku, ::testing::ValuesIn(Teksty),
                         [](const auto& przypadek) { return std::string(przypadek.param.lokal).substr(0, 5); });

// Separate from the parametrised fixture because TEST_F cannot supply the parameter that GetParam
// needs.
class Informacyjna_ : public OknaProgramu {};

TEST_F(Informacyjna_, UstawieniaOknaIOdnosnikow) {
  EXPECT_EQ(Informacyjna->size(), QSize(257, 279));
  const auto flagi = Informacyjna->windowFlags();
  EXPECT_TRUE(flagi & Qt::WindowTitleHint);
  // The flags are joined into one mask, so a single one of them being set fails the check.
  EXPECT_FALSE(flagi & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                        Qt::WindowMaximizeButtonHint));
  // pixelSize() returns -1 for a font set in points, so this also requires a size given in pixels.
  EXPECT_EQ(Informacyjna->font().pixelSize(), 11);
  EXPECT_EQ(Informacyjna->Nazwa->font().pixelSize(), 23);
  for (const TVexURLLabel* odnosnik : {Informacyjna->Mail, Informacyjna->Strona}) {
    SCOPED_TRACE(odnosnik->objectName().toStdString());
    EXPECT_EQ(odnosnik->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(odnosnik->font().underline());
    EXPECT_EQ(odnosnik->font().pixelSize(), 11);
    EXPECT_EQ(odnosnik->FontColor(), clBlue);
    EXPECT_EQ(odnosnik->OutColor, clBlue);
    EXPECT_EQ(odnosnik->OverColor, clMaroon);
    EXPECT_EQ(odnosnik->Aftercolor, clRed);
    EXPECT_EQ(odnosnik->Highlight, hmOverOut);
    EXPECT_EQ(odnosnik->parentWidget(), Informacyjna->PKontakt);
  }
  // Positions are relative to each widget's parent. Ikona at (5, 5) inside Ramka at (8, 8) thus
  // lies at (13, 13) in the window, the origin used by the pixel test.
  struct {
    QWidget* w;
    QRect miejsce;
  } const uklad[] = {
      {Informacyjna->OK, {8, 250, 83, 25}},        {Informacyjna->Pomoc, {166, 250, 83, 25}},
      {Informacyjna->Ramka, {8, 8, 41, 41}},       {Informacyjna->Ikona, {5, 5, 32, 32}},
      {Informacyjna->PLicencja, {8, 56, 241, 113}}, {Informacyjna->PKontakt, {8, 201, 241, 41}},
      {Informacyjna->PTlumacz, {8, 175, 241, 20}},
  };
  for (const auto& u : uklad) EXPECT_EQ(u.w->geometry(), u.miejsce) << u.w->objectName().toStdString();
  EXPECT_EQ(Informacyjna->Ikona->parentWidget(), Informacyjna->Ramka);
  for (QToolButton* przycisk : {Informacyjna->OK, Informacyjna->Pomoc}) {
    EXPECT_TRUE(przycisk->autoRaise());
    EXPECT_EQ(przycisk->focusPolicy(), Qt::NoFocus);
  }
}

// Bevels one pixel wide; the picture's background shows the panel's face.
TEST_F(Informacyjna_, PanelePlusObrazek) {
  // grab() renders the widget without it having to be on screen. The coordinates below match image
  // pixels at a device pixel ratio of 1.
  const QImage obraz = Informacyjna->grab().toImage();
  // Passing through rgb() cuts the colours to 8 bits a channel, the form Piksel returns; QColor
  // compares at a finer precision.
  const QColor cien(KolorQt(clBtnShadow).rgb()), swiatlo(KolorQt(clBtnHighlight).rgb()), lico(KolorQt(clBtnFace).rgb());
  // With equal shadow and highlight colours, the checks below could not tell a raised edge from a
  // lowered one.
  ASSERT_NE(cien, swiatlo);
  // (x, y, colour): Ramka raised outside and lowered inside; the other panels the other way round.
  const struct {
    // Far edges are start plus size minus 1: PLicencja at (8, 56), sized 241 by 113, ends at (248,
    // 168). The top-right and bottom-left corners of Ramka take the colour of the right and bottom
    // edges.
    int x, y;
    QColor kolor;
  } piksele[] = {
      {8, 8, swiatlo},    {20, 8, swiatlo},  {8, 30, swiatlo},  {48, 48, cien},   {48, 8, cien},    {8, 48, cien},
      {9, 9, cien},       {47, 47, swiatlo}, {10, 10, lico},
      {8, 56, cien},      {100, 56, cien},   {248, 168, swiatlo}, {100, 168, swiatlo}, {9, 57, swiatlo},
      {247, 167, cien},   {8, 175, cien},    {9, 176, swiatlo},  {248, 241, swiatlo}, {247, 240, cien},
  };
  for (const auto& p : piksele) EXPECT_EQ(Piksel(obraz, p.x, p.y), p.kolor) << p.x << "," << p.y;

  // Ikona at (13, 13) in the window: background see-through, black sheet frame, blue square.
  const QPoint ikona(13, 13);
  // The same picture pixel, (0, 31), is read from the source at the end of this test, where it has
  // its own colour; here the panel's face must replace it.
  EXPECT_EQ(Piksel(obraz, ikona.x() + 0, ikona.y() + 31), lico);
  EXPECT_EQ(Piksel(obraz, ikona.x() + 1, ikona.y() + 30), lico);
  EXPECT_EQ(Piksel(obraz, ikona.x() + 4, ikona.y() + 2), QColor(0, 0, 0));
  EXPECT_EQ(Piksel(obraz, ikona.x() + 27, ikona.y() + 29), QColor(0, 0, 0));
  EXPECT_EQ(Piksel(obraz, ikona.x() + 9, ikona.y() + 7), QColor(51, 51, 205));
  EXPECT_EQ(Piksel(obraz, ikona.x() + 24, ikona.y() + 19), QColor(27, 131, 78));
  // The sheet's grey darkens from 233 in its top row to 150 in its bottom row.
  EXPECT_EQ(Piksel(obraz, ikona.x() + 20, ikona.y() + 3), QColor(233, 233, 233));
  EXPECT_EQ(Piksel(obraz, ikona.x() + 20, ikona.y() + 28), QColor(150, 150, 150));
  const QImage zrodlo(QStringLiteral(":/Ikona.xpm"));
  // An image that fails to load has size 0 by 0, so this stops the test before a pixel outside it
  // is read.
  ASSERT_EQ(zrodlo.size(), QSize(32, 32));
  EXPECT_EQ(QColor(zrodlo.pixel(0, 31)), QColor(254, 0, 215));
}

TEST_F(Informacyjna_, NaSrodkuPulpituPierwszyRazPotemSwojeMiejsce) {
  PokazIZamknijOK();
  EXPECT_FALSE(Informacyjna->isVisible());
  EXPECT_EQ(Informacyjny::Informacyjna, Informacyjna) << "closing only hides the dialog";
  // The virtual geometry spans all the screens of the desktop, not just the primary one.
  const QRect pulpit = QGuiApplication::primaryScreen()->virtualGeometry();
  const QRect ramka = Informacyjna->frameGeometry();
  // Integer division drops the half pixel: a frame 257 wide on a desktop 800 wide starts at 271.
  EXPECT_EQ(ramka.topLeft(), QPoint((pulpit.width() - ramka.width()) / 2, (pulpit.height() - ramka.height()) / 2));

  // move() places the frame's corner, not the client area's, which is why frameGeometry is
  // compared afterwards. The second showing must not centre the dialog again.
  Informacyjna->move(30, 40);
  PokazIZamknijOK();
  EXPECT_EQ(Informacyjna->frameGeometry().topLeft(), QPoint(30, 40));
  EXPECT_EQ(Informacyjna->windowTitle(), "Informacje") << "texts kept between showings";
}

TEST_F(Informacyjna_, EscapeNieZamyka) {
  Informacyjna->show();
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  // sendEvent delivers at once and does not take ownership, so the event can live on the stack and
  // the result can be checked on the next line. A plain QDialog would close on this key.
  QApplication::sendEvent(Informacyjna, &esc);
  EXPECT_TRUE(Informacyjna->isVisible());
  // Shows that the dialog can still be closed after it has ignored Escape.
  Informacyjna->OK->click();
  EXPECT_FALSE(Informacyjna->isVisible());
}
