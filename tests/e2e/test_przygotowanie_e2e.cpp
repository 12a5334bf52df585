// Pages from outside in the real program: a phone photo of a page comes in prepared (undo shows it
// as the file holds it) and colours area by area; a page with gaps in its outlines colours area
// by area with no leak; an anti-aliased page colours up to its outlines with no pale rim. Each
// leaves a screenshot in the session's folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <set>

#include "Harness.h"
#include "Pasek.h"
#include "wspolne/StronyTestowe.h"
#include "wspolne/StronyTestoweQt.h"

namespace {

QRgb Kolor(const QImage& zrzut, QPoint p) { return zrzut.pixel(p) & 0xFFFFFFu; }

// The middle of each area of the test drawing at scale 2 (picture pixels).
const QPoint Obszary[] = {{300, 220}, {200, 220}, {484, 190}, {632, 189}, {686, 246}, {300, 470}, {640, 450}, {30, 300}, {6, 300}};

struct TStronaNaEkranie {
  TOknoX Okienko, Glowna;
};

TStronaNaEkranie Otworz(SesjaX& x, const QString& plik, QSize rozmiar) {
  TStronaNaEkranie s;
  EXPECT_TRUE(x.OtworzObraz(plik)) << "open dialog never shown";
  EXPECT_TRUE(SesjaX::Czekaj([&] {
    s.Okienko = x.Okno(QStringLiteral("Okienko"));
    s.Glowna = x.Okno(QStringLiteral("Pastelundia"));
    return s.Okienko.Klient.size() == rozmiar && ParaRazem(s.Okienko, s.Glowna);
  })) << "picture window did not take the page's size; " << x.ZapiszZrzut("przygotowanie-otwarcie").toStdString();
  return s;
}

// The picture as the window shows it.
QImage Pokazany(const SesjaX& x, const TStronaNaEkranie& s) { return x.Zrzut().copy(s.Okienko.Klient); }

// Presses the middle of each area with a colour of its own (the first two palettes' cells), and
// checks that each fills its area of the ground truth and goes no further.
void KolorujObszary(SesjaX& x, const TStronaNaEkranie& s, const strony::TRysunek& prawda) {
  int komorka = 0;
  for (const QPoint& srodek : Obszary) {
    // Each area from another palette, so that the screenshot tells them apart.
    const QPoint pole = KomorkaPalety(s.Glowna.Klient.topLeft(), 5 + komorka / 7, 2);
    const QRgb poprzedni = Kolor(x.Zrzut(), pole);
    x.Kliknij(SrodekNaPasku(s.Glowna.Klient.topLeft(), PasekWzorcowy::Zakladki[komorka % 7]));
    // The first palette is the one shown at the start; any other changes the cell.
    ASSERT_TRUE(SesjaX::Czekaj([&] { return komorka == 0 || Kolor(x.Zrzut(), pole) != poprzedni; }));
    ++komorka;
    const QRgb kolor = Kolor(x.Zrzut(), pole);
    x.Kliknij(pole);
    ASSERT_TRUE(SesjaX::Czekaj([&] { return Kolor(x.Zrzut(), NaPasku(s.Glowna.Klient.topLeft(), PasekWzorcowy::LewyPodglad, 20, 15)) == kolor; }));
    x.Kliknij(s.Okienko.Klient.topLeft() + srodek);
    ASSERT_TRUE(SesjaX::Czekaj([&] { return Kolor(x.Zrzut(), s.Okienko.Klient.topLeft() + srodek) == kolor; }))
        << "no fill at " << srodek.x() << "," << srodek.y();
    // Of the area of the ground truth around the press: the share filled, and pixels of the
    // colour beyond its line.
    const QImage o = Pokazany(x, s);
    const std::size_t id = static_cast<std::size_t>(srodek.y()) * prawda.W + srodek.x();
    std::vector<std::uint8_t> obszar(prawda.Linia.size());
    obszar[id] = 1;
    strony::Przejdz4(
        prawda.W, prawda.H, id,
        [&](std::size_t j) {
          if (obszar[j] || prawda.Linia[j]) return false;
          obszar[j] = 1;
          return true;
        },
        [](std::size_t) {});
    std::size_t wObszarze = 0, zalane = 0, poza = 0;
    for (int py = 0; py < prawda.H; ++py)
      for (int px = 0; px < prawda.W; ++px) {
        const std::size_t i = static_cast<std::size_t>(py) * prawda.W + px;
        const bool tego = (o.pixel(px, py) & 0xFFFFFFu) == kolor;
        if (obszar[i]) {
          ++wObszarze;
          zalane += tego;
        } else if (tego) {
          // Beyond the line: no pixel of the area within two pixels.
          bool blisko = false;
          for (int dy = -2; dy <= 2 && !blisko; ++dy)
            for (int dx = -2; dx <= 2 && !blisko; ++dx) {
              const int qx = px + dx, qy = py + dy;
              blisko = qx >= 0 && qy >= 0 && qx < prawda.W && qy < prawda.H && obszar[static_cast<std::size_t>(qy) * prawda.W + qx];
            }
          poza += !blisko;
        }
      }
    EXPECT_GE(zalane, wObszarze * 98 / 100) << "area at " << srodek.x() << "," << srodek.y();
    EXPECT_LE(poza, wObszarze / 100) << "area at " << srodek.x() << "," << srodek.y();
  }
}

}  // namespace

