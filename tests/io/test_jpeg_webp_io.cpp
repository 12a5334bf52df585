// JPEG and WebP pages, made here with the libraries' own encoders: every kind of JPEG a camera or a
// web site gives, the eight EXIF orientations, WebP with and without alpha, damaged and oversized
// files, and the one door that tells the kinds apart by content.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QtEndian>
#include <cstdlib>
#include <functional>

#include "Bledy.h"
#include "Komunikaty.h"
#include "ObrazZTekstu.h"
#include "PlikWspolny.h"
#include "PlikiObrazow.h"
#include "wspolne/Blad.h"
#include "wspolne/KoderyTestowe.h"

using namespace KoderyTestowe;

namespace {

// Big flat blocks survive lossy coding: each 16 x 16 block one colour, two across, three down.
//   R G
//   B Y
//   C M
constexpr int Blok = 16;
const char* const Bloki[] = {"RG", "BY", "CM"};
QImage ObrazBlokow() {
  return ObrazZTekstu({Bloki[0], Bloki[1], Bloki[2]}).Piksele.scaled(2 * Blok, 3 * Blok, Qt::IgnoreAspectRatio,
                                                                      Qt::FastTransformation);
}

// Within the tolerance of lossy coding in every channel; a message naming the pixel otherwise.
std::string Blisko(const QImage& obraz, QPoint p, QRgb oczekiwany, int tolerancja) {
  if (!obraz.rect().contains(p)) return "outside the picture";
  const QRgb k = obraz.pixel(p);
  if (std::abs(qRed(k) - qRed(oczekiwany)) <= tolerancja && std::abs(qGreen(k) - qGreen(oczekiwany)) <= tolerancja &&
      std::abs(qBlue(k) - qBlue(oczekiwany)) <= tolerancja)
    return {};
  return QStringLiteral("(%1, %2) is %3, expected %4")
      .arg(p.x())
      .arg(p.y())
      .arg(k & 0xFFFFFF, 6, 16, QLatin1Char('0'))
      .arg(oczekiwany & 0xFFFFFF, 6, 16, QLatin1Char('0'))
      .toStdString();
}

QRgb Kolor(char litera) {
  const TColor k = KolorLitery(litera);
  return qRgb(Czerwony(k), Zielony(k), Niebieski(k));
}

// Every block's centre in the picture read, at the place the turn puts it.
void SprawdzBloki(const QImage& obraz, int orientacja, const std::function<QRgb(QRgb)>& barwa, int tolerancja) {
  const int w = 2 * Blok, h = 3 * Blok;
  const bool zamiana = orientacja >= 5;
  ASSERT_EQ(obraz.format(), QImage::Format_RGB32);
  ASSERT_EQ(obraz.size(), zamiana ? QSize(h, w) : QSize(w, h));
  for (int by = 0; by < 3; ++by)
    for (int bx = 0; bx < 2; ++bx) {
      const int x = bx * Blok + Blok / 2, y = by * Blok + Blok / 2;
      // Where a camera held this way meant the stored pixel (x, y) to be seen.
      const QPoint gdzie[] = {{x, y},         {w - 1 - x, y},         {w - 1 - x, h - 1 - y}, {x, h - 1 - y},
                              {y, x},         {h - 1 - y, x},         {h - 1 - y, w - 1 - x}, {y, w - 1 - x}};
      EXPECT_EQ(Blisko(obraz, gdzie[orientacja - 1], barwa(Kolor(Bloki[by][bx])), tolerancja), "")
          << "orientation " << orientacja << ", block " << Bloki[by][bx];
    }
}

QRgb BezZmian(QRgb k) { return k; }
QRgb Szarosc(QRgb k) {
  const int g = (qRed(k) * 299 + qGreen(k) * 587 + qBlue(k) * 114 + 500) / 1000;
  return qRgb(g, g, g);
}

class JpegWebP : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Tmp.isValid()); }
  QString Plik(const QString& nazwa, const QByteArray& dane) {
    const QString sciezka = Tmp.filePath(nazwa);
    EXPECT_TRUE(Zapisz(sciezka, dane));
    return sciezka;
  }
  QTemporaryDir Tmp;
};

// Counts the pictures the readers make while it lives.
struct TLicznik {
  static inline int Ile = 0;
  TLicznik() {
    Ile = 0;
    PlikiObrazowWewn::UstawPrzyNowymObrazie([](QImage&) { ++Ile; });
  }
  ~TLicznik() { PlikiObrazowWewn::UstawPrzyNowymObrazie(nullptr); }
};

}  // namespace

