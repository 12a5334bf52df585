// Printing: the tools menu's third item, the print dialog answered as a person would, the PDF
// rendered back without anti-aliasing and read at the centre of every picture pixel's block.
#include <signal.h>
#include <sys/resource.h>

#include <QAbstractPrintDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>

#include "../io/ObrazZTekstu.h"
#include "Drukowanie.h"
#include "Glowny.h"
#include "Okienkowy.h"
#include "Srodowisko.h"
#include "wspolne/PominPozaCI.h"

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using Glowny::Glowna;
using Okienkowy::Okienko;

namespace {

// poppler-utils (scripts/deps.sh) renders the PDF back; without it the test says why it skips.
#define WYMAGAJ_POPPLERA()                                                     \
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) \
  POMIN_POZA_CI("pdftoppm (poppler-utils) is not installed; scripts/deps.sh installs it")

QString Uruchom(const QString& program, const QStringList& argumenty) {
  QProcess p;
  p.start(program, argumenty);
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

struct TPDF {
  int Strony = 0;
  double Szerokosc = 0, Wysokosc = 0;  // points
};

TPDF CzytajPDF(const QString& plik) {
  const QString info = Uruchom(QStringLiteral("pdfinfo"), {plik});
  TPDF pdf;
  const auto strony = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
  const auto rozmiar = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
  if (strony.hasMatch()) pdf.Strony = strony.captured(1).toInt();
  if (rozmiar.hasMatch()) pdf.Szerokosc = rozmiar.captured(1).toDouble(), pdf.Wysokosc = rozmiar.captured(2).toDouble();
  return pdf;
}

// The page at 150 dpi, without anti-aliasing of images or vectors.
QImage Renderuj(const QString& plik) {
  const QString wyjscie = plik + QStringLiteral("-strona");
  Uruchom(QStringLiteral("pdftoppm"), {"-r", "150", "-aa", "no", "-aaVector", "no", "-png", "-singlefile", plik, wyjscie});
  return QImage(wyjscie + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The images embedded in the PDF: width, height, encoding and whether a viewer may smooth them.
struct TObrazPDF {
  int Szerokosc = 0, Wysokosc = 0;
  QString Kodowanie, Wygladzanie;
};
QList<TObrazPDF> ObrazyPDF(const QString& plik) {
  QList<TObrazPDF> obrazy;
  const QStringList wiersze = Uruchom(QStringLiteral("pdfimages"), {"-list", plik}).split('\n');
  for (const QString& w : wiersze.mid(2)) {
    const QStringList p = w.simplified().split(' ');
    if (p.size() < 10) continue;
    obrazy.append({p[3].toInt(), p[4].toInt(), p[8], p[9]});
  }
  return obrazy;
}

QRect NieBiale(const QImage& obraz) {
  QRect ramka;
  for (int y = 0; y < obraz.height(); ++y)
    for (int x = 0; x < obraz.width(); ++x)
      if ((obraz.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu) ramka |= QRect(x, y, 1, 1);
  return ramka;
}

// What the print dialog showed when it came up, before it was answered.
struct TDialogDruku {
  bool Pokazany = false;
  QString Tytul;
  QPageLayout::Orientation Orientacja = QPageLayout::Portrait;
  QStringList Drukarki;
  QString Plik;
};

// Answers the next print dialog as a person would: the PDF file as the printer, its name typed
// into the file box, then Print; an empty name cancels.
// The caller deletes the answerer once the command has returned.
QTimer* OdpowiedzDrukowaniu(const QString& nazwa, TDialogDruku* widziany) {
  auto* zegar = new QTimer;
  zegar->setInterval(10);
  QObject::connect(zegar, &QTimer::timeout, [=] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    zegar->stop();
    auto* drukarki = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* pole = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    widziany->Pokazany = true;
    widziany->Tytul = dialog->windowTitle();
    widziany->Orientacja = dialog->printer()->pageLayout().orientation();
    for (int i = 0; drukarki && i < drukarki->count(); ++i) widziany->Drukarki << drukarki->itemText(i);
    if (pole) widziany->Plik = pole->text();
    if (nazwa.isEmpty() || !drukarki || !pole) return dialog->reject();
    drukarki->setCurrentIndex(drukarki->count() - 1);  // the PDF file comes last
    pole->setText(nazwa);
    dialog->accept();
  });
  zegar->start();
  return zegar;
}

// Any modal window still open after a while is closed, so a failure cannot hang the test.
class TStraz {
 public:
  TStraz() {
    FZegar.setInterval(15000);
    QObject::connect(&FZegar, &QTimer::timeout, [] {
      if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    FZegar.start();
  }

 private:
  QTimer FZegar;
};

class Drukowanie : public OknaProgramu {
 protected:
  QByteArray Lokal() const override { return "en_US.UTF-8"; }
  QTemporaryDir Tmp;
  TStraz Straz;

  // Through the menu item, as a click runs it: through the error box.
  TDialogDruku Drukuj(const QString& plik) {
    TDialogDruku widziany;
    std::unique_ptr<QTimer> odpowiedz(OdpowiedzDrukowaniu(plik, &widziany));
    Glowna->Drukuj1->trigger();
    return widziany;
  }
};

// A colouring page with black outlines; C is the colour marked transparent.
TBitmapa Rysunek(bool przezroczysty) {
  TBitmapa b = ObrazZTekstu({
      "KKKKKKKKKKKKKK",
      "KCCCCKRRRRRWWK",
      "KCCCCKRRRRRWWK",
      "KCCCCKKKKKKKKK",
      "KKKKKKBBBBBBBK",
      "KSSSSKBBCCBBBK",
      "KSSSSKBBBBBBOK",
      "KKKKKKKKKKKKKK",
  });
  b.Przezroczystosc = {przezroczysty, KolorLitery('C')};
  return b;
}

TBitmapa Obrocony(const TBitmapa& b) {
  TBitmapa wynik = b;
  wynik.Piksele = b.Piksele.transformed(QTransform().rotate(90));
  return wynik;
}

}  // namespace

TEST_F(Drukowanie, TrzeciaPozycjaMenuNarzedzi) {
  const auto akcje = Glowna->NarzedziaMenu->actions();
  ASSERT_EQ(akcje.size(), 5);
  EXPECT_EQ(akcje[2], Glowna->Drukuj1);
  EXPECT_EQ(Glowna->Drukuj1->objectName(), "Drukuj1");
  EXPECT_EQ(Glowna->Drukuj1->text(), QString::fromUtf8("Print…"));
}

// Nothing opened or pasted: no dialog, no box, like saving.
TEST_F(Drukowanie, BezObrazuNicSieNieDzieje) {
  ASSERT_TRUE(Okienko->Bitmapa().Pusta());
  const TDialogDruku widziany = Drukuj(Tmp.filePath("pusty.pdf"));
  EXPECT_FALSE(widziany.Pokazany);
  EXPECT_FALSE(QFile::exists(Tmp.filePath("pusty.pdf")));
  EXPECT_TRUE(Bledy.isEmpty());
}

// The must-show case: a picture with a transparent colour through the menu item and the real print
// dialog to a PDF file, rendered back and read at every block's centre.
TEST_F(Drukowanie, PDFJednaStronaWysrodkowanyKonturyCzarnePrzezroczysteBiale) {
  WYMAGAJ_POPPLERA();
  const struct {
    const char* opis;
    TBitmapa obraz;
    QPageLayout::Orientation orientacja;
  } przypadki[] = {
      {"wide, transparent colour on", Rysunek(true), QPageLayout::Landscape},
      {"wide, transparency off", Rysunek(false), QPageLayout::Landscape},
      {"tall, transparent colour on", Obrocony(Rysunek(true)), QPageLayout::Portrait},
  };
  int numer = 0;
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Okienko->PrzyjmijObraz(p.obraz);
    const QString plik = Tmp.filePath(QStringLiteral("wydruk%1.pdf").arg(++numer));
    const TDialogDruku widziany = Drukuj(plik);
    ASSERT_TRUE(widziany.Pokazany);
    EXPECT_EQ(widziany.Tytul, QPrintDialog::tr("Print"));
    EXPECT_EQ(widziany.Orientacja, p.orientacja) << "chosen before the dialog opens";
    EXPECT_FALSE(widziany.Drukarki.isEmpty());
    ASSERT_TRUE(Bledy.isEmpty()) << Bledy.join(" | ").toStdString();
    ASSERT_TRUE(QFile::exists(plik));

    // One page, turned as the picture is.
    const TPDF pdf = CzytajPDF(plik);
    EXPECT_EQ(pdf.Strony, 1);
    EXPECT_EQ(pdf.Szerokosc > pdf.Wysokosc, p.orientacja == QPageLayout::Landscape);

    // The picture's own pixels, stored without loss and without permission to smooth them.
    const QList<TObrazPDF> obrazy = ObrazyPDF(plik);
    ASSERT_EQ(obrazy.size(), 1);
    EXPECT_EQ(obrazy[0].Szerokosc, p.obraz.Szerokosc());
    EXPECT_EQ(obrazy[0].Wysokosc, p.obraz.Wysokosc());
    EXPECT_NE(obrazy[0].Kodowanie, "jpeg");
    EXPECT_EQ(obrazy[0].Wygladzanie, "no");

    const QImage strona = Renderuj(plik);
    ASSERT_FALSE(strona.isNull());
    EXPECT_NEAR(strona.width(), pdf.Szerokosc / 72 * 150, 1.0);
    EXPECT_NEAR(strona.height(), pdf.Wysokosc / 72 * 150, 1.0);
    // The black border bounds what is printed.
    const QRect r = NieBiale(strona);
    const int w = p.obraz.Szerokosc(), h = p.obraz.Wysokosc();
    ASSERT_FALSE(r.isEmpty());
    // Centred on the page.
    EXPECT_NEAR(r.left() + r.width() / 2.0, strona.width() / 2.0, 1.5);
    EXPECT_NEAR(r.top() + r.height() / 2.0, strona.height() / 2.0, 1.5);
    // Aspect ratio kept, within a rendered pixel.
    EXPECT_NEAR(double(r.width()) * h / w, r.height(), 1.5);
    // As large as the printable area allows: one side reaches the margins on both sides.
    const double pikselNaPunkt = 150.0 / 72;
    const QMarginsF m = QPrinter(QPrinter::HighResolution).pageLayout().margins(QPageLayout::Point);
    const double wolneX = strona.width() - 2 * std::max(m.left(), m.right()) * pikselNaPunkt;
    const double wolneY = strona.height() - 2 * std::max(m.top(), m.bottom()) * pikselNaPunkt;
    EXPECT_TRUE(std::abs(r.width() - wolneX) <= 2 || std::abs(r.height() - wolneY) <= 2)
        << r.width() << "x" << r.height() << " in " << wolneX << "x" << wolneY;
    EXPECT_LE(r.width(), wolneX + 2);
    EXPECT_LE(r.height(), wolneY + 2);

    // At the centre of every picture pixel's block: its colour, the transparent one as paper.
    const QImage doDruku = ObrazDoDruku(p.obraz);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const QPoint srodek(r.left() + int((x + 0.5) * r.width() / w), r.top() + int((y + 0.5) * r.height() / h));
        TColor oczekiwany = KolorPiksela(p.obraz.Piksele.pixel(x, y));
        if (p.obraz.Przezroczystosc.Wlaczona && oczekiwany == p.obraz.Przezroczystosc.Kolor) oczekiwany = clWhite;
        EXPECT_EQ(KolorPiksela(strona.pixel(srodek)), oczekiwany) << "picture pixel " << x << "," << y;
        EXPECT_EQ(KolorPiksela(doDruku.pixel(x, y)), oczekiwany);
      }
    // Sharp: no pixel of the page shows a colour the picture does not have.
    QSet<QRgb> kolory{0xFFFFFFu};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) kolory.insert(doDruku.pixel(x, y) & 0xFFFFFFu);
    int obce = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) obce += !kolory.contains(strona.pixel(x, y) & 0xFFFFFFu);
    EXPECT_EQ(obce, 0) << "blended pixels at the blocks' edges";

    // Printing changed neither the picture nor the snapshot.
    EXPECT_EQ(Okienko->Bitmapa().Piksele, p.obraz.Piksele);
    EXPECT_EQ(Okienko->Bitmapa().Przezroczystosc, p.obraz.Przezroczystosc);
    EXPECT_EQ(Okienko->Dokument().Migawka().Piksele, p.obraz.Piksele);
  }
}

