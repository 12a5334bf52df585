// The picture readers and writers over PngSuite, BMP Suite, damaged files and round trips.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <map>
#include <random>

#include <sys/wait.h>

#include "Bledy.h"
#include "ObrazZTekstu.h"
#include "wspolne/Blad.h"
#include "wspolne/DaneTestowe.h"
#include "PlikWspolny.h"
#include "PlikiObrazow.h"

namespace {

const QString DaneTestowe = QStringLiteral(PASTELUNDIA_TESTDATA);

#define WYMAGAJ_FOLDERU(folder) WYMAGAJ_DANYCH_TESTOWYCH((folder).toStdString())

QStringList Pliki(const QString& folder, const QString& wzorzec) {
  return QDir(folder).entryList({wzorzec}, QDir::Files, QDir::Name);
}

// The chunks of a PNG file, read by hand: type -> data of the first chunk of that type, and the order.
struct TKawalkiPNG {
  std::map<std::string, QByteArray> Dane;
  std::vector<std::string> Porzadek;
};
TKawalkiPNG Kawalki(const QByteArray& plik) {
  TKawalkiPNG k;
  for (qsizetype p = 8; p + 12 <= plik.size();) {
    const auto dlugosc = qFromBigEndian<quint32>(plik.constData() + p);
    const std::string typ = plik.mid(p + 4, 4).toStdString();
    if (!k.Dane.count(typ)) k.Dane[typ] = plik.mid(p + 8, dlugosc);
    k.Porzadek.push_back(typ);
    p += 12 + static_cast<qsizetype>(dlugosc);
  }
  return k;
}

// Qt's reading of a PNG, alpha dropped. Qt blanks the colour of pixels that tRNS makes transparent
// (and for 16-bit samples matches tRNS after reducing to 8 bits), so it reads the file with its
// tRNS chunk taken out: then every pixel shows the colour stored in the file.
QImage DekodQt(const QString& plik) {
  const QByteArray d = Tresc(plik);
  QByteArray bezTRNS = d.left(8);
  for (qsizetype p = 8; p + 12 <= d.size();) {
    const qsizetype dlugosc = 12 + static_cast<qsizetype>(qFromBigEndian<quint32>(d.constData() + p));
    if (d.mid(p + 4, 4) != "tRNS") bezTRNS += d.mid(p, dlugosc);
    p += dlugosc;
  }
  return QImage::fromData(bezTRNS, "png").convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

TEST(PngSuite, KazdyPoprawnyPlikJakDekoderQt) {
  const QString folder = DaneTestowe + "/pngsuite";
  WYMAGAJ_FOLDERU(folder);
  int sprawdzone = 0;
  for (const QString& nazwa : Pliki(folder, "*.png")) {
    if (nazwa.startsWith('x')) continue;
    const QString plik = folder + "/" + nazwa;
    TBitmapa b;
    const std::string blad = Blad([&] { b = WczytajPNG(plik); });
    EXPECT_EQ(blad, "") << nazwa.toStdString();
    if (!blad.empty()) continue;
    EXPECT_EQ(b.Piksele.format(), QImage::Format_RGB32) << nazwa.toStdString();
    EXPECT_EQ(RoznicaPikseli(b.Piksele, DekodQt(plik)), "") << nazwa.toStdString();
    ++sprawdzone;
  }
  EXPECT_EQ(sprawdzone, 162);  // 161 test images and the logo
}

// The transparency setting follows the tRNS chunk, read here straight from the file's bytes.
TEST(PngSuite, JedenPrzezroczystyKolorWlaczaUstawienie) {
  const QString folder = DaneTestowe + "/pngsuite";
  WYMAGAJ_FOLDERU(folder);
  int zPrzezroczystoscia = 0;
  for (const QString& nazwa : Pliki(folder, "*.png")) {
    if (nazwa.startsWith('x')) continue;
    const TKawalkiPNG k = Kawalki(Tresc(folder + "/" + nazwa));
    const QByteArray ihdr = k.Dane.at("IHDR");
    const int bity = static_cast<uchar>(ihdr[8]), typ = static_cast<uchar>(ihdr[9]);
    TPrzezroczystosc oczekiwana;
    if (k.Dane.count("tRNS")) {
      const QByteArray t = k.Dane.at("tRNS");
      auto do8 = [&](int p) {
        const unsigned v = qFromBigEndian<quint16>(t.constData() + p);
        return bity == 16 ? static_cast<int>(std::lround(v / 257.0)) : static_cast<int>(v * 255 / ((1u << bity) - 1));
      };
      if (typ == 0) oczekiwana = {true, RGB(do8(0), do8(0), do8(0))};
      if (typ == 2) oczekiwana = {true, RGB(do8(0), do8(2), do8(4))};
      if (typ == 3) {
        int ile = 0, ktory = 0;
        for (int i = 0; i < t.size(); ++i)
          if (static_cast<uchar>(t[i]) != 255) ++ile, ktory = i;
        const QByteArray plte = k.Dane.at("PLTE");
        if (ile == 1)
          oczekiwana = {true, RGB(static_cast<uchar>(plte[3 * ktory]), static_cast<uchar>(plte[3 * ktory + 1]),
                                  static_cast<uchar>(plte[3 * ktory + 2]))};
      }
    }
    const TBitmapa b = WczytajPNG(folder + "/" + nazwa);
    EXPECT_EQ(b.Przezroczystosc.Wlaczona, oczekiwana.Wlaczona) << nazwa.toStdString();
    EXPECT_EQ(b.Przezroczystosc.Kolor, oczekiwana.Kolor) << nazwa.toStdString();
    zPrzezroczystoscia += b.Przezroczystosc.Wlaczona;
  }
  EXPECT_GE(zPrzezroczystoscia, 5);
}

TEST(PngSuite, UszkodzonePlikiKonczaSieKomunikatem) {
  const QString folder = DaneTestowe + "/pngsuite";
  WYMAGAJ_FOLDERU(folder);
  const QStringList uszkodzone = Pliki(folder, "x*.png");
  EXPECT_EQ(uszkodzone.size(), 14);
  for (const QString& nazwa : uszkodzone) {
    const QString plik = folder + "/" + nazwa;
    const std::string blad = Blad([&] { WczytajPNG(plik); });
    const std::string poczatek = "Cannot read the PNG file " + QDir::toNativeSeparators(plik).toStdString() + ": ";
    EXPECT_EQ(blad.substr(0, poczatek.size()), poczatek) << nazwa.toStdString() << ": " << blad;
    EXPECT_GT(blad.size(), poczatek.size() + 5) << nazwa.toStdString();
    if (nazwa.startsWith("xs")) {
      EXPECT_NE(blad.find("not a PNG file"), std::string::npos) << blad;
    }
    if (nazwa.startsWith("xcs") || nazwa.startsWith("xhd")) {
      EXPECT_NE(blad.find("checksum"), std::string::npos) << blad;
    }
  }
}

TEST(BmpSuite, DobrePlikiJakObrazyWzorcowe) {
  const QString folder = DaneTestowe + "/bmpsuite";
  WYMAGAJ_FOLDERU(folder);
  QFile spis(folder + "/g-reference.tsv");
  ASSERT_TRUE(spis.open(QIODevice::ReadOnly | QIODevice::Text));
  int porownane = 0;
  while (!spis.atEnd()) {
    const QString wiersz = QString::fromUtf8(spis.readLine()).trimmed();
    if (wiersz.startsWith('#') || wiersz.isEmpty()) continue;
    const QStringList pola = wiersz.split('\t');
    ASSERT_GE(pola.size(), 3) << wiersz.toStdString();
    TBitmapa b;
    const std::string blad = Blad([&] { b = WczytajBMP(folder + "/" + pola[0]); });
    EXPECT_EQ(blad, "") << pola[0].toStdString();
    if (!blad.empty()) continue;
    EXPECT_FALSE(b.Przezroczystosc.Wlaczona);
    // Of several renderings the one of the stored size (non-square pixels are not stretched).
    QImage wzor;
    for (const QString& ref : pola[2].split('|')) {
      const QImage kandydat(folder + "/ref/" + ref.trimmed());
      if (kandydat.size() == b.Piksele.size()) wzor = kandydat;
    }
    ASSERT_FALSE(wzor.isNull()) << pola[0].toStdString() << ": no reference of its size in " << pola[2].toStdString();
    EXPECT_EQ(RoznicaPikseli(b.Piksele, wzor), "") << pola[0].toStdString();
    ++porownane;
  }
  EXPECT_EQ(porownane, static_cast<int>(Pliki(folder + "/g", "*.bmp").size()));
  EXPECT_EQ(porownane, 27);
}

// Every file cut short and with bytes spoilt: a picture or the format's message, never a crash;
// an uncompressed bitmap cut anywhere inside its pixels always fails.
TEST(Uszkodzone, ObcieteIZepsutePlikiNieWywracaja) {
  const QString bmp = DaneTestowe + "/bmpsuite/g", png = DaneTestowe + "/pngsuite";
  WYMAGAJ_FOLDERU(bmp);
  WYMAGAJ_FOLDERU(png);
  QTemporaryDir tmp;
  std::mt19937 los(20261213);
  QStringList pliki;
  for (const QString& n : Pliki(bmp, "*.bmp")) pliki << bmp + "/" + n;
  for (const char* n : {"basn3p08.png", "basi6a16.png", "tbrn2c08.png", "s09i3p02.png", "z09n2c08.png"})
    pliki << png + "/" + QLatin1String(n);
  for (const QString& plik : pliki) {
    const QByteArray cale = Tresc(plik);
    const bool czyBmp = plik.endsWith(".bmp");
    const QString cel = tmp.filePath(czyBmp ? "x.bmp" : "x.png");
    auto wczytaj = [&] { czyBmp ? (void)WczytajBMP(cel) : (void)WczytajPNG(cel); };
    const bool rle = czyBmp && (plik.contains("rle"));
    for (qsizetype dlugosc = 0; dlugosc < cale.size(); dlugosc += std::max<qsizetype>(1, cale.size() / 97)) {
      ASSERT_TRUE(Zapisz(cel, cale.left(dlugosc)));
      const std::string blad = Blad(wczytaj);
      EXPECT_FALSE(blad.empty() && !rle) << plik.toStdString() << " cut to " << dlugosc << " bytes opened";
    }
    for (int proba = 0; proba < 60; ++proba) {
      QByteArray zepsute = cale;
      for (int i = 0; i < 4; ++i) zepsute[static_cast<qsizetype>(los() % static_cast<unsigned>(cale.size()))] = static_cast<char>(los());
      ASSERT_TRUE(Zapisz(cel, zepsute));
      const std::string blad = Blad(wczytaj);
      if (czyBmp)
        EXPECT_TRUE(blad.empty() || blad == "Bitmap image is not valid" || blad.find("too large") != std::string::npos)
            << blad;
      else
        EXPECT_TRUE(blad.empty() || blad.rfind("Cannot read the PNG file", 0) == 0 || blad.find("too large") != std::string::npos)
            << blad;
    }
  }
}

TEST(Format, ZamienionaZawartoscIBrakPliku) {
  QTemporaryDir tmp;
  const TBitmapa obraz = ObrazZTekstu({"RGB", "KWY"});
  const QString bmp = tmp.filePath("obraz.bmp"), png = tmp.filePath("obraz.png");
  ZapiszBMP(obraz, bmp);
  ZapiszPNG(obraz, png);
  EXPECT_EQ(Blad([&] { WczytajBMP(png); }), "Bitmap image is not valid");
  EXPECT_EQ(Blad([&] { WczytajPNG(bmp); }),
            "Cannot read the PNG file " + QDir::toNativeSeparators(bmp).toStdString() +
                ": it is not a PNG file (invalid header)");
  const QString brak = tmp.filePath("brak.bmp");
  EXPECT_EQ(Blad([&] { WczytajBMP(brak); }), "Cannot open file " + QDir::toNativeSeparators(brak).toStdString());
  EXPECT_EQ(Blad([&] { WczytajPNG(brak); }), "Cannot open file " + QDir::toNativeSeparators(brak).toStdString());
}

TEST(Zapis, PlikBMPBajtPoBajcie) {
  QTemporaryDir tmp;
  const QString plik = tmp.filePath("obraz.bmp");
  ZapiszBMP(ObrazZTekstu({"RGB", "KWY"}), plik);
  const QByteArray d = Tresc(plik);
  ASSERT_EQ(d.size(), 54 + 3 * 2 * 4);
  struct {
    int Pozycja, Bajty;
    quint32 Wartosc;
  } const pola[] = {
      {0, 2, 0x4D42},  {2, 4, 78}, {6, 2, 0}, {8, 2, 0},   {10, 4, 54}, {14, 4, 40}, {18, 4, 3},
      {22, 4, 2},      {26, 2, 1}, {28, 2, 32}, {30, 4, 0}, {34, 4, 24},
  };
  for (const auto& p : pola) {
    const quint32 v = p.Bajty == 2 ? qFromLittleEndian<quint16>(d.constData() + p.Pozycja)
                                   : qFromLittleEndian<quint32>(d.constData() + p.Pozycja);
    EXPECT_EQ(v, p.Wartosc) << "offset " << p.Pozycja;
  }
  // Bottom row first, each pixel blue, green, red and the picture's fourth byte, 0xFF (opaque).
  EXPECT_EQ(d.mid(54).toHex(' '), QByteArray("00 00 00 ff ff ff ff ff 00 ff ff ff 00 00 ff ff 00 ff 00 ff ff 00 00 ff"));
}

TEST(Zapis, PNGzPrzezroczystoscia) {
  QTemporaryDir tmp;
  for (const bool przezroczysty : {false, true}) {
    TBitmapa obraz = ObrazZTekstu({"RGBW", "KWYM"});
    obraz.Przezroczystosc = {przezroczysty, RGB(255, 0, 255)};
    const QString plik = tmp.filePath("obraz.png");
    ZapiszPNG(obraz, plik);
    const TKawalkiPNG k = Kawalki(Tresc(plik));
    std::vector<std::string> porzadek = {"IHDR"};
    if (przezroczysty) porzadek.push_back("tRNS");
    porzadek.push_back("IDAT");
    porzadek.push_back("IEND");
    EXPECT_EQ(k.Porzadek, porzadek);
    const QByteArray ihdr = k.Dane.at("IHDR");
    EXPECT_EQ(ihdr.toHex(), QByteArray("00000004" "00000002" "08" "02" "00" "00" "00"));
    if (przezroczysty) {
      EXPECT_EQ(k.Dane.at("tRNS").toHex(), QByteArray("00ff000000ff"));
    }
    const TBitmapa z = WczytajPNG(plik);
    EXPECT_EQ(z.Przezroczystosc, obraz.Przezroczystosc);
    EXPECT_EQ(RoznicaPikseli(z.Piksele, obraz.Piksele), "");
  }
}

// Both formats keep every pixel of a picture with many colours and odd sizes.
TEST(Zapis, PelnyObiegZachowujeKazdyPiksel) {
  QTemporaryDir tmp;
  std::mt19937 los(7);
  for (const QSize rozmiar : {QSize(1, 1), QSize(3, 5), QSize(257, 131)}) {
    TBitmapa obraz;
    obraz.Piksele = QImage(rozmiar, QImage::Format_RGB32);
    for (int y = 0; y < rozmiar.height(); ++y)
      for (int x = 0; x < rozmiar.width(); ++x) obraz.Piksele.setPixel(x, y, static_cast<uint>(los()) | 0xFF000000u);
    obraz.Przezroczystosc = {true, KolorPiksela(obraz.Piksele.pixel(0, 0))};
    ZapiszBMP(obraz, tmp.filePath("a.bmp"));
    ZapiszPNG(obraz, tmp.filePath("a.png"));
    const TBitmapa bmp = WczytajBMP(tmp.filePath("a.bmp")), png = WczytajPNG(tmp.filePath("a.png"));
    EXPECT_EQ(RoznicaPikseli(bmp.Piksele, obraz.Piksele), "");
    EXPECT_EQ(RoznicaPikseli(png.Piksele, obraz.Piksele), "");
    EXPECT_FALSE(bmp.Przezroczystosc.Wlaczona);
    EXPECT_EQ(png.Przezroczystosc, obraz.Przezroczystosc);
    // Qt's own readers agree with what we wrote.
    EXPECT_EQ(RoznicaPikseli(QImage(tmp.filePath("a.bmp"), "bmp"), obraz.Piksele), "");
    EXPECT_EQ(RoznicaPikseli(QImage(tmp.filePath("a.png"), "png"), obraz.Piksele), "");
  }
}

TEST(Zapis, NieudanyZapisZostawiaStaryPlik) {
  QTemporaryDir tmp;
  const QString plik = tmp.filePath("stary.bmp");
  const QByteArray stary("the old file, whole");
  const TBitmapa obraz = ObrazZTekstu({"RGB", "KWY"});
  // A folder that does not exist.
  const QString wBrakujacym = tmp.filePath("brak/obraz.bmp");
  EXPECT_EQ(Blad([&] { ZapiszBMP(obraz, wBrakujacym); }),
            "Cannot create file " + QDir::toNativeSeparators(wBrakujacym).toStdString());
  EXPECT_EQ(Blad([&] { ZapiszPNG(obraz, wBrakujacym); }),
            "Cannot create file " + QDir::toNativeSeparators(wBrakujacym).toStdString());
  // A read-only target (root may write anyway).
  if (geteuid() != 0) {
    ASSERT_TRUE(Zapisz(plik, stary));
    QFile::setPermissions(plik, QFile::ReadOwner);
    EXPECT_EQ(Blad([&] { ZapiszBMP(obraz, plik); }), "Cannot create file " + QDir::toNativeSeparators(plik).toStdString());
    EXPECT_EQ(Tresc(plik), stary);
    QFile::setPermissions(plik, QFile::ReadOwner | QFile::WriteOwner);
  }
  // The disk fills up part-way: a file size limit stands in for it.
  TBitmapa duzy;
  duzy.Piksele = QImage(1024, 1024, QImage::Format_RGB32);
  std::mt19937 los(3);  // noise, so that the PNG too is far above the limit
  for (int y = 0; y < 1024; ++y)
    for (int x = 0; x < 1024; ++x) duzy.Piksele.setPixel(x, y, static_cast<uint>(los()) | 0xFF000000u);
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(Zapisz(plik, stary));
    rlimit dawny{};
    getrlimit(RLIMIT_FSIZE, &dawny);
    const auto dawnySygnal = signal(SIGXFSZ, SIG_IGN);
    rlimit maly = dawny;
    maly.rlim_cur = 100000;
    setrlimit(RLIMIT_FSIZE, &maly);
    const std::string blad = Blad([&] { i == 0 ? ZapiszBMP(duzy, plik) : ZapiszPNG(duzy, plik); });
    setrlimit(RLIMIT_FSIZE, &dawny);
    signal(SIGXFSZ, dawnySygnal);
    EXPECT_EQ(blad, "Stream write error") << (i == 0 ? "BMP" : "PNG");
    EXPECT_EQ(Tresc(plik), stary);
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{"stary.bmp"}) << "temporary file left behind";
  }
  // A new file that cannot be finished is not left half-written.
  for (int i = 0; i < 2; ++i) {
    const QString nowy = tmp.filePath("nowy.bmp");
    rlimit dawny{};
    getrlimit(RLIMIT_FSIZE, &dawny);
    const auto dawnySygnal = signal(SIGXFSZ, SIG_IGN);
    rlimit maly = dawny;
    maly.rlim_cur = 100000;
    setrlimit(RLIMIT_FSIZE, &maly);
    const std::string blad = Blad([&] { i == 0 ? ZapiszBMP(duzy, nowy) : ZapiszPNG(duzy, nowy); });
    setrlimit(RLIMIT_FSIZE, &dawny);
    signal(SIGXFSZ, dawnySygnal);
    EXPECT_EQ(blad, "Stream write error") << (i == 0 ? "BMP" : "PNG");
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{"stary.bmp"});
  }
  // And a complete one replaces the old file.
  ZapiszBMP(obraz, plik);
  EXPECT_EQ(RoznicaPikseli(WczytajBMP(plik).Piksele, obraz.Piksele), "");
}