// A phone held in each of the eight ways: the page comes upright, every block where it belongs.
// Baseline and progressive, Intel's byte order in the block (Motorola's is the core's test).
TEST_F(JpegWebP, OsiemOrientacjiExif) {
  for (bool progresywny : {false, true})
    for (int o = 1; o <= 8; ++o) {
      TJPEG opcje;
      opcje.Orientacja = o;
      opcje.Progresywny = progresywny;
      const QString plik = Plik(QStringLiteral("zdjecie.jpg"), KodujJPEG(ObrazBlokow(), opcje));
      SCOPED_TRACE(progresywny ? "progressive" : "baseline");
      SprawdzBloki(WczytajObraz(plik).Piksele, o, BezZmian, 12);
    }
}

// The kinds of JPEG: progressive, greyscale, CMYK and YCCK with Adobe's inverted inks, camera
// subsampling; each reads in its own colours, through the one door.
TEST_F(JpegWebP, RodzajeJPEG) {
  const struct {
    const char* opis;
    TKolory kolory;
    bool progresywny, podprobkowanie;
    QRgb (*barwa)(QRgb);
    int tolerancja;
  } przypadki[] = {
      {"baseline", TKolory::RGB, false, false, BezZmian, 12},
      {"progressive", TKolory::RGB, true, false, BezZmian, 12},
      {"4:2:0 as cameras write", TKolory::RGB, false, true, BezZmian, 40},
      {"greyscale", TKolory::Szary, false, false, Szarosc, 6},
      {"greyscale progressive", TKolory::Szary, true, false, Szarosc, 6},
      {"CMYK (Adobe, inverted)", TKolory::CMYK, false, false, BezZmian, 12},
      {"YCCK (Adobe, inverted)", TKolory::YCCK, false, false, BezZmian, 12},
      {"YCCK progressive", TKolory::YCCK, true, false, BezZmian, 12},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    TJPEG opcje;
    opcje.Kolory = p.kolory;
    opcje.Progresywny = p.progresywny;
    opcje.Podprobkowanie = p.podprobkowanie;
    const QString plik = Plik(QStringLiteral("strona.jpg"), KodujJPEG(ObrazBlokow(), opcje));
    const TBitmapa b = WczytajObraz(plik);
    EXPECT_FALSE(b.Przezroczystosc.Wlaczona);
    SprawdzBloki(b.Piksele, 1, p.barwa, p.tolerancja);
    // Opaque RGB32, the fourth byte full, as every reader gives.
    EXPECT_EQ(b.Piksele.pixel(0, 0) >> 24, 0xFFu);
  }
}

