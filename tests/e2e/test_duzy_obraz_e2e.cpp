// A picture larger than the screen is shown whole, reduced to fit the screen with the toolbar:
// whatever part of the window comes onto the screen shows the right pixels (after opening, after
// the pair is dragged partly off the screen, after a fill, after undo, after a window above it
// closes, after a fill of an area that lies partly off the screen, with and without a compositing
// manager), and the program keeps no copy of the window's pixels.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QRegion>
#include <cstdlib>
#include <functional>
#include <vector>

#include "Harness.h"
#include "Pasek.h"

namespace {

constexpr int Szerokosc = 3000, Wysokosc = 2200;
// A white field framed in black, near the bottom and the middle: on the screen once opened.
const QRect Pole(1300, 1900, 400, 200);

// Blocks of 10 x 10 pixels whose colour tells where they are, so a part shown at a wrong place,
// stale or not at all cannot match.
QImage Rysunek() {
  QImage obraz(Szerokosc, Wysokosc, QImage::Format_RGB32);
  for (int y = 0; y < Wysokosc; ++y) {
    auto* wiersz = reinterpret_cast<QRgb*>(obraz.scanLine(y));
    for (int x = 0; x < Szerokosc; ++x)
      wiersz[x] = qRgb(40 + (x / 10) % 200, 40 + (y / 10) % 200, 40 + ((x / 10 + y / 10) * 7) % 200);
  }
  for (int y = Pole.top(); y <= Pole.bottom(); ++y)
    for (int x = Pole.left(); x <= Pole.right(); ++x) {
      const bool ramka = x - Pole.left() < 2 || Pole.right() - x < 2 || y - Pole.top() < 2 || Pole.bottom() - y < 2;
      obraz.setPixel(x, y, ramka ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
  return obraz;
}

// What the picture window shows for a picture reduced to `rozmiar`: each screen pixel the rounded
// mean of the picture pixels whose centres fall on it (picture pixel p on screen pixel
// floor((p + 1/2) * shown / picture)), or black when one of them is pure black, gathered here
// picture pixel by picture pixel.
QImage Pomniejszony(const QImage& obraz, QSize rozmiar) {
  if (rozmiar == obraz.size()) return obraz;
  const qint64 pw = obraz.width(), ph = obraz.height(), dw = rozmiar.width(), dh = rozmiar.height();
  std::vector<quint64> suma(std::size_t(dw * dh) * 5, 0);
  for (qint64 y = 0; y < ph; ++y) {
    const qint64 dy = ((2 * y + 1) * dh) / (2 * ph);
    for (qint64 x = 0; x < pw; ++x) {
      const qint64 dx = ((2 * x + 1) * dw) / (2 * pw);
      const QRgb p = obraz.pixel(int(x), int(y));
      quint64* s = &suma[std::size_t(dy * dw + dx) * 5];
      s[0] += qRed(p), s[1] += qGreen(p), s[2] += qBlue(p), s[3] += 1, s[4] += (p & 0xFFFFFF) == 0;
    }
  }
  QImage wynik(rozmiar, QImage::Format_RGB32);
  for (qint64 dy = 0; dy < dh; ++dy)
    for (qint64 dx = 0; dx < dw; ++dx) {
      const quint64* s = &suma[std::size_t(dy * dw + dx) * 5];
      const quint64 n = s[3];
      wynik.setPixel(int(dx), int(dy),
                     s[4] ? qRgb(0, 0, 0) : qRgb(int((s[0] + n / 2) / n), int((s[1] + n / 2) / n), int((s[2] + n / 2) / n)));
    }
  return wynik;
}

// Whether a window shows the whole picture at the largest size that fits above the toolbar in
// the screen, of the picture's shape within a pixel.
bool Dopasowane(const TOknoX& okienko, const TOknoX& glowna, QSize obraz, QSize ekran) {
  const QSize k = okienko.Klient.size();
  const int ramka = okienko.Ramka.height() - okienko.Klient.height();
  const bool szerokosc = k.width() == ekran.width() - (okienko.Ramka.width() - okienko.Klient.width());
  const bool wysokosc = k.height() == ekran.height() - glowna.Ramka.height() - ramka;
  return (szerokosc || wysokosc) && std::abs(double(k.width()) * obraz.height() / obraz.width() - k.height()) <= 1.0 &&
         ParaRazem(okienko, glowna);
}

// How many screen pixels of the picture window differ from the picture, over the part of the
// window on the screen, leaving out the rectangles given (windows above it); only the colour bits
// the screen keeps are compared.
int Rozne(const QImage& zrzut, const TOknoX& okienko, const QImage& obraz, const QList<QRect>& pomijane,
          QRgb bity = 0xFFFFFFu) {
  QRegion sprawdzane = QRegion(okienko.Klient.intersected(zrzut.rect()));
  for (const QRect& r : pomijane) sprawdzane -= r;
  int rozne = 0;
  for (const QRect& r : sprawdzane)
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QPoint wObrazie = QPoint(x, y) - okienko.Klient.topLeft();
        rozne += (zrzut.pixel(x, y) & bity) != (obraz.pixel(wObrazie) & bity);
      }
  return rozne;
}

// Resident kibibytes of shared memory of a process (where the toolkit keeps window pixels).
long PamiecWspolna(qint64 pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& wiersz : status.readAll().split('\n'))
    if (wiersz.startsWith("RssShmem:")) return wiersz.mid(9).trimmed().split(' ').value(0).toLong();
  return -1;
}

}  // namespace

