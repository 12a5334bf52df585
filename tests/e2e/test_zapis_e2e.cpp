// The child's saves and the recovery copy on a real desktop: two pages saved with Enter land as two
// files in ~/Pictures/Pastelundia; choosing the first explicitly asks and "no" leaves it whole; the
// program killed right after a fill (or in the middle of writing its copy) gives the picture back
// at the next start.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <functional>

#include "Harness.h"
#include "Pasek.h"
#include "Uzytkownik.h"
#include "wspolne/DwaPola.h"
#include "wspolne/TakieSamePiksele.h"

namespace {

// A page of two areas split by a black line, its own colour in a corner so pages differ.
QImage Strona(QRgb znak) {
  QImage obraz = DwaPola(QSize(61, 43));
  obraz.setPixel(1, 1, znak);
  return obraz;
}

QImage Pokazany(const SesjaX& x) { return x.Zrzut().copy(x.Okno(QStringLiteral("Okienko")).Klient); }

// Opens the page and waits until it is shown; then a palette colour and a press at `punkt`, and
// what the window shows once the fill is there.
QImage OtworzIWypelnij(SesjaX& x, const QString& plik, const QImage& strona, QPoint punkt, int kolumna,
                       const std::function<void()>& poOtwarciu = {}) {
  EXPECT_TRUE(x.OtworzObraz(plik));
  EXPECT_TRUE(SesjaX::Czekaj([&] { return TakieSamePiksele(Pokazany(x), strona); })) << x.ZapiszZrzut("strona").toStdString();
  if (poOtwarciu) poOtwarciu();
  const TOknoX pasek = x.Okno(QStringLiteral("Pastelundia"));
  x.Kliknij(KomorkaPalety(pasek.Klient.topLeft(), kolumna, 1), 1);
  x.Kliknij(x.Okno(QStringLiteral("Okienko")).Klient.topLeft() + punkt, 1);
  x.Xdotool({"mousemove", "0", "0"});
  QImage pokazany;
  EXPECT_TRUE(SesjaX::Czekaj([&] {
    pokazany = Pokazany(x);
    return (pokazany.pixel(punkt) & 0xFFFFFFu) != 0xFFFFFFu;
  })) << x.ZapiszZrzut("wypelnienie").toStdString();
  return pokazany;
}

void Zapisz(SesjaX& x) {
  x.Kliknij(SrodekNaPasku(x.Okno(QStringLiteral("Pastelundia")).Klient.topLeft(), PasekWzorcowy::Zapisz));
  ASSERT_FALSE(x.CzekajNaOkno(QStringLiteral("Save As")).Id.isEmpty()) << x.ZapiszZrzut("zapisz").toStdString();
}

// The copies in the session's state folder.
QStringList Kopie(const SesjaX& x) {
  return QDir(x.FolderStanu() + QStringLiteral("/Pastelundia")).entryList({QStringLiteral("kopia-*.png")}, QDir::Files);
}
QImage Kopia(const SesjaX& x) {
  const QStringList k = Kopie(x);
  return k.size() == 1 ? QImage(x.FolderStanu() + QStringLiteral("/Pastelundia/") + k[0], "PNG") : QImage();
}

}  // namespace

TEST(ZapisE2E, DwieStronyEnteremIPytanieZanimZastapi) {
  SesjaX x(QSize(1280, 1024));
  const QImage kot = Strona(qRgb(250, 0, 0)), pies = Strona(qRgb(0, 0, 250));
  const QString sKot = QDir(x.FolderRoboczy()).filePath("Kot.png"), sPies = QDir(x.FolderRoboczy()).filePath("Pies.png");
  ASSERT_TRUE(kot.save(sKot, "PNG") && pies.save(sPies, "PNG"));
  x.Uruchom(QStringLiteral("en_US.UTF-8"));
  ASSERT_FALSE(x.CzekajNaOkno(QStringLiteral("Okienko")).Id.isEmpty());
  const QString dziecka = x.FolderDomowy() + QStringLiteral("/Pictures/Pastelundia");

  // Colour a page, save with Enter; another page, save with Enter.
  const QImage pierwszy = OtworzIWypelnij(x, sKot, kot, QPoint(45, 10), 12);
  Zapisz(x);
  x.Klawisz(QStringLiteral("Return"));
  const QString plik1 = dziecka + QStringLiteral("/Kot 1.bmp");
  ASSERT_TRUE(SesjaX::Czekaj([&] { return QFile(plik1).size() == 54 + 61 * 43 * 4; })) << x.ZapiszZrzut("kot1").toStdString();
  EXPECT_TRUE(TakieSamePiksele(QImage(plik1, "BMP"), pierwszy));
  QFile f1(plik1);
  ASSERT_TRUE(f1.open(QIODevice::ReadOnly));
  const QByteArray bajty1 = f1.readAll();
  f1.close();

  const QImage drugi = OtworzIWypelnij(x, sPies, pies, QPoint(10, 30), 4);
  Zapisz(x);
  x.Klawisz(QStringLiteral("Return"));
  const QString plik2 = dziecka + QStringLiteral("/Pies 1.bmp");
  ASSERT_TRUE(SesjaX::Czekaj([&] { return QFile(plik2).size() == 54 + 61 * 43 * 4; })) << x.ZapiszZrzut("pies1").toStdString();
  EXPECT_TRUE(TakieSamePiksele(QImage(plik2, "BMP"), drugi));
  EXPECT_EQ(QDir(dziecka).entryList(QDir::Files), (QStringList{"Kot 1.bmp", "Pies 1.bmp"}));

  // The first file chosen explicitly: the question, with both pictures; Enter says no.
  Zapisz(x);
  x.Klawisz(QStringLiteral("ctrl+a"));
  x.Pisz(QStringLiteral("Kot 1.bmp"));
  x.Klawisz(QStringLiteral("Return"));
  ASSERT_TRUE(SesjaX::Czekaj([&] { return Uzytkownik::OknaPastelundia(x) == 2; }))
      << "no question; " << x.ZapiszZrzut("bez-pytania").toStdString();
  x.ZapiszZrzut(QStringLiteral("pytanie-zastapienie"));
  x.Klawisz(QStringLiteral("Return"));
  ASSERT_TRUE(SesjaX::Czekaj([&] { return Uzytkownik::OknaPastelundia(x) == 1; })) << x.ZapiszZrzut("pytanie").toStdString();
  // Back in the save dialog, which the child closes.
  EXPECT_FALSE(x.Okno(QStringLiteral("Save As")).Id.isEmpty());
  x.Klawisz(QStringLiteral("Escape"));
  ASSERT_TRUE(SesjaX::Czekaj([&] { return x.Okno(QStringLiteral("Save As")).Id.isEmpty(); }));
  QFile po(plik1);
  ASSERT_TRUE(po.open(QIODevice::ReadOnly));
  EXPECT_EQ(po.readAll(), bajty1) << "the first picture was touched";
}

