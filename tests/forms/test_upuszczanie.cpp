// A picture given on the command line or dropped on a window opens as the open command opens it;
// any other file says why it cannot be opened and changes nothing; several files or a remote one
// are refused.
#include <QDeadlineTimer>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include "../io/ObrazZTekstu.h"
#include "Aplikacja.h"
#include "Glowny.h"
#include "Okienkowy.h"
#include "PlikiObrazow.h"
#include "Srodowisko.h"

using Glowny::Glowna;
using Okienkowy::Okienko;

namespace {

// Runs the loop until the command line's picture has been dealt with.
bool CzekajNaOtwarcie() {
  QDeadlineTimer termin(60000);
  while (Glowna->findChild<QTimer*>(QStringLiteral("OtwarciePoStarcie")) && !termin.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  QCoreApplication::processEvents();
  return !Glowna->findChild<QTimer*>(QStringLiteral("OtwarciePoStarcie"));
}

const std::initializer_list<const char*> ObrazBMP = {"KKKK", "KWRK", "KKKK"};
const std::initializer_list<const char*> ObrazPNG = {"BG", "YS", "CO", "KW", "RR"};

class Upuszczanie : public OknaProgramu {
 protected:
  void SetUp() override {
    OknaProgramu::SetUp();
    ASSERT_TRUE(Tmp.isValid());
    ZapiszBMP(ObrazZTekstu(ObrazBMP), Sciezka("kot.bmp"));
    ZapiszPNG(ObrazZTekstu(ObrazPNG), Sciezka("pies.png"));
    ASSERT_TRUE(Zapisz(Sciezka("list.txt"), "not a picture\n"));
    // PNG data under a bitmap's name: the open command's own failure.
    ZapiszPNG(ObrazZTekstu(ObrazPNG), Sciezka("zly.bmp"));
  }
  QString Sciezka(const char* nazwa) const { return Tmp.filePath(QString::fromUtf8(nazwa)); }

  // Drags the file over the window and drops it, through the window as the platform delivers it;
  // true when the window took the drag.
  static bool Upusc(QWidget* okno, const QString& plik) {
    QMimeData dane;
    dane.setUrls({QUrl::fromLocalFile(plik)});
    const QPoint srodek(okno->width() / 2, okno->height() / 2);
    QDragEnterEvent wejscie(srodek, Qt::CopyAction | Qt::MoveAction, &dane, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(okno->windowHandle(), &wejscie);
    const bool przyjety = wejscie.isAccepted();
    QDropEvent upuszczenie(srodek, Qt::CopyAction | Qt::MoveAction, &dane, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(okno->windowHandle(), &upuszczenie);
    // The file opens once the drop is over.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    return przyjety;
  }

  QTemporaryDir Tmp;
};

}  // namespace

TEST_F(Upuszczanie, ObrazNaKazdymOknieOtwieraInneNie) {
  const struct {
    const char* plik;
    bool przyjety;
    QSize rozmiar;  // of the picture afterwards; empty: unchanged
    const char* blad;
  } przypadki[] = {
      {"kot.bmp", true, QSize(4, 3), nullptr},
      {"pies.png", true, QSize(2, 5), nullptr},
      // Any one file is taken: what cannot be read says why.
      {"list.txt", true, QSize(),
       "Nie można otworzyć pliku %1: program nie zna tego rodzaju plików; otwiera obrazki BMP, PNG, JPEG, WebP i PDF."},
      {"zly.bmp", true, QSize(), "Nieprawidłowy obraz bitmapy."},
  };
  for (QWidget* okno : {static_cast<QWidget*>(Glowna), static_cast<QWidget*>(Okienko)}) {
    for (const auto& p : przypadki) {
      SCOPED_TRACE(std::string(okno == Glowna ? "toolbar, " : "picture window, ") + p.plik);
      // A picture of its own first, so that every case shows whether it replaced it.
      TBitmapa przed;
      przed.Piksele = QImage(7, 7, QImage::Format_RGB32);
      przed.Piksele.fill(0xFFFFFFFFu);
      Okienko->PrzyjmijObraz(przed);
      Bledy.clear();
      EXPECT_EQ(Upusc(okno, Sciezka(p.plik)), p.przyjety);
      if (p.rozmiar.isEmpty()) {
        EXPECT_EQ(RoznicaPikseli(Okienko->Bitmapa().Piksele, przed.Piksele), "");
      } else {
        const QString plik = Sciezka(p.plik);
        const TBitmapa oczekiwany = plik.endsWith(".bmp") ? WczytajBMP(plik) : WczytajPNG(plik);
        EXPECT_EQ(RoznicaPikseli(Okienko->Bitmapa().Piksele, oczekiwany.Piksele), "");
        // Opened as the open command opens: the snapshot is the new picture and the window fits it.
        EXPECT_EQ(RoznicaPikseli(Okienko->Dokument().Migawka().Piksele, oczekiwany.Piksele), "");
        EXPECT_EQ(Okienko->size(), p.rozmiar);
      }
      EXPECT_EQ(Bledy, p.blad ? QStringList{QString::fromUtf8(p.blad).replace(QStringLiteral("%1"), Sciezka(p.plik))}
                              : QStringList());
    }
  }
}

// Several files at once, or a link that is no local file, are refused.
TEST_F(Upuszczanie, KilkaPlikowLubAdresNieLokalnyOdrzucone) {
  QMimeData kilka, adres;
  kilka.setUrls({QUrl::fromLocalFile(Sciezka("kot.bmp")), QUrl::fromLocalFile(Sciezka("pies.png"))});
  adres.setUrls({QUrl(QStringLiteral("https://example.org/kot.bmp"))});
  for (const QMimeData* dane : {&kilka, &adres}) {
    QDragEnterEvent wejscie(QPoint(1, 1), Qt::CopyAction, dane, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Glowna->windowHandle(), &wejscie);
    EXPECT_FALSE(wejscie.isAccepted());
  }
}

// The command line's picture: opened once the loop runs; a missing file says why in the box and
// leaves the program blank.
TEST_F(Upuszczanie, PlikZWierszaPolecen) {
  const struct {
    QString argument;
    bool otwarty;
    QString blad;
  } przypadki[] = {
      {Sciezka("pies.png"), true, {}},
      {QUrl::fromLocalFile(Sciezka("kot.bmp")).toString(), true, {}},
      {Sciezka("brak.bmp"), false, QStringLiteral("Nie można otworzyć pliku %1.").arg(Sciezka("brak.bmp"))},
      {Sciezka("list.txt"), false,
       QStringLiteral("Nie można otworzyć pliku %1: program nie zna tego rodzaju plików; otwiera obrazki BMP, PNG, JPEG, "
                      "WebP i PDF.")
           .arg(Sciezka("list.txt"))},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.argument.toStdString());
    ZniszczOkna();
    UtworzOkna();
    PokazGlowna();
    Bledy.clear();
    OtworzPlikPoStarcie(p.argument);
    EXPECT_TRUE(Okienko->Bitmapa().Pusta()) << "not before the loop runs";
    ASSERT_TRUE(CzekajNaOtwarcie());
    EXPECT_EQ(!Okienko->Bitmapa().Pusta(), p.otwarty);
    EXPECT_EQ(Bledy, p.blad.isEmpty() ? QStringList() : QStringList{p.blad});
  }
}

// A relative name is the working folder's, as a shell gives it.
TEST_F(Upuszczanie, WzglednaNazwaZFolderuRoboczego) {
  const QString poprzedni = QDir::currentPath();
  QDir::setCurrent(Tmp.path());
  OtworzPlikPoStarcie(QStringLiteral("kot.bmp"));
  QDir::setCurrent(poprzedni);
  ASSERT_TRUE(CzekajNaOtwarcie());
  EXPECT_EQ(Okienko->Bitmapa().Szerokosc(), 4);
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}