// A save replaces regular files only: a FIFO or a device node named as the target stays what it
// was; a link to a regular file is followed and its target replaced whole, the link kept.
TEST(Zapis, TylkoZwyklePlikiSaZastepowane) {
  QTemporaryDir tmp;
  const TBitmapa obraz = ObrazZTekstu({"RGB", "KWY"});
  const auto typ = [](const QString& plik) {
    struct stat s {};
    return ::lstat(QFile::encodeName(plik).constData(), &s) == 0 ? (s.st_mode & S_IFMT) : mode_t{0};
  };
  struct TCel {
    const char* nazwa;
    mode_t rodzaj;
  };
  std::vector<TCel> cele = {{"kolejka", S_IFIFO}};
  // Making a device node needs root; it is a copy of /dev/null's numbers, inside the temporary folder.
  if (geteuid() == 0) cele.push_back({"urzadzenie", S_IFCHR});
  for (const TCel& cel : cele) {
    const QString plik = tmp.filePath(QString::fromLatin1(cel.nazwa));
    const QByteArray sciezka = QFile::encodeName(plik);
    if (cel.rodzaj == S_IFIFO) {
      ASSERT_EQ(::mkfifo(sciezka.constData(), 0600), 0);
    } else {
      ASSERT_EQ(::mknod(sciezka.constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
    }
    for (int i = 0; i < 2; ++i) {
      const std::string blad = Blad([&] { i == 0 ? ZapiszBMP(obraz, plik) : ZapiszPNG(obraz, plik); });
      EXPECT_EQ(blad, "Cannot create file " + QDir::toNativeSeparators(plik).toStdString()) << cel.nazwa << i;
      EXPECT_EQ(typ(plik), cel.rodzaj) << cel.nazwa << " was replaced";
    }
  }
  // Nothing else appeared beside them (no temporary file left behind).
  QStringList nazwy;
  for (const TCel& cel : cele) nazwy << QString::fromLatin1(cel.nazwa);
  nazwy.sort();
  EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name), nazwy);

  // A link: the file it points to gets the new picture, the link stays a link.
  const QString cel = tmp.filePath("cel.bmp"), lacze = tmp.filePath("lacze.bmp");
  ASSERT_TRUE(Zapisz(cel, "an old file"));
  ASSERT_TRUE(QFile::link(cel, lacze));
  for (int i = 0; i < 2; ++i) {
    i == 0 ? ZapiszBMP(obraz, lacze) : ZapiszPNG(obraz, lacze);
    EXPECT_EQ(typ(lacze), mode_t{S_IFLNK});
    EXPECT_EQ(QFileInfo(lacze).symLinkTarget(), cel);
    const TBitmapa odczyt = i == 0 ? WczytajBMP(cel) : WczytajPNG(cel);
    EXPECT_EQ(RoznicaPikseli(odczyt.Piksele, obraz.Piksele), "");
  }
}