// A picture with more pixels than its place holds at the printer's resolution is reduced by area
// averaging: a one-pixel checkerboard prints mid grey, never as a black and white moire.
TEST_F(Drukowanie, ZaDuzyObrazZmniejszonyUsrednianiem) {
  WYMAGAJ_POPPLERA();
  TBitmapa szachownica;
  szachownica.Piksele = QImage(1200, 800, QImage::Format_RGB32);
  for (int y = 0; y < 800; ++y)
    for (int x = 0; x < 1200; ++x) szachownica.Piksele.setPixel(x, y, (x + y) % 2 ? 0xFF000000u : 0xFFFFFFFFu);
  const struct {
    int rozdzielczosc;
    bool zmniejszony;
  } przypadki[] = {{72, true}, {1200, false}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.rozdzielczosc);
    const QString plik = Tmp.filePath(QStringLiteral("szachownica%1.pdf").arg(p.rozdzielczosc));
    // The dialog's choices for a device of that resolution.
    Chronione([&] {
      ::Drukuj(Glowna, szachownica, QStringLiteral("Printing failed"), [&](QPrinter& drukarka, QWidget*) {
        drukarka.setOutputFormat(QPrinter::PdfFormat);
        drukarka.setOutputFileName(plik);
        drukarka.setResolution(p.rozdzielczosc);
        return true;
      });
    });
    ASSERT_TRUE(Bledy.isEmpty()) << Bledy.join(" | ").toStdString();
    const QList<TObrazPDF> obrazy = ObrazyPDF(plik);
    ASSERT_EQ(obrazy.size(), 1);
    // A4 landscape less the margins is about 800 points across: 800 pixels at 72 dpi.
    EXPECT_EQ(obrazy[0].Szerokosc < 1200, p.zmniejszony) << obrazy[0].Szerokosc;
    EXPECT_EQ(obrazy[0].Wysokosc < 800, p.zmniejszony) << obrazy[0].Wysokosc;
    if (!p.zmniejszony) continue;
    EXPECT_GT(obrazy[0].Szerokosc, 700);
    const QImage strona = Renderuj(plik);
    const QRect r = NieBiale(strona);
    ASSERT_FALSE(r.isEmpty());
    int szare = 0, wszystkie = 0;
    for (int y = r.top() + 10; y < r.bottom() - 10; y += 7)
      for (int x = r.left() + 10; x < r.right() - 10; x += 7) {
        const QRgb k = strona.pixel(x, y);
        szare += qRed(k) > 96 && qRed(k) < 160 && qGreen(k) == qRed(k) && qBlue(k) == qRed(k);
        ++wszystkie;
      }
    EXPECT_EQ(szare, wszystkie);
  }
}

