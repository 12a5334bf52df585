// A long session with the real binary: a fixed seed drives a few thousand random actions (presses
// in the picture with both buttons, palette picks, tabs, style menus, swaps, undos, copies and
// pastes). The program must stay up and answer, and its resident memory must not keep growing.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <random>

#include "HSLUtils.h"
#include "Harness.h"
#include "Kolory.h"
#include "Paleta.h"
#include "Pasek.h"

namespace {

// Resident memory of a process in KiB, from /proc; 0 when it is gone.
long PamiecRezydentna(qint64 pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& wiersz : status.readAll().split('\n'))
    if (wiersz.startsWith("VmRSS:")) return wiersz.mid(6).trimmed().split(' ').value(0).toLong();
  return 0;
}

// The reading once it holds still over a few looks: the program may still be freeing what the
// last actions used. The last reading when it never does.
long UstalonaPamiec(qint64 pid) {
  long poprzednia = -1, teraz = 0;
  int takaSama = 0;
  SesjaX::Czekaj([&] {
    teraz = PamiecRezydentna(pid);
    takaSama = teraz == poprzednia ? takaSama + 1 : 0;
    poprzednia = teraz;
    return takaSama >= 5;
  }, 10000);
  return teraz;
}

QRgb Kolor(const QImage& zrzut, QPoint p) { return zrzut.pixel(p) & 0xFFFFFFu; }

// PASTELUNDIA_SOAK_AKCJE sets another number of actions (a longer soak by hand).
const int IleAkcji = qEnvironmentVariableIntValue("PASTELUNDIA_SOAK_AKCJE") > 100
                         ? qEnvironmentVariableIntValue("PASTELUNDIA_SOAK_AKCJE") : 2000;
constexpr int AkcjiNaWywolanie = 25;
constexpr int Rozgrzewka = 100;  // actions before the first memory reading
constexpr long MarginesKiB = 10 * 1024;

}  // namespace