// Lossless WebP is exact; lossy is close; alpha is laid on white paper (transparent is white, half
// transparent red is pink).
TEST_F(JpegWebP, RodzajeWebP) {
  const QImage bloki = ObrazBlokow();
  {
    const TBitmapa b = WczytajObraz(Plik(QStringLiteral("a.webp"), KodujWebP(bloki, TWebP::Bezstratny)));
    EXPECT_EQ(RoznicaPikseli(b.Piksele, bloki), "");
    EXPECT_EQ(b.Piksele.format(), QImage::Format_RGB32);
  }
  SprawdzBloki(WczytajObraz(Plik(QStringLiteral("b.webp"), KodujWebP(bloki, TWebP::Stratny))).Piksele, 1, BezZmian,
               40);

  // Alpha: a row of red at full, half and no opacity, black at half.
  QImage alfa(4, 1, QImage::Format_ARGB32);
  alfa.setPixel(0, 0, qRgba(255, 0, 0, 255));
  alfa.setPixel(1, 0, qRgba(255, 0, 0, 128));
  alfa.setPixel(2, 0, qRgba(255, 0, 0, 0));
  alfa.setPixel(3, 0, qRgba(0, 0, 0, 128));
  const QRgb naBialym[] = {qRgb(255, 0, 0), qRgb(255, 127, 127), qRgb(255, 255, 255), qRgb(127, 127, 127)};
  for (TWebP rodzaj : {TWebP::Bezstratny, TWebP::Stratny}) {
    QImage duzy = alfa.scaled(64, 16, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const TBitmapa b = WczytajObraz(Plik(QStringLiteral("alfa.webp"), KodujWebP(duzy, rodzaj, true, 100)));
    ASSERT_EQ(b.Piksele.size(), QSize(64, 16));
    EXPECT_EQ(b.Piksele.format(), QImage::Format_RGB32);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(Blisko(b.Piksele, QPoint(i * 16 + 8, 8), naBialym[i], rodzaj == TWebP::Bezstratny ? 1 : 24), "")
          << (rodzaj == TWebP::Bezstratny ? "lossless" : "lossy");
  }
}

// Damaged and cut files end in a message naming the file and its kind, never in a picture of
// garbage; and nothing is left half made.
TEST_F(JpegWebP, UszkodzoneIUcietePliki) {
  TJPEG opcje;
  opcje.Jakosc = 90;
  const QByteArray jpeg = KodujJPEG(ObrazBlokow().scaled(256, 384), opcje);
  const QByteArray webp = KodujWebP(ObrazBlokow().scaled(256, 384), TWebP::Stratny);
  const QByteArray webpBez = KodujWebP(ObrazBlokow().scaled(256, 384), TWebP::Bezstratny);
  // Entropy data overwritten with a marker in the middle: libjpeg would only warn.
  QByteArray zepsuty = jpeg;
  for (qsizetype i = zepsuty.size() / 2; i < zepsuty.size() / 2 + 64; i += 2) zepsuty[i] = char(0xFF), zepsuty[i + 1] = char(0xD5);
  QByteArray zepsutyWebP = webpBez;
  for (qsizetype i = 40; i < zepsutyWebP.size() - 8; ++i) zepsutyWebP[i] = char(0xA5 ^ i);
  const struct {
    const char* nazwa;
    QByteArray dane;
    const char* poczatek;
    const char* powod;
  } przypadki[] = {
      {"naglowek.jpg", jpeg.left(100), "Cannot open the JPEG picture ", "the file is cut short"},
      {"polowa.jpg", jpeg.left(jpeg.size() / 2), "Cannot open the JPEG picture ", "the file is cut short"},
      {"zepsuty.jpg", zepsuty, "Cannot open the JPEG picture ", "its picture data is damaged"},
      {"tylko_soi.jpg", QByteArray("\xFF\xD8\xFF", 3), "Cannot open the JPEG picture ", "the file is cut short"},
      {"polowa.webp", webp.left(webp.size() / 2), "Cannot open the WebP picture ", "the file is cut short"},
      {"polowa_bezstratny.webp", webpBez.left(webpBez.size() / 2), "Cannot open the WebP picture ",
       "the file is cut short"},
      {"zepsuty.webp", zepsutyWebP, "Cannot open the WebP picture ", "its picture data is damaged"},
      {"riff.webp", QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16), "Cannot open the WebP picture ", ""},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    const QString plik = Plik(QString::fromLatin1(p.nazwa), p.dane);
    const std::string blad = Blad([&] { WczytajObraz(plik); });
    EXPECT_EQ(blad.rfind(std::string(p.poczatek) + PlikiObrazowWewn::Nazwa(plik) + ": ", 0), 0u) << blad;
    EXPECT_NE(blad.find(p.powod), std::string::npos) << blad;
    // The message has its Polish and Italian: not one word of it left in English.
    EXPECT_EQ(KomunikatWJezyku(blad, jzPolski).find("Cannot"), std::string::npos) << KomunikatWJezyku(blad, jzPolski);
    EXPECT_EQ(KomunikatWJezyku(blad, jzWloski).find("Cannot"), std::string::npos);
  }
}

// A header naming more pixels than the limit is refused before any picture is made. WebP cannot
// name more (16383 on a side is its own limit); its largest header is read, never refused for size.
TEST_F(JpegWebP, ZaDuzyNaglowekOdrzuconyPrzedObrazem) {
  const QByteArray maly = KodujJPEG(ObrazBlokow());
  for (bool progresywny : {false, true}) {
    TJPEG opcje;
    opcje.Progresywny = progresywny;
    QByteArray jpeg = KodujJPEG(ObrazBlokow(), opcje);
    // The frame header: marker, length, precision, then height and width.
    const qsizetype sof = jpeg.indexOf(progresywny ? "\xFF\xC2" : "\xFF\xC0");
    ASSERT_GT(sof, 0);
    qToBigEndian<quint16>(20000, jpeg.data() + sof + 5);
    qToBigEndian<quint16>(20000, jpeg.data() + sof + 7);
    const QString plik = Plik(QStringLiteral("duzy.jpg"), jpeg);
    const TLicznik licznik;
    const std::string blad = Blad([&] { WczytajObraz(plik); });
    EXPECT_NE(blad.find("too large: 20000 x 20000 pixels"), std::string::npos) << blad;
    EXPECT_EQ(TLicznik::Ile, 0) << "a picture was made before the size was refused";
  }
  // Within the limit the same header is read, and the picture made, once.
  const TLicznik licznik;
  EXPECT_EQ(WczytajObraz(Plik(QStringLiteral("maly.jpg"), maly)).Piksele.size(), QSize(32, 48));
  EXPECT_EQ(TLicznik::Ile, 1);
}