TEST(PrzygotowanieE2E, ZdjecieStronyPrzygotowaneCofnieciePokazujePlikPotemKolorowanie) {
  SesjaX x(QSize(1280, 1024));
  const strony::TRysunek prawda = strony::Rysunek(2, 3);
  const QImage zdjecie = DoQImage(strony::Obraz(prawda, {1.0f, 6, 0.4f, true}), prawda.W, prawda.H);
  const QString plik = QDir(x.FolderRoboczy()).filePath("zdjecie-strony.png");
  ASSERT_TRUE(zdjecie.save(plik, "PNG"));
  x.Uruchom(QStringLiteral("en_US.UTF-8"));
  ASSERT_FALSE(x.CzekajNaOkno(QStringLiteral("Pastelundia")).Id.isEmpty());

  const TStronaNaEkranie s = Otworz(x, plik, zdjecie.size());
  ASSERT_TRUE(SesjaX::Czekaj([&] { return TylkoCzarnyIBialy(Pokazany(x, s)); }))
      << "the page did not come in prepared; " << x.ZapiszZrzut("zdjecie-nieprzygotowane").toStdString();
  x.ZapiszZrzut(QStringLiteral("zdjecie-przygotowane"));

  x.Kliknij(SrodekNaPasku(s.Glowna.Klient.topLeft(), PasekWzorcowy::Cofnij));
  ASSERT_TRUE(SesjaX::Czekaj([&] { return Pokazany(x, s).convertToFormat(QImage::Format_RGB32) == zdjecie; }))
      << "undo did not give back the file's picture; " << x.ZapiszZrzut("zdjecie-cofniete").toStdString();
  x.ZapiszZrzut(QStringLiteral("zdjecie-przed"));

  const TStronaNaEkranie t = Otworz(x, plik, zdjecie.size());
  ASSERT_TRUE(SesjaX::Czekaj([&] { return TylkoCzarnyIBialy(Pokazany(x, t)); }));
  KolorujObszary(x, t, prawda);
  x.ZapiszZrzut(QStringLiteral("zdjecie-pokolorowane"));

  // The switch in the tools menu, checked.
  x.Kliknij(SrodekNaPasku(t.Glowna.Klient.topLeft(), PasekWzorcowy::Narzedzia));
  ASSERT_TRUE(SesjaX::Czekaj([&] { return x.MenuOtwarte(); })) << "tools menu not shown";
  x.ZapiszZrzut(QStringLiteral("menu-narzedzi"));
  x.Klawisz(QStringLiteral("Escape"));
  ASSERT_TRUE(SesjaX::Czekaj([&] { return !x.MenuOtwarte(); }));
}

TEST(PrzygotowanieE2E, StronaZLukamiKolorujeSieObszarPoObszarze) {
  SesjaX x(QSize(1280, 1024));
  const strony::TRysunek prawda = strony::Rysunek(2, 3);
  strony::TRysunek z = prawda;
  strony::WytnijLuki(z, 7, 2);
  const QImage strona = DoQImage(strony::Obraz(z, {}), z.W, z.H);
  const QString plik = QDir(x.FolderRoboczy()).filePath("luki.png");
  ASSERT_TRUE(strona.save(plik, "PNG"));
  x.Uruchom(QStringLiteral("en_US.UTF-8"));
  ASSERT_FALSE(x.CzekajNaOkno(QStringLiteral("Pastelundia")).Id.isEmpty());
  const TStronaNaEkranie s = Otworz(x, plik, strona.size());
  ASSERT_TRUE(SesjaX::Czekaj([&] { return TylkoCzarnyIBialy(Pokazany(x, s)); }));
  KolorujObszary(x, s, prawda);
  x.ZapiszZrzut(QStringLiteral("luki-pokolorowane"));
}

// Zoomed on an outline: only the line's black and the two fills, no grey between.
TEST(PrzygotowanieE2E, MiekkiPNGKolorujeSieDoLiniiBezJasnegoBrzegu) {
  SesjaX x(QSize(1280, 1024));
  const strony::TRysunek prawda = strony::Rysunek(2, 3);
  const QImage strona = DoQImage(strony::Obraz(prawda, {}), prawda.W, prawda.H);
  const QString plik = QDir(x.FolderRoboczy()).filePath("miekki.png");
  ASSERT_TRUE(strona.save(plik, "PNG"));
  x.Uruchom(QStringLiteral("en_US.UTF-8"));
  ASSERT_FALSE(x.CzekajNaOkno(QStringLiteral("Pastelundia")).Id.isEmpty());
  const TStronaNaEkranie s = Otworz(x, plik, strona.size());
  ASSERT_TRUE(SesjaX::Czekaj([&] { return TylkoCzarnyIBialy(Pokazany(x, s)); }));
  KolorujObszary(x, s, prawda);
  // The thin light-grey ring inside the box: a curved, soft outline between two fills.
  const QRect wycinek(QPoint(585, 160), QSize(40, 40));
  const QImage zblizenie = Pokazany(x, s).copy(wycinek);
  std::set<QRgb> barwy;
  for (int y = 0; y < zblizenie.height(); ++y)
    for (int xx = 0; xx < zblizenie.width(); ++xx) barwy.insert(zblizenie.pixel(xx, y) & 0xFFFFFFu);
  EXPECT_EQ(barwy.size(), 3u) << "more than the line and the two fills beside it";
  zblizenie.scaled(wycinek.size() * 10).save(QDir(x.FolderPlikow()).filePath("miekki-zblizenie.png"));
  x.ZapiszZrzut(QStringLiteral("miekki-pokolorowany"));
}
