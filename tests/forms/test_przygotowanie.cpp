// Pages prepared as they come in, through the one open path: clean pictures come in bit for bit,
// a soft page comes in prepared as one undo step, and the tools menu's switch turns it off.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>

#include "Glowny.h"
#include "OknaZmian.h"
#include "Okienkowy.h"
#include "PlikiObrazow.h"
#include "Przygotowanie.h"
#include "UstawieniaTekstu.h"
#include "wspolne/StanObrazu.h"
#include "wspolne/StronyTestowe.h"
#include "wspolne/StronyTestoweQt.h"

using Glowny::Glowna;
using Okienkowy::Okienko;

namespace {

// One of the test pages: anti-aliased outlines on slightly noisy, tinted paper.
TBitmapa MiekkaStrona() {
  const strony::TRysunek r = strony::Rysunek(1.5f, 3);
  const std::vector<std::uint32_t> p = strony::Obraz(r, {0.6f, 3, 0.1f, true});
  TBitmapa b;
  b.Piksele = DoQImage(p, r.W, r.H);
  return b;
}

}  // namespace

class Przygotowanie : public OknaZmian {
 protected:
  QString Plik(const char* nazwa) const { return FFolder.filePath(QString::fromLatin1(nazwa)); }
  void Otworz(const QString& nazwa) { Chronione([&] { Glowna->OtworzPlik(nazwa); }); }
};

TEST_F(Przygotowanie, StronyZProgramemWchodzaBezZmian) {
  const QDir folder(QStringLiteral(PASTELUNDIA_OBRAZKI));
  const QStringList pliki = folder.entryList({QStringLiteral("*.png"), QStringLiteral("*.bmp")}, QDir::Files);
  ASSERT_GE(pliki.size(), 12);
  ASSERT_TRUE(Glowna->Przygotuj1->isChecked());
  for (const QString& nazwa : pliki) {
    SCOPED_TRACE(nazwa.toStdString());
    const QString sciezka = folder.filePath(nazwa);
    const TBitmapa zPliku = nazwa.endsWith(QLatin1String(".bmp")) ? WczytajBMP(sciezka) : WczytajPNG(sciezka);
    EXPECT_TRUE(ObrazCzysty(zPliku.DoOdczytu()));
    Otworz(sciezka);
    OczekujStanu(Stan(zPliku), Okienko->Bitmapa(), "as the file holds it");
  }
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}

// Coloured with both buttons (solid and hatched), a line of text stamped in, saved as PNG and BMP:
// opened again, the picture is the one saved.
TEST_F(Przygotowanie, ObrazZapisanyPoKolorowaniuWracaBezZmian) {
  const QDir folder(QStringLiteral(PASTELUNDIA_OBRAZKI));
  const QStringList pliki = folder.entryList({QStringLiteral("*.png")}, QDir::Files);
  ASSERT_FALSE(pliki.isEmpty());
  Otworz(folder.filePath(pliki.front()));
  const int W = Okienko->Bitmapa().Szerokosc(), H = Okienko->Bitmapa().Wysokosc();
  int nacisniecia = 0;
  for (int y = 5; y < H; y += H / 7)
    for (int x = 5; x < W; x += W / 7) {
      Glowna->StylPrawy = static_cast<TBrushStyle>(2 + (nacisniecia % 6));
      Okienko->ObrazMouseDown(nacisniecia % 2 ? Qt::RightButton : Qt::LeftButton, x, y);
      ++nacisniecia;
    }
  // A line of text stamped in (its letters smoothed: no longer clean, but the program's own).
  Stempel(QStringLiteral("Ala ma kota"));
  const TStan pokolorowany = Stan(Okienko->Bitmapa());
  ASSERT_FALSE(TylkoCzarnyIBialy(pokolorowany.Piksele));
  for (const char* nazwa : {"pokolorowany.png", "pokolorowany.bmp"}) {
    SCOPED_TRACE(nazwa);
    const QString sciezka = Plik(nazwa);
    if (QString::fromLatin1(nazwa).endsWith(QLatin1String(".png")))
      ZapiszPNG(Okienko->Bitmapa(), sciezka);
    else
      ZapiszBMP(Okienko->Bitmapa(), sciezka);
    Otworz(sciezka);
    EXPECT_EQ(RoznicaPikseli(Okienko->Bitmapa().Piksele, pokolorowany.Piksele), "");
  }
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}