// Killed right after a fill; or killed while the copy of a second fill is half written (the
// test hook holds the write there): the next start offers the last whole copy, and taking it
// gives that picture back pixel for pixel.
TEST(OdzyskanieE2E, PoZabiciuProgramuObrazekWraca) {
  for (const bool przerwany : {false, true}) {
    SCOPED_TRACE(przerwany ? "killed while writing" : "killed after a fill");
    SesjaX x(QSize(1280, 1024));
    const QImage kot = Strona(qRgb(250, 0, 0));
    const QString sKot = QDir(x.FolderRoboczy()).filePath("Kot.png");
    ASSERT_TRUE(kot.save(sKot, "PNG"));
    QStringList srodowisko;
    if (przerwany) srodowisko << QStringLiteral("PASTELUNDIA_TEST_PRZERWIJ_KOPIE=3");  // open, fill, then this
    x.Uruchom(QStringLiteral("pl_PL.UTF-8"), srodowisko);
    ASSERT_FALSE(x.CzekajNaOkno(QStringLiteral("Okienko")).Id.isEmpty());
    // With the hook, each copy is waited for, so that the third is the second fill's.
    const QImage wypelniony = OtworzIWypelnij(x, sKot, kot, QPoint(45, 10), 12, [&] {
      if (przerwany) {
        EXPECT_TRUE(SesjaX::Czekaj([&] { return TakieSamePiksele(Kopia(x), kot); })) << "no copy of the page";
      }
    });
    ASSERT_TRUE(SesjaX::Czekaj([&] { return TakieSamePiksele(Kopia(x), wypelniony); })) << "no copy of the fill";
    if (przerwany) {
      const TOknoX pasek = x.Okno(QStringLiteral("Pastelundia"));
      x.Kliknij(KomorkaPalety(pasek.Klient.topLeft(), 4, 2), 1);
      x.Kliknij(x.Okno(QStringLiteral("Okienko")).Klient.topLeft() + QPoint(10, 30), 1);
      ASSERT_TRUE(SesjaX::Czekaj([&] {
        return QFileInfo::exists(x.FolderStanu() + QStringLiteral("/Pastelundia/") + Kopie(x).value(0) + ".przerwana");
      })) << "the copy's write never stopped";
    }
    ::kill(static_cast<pid_t>(x.Program().processId()), SIGKILL);
    ASSERT_TRUE(x.Program().waitForFinished(10000));

    x.Uruchom(QStringLiteral("pl_PL.UTF-8"));
    ASSERT_TRUE(SesjaX::Czekaj([&] { return Uzytkownik::OknaPastelundia(x) == 2; }))
        << "no offer; " << x.ZapiszZrzut("bez-propozycji").toStdString();
    x.ZapiszZrzut(przerwany ? QStringLiteral("propozycja-po-przerwanym") : QStringLiteral("propozycja-odzyskania"));
    x.Klawisz(QStringLiteral("Return"));  // yes
    EXPECT_TRUE(SesjaX::Czekaj([&] { return TakieSamePiksele(Pokazany(x), wypelniony); }))
        << "the picture did not come back; " << x.ZapiszZrzut("odzyskany").toStdString();
    // The old copy gone, this program's own in its place.
    EXPECT_TRUE(SesjaX::Czekaj([&] { return TakieSamePiksele(Kopia(x), wypelniony); })) << Kopie(x).join(", ").toStdString();
  }
}