TEST(DuzyObrazE2E, KazdaCzescNaEkranieJestAktualna) {
  SesjaX x(QSize(1280, 1024));
  const QString wejscie = QDir(x.FolderRoboczy()).filePath("duzy.png");
  const QImage rysunek = Rysunek();
  ASSERT_TRUE(rysunek.save(wejscie, "PNG"));
  x.Uruchom(QStringLiteral("en_US.UTF-8"));
  TOknoX glowna = x.CzekajNaOkno(QStringLiteral("Pastelundia"));
  ASSERT_FALSE(glowna.Id.isEmpty()) << "toolbar window never shown";
  ASSERT_FALSE(x.CzekajNaOkno(QStringLiteral("Okienko")).Id.isEmpty());

  ASSERT_TRUE(x.OtworzObraz(wejscie)) << "open dialog never shown";
  TOknoX okienko;
  ASSERT_TRUE(SesjaX::Czekaj([&] {
    okienko = x.Okno(QStringLiteral("Okienko"));
    glowna = x.Okno(QStringLiteral("Pastelundia"));
    return Dopasowane(okienko, glowna, rysunek.size(), QSize(1280, 1024));
  })) << "the picture window is " << okienko.Klient.width() << " x " << okienko.Klient.height()
      << "; screenshot " << x.ZapiszZrzut("duzy-rozmiar").toStdString();
  EXPECT_TRUE(QRect(0, 0, 1280, 1024).contains(glowna.Ramka)) << "the toolbar is out of reach";
  const QSize widok = okienko.Klient.size();

  // Drags the toolbar (the picture window follows it) and waits until the pair is together again.
  auto przesun = [&](int lewa, int gora) {
    x.Xdotool({"windowmove", glowna.Id, QString::number(lewa), QString::number(gora)});
    return SesjaX::Czekaj([&] {
      glowna = x.Okno(QStringLiteral("Pastelundia"));
      okienko = x.Okno(QStringLiteral("Okienko"));
      return glowna.Ramka.top() > gora - 40 && glowna.Ramka.top() < gora + 40 && okienko.Ramka.bottom() + 1 == glowna.Ramka.top();
    });
  };
  // Waits until the visible part of the picture window shows the picture given.
  auto pokazuje = [&](const QImage& obraz, const char* nazwa, QList<QRect> pomijane = {}) {
    pomijane << glowna.Ramka;
    int rozne = 0;
    const bool zgodne = SesjaX::Czekaj([&] { return (rozne = Rozne(x.Zrzut(), okienko, obraz, pomijane)) == 0; }, 10000);
    if (zgodne) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << rozne << " pixels differ at the picture window " << okienko.Klient.x() << ","
                                         << okienko.Klient.y() << "; screenshot "
                                         << x.ZapiszZrzut(QStringLiteral("duzy-") + nazwa).toStdString();
  };

  EXPECT_TRUE(pokazuje(Pomniejszony(rysunek, widok), "po-otwarciu"));
  ASSERT_TRUE(przesun(300, 900)) << x.ZapiszZrzut("duzy-przesuniecie-1").toStdString();
  EXPECT_TRUE(pokazuje(Pomniejszony(rysunek, widok), "po-przesunieciu-w-dol"));
  // Other parts of the picture come onto the screen: to the right and higher up.
  ASSERT_TRUE(przesun(20, 980)) << x.ZapiszZrzut("duzy-przesuniecie-2").toStdString();
  EXPECT_TRUE(pokazuje(Pomniejszony(rysunek, widok), "po-przesunieciu"));
  ASSERT_TRUE(przesun(600, 400)) << x.ZapiszZrzut("duzy-przesuniecie-3").toStdString();
  EXPECT_TRUE(pokazuje(Pomniejszony(rysunek, widok), "po-drugim-przesunieciu"));

  // A palette colour for the left button, then a press inside the white field.
  const QRgb lewy = KolorZPalety(x, glowna);
  ASSERT_NE(lewy, 0xFFFFFFu) << "the left preview did not take the palette colour";
  ASSERT_TRUE(przesun(300, 900));
  const QPoint srodekPola = Pole.center();
  const QPoint wPolu = okienko.Klient.topLeft() +
                       QPoint(srodekPola.x() * widok.width() / Szerokosc, srodekPola.y() * widok.height() / Wysokosc);
  ASSERT_TRUE(QRect(0, 0, 1280, 1024).contains(wPolu) && !glowna.Ramka.contains(wPolu)) << "the white field is not on the screen";
  QImage wypelniony = rysunek;
  for (int y = Pole.top() + 2; y <= Pole.bottom() - 2; ++y)
    for (int x0 = Pole.left() + 2; x0 <= Pole.right() - 2; ++x0) wypelniony.setPixel(x0, y, lewy | 0xFF000000u);
  x.Kliknij(wPolu, 1);
  x.Xdotool({"mousemove", "0", "0"});
  EXPECT_TRUE(pokazuje(Pomniejszony(wypelniony, widok), "wypelnienie"));

  // Undo shows the whole picture as it was, wherever the pair stands.
  x.Kliknij(SrodekNaPasku(glowna.Klient.topLeft(), PasekWzorcowy::Cofnij));
  x.Xdotool({"mousemove", "0", "0"});
  EXPECT_TRUE(pokazuje(Pomniejszony(rysunek, widok), "cofnij"));

  // A window opened above the picture and closed again leaves the picture whole.
  x.Kliknij(SrodekNaPasku(glowna.Klient.topLeft(), PasekWzorcowy::Informacje));
  TOknoX informacje = x.CzekajNaOkno(QStringLiteral("Informations"));
  ASSERT_FALSE(informacje.Id.isEmpty()) << x.ZapiszZrzut("duzy-informacje").toStdString();
  ASSERT_TRUE(SesjaX::Czekaj([&] {
    informacje = x.Okno(QStringLiteral("Informations"));
    return informacje.Ramka.intersects(okienko.Klient);
  }));
  x.Kliknij(informacje.Klient.topLeft() + QPoint(8 + 41, 250 + 12));
  ASSERT_TRUE(SesjaX::Czekaj([&] { return x.Okno(QStringLiteral("Informations")).Id.isEmpty(); }));
  EXPECT_TRUE(pokazuje(Pomniejszony(rysunek, widok), "po-zamknieciu-informacji"));

  // One copy of the window's pixels in the program: the reduced view, which lives in the memory the
  // X server reads from; a backing store of the toolkit's would be a second one beside it.
  const long wspolna = PamiecWspolna(x.Program().processId());
  ASSERT_GE(wspolna, 0);
  EXPECT_LT(wspolna * 1024, long{widok.width()} * widok.height() * 4 * 3 / 2) << "resident shared memory " << wspolna << " KiB";
}