TEST(SoakE2E, TysiaceLosowychAkcjiBezWyciekuIZawieszenia) {
  const QString strona = QFileInfo(QStringLiteral(PASTELUNDIA_BINARY)).absolutePath() + "/Obrazki/Kot.png";
  if (!QFile::exists(strona)) POMIN_POZA_CI("colouring page not found: " << strona.toStdString());
  SesjaX x(QSize(1280, 1024));
  // Under AddressSanitizer freed memory waits in a quarantine of 256 MiB before reuse, which
  // would look like growth; without it the reading means what it means in a normal build.
  // English: the harness's open helper knows the open dialog by its English title.
  x.Uruchom(QStringLiteral("en_US.UTF-8"), {QStringLiteral("ASAN_OPTIONS=quarantine_size_mb=0:thread_local_quarantine_size_kb=0")});
  ASSERT_FALSE(x.CzekajNaOkno(QStringLiteral("Pastelundia")).Id.isEmpty()) << "toolbar window never shown";
  auto sparowane = [&] {
    const TOknoX o = x.Okno(QStringLiteral("Okienko")), g = x.Okno(QStringLiteral("Pastelundia"));
    return !o.Id.isEmpty() && !g.Id.isEmpty() && o.Ramka.bottom() + 1 == g.Ramka.top();
  };
  ASSERT_TRUE(SesjaX::Czekaj(sparowane));

  // The colouring page through the open dialog, as a child's parent would.
  ASSERT_TRUE(x.OtworzObraz(strona)) << "open dialog never shown";
  const QSize rozmiar = QImage(strona).size();
  ASSERT_TRUE(SesjaX::Czekaj([&] { return x.Okno(QStringLiteral("Okienko")).Klient.size() == rozmiar && sparowane(); }))
      << "the page did not open; screenshot " << x.ZapiszZrzut("strona").toStdString();

  TOknoX glowna = x.Okno(QStringLiteral("Pastelundia")), okienko = x.Okno(QStringLiteral("Okienko"));
  const qint64 pid = x.Program().processId();
  std::mt19937 los(20261213);
  auto liczba = [&](int od, int doo) { return std::uniform_int_distribution<int>(od, doo)(los); };
  auto punkt = [](QPoint p) { return QStringList{"mousemove", QString::number(p.x()), QString::number(p.y())}; };

  // One random action as xdotool commands, to be chained with others in one call.
  auto akcja = [&]() -> QStringList {
    const QPoint g = glowna.Klient.topLeft();
    const int rodzaj = liczba(0, 99);
    const QString przycisk = liczba(0, 1) ? "1" : "3";
    if (rodzaj < 40) {  // a press in the picture
      const QRect k = okienko.Klient;
      return punkt(QPoint(liczba(k.left(), k.right()), liczba(k.top(), k.bottom()))) + QStringList{"click", przycisk};
    }
    if (rodzaj < 60)  // a palette cell
      return punkt(KomorkaPalety(g, liczba(0, 19), liczba(0, 2))) + QStringList{"click", przycisk};
    if (rodzaj < 70) {  // a tab
      return punkt(SrodekNaPasku(g, PasekWzorcowy::Zakladki[liczba(0, 6)])) + QStringList{"click", "1"};
    }
    if (rodzaj < 78) {  // a style from either preview's menu, which opens at the pointer
      const QPoint podglad = liczba(0, 1) ? NaPasku(g, PasekWzorcowy::LewyPodglad, 10, 10) : NaPasku(g, PasekWzorcowy::PrawyPodglad, 30, 22);
      return punkt(podglad) + QStringList{"click", "1", "sleep", "0.1"} +
             punkt(podglad + QPoint(12, 25 * liczba(0, 6) + 12)) + QStringList{"click", "1"};
    }
    if (rodzaj < 85) return punkt(SrodekNaPasku(g, PasekWzorcowy::Zamien)) + QStringList{"click", "1"};  // swap
    if (rodzaj < 93) return punkt(SrodekNaPasku(g, PasekWzorcowy::Cofnij)) + QStringList{"click", "1"};  // undo
    // Copy or paste from the tools menu, chosen with the keyboard.
    const bool wklej = rodzaj >= 96;
    return punkt(SrodekNaPasku(g, PasekWzorcowy::Narzedzia)) +
           QStringList{"click", "1", "sleep", "0.1", "key", "Down"} +
           (wklej ? QStringList{"key", "Down"} : QStringList{}) + QStringList{"key", "Return", "sleep", "0.05"};
  };
  // Waits until the program has taken in all it was sent: a window lookup answers only then.
  auto nadazyl = [&] {
    ASSERT_TRUE(SesjaX::Czekaj([&] { return sparowane(); }, 60000))
        << "the windows do not answer; screenshot " << x.ZapiszZrzut("bez-odpowiedzi").toStdString();
    glowna = x.Okno(QStringLiteral("Pastelundia"));
    okienko = x.Okno(QStringLiteral("Okienko"));
  };

  QElapsedTimer zegar;
  zegar.start();
  long pamiecNaPoczatku = 0;
  for (int wykonane = 0; wykonane < IleAkcji;) {
    QStringList polecenia;
    const int ile = std::min(AkcjiNaWywolanie, (wykonane < Rozgrzewka ? Rozgrzewka : IleAkcji) - wykonane);
    for (int i = 0; i < ile; ++i) polecenia += akcja();
    x.Xdotool(polecenia);
    wykonane += ile;
    ASSERT_EQ(x.Program().state(), QProcess::Running) << "the program ended after " << wykonane << " actions";
    // Now and then look where the windows are (a paste re-centres them) and that they answer.
    if (wykonane % 500 == 0 || wykonane == Rozgrzewka) {
      // Close a menu that may still be open, then wait for the windows to settle.
      x.Klawisz(QStringLiteral("Escape"));
      nadazyl();
      if (HasFatalFailure()) return;
    }
    if (wykonane == Rozgrzewka) pamiecNaPoczatku = UstalonaPamiec(pid);
  }
  x.Klawisz(QStringLiteral("Escape"));
  nadazyl();
  if (HasFatalFailure()) return;
  const long pamiecNaKoncu = UstalonaPamiec(pid);
  const double sekundy = static_cast<double>(zegar.elapsed()) / 1000.0;
  std::printf("soak: %d actions in %.1f s; resident memory %ld KiB after %d actions, %ld KiB at the end (%+ld KiB)\n",
              IleAkcji, sekundy, pamiecNaPoczatku, Rozgrzewka, pamiecNaKoncu, pamiecNaKoncu - pamiecNaPoczatku);
  x.ZapiszZrzut("po-sesji");
  ASSERT_GT(pamiecNaPoczatku, 0);
  EXPECT_LE(pamiecNaKoncu, pamiecNaPoczatku + MarginesKiB) << "resident memory grew during the session";

  // Still answering: a solid fill in a colour the pressed point does not have changes the screen.
  const QPoint g = glowna.Klient.topLeft();
  const QPoint lewyPodglad = NaPasku(g, PasekWzorcowy::LewyPodglad, 10, 10);
  x.Kliknij(lewyPodglad);
  ASSERT_TRUE(SesjaX::Czekaj([&] { return x.MenuOtwarte(); })) << "the style menu never showed";
  x.Kliknij(lewyPodglad + QPoint(12, 12));  // solid, the menu's first item
  ASSERT_TRUE(SesjaX::Czekaj([&] { return !x.MenuOtwarte(); })) << "the style menu stayed open";
  // A press on black paints nothing: the point is the first one of a grid that is not black.
  QImage zrzut = x.Zrzut();
  QPoint cel;
  for (int i = 0; i < 100 && cel.isNull(); ++i) {
    const QPoint p = okienko.Klient.topLeft() + QPoint(okienko.Klient.width() * (i % 10 * 2 + 1) / 20,
                                                       okienko.Klient.height() * (i / 10 * 2 + 1) / 20);
    if (Kolor(zrzut, p) != 0) cel = p;
  }
  ASSERT_FALSE(cel.isNull()) << "the picture is all black";
  const QRgb przed = Kolor(zrzut, cel);
  x.Kliknij(SrodekNaPasku(g, PasekWzorcowy::Zielony));  // a tab whose cells are all far from black and white
  // The green palette is on top once its first cell shows.
  const TRodzinaPalety& zielona = RodzinyPalety[rdZielona];
  const QRgb pierwszaZielona =
      PikselKoloru(HSLUtils::ConvertHslRangeToColor(zielona.H, zielona.S0 + zielona.KrokS, zielona.L0 + zielona.KrokL)) & 0xFFFFFFu;
  ASSERT_TRUE(SesjaX::Czekaj([&] { return Kolor(zrzut = x.Zrzut(), KomorkaPalety(g, 0, 0)) == pierwszaZielona; }))
      << "the green palette did not come on top; screenshot " << x.ZapiszZrzut("zielona").toStdString();
  QPoint komorka;
  for (int i = 0; i < 20 && komorka.isNull(); ++i) {
    const QPoint p = KomorkaPalety(g, i, 0);
    if (Kolor(zrzut, p) != przed) komorka = p;
  }
  ASSERT_FALSE(komorka.isNull());
  const QRgb nowy = Kolor(zrzut, komorka);
  x.Kliknij(komorka, 1);
  x.Kliknij(cel, 1);
  EXPECT_TRUE(SesjaX::Czekaj([&] { return Kolor(x.Zrzut(), cel) == nowy; }))
      << "the final fill did not show; screenshot " << x.ZapiszZrzut("koncowe-wypelnienie").toStdString();
  EXPECT_EQ(x.Program().state(), QProcess::Running);
}
