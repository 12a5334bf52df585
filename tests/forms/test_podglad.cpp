// The open dialog's preview: the picture under the cursor, read without holding the dialog; a
// broken file shows none.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "../io/ObrazZTekstu.h"
#include "Glowny.h"
#include "PlikDialog.h"
#include "PlikiObrazow.h"
#include "PodgladPliku.h"
#include "Srodowisko.h"
#include "wspolne/KoderyTestowe.h"

using Glowny::Glowna;

namespace {

// Runs the event loop until the condition holds; false if it never did within a generous while.
bool Czekaj(const std::function<bool()>& warunek) {
  QDeadlineTimer termin(60000);
  while (!warunek() && !termin.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return warunek();
}

// Runs the body while the open dialog is up, then cancels it.
void WDialoguOtwierania(TOpenDialog& dialog, const std::function<void(QFileDialog*)>& cialo) {
  QTimer::singleShot(0, [&] {
    auto* qt = dialog.Dialog();
    ASSERT_NE(qt, nullptr);
    cialo(qt);
    qt->reject();
  });
  dialog.Execute();
}

class Podglad : public OknaProgramu {
 protected:
  QTemporaryDir Tmp;
};

}  // namespace

// The shipped pages, a 6000 x 4000 picture and a broken file selected in turn: each page and the big
// picture show, fitted into the square; the broken file shows nothing; the dialog goes on.
TEST_F(Podglad, StronyDuzyObrazIUszkodzonyPlik) {
  const QDir strony(QStringLiteral(PASTELUNDIA_OBRAZKI));
  QStringList pliki;
  for (const QString& nazwa : strony.entryList({QStringLiteral("*.bmp"), QStringLiteral("*.png")}, QDir::Files))
    pliki << strony.filePath(nazwa);
  ASSERT_GE(pliki.size(), 12);
  // Big: a page of a high-resolution scan, an outline across it.
  TBitmapa duzy;
  duzy.Piksele = QImage(6000, 4000, QImage::Format_RGB32);
  duzy.Piksele.fill(Qt::white);
  {
    QPainter p(&duzy.Piksele);
    p.fillRect(0, 1900, 6000, 200, Qt::black);
  }
  const QString duzyPlik = Tmp.filePath(QStringLiteral("duzy.png"));
  ZapiszPNG(duzy, duzyPlik);
  duzy = {};
  // Broken: a PNG cut in the middle of its picture data.
  const QString uszkodzony = Tmp.filePath(QStringLiteral("uszkodzony.png"));
  {
    QByteArray dane = Tresc(pliki.first().endsWith(".png") ? pliki.first() : duzyPlik);
    dane.truncate(dane.size() / 2);
    ASSERT_TRUE(Zapisz(uszkodzony, dane));
  }
  struct TPrzypadek {
    QString plik;
    bool pokazany;
  };
  QList<TPrzypadek> przypadki;
  for (const QString& p : pliki) przypadki << TPrzypadek{p, true};
  przypadki << TPrzypadek{duzyPlik, true} << TPrzypadek{uszkodzony, false} << TPrzypadek{Tmp.path(), false};

  TOpenDialog dialog(Glowna);
  dialog.Filter = QStringLiteral("All pictures (*.bmp, *.png)|*.bmp;*.png");
  WDialoguOtwierania(dialog, [&](QFileDialog* qt) {
    auto* podglad = qt->findChild<TPodgladPliku*>(QStringLiteral("podglad"));
    ASSERT_NE(podglad, nullptr);
    EXPECT_TRUE(podglad->isVisible());
    for (const TPrzypadek& p : przypadki) {
      SCOPED_TRACE(p.plik.toStdString());
      emit qt->currentChanged(p.plik);
      ASSERT_TRUE(Czekaj([&] { return !podglad->Czyta(); }));
      EXPECT_EQ(podglad->Pokazany(), p.pokazany);
      if (p.pokazany) {
        const QSize rozmiar = podglad->pixmap().size();
        // Large enough to know the page by: its longer side fills the square.
        EXPECT_EQ(std::max(rozmiar.width(), rozmiar.height()), TPodgladPliku::Bok) << rozmiar.width() << "x" << rozmiar.height();
      }
      EXPECT_TRUE(qt->isVisible());
    }
    // The big picture is reduced smoothly with its shape kept: 256 x 170, the band across it dark.
    emit qt->currentChanged(duzyPlik);
    ASSERT_TRUE(Czekaj([&] { return !podglad->Czyta(); }));
    const QImage obraz = podglad->pixmap().toImage();
    EXPECT_EQ(obraz.size(), QSize(256, 170));
    EXPECT_LT(qGray(obraz.pixel(128, 85)), 64);
    EXPECT_EQ(qGray(obraz.pixel(128, 20)), 255);
  });
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}

namespace {
QSemaphore Wstrzymanie;
QImage CzytnikWstrzymany(const QString& plik) {
  Wstrzymanie.acquire();
  QImage obraz(plik.endsWith(QLatin1String("a.bmp")) ? QSize(10, 10) : QSize(20, 10), QImage::Format_RGB32);
  obraz.fill(Qt::black);
  return obraz;
}
}  // namespace

// A reader that takes as long as the test wants: the dialog answers all the while, a newer choice
// wins over an older one still being read, and the older result never shows.
TEST_F(Podglad, CzytanieNieWstrzymujeDialogu) {
  ZapiszBMP(ObrazZTekstu({"KW"}), Tmp.filePath(QStringLiteral("a.bmp")));
  ZapiszBMP(ObrazZTekstu({"KW"}), Tmp.filePath(QStringLiteral("b.bmp")));
  Wstrzymanie.tryAcquire(Wstrzymanie.available());  // what an earlier run left
  TPodgladPliku::Czytnik = CzytnikWstrzymany;
  struct TZwolnienie {
    ~TZwolnienie() {
      Wstrzymanie.release(2);
      TPodgladPliku::Czytnik = TPodgladPliku::CzytajObraz;
    }
  };
  TOpenDialog dialog(Glowna);
  dialog.Filter = QStringLiteral("All pictures (*.bmp, *.png)|*.bmp;*.png");
  WDialoguOtwierania(dialog, [&](QFileDialog* qt) {
    TZwolnienie zwolnienie;
    auto* podglad = qt->findChild<TPodgladPliku*>(QStringLiteral("podglad"));
    ASSERT_NE(podglad, nullptr);
    emit qt->currentChanged(Tmp.filePath(QStringLiteral("a.bmp")));
    ASSERT_TRUE(podglad->Czyta());
    // The reader holds; the dialog still takes events and changes.
    bool obsluzone = false;
    QTimer::singleShot(0, qt, [&] { obsluzone = true; });
    ASSERT_TRUE(Czekaj([&] { return obsluzone; }));
    qt->setDirectory(QDir::rootPath());
    EXPECT_EQ(qt->directory(), QDir(QDir::rootPath()));
    EXPECT_TRUE(podglad->Czyta());
    EXPECT_FALSE(podglad->Pokazany());
    // The cursor moves on before the first file is read.
    emit qt->currentChanged(Tmp.filePath(QStringLiteral("b.bmp")));
    Wstrzymanie.release(2);
    ASSERT_TRUE(Czekaj([&] { return !podglad->Czyta(); }));
    ASSERT_TRUE(podglad->Pokazany());
    EXPECT_EQ(podglad->pixmap().size(), QSize(240, 120)) << "the second file's picture, 20 x 10, by whole pixels";
    // Nothing later replaces it with the first file's.
    QApplication::processEvents();
    EXPECT_EQ(podglad->pixmap().size(), QSize(240, 120));
  });
}

// Fitting into the square: reduced smoothly with the shape kept, or enlarged by whole pixels.
TEST(PodgladPliku, DopasowanieDoKwadratu) {
  const struct {
    QSize wejscie, wyjscie;
  } przypadki[] = {
      {{6000, 4000}, {256, 170}}, {{794, 1123}, {181, 256}}, {{256, 256}, {256, 256}},
      {{100, 50}, {200, 100}},    {{3, 2}, {255, 170}},      {{20, 10}, {240, 120}},
      {{200, 10}, {200, 10}},
  };
  for (const auto& p : przypadki) {
    QImage obraz(p.wejscie, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    EXPECT_EQ(TPodgladPliku::Dopasuj(obraz).size(), p.wyjscie) << p.wejscie.width() << "x" << p.wejscie.height();
  }
  EXPECT_TRUE(TPodgladPliku::Dopasuj(QImage()).isNull());
}

// A picture whose header names more pixels than a preview may take shows none; one within shows.
TEST(PodgladPliku, ZaDuzyObrazBezPodgladu) {
  QTemporaryDir tmp;
  ZapiszPNG(ObrazZTekstu({"KWKWKWKWKW", "WKWKWKWKWK"}), tmp.filePath(QStringLiteral("a.png")));
  ZapiszBMP(ObrazZTekstu({"KWKWKWKWKW", "WKWKWKWKWK"}), tmp.filePath(QStringLiteral("a.bmp")));
  const qint64 dawne = TPodgladPliku::MaksPikseli;
  const struct {
    qint64 maks;
    bool pokazany;
  } przypadki[] = {{20, true}, {19, false}};
  for (const auto& p : przypadki) {
    TPodgladPliku::MaksPikseli = p.maks;
    for (const char* nazwa : {"a.png", "a.bmp"})
      EXPECT_EQ(!TPodgladPliku::CzytajObraz(tmp.filePath(QString::fromLatin1(nazwa))).isNull(), p.pokazany)
          << nazwa << " at most " << p.maks;
  }
  TPodgladPliku::MaksPikseli = dawne;
}

// Pages from outside show as the open command reads them: a camera's JPEG in capitals, turned
// upright; a WebP; a text file and a PDF (not this reader's) show nothing. A WebP above the
// preview's limit is refused from its header, as the others are.
TEST_F(Podglad, JPEGIWebP) {
  using namespace KoderyTestowe;
  const QImage obraz = ObrazZTekstu({"KWKWKW", "WKWKWK", "KWKWKW", "WKWKWK"}).Piksele;  // 6 x 4
  TJPEG obrocony;
  obrocony.Orientacja = 6;
  ASSERT_TRUE(Zapisz(Tmp.filePath(QStringLiteral("IMG_0001.JPG")), KodujJPEG(obraz, obrocony)));
  ASSERT_TRUE(Zapisz(Tmp.filePath(QStringLiteral("strona.webp")), KodujWebP(obraz, TWebP::Bezstratny)));
  ASSERT_TRUE(Zapisz(Tmp.filePath(QStringLiteral("list.txt")), "not a picture\n"));
  ASSERT_TRUE(Zapisz(Tmp.filePath(QStringLiteral("ksiazka.pdf")), "%PDF-1.4\n"));
  const struct {
    const char* plik;
    QSize rozmiar;  // 0 x 0: nothing shown
  } przypadki[] = {
      {"IMG_0001.JPG", QSize(4, 6)},
      {"strona.webp", QSize(6, 4)},
      {"list.txt", QSize(0, 0)},
      {"ksiazka.pdf", QSize(0, 0)},
  };
  for (const auto& p : przypadki) {
    const QImage wynik = TPodgladPliku::CzytajObraz(Tmp.filePath(QString::fromLatin1(p.plik)));
    EXPECT_EQ(wynik.size(), p.rozmiar) << p.plik;
  }
  const qint64 dawne = TPodgladPliku::MaksPikseli;
  TPodgladPliku::MaksPikseli = 23;
  EXPECT_TRUE(TPodgladPliku::CzytajObraz(Tmp.filePath(QStringLiteral("strona.webp"))).isNull());
  EXPECT_TRUE(TPodgladPliku::CzytajObraz(Tmp.filePath(QStringLiteral("IMG_0001.JPG"))).isNull());
  TPodgladPliku::MaksPikseli = dawne;
}