// A soft page comes in prepared; undo right after gives the file's picture; a press after the
// opening replaces that step, as every change does.
TEST_F(Przygotowanie, CofniecieZarazPoOtwarciuDajeObrazZPliku) {
  const TBitmapa strona = MiekkaStrona();
  ZapiszPNG(strona, Plik("strona.png"));
  const TBitmapa zPliku = WczytajPNG(Plik("strona.png"));
  ASSERT_FALSE(ObrazCzysty(zPliku.DoOdczytu()));

  const std::vector<std::pair<const char*, std::function<void()>>> wejscia = {
      {"open", [&] { Otworz(Plik("strona.png")); }},
      {"paste", [&] { Wklej(zPliku); }},
  };
  for (const auto& [nazwa, wejscie] : wejscia) {
    SCOPED_TRACE(nazwa);
    wejscie();
    const TStan przygotowany = Stan(Okienko->Bitmapa());
    EXPECT_TRUE(TylkoCzarnyIBialy(przygotowany.Piksele));
    EXPECT_TRUE(ObrazCzysty(Okienko->Bitmapa().DoOdczytu()));
    Kliknij(&TGlowna::CofnijClick);
    OczekujStanu(Stan(zPliku), Okienko->Bitmapa(), "undo right after it");
    Kliknij(&TGlowna::CofnijClick);
    OczekujStanu(Stan(zPliku), Okienko->Bitmapa(), "undo again changes nothing");

    wejscie();
    Okienko->ObrazMouseDown(Qt::LeftButton, 150, 165);  // the middle of the ring's inside
    ASSERT_NE(RoznicaPikseli(Okienko->Bitmapa().Piksele, przygotowany.Piksele), "");
    Kliknij(&TGlowna::CofnijClick);
    OczekujStanu(przygotowany, Okienko->Bitmapa(), "undo after a press");
  }
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}

// Off, a picture comes in as it is; the choice is kept in the settings file.
TEST_F(Przygotowanie, PrzelacznikWMenuWylaczaIJestZapamietany) {
  const TBitmapa strona = MiekkaStrona();
  ZapiszPNG(strona, Plik("strona.png"));
  const TBitmapa zPliku = WczytajPNG(Plik("strona.png"));
  const std::string folder = FFolder.path().toUtf8().toStdString();
  ASSERT_TRUE(WczytajPrzygotowanie(folder));

  Glowna->Przygotuj1->trigger();
  EXPECT_FALSE(Glowna->Przygotuj1->isChecked());
  EXPECT_FALSE(WczytajPrzygotowanie(folder));
  Otworz(Plik("strona.png"));
  OczekujStanu(Stan(zPliku), Okienko->Bitmapa(), "switched off");

  // A new start reads the choice back.
  ZniszczOkna();
  UtworzOkna();
  PokazGlowna();
  EXPECT_FALSE(Glowna->Przygotuj1->isChecked());
  Glowna->Przygotuj1->trigger();
  EXPECT_TRUE(WczytajPrzygotowanie(folder));
  Otworz(Plik("strona.png"));
  EXPECT_TRUE(TylkoCzarnyIBialy(Okienko->Bitmapa().Piksele));
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}

// A page of two megapixels is prepared off the GUI thread: it shows as it came at once, a press
// and an undo made meanwhile wait, and follow in order on the prepared page.
TEST_F(Przygotowanie, DuzaStronaPrzygotowanaObokNaciskCzekaNaNia) {
  const strony::TRysunek r = strony::Rysunek(4, 5);
  const std::vector<std::uint32_t> p = strony::Obraz(r, {0.6f, 3, 0.1f, true});
  TBitmapa strona;
  strona.Piksele = DoQImage(p, r.W, r.H);
  // The same page prepared here, for comparison.
  std::vector<std::uint32_t> zrodlo = p, przygotowana(p.size());
  ASSERT_EQ(PrzygotujStrone(strony::Widok(zrodlo, r.W, r.H), strony::Widok(przygotowana, r.W, r.H)), rtStrona);

  Okienko->PrzyjmijObraz(strona);
  ASSERT_TRUE(Okienko->Przygotowuje());
  OczekujStanu(Stan(strona), Okienko->Bitmapa(), "shown as it came, at once");
  const QPoint srodek(400, 440);  // the middle of the ring's inside
  Okienko->ObrazMouseDown(Qt::LeftButton, srodek.x(), srodek.y());
  Okienko->ObrazMouseDown(Qt::RightButton, 1200, 300);  // the box's right half
  Kliknij(&TGlowna::CofnijClick);                        // takes back the second press
  EXPECT_EQ(RoznicaPikseli(Okienko->Bitmapa().Piksele, strona.Piksele), "") << "the presses wait for the page";
  ASSERT_TRUE(QTest::qWaitFor([] { return !Okienko->Przygotowuje(); }, 60000));

  // Prepared, the first press filled its area, the second was taken back: the page as prepared
  // here with the first press's area (4-connected, of one colour) red.
  std::vector<std::uint32_t> oczekiwany = przygotowana;
  const std::uint32_t czerwony = 0xFF000000u | PikselKoloru(clRed), tlo = oczekiwany[static_cast<std::size_t>(srodek.y()) * r.W + srodek.x()];
  const std::size_t start = static_cast<std::size_t>(srodek.y()) * r.W + srodek.x();
  oczekiwany[start] = czerwony;
  strony::Przejdz4(
      r.W, r.H, start,
      [&](std::size_t j) {
        if (oczekiwany[j] != tlo) return false;
        oczekiwany[j] = czerwony;
        return true;
      },
      [](std::size_t) {});
  TBitmapa wzor;
  wzor.Piksele = DoQImage(oczekiwany, r.W, r.H);
  EXPECT_EQ(RoznicaPikseli(Okienko->Bitmapa().Piksele, wzor.Piksele), "");
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}