// Counts the pictures the readers make while it lives.
struct TLicznikObrazow {
  static inline int Ile = 0;
  TLicznikObrazow() {
    Ile = 0;
    PlikiObrazowWewn::UstawPrzyNowymObrazie([](QImage&) { ++Ile; });
  }
  ~TLicznikObrazow() { PlikiObrazowWewn::UstawPrzyNowymObrazie(nullptr); }
};

// Oversized pictures are refused from their headers alone, before any picture is made; the files
// here are only a few bytes long.
TEST(Rozmiar, ZaDuzeObrazyOdrzuconeZNaglowka) {
  QTemporaryDir tmp;
  const TLicznikObrazow licznik;
  QByteArray bmp(54 + 1024, '\0');
  bmp[0] = 'B';
  bmp[1] = 'M';
  qToLittleEndian<quint32>(54 + 1024, bmp.data() + 10);
  qToLittleEndian<quint32>(40, bmp.data() + 14);
  qToLittleEndian<qint32>(20000, bmp.data() + 18);
  qToLittleEndian<qint32>(-20000, bmp.data() + 22);
  qToLittleEndian<quint16>(1, bmp.data() + 26);
  qToLittleEndian<quint16>(8, bmp.data() + 28);
  ASSERT_TRUE(Zapisz(tmp.filePath("duzy.bmp"), bmp));
  EXPECT_NE(Blad([&] { WczytajBMP(tmp.filePath("duzy.bmp")); }).find("too large: 20000 x 20000 pixels"), std::string::npos);

  auto png = [](quint32 w, quint32 h) {
    QByteArray d = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452") + QByteArray(13 + 4, '\0');
    qToBigEndian(w, d.data() + 16);
    qToBigEndian(h, d.data() + 20);
    d[24] = 8;
    d[25] = 2;
    return d;
  };
  struct {
    quint32 W, H;
    const char* Fragment;
  } const przypadki[] = {{70000, 10, "above 65535"}, {10, 65536, "above 65535"}, {20000, 20000, "too large"}};
  for (const auto& p : przypadki) {
    ASSERT_TRUE(Zapisz(tmp.filePath("duzy.png"), png(p.W, p.H)));
    const std::string blad = Blad([&] { WczytajPNG(tmp.filePath("duzy.png")); });
    EXPECT_NE(blad.find(p.Fragment), std::string::npos) << p.W << "x" << p.H << ": " << blad;
  }
  EXPECT_EQ(TLicznikObrazow::Ile, 0) << "a picture was made before the size was refused";
  EXPECT_EQ(Blad([] { SprawdzRozmiarObrazu(16384, 16384); }), "");
  EXPECT_EQ(Blad([] { SprawdzRozmiarObrazu(65535, 4096); }), "");
  EXPECT_NE(Blad([] { SprawdzRozmiarObrazu(16385, 16384); }), "");
}

