// PDF pages through the helper process: counts, sizes at 150 dpi, the limit, locked and damaged
// files, a helper that fails every way a renderer can, the thumbnails, the page chooser and the
// open dialog's preview. The PDFs are made by the tests (wspolne/PlikiPDF.h).
#include <QDeadlineTimer>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "../io/ObrazZTekstu.h"
#include "Bledy.h"
#include "Glowny.h"
#include "Migawka.h"
#include "Okienkowy.h"
#include "PlikPDF.h"
#include "PlikiObrazow.h"
#include "PodgladPliku.h"
#include "ProtokolPDF.h"
#include "Srodowisko.h"
#include "WyborStrony.h"
#include "wspolne/PlikiPDF.h"
#include "wspolne/PominPozaCI.h"

using Glowny::Glowna;
using Okienkowy::Okienko;

namespace {

const QString Pomocnik = QStringLiteral(PASTELUNDIA_PDF);
const QString PomocnikProb = QStringLiteral(PASTELUNDIA_PDF_PROBY);

// Whether the picture is page k of n of TrescPDF: its bar is dark, the other pages' bars white
// (a row either side, for a thumbnail whose bar is a smoothed pixel).
std::string ToStrona(const QImage& obraz, int k, int n) {
  if (obraz.isNull()) return "no picture";
  const int x = obraz.width() * 8 / 10;
  for (int j = 1; j <= n; ++j) {
    const int y = int(obraz.height() * WysokoscPaskaPDF(j, n));
    bool czarny = false;
    for (int d = -1; d <= 1; ++d) czarny = czarny || qGray(obraz.pixel(x, std::clamp(y + d, 0, obraz.height() - 1))) < 128;
    if (czarny != (j == k)) return "bar of page " + std::to_string(j) + (czarny ? " is there" : " is missing");
  }
  return "";
}

class PDF : public OknaProgramu {
 protected:
  void SetUp() override {
    OknaProgramu::SetUp();
    ASSERT_TRUE(Tmp.isValid());
    TRysownikPDF::Program = Pomocnik;
  }
  void TearDown() override {
    TRysownikPDF::Program.clear();
    TRysownikPDF::CzasStronyMs = 20000;
    TRysownikPDF::CzasMiniaturyMs = 10000;
    TRysownikPDF::CzasProcesoraS = 15;
    qunsetenv("PASTELUNDIA_PDF_AWARIA");
    OknaProgramu::TearDown();
  }
  QString Sciezka(const QString& nazwa) const { return Tmp.filePath(nazwa); }
  QString Zrob(const QString& nazwa, int stron, double w = 600, double h = 840) {
    EXPECT_TRUE(ZapiszPDF(Sciezka(nazwa).toStdString(), stron, w, h));
    return Sciezka(nazwa);
  }
  // The open command as the toolbar runs it (through the error box).
  void Otworz(const QString& plik) { Chronione([&] { Glowna->OtworzPlik(plik); }); }
  // A picture in the window, with its undo step, that nothing here may change.
  void ObrazStartowy() {
    const QString plik = Sciezka("start.png");
    ZapiszPNG(ObrazZTekstu({"KKKKK", "KWRWK", "KKKKK"}), plik);
    Otworz(plik);
    ASSERT_EQ(Okienko->Bitmapa().Szerokosc(), 5);
    Bledy.clear();
  }
  struct TStan {
    QImage Obraz, Kopia;
  };
  TStan Stan() const { return {Okienko->Bitmapa().Piksele.copy(), Okienko->Dokument().Migawka().Piksele.copy()}; }
  void OczekujStanu(const TStan& przed, const std::string& gdzie) {
    EXPECT_EQ(RoznicaPikseli(Okienko->Bitmapa().Piksele, przed.Obraz), "") << gdzie;
    EXPECT_EQ(RoznicaPikseli(Okienko->Dokument().Migawka().Piksele, przed.Kopia), "") << gdzie;
  }
  // Answers the page chooser once it is up and the pictures of `czekaj` pages show.
  QPointer<QTimer> OdpowiedzWyborowi(std::function<void(TWyborStrony*)> odpowiedz, int czekaj, int* pokazane = nullptr) {
    auto* zegar = new QTimer;
    zegar->setInterval(10);
    QObject::connect(zegar, &QTimer::timeout, [=] {
      auto* dialog = dynamic_cast<TWyborStrony*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible() || dialog->Pokazane() < czekaj) return;
      zegar->stop();
      zegar->deleteLater();
      if (pokazane) *pokazane = dialog->Pokazane();
      odpowiedz(dialog);
    });
    zegar->start();
    return zegar;
  }
  QTemporaryDir Tmp;
};