// On a 16-bit screen the window's pixels are laid out otherwise: the picture window paints through
// the toolkit, and still shows the reduced picture on every part that comes onto the screen, and
// a fill.
TEST(DuzyObrazE2E, EkranSzesnastobitowyMalujePrzezBiblioteke) {
  SesjaX x(QSize(1024, 768), 16);
  const QString wejscie = QDir(x.FolderRoboczy()).filePath("duzy.png");
  const QImage rysunek = Rysunek().copy(600, 800, 1600, 1400);
  ASSERT_TRUE(rysunek.save(wejscie, "PNG"));
  // 5 bits of red and blue, 6 of green.
  const QRgb bity = 0xF8FCF8u;
  x.Uruchom(QStringLiteral("en_US.UTF-8"));
  TOknoX glowna = x.CzekajNaOkno(QStringLiteral("Pastelundia"));
  ASSERT_FALSE(glowna.Id.isEmpty()) << "toolbar window never shown";
  ASSERT_TRUE(x.OtworzObraz(wejscie)) << "open dialog never shown";
  TOknoX okienko;
  ASSERT_TRUE(SesjaX::Czekaj([&] {
    okienko = x.Okno(QStringLiteral("Okienko"));
    glowna = x.Okno(QStringLiteral("Pastelundia"));
    return Dopasowane(okienko, glowna, rysunek.size(), QSize(1024, 768));
  })) << x.ZapiszZrzut("ekran-16-rozmiar").toStdString();
  const QSize widok = okienko.Klient.size();
  QImage oczekiwany = rysunek;
  for (const QPoint miejsce : {QPoint(200, 500), QPoint(10, 640)}) {
    x.Xdotool({"windowmove", glowna.Id, QString::number(miejsce.x()), QString::number(miejsce.y())});
    ASSERT_TRUE(SesjaX::Czekaj([&] {
      glowna = x.Okno(QStringLiteral("Pastelundia"));
      okienko = x.Okno(QStringLiteral("Okienko"));
      return std::abs(glowna.Ramka.top() - miejsce.y()) < 40 && okienko.Ramka.bottom() + 1 == glowna.Ramka.top();
    }));
    int rozne = 0;
    const QImage pomniejszony = Pomniejszony(oczekiwany, widok);
    EXPECT_TRUE(SesjaX::Czekaj([&] { return (rozne = Rozne(x.Zrzut(), okienko, pomniejszony, {glowna.Ramka}, bity)) == 0; }, 10000))
        << rozne << " pixels differ; screenshot " << x.ZapiszZrzut("ekran-16").toStdString();
  }
  // The white field (moved with the cut) filled from a palette colour.
  const QRgb lewy = KolorZPalety(x, glowna);
  ASSERT_NE(lewy, 0xFFFFFFu) << "the left preview did not take the palette colour";
  const QRect pole = Pole.translated(-600, -800);
  const QPoint wPolu = okienko.Klient.topLeft() + QPoint(pole.center().x() * widok.width() / rysunek.width(),
                                                         pole.center().y() * widok.height() / rysunek.height());
  ASSERT_TRUE(QRect(0, 0, 1024, 768).contains(wPolu) && !glowna.Ramka.contains(wPolu)) << "the white field is not on the screen";
  for (int y = pole.top() + 2; y <= pole.bottom() - 2; ++y)
    for (int x0 = pole.left() + 2; x0 <= pole.right() - 2; ++x0) oczekiwany.setPixel(x0, y, lewy | 0xFF000000u);
  x.Kliknij(wPolu, 1);
  x.Xdotool({"mousemove", "0", "0"});
  int rozne = 0;
  const QImage pomniejszony = Pomniejszony(oczekiwany, widok);
  EXPECT_TRUE(SesjaX::Czekaj([&] { return (rozne = Rozne(x.Zrzut(), okienko, pomniejszony, {glowna.Ramka}, bity)) == 0; }, 10000))
      << rozne << " pixels differ after the fill; screenshot " << x.ZapiszZrzut("wypelnienie-16").toStdString();
}