// RLE skips (end of line early, a delta, end of bitmap early) show palette colour 0, never
// whatever memory held.
TEST(BMP, PominietePikseleRLEMajaKolorZero) {
  QByteArray d(54 + 8, '\0');
  d[0] = 'B';
  d[1] = 'M';
  const QByteArray rle = QByteArray::fromHex("0201" "0000" "00020100" "0101" "0001");
  qToLittleEndian<quint32>(54 + 8, d.data() + 10);
  qToLittleEndian<quint32>(40, d.data() + 14);
  qToLittleEndian<qint32>(4, d.data() + 18);
  qToLittleEndian<qint32>(3, d.data() + 22);
  qToLittleEndian<quint16>(1, d.data() + 26);
  qToLittleEndian<quint16>(8, d.data() + 28);
  qToLittleEndian<quint32>(1, d.data() + 30);  // BI_RLE8
  qToLittleEndian<quint32>(2, d.data() + 46);
  const QByteArray paleta = QByteArray::fromHex("00ff0000" "0000ff00");  // green, red (B, G, R, 0)
  d.replace(54, 8, paleta);
  QTemporaryDir tmp;
  ASSERT_TRUE(Zapisz(tmp.filePath("rle.bmp"), d + rle));
  const TBitmapa b = WczytajBMP(tmp.filePath("rle.bmp"));
  // Rows from the top; the file's first row is the bottom one.
  EXPECT_EQ(RoznicaPikseli(b.Piksele, ObrazZTekstu({"GGGG", "GRGG", "RRGG"}).Piksele), "");
}