// Clicks the middle of page k's picture, as a child picks it.
void KliknijStrone(TWyborStrony* dialog, int k, bool podwojnie) {
  auto* lista = dialog->findChild<QListWidget*>(QStringLiteral("strony"));
  ASSERT_TRUE(lista);
  const QPoint srodek = lista->visualItemRect(lista->item(k)).center();
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, srodek);
  // For a widget, Qt Test sends the second press of a double click alone, as the system would
  // after the first click.
  if (podwojnie) QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, srodek);
}

}  // namespace

// Pages at 150 dpi, with pure black lines on pure white (no antialiasing: the fill floods one
// colour exactly), each page its own drawing.
TEST_F(PDF, StronyIRozmiaryPrzy150Dpi) {
  struct {
    int Stron;
    double W, H;
    int Szerokosc, Wysokosc;
  } const przypadki[] = {
      {1, 600, 840, 1250, 1750},
      {3, 600, 840, 1250, 1750},
      {1, 595.28, 841.89, 1240, 1753},  // A4
      {2, 841.89, 595.28, 1753, 1240},  // A4 lying
  };
  for (const auto& p : przypadki) {
    const std::string gdzie = std::to_string(p.Stron) + " x " + std::to_string(p.W);
    const QString plik = Zrob("strony.pdf", p.Stron, p.W, p.H);
    ASSERT_EQ(LiczbaStronPDF(plik), p.Stron) << gdzie;
    for (int k = 0; k < p.Stron; ++k) {
      const TBitmapa b = WczytajStronePDF(plik, k);
      ASSERT_EQ(b.Piksele.size(), QSize(p.Szerokosc, p.Wysokosc)) << gdzie;
      EXPECT_EQ(b.Piksele.format(), QImage::Format_RGB32);
      EXPECT_FALSE(b.Przezroczystosc.Wlaczona);
      EXPECT_EQ(ToStrona(b.Piksele, k + 1, p.Stron), "") << gdzie << " page " << k;
      qint64 czarne = 0, inne = 0;
      for (int y = 0; y < b.Piksele.height(); ++y) {
        const QRgb* w = reinterpret_cast<const QRgb*>(b.Piksele.constScanLine(y));
        for (int x = 0; x < b.Piksele.width(); ++x) {
          czarne += w[x] == 0xFF000000u;
          inne += w[x] != 0xFF000000u && w[x] != 0xFFFFFFFFu;
        }
      }
      EXPECT_GT(czarne, 1000) << gdzie;
      EXPECT_EQ(inne, 0) << gdzie << ": pixels neither black nor white";
    }
  }
}

// A page far beyond the picture limit at 150 dpi (200 x 200 inches) is drawn smaller, within it.
TEST_F(PDF, DuzaStronaZmniejszonaDoLimitu) {
  using ProtokolPDF::RozmiarStrony;
  struct {
    double W, H;
    std::int64_t Maks;
    std::int64_t Szerokosc, Wysokosc;
  } const rozmiary[] = {
      {14400, 14400, MaksPikseliObrazu, 16384, 16384},
      {14400, 14400, 4'000'000, 2000, 2000},
      {600, 840, MaksPikseliObrazu, 1250, 1750},
      {14400, 1, 1000, 1000, 1},  // a sliver keeps within the area
      {0, 840, MaksPikseliObrazu, 0, 0},
  };
  for (const auto& r : rozmiary) {
    const auto wynik = RozmiarStrony(r.W, r.H, ProtokolPDF::DpiStrony, r.Maks, 0);
    EXPECT_EQ(wynik.Szerokosc, r.Szerokosc) << r.W << " x " << r.H;
    EXPECT_EQ(wynik.Wysokosc, r.Wysokosc) << r.W << " x " << r.H;
    EXPECT_LE(wynik.Szerokosc * wynik.Wysokosc, r.Maks);
  }
  const QString plik = Zrob("wielka.pdf", 1, 14400, 14400);
  const TBitmapa mala = WczytajStronePDF(plik, 0, 4'000'000);
  EXPECT_EQ(mala.Piksele.size(), QSize(2000, 2000));
  EXPECT_EQ(ToStrona(mala.Piksele, 1, 1), "");
  // At the program's own limit: 1 GiB of pixels, within the helper's memory limit.
  ObrazStartowy();
  Otworz(plik);
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
  EXPECT_EQ(Okienko->Bitmapa().Piksele.size(), QSize(16384, 16384));
  EXPECT_EQ(ToStrona(Okienko->Bitmapa().Piksele, 1, 1), "");
}

