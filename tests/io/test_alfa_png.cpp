// The alpha a PNG hands over beside its picture (TBitmapa::Alfa): over PngSuite, as Qt's own
// decoder reads it, for every colour type, depth and interlacing that carries alpha; none where
// the file's tRNS is the one transparent colour, or every pixel is opaque.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QtEndian>

#include "PlikiObrazow.h"
#include "wspolne/Blad.h"
#include "wspolne/DaneTestowe.h"
#include "wspolne/TrescPlikuQt.h"

namespace {

// Whether the file's alpha is more than the transparency setting: colour types 4 and 6, or a
// palette whose tRNS leaves more than one entry not fully opaque. Read from the file's bytes.
bool AlfaPozaUstawieniem(const QByteArray& d) {
  const int typ = static_cast<uchar>(d[25]);
  if (typ == 4 || typ == 6) return true;
  for (qsizetype p = 8; p + 12 <= d.size();) {
    const auto dlugosc = static_cast<qsizetype>(qFromBigEndian<quint32>(d.constData() + p));
    if (d.mid(p + 4, 4) == "tRNS" && typ == 3) {
      int nieprzezroczyste = 0;
      for (qsizetype i = 0; i < dlugosc; ++i) nieprzezroczyste += static_cast<uchar>(d[p + 8 + i]) != 255;
      return nieprzezroczyste > 1;
    }
    p += 12 + dlugosc;
  }
  return false;
}

}  // namespace

TEST(PngSuite, AlfaObokObrazuJakDekoderQt) {
  const QString folder = QStringLiteral(PASTELUNDIA_TESTDATA) + "/pngsuite";
  WYMAGAJ_DANYCH_TESTOWYCH(folder.toStdString());
  int zAlfa = 0, bezAlfy = 0;
  for (const QString& nazwa : QDir(folder).entryList({"*.png"}, QDir::Files, QDir::Name)) {
    if (nazwa.startsWith('x')) continue;
    SCOPED_TRACE(nazwa.toStdString());
    const QString plik = folder + "/" + nazwa;
    TBitmapa b;
    ASSERT_EQ(Blad([&] { b = WczytajPNG(plik); }), "");
    const QImage qt = QImage(plik).convertToFormat(QImage::Format_ARGB32);
    QImage alfaQt(qt.size(), QImage::Format_Alpha8);
    bool nieprzezroczysta = true;
    for (int y = 0; y < qt.height(); ++y)
      for (int x = 0; x < qt.width(); ++x) {
        const int a = qAlpha(qt.pixel(x, y));
        alfaQt.scanLine(y)[x] = static_cast<uchar>(a);
        nieprzezroczysta &= a == 255;
      }
    if (!AlfaPozaUstawieniem(Tresc(plik)) || nieprzezroczysta) {
      EXPECT_TRUE(b.Alfa.isNull());
      ++bezAlfy;
      continue;
    }
    ASSERT_FALSE(b.Alfa.isNull());
    ASSERT_EQ(b.Alfa.format(), QImage::Format_Alpha8);
    EXPECT_EQ(b.Alfa, alfaQt);
    // The pixels' fourth bytes stay full, whatever the alpha was.
    for (int y = 0; y < b.Piksele.height(); ++y)
      for (int x = 0; x < b.Piksele.width(); ++x) ASSERT_EQ(b.Piksele.pixel(x, y) >> 24, 0xFFu);
    ++zAlfa;
  }
  // Grey and colour with alpha at 8 and 16 bits, interlaced or not, and the palettes with alpha.
  EXPECT_GE(zAlfa, 12);
  EXPECT_GT(bezAlfy, 100);
}