namespace {

// A BMP of w x h at the given bits per pixel: 40-byte header, palette, then the pixel bytes as given.
QByteArray Bitmapa(qint32 w, qint32 h, quint16 bity, const QByteArray& paleta, const QByteArray& piksele,
                   quint32 kompresja = 0, quint32 uzyteKolory = 0) {
  QByteArray d(54, '\0');
  d[0] = 'B';
  d[1] = 'M';
  qToLittleEndian<quint32>(static_cast<quint32>(54 + paleta.size() + piksele.size()), d.data() + 2);
  qToLittleEndian<quint32>(static_cast<quint32>(54 + paleta.size()), d.data() + 10);
  qToLittleEndian<quint32>(40, d.data() + 14);
  qToLittleEndian<qint32>(w, d.data() + 18);
  qToLittleEndian<qint32>(h, d.data() + 22);
  qToLittleEndian<quint16>(1, d.data() + 26);
  qToLittleEndian<quint16>(bity, d.data() + 28);
  qToLittleEndian<quint32>(kompresja, d.data() + 30);
  qToLittleEndian<quint32>(uzyteKolory, d.data() + 46);
  return d + paleta + piksele;
}

const QByteArray DwaKolory = QByteArray::fromHex("00ff0000" "0000ff00");  // green, red (B, G, R, 0)

}  // namespace