// Files that are not pages to open say why, in the child's language, and change nothing.
TEST_F(PDF, ZablokowanyUszkodzonyIBrakujacy) {
  const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
  if (qpdf.isEmpty()) POMIN_POZA_CI("qpdf is missing (Debian package qpdf): it makes the encrypted PDF");
  const QString jawny = Zrob("jawny.pdf", 3);
  ASSERT_EQ(QProcess::execute(qpdf, {"--encrypt", "tajne", "tajne", "256", "--", jawny, Sciezka("zablokowany.pdf")}), 0);
  std::string uszkodzony = TrescPDF(1);
  // The objects and the cross-reference table gone: nothing for a reader to rebuild from.
  uszkodzony.replace(9, uszkodzony.size() - 9, std::string(uszkodzony.size() - 9, '#'));
  ASSERT_TRUE(ZapiszPlik(Sciezka("uszkodzony.pdf").toStdString(), uszkodzony));
  ASSERT_TRUE(ZapiszPlik(Sciezka("pusty.pdf").toStdString(), "%PDF-1.7\n"));
  struct {
    const char* Plik;
    const char* Blad;
  } const przypadki[] = {
      {"zablokowany.pdf", "Plik PDF %1 jest zabezpieczony hasłem, więc nie da się go otworzyć."},
      {"uszkodzony.pdf", "Pliku %1 nie da się odczytać jako pliku PDF; może być uszkodzony."},
      {"pusty.pdf", "Pliku %1 nie da się odczytać jako pliku PDF; może być uszkodzony."},
  };
  ObrazStartowy();
  const TStan przed = Stan();
  for (const auto& p : przypadki) {
    Bledy.clear();
    Otworz(Sciezka(p.Plik));
    ASSERT_EQ(Bledy.size(), 1) << p.Plik;
    EXPECT_EQ(Bledy[0], QString::fromUtf8(p.Blad).arg(Sciezka(p.Plik))) << p.Plik;
    OczekujStanu(przed, p.Plik);
  }
  // A page beyond the book, and a book gone before its page is read.
  EXPECT_THROW(
      {
        try {
          WczytajStronePDF(jawny, 3);
        } catch (const EBlad& e) {
          EXPECT_EQ(std::string(e.what()), "A page of the PDF file " + jawny.toStdString() + " cannot be drawn");
          throw;
        }
      },
      EBlad);
  EXPECT_THROW(WczytajStronePDF(Sciezka("nie-ma.pdf"), 0), EBlad);
  // Known by its content, whatever the name says.
  ASSERT_TRUE(QFile::copy(jawny, Sciezka("ksiazka.DAT")));
  EXPECT_EQ(LiczbaStronPDF(Sciezka("ksiazka.DAT")), 3);
}