// Failures show the one error box with their message, and change nothing: not the picture, not
// the snapshot, and no file is left claiming to be a print.
TEST_F(Drukowanie, BledyWOknieBleduNicNieZmieniaja) {
  const TBitmapa rysunek = Rysunek(true);
  Okienko->PrzyjmijObraz(rysunek);
  const QString brakFolderu = Tmp.filePath(QStringLiteral("brak/wydruk.pdf"));
  const struct {
    const char* opis;
    std::function<void(QPrinter&)> wybor;
    QString komunikat;
  } przypadki[] = {
      {"folder missing",
       [&](QPrinter& d) {
         d.setOutputFormat(QPrinter::PdfFormat);
         d.setOutputFileName(brakFolderu);
       },
       QStringLiteral("Cannot create file %1.").arg(brakFolderu)},
      {"device full",
       [](QPrinter& d) {
         d.setOutputFormat(QPrinter::PdfFormat);
         d.setOutputFileName(QStringLiteral("/dev/full"));
       },
       QStringLiteral("Stream write error.")},
      {"printer that is not there",
       [](QPrinter& d) {
         d.setOutputFormat(QPrinter::NativeFormat);
         d.setPrinterName(QStringLiteral("Pastelundia-no-such-printer"));
       },
       QStringLiteral("Printing failed.")},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Bledy.clear();
    Chronione([&] {
      ::Drukuj(Glowna, Okienko->Bitmapa(), Glowny::KomunikatBleduDrukowania, [&](QPrinter& d, QWidget*) {
        p.wybor(d);
        return true;
      });
    });
    EXPECT_EQ(Bledy, QStringList{p.komunikat});
    EXPECT_EQ(Tytuly, QStringList(Bledy.size(), QStringLiteral("Pastelundia")));
    Tytuly.clear();
    EXPECT_EQ(Okienko->Bitmapa().Piksele, rysunek.Piksele);
    EXPECT_EQ(Okienko->Dokument().Migawka().Piksele, rysunek.Piksele);
  }
  EXPECT_FALSE(QFile::exists(brakFolderu));
}