// A header that promises more pixel data than the file holds is refused whole, whatever the kind.
TEST(BMP, NaglowekObiecujacyWiecejDanychNizPlik) {
  struct {
    const char* Opis;
    QByteArray Plik;
  } const przypadki[] = {
      {"24 bits, 4x4, three rows", Bitmapa(4, 4, 24, {}, QByteArray(3 * 12, '\x7f'))},
      {"24 bits, last row one byte short", Bitmapa(4, 4, 24, {}, QByteArray(3 * 12 + 11, '\x7f'))},
      {"32 bits top-down, 1000x1000, one row", Bitmapa(1000, -1000, 32, {}, QByteArray(4000, '\x7f'))},
      {"8 bits, 256 colours promised, two given", Bitmapa(2, 1, 8, DwaKolory, QByteArray(4, '\0'))},
      {"8 bits, pixels start beyond the end", [] {
         QByteArray d = Bitmapa(2, 1, 8, DwaKolory, QByteArray(4, '\0'), 0, 2);
         qToLittleEndian<quint32>(5000, d.data() + 10);
         return d;
       }()},
      {"RLE8, absolute run past the end", Bitmapa(4, 2, 8, DwaKolory, QByteArray::fromHex("0004" "0001"), 1, 2)},
      {"RLE8, no end of bitmap", Bitmapa(4, 2, 8, DwaKolory, QByteArray::fromHex("0401" "0000" "0201"), 1, 2)},
      {"RLE4, delta cut short", Bitmapa(4, 2, 4, DwaKolory, QByteArray::fromHex("0411" "0002" "01"), 2, 2)},
  };
  QTemporaryDir tmp;
  const TLicznikObrazow licznik;
  for (const auto& p : przypadki) {
    ASSERT_TRUE(Zapisz(tmp.filePath("x.bmp"), p.Plik));
    EXPECT_EQ(Blad([&] { WczytajBMP(tmp.filePath("x.bmp")); }), "Bitmap image is not valid") << p.Opis;
  }
  // Only the RLE files get as far as a picture: their length shows only while unpacking.
  EXPECT_EQ(TLicznikObrazow::Ile, 3);
}

// Palette indexes beyond the colours the file gives, and RLE that runs or jumps off the picture:
// the picture opens, such pixels take the first colour or black, and nothing outside is touched.
TEST(BMP, ZlyIndeksPaletyIZleRLE) {
  struct {
    const char* Opis;
    QByteArray Plik;
    std::initializer_list<const char*> Obraz;
  } const przypadki[] = {
      {"index 200 with two colours", Bitmapa(3, 1, 8, DwaKolory, QByteArray::fromHex("00c80100"), 0, 2), {"GKR"}},
      {"RLE8 index 9 with two colours", Bitmapa(2, 1, 8, DwaKolory, QByteArray::fromHex("0209" "0001"), 1, 2), {"KK"}},
      {"RLE8 run longer than the row", Bitmapa(2, 2, 8, DwaKolory, QByteArray::fromHex("ff01" "0000" "0201" "0001"), 1, 2),
       {"RR", "RR"}},
      {"RLE8 delta off the picture", Bitmapa(2, 2, 8, DwaKolory, QByteArray::fromHex("0101" "0002ffff" "0101" "0001"), 1, 2),
       {"GG", "RG"}},
      {"RLE4 absolute run past the row", Bitmapa(2, 1, 4, DwaKolory, QByteArray::fromHex("0004" "1111" "0001"), 2, 2), {"RR"}},
  };
  QTemporaryDir tmp;
  for (const auto& p : przypadki) {
    ASSERT_TRUE(Zapisz(tmp.filePath("x.bmp"), p.Plik));
    TBitmapa b;
    ASSERT_EQ(Blad([&] { b = WczytajBMP(tmp.filePath("x.bmp")); }), "") << p.Opis;
    EXPECT_EQ(RoznicaPikseli(b.Piksele, ObrazZTekstu(p.Obraz).Piksele), "") << p.Opis;
  }
}

