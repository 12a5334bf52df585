/*
 * Tests the dialog that stamps a line of text onto the picture, together with the functions that
 * choose the folders for settings, data and helper programs. The fixture points the settings at a
 * temporary folder before the program's windows are built, so a test can supply a settings file
 * and later read back what a close wrote. Modal steps follow one pattern: the action is queued
 * first, then the blocking call opens the window and the action answers it. The stamping tests
 * hand a picture to the main window, press OK and compare pixels, the undo snapshot and the
 * written file. The folder tests build small directory trees and need no windows.
 */
#include <unistd.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <utility>
#include <functional>

#include "DialogCzcionki.h"
#include "wspolne/PierwszyPlik.h"
#include "DialogKoloru.h"
#include "Glowny.h"
#include "KoloryQt.h"
#include "MiejsceTekstu.h"
#include "Okienkowy.h"
#include "Podglad.h"
#include "Pomoc.h"
#include "SpeedButton.h"
#include "Srodowisko.h"
#include "Tekstowy.h"
#include "wspolne/Modalne.h"
#include "wspolne/TrescPlikuQt.h"

using Okienkowy::Okienko;
using Tekstowy::Tekstowa;

namespace {

// Plays the user in the next modal window of type T once it is open; a poller that has found
// none after 10 s gives up, so that a failing step leaves nothing to answer a later window.
template <class T>
void WModalnym(std::function<void(T*)> akcja) { NaModalnym<T>(akcja, 10000); }

// RGB32 has no meaningful alpha, so pictures made here can be compared whole with ==, which also
// requires equal format and size.
QImage Obraz(int w, int h, QRgb kolor) {
  QImage obraz(w, h, QImage::Format_RGB32);
  obraz.fill(kolor);
  return obraz;
}

// The glyph as its description gives it: '#' black, '.' transparent.
QStringList GornySrodkowyOpis() {
  // Indexed as w[y][x], row first. The shaft is column 7 over rows 2 to 13, and the head widens to
  // three pixels in row 3 and five in row 4.
  QStringList w(16, QString(16, '.'));
  for (int y = 2; y <= 13; ++y) w[y][7] = '#';
  for (int x = 6; x <= 8; ++x) w[3][x] = '#';
  for (int x = 5; x <= 9; ++x) w[4][x] = '#';
  return w;
}
// A diagonal arrow: the head fills the corner around (2,2) and the shaft runs along x == y from 6
// to 13. Row 5 has only its two ends, x = 2 and x = 5, where the head tapers into the shaft.
QStringList GornyLewyOpis() {
  QStringList w(16, QString(16, '.'));
  for (int x = 2; x <= 5; ++x) w[2][x] = '#';
  for (int y = 3; y <= 4; ++y)
    for (int x = 2; x <= 4; ++x) w[y][x] = '#';
  w[5][2] = w[5][5] = '#';
  for (int i = 6; i <= 13; ++i) w[i][i] = '#';
  return w;
}
// Takes the rows by value, so the caller's description stays as it was. Flipping vertically
// reverses the order of the rows, flipping horizontally reverses each row. Column 7 would land on
// 15 - 7 = 8 in a horizontal flip, so the upright arrow is only ever flipped vertically, which
// keeps its shaft in column 7.
QStringList Odbij(QStringList w, bool poziomo, bool pionowo) {
  if (pionowo) std::reverse(w.begin(), w.end());
  if (poziomo)
    for (auto& wiersz : w) std::reverse(wiersz.begin(), wiersz.end());
  return w;
}

}  // namespace

// Fixture with a settings folder of its own for each test. A derived fixture gives the program a
// settings file by filling FPlik before it calls this SetUp.
class Tekst : public OknaProgramu {
 protected:
  // The order matters: the folder is redirected and the file written before the base class builds
  // the windows, because the dialog takes its starting values from that file. Doing it later would
  // test the defaults, or touch the real settings.
  void SetUp() override {
    ASSERT_TRUE(FFolder.isValid());
    UstawFolderUstawien(FFolder.path());
    // An empty FPlik means no file at all, not an empty file, so that the first-run case can be
    // told apart.
    if (!FPlik.isEmpty()) {
      QFile plik(Ini());
      plik.open(QIODevice::WriteOnly);
      // The QFile goes out of scope at the end of this block, which closes and flushes it before
      // the windows are made.
      plik.write(FPlik);
    }
    OknaProgramu::SetUp();
    ASSERT_NE(Tekstowa, nullptr);
  }
  // The base class finishes while the temporary folder is still in force. The override outlives
  // the fixture object, so it is cleared here; otherwise it would go on naming a folder that is
  // deleted with FFolder.
  void TearDown() override {
    OknaProgramu::TearDown();
    UstawFolderUstawien(QString());
  }
  QString Ini() const { return FFolder.filePath(QStringLiteral("Pastelundia.ini")); }
  // Opens the dialog as the toolbar does and clicks the button given once it is open.
  void OtworzIKliknij(TSpeedButton* TTekstowa::*przycisk) {
    // Queued before ShowModal, which returns only once the dialog has closed; a click placed after
    // it would never be reached. The pointer to member lets one helper press either OK or Anuluj.
    WModalnym<TTekstowa>([przycisk](TTekstowa* t) { (t->*przycisk)->click(); });
    Tekstowa->ShowModal();
    EXPECT_FALSE(Tekstowa->isVisible());
  }
  // Returns a copy, so a test can alter it freely and must pass it to SetFont for it to take
  // effect.
  TCzcionka Font() const { return Tekstowa->Podglad->Font(); }

  QTemporaryDir FFolder;
  QByteArray FPlik;
};

TEST_F(Tekst, BezPlikuDomyslnePierwszeZamkniecieZapisujePlik) {
  // The heights expected below depend on this resolution: 16 points at 96 pixels per inch are 16 *
  // 96 / 72 = 21.33, rounded to 21.
  EXPECT_EQ(PikseleNaCal(), 96);
  const TCzcionka c = Font();
  EXPECT_EQ(c.Nazwa, "Courier New");
  EXPECT_EQ(c.Rozmiar(), 16);
  EXPECT_EQ(c.Wysokosc, 21);
  EXPECT_EQ(c.Kolor, clBlack);
  EXPECT_EQ(c.ZestawZnakow, 238);
  EXPECT_FALSE(c.Pogrubienie || c.Pochylenie || c.Podkreslenie || c.Przekreslenie);
  EXPECT_EQ(Tekstowa->Podglad->Color(), clWhite);
  EXPECT_EQ(Tekstowa->Tekst->text(), "Przykładowy tekst");
  EXPECT_EQ(Tekstowa->Podglad->Caption(), "Przykładowy tekst");
  EXPECT_TRUE(Tekstowa->DolnySrodkowy->isChecked());
  EXPECT_EQ(Tekstowa->windowTitle(), "Wstaw tekst");
  // Must be checked before the dialog is closed for the first time, since Anuluj writes the file
  // as well.
  EXPECT_FALSE(QFile::exists(Ini())) << "a run that never closes the dialog writes nothing";
  OtworzIKliknij(&TTekstowa::Anuluj);
  EXPECT_EQ(TekstPliku(Ini()), PierwszyPlik);
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}