// A renderer that crashes, hangs, spins, takes far too much memory or answers wrongly: each ends
// in its message within the limits, and the picture and its undo step stay.
TEST_F(PDF, AwariePomocnikaNieRuszajaObrazu) {
  struct {
    const char* Awaria;
    int CzasMs;
    int CzasProcesoraS;
    const char* Blad;
  } const przypadki[] = {
      {"upadek", 20000, 15, "Czytnik PDF przerwał pracę podczas czytania pliku %1; plik może być uszkodzony."},
      // Asleep: the clock stops it.
      {"zawieszenie", 1500, 15, "Czytnik PDF zbyt długo czytał plik %1 i został zatrzymany."},
      // Busy: the processor limit stops it long before the clock would (the test's own time-out).
      {"petla", 600000, 1, "Czytnik PDF zbyt długo czytał plik %1 i został zatrzymany."},
      // 64 GiB asked: only the address-space limit refuses it; the helper would answer otherwise.
      {"pamiec", 600000, 15, "Za mało pamięci, by narysować stronę z pliku PDF %1."},
      // A page of 70000 x 70000 pixels, more than was asked, and an answer cut short.
      {"smieci", 20000, 15, "Czytnik PDF zwrócił błędną odpowiedź dla pliku %1."},
      {"urwana", 20000, 15, "Czytnik PDF zwrócił błędną odpowiedź dla pliku %1."},
  };
  const QString plik = Zrob("strona.pdf", 1);
  ObrazStartowy();
  const TStan przed = Stan();
  TRysownikPDF::Program = PomocnikProb;
  for (const auto& p : przypadki) {
    qputenv("PASTELUNDIA_PDF_AWARIA", p.Awaria);
    TRysownikPDF::CzasStronyMs = p.CzasMs;
    TRysownikPDF::CzasProcesoraS = p.CzasProcesoraS;
    Bledy.clear();
    Otworz(plik);
    ASSERT_EQ(Bledy.size(), 1) << p.Awaria;
    EXPECT_EQ(Bledy[0], QString::fromUtf8(p.Blad).arg(plik)) << p.Awaria;
    OczekujStanu(przed, p.Awaria);
  }
  // The same helper without a failure asked for draws the page: the failures were the ones asked.
  qunsetenv("PASTELUNDIA_PDF_AWARIA");
  Bledy.clear();
  Otworz(plik);
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
  EXPECT_EQ(ToStrona(Okienko->Bitmapa().Piksele, 1, 1), "");
  // No helper at all.
  ObrazStartowy();
  TRysownikPDF::Program = Tmp.filePath("brak/pastelundia-pdf");
  Otworz(plik);
  ASSERT_EQ(Bledy.size(), 1);
  EXPECT_EQ(Bledy[0], QStringLiteral("Nie można uruchomić czytnika PDF %1.").arg(TRysownikPDF::Program));
  EXPECT_EQ(Okienko->Bitmapa().Szerokosc(), 5);
}

// Thumbnails come one by one in the background, in order, fitted to their size; a helper that
// fails midway ends with its message.
TEST_F(PDF, MiniaturyWTle) {
  const QString plik = Zrob("ksiazka.pdf", 3);
  struct {
    const char* Awaria;
    int Oczekiwane;
    const char* Blad;
  } const przypadki[] = {
      {"", 3, ""},
      {"upadek", 0, "The PDF reader stopped while reading the file %1; the file may be damaged"},
      {"smieci", 0, "The PDF reader gave a wrong answer for the file %1"},
  };
  for (const auto& p : przypadki) {
    TRysownikPDF::Program = *p.Awaria ? PomocnikProb : Pomocnik;
    qputenv("PASTELUNDIA_PDF_AWARIA", p.Awaria);
    QList<int> strony;
    QList<QImage> obrazy;
    QString blad = QStringLiteral("none yet");
    TMiniaturyPDF miniatury(
        plik, 0, 5, 160,
        [&](int strona, const QImage& obraz) {
          strony << strona;
          obrazy << obraz;
        },
        [&](const QString& b) { blad = b; });
    const QDeadlineTimer termin(30000);
    while (miniatury.Pracuje() && !termin.hasExpired()) QTest::qWait(5);
    EXPECT_EQ(blad, *p.Blad ? QString::fromUtf8(p.Blad).arg(plik) : QString()) << p.Awaria;
    ASSERT_EQ(strony.size(), p.Oczekiwane) << p.Awaria;
    for (int k = 0; k < strony.size(); ++k) {
      EXPECT_EQ(strony[k], k);
      EXPECT_EQ(obrazy[k].size(), QSize(114, 160));
    }
  }
  qunsetenv("PASTELUNDIA_PDF_AWARIA");
  TRysownikPDF::Program = Pomocnik;
  const QImage jedna = MiniaturaPDF(plik, 1, 160);
  EXPECT_EQ(jedna.size(), QSize(114, 160));
  EXPECT_EQ(ToStrona(jedna, 2, 3), "");
}