// The kind by content for JPEG, WebP and PDF whatever the name; BMP and PNG by their exact
// extension, as before.
TEST_F(JpegWebP, RodzajZTresciNiezaleznieOdNazwy) {
  const QByteArray jpeg = KodujJPEG(ObrazBlokow()), webp = KodujWebP(ObrazBlokow(), TWebP::Bezstratny);
  QByteArray png;
  {
    TBitmapa b;
    b.Piksele = ObrazBlokow();
    ZapiszPNG(b, Tmp.filePath(QStringLiteral("wzor.png")));
    png = Tresc(Tmp.filePath(QStringLiteral("wzor.png")));
  }
  const QByteArray pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<<>>\nendobj\n";
  const struct {
    const char* nazwa;
    QByteArray dane;
    TRodzajPliku rodzaj;
  } przypadki[] = {
      {"ZDJECIE.JPG", jpeg, TRodzajPliku::JPEG},
      {"zdjecie.jpeg", jpeg, TRodzajPliku::JPEG},
      {"zdjecie.Jpe", jpeg, TRodzajPliku::JPEG},
      {"bez_rozszerzenia", jpeg, TRodzajPliku::JPEG},
      {"strona.WEBP", webp, TRodzajPliku::WebP},
      {"strona.jpg", webp, TRodzajPliku::WebP},  // a web site's "Save image as" often names WebP .jpg
      {"ksiazka.PDF", pdf, TRodzajPliku::PDF},
      {"ksiazka", QByteArray(700, ' ') + pdf, TRodzajPliku::PDF},        // junk before the header
      {"ksiazka2", QByteArray(1100, ' ') + pdf, TRodzajPliku::Nieznany},  // beyond the first kilobyte
      {"obraz.png", png, TRodzajPliku::PNG},
      {"obraz.png.jpg", png, TRodzajPliku::Nieznany},
      {"obraz.PNG", png, TRodzajPliku::Nieznany},  // the name decides for PNG, and exactly
      {"zdjecie.bmp", jpeg, TRodzajPliku::BMP},
      {"obraz.png", jpeg, TRodzajPliku::PNG},
      {"riff.webp", QByteArray("RIFF\0\0\0\0WAVE", 12), TRodzajPliku::Nieznany},
      {"pusty.jpg", QByteArray(), TRodzajPliku::Nieznany},
      {"dwa.jpg", QByteArray("\xFF\xD8", 2), TRodzajPliku::Nieznany},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    EXPECT_EQ(RodzajPliku(Plik(QString::fromLatin1(p.nazwa), p.dane)), p.rodzaj);
    QFile::remove(Tmp.filePath(QString::fromLatin1(p.nazwa)));
  }
  // Those read as pictures through the one door, each the same picture.
  for (const char* nazwa : {"ZDJECIE.JPG", "bez_rozszerzenia", "strona.jpg", "strona.WEBP"}) {
    const bool czyJpeg = std::string(nazwa) != "strona.jpg" && std::string(nazwa) != "strona.WEBP";
    const TBitmapa b = WczytajObraz(Plik(QString::fromLatin1(nazwa), czyJpeg ? jpeg : webp));
    SCOPED_TRACE(nazwa);
    SprawdzBloki(b.Piksele, 1, BezZmian, 12);
  }
  EXPECT_EQ(RodzajPliku(Tmp.filePath(QStringLiteral("brak.jpg"))), TRodzajPliku::Nieznany);
}

// A file of no kind read here says what it is, where that can be told, and that it cannot be opened.
// (A PDF is read, through the PDF helper: tests/forms/test_pdf.cpp.)
TEST_F(JpegWebP, KomunikatDlaPlikuNieDoOtwarcia) {
  QByteArray png;
  {
    TBitmapa b;
    b.Piksele = ObrazBlokow();
    ZapiszPNG(b, Tmp.filePath(QStringLiteral("wzor.png")));
    png = Tresc(Tmp.filePath(QStringLiteral("wzor.png")));
  }
  const std::string nieZnany = "the program does not know this kind of file; it opens BMP, PNG, JPEG, WebP and PDF pictures";
  const struct {
    const char* nazwa;
    QByteArray dane;
    std::string powod;
  } przypadki[] = {
      {"unknown.xyz", "hello\n", nieZnany},
      {"pusty.jpg", QByteArray(), nieZnany},
      {"strona.gif", "GIF89a\x01\0\x01\0", "it is a GIF file, which the program cannot read"},
      {"skan.tif", QByteArray("II*\0\x08\0\0\0", 8), "it is a TIFF file, which the program cannot read"},
      {"zdjecie.heic", QByteArray("\0\0\0\x18" "ftypheic", 12), "it is a HEIF file, which the program cannot read"},
      {"obraz.PNG", png, "a PNG picture opens only when its name ends in .png"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    const QString plik = Plik(QString::fromLatin1(p.nazwa), p.dane);
    EXPECT_EQ(Blad([&] { WczytajObraz(plik); }),
              Format("Cannot open the file %s: ", PlikiObrazowWewn::Nazwa(plik)) + p.powod);
  }
  // A missing file keeps the message it always had.
  const QString brak = Tmp.filePath(QStringLiteral("brak.jpg"));
  EXPECT_EQ(Blad([&] { WczytajObraz(brak); }), Format("Cannot open file %s", PlikiObrazowWewn::Nazwa(brak)));
}