// Printing over an existing PDF replaces it only with a whole new one: a write that fails part-way
// (a full disk, played by a file size limit) leaves the old file as it was, and no other file.
TEST_F(Drukowanie, WydrukDoPlikuJakZapis) {
  TBitmapa szum;
  szum.Piksele = QImage(400, 300, QImage::Format_RGB32);
  std::uint32_t ziarno = 12345;
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x) szum.Piksele.setPixel(x, y, 0xFF000000u | ((ziarno = ziarno * 1103515245u + 12345u) >> 8));
  Okienko->PrzyjmijObraz(szum);
  const QString cel = Tmp.filePath(QStringLiteral("wydruk.pdf"));
  const QByteArray stary = "%PDF-1.4 the old print, kept whole\n";
  const auto drukuj = [&] {
    Chronione([&] {
      ::Drukuj(Glowna, Okienko->Bitmapa(), Glowny::KomunikatBleduDrukowania, [&](QPrinter& d, QWidget*) {
        d.setOutputFormat(QPrinter::PdfFormat);
        d.setOutputFileName(cel);
        d.setResolution(300);
        return true;
      });
    });
  };
  const auto tresc = [&] { return Tresc(cel); };
  {
    QFile f(cel);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(stary);
  }
  QFile::setPermissions(cel, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
  const struct {
    const char* opis;
    rlim_t limit;  // 0: none
    QStringList bledy;
    bool zamieniony;
  } przypadki[] = {
      {"write fails part-way", 8192, {QStringLiteral("Stream write error.")}, false},
      {"whole", 0, {}, true},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Bledy.clear();
    rlimit dawny{};
    getrlimit(RLIMIT_FSIZE, &dawny);
    const auto dawnySygnal = signal(SIGXFSZ, SIG_IGN);
    if (p.limit) {
      rlimit maly = dawny;
      maly.rlim_cur = p.limit;
      setrlimit(RLIMIT_FSIZE, &maly);
    }
    drukuj();
    setrlimit(RLIMIT_FSIZE, &dawny);
    signal(SIGXFSZ, dawnySygnal);
    EXPECT_EQ(Bledy, p.bledy);
    if (p.zamieniony) {
      EXPECT_TRUE(PlikPDFCaly(cel));
      EXPECT_GT(tresc().size(), qint64(p.limit ? p.limit : 8192)) << "the picture's PDF is larger than the limit";
    } else {
      EXPECT_EQ(tresc(), stary);
    }
    // The old file's permissions stay, and nothing is left beside it.
    // (Qt's "user" bits say what this user may do, which for root is everything.)
    EXPECT_EQ(QFile::permissions(cel) & QFileDevice::Permissions(0x7077), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    EXPECT_EQ(QDir(Tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("wydruk.pdf")});
  }
}

TEST(PlikPDF, CalyTylkoGdyTablicaJestTamGdzieMowiOgon) {
  QTemporaryDir tmp;
  const QByteArray poczatek = "%PDF-1.4\n1 0 obj\n<< >>\nendobj\n";
  const QByteArray tablica = "xref\n0 1\n0000000000 65535 f \ntrailer\n<< /Size 1 >>\n";
  const QByteArray ogon = "startxref\n" + QByteArray::number(poczatek.size()) + "\n%%EOF\n";
  const struct {
    const char* opis;
    QByteArray tresc;
    bool caly;
  } przypadki[] = {
      {"whole", poczatek + tablica + ogon, true},
      {"tail cut off", poczatek + tablica + ogon.left(12), false},
      {"a part missing before the table", poczatek.mid(5) + tablica + ogon, false},
      {"zeros", QByteArray(200, '\0'), false},
      {"empty", QByteArray(), false},
  };
  for (const auto& p : przypadki) {
    QFile f(tmp.filePath("p.pdf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(p.tresc);
    f.close();
    EXPECT_EQ(PlikPDFCaly(f.fileName()), p.caly) << p.opis;
  }
  EXPECT_FALSE(PlikPDFCaly(tmp.filePath("none.pdf")));
}

// The menu captions and the message of other failures, in each language.
class DrukowanieJezyk : public OknaProgramu, public ::testing::WithParamInterface<std::array<const char*, 4>> {
 protected:
  QByteArray Lokal() const override { return GetParam()[0]; }
};

TEST_P(DrukowanieJezyk, PodpisIKomunikat) {
  EXPECT_EQ(Glowna->Drukuj1->text(), QString::fromUtf8(GetParam()[1]));
  EXPECT_EQ(Glowny::KomunikatBleduDrukowania, QString::fromUtf8(GetParam()[2]));
  EXPECT_EQ(Glowna->Przygotuj1->text(), QString::fromUtf8(GetParam()[3]));
  EXPECT_TRUE(Glowna->Przygotuj1->isCheckable());
  // The other items keep their places; the switch comes last, after a separator.
  const QList<QAction*> akcje = Glowna->NarzedziaMenu->actions();
  ASSERT_EQ(akcje.size(), 5);
  EXPECT_EQ(akcje.mid(0, 3), (QList<QAction*>{Glowna->Kopiuj1, Glowna->Wklej1, Glowna->Drukuj1}));
  EXPECT_TRUE(akcje[3]->isSeparator());
  EXPECT_EQ(akcje[4], Glowna->Przygotuj1);
}

INSTANTIATE_TEST_SUITE_P(
    Jezyki, DrukowanieJezyk,
    ::testing::Values(std::array<const char*, 4>{"pl_PL.UTF-8", "Drukuj…", "Drukowanie nie powiodło się",
                                                 "Przygotowuj strony do kolorowania"},
                      std::array<const char*, 4>{"en_US.UTF-8", "Print…", "Printing failed", "Prepare pages for colouring"},
                      std::array<const char*, 4>{"it_IT.UTF-8", "Stampa…", "Stampa non riuscita",
                                                 "Prepara le pagine da colorare"}),
    [](const auto& parametr) { return std::string(parametr.param[0]).substr(0, 2); });

// The help documents tell how to print, and how to print a blank page to colour by hand.
TEST(DokumentyPomocyDrukowanie, OpisujaDrukowanieIPustaStrone) {
  // Beside the pictures folder of the sources (a compiler cache may make __FILE__ relative).
  const QDir pomoc(QStringLiteral(PASTELUNDIA_OBRAZKI "/../help"));
  const struct {
    const char* plik;
    QStringList slowa;
  } dokumenty[] = {
      {"Pomoc.txt", {"Narzędzia", "Drukuj…", "PDF", "Pusta kolorowanka", "zanim cokolwiek pokolorujesz", "poziomo"}},
      {"Help.txt", {"Tools", "Print…", "PDF", "blank page", "before colouring anything", "landscape"}},
      {"Aiuto.txt", {"Strumenti", "Stampa…", "PDF", "disegno vuoto", "prima di colorare", "orizzontale"}},
  };
  for (const auto& d : dokumenty) {
    SCOPED_TRACE(d.plik);
    QFile plik(pomoc.filePath(QString::fromLatin1(d.plik)));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly)) << plik.fileName().toStdString();
    const QString tekst = QString::fromUtf8(plik.readAll());
    for (const QString& slowo : d.slowa) EXPECT_TRUE(tekst.contains(slowo)) << slowo.toStdString();
  }
}