// Odd and hostile headers, made here (the copy of BMP Suite holds its good files only). Those the
// format gives no reading for are refused with the message; the questionable ones open at the
// size their header gives or are refused; none crashes or reads outside the file.
TEST(BMP, DziwneIZleNaglowki) {
  auto piksele = [](qint64 w, qint64 h, int bity) {
    const qint64 wiersz = (w * bity + 31) / 32 * 4;
    QByteArray d(static_cast<qsizetype>(wiersz * h), '\0');
    for (qsizetype i = 0; i < d.size(); ++i) d[i] = static_cast<char>(i * 37 + 11);
    return d;
  };
  // The same file with another header size: the header grows or shrinks after its 40th byte.
  auto naglowek = [](QByteArray d, quint32 rozmiar) {
    qToLittleEndian<quint32>(rozmiar, d.data() + 14);
    if (rozmiar > 40 && rozmiar <= 124) {
      d.insert(54, QByteArray(static_cast<qsizetype>(rozmiar - 40), '\0'));
      qToLittleEndian<quint32>(qFromLittleEndian<quint32>(d.constData() + 10) + rozmiar - 40, d.data() + 10);
    }
    return d;
  };
  auto zmien16 = [](QByteArray d, int gdzie, quint16 v) { qToLittleEndian<quint16>(v, d.data() + gdzie); return d; };
  auto zmien32 = [](QByteArray d, int gdzie, quint32 v) { qToLittleEndian<quint32>(v, d.data() + gdzie); return d; };
  const QByteArray maski565 = QByteArray::fromHex("00f80000" "e0070000" "1f000000");
  const QByteArray osiem = Bitmapa(4, 3, 8, DwaKolory, piksele(4, 3, 8), 0, 2);
  const QByteArray dwadziesciaCztery = Bitmapa(4, 3, 24, {}, piksele(4, 3, 24));

  struct TPrzypadek {
    const char* Opis;
    QByteArray Plik;
  };
  // No reading: the message, whatever the reader might guess.
  const TPrzypadek zle[] = {
      {"0 bits per pixel", Bitmapa(4, 3, 0, {}, piksele(4, 3, 8))},
      {"7 bits per pixel", Bitmapa(4, 3, 7, {}, piksele(4, 3, 8))},
      {"33 bits per pixel", Bitmapa(4, 3, 33, {}, piksele(4, 3, 33))},
      {"JPEG inside", Bitmapa(4, 3, 24, {}, piksele(4, 3, 24), 4)},
      {"PNG inside", Bitmapa(4, 3, 24, {}, piksele(4, 3, 24), 5)},
      {"compression 99", Bitmapa(4, 3, 24, {}, piksele(4, 3, 24), 99)},
      {"RLE8 with 24 bits", Bitmapa(4, 3, 24, {}, QByteArray::fromHex("0401" "0001"), 1)},
      {"RLE4 with 8 bits", Bitmapa(4, 3, 8, DwaKolory, QByteArray::fromHex("0401" "0001"), 2, 2)},
      {"bit fields with 24 bits", Bitmapa(4, 3, 24, maski565, piksele(4, 3, 24), 3)},
      {"bit fields, a mask with a gap", Bitmapa(4, 3, 16, QByteArray::fromHex("0f0f0000" "f0000000" "00f00000"), piksele(4, 3, 16), 3)},
      {"header of 0 bytes", naglowek(dwadziesciaCztery, 0)},
      {"header of 13 bytes", naglowek(dwadziesciaCztery, 13)},
      {"header of 41 bytes", naglowek(dwadziesciaCztery, 41)},
      {"header of 4000 bytes", naglowek(dwadziesciaCztery, 4000)},
      {"width 0", Bitmapa(0, 3, 24, {}, piksele(4, 3, 24))},
      {"height 0", Bitmapa(4, 0, 24, {}, piksele(4, 3, 24))},
      {"width -4", Bitmapa(-4, 3, 24, {}, piksele(4, 3, 24))},
      {"planes 0", zmien16(dwadziesciaCztery, 26, 0)},
      {"planes 2", zmien16(dwadziesciaCztery, 26, 2)},
      {"4294967295 colours", zmien32(osiem, 46, 0xFFFFFFFFu)},
      {"300 colours, 8 given", Bitmapa(4, 3, 8, QByteArray(8 * 4, '\x40'), piksele(4, 3, 8), 0, 300)},
      {"not BM", zmien16(dwadziesciaCztery, 0, 0x4142)},
  };
  // Questionable: a picture of the header's size, or the message.
  const TPrzypadek watpliwe[] = {
      {"RLE8 from the top", Bitmapa(4, -2, 8, DwaKolory, QByteArray::fromHex("0401" "0000" "0400" "0001"), 1, 2)},
      {"OS/2 2.x header of 64 bytes", naglowek(osiem, 64)},
      {"header of 52 bytes with bit fields", naglowek(Bitmapa(4, 3, 16, maski565, piksele(4, 3, 16), 3), 52)},
      {"header of 56 bytes with bit fields", naglowek(Bitmapa(4, 3, 32, QByteArray::fromHex("0000ff00" "00ff0000" "ff000000"), piksele(4, 3, 32), 3), 56)},
      {"bit fields all zero", Bitmapa(4, 3, 32, QByteArray(12, '\0'), piksele(4, 3, 32), 3)},
      {"1 bit, one colour given", Bitmapa(9, 2, 1, QByteArray::fromHex("ffffff00"), piksele(9, 2, 1), 0, 1)},
      {"pixels inside the header", zmien32(dwadziesciaCztery, 10, 14)},
      {"file size field 0", zmien32(dwadziesciaCztery, 2, 0)},
      {"file size field beyond the file", zmien32(dwadziesciaCztery, 2, 0x7FFFFFFFu)},
      {"palette on 24 bits", Bitmapa(4, 3, 24, DwaKolory, piksele(4, 3, 24), 0, 2)},
      {"16 bits without fields", Bitmapa(5, 3, 16, {}, piksele(5, 3, 16))},
      {"width 2^31-1", Bitmapa(0x7FFFFFFF, 1, 32, {}, piksele(4, 1, 32))},
      {"height -2^31", Bitmapa(4, std::numeric_limits<qint32>::min(), 24, {}, piksele(4, 3, 24))},
  };
  QTemporaryDir tmp;
  const QString plik = tmp.filePath("x.bmp");
  for (const auto& p : zle) {
    ASSERT_TRUE(Zapisz(plik, p.Plik));
    EXPECT_EQ(Blad([&] { WczytajBMP(plik); }), "Bitmap image is not valid") << p.Opis;
  }
  int otwarte = 0;
  for (const auto& p : watpliwe) {
    ASSERT_TRUE(Zapisz(plik, p.Plik));
    const qint64 w = qFromLittleEndian<qint32>(p.Plik.constData() + 18), h = qFromLittleEndian<qint32>(p.Plik.constData() + 22);
    TBitmapa b;
    const std::string blad = Blad([&] { b = WczytajBMP(plik); });
    if (blad.empty()) {
      ++otwarte;
      EXPECT_EQ(b.Piksele.size(), QSize(static_cast<int>(std::abs(w)), static_cast<int>(std::abs(h)))) << p.Opis;
    } else {
      EXPECT_TRUE(blad == "Bitmap image is not valid" || blad.find("too large") != std::string::npos) << p.Opis << ": " << blad;
    }
  }
  std::printf("%d of %zu questionable headers opened\n", otwarte, std::size(watpliwe));
}

