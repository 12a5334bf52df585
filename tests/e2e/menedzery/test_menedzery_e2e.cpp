// The program on real desktops: the same behaviours under openbox, xfwm4, mutter and GNOME's
// shell. Placement of the pair, a page that fits, minimising and restoring as one program, the
// picture window following a drag, the decorations the program asks for, hints after a fill, the
// cursor the server shows, and where the dialogs come up.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <sstream>

#include "Harness.h"
#include "Pasek.h"

#ifndef PASTELUNDIA_RAMKI_POMOCNIK
#define PASTELUNDIA_RAMKI_POMOCNIK "ramki_pomocnik"
#endif
#ifndef PASTELUNDIA_SOURCE_DIR
#define PASTELUNDIA_SOURCE_DIR "."
#endif

namespace {

const QString Pasek = QStringLiteral("Pastelundia");
const QString Okienko = QStringLiteral("Okienko");

struct TPara {
  TOknoX Glowna, Okienko;
};

std::ostream& operator<<(std::ostream& os, const QRect& r) {
  return os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

// The picture window's outer bottom on the toolbar's outer top, both centred on one line.
bool Stoi(const TPara& p) {
  return !p.Glowna.Id.isEmpty() && !p.Okienko.Id.isEmpty() && p.Okienko.Ramka.bottom() + 1 == p.Glowna.Ramka.top() &&
         p.Okienko.Ramka.left() == p.Glowna.Ramka.left() + p.Glowna.Ramka.width() / 2 - p.Okienko.Ramka.width() / 2;
}

TPara Para(const SesjaX& x) { return {x.Okno(Pasek), x.Okno(Okienko)}; }

// Waits until the pair stands one on the other and stays so for a few polls (the manager may
// still be framing a window); with `gdziekolwiek`, until both are there and keep still wherever
// they stand.
bool CzekajNaPare(const SesjaX& x, TPara& p, int ms = 30000, bool gdziekolwiek = false) {
  int stale = 0;
  TPara poprzednia;
  return SesjaX::Czekaj(
      [&] {
        p = Para(x);
        const bool stoi = gdziekolwiek ? !p.Glowna.Id.isEmpty() && !p.Okienko.Id.isEmpty() : Stoi(p);
        const bool tak = stoi && p.Glowna.Ramka == poprzednia.Glowna.Ramka && p.Okienko.Ramka == poprzednia.Okienko.Ramka;
        poprzednia = p;
        stale = tak ? stale + 1 : 0;
        return stale >= 4;
      },
      ms);
}

std::string Opis(const TPara& p) {
  std::ostringstream os;
  os << "toolbar client " << p.Glowna.Klient << " frame " << p.Glowna.Ramka << "; picture window client "
     << p.Okienko.Klient << " frame " << p.Okienko.Ramka;
  return os.str();
}

std::string Opis(const TOknoX& okno) {
  std::ostringstream os;
  os << "client " << okno.Klient << " frame " << okno.Ramka;
  return os.str();
}

class PulpitE2E : public ::testing::TestWithParam<TMenedzerOkien> {
 protected:
  void SetUp() override {
    const QString program = ProgramMenedzera(GetParam());
    if (QStandardPaths::findExecutable(program).isEmpty())
      POMIN_POZA_CI(program.toStdString() << " is not installed (scripts/deps.sh test installs it)");
  }
};

// The items of an ATOM property as xprop prints them.
QStringList Atomy(const QString& wydruk) {
  const auto rowna = wydruk.indexOf(QLatin1Char('='));
  if (rowna < 0) return {};
  QStringList wynik;
  for (const QString& a : wydruk.mid(rowna + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) wynik << a.trimmed();
  return wynik;
}

// _MOTIF_WM_HINTS as numbers: flags, functions, decorations.
QList<uint> Motif(const QString& wydruk) {
  QList<uint> wynik;
  for (const QString& a : Atomy(wydruk)) wynik << a.toUInt(nullptr, 16);
  return wynik;
}

// WM_NORMAL_HINTS' minimum and maximum sizes.
QSize Rozmiar(const QString& wydruk, const char* jaki) {
  const auto m = QRegularExpression(QStringLiteral("%1 size: (\\d+) by (\\d+)").arg(QLatin1String(jaki))).match(wydruk);
  return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
}

// The toolbar's caption: a point on it away from its buttons, where a drag takes the window.
QPoint Tytul(const TOknoX& glowna) {
  return QPoint(glowna.Ramka.left() + 80, glowna.Ramka.top() + (glowna.Klient.top() - glowna.Ramka.top()) / 2);
}

// Why the screen lacks a change at a point of a window (in its client area): what the screen
// shows there, whether the window itself holds the change (drawn, but not shown by the manager)
// or not (never drawn), whether the window has moved since its place was read, and whether the
// manager shows anyone's new pixels at all just now.
std::string NieWidac(const SesjaX& x, const TOknoX& okno, QPoint punkt, const std::function<bool(QRgb)>& zmieniony,
                     const QString& zrzut) {
  const QRgb trzyma = x.ZawartoscOkna(okno.Id).pixel(punkt) & 0xFFFFFFu;
  std::ostringstream os;
  os << std::hex << "the screen shows " << (x.Zrzut().pixel(okno.Klient.topLeft() + punkt) & 0xFFFFFFu)
     << ", the window holds " << trzyma << std::dec
     << (zmieniony(trzyma) ? " (drawn, not shown by the manager)" : " (never drawn)") << "; ";
  if (const QRect teraz = x.KlientOkna(okno.Id); teraz != okno.Klient)
    os << "the window has moved since: its client area was " << okno.Klient << ", is " << teraz << "; ";
  os << x.PokazujeZmiany()
     << "; " << x.ZapiszZrzut(zrzut).toStdString() << "\nthe manager's log ends:\n"
     << x.DziennikMenedzera(1500).toStdString();
  return os.str();
}

// Takes a palette colour for the left button; returns it as the left preview shows it (white when
// the preview never changed, and then in niePokazany why).
QRgb KolorLewy(const SesjaX& x, const TOknoX& glowna, std::string& niePokazany) {
  x.Kliknij(KomorkaPalety(glowna.Klient.topLeft(), 12, 1));
  const QPoint podglad = NaPasku({}, PasekWzorcowy::LewyPodglad, 10, 10);  // in the toolbar's client area
  QRgb kolor = 0xFFFFFFu;
  if (!SesjaX::Czekaj([&] { return (kolor = x.Zrzut().pixel(glowna.Klient.topLeft() + podglad) & 0xFFFFFFu) != 0xFFFFFFu; }))
    niePokazany = NieWidac(x, glowna, podglad, [](QRgb w) { return w != 0xFFFFFFu; }, QStringLiteral("podglad"));
  return kolor;
}

// A blank page of the size given, saved in the session's working folder; its path, empty when it
// cannot be saved.
QString BialaStrona(const SesjaX& x, QSize rozmiar, const QString& nazwa) {
  QImage strona(rozmiar, QImage::Format_RGB32);
  strona.fill(Qt::white);
  const QString plik = QDir(x.FolderRoboczy()).filePath(nazwa);
  return strona.save(plik) ? plik : QString();
}

}  // namespace

TEST_P(PulpitE2E, StartParaNaSrodkuEkranu) {
  SesjaX x(QSize(1280, 1024), 24, GetParam());
  x.Uruchom();
  TPara p;
  ASSERT_TRUE(CzekajNaPare(x, p)) << Opis(p) << "; " << x.ZapiszZrzut(QStringLiteral("start")).toStdString();
  x.ZapiszZrzut(QStringLiteral("start"));
  EXPECT_EQ(p.Glowna.Klient.size(), QSize(673, 97));
  EXPECT_EQ(p.Okienko.Klient.size(), QSize(312, 196));
  EXPECT_EQ(p.Glowna.Ramka.left(), 1280 / 2 - p.Glowna.Ramka.width() / 2) << Opis(p);
  EXPECT_EQ(p.Glowna.Ramka.top(), 1024 / 2 - p.Glowna.Ramka.height() / 2 + p.Okienko.Ramka.height() / 2) << Opis(p);
  // The toolbar's caption is its own: the picture window does not cover it.
  EXPECT_GT(p.Glowna.Klient.top(), p.Glowna.Ramka.top()) << "the toolbar has no caption: " << Opis(p);
  EXPECT_LE(p.Okienko.Ramka.bottom(), p.Glowna.Ramka.top()) << Opis(p);
}

// A page that fits is shown 1:1, the pair stands as at start, and a press fills the area under
// the pointer.
TEST_P(PulpitE2E, StronaKtoraSieMiesci) {
  SesjaX x(QSize(1280, 1024), 24, GetParam());
  QImage rysunek(800, 600, QImage::Format_RGB32);
  rysunek.fill(Qt::white);
  {
    QPainter p(&rysunek);
    p.fillRect(QRect(0, 298, 800, 4), Qt::black);  // two fields, above and below a line
    p.fillRect(QRect(100, 100, 50, 50), qRgb(200, 40, 40));
  }
  const QString plik = QDir(x.FolderRoboczy()).filePath(QStringLiteral("strona.png"));
  ASSERT_TRUE(rysunek.save(plik));
  x.Uruchom(QStringLiteral("en_US.UTF-8"));
  TPara p;
  ASSERT_TRUE(CzekajNaPare(x, p)) << Opis(p);
  ASSERT_TRUE(x.OtworzObraz(plik)) << "the open dialog never showed";
  ASSERT_TRUE(SesjaX::Czekaj([&] { return x.Okno(Okienko).Klient.size() == rysunek.size(); }))
      << "the picture window did not take the page's size: " << x.ZapiszZrzut(QStringLiteral("otwarta")).toStdString();
  ASSERT_TRUE(CzekajNaPare(x, p)) << Opis(p) << "; " << x.ZapiszZrzut(QStringLiteral("otwarta")).toStdString();
  const QRect obszar = x.ObszarRoboczy();
  EXPECT_TRUE(obszar.contains(p.Glowna.Ramka)) << Opis(p);
  const QPoint rog = p.Okienko.Klient.topLeft();
  ASSERT_TRUE(SesjaX::Czekaj([&] {
    const QImage z = x.Zrzut();
    return (z.pixel(rog + QPoint(120, 120)) & 0xFFFFFFu) == 0xC82828u && (z.pixel(rog + QPoint(10, 10)) & 0xFFFFFFu) == 0xFFFFFFu &&
           (z.pixel(rog + QPoint(400, 299)) & 0xFFFFFFu) == 0u;
  })) << "the page is not shown 1:1: " << x.ZapiszZrzut(QStringLiteral("strona")).toStdString();

  // A palette colour for the left button, then a press in the lower field.
  std::string niePokazany;
  const QRgb kolor = KolorLewy(x, p.Glowna, niePokazany);
  ASSERT_NE(kolor, 0xFFFFFFu) << "the left preview did not take the colour: " << niePokazany;
  x.Kliknij(rog + QPoint(400, 450));
  EXPECT_TRUE(SesjaX::Czekaj([&] {
    const QImage z = x.Zrzut();
    return (z.pixel(rog + QPoint(5, 595)) & 0xFFFFFFu) == kolor && (z.pixel(rog + QPoint(795, 305)) & 0xFFFFFFu) == kolor &&
           (z.pixel(rog + QPoint(10, 10)) & 0xFFFFFFu) == 0xFFFFFFu;
  })) << "the press did not fill the lower field alone (the window itself holds " << std::hex
      << (x.ZawartoscOkna(p.Okienko.Id).pixel(5, 595) & 0xFFFFFFu) << " where it should hold " << kolor << std::dec
      << "): " << x.ZapiszZrzut(QStringLiteral("wypelnienie")).toStdString();
}

// Pages larger than the room: on a 1280 x 1024 screen and on a 1366 x 768 laptop whose bottom
// 48 pixels a panel keeps, the pair lies inside the work area, the picture window shows the page
// at the largest size that fits (its shape kept within a pixel), and a press fills the cell of
// the page under the pointer.
TEST_P(PulpitE2E, StronyWiekszeNizEkran) {
  struct TPrzypadek {
    QSize Ekran;
    int Dok;
    QSize Strona;
  };
  for (const TPrzypadek& c : {TPrzypadek{{1280, 1024}, 0, {794, 1123}}, TPrzypadek{{1280, 1024}, 0, {4000, 3000}},
                              TPrzypadek{{1366, 768}, 48, {794, 1123}}, TPrzypadek{{1366, 768}, 48, {4000, 3000}},
                              TPrzypadek{{1366, 768}, 48, {800, 600}}}) {
    SCOPED_TRACE(QStringLiteral("%1x%2 dock %3, page %4x%5")
                     .arg(c.Ekran.width()).arg(c.Ekran.height()).arg(c.Dok).arg(c.Strona.width()).arg(c.Strona.height())
                     .toStdString());
    SesjaX x(c.Ekran, 24, GetParam(), c.Dok);
    // Cells of 40 pixels between black lines (thicker on big pages, so they survive the reduction).
    const int linia = std::max(1, c.Strona.width() / 400);
    QImage strona(c.Strona, QImage::Format_RGB32);
    strona.fill(Qt::white);
    {
      QPainter malarz(&strona);
      const int komorka = c.Strona.width() / 16;
      for (int i = komorka; i < c.Strona.width(); i += komorka) malarz.fillRect(i, 0, linia, c.Strona.height(), Qt::black);
      for (int i = komorka; i < c.Strona.height(); i += komorka) malarz.fillRect(0, i, c.Strona.width(), linia, Qt::black);
    }
    const QString plik = QDir(x.FolderRoboczy()).filePath(QStringLiteral("strona.png"));
    ASSERT_TRUE(strona.save(plik));
    x.Uruchom(QStringLiteral("en_US.UTF-8"));
    TPara p;
    ASSERT_TRUE(CzekajNaPare(x, p)) << Opis(p);
    const QRect obszar = x.ObszarRoboczy();
    // The dock's strip is off the work area (GNOME's top bar keeps one of its own at the top).
    ASSERT_EQ(obszar.bottom() + 1, c.Ekran.height() - c.Dok);
    ASSERT_TRUE(x.OtworzObraz(plik)) << "the open dialog never showed";
    // The largest size with the page's shape that lets the pair fit the work area.
    auto oczekiwany = [&](const TPara& teraz) {
      const QSize brzeg = teraz.Okienko.Ramka.size() - teraz.Okienko.Klient.size();
      const double skala = std::min({1.0, double(obszar.width() - brzeg.width()) / c.Strona.width(),
                                     double(obszar.height() - teraz.Glowna.Ramka.height() - brzeg.height()) / c.Strona.height()});
      return QSizeF(c.Strona) * skala;
    };
    const bool dopasowane = SesjaX::Czekaj([&] {
      if (!CzekajNaPare(x, p, 2000)) return false;
      const QSizeF cel = oczekiwany(p);
      return std::abs(p.Okienko.Klient.width() - cel.width()) <= 1.0 && std::abs(p.Okienko.Klient.height() - cel.height()) <= 1.0;
    }, 40000);
    const QSizeF cel = oczekiwany(p);
    ASSERT_TRUE(dopasowane) << "shown " << p.Okienko.Klient.width() << "x" << p.Okienko.Klient.height() << ", largest fitting "
                            << cel.width() << "x" << cel.height() << "; " << Opis(p) << "; "
                            << x.ZapiszZrzut(QStringLiteral("nie-miesci-sie")).toStdString();
    EXPECT_TRUE(obszar.contains(p.Glowna.Ramka)) << "the toolbar is out of reach: " << Opis(p);
    EXPECT_TRUE(obszar.contains(p.Okienko.Ramka)) << Opis(p);
    if (cel.width() >= c.Strona.width()) {
      EXPECT_EQ(p.Okienko.Klient.size(), c.Strona) << "a page that fits is shown 1:1";
    }
    x.ZapiszZrzut(QStringLiteral("strona-%1x%2-%3").arg(c.Strona.width()).arg(c.Strona.height()).arg(c.Ekran.width()));

    // A press in a cell fills that cell on the screen and leaves the one beside it white.
    std::string niePokazany;
    const QRgb kolor = KolorLewy(x, p.Glowna, niePokazany);
    ASSERT_NE(kolor, 0xFFFFFFu) << "the left preview did not take the colour: " << niePokazany;
    const double naEkran = double(p.Okienko.Klient.width()) / c.Strona.width();
    const int komorka = c.Strona.width() / 16;
    auto ekranu = [&](int sx, int sy) { return p.Okienko.Klient.topLeft() + QPoint(int(sx * naEkran), int(sy * naEkran)); };
    const QPoint nacisk = ekranu(komorka * 5 + komorka / 2, komorka * 3 + komorka / 2);
    const QPoint obok = ekranu(komorka * 6 + komorka / 2, komorka * 3 + komorka / 2);
    const QPoint rogKomorki = ekranu(komorka * 5 + komorka / 5, komorka * 3 + komorka / 5);
    x.Kliknij(nacisk);
    x.Xdotool({"mousemove", "0", "0"});
    EXPECT_TRUE(SesjaX::Czekaj([&] {
      const QImage z = x.Zrzut();
      return (z.pixel(nacisk) & 0xFFFFFFu) == kolor && (z.pixel(rogKomorki) & 0xFFFFFFu) == kolor &&
             (z.pixel(obok) & 0xFFFFFFu) == 0xFFFFFFu;
    })) << "the press did not fill its cell alone: " << x.ZapiszZrzut(QStringLiteral("wypelniona")).toStdString();
  }
}

// A press that changes much of the page reaches the window as one rectangle drawn, on a page at
// its own size and on a reduced one: a compositing manager repaints as soon as it sees the first
// of them, so a change sent in parts showed one part at once and the rest a frame later.
TEST_P(PulpitE2E, ZmianaJednymRysowaniem) {
  for (const QSize strona : {QSize(800, 600), QSize(4000, 3000)}) {
    SCOPED_TRACE(QStringLiteral("page %1x%2").arg(strona.width()).arg(strona.height()).toStdString());
    SesjaX x(QSize(1280, 1024), 24, GetParam());
    QImage obraz(strona, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    {
      // Two halves, above and below a line thick enough to survive the reduction.
      QPainter malarz(&obraz);
      const int grubosc = std::max(4, strona.width() / 200);
      malarz.fillRect(0, strona.height() / 2 - grubosc / 2, strona.width(), grubosc, Qt::black);
    }
    const QString plik = QDir(x.FolderRoboczy()).filePath(QStringLiteral("strona.png"));
    ASSERT_TRUE(obraz.save(plik));
    x.Uruchom(QStringLiteral("en_US.UTF-8"));
    TPara p;
    ASSERT_TRUE(CzekajNaPare(x, p)) << Opis(p);
    ASSERT_TRUE(x.OtworzObraz(plik)) << "the open dialog never showed";
    const double skala = std::min({1.0, 1280.0 / strona.width(), 1024.0 / strona.height()});
    ASSERT_TRUE(SesjaX::Czekaj(
        [&] {
          return CzekajNaPare(x, p, 2000) && std::abs(p.Okienko.Klient.width() - strona.width() * skala) <= strona.width() * skala / 4;
        },
        40000))
        << "the page was not shown: " << Opis(p);
    std::string niePokazany;
    const QRgb kolor = KolorLewy(x, p.Glowna, niePokazany);
    ASSERT_NE(kolor, 0xFFFFFFu) << "the left preview did not take the colour: " << niePokazany;
    const QRect klient = p.Okienko.Klient;
    const QPoint gora = klient.topLeft() + QPoint(klient.width() / 2, klient.height() / 4);
    const QPoint dol = klient.topLeft() + QPoint(klient.width() / 2, klient.height() * 3 / 4);
    const QPoint rogDolu = klient.bottomLeft() + QPoint(3, -3);
    x.SledzRysowanie(p.Okienko.Id);
    // The first press activates the window, which is drawn once more, whole, a moment later.
    x.Kliknij(gora);
    x.Xdotool({"mousemove", "0", "0"});
    ASSERT_TRUE(SesjaX::Czekaj([&] { return (x.Zrzut().pixel(gora) & 0xFFFFFFu) == kolor; }))
        << "the first press did not show: " << x.ZapiszZrzut(QStringLiteral("gora")).toStdString();
    ASSERT_TRUE(SesjaX::Czekaj(
        [&] {
          for (const QRect& r : x.Narysowane())
            if (r.size() == klient.size()) return true;
          return false;
        },
        10000))
        << "the window was not drawn whole after it became active";
    x.Kliknij(dol);
    x.Xdotool({"mousemove", "0", "0"});
    ASSERT_TRUE(SesjaX::Czekaj([&] {
      const QImage z = x.Zrzut();
      return (z.pixel(dol) & 0xFFFFFFu) == kolor && (z.pixel(rogDolu) & 0xFFFFFFu) == kolor;
    })) << "the second press did not show: " << x.ZapiszZrzut(QStringLiteral("dol")).toStdString();
    // The first rectangle larger than the pointer (without compositing the server draws its
    // cursor into the window too) holds the whole lower half.
    std::ostringstream opis;
    QRect pierwszy;
    for (const QRect& r : x.Narysowane()) {
      opis << " " << r;
      if (pierwszy.isNull() && r.width() > 64 && r.height() > 64) pierwszy = r;
    }
    EXPECT_TRUE(pierwszy.contains(QRect(0, klient.height() / 2 + 8, klient.width(), klient.height() / 2 - 8)))
        << "the lower half was drawn as:" << opis.str();
  }
}

// A child takes a colour on the toolbar and clicks the picture, over and over: each click lands on
// the window that is not active, and under a click-to-focus manager it is the click that activates
// it. Each shows at once: the colour in the preview, the fill in its cell. Where the screen does not
// show it, the message says whether the window itself holds it (drawn, but not shown by the
// manager) or not.
TEST_P(PulpitE2E, KlikniecieNieaktywnegoOkna) {
  SesjaX x(QSize(1366, 768), 24, GetParam(), 48);
  const QSize rozmiar(4000, 3000);
  const int komorka = rozmiar.width() / 16;
  QImage strona(rozmiar, QImage::Format_RGB32);
  strona.fill(Qt::white);
  {
    QPainter malarz(&strona);
    for (int i = komorka; i < rozmiar.width(); i += komorka) malarz.fillRect(i, 0, 10, rozmiar.height(), Qt::black);
    for (int i = komorka; i < rozmiar.height(); i += komorka) malarz.fillRect(0, i, rozmiar.width(), 10, Qt::black);
  }
  const QString plik = QDir(x.FolderRoboczy()).filePath(QStringLiteral("strona.png"));
  ASSERT_TRUE(strona.save(plik));
  x.Uruchom(QStringLiteral("en_US.UTF-8"));
  TPara p;
  ASSERT_TRUE(CzekajNaPare(x, p)) << Opis(p);
  const QSize start = p.Okienko.Klient.size();
  ASSERT_TRUE(x.OtworzObraz(plik)) << "the open dialog never showed";
  ASSERT_TRUE(SesjaX::Czekaj([&] { return CzekajNaPare(x, p, 2000) && p.Okienko.Klient.size() != start; }, 40000))
      << "the page was not shown: " << Opis(p);
  const double naEkran = double(p.Okienko.Klient.width()) / rozmiar.width();
  auto wOknie = [&](int kolumna, int wiersz) {
    return QPoint(int((kolumna * komorka + komorka / 2) * naEkran), int((wiersz * komorka + komorka / 2) * naEkran));
  };
  const QPoint podglad = NaPasku(p.Glowna.Klient.topLeft(), PasekWzorcowy::LewyPodglad, 10, 10);
  const QPoint podgladWOknie = podglad - p.Glowna.Klient.topLeft();
  // Two colours taken in turn, so that each click changes the preview.
  const int kolumny[] = {12, 3};
  QRgb poprzedni = 0xFFFFFFu;
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    x.Kliknij(KomorkaPalety(p.Glowna.Klient.topLeft(), kolumny[i % 2], 1));
    QRgb kolor = poprzedni;
    ASSERT_TRUE(SesjaX::Czekaj([&] { return (kolor = x.Zrzut().pixel(podglad) & 0xFFFFFFu) != poprzedni; }, 10000))
        << "the colour taken does not show in the preview: "
        << NieWidac(x, p.Glowna, podgladWOknie, [&](QRgb w) { return w != poprzedni; }, QStringLiteral("podglad-%1").arg(i));
    poprzedni = kolor;
    ASSERT_TRUE(SesjaX::Czekaj([&] { return x.AktywneOkno() == p.Glowna.Id; }, 10000)) << "the toolbar did not become active";
    const QPoint punkt = wOknie(1 + (2 * i) % 14, 1 + (i % 5) * 2);  // a white cell of its own each time
    x.Kliknij(p.Okienko.Klient.topLeft() + punkt);
    x.Xdotool({"mousemove", "0", "0"});
    EXPECT_TRUE(SesjaX::Czekaj([&] { return (x.Zrzut().pixel(p.Okienko.Klient.topLeft() + punkt) & 0xFFFFFFu) == kolor; }, 10000))
        << "the press on the picture window does not show: "
        << NieWidac(x, p.Okienko, punkt, [&](QRgb w) { return w == kolor; }, QStringLiteral("nacisk-%1").arg(i));
    ASSERT_TRUE(SesjaX::Czekaj([&] { return x.AktywneOkno() == p.Okienko.Id; }, 10000))
        << "the picture window did not become active";
  }
}

// The colour taken right after the open dialog closes shows at once, page after page: GNOME's
// shell dims the toolbar while a dialog attached to it is open, and lifts the dim as it closes.
TEST_P(PulpitE2E, PodgladPoOknieOtwierania) {
  SesjaX x(QSize(1280, 1024), 24, GetParam());
  const QString plik = BialaStrona(x, QSize(800, 600), QStringLiteral("strona.png"));
  ASSERT_FALSE(plik.isEmpty());
  x.Uruchom(QStringLiteral("en_US.UTF-8"));
  TPara p;
  ASSERT_TRUE(CzekajNaPare(x, p)) << Opis(p);
  const int kolumny[] = {12, 3};
  QRgb poprzedni = 0xFFFFFFu;
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(x.OtworzObraz(plik)) << "the open dialog never showed";
    ASSERT_TRUE(SesjaX::Czekaj([&] { return x.Okno(QStringLiteral("Open")).Id.isEmpty(); })) << "the open dialog stayed";
    // The first page moves the pair: the toolbar's place is read once it stands.
    ASSERT_TRUE(CzekajNaPare(x, p)) << Opis(p);
    const QPoint podglad = NaPasku(p.Glowna.Klient.topLeft(), PasekWzorcowy::LewyPodglad, 10, 10);
    x.Kliknij(KomorkaPalety(p.Glowna.Klient.topLeft(), kolumny[i % 2], 1));
    QRgb kolor = poprzedni;
    QElapsedTimer zegar;
    zegar.start();
    auto widac = [&] { return (kolor = x.Zrzut().pixel(podglad) & 0xFFFFFFu) != poprzedni; };
    if (!SesjaX::Czekaj(widac, 10000)) {
      const std::string dlaczego = NieWidac(x, p.Glowna, podglad - p.Glowna.Klient.topLeft(),
                                            [&](QRgb w) { return w != poprzedni; }, QStringLiteral("podglad-%1").arg(i));
      // How long the manager holds it back, if it shows it at all.
      const bool pozniej = SesjaX::Czekaj(widac, 30000);
      ADD_FAILURE() << "the colour taken does not show within 10 s ("
                    << (pozniej ? "shown " + std::to_string(zegar.elapsed()) + " ms after the click" : std::string("nor within 40 s"))
                    << "): " << dlaczego;
    }
    poprzedni = kolor;
  }
}

// A manager that pauses while a page opens (a busy desktop) leaves the pair where it belongs:
// the program's asks for the two windows' places wait unanswered meanwhile, and an unanswered ask
// is no refusal. The pair ends where the same page put it without the pause.
TEST_P(PulpitE2E, PrzerwaMenedzeraPrzyOtwieraniu) {
  SesjaX x(QSize(1280, 1024), 24, GetParam());
  const QString szeroka = BialaStrona(x, QSize(800, 600), QStringLiteral("szeroka.png"));
  const QString waska = BialaStrona(x, QSize(400, 700), QStringLiteral("waska.png"));
  ASSERT_FALSE(szeroka.isEmpty() || waska.isEmpty());
  x.Uruchom(QStringLiteral("en_US.UTF-8"));
  TPara p;
  ASSERT_TRUE(CzekajNaPare(x, p)) << Opis(p);
  auto otwarta = [&](QSize rozmiar) {
    return SesjaX::Czekaj([&] { return CzekajNaPare(x, p, 2000) && p.Okienko.Klient.size() == rozmiar; }, 40000);
  };
  ASSERT_TRUE(x.OtworzObraz(szeroka)) << "the open dialog never showed";
  ASSERT_TRUE(otwarta(QSize(800, 600))) << Opis(p);
  const TPara bezPrzerwy = p;
  ASSERT_TRUE(x.OtworzObraz(waska)) << "the open dialog never showed";
  ASSERT_TRUE(otwarta(QSize(400, 700))) << Opis(p);

  // The wide page again, with the manager held from the Return that opens it until a second later.
  x.Kliknij(SrodekPrzycisku(p.Glowna, PasekWzorcowy::Otworz.Lewo, PasekWzorcowy::Otworz.Gora));
  const TOknoX dialog = x.CzekajNaOkno(QStringLiteral("Open"));
  ASSERT_FALSE(dialog.Id.isEmpty()) << "the open dialog never showed";
  ASSERT_TRUE(SesjaX::Czekaj([&] { return x.AktywneOkno() == dialog.Id; })) << "the open dialog did not become active";
  x.Pisz(szeroka);
  x.WstrzymajMenedzera(true);
  x.Klawisz(QStringLiteral("Return"));
  QThread::msleep(1000);
  x.WstrzymajMenedzera(false);
  ASSERT_TRUE(otwarta(QSize(800, 600))) << Opis(p);
  // And it stays there once the program has checked the places the manager gave (a refusal
  // would move the toolbar within a second).
  QThread::msleep(2000);
  ASSERT_TRUE(CzekajNaPare(x, p)) << Opis(p);
  EXPECT_EQ(p.Glowna.Ramka, bezPrzerwy.Glowna.Ramka) << Opis(p) << "; without the pause: " << Opis(bezPrzerwy);
  EXPECT_EQ(p.Okienko.Ramka, bezPrzerwy.Okienko.Ramka) << Opis(p) << "; without the pause: " << Opis(bezPrzerwy);
  x.ZapiszZrzut(QStringLiteral("po-przerwie"));
}

// Minimising the toolbar takes the picture window with it; restoring brings both back where
// they were.
TEST_P(PulpitE2E, MinimalizacjaIPrzywrocenie) {
  SesjaX x(QSize(1280, 1024), 24, GetParam());
  x.Uruchom();
  TPara przed;
  ASSERT_TRUE(CzekajNaPare(x, przed)) << Opis(przed);
  x.Xdotool({"windowminimize", przed.Glowna.Id});
  ASSERT_TRUE(SesjaX::Czekaj([&] { return x.Zminimalizowane(Pasek) && x.Okno(Okienko).Id.isEmpty(); }))
      << "the picture window stayed on the screen: " << x.ZapiszZrzut(QStringLiteral("zminimalizowane")).toStdString();
  x.ZapiszZrzut(QStringLiteral("zminimalizowane"));
  x.Xdotool({"windowactivate", przed.Glowna.Id});
  TPara po;
  ASSERT_TRUE(CzekajNaPare(x, po)) << Opis(po) << "; " << x.ZapiszZrzut(QStringLiteral("przywrocone")).toStdString();
  EXPECT_EQ(po.Glowna.Ramka, przed.Glowna.Ramka) << Opis(po);
  EXPECT_EQ(po.Okienko.Ramka, przed.Okienko.Ramka) << Opis(po);
  EXPECT_FALSE(x.Zminimalizowane(Okienko));
}

// With the text dialog open, the three go and come back together, the dialog on top and still
// modal; minimising the dialog itself (where the manager offers it) minimises the program.
TEST_P(PulpitE2E, MinimalizacjaZOtwartymDialogiem) {
  SesjaX x(QSize(1280, 1024), 24, GetParam());
  x.Uruchom();
  TPara przed;
  ASSERT_TRUE(CzekajNaPare(x, przed)) << Opis(przed);
  const QString dialogTytul = QStringLiteral("Wstaw tekst");
  x.Kliknij(SrodekNaPasku(przed.Glowna.Klient.topLeft(), PasekWzorcowy::WstawTekst));
  TOknoX dialog = x.CzekajNaOkno(dialogTytul);
  ASSERT_FALSE(dialog.Id.isEmpty()) << "the text dialog never showed";
  ASSERT_TRUE(SesjaX::Czekaj([&] { return x.AktywneOkno() == dialog.Id; }));
  const QRect miejsceDialogu = x.Okno(dialogTytul).Ramka;

  auto przywrocone = [&](const char* nazwa) {
    TPara po;
    EXPECT_TRUE(CzekajNaPare(x, po)) << nazwa << ": " << Opis(po);
    EXPECT_EQ(po.Glowna.Ramka, przed.Glowna.Ramka) << nazwa;
    EXPECT_TRUE(SesjaX::Czekaj([&] {
      const TOknoX d = x.Okno(dialogTytul);
      return d.Ramka == miejsceDialogu && x.AktywneOkno() == d.Id;
    })) << nazwa << ": the dialog is not back on top where it was; "
        << x.ZapiszZrzut(QString::fromLatin1(nazwa)).toStdString();
    // GNOME would pin a dialog in that state to the toolbar: there the program alone keeps it
    // modal (the click below).
    EXPECT_EQ(Atomy(x.Wlasciwosc(x.Okno(dialogTytul).Id, QStringLiteral("_NET_WM_STATE")))
                  .contains(QStringLiteral("_NET_WM_STATE_MODAL")),
              GetParam() != TMenedzerOkien::Gnome);
  };

  x.Xdotool({"windowminimize", przed.Glowna.Id});
  ASSERT_TRUE(SesjaX::Czekaj([&] {
    return x.Zminimalizowane(Pasek) && x.Okno(Okienko).Id.isEmpty() && x.Okno(dialogTytul).Id.isEmpty();
  })) << "a window stayed on the screen: " << x.ZapiszZrzut(QStringLiteral("bez-paska")).toStdString();
  x.Xdotool({"windowactivate", przed.Glowna.Id});
  przywrocone("po-pasku");

  const bool mozna = Atomy(x.Wlasciwosc(dialog.Id, QStringLiteral("_NET_WM_ALLOWED_ACTIONS")))
                         .contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE"));
  if (mozna) {
    x.Xdotool({"windowminimize", dialog.Id});
    ASSERT_TRUE(SesjaX::Czekaj([&] {
      return x.Zminimalizowane(Pasek) && x.Okno(Okienko).Id.isEmpty() && x.Okno(dialogTytul).Id.isEmpty();
    })) << "minimising the dialog stranded a window: " << x.ZapiszZrzut(QStringLiteral("bez-dialogu")).toStdString();
    x.Xdotool({"windowactivate", przed.Glowna.Id});
    przywrocone("po-dialogu");
  } else {
    std::cout << NazwaMenedzera(GetParam()).toStdString() << " offers no minimise for the text dialog\n";
  }

  // Still modal: a click on the toolbar's About button opens nothing, so Cancel closes the
  // dialog and nothing else is left open.
  x.Kliknij(SrodekNaPasku(x.Okno(Pasek).Klient.topLeft(), PasekWzorcowy::Informacje));
  dialog = x.Okno(dialogTytul);
  x.Kliknij(dialog.Klient.topLeft() + QPoint(209 + 28, 136 + 10));
  ASSERT_TRUE(SesjaX::Czekaj([&] { return x.Okno(dialogTytul).Id.isEmpty(); })) << "Cancel did not close the dialog";
  EXPECT_TRUE(x.Okno(QStringLiteral("Informacje")).Id.isEmpty()) << "the toolbar took a click under the modal dialog";
}

// The picture window follows the toolbar during a drag of its caption, before the button is
// released: at each step the toolbar's frame moves under the pointer, and the picture window,
// read from the X server, must come to stand on it again before the next step. xfwm4 and mutter
// send move notices during a drag; openbox sends none until the release, and the program follows
// the toolbar's frame there. After the release the pair stands together under every manager.
TEST_P(PulpitE2E, PrzeciaganieGlownej) {
  // Each wait has a short bound: the program follows within a frame or two, and a bound of many
  // seconds would let a later correction pass for following.
  constexpr int KrokMs = 3000;
  SesjaX x(QSize(1280, 1024), 24, GetParam());
  x.Uruchom();
  TPara p;
  ASSERT_TRUE(CzekajNaPare(x, p)) << Opis(p);
  const QPoint start = Tytul(p.Glowna);
  const QPoint ramka0 = p.Glowna.Ramka.topLeft();
  QFile dziennik(QDir(x.FolderPlikow()).filePath(QStringLiteral("przeciaganie.log")));
  ASSERT_TRUE(dziennik.open(QIODevice::WriteOnly | QIODevice::Text));
  QTextStream log(&dziennik);
  log << NazwaMenedzera(GetParam()) << ": dragging the toolbar's caption from " << start.x() << "," << start.y() << "\n";
  x.SledzRuchy(p.Glowna.Id);
  x.Xdotool({"mousemove", "--sync", QString::number(start.x()), QString::number(start.y())});
  x.Xdotool({"mousedown", "1"});
  const QPoint krok(-23, -17);
  QPoint ramkaPaska = p.Glowna.Ramka.topLeft(), ramkaOkienka = p.Okienko.Ramka.topLeft();
  int poszla = 0, nadazyla = 0;
  QStringList nieNadazyla;
  // GNOME's shell starts no drag from a press on the caption for a few seconds after the windows
  // come up (gnome-shell 43: about half the runs when pressed at once, none after three seconds);
  // a person presses again, and so does the test while the first steps take nothing.
  QElapsedTimer odPierwszego;
  odPierwszego.start();
  for (int i = 1; i <= 8; ++i) {
    const QPoint cel = start + krok * i;
    x.Xdotool({"mousemove", "--sync", QString::number(cel.x()), QString::number(cel.y())});
    TPara teraz;
    // The toolbar's frame moves under the pointer (once past the manager's drag threshold).
    const bool ruszyla = SesjaX::Czekaj([&] { return (teraz = Para(x)).Glowna.Ramka.topLeft() != ramkaPaska; }, KrokMs);
    // Two steps are past every manager's drag threshold.
    if (i == 2 && !ruszyla && poszla == 0 && odPierwszego.elapsed() < 15000) {
      log << "the first two steps took nothing: pressing again\n";
      x.Xdotool({"mouseup", "1"});
      x.Xdotool({"mousemove", "--sync", QString::number(start.x()), QString::number(start.y())});
      x.Xdotool({"mousedown", "1"});
      x.Ruchy();
      nieNadazyla.clear();
      i = 0;
      continue;
    }
    const QList<QPoint> ruchy = x.Ruchy();
    bool stoi = Stoi(teraz);
    if (ruszyla) {
      ++poszla;
      stoi = SesjaX::Czekaj([&] { return Stoi(teraz = Para(x)); }, KrokMs);
      if (stoi && teraz.Okienko.Ramka.topLeft() != ramkaOkienka) ++nadazyla;
      else nieNadazyla << QString::number(i);
    }
    log << "step " << i << " pointer " << cel.x() << "," << cel.y() << "; toolbar frame " << teraz.Glowna.Ramka.x() << ","
        << teraz.Glowna.Ramka.y() << (ruszyla ? "" : " (not moved)") << "; notifications " << ruchy.size();
    for (const QPoint& r : ruchy) log << " (" << r.x() << "," << r.y() << ")";
    log << "; picture frame " << teraz.Okienko.Ramka.x() << "," << teraz.Okienko.Ramka.y()
        << (stoi ? " on the toolbar" : " NOT on the toolbar") << "\n";
    ramkaPaska = teraz.Glowna.Ramka.topLeft();
    ramkaOkienka = teraz.Okienko.Ramka.topLeft();
  }
  x.ZapiszZrzut(QStringLiteral("w-trakcie"));
  x.Xdotool({"mouseup", "1"});
  const bool poPuszczeniu = CzekajNaPare(x, p);
  log << "after release: " << x.Ruchy().size() << " notifications; " << QString::fromStdString(Opis(p)) << "\n";
  log << "steps the toolbar moved: " << poszla << " of 8; the picture window followed in " << nadazyla << "\n";
  log.flush();
  QFile wydruk(dziennik.fileName());
  wydruk.open(QIODevice::ReadOnly);
  std::cout << wydruk.readAll().toStdString();
  EXPECT_GE(poszla, 7) << "the drag did not move the toolbar";
  EXPECT_TRUE(nieNadazyla.isEmpty()) << "the picture window did not follow the toolbar during the drag at steps "
                                     << nieNadazyla.join(", ").toStdString();
  EXPECT_TRUE(poPuszczeniu) << Opis(p);
  EXPECT_NE(p.Glowna.Ramka.topLeft(), ramka0) << "the toolbar is back where it was";
}

// The pair moves as one at the screen's edges. With a page that fills the work area's height, the
// toolbar is dragged up by its caption by 48 pixels, so that the picture window would go above
// the screen. Where the manager keeps the picture window on the screen (mutter), the toolbar goes
// back under it once the button is up; where the manager lets it go off the screen (openbox),
// nothing changes after the release. Either way the pair stands together, the picture window off
// the toolbar's caption, and the toolbar's column is the one the drag left it in.
TEST_P(PulpitE2E, PrzeciaganieDoKrawedzi) {
  SesjaX x(QSize(1280, 1024), 24, GetParam());
  const QString plik = BialaStrona(x, QSize(800, 1000), QStringLiteral("wysoka.png"));
  ASSERT_FALSE(plik.isEmpty());
  x.Uruchom(QStringLiteral("en_US.UTF-8"));
  TPara p;
  ASSERT_TRUE(CzekajNaPare(x, p)) << Opis(p);
  ASSERT_TRUE(x.OtworzObraz(plik)) << "the open dialog never showed";
  const QRect obszar = x.ObszarRoboczy();
  // The page fills the height: the pair reaches from the work area's top to its bottom.
  const bool wypelnia = SesjaX::Czekaj([&] {
    return CzekajNaPare(x, p, 2000) && p.Okienko.Ramka.top() == obszar.top() && p.Glowna.Ramka.bottom() == obszar.bottom();
  }, 40000);
  std::ostringstream opisObszaru;
  opisObszaru << obszar;
  ASSERT_TRUE(wypelnia) << "the pair does not fill the height of " << opisObszaru.str() << ": " << Opis(p) << "; "
                        << x.ZapiszZrzut(QStringLiteral("otwarta")).toStdString();
  ASSERT_GT(p.Glowna.Klient.top(), p.Glowna.Ramka.top()) << "the toolbar has no caption: " << Opis(p);

  const QPoint start = Tytul(p.Glowna);
  const QRect przed = p.Glowna.Ramka;
  x.Xdotool({"mousemove", "--sync", QString::number(start.x()), QString::number(start.y())});
  x.Xdotool({"mousedown", "1"});
  for (int i = 1; i <= 6; ++i)
    x.Xdotool({"mousemove", "--sync", QString::number(start.x()), QString::number(start.y() - 8 * i)});
  // The toolbar's frame follows the pointer up (a manager's drag threshold may keep a few pixels)
  // and stands still before the button is let go.
  TPara wTrakcie;
  QRect poprzednia;
  int stale = 0;
  const bool podniesiona = SesjaX::Czekaj([&] {
    wTrakcie = Para(x);
    stale = wTrakcie.Glowna.Ramka == poprzednia ? stale + 1 : 0;
    poprzednia = wTrakcie.Glowna.Ramka;
    return wTrakcie.Glowna.Ramka.top() <= przed.top() - 40 && stale >= 4;
  }, 5000);
  const QRect puszczona = wTrakcie.Glowna.Ramka;
  x.ZapiszZrzut(QStringLiteral("krawedz-w-trakcie"));
  x.Xdotool({"mouseup", "1"});
  ASSERT_TRUE(podniesiona) << "the drag did not take the toolbar up: " << Opis(wTrakcie);

  const bool razem = SesjaX::Czekaj([&] { return CzekajNaPare(x, p, 2000) && ParaRazem(p.Okienko, p.Glowna); }, 20000);
  const std::string zrzut = x.ZapiszZrzut(QStringLiteral("krawedz-po")).toStdString();
  std::cout << NazwaMenedzera(GetParam()).toStdString() << ": toolbar frame before " << przed << ", at release "
            << puszczona << "; after: " << Opis(p) << "\n";
  ASSERT_TRUE(razem) << "the pair came apart: " << Opis(p) << "; " << zrzut;
  const QRect tytul(p.Glowna.Ramka.left(), p.Glowna.Ramka.top(), p.Glowna.Ramka.width(),
                    p.Glowna.Klient.top() - p.Glowna.Ramka.top());
  EXPECT_FALSE(p.Okienko.Ramka.intersects(tytul)) << "the picture window covers the caption: " << Opis(p) << "; " << zrzut;
  EXPECT_EQ(p.Glowna.Ramka.left(), puszczona.left()) << Opis(p);
  if (p.Okienko.Ramka.top() < obszar.top()) {
    EXPECT_EQ(p.Glowna.Ramka, puszczona) << "the manager lets the picture window off the screen, yet the toolbar moved";
  } else {
    EXPECT_EQ(p.Okienko.Ramka.top(), obszar.top()) << "kept on the screen, but not at its edge: " << Opis(p);
  }
}

// The frame watcher (desktop/CzekanieNaRamki) on a window of its own: it is called back with
// the frame the manager publishes and stops waiting once that frame is known, long before its own
// time limit; so too for a window that asks for no decorations, whose frame is nothing at all.
TEST_P(PulpitE2E, RamkiZnaneBezCzekania) {
  for (const QString& rodzaj : {QStringLiteral("z"), QStringLiteral("bez")}) {
    SCOPED_TRACE(rodzaj.toStdString());
    SesjaX x(QSize(1280, 1024), 24, GetParam());
    const QString plik = QDir(x.FolderPlikow()).filePath(QStringLiteral("ramki-%1.txt").arg(rodzaj));
    x.UruchomProgram(QStringLiteral(PASTELUNDIA_RAMKI_POMOCNIK), QStringLiteral("en_US.UTF-8"),
                     {QStringLiteral("PASTELUNDIA_RAMKI=") + rodzaj, QStringLiteral("PASTELUNDIA_RAMKI_PLIK=") + plik});
    QStringList wiersze;
    auto przeczytane = [&] {
      QFile f(plik);
      wiersze = f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                             : QStringList();
      return wiersze.contains(QStringLiteral("koniec")) || wiersze.contains(QStringLiteral("czeka"));
    };
    ASSERT_TRUE(SesjaX::Czekaj(przeczytane, 30000)) << "the helper never said whether it waits: " << wiersze.join("; ").toStdString();
    EXPECT_TRUE(wiersze.contains(QStringLiteral("koniec"))) << "still waiting for a known frame: " << wiersze.join("; ").toStdString();
    const TOknoX okno = x.CzekajNaOkno(QStringLiteral("Ramki"));
    ASSERT_FALSE(okno.Id.isEmpty());
    const QMargins naSerwerze(okno.Klient.left() - okno.Ramka.left(), okno.Klient.top() - okno.Ramka.top(),
                              okno.Ramka.right() - okno.Klient.right(), okno.Ramka.bottom() - okno.Klient.bottom());
    QString ostatnia;
    for (const QString& w : wiersze) {
      if (w == QLatin1String("koniec")) break;
      if (w.startsWith(QLatin1String("ramka "))) ostatnia = w;
    }
    EXPECT_EQ(ostatnia.toStdString(), QStringLiteral("ramka %1 %2 %3 %4")
                                          .arg(naSerwerze.left()).arg(naSerwerze.top()).arg(naSerwerze.right()).arg(naSerwerze.bottom())
                                          .toStdString())
        << "the last frame called back is not the one the manager published: " << wiersze.join("; ").toStdString();
    if (rodzaj == QLatin1String("bez")) {
      EXPECT_TRUE(naSerwerze.isNull()) << "the case is not the unframed one here: the manager framed the window";
    } else {
      EXPECT_GT(naSerwerze.top(), 0) << "the case is not the framed one here: no caption";
    }
  }
}

// What the program asks of the manager, and what the manager then shows.
TEST_P(PulpitE2E, Dekoracje) {
  SesjaX x(QSize(1280, 1024), 24, GetParam());
  x.Uruchom();
  TPara p;
  ASSERT_TRUE(CzekajNaPare(x, p)) << Opis(p);
  // The toolbar: caption, system menu, minimise and close; moved, never resized or maximised.
  const auto motifPaska = Motif(x.Wlasciwosc(p.Glowna.Id, QStringLiteral("_MOTIF_WM_HINTS")));
  ASSERT_GE(motifPaska.size(), 3);
  EXPECT_EQ(motifPaska[1], 0x2cu) << "functions: move, minimise, close";
  EXPECT_EQ(motifPaska[2], 0x3au) << "decorations: border, title, menu, minimise";
  EXPECT_EQ(Atomy(x.Wlasciwosc(p.Glowna.Id, QStringLiteral("_NET_WM_WINDOW_TYPE"))),
            QStringList{QStringLiteral("_NET_WM_WINDOW_TYPE_NORMAL")});
  const QString rozmiaryPaska = x.Wlasciwosc(p.Glowna.Id, QStringLiteral("WM_NORMAL_HINTS"));
  EXPECT_EQ(Rozmiar(rozmiaryPaska, "minimum"), QSize(673, 97));
  EXPECT_EQ(Rozmiar(rozmiaryPaska, "maximum"), QSize(673, 97));
  const QStringList akcjePaska = Atomy(x.Wlasciwosc(p.Glowna.Id, QStringLiteral("_NET_WM_ALLOWED_ACTIONS")));
  for (const char* jest : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MOVE"})
    EXPECT_TRUE(akcjePaska.contains(QLatin1String(jest))) << jest;
  for (const char* niema : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
    EXPECT_FALSE(akcjePaska.contains(QLatin1String(niema))) << niema;

  // The picture window: transient for the toolbar, a border without a caption (none at all where
  // the manager cannot draw a border alone), nothing but the program's moves.
  const auto motifOkienka = Motif(x.Wlasciwosc(p.Okienko.Id, QStringLiteral("_MOTIF_WM_HINTS")));
  ASSERT_GE(motifOkienka.size(), 3);
  EXPECT_EQ(motifOkienka[1], 0x4u);
  EXPECT_TRUE(motifOkienka[2] == 0x2u || motifOkienka[2] == 0u) << motifOkienka[2];
  EXPECT_TRUE(x.Wlasciwosc(p.Okienko.Id, QStringLiteral("WM_TRANSIENT_FOR"))
                  .endsWith(QStringLiteral("0x%1").arg(p.Glowna.Id.toULong(), 0, 16)));
  const QMargins brzegOkienka(p.Okienko.Klient.left() - p.Okienko.Ramka.left(), p.Okienko.Klient.top() - p.Okienko.Ramka.top(),
                              p.Okienko.Ramka.right() - p.Okienko.Klient.right(),
                              p.Okienko.Ramka.bottom() - p.Okienko.Klient.bottom());
  EXPECT_EQ(brzegOkienka.top(), brzegOkienka.bottom()) << "the picture window has a caption";
  EXPECT_EQ(brzegOkienka.left(), brzegOkienka.right());
  // Its size is the program's alone: equal minimum and maximum, so no manager offers to resize or
  // maximise it.
  const QString rozmiaryOkienka = x.Wlasciwosc(p.Okienko.Id, QStringLiteral("WM_NORMAL_HINTS"));
  EXPECT_EQ(Rozmiar(rozmiaryOkienka, "minimum"), p.Okienko.Klient.size()) << rozmiaryOkienka.toStdString();
  EXPECT_EQ(Rozmiar(rozmiaryOkienka, "maximum"), p.Okienko.Klient.size()) << rozmiaryOkienka.toStdString();
  const QStringList akcjeOkienka = Atomy(x.Wlasciwosc(p.Okienko.Id, QStringLiteral("_NET_WM_ALLOWED_ACTIONS")));
  for (const char* niema : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
    EXPECT_FALSE(akcjeOkienka.contains(QLatin1String(niema))) << niema;
  std::cout << NazwaMenedzera(GetParam()).toStdString() << ": picture window border " << brzegOkienka.top()
            << " px, toolbar caption " << p.Glowna.Klient.top() - p.Glowna.Ramka.top() << " px\n";

  // The two dialogs: a caption without buttons, fixed size, transient for the toolbar.
  struct TDialog {
    PasekWzorcowy::TMiejsce Przycisk;
    QString Tytul;
    QSize Rozmiar;
    QPoint Zamknij;
  };
  for (const TDialog& d : {TDialog{PasekWzorcowy::WstawTekst, QStringLiteral("Wstaw tekst"), {385, 164}, {209 + 28, 136 + 10}},
                           TDialog{PasekWzorcowy::Informacje, QStringLiteral("Informacje"), {257, 279}, {8 + 40, 250 + 12}}}) {
    SCOPED_TRACE(d.Tytul.toStdString());
    x.Kliknij(SrodekNaPasku(x.Okno(Pasek).Klient.topLeft(), d.Przycisk));
    const TOknoX okno = x.CzekajNaOkno(d.Tytul);
    ASSERT_FALSE(okno.Id.isEmpty());
    TOknoX oprawione;
    ASSERT_TRUE(SesjaX::Czekaj([&] { return (oprawione = x.Okno(d.Tytul)).Ramka != oprawione.Klient; }));
    x.ZapiszZrzut(d.Tytul);
    const auto motif = Motif(x.Wlasciwosc(okno.Id, QStringLiteral("_MOTIF_WM_HINTS")));
    ASSERT_GE(motif.size(), 3);
    EXPECT_EQ(motif[1], 0x4u) << "functions: move only";
    EXPECT_EQ(motif[2], 0xau) << "decorations: border and title";
    EXPECT_TRUE(Atomy(x.Wlasciwosc(okno.Id, QStringLiteral("_NET_WM_WINDOW_TYPE")))
                    .contains(QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG")));
    EXPECT_TRUE(x.Wlasciwosc(okno.Id, QStringLiteral("WM_TRANSIENT_FOR")).endsWith(QStringLiteral("0x%1").arg(p.Glowna.Id.toULong(), 0, 16)));
    const QString rozmiary = x.Wlasciwosc(okno.Id, QStringLiteral("WM_NORMAL_HINTS"));
    EXPECT_EQ(Rozmiar(rozmiary, "minimum"), d.Rozmiar);
    EXPECT_EQ(Rozmiar(rozmiary, "maximum"), d.Rozmiar);
    EXPECT_GT(oprawione.Klient.top() - oprawione.Ramka.top(), oprawione.Ramka.bottom() - oprawione.Klient.bottom())
        << "the dialog has no caption";
    const QStringList akcje = Atomy(x.Wlasciwosc(okno.Id, QStringLiteral("_NET_WM_ALLOWED_ACTIONS")));
    for (const char* niema : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
      EXPECT_FALSE(akcje.contains(QLatin1String(niema))) << niema;
    std::cout << NazwaMenedzera(GetParam()).toStdString() << ": " << d.Tytul.toStdString() << " allowed actions "
              << akcje.join(QLatin1Char(' ')).toStdString() << "\n";
    x.Kliknij(oprawione.Klient.topLeft() + d.Zamknij);
    ASSERT_TRUE(SesjaX::Czekaj([&] { return x.Okno(d.Tytul).Id.isEmpty(); })) << "the dialog did not close";
  }
}

// The text dialog and the About dialog come up in the middle of the screen, with a caption, under
// every desktop: GNOME, which pins a modal dialog to the top of its parent, would put them over
// the toolbar at the bottom of the pair. Still modal there: a click on the toolbar opens nothing.
TEST_P(PulpitE2E, DialogiNaSrodkuEkranu) {
  SesjaX x(QSize(1280, 1024), 24, GetParam());
  x.Uruchom();
  TPara p;
  ASSERT_TRUE(CzekajNaPare(x, p)) << Opis(p);
  const QPoint srodek(1280 / 2, 1024 / 2);
  const QString tekst = QStringLiteral("Wstaw tekst"), informacje = QStringLiteral("Informacje");
  QRect ramkaTekstu;
  struct TDialog {
    PasekWzorcowy::TMiejsce Przycisk;
    QString Tytul;
    QPoint Zamknij;
    PasekWzorcowy::TMiejsce InnyPrzycisk;  // the other dialog's button
    QString InnyTytul;
  };
  for (const TDialog& d : {TDialog{PasekWzorcowy::WstawTekst, tekst, {209 + 28, 136 + 10}, PasekWzorcowy::Informacje, informacje},
                           TDialog{PasekWzorcowy::Informacje, informacje, {8 + 40, 250 + 12}, PasekWzorcowy::WstawTekst, tekst}}) {
    SCOPED_TRACE(d.Tytul.toStdString());
    x.Kliknij(SrodekNaPasku(x.Okno(Pasek).Klient.topLeft(), d.Przycisk));
    ASSERT_FALSE(x.CzekajNaOkno(d.Tytul).Id.isEmpty()) << "the dialog never showed";
    // Framed, centred within a pixel, and still there a few polls later (a manager that places
    // the dialog itself may move it after the program did).
    TOknoX okno, poprzednie;
    int stale = 0;
    const bool naSrodku = SesjaX::Czekaj([&] {
      okno = x.Okno(d.Tytul);
      const QPoint roznica = okno.Ramka.center() - srodek;
      const bool tak = okno.Ramka != okno.Klient && std::abs(roznica.x()) <= 1 && std::abs(roznica.y()) <= 1 &&
                       okno.Ramka == poprzednie.Ramka;
      poprzednie = okno;
      stale = tak ? stale + 1 : 0;
      return stale >= 6;
    });
    const std::string zrzut = x.ZapiszZrzut(d.Tytul).toStdString();
    EXPECT_TRUE(naSrodku) << "dialog " << Opis(okno) << "; " << Opis(Para(x)) << "; " << zrzut;
    EXPECT_GT(okno.Klient.top() - okno.Ramka.top(), okno.Ramka.bottom() - okno.Klient.bottom()) << "no caption";
    EXPECT_TRUE(x.ObszarRoboczy().contains(okno.Ramka)) << "the dialog is not wholly on the work area";
    // The other dialog's button on the toolbar, under this one or beside it: nothing may open.
    const QPoint przycisk = SrodekNaPasku(x.Okno(Pasek).Klient.topLeft(), d.InnyPrzycisk);
    if (!okno.Ramka.contains(przycisk)) {
      x.Kliknij(przycisk);
      EXPECT_TRUE(SesjaX::Czekaj([&] { return x.AktywneOkno() == x.Okno(d.Tytul).Id; }))
          << "the dialog is not active after a click on the toolbar";
      EXPECT_TRUE(x.Okno(d.InnyTytul).Id.isEmpty()) << "the toolbar took a click under the modal dialog";
    }
    if (d.Tytul == tekst) ramkaTekstu = okno.Ramka;
    x.Kliknij(x.Okno(d.Tytul).Klient.topLeft() + d.Zamknij);
    ASSERT_TRUE(SesjaX::Czekaj([&] { return x.Okno(d.Tytul).Id.isEmpty(); })) << "the dialog did not close";
  }
  // Shown again, the text dialog comes back where it was (the manager places it anew each time).
  x.Kliknij(SrodekNaPasku(x.Okno(Pasek).Klient.topLeft(), PasekWzorcowy::WstawTekst));
  ASSERT_FALSE(x.CzekajNaOkno(tekst).Id.isEmpty()) << "the text dialog never showed again";
  TOknoX znowu;
  int stale = 0;
  EXPECT_TRUE(SesjaX::Czekaj([&] {
    stale = (znowu = x.Okno(tekst)).Ramka == ramkaTekstu ? stale + 1 : 0;
    return stale >= 6;
  })) << "shown again: " << Opis(znowu) << "; " << x.ZapiszZrzut(QStringLiteral("znowu")).toStdString();
}

// After a fill the picture window is active; a hint still shows when the pointer rests on a
// toolbar button.
TEST_P(PulpitE2E, PodpowiedzPoWypelnieniu) {
  SesjaX x(QSize(1280, 1024), 24, GetParam());
  x.Uruchom();
  TPara p;
  ASSERT_TRUE(CzekajNaPare(x, p)) << Opis(p);
  x.Kliknij(p.Okienko.Klient.center());
  ASSERT_TRUE(SesjaX::Czekaj([&] { return x.AktywneOkno() == p.Okienko.Id; }))
      << "the picture window did not become active on a press";
  const QPoint przycisk = SrodekNaPasku(p.Glowna.Klient.topLeft(), PasekWzorcowy::Zapisz);
  x.Xdotool({"mousemove", "--sync", QString::number(przycisk.x()), QString::number(przycisk.y())});
  x.Xdotool({"mousemove", "--sync", QString::number(przycisk.x() + 2), QString::number(przycisk.y() + 1)});
  TOknoX podpowiedz;
  ASSERT_TRUE(SesjaX::Czekaj([&] { return !(podpowiedz = x.OknoTypu(QStringLiteral("_NET_WM_WINDOW_TYPE_TOOLTIP"))).Id.isEmpty(); }))
      << "no hint over the Save button while the picture window is active: "
      << x.ZapiszZrzut(QStringLiteral("bez-podpowiedzi")).toStdString();
  x.ZapiszZrzut(QStringLiteral("podpowiedz"));
  EXPECT_LT((podpowiedz.Klient.center() - przycisk).manhattanLength(), 120) << "the hint is not by the button";
  EXPECT_EQ(x.AktywneOkno(), p.Okienko.Id) << "the hint should show without activating the toolbar";
}

// The brush cursor over the picture, as the server shows it, equals the pixel map: B opaque
// black, W opaque white, everything else transparent, hot spot on the tip.
TEST_P(PulpitE2E, KursorPedzla) {
  QFile mapa(QStringLiteral(PASTELUNDIA_SOURCE_DIR "/resources/Maluj.txt"));
  ASSERT_TRUE(mapa.open(QIODevice::ReadOnly | QIODevice::Text)) << mapa.fileName().toStdString();
  QStringList wiersze;
  for (const QByteArray& w : mapa.readAll().split('\n'))
    if (!w.startsWith('#') && !w.isEmpty()) wiersze << QString::fromLatin1(w);
  ASSERT_EQ(wiersze.size(), 16);
  for (int skala : {1, 2}) {
    SCOPED_TRACE(skala);
    SesjaX x(QSize(1600, 1200), 24, GetParam());
    x.Uruchom(QStringLiteral("pl_PL.UTF-8"), {QStringLiteral("QT_SCALE_FACTOR=%1").arg(skala)});
    // Only the picture window matters here; its place under a scale factor is another test's.
    TPara p;
    ASSERT_TRUE(SesjaX::Czekaj([&] {
      p = Para(x);
      return !p.Okienko.Id.isEmpty() && p.Okienko.Klient.size() == QSize(312, 196) * skala && !p.Glowna.Id.isEmpty();
    })) << Opis(p);
    // Under a scale factor the pair need not stand exactly (that is the scaled tests' matter): it
    // only has to keep still, or the pointer could miss the picture window.
    ASSERT_TRUE(CzekajNaPare(x, p, 30000, skala != 1)) << Opis(p);
    p.Okienko = x.Okno(Okienko);
    const QPoint srodek = p.Okienko.Klient.center();
    x.Xdotool({"mousemove", "--sync", QString::number(srodek.x()), QString::number(srodek.y())});
    TKursorX kursor;
    ASSERT_TRUE(SesjaX::Czekaj([&] { return (kursor = x.Kursor()).Obraz.size() == QSize(32, 32) * skala; }))
        << "the cursor over the picture is " << kursor.Obraz.width() << "x" << kursor.Obraz.height();
    EXPECT_EQ(kursor.Punkt, QPoint(0, 15 * skala));
    int rozne = 0;
    std::ostringstream pierwsze;
    for (int y = 0; y < 32 * skala; ++y)
      for (int xp = 0; xp < 32 * skala; ++xp) {
        const QString& wiersz = y / skala < wiersze.size() ? wiersze[y / skala] : QString();
        const QChar znak = xp / skala < wiersz.size() ? wiersz[xp / skala] : QLatin1Char('.');
        const QRgb oczekiwany = znak == QLatin1Char('B')   ? 0xFF000000u
                                : znak == QLatin1Char('W') ? 0xFFFFFFFFu
                                                           : 0u;
        QRgb jest = kursor.Obraz.pixel(xp, y);
        if (qAlpha(jest) == 0) jest = 0;
        if (jest != oczekiwany && rozne++ < 5)
          pierwsze << " (" << xp << "," << y << ") is " << std::hex << jest << " not " << oczekiwany << std::dec;
      }
    EXPECT_EQ(rozne, 0) << "pixels differ from the map:" << pierwsze.str();
  }
}

INSTANTIATE_TEST_SUITE_P(Menedzery, PulpitE2E,
                         ::testing::Values(TMenedzerOkien::Openbox, TMenedzerOkien::Xfwm4, TMenedzerOkien::Mutter,
                                           TMenedzerOkien::Gnome),
                         [](const ::testing::TestParamInfo<TMenedzerOkien>& parametr) {
                           return NazwaMenedzera(parametr.param).toStdString();
                         });