// A book asks which page: the child clicks page 2's picture and Open, or double-clicks page 3;
// Cancel opens nothing; a single page opens without asking.
TEST_F(PDF, WyborStronyOtwieraWybranaStrone) {
  const QString ksiazka = Zrob("ksiazka.pdf", 3), jedna = Zrob("jedna.pdf", 1);
  ObrazStartowy();
  const TStan przed = Stan();

  int pokazane = 0;
  QString tytul;
  OdpowiedzWyborowi([&](TWyborStrony* d) {
    tytul = d->windowTitle();
    d->findChild<QPushButton*>(QStringLiteral("anuluj"))->click();
  }, 3, &pokazane);
  Otworz(ksiazka);
  EXPECT_EQ(pokazane, 3);
  EXPECT_EQ(tytul, QStringLiteral("Wybierz stronę"));
  EXPECT_TRUE(Bledy.isEmpty());
  OczekujStanu(przed, "cancelled");

  bool przyciskPrzedWyborem = true;
  OdpowiedzWyborowi([&](TWyborStrony* d) {
    auto* otworz = d->findChild<QPushButton*>(QStringLiteral("otworz"));
    przyciskPrzedWyborem = otworz->isEnabled();
    KliknijStrone(d, 1, false);
    otworz->click();
  }, 3);
  Otworz(ksiazka);
  EXPECT_FALSE(przyciskPrzedWyborem);
  EXPECT_EQ(ToStrona(Okienko->Bitmapa().Piksele, 2, 3), "");
  EXPECT_EQ(Okienko->Bitmapa().Piksele.size(), QSize(1250, 1750));

  OdpowiedzWyborowi([&](TWyborStrony* d) { KliknijStrone(d, 2, true); }, 3);
  Otworz(ksiazka);
  EXPECT_EQ(ToStrona(Okienko->Bitmapa().Piksele, 3, 3), "");

  // No dialog for one page: were one shown, it would be cancelled and page 3 would stay.
  QPointer<QTimer> zegar = OdpowiedzWyborowi([&](TWyborStrony* d) { d->reject(); }, 0);
  Otworz(jedna);
  EXPECT_FALSE(zegar.isNull()) << "a dialog came up";
  delete zegar;
  EXPECT_EQ(ToStrona(Okienko->Bitmapa().Piksele, 1, 1), "");
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}

// The chooser in each language, and a helper failing under it: the pages still listed, the
// message in the dialog.
TEST_F(PDF, WyborStronyWTrzechJezykach) {
  const QString ksiazka = Zrob("ksiazka.pdf", 2);
  struct {
    const char* Lokal;
    const char* Tytul;
    const char* Otworz;
    const char* Anuluj;
  } const jezyki[] = {
      {"pl_PL.UTF-8", "Wybierz stronę", "Otwórz", "Anuluj"},
      {"en_GB.UTF-8", "Choose a page", "Open", "Cancel"},
      {"it_IT.UTF-8", "Scegli una pagina", "Apri", "Annulla"},
  };
  for (const auto& j : jezyki) {
    qputenv("LC_ALL", j.Lokal);
    TWyborStrony dialog(nullptr, ksiazka, 2, JezykSystemu());
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(j.Tytul));
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("otworz"))->text(), QString::fromUtf8(j.Otworz));
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("anuluj"))->text(), QString::fromUtf8(j.Anuluj));
  }
  qputenv("LC_ALL", "it_IT.UTF-8");
  TRysownikPDF::Program = PomocnikProb;
  qputenv("PASTELUNDIA_PDF_AWARIA", "upadek");
  TWyborStrony dialog(nullptr, ksiazka, 2, JezykSystemu());
  const QDeadlineTimer termin(30000);
  while (dialog.Blad().isEmpty() && !termin.hasExpired()) QTest::qWait(5);
  EXPECT_EQ(dialog.Blad(),
            QStringLiteral("Il lettore PDF si è interrotto durante la lettura del file %1; il file potrebbe essere danneggiato.")
                .arg(ksiazka));
  EXPECT_EQ(dialog.findChild<QListWidget*>(QStringLiteral("strony"))->count(), 2);
}

// The open dialog's preview shows a PDF's first page, from the same helper.
TEST_F(PDF, PodgladPierwszejStrony) {
  const QImage podglad = TPodgladPliku::CzytajObraz(Zrob("ksiazka.pdf", 3));
  ASSERT_EQ(podglad.height(), TPodgladPliku::Bok);
  EXPECT_EQ(ToStrona(podglad, 1, 3), "");
  // As the dialog shows it: read on a worker thread, the helper waited for there.
  TPodgladPliku podgladPliku(nullptr);
  podgladPliku.Pokaz(Sciezka("ksiazka.pdf"));
  const QDeadlineTimer termin(30000);
  while (!podgladPliku.Pokazany() && !termin.hasExpired()) QTest::qWait(5);
  EXPECT_TRUE(podgladPliku.Pokazany());
  TRysownikPDF::Program = PomocnikProb;
  qputenv("PASTELUNDIA_PDF_AWARIA", "upadek");
  EXPECT_TRUE(TPodgladPliku::CzytajObraz(Sciezka("ksiazka.pdf")).isNull());
}