TEST_F(Tekst, UkladOkna) {
  EXPECT_EQ(Tekstowa->size(), QSize(385, 164));
  EXPECT_FALSE(Tekstowa->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(Tekstowa->windowFlags() & Qt::WindowSystemMenuHint);
  EXPECT_FALSE(Tekstowa->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  // geometry() counts from the parent widget, so the six arrow buttons are placed within their
  // group, not within the dialog. Read as dialog coordinates, (14, 48) would fall on the preview,
  // which covers x 8 to 240 and y 8 to 57.
  const struct {
    QWidget* kontrolka;
    QRect miejsce;
  } kontrolki[] = {
      {Tekstowa->Podglad, {8, 8, 233, 50}},         {Tekstowa->Czcionka, {8, 70, 73, 21}},
      {Tekstowa->KolorCzcionki, {88, 70, 73, 21}},  {Tekstowa->KolorTla, {168, 70, 73, 21}},
      {Tekstowa->Tekst, {8, 100, 233, 21}},         {Tekstowa->OK, {121, 136, 56, 21}},
      {Tekstowa->Anuluj, {209, 136, 56, 21}},       {Tekstowa->Polozenie, {256, 2, 113, 119}},
      {Tekstowa->GornyLewy, {14, 48, 22, 22}},      {Tekstowa->GornySrodkowy, {47, 48, 22, 22}},
      {Tekstowa->GornyPrawy, {80, 48, 22, 22}},     {Tekstowa->DolnyLewy, {14, 80, 22, 22}},
      {Tekstowa->DolnySrodkowy, {47, 80, 22, 22}},  {Tekstowa->DolnyPrawy, {80, 80, 22, 22}},
  };
  for (const auto& k : kontrolki) {
    EXPECT_EQ(k.kontrolka->geometry(), k.miejsce) << k.kontrolka->objectName().toStdString();
    // Buttons must not take the focus, so that it stays in the text field while they are clicked.
    // The preview and the group box are left out of the check.
    if (k.kontrolka != Tekstowa->Tekst && k.kontrolka != Tekstowa->Podglad && k.kontrolka != Tekstowa->Polozenie) {
      EXPECT_EQ(k.kontrolka->focusPolicy(), Qt::NoFocus);
    }
  }
  EXPECT_NE(Tekstowa->Tekst->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(Tekstowa->Pozycja->pos(), QPoint(40, 20));
  EXPECT_EQ(Tekstowa->Polozenie->title(), "");
  EXPECT_EQ(Tekstowa->font().pixelSize(), 11);
}

TEST_F(Tekst, PrzyciskiPolozeniaWylaczneStrzalkiZOpisu) {
  // The numbers 0 to 5 are the values of TPolozenieTekstu. The loop ends with position 5 pressed,
  // and the check on DolnyPrawy after the right-button click relies on that.
  for (int i = 0; i < 6; ++i) {
    auto* p = Tekstowa->PrzyciskPolozenia(static_cast<TPolozenieTekstu>(i));
    p->click();
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(Tekstowa->PrzyciskPolozenia(static_cast<TPolozenieTekstu>(k))->isChecked(), k == i);
    p->click();  // the button that is down stays down
    EXPECT_TRUE(p->isChecked());
    EXPECT_EQ(Tekstowa->WybranePolozenie(), i);
  }
  // Another mouse button does nothing.
  Tekstowa->show();
  QApplication::processEvents();
  auto* gornyLewy = Tekstowa->GornyLewy;
  const QPointF srodek(11, 11);
  // click() cannot say which mouse button was used, so a press and a release of the right button
  // are built by hand and delivered straight to the widget.
  QMouseEvent nacisk(QEvent::MouseButtonPress, srodek, gornyLewy->mapToGlobal(srodek), Qt::RightButton,
                     Qt::RightButton, Qt::NoModifier);
  QMouseEvent puszczenie(QEvent::MouseButtonRelease, srodek, gornyLewy->mapToGlobal(srodek), Qt::RightButton,
                         Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(gornyLewy, &nacisk);
  QApplication::sendEvent(gornyLewy, &puszczenie);
  EXPECT_FALSE(gornyLewy->isChecked());
  EXPECT_TRUE(Tekstowa->DolnyPrawy->isChecked());
  Tekstowa->hide();

  const struct {
    TSpeedButton* przycisk;
    QStringList opis;
  } glify[] = {
      {Tekstowa->GornySrodkowy, GornySrodkowyOpis()},
      {Tekstowa->DolnySrodkowy, Odbij(GornySrodkowyOpis(), false, true)},
      {Tekstowa->GornyLewy, GornyLewyOpis()},
      {Tekstowa->GornyPrawy, Odbij(GornyLewyOpis(), true, false)},
      {Tekstowa->DolnyLewy, Odbij(GornyLewyOpis(), false, true)},
      {Tekstowa->DolnyPrawy, Odbij(GornyLewyOpis(), true, true)},
  };
  for (const auto& g : glify) {
    const QImage obraz = g.przycisk->GlifDoRysowania().toImage().convertToFormat(QImage::Format_ARGB32);
    // A fatal check, because the loops below read 16 by 16 pixels without asking for the size
    // again.
    ASSERT_EQ(obraz.size(), QSize(16, 16)) << g.przycisk->objectName().toStdString();
    QStringList wiersze;
    for (int y = 0; y < 16; ++y) {
      QString wiersz;
      for (int x = 0; x < 16; ++x) {
        const QRgb p = obraz.pixel(x, y);
        // Only fully opaque black and fully transparent pixels have a sign of their own. Anything
        // else, such as a grey or half-transparent edge, becomes '?' and fails the comparison, as
        // no description contains that sign.
        wiersz += qAlpha(p) == 255 && (p & 0xFFFFFF) == 0 ? '#' : qAlpha(p) == 0 ? '.' : '?';
      }
      wiersze << wiersz;
    }
    EXPECT_EQ(wiersze, g.opis) << g.przycisk->objectName().toStdString() << "\n"
                               << wiersze.join('\n').toStdString();
  }
}

TEST_F(Tekst, PodgladRysowanyJakPanel) {
  // Blue behind yellow: the two differ fully in every channel, so a pixel of pure text colour
  // cannot be mistaken for the background.
  Tekstowa->Podglad->SetColor(RGB(0, 0, 255));
  TCzcionka c = Font();
  c.Kolor = RGB(255, 255, 0);
  Tekstowa->Podglad->SetFont(c);
  Tekstowa->Tekst->setText(QStringLiteral("WWW"));
  EXPECT_EQ(Tekstowa->Podglad->Caption(), "WWW") << "TekstChange copies the edit's text";
  const QImage obraz = Tekstowa->Podglad->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(obraz.size(), QSize(233, 50));
  const QRgb cien = Tekstowa->Podglad->palette().color(QPalette::Dark).rgb();
  const QRgb swiatlo = Tekstowa->Podglad->palette().color(QPalette::Light).rgb();
  // Two nested one-pixel frames. The outer one is dark at the top and left and light at the bottom
  // and right; the inner one is the reverse. In both, the bottom and right lines own the shared
  // corners, which is why (232, 0) and (0, 49) are light while (231, 1) and (1, 48) are dark. The
  // fill begins at (2, 2) and ends at (230, 47).
  const struct {
    int x, y;
    QRgb kolor;
  } piksele[] = {
      {0, 0, cien},      {231, 0, cien},    {232, 0, swiatlo},  {0, 48, cien},      {0, 49, swiatlo},
      {232, 49, swiatlo}, {1, 1, swiatlo},  {230, 1, swiatlo},  {231, 1, cien},     {1, 47, swiatlo},
      {1, 48, cien},     {231, 48, cien},   {2, 2, qRgb(0, 0, 255)}, {230, 47, qRgb(0, 0, 255)},
  };
  for (const auto& p : piksele) EXPECT_EQ(obraz.pixel(p.x, p.y), p.kolor) << p.x << "," << p.y;
  // The caption: centred in the inner area by its width and by the height of "W".
  const QFontMetrics miary(c.Qt());
  const int szerokosc = miary.horizontalAdvance(QStringLiteral("WWW"));
  // The inner area runs from 2 up to, but not including, 231 across and 48 down. A caption 39 wide
  // and 24 high, for example, would start at x = (233 - 39) / 2 = 97 and y = (50 - 24) / 2 = 13,
  // leaving 95 pixels on either side.
  const int x = (2 + 231 - szerokosc) / 2, y = (2 + 48 - miary.height()) / 2;
  // Starts as a null rectangle and grows by each pixel of pure text colour, ending as the bounding
  // box of the drawn letters. Blended edge pixels do not count.
  QRect tekst;
  for (int py = 0; py < 50; ++py)
    for (int px = 0; px < 233; ++px)
      if (obraz.pixel(px, py) == qRgb(255, 255, 0)) tekst |= QRect(px, py, 1, 1);
  ASSERT_FALSE(tekst.isEmpty());
  // One pixel of slack on each side, since a glyph may reach slightly past its advance width.
  // There is none above or below.
  EXPECT_TRUE(QRect(x, y, szerokosc, miary.height()).adjusted(-1, 0, 1, 0).contains(tekst))
      << tekst.x() << "," << tekst.y() << " " << tekst.width() << "x" << tekst.height();
  // Compares the gap on the left with the gap on the right, both measured from the inner area;
  // right() is the last pixel itself, hence 230. The tolerance covers the halved odd pixel and the
  // uneven side bearings of the letters.
  EXPECT_LE(std::abs((tekst.left() - 2) - (230 - tekst.right())), 3) << "centred horizontally";
  // A caption longer than the panel is cut at the inner area.
  Tekstowa->Tekst->setText(QString(80, 'W'));
  const QImage dlugi = Tekstowa->Podglad->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // These four columns are the two frames on the left and right, which the long caption must not
  // paint over.
  for (int py = 0; py < 50; ++py)
    for (int px : {0, 1, 231, 232}) EXPECT_NE(dlugi.pixel(px, py), qRgb(255, 255, 0)) << px << "," << py;
}

TEST_F(Tekst, OKStawiaPudloTlaWeWszystkichPolozeniach) {
  // Three different channel values, so that swapping red and blue on the way to the picture would
  // be noticed.
  const TColor tlo = RGB(0x12, 0x9A, 0xF0);
  Tekstowa->Podglad->SetColor(tlo);
  TCzcionka c = Font();
  c.Nazwa = QStringLiteral("DejaVu Sans");
  c.UstawRozmiar(12);
  // With the letters invisible, every pixel of the box has one exact colour, even where glyph
  // edges are smoothed, and the box can be checked pixel by pixel.
  c.Kolor = tlo;  // text in the background colour: a solid box
  Tekstowa->Podglad->SetFont(c);
  Tekstowa->Tekst->setText(QStringLiteral("Zażółć W"));
  // The text is measured through a painter on an RGB32 image, so the metrics belong to the same
  // kind of device as the picture being stamped.
  QImage probka(1, 1, QImage::Format_RGB32);
  QPainter miernik(&probka);
  miernik.setFont(c.Qt());
  const int TW = miernik.fontMetrics().horizontalAdvance(Tekstowa->Tekst->text()), TH = miernik.fontMetrics().height();
  miernik.end();
  ASSERT_GT(TW, 0);
  // The box is ascent plus descent high, without the leading between lines.
  EXPECT_EQ(TH, QFontMetrics(c.Qt()).ascent() + QFontMetrics(c.Qt()).descent());
  for (int i = 0; i < 6; ++i) {
    const auto polozenie = static_cast<TPolozenieTekstu>(i);
    TBitmapa przed;
    przed.Piksele = Obraz(150, 80, qRgb(255, 255, 255));
    // Each position starts from a fresh white picture, so no earlier stamp can hide a wrong one.
    Okienko->PrzyjmijObraz(przed);
    Tekstowa->PrzyciskPolozenia(polozenie)->click();
    OtworzIKliknij(&TTekstowa::OK);
    // The expected corner comes from MiejsceTekstu itself: what is tested is that OK draws exactly
    // where that function says.
    const TPunkt m = MiejsceTekstu(polozenie, 150, 80, TW, TH);
    const QRect pudlo(m.X, m.Y, TW, TH);
    const QImage& po = Okienko->Bitmapa().Piksele;
    int wPudle = 0;
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 150; ++x) {
        const TColor k = KolorPiksela(po.pixel(x, y));
        if (pudlo.contains(x, y)) {
          ++wPudle;
          ASSERT_EQ(k, tlo) << KluczePolozen[i] << " " << x << "," << y;
        } else {
          ASSERT_EQ(k, clWhite) << KluczePolozen[i] << " " << x << "," << y;
        }
      }
    // Only pixels inside the picture are counted, so this also shows that the whole box fitted
    // into 150 by 80 and nothing was cut off.
    EXPECT_EQ(wPudle, TW * TH);
    EXPECT_TRUE(Okienko->Dokument().Migawka().Piksele == przed.Piksele) << "the snapshot is the picture before OK";
    Glowny::Glowna->CofnijClick();
    EXPECT_TRUE(Okienko->Bitmapa().Piksele == przed.Piksele) << "undo takes the stamp back";
  }
  // Every OK rewrote the file. It now holds the last position of the loop, DolnyPrawy.
  EXPECT_TRUE(TekstPliku(Ini()).contains("\nTekst=Zażółć W\n[Przyciski]\n"));
  EXPECT_TRUE(TekstPliku(Ini()).contains("DolnyPrawy=1\n"));
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}

TEST_F(Tekst, OKTekstNaPudleKolorTekstuTylkoWPudle) {
  const TColor tlo = RGB(255, 255, 0);
  Tekstowa->Podglad->SetColor(tlo);
  TCzcionka c = Font();
  c.Nazwa = QStringLiteral("DejaVu Sans Mono");
  c.Kolor = RGB(200, 0, 0);
  Tekstowa->Podglad->SetFont(c);
  Tekstowa->Tekst->setText(QStringLiteral("Ala ma kota"));
  Tekstowa->GornyLewy->click();
  TBitmapa przed;
  przed.Piksele = Obraz(300, 100, qRgb(0, 128, 0));
  Okienko->PrzyjmijObraz(przed);
  // Calls the handler directly, without showing the dialog, so the stamping is tested apart from
  // the modal loop.
  Tekstowa->OKClick();
  const QFontMetrics miary(c.Qt());
  // The top-left position keeps two pixels from both edges of the picture.
  const QRect pudlo(2, 2, miary.horizontalAdvance(QStringLiteral("Ala ma kota")), miary.height());
  const QImage& po = Okienko->Bitmapa().Piksele;
  int tekstu = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 300; ++x) {
      const TColor k = KolorPiksela(po.pixel(x, y));
      // Outside the box every pixel must be untouched. Inside, only pixels of the exact text
      // colour are counted, since smoothed edges take colours in between; that is why the test
      // asks for a minimum and not an exact number.
      if (!pudlo.contains(x, y)) ASSERT_EQ(k, RGB(0, 128, 0)) << x << "," << y;
      else if (k == c.Kolor) ++tekstu;
    }
  EXPECT_GT(tekstu, 20) << "the characters are drawn over the box";
  EXPECT_EQ(KolorPiksela(po.pixel(2, 2)), tlo);
  // right() and bottom() name the last pixel inside the box, so this checks that the background
  // reaches the far corner.
  EXPECT_EQ(KolorPiksela(po.pixel(pudlo.right(), pudlo.bottom())), tlo);
}

TEST_F(Tekst, PustyTekstZastepujeKopieINicNieRysuje) {
  TBitmapa stara, obecna;
  stara.Piksele = Obraz(40, 30, qRgb(1, 2, 3));
  obecna.Piksele = Obraz(40, 30, qRgb(9, 8, 7));
  // The older snapshot: the picture before a fill that made it the present one.
  Okienko->PrzyjmijObraz(stara);
  // The fill is made through the real mouse handler, because that is what leaves the previous
  // picture behind as the snapshot. The two fatal checks after it confirm this starting state;
  // without it the rest would prove nothing.
  Glowny::Glowna->KolorLewy = RGB(9, 8, 7);
  Glowny::Glowna->StylLewy = bsSolid;
  Okienko->ObrazMouseDown(Qt::LeftButton, 0, 0);
  ASSERT_TRUE(Okienko->Bitmapa().Piksele == obecna.Piksele);
  ASSERT_TRUE(Okienko->Dokument().Migawka().Piksele == stara.Piksele);
  Tekstowa->Tekst->clear();
  EXPECT_EQ(Tekstowa->Podglad->Caption(), "");
  // Even with nothing to draw, OK takes a new snapshot of the present picture, so the picture
  // stays the same while the snapshot changes.
  OtworzIKliknij(&TTekstowa::OK);
  EXPECT_TRUE(Okienko->Bitmapa().Piksele == obecna.Piksele);
  EXPECT_TRUE(Okienko->Dokument().Migawka().Piksele == obecna.Piksele) << "the older snapshot is gone";
  EXPECT_TRUE(TekstPliku(Ini()).contains("\nTekst=\n"));

  // No picture yet: nothing to see, the snapshot becomes empty, the settings are written.
  Okienko->PrzyjmijObraz(TBitmapa{});
  Tekstowa->Tekst->setText(QStringLiteral("x"));
  OtworzIKliknij(&TTekstowa::OK);
  EXPECT_TRUE(Okienko->Bitmapa().Pusta());
  EXPECT_TRUE(Okienko->Dokument().MigawkaPusta());
  EXPECT_TRUE(TekstPliku(Ini()).contains("\nTekst=x\n"));
}

TEST_F(Tekst, TekstSzerszyOdObrazuUcietyNaKrawedziach) {
  TBitmapa przed;
  przed.Piksele = Obraz(20, 10, qRgb(255, 255, 255));
  Okienko->PrzyjmijObraz(przed);
  // The default text colour is black too, so the box is solid black and any two pixels inside it
  // must be equal, whatever letters lie there.
  Tekstowa->Podglad->SetColor(clBlack);
  Tekstowa->Tekst->setText(QString(30, 'M'));
  Tekstowa->DolnyPrawy->click();
  Tekstowa->OKClick();
  const QImage& po = Okienko->Bitmapa().Piksele;
  EXPECT_EQ(po.size(), QSize(20, 10));
  // Its end stays two pixels from the right edge, its top is cut off.
  EXPECT_EQ(KolorPiksela(po.pixel(19, 5)), clWhite);
  EXPECT_EQ(KolorPiksela(po.pixel(18, 7)), clWhite);
  // (17, 7) lies just inside the two-pixel margins at the right and bottom. Its being equal to (0,
  // 0) shows that the box runs on past the left and top edges and is clipped there.
  EXPECT_EQ(KolorPiksela(po.pixel(17, 7)), KolorPiksela(po.pixel(0, 0))) << "the box reaches the top-left";
}

class TekstZPliku : public Tekst {
 protected:
  void SetUp() override {
    // Nearly every value is written in an unusual way to pin down the parser: a hexadecimal colour
    // with $, an empty face name, a size with a leading zero that is still decimal, a byte above
    // 255, -1 and a word as switches. The text is in Windows-1250 bytes, which are not valid
    // UTF-8.
    FPlik =
        "[Czcionka]\n"
        "KolorTla=$00FF00\n"
        "KolorCzcionki=255\n"
        "Nazwa=\n"
        "Rozmiar=012\n"
        "ZestawZnakow=494\n"
        "Pogrubienie=-1\n"
        "Pochylenie=1\n"
        "Podkreslenie=true\n"
        "Przekreslenie=1\n"
        "Tekst=Za\xBF\xF3\xB3\xE6\n"
        "[Przyciski]\n"
        "GornyPrawy=1\n"
        "DolnySrodkowy=0\n";
    Tekst::SetUp();
  }
};

TEST_F(TekstZPliku, FormCreateStosujeUstawienia) {
  const TCzcionka c = Font();
  EXPECT_EQ(Tekstowa->Podglad->Color(), 0x00FF00u);
  EXPECT_EQ(c.Kolor, 255u);
  EXPECT_EQ(c.Nazwa, "MS Sans Serif") << "an empty name leaves the dialog's own face";
  EXPECT_EQ(c.Rozmiar(), 12);
  // 12 points at 96 pixels per inch: 12 * 96 / 72 = 16.
  EXPECT_EQ(c.Wysokosc, 16);
  // Only the low byte of the number in the file is kept: 494 - 256 = 238.
  EXPECT_EQ(c.ZestawZnakow, 238);
  // Any non-zero number switches an effect on, so -1 counts as set, while the word "true" is not a
  // number and counts as off.
  EXPECT_TRUE(c.Pogrubienie && c.Pochylenie && !c.Podkreslenie && c.Przekreslenie);
  EXPECT_EQ(Tekstowa->Tekst->text(), "Zażółć") << "a Windows-1250 file";
  EXPECT_EQ(Tekstowa->Podglad->Caption(), "Zażółć");
  EXPECT_TRUE(Tekstowa->GornyPrawy->isChecked());
  EXPECT_FALSE(Tekstowa->DolnySrodkowy->isChecked());
  OtworzIKliknij(&TTekstowa::Anuluj);
  // The close writes normalised values: $00FF00 becomes 65280, 012 becomes 12, 494 becomes 238, -1
  // becomes 1, and the empty name becomes the face actually in use. In [Przyciski] the two keys
  // already present stay first, and the four missing ones follow.
  EXPECT_EQ(TekstPliku(Ini()).toStdString(),
            "[Czcionka]\nKolorTla=65280\nKolorCzcionki=255\nNazwa=MS Sans Serif\nRozmiar=12\nZestawZnakow=238\n"
            "Pogrubienie=1\nPochylenie=1\nPodkreslenie=0\nPrzekreslenie=1\nTekst=Zażółć\n"
            "[Przyciski]\nGornyPrawy=1\nDolnySrodkowy=0\nGornyLewy=0\nGornySrodkowy=0\nDolnyLewy=0\nDolnyPrawy=0\n")
      << "keys already there keep their lines, the missing ones end the section";
}

// Supplies a face name of 40 letters, longer than the dialog keeps, and leaves out every other
// key.
class TekstDlugaNazwa : public Tekst {
 protected:
  void SetUp() override {
    FPlik = "[Czcionka]\nNazwa=" + QByteArray(40, 'N') + "\n";
    Tekst::SetUp();
  }
};

TEST_F(TekstDlugaNazwa, NazwaCietaDo31Znakow) { EXPECT_EQ(Font().Nazwa, QString(31, 'N')); }

TEST_F(Tekst, AnulujZachowujeZmianyKazdeZamkniecieZapisuje) {
  // Each close in this test is preceded by a new text, so the file shows which close wrote it.
  Tekstowa->Tekst->setText(QStringLiteral("raz"));
  Tekstowa->GornyLewy->click();
  OtworzIKliknij(&TTekstowa::Anuluj);
  EXPECT_TRUE(TekstPliku(Ini()).contains("\nTekst=raz\n"));
  EXPECT_EQ(Tekstowa->Tekst->text(), "raz") << "nothing is undone";
  // A close request from the system takes the same road.
  Tekstowa->Tekst->setText(QStringLiteral("dwa"));
  // close() goes through the window's close event and not through a button, yet must save in the
  // same way.
  WModalnym<TTekstowa>([](TTekstowa* t) { t->close(); });
  Tekstowa->ShowModal();
  EXPECT_FALSE(Tekstowa->isVisible());
  EXPECT_TRUE(TekstPliku(Ini()).contains("\nTekst=dwa\n"));
  // Escape is no cancel key: the dialog stays open.
  WModalnym<TTekstowa>([](TTekstowa* t) {
    // Sent to the text field, where a real key would arrive. Qt passes a key event that a widget
    // ignores on to its parent, so the dialog gets its chance to react, and a plain QDialog would
    // reject on Escape.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(t->Tekst, &escape);
    EXPECT_TRUE(t->isVisible());
    t->Tekst->setText(QStringLiteral("trzy"));
    // Something still has to end the modal loop, or ShowModal below would not return.
    t->Anuluj->click();
  });
  Tekstowa->ShowModal();
  EXPECT_TRUE(TekstPliku(Ini()).contains("\nTekst=trzy\n"));
  EXPECT_TRUE(Bledy.isEmpty());
}

TEST_F(Tekst, NieudanyZapisJednoOknoBleduIDialogSieZamyka) {
  // A folder replaced by a file: nothing can be written there, even as root.
  const QString plik = FFolder.filePath(QStringLiteral("plik"));
  {
    // The settings folder will be named as "plik/", a path that runs through an ordinary file, so
    // creating anything under it fails whatever the permissions.
    QFile f(plik);
    f.open(QIODevice::WriteOnly);
    f.write("x");
  }
  UstawFolderUstawien(plik + "/");
  TBitmapa przed;
  przed.Piksele = Obraz(50, 40, qRgb(255, 255, 255));
  Okienko->PrzyjmijObraz(przed);
  OtworzIKliknij(&TTekstowa::OK);
  // Fatal, because the next lines index the lists of collected messages and titles.
  ASSERT_EQ(Bledy.size(), 1);
  EXPECT_EQ(Bledy[0], "Nie można zapisać pliku " + plik + "/Pastelundia.ini.");
  EXPECT_EQ(Tytuly[0], "Pastelundia");
  EXPECT_FALSE(Okienko->Bitmapa().Piksele == przed.Piksele) << "the stamp was drawn before the failed write";
  OtworzIKliknij(&TTekstowa::Anuluj);
  EXPECT_EQ(Bledy.size(), 2) << "every close tries again, once";
}

TEST_F(Tekst, CzcionkaZasadyZestawuZnakowIKoloru) {
  // Two values the font dialog cannot display, chosen so that any careless round trip through its
  // lists would visibly change them.
  TCzcionka start = Font();
  start.ZestawZnakow = 77;  // a byte no script list offers
  start.Kolor = 0x123456;   // a colour outside the 16
  Tekstowa->Podglad->SetFont(start);

  // Confirmed untouched: nothing changes, not even the byte or the colour the lists cannot show.
  WModalnym<TDialogCzcionki>([](TDialogCzcionki* d) {
    EXPECT_EQ(d->EdycjaKroju->text(), "Courier New");
    EXPECT_EQ(d->EdycjaRozmiaru->text(), "16");
    EXPECT_EQ(d->Kolor->currentText(), "Niestandardowy");
    // The poller that runs this is set before each CzcionkaClick, since that call blocks until the
    // font dialog is answered.
    d->accept();
  });
  Tekstowa->CzcionkaClick();
  EXPECT_TRUE(Font() == start);

  // Cancelled with everything changed: nothing changes.
  WModalnym<TDialogCzcionki>([](TDialogCzcionki* d) {
    d->Kolor->setCurrentIndex(9);
    d->Style->setCurrentRow(3);
    d->reject();
  });
  Tekstowa->CzcionkaClick();
  EXPECT_TRUE(Font() == start);

  // The colour list touched: its colour becomes the text colour. Style, effects and size follow.
  WModalnym<TDialogCzcionki>([](TDialogCzcionki* d) {
    d->Kolor->setCurrentIndex(9);  // Red
    d->Style->setCurrentRow(3);    // Bold Italic
    d->Podkreslenie->setChecked(true);
    d->EdycjaRozmiaru->setText(QStringLiteral("20"));
    d->accept();
  });
  Tekstowa->CzcionkaClick();
  TCzcionka c = Font();
  EXPECT_EQ(c.Kolor, clRed);
  EXPECT_TRUE(c.Pogrubienie && c.Pochylenie && c.Podkreslenie && !c.Przekreslenie);
  EXPECT_EQ(c.Rozmiar(), 20);
  // 20 * 96 / 72 = 26.67 gives 27, so the height is rounded to the nearest pixel and not cut.
  EXPECT_EQ(c.Wysokosc, 27);
  // Neither the face nor the script list was touched, so the byte survives although other parts of
  // the font changed.
  EXPECT_EQ(c.ZestawZnakow, 77);
  EXPECT_EQ(c.Nazwa, "Courier New");

  // Same face in other letters, script untouched: the old byte stays.
  WModalnym<TDialogCzcionki>([](TDialogCzcionki* d) {
    // Faces are compared without regard to case; a strict comparison would take this for a new
    // face and replace the byte.
    d->EdycjaKroju->setText(QStringLiteral("COURIER NEW"));
    d->accept();
  });
  Tekstowa->CzcionkaClick();
  EXPECT_EQ(Font().ZestawZnakow, 77);
  EXPECT_EQ(Font().Kolor, clRed) << "the colour list untouched keeps the colour";

  // Another face, script untouched: the byte the script list shows.
  QString skrypt;
  // The lambda runs inside CzcionkaClick, so skrypt is filled by the time it is compared below.
  WModalnym<TDialogCzcionki>([&skrypt](TDialogCzcionki* d) {
    const auto kroje = d->Kroje->findItems(QStringLiteral("DejaVu Sans"), Qt::MatchFixedString);
    ASSERT_FALSE(kroje.isEmpty());
    d->Kroje->setCurrentItem(kroje.first());
    EXPECT_EQ(d->EdycjaKroju->text(), "DejaVu Sans");
    skrypt = d->Skrypt->currentText();
    d->accept();
  });
  Tekstowa->CzcionkaClick();
  EXPECT_EQ(Font().Nazwa, "DejaVu Sans");
  EXPECT_EQ(skrypt, "Zachodni");
  EXPECT_EQ(Font().ZestawZnakow, 0);

  // The script list touched: its byte.
  WModalnym<TDialogCzcionki>([](TDialogCzcionki* d) {
    // Looks the entry up by the byte stored with it, not by its label or row, so the language and
    // order of the list do not matter.
    const int cyrylica = d->Skrypt->findData(204);
    ASSERT_GE(cyrylica, 0);
    d->Skrypt->setCurrentIndex(cyrylica);
    d->accept();
  });
  Tekstowa->CzcionkaClick();
  EXPECT_EQ(Font().ZestawZnakow, 204);
  OtworzIKliknij(&TTekstowa::Anuluj);
  // The file carries what the separate dialog rounds added up to: the size and bold from an
  // earlier one, the face and the script byte from the last two.
  EXPECT_TRUE(TekstPliku(Ini()).contains("Nazwa=DejaVu Sans\nRozmiar=20\nZestawZnakow=204\nPogrubienie=1\n"));
}

TEST_F(Tekst, DialogiKolorowMajaWlasneKoloryUzytkownika) {
  const QColor wspolny(1, 2, 3);
  // Qt keeps one set of custom colours for the whole application. This marker shows whether a
  // colour dialog puts that set back after swapping in its own.
  QColorDialog::setCustomColor(0, wspolny);
  WModalnym<QColorDialog>([](QColorDialog* d) {
    EXPECT_EQ(d->currentColor(), QColor(255, 255, 255)) << "starts at the background colour";
    EXPECT_EQ(QColorDialog::customColor(0), QColor(Qt::white)) << "every set starts empty";
    // Slot 0 is changed for the background and, further down, slot 1 for the text colour.
    // Different slots make any mixing of the two sets visible.
    QColorDialog::setCustomColor(0, QColor(0, 200, 0));
    d->setCurrentColor(QColor(255, 0, 0));
    d->accept();
  });
  Tekstowa->KolorTlaClick();
  EXPECT_EQ(Tekstowa->Podglad->Color(), clRed);
  EXPECT_EQ(QColorDialog::customColor(0), wspolny) << "the application's set is restored";

  WModalnym<QColorDialog>([](QColorDialog* d) {
    EXPECT_EQ(d->currentColor(), QColor(0, 0, 0));
    EXPECT_EQ(QColorDialog::customColor(0), QColor(Qt::white)) << "the text colour's own set";
    QColorDialog::setCustomColor(1, QColor(0, 0, 200));
    d->setCurrentColor(QColor(0, 0, 255));
    d->accept();
  });
  Tekstowa->KolorCzcionkiClick();
  EXPECT_EQ(Font().Kolor, clBlue);

  WModalnym<QColorDialog>([](QColorDialog* d) {
    // The background dialog remembers its own slot 0 from the first round, and its slot 1 is still
    // white although the other dialog has filled that slot in its set.
    EXPECT_EQ(QColorDialog::customColor(0), QColor(0, 200, 0));
    EXPECT_EQ(QColorDialog::customColor(1), QColor(Qt::white));
    // Changed and then rejected: neither the chosen colour nor the edited set may be kept.
    QColorDialog::setCustomColor(2, QColor(5, 5, 5));
    d->setCurrentColor(QColor(9, 9, 9));
    d->reject();
  });
  Tekstowa->KolorTlaClick();
  EXPECT_EQ(Tekstowa->Podglad->Color(), clRed) << "cancel changes nothing";
  EXPECT_EQ(Tekstowa->DKolorTla->Wlasne[2], QColor(Qt::white)) << "nor the custom colours";
  EXPECT_EQ(Tekstowa->DKolorCzcionki->Wlasne[1], QColor(0, 0, 200));
  EXPECT_EQ(QColorDialog::customColor(0), wspolny);
}

// Runs the same set-up under an English locale. Lokal is overridden, not set in the test body,
// because the windows are already built when the body starts.
class TekstAngielski : public Tekst {
 protected:
  QByteArray Lokal() const override { return "en_US.UTF-8"; }
};
class TekstWloski : public Tekst {
 protected:
  QByteArray Lokal() const override { return "it_IT.UTF-8"; }
};

TEST_F(TekstAngielski, Napisy) {
  EXPECT_EQ(Tekstowy::Jezyk, jzAngielski);
  EXPECT_EQ(Tekstowa->windowTitle(), "Insert text");
  EXPECT_EQ(Tekstowy::PrzykladowyTekst, "Sample text");
  // With no settings file the sample text itself is translated, not just the captions.
  EXPECT_EQ(Tekstowa->Tekst->text(), "Sample text");
  EXPECT_EQ(Tekstowa->Czcionka->text(), "Font");
  EXPECT_EQ(Tekstowa->KolorCzcionki->text(), "Font color");
  EXPECT_EQ(Tekstowa->KolorTla->text(), "Background");
  EXPECT_EQ(Tekstowa->OK->text(), "OK");
  EXPECT_EQ(Tekstowa->Anuluj->text(), "Cancel");
  EXPECT_EQ(Tekstowa->Pozycja->text(), "Position");
  EXPECT_EQ(Tekstowa->Czcionka->size(), QSize(73, 21));
  EXPECT_EQ(Tekstowa->Pozycja->pos(), QPoint(40, 20));
  // The buttons keep their size in every language tested here, whereas this label grows or shrinks
  // to fit its word.
  EXPECT_EQ(Tekstowa->Pozycja->width(), Tekstowa->Pozycja->sizeHint().width());
}

TEST_F(TekstWloski, Napisy) {
  EXPECT_EQ(Tekstowy::Jezyk, jzWloski);
  EXPECT_EQ(Tekstowa->windowTitle(), "Inserisci testo");
  EXPECT_EQ(Tekstowa->Tekst->text(), "Testo di prova");
  EXPECT_EQ(Tekstowa->Czcionka->text(), "Carattere");
  EXPECT_EQ(Tekstowa->KolorCzcionki->text(), "Colore testo");
  EXPECT_EQ(Tekstowa->KolorTla->text(), "Sfondo");
  EXPECT_EQ(Tekstowa->Anuluj->text(), "Cancella");
  EXPECT_EQ(Tekstowa->Pozycja->text(), "Posizione");
  // The untouched sample text is saved like any typed text, in the language of this run.
  OtworzIKliknij(&TTekstowa::Anuluj);
  EXPECT_TRUE(TekstPliku(Ini()).contains("\nTekst=Testo di prova\n"));
}

TEST_F(Tekst, PrzyciskWcisnietyWklesly) {
  auto obraz = [](QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); };
  const QPalette paleta = Tekstowa->DolnySrodkowy->palette();
  // DolnySrodkowy is the default position and therefore down, while GornySrodkowy is up. Both
  // glyphs have their shaft in column 7 at row 8, so the same spot can be compared in each.
  const QImage wcisniety = obraz(Tekstowa->DolnySrodkowy), wolny = obraz(Tekstowa->GornySrodkowy);
  ASSERT_EQ(wcisniety.size(), QSize(22, 22));
  EXPECT_EQ(wcisniety.pixel(0, 0), paleta.color(QPalette::Dark).rgb());
  EXPECT_EQ(wcisniety.pixel(21, 21), paleta.color(QPalette::Light).rgb());
  // The glyph sits one pixel right and down: the arrow's shaft, column 7, from (3, 3) + (1, 1).
  EXPECT_EQ(wcisniety.pixel(3 + 1 + 7, 3 + 1 + 8) & 0xFFFFFF, 0u);
  // A 16-pixel glyph in a 22-pixel button leaves (22 - 16) / 2 = 3 pixels on each side, so the
  // shaft of the button that is up lies at (10, 11), against (11, 12) for the one that is down.
  EXPECT_EQ(wolny.pixel(3 + 7, 3 + 8) & 0xFFFFFF, 0u);
  // The neighbouring column is empty in the glyph; black here would mean that this button's glyph
  // had been shifted as well.
  EXPECT_NE(wolny.pixel(3 + 8, 3 + 8) & 0xFFFFFF, 0u);
  // A flat button that is up and not under the pointer shows only the dialog's face.
  EXPECT_EQ(wolny.pixel(0, 0), paleta.color(QPalette::Window).rgb());
  EXPECT_EQ(wolny.pixel(21, 21), paleta.color(QPalette::Window).rgb());
  // The checkered face of the button that is down mixes the face and the highlight.
  EXPECT_NE(wcisniety.pixel(2, 1), wcisniety.pixel(3, 1));
}

// Where the settings file lives: beside the program whenever it can be written there, otherwise in
// the user's own folder, read from there once it holds a file.
TEST(MiejsceUstawien, ProgramGdyZapisywalnyInaczejFolderUzytkownika) {
  QTemporaryDir tmp;
  const QString program = tmp.filePath(QStringLiteral("program/")), uzytkownik = tmp.filePath(QStringLiteral("dom/"));
  // The first of these is never created; the second names an ordinary file as though it were a
  // folder.
  const QString brak = tmp.filePath(QStringLiteral("brak/")), plikZamiastFolderu = tmp.filePath(QStringLiteral("plik/"));
  ASSERT_TRUE(QDir().mkpath(program));
  {
    QFile f(tmp.filePath(QStringLiteral("plik")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // Creates the folder if needed and a settings file with some content; the result tells whether
  // both really happened, so that a failed preparation is not taken for a wrong choice.
  const auto ini = [](const QString& folder) {
    QDir().mkpath(folder);
    QFile f(folder + QStringLiteral("Pastelundia.ini"));
    return f.open(QIODevice::WriteOnly) && f.write("[Czcionka]\n") > 0;
  };
  struct TPrzypadek {
    const char* opis;
    QString folderProgramu;
    bool plikUzytkownika;
    QString odczyt, zapis;
  };
  // Reading and writing are chosen separately. With no usable program folder and no user file yet,
  // reading still points at the program folder while writing already goes to the user's.
  std::vector<TPrzypadek> przypadki = {
      {"writable program folder", program, false, program, program},
      {"writable program folder, user file too", program, true, program, program},
      {"no program folder, no user file", brak, false, brak, uzytkownik},
      {"no program folder, user file", brak, true, uzytkownik, uzytkownik},
      {"program folder is a file", plikZamiastFolderu, true, uzytkownik, uzytkownik},
  };
  // Permissions do not hold root back; an ordinary user sees read-only places for what they are.
  const QString tylkoDoOdczytu = tmp.filePath(QStringLiteral("ro/")), plikRO = tmp.filePath(QStringLiteral("plikro/"));
  // For root the permission bits would not apply, and the read-only places would look writable, so
  // these cases are added for other users only.
  if (geteuid() != 0) {
    ASSERT_TRUE(QDir().mkpath(tylkoDoOdczytu));
    QFile::setPermissions(tylkoDoOdczytu, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Here the folder itself can be written to and only the file in it is read-only, which must be
    // enough to send writing elsewhere.
    ASSERT_TRUE(ini(plikRO));
    QFile::setPermissions(plikRO + QStringLiteral("Pastelundia.ini"), QFileDevice::ReadOwner);
    przypadki.push_back({"read-only program folder", tylkoDoOdczytu, false, tylkoDoOdczytu, uzytkownik});
    przypadki.push_back({"read-only program folder, user file", tylkoDoOdczytu, true, uzytkownik, uzytkownik});
    przypadki.push_back({"read-only settings file", plikRO, false, plikRO, uzytkownik});
  }
  for (const TPrzypadek& p : przypadki) {
    // All cases share one user folder, so a file left by the case before must go first.
    QFile::remove(uzytkownik + QStringLiteral("Pastelundia.ini"));
    if (p.plikUzytkownika) {
      ASSERT_TRUE(ini(uzytkownik));
    }
    const TMiejsceUstawien m = WybierzMiejsceUstawien(p.folderProgramu, uzytkownik);
    EXPECT_EQ(m.Odczyt, p.odczyt) << p.opis;
    EXPECT_EQ(m.Zapis, p.zapis) << p.opis;
  }
  if (geteuid() != 0) QFile::setPermissions(tylkoDoOdczytu, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                QFileDevice::ExeOwner);
}

// An installed program writes every user's settings, root's too, in the user's own folder; the
// file beside it, put there by an administrator, is only read until the user has one.
TEST(MiejsceUstawien, ZainstalowanyZawszeFolderUzytkownika) {
  QTemporaryDir tmp;
  const QString program = tmp.filePath(QStringLiteral("usr/share/pastelundia/")), uzytkownik = tmp.filePath(QStringLiteral("dom/"));
  ASSERT_TRUE(QDir().mkpath(program) && QDir().mkpath(uzytkownik));
  const struct {
    const char* opis;
    bool plikProgramu, plikUzytkownika;
    QString odczyt;
  } przypadki[] = {
      {"nothing yet", false, false, program},
      {"administrator's starting settings", true, false, program},
      {"user's own file", true, true, uzytkownik},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // Puts both files into the state the case asks for, whatever the previous case left. Opening
    // for writing creates an empty file, so the mere presence of the user's file decides, not its
    // content.
    for (const auto& [folder, jest] : {std::pair{program, p.plikProgramu}, std::pair{uzytkownik, p.plikUzytkownika}}) {
      QFile f(folder + QStringLiteral("Pastelundia.ini"));
      if (jest) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      } else {
        f.remove();
      }
    }
    // The last argument marks the program as installed, which overrules the test for a writable
    // program folder.
    const TMiejsceUstawien m = WybierzMiejsceUstawien(program, uzytkownik, true);
    EXPECT_EQ(m.Odczyt, p.odczyt);
    EXPECT_EQ(m.Zapis, uzytkownik) << "the program folder is writable, but not this user's";
  }
}

// An install is told by its layout: the executable in PREFIX/bin, the data in
// PREFIX/share/pastelundia; anything else keeps its data beside the executable.
TEST(MiejsceUstawien, ZainstalowanyPoUkladzieBinShare) {
  QTemporaryDir tmp;
  const QString t = tmp.path() + QLatin1Char('/');
  // Each tree other than usr breaks exactly one condition of an install. For build/pastelundia/
  // the sibling share/pastelundia does exist, and only the folder's name is not bin.
  for (const char* f : {"usr/bin", "usr/share/pastelundia", "pusty/bin", "build/pastelundia", "build/share/pastelundia",
                        "plik/bin", "plik/share"})
    ASSERT_TRUE(QDir().mkpath(t + QLatin1String(f))) << f;
  {
    // Takes the place of the data folder with a file of the same name, so a check for mere
    // existence would be fooled.
    QFile f(t + QStringLiteral("plik/share/pastelundia"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  const struct {
    const char* opis;
    QString program, dane;
  } przypadki[] = {
      {"installed", t + QStringLiteral("usr/bin/"), t + QStringLiteral("usr/share/pastelundia/")},
      {"bin/ without share/pastelundia", t + QStringLiteral("pusty/bin/"), t + QStringLiteral("pusty/bin/")},
      {"a build folder not named bin, share/pastelundia beside it", t + QStringLiteral("build/pastelundia/"),
       t + QStringLiteral("build/pastelundia/")},
      {"share/pastelundia is a file", t + QStringLiteral("plik/bin/"), t + QStringLiteral("plik/bin/")},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    EXPECT_EQ(FolderDanych(p.program), p.dane);
    // Being installed and having the data apart from the executable must always agree, so one
    // expectation is derived from the other.
    EXPECT_EQ(ProgramZainstalowany(p.program), p.dane != p.program);
  }
}

// The helper programs likewise: PREFIX/libexec/pastelundia when installed, else beside the program.
TEST(MiejsceUstawien, PomocnicyWLibexec) {
  QTemporaryDir tmp;
  const QString t = tmp.path() + QLatin1Char('/');
  for (const char* f : {"usr/bin", "usr/libexec/pastelundia", "pusty/bin", "build/libexec/pastelundia"})
    ASSERT_TRUE(QDir().mkpath(t + QLatin1String(f))) << f;
  EXPECT_EQ(FolderPomocnikow(t + QStringLiteral("usr/bin/")), t + QStringLiteral("usr/libexec/pastelundia/"));
  EXPECT_EQ(FolderPomocnikow(t + QStringLiteral("pusty/bin/")), t + QStringLiteral("pusty/bin/"));
  // Here libexec/pastelundia lies inside the program's own folder, not beside it, and must not be
  // picked up.
  EXPECT_EQ(FolderPomocnikow(t + QStringLiteral("build/")), t + QStringLiteral("build/"));
}

// The running test binary is in a build folder: its data is beside it.
TEST(MiejsceUstawien, ZBudowyDaneObokProgramu) {
  EXPECT_EQ(FolderDanych(), FolderProgramu());
  EXPECT_EQ(FolderPomocnikow(), FolderProgramu());
  EXPECT_FALSE(ProgramZainstalowany(FolderProgramu()));
}

TEST(MiejsceUstawien, FolderUzytkownikaZXdgConfigHome) {
  // The environment belongs to the whole process, so the old value is kept and put back at the end
  // for the tests that follow.
  const QByteArray dawny = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", "/tmp/konfiguracja");
  EXPECT_EQ(FolderUzytkownika(), QStringLiteral("/tmp/konfiguracja/Pastelundia/"));
  // Without the variable the XDG default applies, .config in the home folder.
  qunsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(FolderUzytkownika(), QDir::homePath() + QStringLiteral("/.config/Pastelundia/"));
  if (!dawny.isEmpty()) qputenv("XDG_CONFIG_HOME", dawny);
}

// The user's own folder does not exist before the first close; that close makes it.
TEST_F(Tekst, ZamkniecieTworzyBrakujacyFolderUstawien) {
  // Two levels are missing, config and the folder within it, so creating only the last one would
  // not be enough.
  const QString folder = FFolder.filePath(QStringLiteral("config/Pastelundia/"));
  // Redirected after the windows were built: the starting values came from the fixture's folder,
  // and only the write on closing goes here.
  UstawFolderUstawien(folder);
  OtworzIKliknij(&TTekstowa::Anuluj);
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("Pastelundia.ini")));
}