// Early ends and spoilt bytes in a PNG: each has its own message, and no picture comes back.
TEST(PNG, ObcietyZlaSygnaturaZlaSumaKontrolna) {
  QTemporaryDir tmp;
  const QString plik = tmp.filePath("x.png");
  ZapiszPNG(ObrazZTekstu({"RGBK", "WYKR", "GGGG"}), plik);
  const QByteArray cale = Tresc(plik);
  const qsizetype idat = cale.indexOf("IDAT");
  ASSERT_GT(idat, 0);
  const std::string poczatek = "Cannot read the PNG file " + QDir::toNativeSeparators(plik).toStdString() + ": ";
  // The last byte of IDAT's checksum.
  QByteArray zlaSuma = cale;
  const qsizetype koniecIdat = idat + 8 + static_cast<qsizetype>(qFromBigEndian<quint32>(cale.constData() + idat - 4));
  zlaSuma[koniecIdat - 1] = static_cast<char>(zlaSuma[koniecIdat - 1] ^ 0x40);
  QByteArray zlaSygnatura = cale;
  zlaSygnatura[1] = 'Q';
  struct {
    const char* Opis;
    QByteArray Plik;
    const char* Opis2;
  } const przypadki[] = {
      {"cut inside IDAT", cale.left(idat + 8), "the file is cut short"},
      {"cut before IEND", cale.left(cale.size() - 12), "the file is cut short"},
      {"cut inside IHDR", cale.left(20), "the file is cut short"},
      {"IDAT checksum", zlaSuma, "the file is damaged, a checksum does not match"},
      {"signature", zlaSygnatura, "it is not a PNG file (invalid header)"},
      {"empty", QByteArray(), "it is not a PNG file (invalid header)"},
  };
  for (const auto& p : przypadki) {
    ASSERT_TRUE(Zapisz(plik, p.Plik));
    const std::string blad = Blad([&] { WczytajPNG(plik); });
    EXPECT_EQ(blad.rfind(poczatek + p.Opis2, 0), 0u) << p.Opis << ": " << blad;
  }
}

// What is not a readable file: an empty file, a folder, a file the user may not read.
TEST(Wejscie, PustyPlikFolderBezPrawaOdczytu) {
  QTemporaryDir tmp;
  const QString pusty = tmp.filePath("pusty.bmp"), folder = tmp.filePath("folder.png"),
                zakazany = tmp.filePath("zakazany.png");
  ASSERT_TRUE(Zapisz(pusty, {}));
  ASSERT_TRUE(QDir().mkdir(folder));
  ZapiszPNG(ObrazZTekstu({"RG"}), zakazany);
  ASSERT_TRUE(QFile::setPermissions(zakazany, QFile::WriteOwner));
  auto otwarcie = [](const QString& n) { return "Cannot open file " + QDir::toNativeSeparators(n).toStdString(); };
  struct {
    QString Plik;
    std::string Bmp, Png;
  } const przypadki[] = {
      {pusty, "Bitmap image is not valid",
       "Cannot read the PNG file " + QDir::toNativeSeparators(pusty).toStdString() + ": it is not a PNG file (invalid header)"},
      {folder, otwarcie(folder), otwarcie(folder)},
      {zakazany, otwarcie(zakazany), otwarcie(zakazany)},
  };
  // Root reads anything, so the unreadable file is tried by a child that has become "nobody".
  const bool root = ::geteuid() == 0;
  for (const auto& p : przypadki) {
    const bool zmienUzytkownika = root && p.Plik == zakazany;
    auto sprawdz = [&]() -> int {
      return (Blad([&] { WczytajBMP(p.Plik); }) == p.Bmp ? 0 : 1) | (Blad([&] { WczytajPNG(p.Plik); }) == p.Png ? 0 : 2);
    };
    if (!zmienUzytkownika) {
      EXPECT_EQ(Blad([&] { WczytajBMP(p.Plik); }), p.Bmp);
      EXPECT_EQ(Blad([&] { WczytajPNG(p.Plik); }), p.Png);
      continue;
    }
    ASSERT_TRUE(QFile::setPermissions(tmp.path(), QFile::permissions(tmp.path()) | QFile::ExeOther | QFile::ReadOther));
    const pid_t dziecko = ::fork();
    ASSERT_GE(dziecko, 0);
    if (dziecko == 0) {
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(4);
      ::_exit(sprawdz());
    }
    int stan = 0;
    ASSERT_EQ(::waitpid(dziecko, &stan, 0), dziecko);
    ASSERT_TRUE(WIFEXITED(stan));
    EXPECT_EQ(WEXITSTATUS(stan), 0) << "1: BMP, 2: PNG gave another message, 3: both, 4: cannot become nobody";
  }
}