// A change of an area that lies partly off the screen: the part on the screen shows it, and so
// does the rest once the pair is dragged back; without a compositing manager (openbox: the server
// asks again for what comes into view) and with one (xfwm4's: it keeps and shows the window's
// pixels as they were last sent). Mutter cannot take part: it keeps a window that a program moves
// wholly on the screen, so the picture window never lies partly off it there.
class ZmianaPozaEkranemE2E : public ::testing::TestWithParam<TMenedzerOkien> {};

TEST_P(ZmianaPozaEkranemE2E, CzescPozaEkranemPokazujeZmianePoPowrocie) {
  const QSize ekran(1280, 1024);
  SesjaX x(ekran, 24, GetParam());
  const QString wejscie = QDir(x.FolderRoboczy()).filePath("duzy.png");
  const QImage rysunek = Rysunek();
  ASSERT_TRUE(rysunek.save(wejscie, "PNG"));
  x.Uruchom(QStringLiteral("en_US.UTF-8"));
  TOknoX glowna = x.CzekajNaOkno(QStringLiteral("Pastelundia"));
  ASSERT_FALSE(glowna.Id.isEmpty()) << "toolbar window never shown";
  EXPECT_EQ(x.Kompozycja(), GetParam() == TMenedzerOkien::Xfwm4) << "not the case this test is about";
  // Some managers give the frames a moment after mapping, and the pair is placed again then: the
  // toolbar's buttons are pressed once it stands where it stays.
  TOknoX okienko;
  ASSERT_TRUE(SesjaX::Czekaj([&] {
    const TOknoX przed = glowna;
    okienko = x.Okno(QStringLiteral("Okienko"));
    glowna = x.Okno(QStringLiteral("Pastelundia"));
    return !okienko.Id.isEmpty() && okienko.Ramka.bottom() + 1 == glowna.Ramka.top() && glowna.Ramka == przed.Ramka;
  })) << "the pair never stood together: " << x.ZapiszZrzut("poza-start").toStdString();
  ASSERT_TRUE(x.OtworzObraz(wejscie)) << "open dialog never shown";
  ASSERT_TRUE(SesjaX::Czekaj([&] {
    okienko = x.Okno(QStringLiteral("Okienko"));
    glowna = x.Okno(QStringLiteral("Pastelundia"));
    return Dopasowane(okienko, glowna, rysunek.size(), ekran);
  })) << x.ZapiszZrzut("poza-rozmiar").toStdString();
  const QSize widok = okienko.Klient.size();
  const QRgb lewy = KolorZPalety(x, glowna);
  ASSERT_NE(lewy, 0xFFFFFFu) << "the left preview did not take the palette colour";

  // The pair dragged right until the screen's edge cuts the white field in two.
  auto naEkranie = [&](int px, int py) {
    return okienko.Klient.topLeft() + QPoint(px * widok.width() / Szerokosc, py * widok.height() / Wysokosc);
  };
  // Dragged by its caption as a hand does: managers keep windows moved by a program on the screen.
  // Each step waits until the manager has moved the frame under the pointer (a busy manager that
  // sees the release first ends the drag where it had got to), not long where it holds the frame
  // at the screen's edge for a moment.
  auto przeciagnij = [&](int dx) {
    const QPoint start(glowna.Ramka.left() + 60, (glowna.Ramka.top() + glowna.Klient.top()) / 2);
    const int lewa0 = glowna.Ramka.left();
    x.Xdotool({"mousemove", "--sync", QString::number(start.x()), QString::number(start.y())});
    x.Xdotool({"mousedown", "1"});
    // A first small move starts the manager's drag.
    x.Xdotool({"mousemove", "--sync", QString::number(start.x() + (dx > 0 ? 10 : -10)), QString::number(start.y())});
    for (int i = 1; i <= 8; ++i) {
      x.Xdotool({"mousemove", "--sync", QString::number(start.x() + dx * i / 8), QString::number(start.y())});
      SesjaX::Czekaj([&] { return std::abs(x.Okno(QStringLiteral("Pastelundia")).Ramka.left() - (lewa0 + dx * i / 8)) <= 2; },
                     1500);
    }
    x.Xdotool({"mouseup", "1"});
  };
  // xfwm4 has now and then ended a long drag early (twice in CI runs, never here): the pointer is
  // then taken to the caption again and the drag goes on from where the pair stands.
  auto przeciagnijAz = [&](const std::function<int()>& reszta, const std::function<bool()>& gotowe) {
    for (int proba = 0; proba < 3; ++proba) {
      if (SesjaX::Czekaj(gotowe, proba ? 3000 : 0)) return true;
      przeciagnij(reszta());
    }
    return SesjaX::Czekaj(gotowe);
  };
  auto odswiez = [&] {
    glowna = x.Okno(QStringLiteral("Pastelundia"));
    okienko = x.Okno(QStringLiteral("Okienko"));
    return okienko.Ramka.bottom() + 1 == glowna.Ramka.top();
  };
  ASSERT_TRUE(przeciagnijAz([&] { return ekran.width() - naEkranie(Pole.center().x(), 0).x(); },
                            [&] {
                              return odswiez() && naEkranie(Pole.right(), 0).x() >= ekran.width() &&
                                     naEkranie(Pole.left(), 0).x() < ekran.width() - 40;
                            }))
      << "the pair was not dragged over the edge: " << x.ZapiszZrzut("poza-przesuniecie").toStdString();

  QImage wypelniony = rysunek;
  for (int y = Pole.top() + 2; y <= Pole.bottom() - 2; ++y)
    for (int x0 = Pole.left() + 2; x0 <= Pole.right() - 2; ++x0) wypelniony.setPixel(x0, y, lewy | 0xFF000000u);
  const QImage oczekiwany = Pomniejszony(wypelniony, widok);
  auto pokazuje = [&](const char* nazwa) {
    int rozne = 0;
    if (SesjaX::Czekaj([&] { return (rozne = Rozne(x.Zrzut(), okienko, oczekiwany, {glowna.Ramka})) == 0; }, 10000))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << rozne << " pixels differ; screenshot "
                                         << x.ZapiszZrzut(QStringLiteral("poza-") + nazwa).toStdString();
  };
  // The press on the field's part on the screen (the picture window made active first, as a
  // separate concern of the window managers' tests).
  x.Xdotool({"windowactivate", okienko.Id});
  SesjaX::Czekaj([&] { return x.AktywneOkno() == okienko.Id; }, 10000);
  x.Kliknij(naEkranie(Pole.left() + 40, Pole.center().y()), 1);
  x.Xdotool({"mousemove", "0", "0"});
  EXPECT_TRUE(pokazuje("na-ekranie"));

  // Back onto the screen: the part that was off it shows the fill too.
  ASSERT_TRUE(przeciagnijAz([&] { return ekran.width() - 120 - naEkranie(Pole.right(), 0).x(); },
                            [&] { return odswiez() && naEkranie(Pole.right(), 0).x() < ekran.width() - 20; }))
      << "the pair did not come back: " << x.ZapiszZrzut("poza-powrot").toStdString();
  EXPECT_TRUE(pokazuje("po-powrocie"));
}

INSTANTIATE_TEST_SUITE_P(Menedzery, ZmianaPozaEkranemE2E, ::testing::Values(TMenedzerOkien::Openbox, TMenedzerOkien::Xfwm4),
                         [](const ::testing::TestParamInfo<TMenedzerOkien>& i) { return NazwaMenedzera(i.param).toStdString(); });
