// Open, save, copy, paste and undo through the toolbar's handlers and the real file dialogs.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QClipboard>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileSystemModel>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <functional>
#include <random>

#include "../io/ObrazZTekstu.h"
#include "Bledy.h"
#include "Glowny.h"
#include "Tekstowy.h"
#include "Migawka.h"
#include "Okienkowy.h"
#include "PlikDialog.h"
#include "PlikiObrazow.h"
#include "Srodowisko.h"
#include "wspolne/DaneTestowe.h"
#include "wspolne/KoderyTestowe.h"
#include "wspolne/Modalne.h"

using KoderyTestowe::KodujJPEG;

// Readable failures for Qt strings.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
static void PrintTo(const QStringList& s, std::ostream* os) { *os << '[' << s.join("\", \"").toStdString() << ']'; }

using Glowny::Glowna;
using Okienkowy::Okienko;

namespace {

const QString DaneTestowe = QStringLiteral(PASTELUNDIA_TESTDATA);

class Pliki : public OknaProgramu {
 protected:
  QTemporaryDir Tmp;
  QString Sciezka(const QString& nazwa) const { return Tmp.filePath(nazwa); }

  // The handlers run as the buttons run them: through the error box.
  static void Kliknij(void (TGlowna::*polecenie)()) { Chronione([&] { (Glowna->*polecenie)(); }); }
  void Otworz(const QString& plik, int typ = 0, TWidzianyDialogPliku* widziany = nullptr) {
    OdpowiedzDialogowiPliku(plik, typ, widziany);
    Kliknij(&TGlowna::OtworzClick);
  }
  void Zapisz(const QString& plik, int typ, TWidzianyDialogPliku* widziany = nullptr) {
    OdpowiedzDialogowiPliku(plik, typ, widziany);
    Kliknij(&TGlowna::ZapiszClick);
  }
  // Everything a command may change: picture, transparency, snapshot and the window's size.
  struct TStan {
    QImage Obraz, Kopia;
    TPrzezroczystosc P, PK;
    QSize Rozmiar;
  };
  TStan Stan() const {
    const auto& b = Okienko->Bitmapa();
    return {b.Piksele, Okienko->Dokument().Migawka().Piksele, b.Przezroczystosc, Okienko->Dokument().Migawka().Przezroczystosc,
            Okienko->size()};
  }
  void OczekujStanu(const TStan& a, const TStan& b, const std::string& gdzie) {
    EXPECT_EQ(RoznicaPikseli(a.Obraz, b.Obraz), "") << gdzie;
    EXPECT_EQ(RoznicaPikseli(a.Kopia, b.Kopia), "") << gdzie;
    EXPECT_EQ(a.P, b.P) << gdzie;
    EXPECT_EQ(a.PK, b.PK) << gdzie;
    EXPECT_EQ(a.Rozmiar, b.Rozmiar) << gdzie;
  }
};

// A change of one pixel that also switches the transparency setting off, as a stamp or a fill
// could not: the snapshot must bring both back.
class TZmianaTestowa : public TZmianaObrazu {
 public:
  TZmianaTestowa(int x, int y, TColor kolor) : FX(x), FY(y), FKolor(kolor) {}
  QRect Wykonaj(TBitmapa& obraz, TMigawka& migawka) override {
    migawka.PrzedZmiana(obraz, QRect(FX, FY, 1, 1));
    obraz.DoZapisu().Wiersz(FY)[FX] = PikselKoloru(FKolor);
    obraz.Przezroczystosc = {};
    return QRect(FX, FY, 1, 1);
  }

 private:
  int FX, FY;
  TColor FKolor;
};

const std::initializer_list<const char*> ObrazA = {"KKKKK", "KWRWK", "KWMWK", "KKKKK"};
const std::initializer_list<const char*> ObrazB = {"BGY", "CSO"};

}  // namespace

TEST_F(Pliki, OtwarcieWedlugRozszerzenia) {
  TBitmapa a = ObrazZTekstu(ObrazA), b = ObrazZTekstu(ObrazB);
  a.Przezroczystosc = {true, RGB(255, 0, 255)};
  ASSERT_TRUE(QDir(Tmp.path()).mkpath("kolory.d"));
  ZapiszBMP(b, Sciezka("start.bmp"));
  struct {
    const char* Nazwa;
    bool Png;
    bool Otwiera;
    const char* Blad;
  } const przypadki[] = {
      {"obraz.bmp", false, true, ""},
      {"obraz.png", true, true, ""},
      // BMP and PNG open by their exact extension alone; under another name they say so.
      {"RYSUNEK.BMP", false, false, ": obrazek BMP otwiera się tylko wtedy, gdy nazwa pliku kończy się na .bmp"},
      {"obraz.Png", true, false, ": obrazek PNG otwiera się tylko wtedy, gdy nazwa pliku kończy się na .png"},
      {"kolory.d/rysunek", false, false, ": obrazek BMP otwiera się tylko wtedy"},
      {"obraz.bmp.txt", false, false, ": obrazek BMP otwiera się tylko wtedy"},
      {"png.bmp", true, false, "Nieprawidłowy obraz bitmapy"},
      {"bmp.png", false, false, ": to nie jest plik PNG (nieprawidłowy nagłówek)"},
  };
  for (const auto& p : przypadki) {
    Otworz(Sciezka("start.bmp"));
    ASSERT_EQ(Okienko->Bitmapa().Szerokosc(), 3);
    const QString plik = Sciezka(p.Nazwa);
    p.Png ? ZapiszPNG(a, plik) : ZapiszBMP(a, plik);
    Bledy.clear();
    const TStan przed = Stan();
    Otworz(plik);
    if (p.Otwiera) {
      EXPECT_EQ(RoznicaPikseli(Okienko->Bitmapa().Piksele, a.Piksele), "") << p.Nazwa;
      EXPECT_EQ(Okienko->Bitmapa().Piksele.format(), QImage::Format_RGB32);
      // The snapshot is the opened picture; the window takes its size.
      EXPECT_EQ(RoznicaPikseli(Okienko->Dokument().Migawka().Piksele, a.Piksele), "") << p.Nazwa;
      EXPECT_EQ(Okienko->size(), QSize(5, 4)) << p.Nazwa;
      EXPECT_EQ(Okienko->Bitmapa().Przezroczystosc.Wlaczona, p.Png) << p.Nazwa;
      EXPECT_EQ(Okienko->Dokument().Migawka().Przezroczystosc, Okienko->Bitmapa().Przezroczystosc);
      const QRect glowna = Glowna->frameGeometry(), okienko = Okienko->frameGeometry();
      EXPECT_EQ(okienko.bottom() + 1, glowna.top());
    } else {
      OczekujStanu(przed, Stan(), p.Nazwa);
    }
    if (*p.Blad) {
      ASSERT_EQ(Bledy.size(), 1) << p.Nazwa;
      EXPECT_TRUE(Bledy[0].contains(QString::fromUtf8(p.Blad))) << Bledy[0].toStdString();
    } else {
      EXPECT_TRUE(Bledy.isEmpty()) << p.Nazwa << ": " << Bledy.join('\n').toStdString();
    }
  }
}

// Pages from outside through the open dialog: a photo turned by its EXIF orientation and a WebP
// open as the picture (its undo snapshot, the window's size); a damaged one says why and leaves
// the picture, its snapshot and the window as they were.
TEST_F(Pliki, JPEGIWebPZDialogu) {
  using namespace KoderyTestowe;
  const TBitmapa a = ObrazZTekstu(ObrazA);  // 5 x 4
  TJPEG obrocony;
  obrocony.Orientacja = 6;
  obrocony.Jakosc = 100;
  ASSERT_TRUE(::Zapisz(Sciezka("IMG_0001.JPG"), KodujJPEG(a.Piksele, obrocony)));
  ASSERT_TRUE(::Zapisz(Sciezka("strona.webp"), KodujWebP(a.Piksele, TWebP::Bezstratny)));
  const QByteArray jpeg = KodujJPEG(a.Piksele);
  ASSERT_TRUE(::Zapisz(Sciezka("uciety.jpg"), jpeg.left(jpeg.size() - 40)));
  ASSERT_TRUE(::Zapisz(Sciezka("uciety.webp"), KodujWebP(a.Piksele, TWebP::Bezstratny).left(30)));

  Otworz(Sciezka("IMG_0001.JPG"));
  EXPECT_EQ(Okienko->Bitmapa().Piksele.size(), QSize(4, 5)) << "turned clockwise";
  EXPECT_EQ(Okienko->size(), QSize(4, 5));
  EXPECT_EQ(RoznicaPikseli(Okienko->Dokument().Migawka().Piksele, Okienko->Bitmapa().Piksele), "");
  Otworz(Sciezka("strona.webp"));
  EXPECT_EQ(RoznicaPikseli(Okienko->Bitmapa().Piksele, a.Piksele), "");
  EXPECT_EQ(Okienko->size(), QSize(5, 4));
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
  const TStan przed = Stan();
  for (const char* nazwa : {"uciety.jpg", "uciety.webp"}) {
    Bledy.clear();
    Otworz(Sciezka(nazwa));
    ASSERT_EQ(Bledy.size(), 1) << nazwa;
    EXPECT_TRUE(Bledy[0].startsWith(QStringLiteral("Nie można otworzyć obrazka ") +
                                    (std::string(nazwa).find("jpg") != std::string::npos ? "JPEG " : "WebP ") +
                                    Sciezka(nazwa) + ": plik jest urwany"))
        << Bledy[0].toStdString();
    OczekujStanu(przed, Stan(), nazwa);
  }
}

TEST_F(Pliki, UszkodzonePNGNieRuszajaObrazu) {
  const QString folder = DaneTestowe + "/pngsuite";
  WYMAGAJ_DANYCH_TESTOWYCH(folder.toStdString());
  Otworz(folder + "/basn2c08.png");
  ASSERT_EQ(Okienko->Bitmapa().Szerokosc(), 32);
  const TStan przed = Stan();
  const QStringList uszkodzone = QDir(folder).entryList({"x*.png"});
  ASSERT_EQ(uszkodzone.size(), 14);
  for (const QString& nazwa : uszkodzone) {
    Bledy.clear();
    Otworz(folder + "/" + nazwa);
    ASSERT_EQ(Bledy.size(), 1) << nazwa.toStdString();
    EXPECT_TRUE(Bledy[0].startsWith("Nie można odczytać pliku PNG ")) << Bledy[0].toStdString();
    EXPECT_EQ(Tytuly[0], "Pastelundia");
    OczekujStanu(przed, Stan(), nazwa.toStdString());
  }
}

TEST_F(Pliki, ZapisWedlugTypuIDomyslneRozszerzenie) {
  EXPECT_EQ(Glowna->Zapisywanie, nullptr);
  TBitmapa obraz = ObrazZTekstu(ObrazA);
  obraz.Przezroczystosc = {true, RGB(255, 255, 255)};
  ZapiszPNG(obraz, Sciezka("a.png"));
  Otworz(Sciezka("a.png"));
  ASSERT_TRUE(Okienko->Bitmapa().Przezroczystosc.Wlaczona);

  TWidzianyDialogPliku w;
  // The BMP type under a .png name writes a bitmap called obraz.png.
  Zapisz(Sciezka("obraz.png"), 1, &w);
  ASSERT_TRUE(w.Pokazany);
  EXPECT_EQ(w.Typ, 1);
  EXPECT_EQ(w.Przyrostek, "bmp");
  EXPECT_EQ(Glowna->Zapisywanie->DefaultExt, "bmp");
  EXPECT_EQ(Tresc(Sciezka("obraz.png")).left(2), "BM");
  const TBitmapa bmp = WczytajBMP(Sciezka("obraz.png"));
  EXPECT_EQ(RoznicaPikseli(bmp.Piksele, obraz.Piksele), "");

  Zapisz(Sciezka("obraz.bmp"), 2, &w);
  EXPECT_EQ(Glowna->Zapisywanie->DefaultExt, "png");
  EXPECT_EQ(Tresc(Sciezka("obraz.bmp")).left(4), "\x89PNG");
  const TBitmapa png = WczytajPNG(Sciezka("obraz.bmp"));
  EXPECT_EQ(RoznicaPikseli(png.Piksele, obraz.Piksele), "");
  EXPECT_EQ(png.Przezroczystosc, obraz.Przezroczystosc);

  // The next save offers the last type and, instead of the last name, the page's with the next
  // free number; and adds "png" to a name typed without one.
  Zapisz(Sciezka("bez"), 0, &w);
  EXPECT_EQ(w.Typ, 2);
  EXPECT_EQ(w.Nazwa, "a 1.png");
  EXPECT_EQ(w.Przyrostek, "png");
  EXPECT_EQ(Tresc(Sciezka("bez.png")).left(4), "\x89PNG");
  EXPECT_EQ(Glowna->Zapisywanie->FilterIndex, 2);
  EXPECT_EQ(Glowna->Zapisywanie->FileName, Sciezka("bez.png"));

  // Cancelling writes nothing and changes nothing.
  Zapisz(QString(), 1, &w);
  EXPECT_TRUE(w.Pokazany);
  EXPECT_EQ(Glowna->Zapisywanie->DefaultExt, "png");
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
  // Saving leaves the snapshot alone.
  EXPECT_EQ(RoznicaPikseli(Okienko->Dokument().Migawka().Piksele, obraz.Piksele), "");
}

TEST_F(Pliki, NieudanyZapisZostawiaStaryPlik) {
  TBitmapa duzy;
  duzy.Piksele = QImage(512, 512, QImage::Format_RGB32);
  std::mt19937 los(5);  // noise, so that the PNG too outgrows the limit
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x) duzy.Piksele.setPixel(x, y, 0xFF000000u | static_cast<uint>(los()));
  ZapiszBMP(duzy, Sciezka("duzy.bmp"));
  Otworz(Sciezka("duzy.bmp"));
  // Replacing is what this test is about: the question says yes.
  struct TPrzywrocenie {
    ~TPrzywrocenie() { TOpenDialog::PytanieOZastapienie = TOpenDialog::ZapytajOZastapienie; }
  } przywrocenie;
  TOpenDialog::PytanieOZastapienie = [](const TOpenDialog&, QWidget*, const QString&) { return true; };
  const QByteArray stary("the old picture");
  for (int typ : {1, 2}) {
    ASSERT_TRUE(::Zapisz(Sciezka("stary.bmp"), stary));
    Bledy.clear();
    // A full disk, played by a file size limit.
    rlimit dawny{};
    getrlimit(RLIMIT_FSIZE, &dawny);
    const auto dawnySygnal = signal(SIGXFSZ, SIG_IGN);
    rlimit maly = dawny;
    maly.rlim_cur = 50000;
    setrlimit(RLIMIT_FSIZE, &maly);
    Zapisz(Sciezka("stary.bmp"), typ);
    setrlimit(RLIMIT_FSIZE, &dawny);
    signal(SIGXFSZ, dawnySygnal);
    EXPECT_EQ(Bledy, QStringList{"Błąd zapisu pliku."}) << typ;
    EXPECT_EQ(Tresc(Sciezka("stary.bmp")), stary) << typ;
  }
}

TEST_F(Pliki, PustegoObrazuNieZapisujeINieKopiuje) {
  ASSERT_TRUE(Okienko->Bitmapa().Pusta());
  QApplication::clipboard()->setText(QStringLiteral("tekst"));
  Kliknij(&TGlowna::ZapiszClick);  // would hang on a dialog if one were shown
  EXPECT_EQ(Glowna->Zapisywanie, nullptr);
  Kliknij(&TGlowna::Kopiuj1Click);
  EXPECT_EQ(QApplication::clipboard()->text(), "tekst");
  EXPECT_TRUE(Bledy.isEmpty());
}

TEST_F(Pliki, CofnijPoOtwarciuWklejeniuIZmianie) {
  // Before any picture: the picture stays empty.
  Kliknij(&TGlowna::CofnijClick);
  EXPECT_TRUE(Okienko->Bitmapa().Pusta());

  TBitmapa a = ObrazZTekstu(ObrazA);
  a.Przezroczystosc = {true, RGB(255, 0, 255)};
  ZapiszPNG(a, Sciezka("a.png"));
  Otworz(Sciezka("a.png"));
  const TStan poOtwarciu = Stan();
  Kliknij(&TGlowna::CofnijClick);
  OczekujStanu(poOtwarciu, Stan(), "undo after open");

  // A change after a snapshot, as the fill and the stamp make them: undo takes it back, twice.
  TZmianaTestowa zmiana(1, 1, RGB(0, 0, 255));
  Okienko->Zmien(zmiana);
  EXPECT_NE(RoznicaPikseli(Okienko->Bitmapa().Piksele, a.Piksele), "");
  EXPECT_EQ(RoznicaPikseli(Okienko->Dokument().Migawka().Piksele, a.Piksele), "") << "snapshot shares the change";
  for (int i = 0; i < 2; ++i) {
    Kliknij(&TGlowna::CofnijClick);
    OczekujStanu(poOtwarciu, Stan(), "undo " + std::to_string(i + 1));
  }
  // After an undo, a change of the picture never reaches the snapshot.
  TZmianaTestowa druga(0, 0, RGB(0, 255, 0));
  Okienko->Zmien(druga);
  EXPECT_EQ(RoznicaPikseli(Okienko->Dokument().Migawka().Piksele, poOtwarciu.Obraz), "");
  Kliknij(&TGlowna::CofnijClick);
  OczekujStanu(poOtwarciu, Stan(), "undo after a change made after an undo");
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}

TEST_F(Pliki, KopiujIWklejWJednymProcesie) {
  TBitmapa a = ObrazZTekstu(ObrazA), b = ObrazZTekstu(ObrazB);
  b.Przezroczystosc = {true, RGB(0, 255, 0)};
  ZapiszBMP(a, Sciezka("a.bmp"));
  ZapiszPNG(b, Sciezka("b.png"));
  Otworz(Sciezka("a.bmp"));
  Kliknij(&TGlowna::Kopiuj1Click);
  Otworz(Sciezka("b.png"));
  ASSERT_EQ(Okienko->size(), QSize(3, 2));
  Kliknij(&TGlowna::Wklej1Click);
  // The pasted pixels and size; the transparency setting stays as it was.
  EXPECT_EQ(RoznicaPikseli(Okienko->Bitmapa().Piksele, a.Piksele), "");
  EXPECT_EQ(Okienko->Bitmapa().Piksele.format(), QImage::Format_RGB32);
  EXPECT_EQ(Okienko->Bitmapa().Przezroczystosc, b.Przezroczystosc);
  EXPECT_EQ(Okienko->size(), QSize(5, 4));
  EXPECT_EQ(Okienko->frameGeometry().bottom() + 1, Glowna->frameGeometry().top());
  const TStan poWklejeniu = Stan();
  Kliknij(&TGlowna::CofnijClick);
  OczekujStanu(poWklejeniu, Stan(), "undo after paste");

  // A palette picture on the clipboard becomes 32 bits.
  QImage paleta(4, 3, QImage::Format_Indexed8);
  paleta.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 50)});
  paleta.fill(1);
  paleta.setPixel(0, 0, 0);
  QApplication::clipboard()->setImage(paleta);
  Kliknij(&TGlowna::Wklej1Click);
  EXPECT_EQ(Okienko->Bitmapa().Piksele.format(), QImage::Format_RGB32);
  EXPECT_EQ(RoznicaPikseli(Okienko->Bitmapa().Piksele, paleta), "");
  EXPECT_EQ(Okienko->size(), QSize(4, 3));

  // Alpha on the clipboard: laid on white while pages are prepared (each channel rounded), and
  // undone, or with the switch off, dropped: even a fully transparent pixel keeps its colour.
  QImage alfa(2, 1, QImage::Format_ARGB32);
  alfa.setPixel(0, 0, qRgba(200, 100, 50, 0));
  alfa.setPixel(1, 0, qRgba(10, 20, 30, 128));
  QApplication::clipboard()->setImage(alfa);
  Kliknij(&TGlowna::Wklej1Click);
  TColor kolor = 0;
  ASSERT_TRUE(Okienko->Bitmapa().Kolor(0, 0, kolor));
  EXPECT_EQ(kolor, clWhite);
  ASSERT_TRUE(Okienko->Bitmapa().Kolor(1, 0, kolor));
  EXPECT_EQ(kolor, RGB(132, 137, 142));  // c * 128 / 255 + 127
  Kliknij(&TGlowna::CofnijClick);
  ASSERT_TRUE(Okienko->Bitmapa().Kolor(0, 0, kolor));
  EXPECT_EQ(kolor, RGB(200, 100, 50));
  UstawFolderUstawien(Tmp.path());  // the switch writes the settings file
  Glowna->Przygotuj1->trigger();
  ASSERT_FALSE(Glowna->Przygotuj1->isChecked());
  Kliknij(&TGlowna::Wklej1Click);
  ASSERT_TRUE(Okienko->Bitmapa().Kolor(0, 0, kolor));
  EXPECT_EQ(kolor, RGB(200, 100, 50));
  ASSERT_TRUE(Okienko->Bitmapa().Kolor(1, 0, kolor));
  EXPECT_EQ(kolor, RGB(10, 20, 30));
  EXPECT_EQ(Okienko->Bitmapa().Piksele.pixel(0, 0) >> 24, 0xFFu);
  Glowna->Przygotuj1->trigger();
  UstawFolderUstawien(QString());

  // Text only: nothing happens, nothing is said.
  const TStan przed = Stan();
  QApplication::clipboard()->setText(QStringLiteral("nie obraz"));
  Kliknij(&TGlowna::Wklej1Click);
  OczekujStanu(przed, Stan(), "paste of text");
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}

// A picture above the size limit on the clipboard is refused from its size alone, before the
// 32-bit copy (over a gigabyte here) is made; the picture stays as it was. The clipboard holds a
// 1-bit picture, which is small.
TEST_F(Pliki, ZaDuzyObrazZeSchowkaOdrzuconyPrzedPrzydzialem) {
  const TBitmapa a = ObrazZTekstu(ObrazA);
  ZapiszBMP(a, Sciezka("a.bmp"));
  Otworz(Sciezka("a.bmp"));
  const TStan przed = Stan();
  QImage ogromny(16385, 16385, QImage::Format_Mono);
  ASSERT_FALSE(ogromny.isNull());
  ogromny.fill(0);
  QApplication::clipboard()->setImage(ogromny);
  Bledy.clear();
  Kliknij(&TGlowna::Wklej1Click);
  ASSERT_EQ(Bledy.size(), 1);
  EXPECT_EQ(Bledy[0].toStdString(),
            "Obraz jest za duży: 16385 x 16385 pikseli; dozwolona powierzchnia to najwyżej 16384 x 16384 pikseli.");
  OczekujStanu(przed, Stan(), "oversized paste");
  QApplication::clipboard()->clear();
}

// The dialogs in each interface language: file types, first type chosen, default extension.
class DialogiJezyka : public Pliki, public ::testing::WithParamInterface<std::tuple<const char*, const char*, const char*>> {
 protected:
  QByteArray Lokal() const override { return std::get<0>(GetParam()); }
};

TEST_P(DialogiJezyka, FiltryIOpcje) {
  ZapiszBMP(ObrazZTekstu(ObrazB), Sciezka("b.bmp"));
  TWidzianyDialogPliku w;
  Otworz(Sciezka("b.bmp"), 0, &w);
  ASSERT_NE(Glowna->Otwieranie, nullptr);
  EXPECT_EQ(Glowna->Otwieranie->Filter, QString::fromUtf8(std::get<1>(GetParam())));
  EXPECT_EQ(Glowna->Otwieranie->Options, ofHideReadOnly | ofPathMustExist | ofFileMustExist | ofEnableSizing);
  QStringList nazwy, wzorce;
  TOpenDialog::RozbierzFiltr(QString::fromUtf8(std::get<1>(GetParam())), nazwy, wzorce);
  EXPECT_EQ(w.Typy, nazwy);  // the names only, as the classic dialog shows them
  EXPECT_EQ(w.Typ, 1);
  EXPECT_EQ(Okienko->Bitmapa().Szerokosc(), 3);

  // The open dialog remembers the type chosen last and the file name.
  Otworz(Sciezka("b.bmp"), 3, &w);
  Otworz(QString(), 0, &w);
  EXPECT_EQ(w.Typ, 3);
  EXPECT_EQ(w.Nazwa, "b.bmp");
  EXPECT_EQ(Glowna->Otwieranie->FilterIndex, 3);

  Zapisz(QString(), 0, &w);
  ASSERT_NE(Glowna->Zapisywanie, nullptr);
  EXPECT_EQ(Glowna->Zapisywanie->Filter, QString::fromUtf8(std::get<2>(GetParam())));
  EXPECT_EQ(Glowna->Zapisywanie->Options, ofHideReadOnly | ofEnableSizing);
  EXPECT_EQ(Glowna->Zapisywanie->DefaultExt, "bmp");
  TOpenDialog::RozbierzFiltr(QString::fromUtf8(std::get<2>(GetParam())), nazwy, wzorce);
  EXPECT_EQ(w.Typy, nazwy);
  EXPECT_EQ(w.Typ, 1);
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}

// Cameras write capitals: every new type in both cases.
#define WSZYSTKIE_WZORCE "*.bmp;*.png;*.jpg;*.jpeg;*.jpe;*.JPG;*.JPEG;*.JPE;*.webp;*.WEBP;*.pdf;*.PDF"
#define JPEG_WZORCE " (*.jpg, *.jpeg)|*.jpg;*.jpeg;*.jpe;*.JPG;*.JPEG;*.JPE"
#define WEBP_WZORCE " (*.webp)|*.webp;*.WEBP"
#define PDF_WZORCE " (*.pdf)|*.pdf;*.PDF"
INSTANTIATE_TEST_SUITE_P(
    Jezyki, DialogiJezyka,
    ::testing::Values(
        std::make_tuple("pl_PL.UTF-8",
                        "Wszystkie obrazki (*.bmp, *.png, *.jpg, *.webp, *.pdf)|" WSZYSTKIE_WZORCE
                        "|Bitmapy (*.bmp)|*.bmp|Pliki PNG (*.png)|*.png|Zdjęcia i obrazki JPEG" JPEG_WZORCE
                        "|Obrazki WebP" WEBP_WZORCE "|Dokumenty PDF" PDF_WZORCE,
                        "Bitmapa (*.bmp)|*.bmp|Plik PNG (*.png)|*.png"),
        std::make_tuple("en_US.UTF-8",
                        "All pictures (*.bmp, *.png, *.jpg, *.webp, *.pdf)|" WSZYSTKIE_WZORCE
                        "|Bitmaps (*.bmp)|*.bmp|PNG files (*.png)|*.png|JPEG pictures and photos" JPEG_WZORCE
                        "|WebP pictures" WEBP_WZORCE "|PDF documents" PDF_WZORCE,
                        "Bitmaps (*.bmp)|*.bmp|PNG files (*.png)|*.png"),
        std::make_tuple("it_IT.UTF-8",
                        "Tutte le immagini (*.bmp, *.png, *.jpg, *.webp, *.pdf)|" WSZYSTKIE_WZORCE
                        "|Bitmaps (*.bmp)|*.bmp|files PNG (*.png)|*.png|Immagini e foto JPEG" JPEG_WZORCE
                        "|Immagini WebP" WEBP_WZORCE "|Documenti PDF" PDF_WZORCE,
                        "Bitmaps (*.bmp)|*.bmp|PNG files (*.png)|*.png")));

// The file list shows our names and Qt matches our patterns, not the text inside the name.
TEST(PlikDialog, FiltrRozbityNaNazwyIWzorce) {
  QStringList nazwy, wzorce;
  TOpenDialog::RozbierzFiltr(QStringLiteral("A (*.bmp, *.png)|*.png;*.bmp|B|*.b"), nazwy, wzorce);
  EXPECT_EQ(nazwy, QStringList({"A (*.bmp, *.png)", "B"}));
  EXPECT_EQ(wzorce, QStringList({"*.png;*.bmp", "*.b"}));
}

// Without PDF pages (the Windows build) the dialog lists no PDF type and no PDF pattern; the
// other types keep their places, so the type chosen last stays the same.
TEST(PlikDialog, BezStronPDFNieMaIchWFiltrze) {
  const QString filtr = QStringLiteral("All pictures (*.bmp, *.png, *.jpg, *.webp, *.pdf)|" WSZYSTKIE_WZORCE
                                       "|Bitmaps (*.bmp)|*.bmp|WebP pictures" WEBP_WZORCE "|PDF documents" PDF_WZORCE);
  QStringList nazwy, wzorce;
  TOpenDialog::RozbierzFiltr(filtr, nazwy, wzorce, false);
  EXPECT_EQ(nazwy, QStringList({"All pictures (*.bmp, *.png, *.jpg, *.webp)", "Bitmaps (*.bmp)", "WebP pictures (*.webp)"}));
  EXPECT_EQ(wzorce, QStringList({"*.bmp;*.png;*.jpg;*.jpeg;*.jpe;*.JPG;*.JPEG;*.JPE;*.webp;*.WEBP", "*.bmp",
                                 "*.webp;*.WEBP"}));
  TOpenDialog::RozbierzFiltr(filtr, nazwy, wzorce, true);
  EXPECT_EQ(nazwy.size(), 4);
  EXPECT_EQ(nazwy.last(), "PDF documents (*.pdf)");
  EXPECT_TRUE(wzorce.first().endsWith(";*.pdf;*.PDF"));
}

// The save dialog opens in the child's folder (Pastelundia in the pictures folder, made by the
// first save) or where the last save went, unless this user cannot write there: then in the
// pictures folder, or the home folder when there is none. The folder check is replaced, since root,
// who runs these tests in CI, can write anywhere.
TEST_F(Pliki, ZapisTamGdzieWolnoPisac) {
  // Whatever fails below, the environment and the folder check are put back.
  struct TPrzywrocenie {
    QByteArray Dom = qgetenv("HOME"), Konfiguracja = qgetenv("XDG_CONFIG_HOME");
    bool BylaKonfiguracja = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    ~TPrzywrocenie() {
      TOpenDialog::SprawdzanieZapisu = FolderZapisywalny;
      qputenv("HOME", Dom);
      if (BylaKonfiguracja) qputenv("XDG_CONFIG_HOME", Konfiguracja);
      else qunsetenv("XDG_CONFIG_HOME");
    }
  } przywrocenie;
  const QString strony = Sciezka(QStringLiteral("strony")), domowy = Sciezka(QStringLiteral("dom"));
  const QString obrazy = domowy + "/Pictures", dziecka = obrazy + "/Pastelundia", inny = Sciezka("inny");
  ASSERT_TRUE(QDir().mkpath(strony) && QDir().mkpath(domowy + "/.config") && QDir().mkpath(inny));
  qputenv("HOME", QFile::encodeName(domowy));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(domowy + "/.config"));
  EXPECT_EQ(FolderObrazkowDziecka(), dziecka);
  ZapiszBMP(ObrazZTekstu(ObrazB), strony + "/b.bmp");
  static QString Zablokowany;
  TOpenDialog::SprawdzanieZapisu = [](const QString& f) { return QDir(f) != QDir(Zablokowany) && FolderZapisywalny(f); };
  const struct {
    const char* opis;
    QString zablokowany;   // the folder this user may not write in
    bool obrazy;           // whether the pictures folder is there before the save
    QString gdzie;         // where the previous save went (empty: none yet)
    QString oczekiwany;
  } przypadki[] = {
      {"first save, no pictures folder yet: both made", QString(), false, QString(), dziecka},
      {"first save, pictures folder there", QString(), true, QString(), dziecka},
      {"first save, the child's folder locked", dziecka, true, QString(), obrazy},
      {"first save, locked, no pictures folder: the one made on the way", dziecka, false, QString(), obrazy},
      {"saved elsewhere last time", QString(), true, inny, inny},
      {"saved in the child's folder last time", QString(), true, dziecka, dziecka},
      {"saved in a folder locked since", inny, true, inny, obrazy},
  };
  int numer = 0;
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Zablokowany = QString();
    if (p.obrazy) QDir().mkpath(obrazy);
    else QDir(obrazy).removeRecursively();
    // The open dialog's folder is the pages' (as its side bar leads there): it has no say.
    delete Glowna->Zapisywanie;
    Glowna->Zapisywanie = nullptr;
    Otworz(strony + "/b.bmp");
    ASSERT_EQ(Okienko->Bitmapa().Szerokosc(), 3);
    if (!p.gdzie.isEmpty()) {
      QDir().mkpath(p.gdzie);
      Zapisz(p.gdzie + QStringLiteral("/poprzedni%1.bmp").arg(++numer), 1);
      ASSERT_TRUE(QFileInfo::exists(p.gdzie + QStringLiteral("/poprzedni%1.bmp").arg(numer)));
    }
    if (p.obrazy) QDir().mkpath(obrazy);
    else QDir(obrazy).removeRecursively();
    Zablokowany = p.zablokowany;
    TWidzianyDialogPliku w;
    const QString nazwa = QStringLiteral("kot%1.bmp").arg(++numer);
    Zapisz(nazwa, 1, &w);
    EXPECT_EQ(QDir(w.Folder).canonicalPath(), QDir(p.oczekiwany).canonicalPath());
    EXPECT_TRUE(QFileInfo::exists(p.oczekiwany + "/" + nazwa));
    EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
  }
}

TEST(PlikDialog, FolderZapisywalny) {
  QTemporaryDir tmp;
  const QString zamkniety = tmp.filePath(QStringLiteral("zamkniety"));
  ASSERT_TRUE(QDir().mkpath(zamkniety));
  QFile::setPermissions(zamkniety, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  EXPECT_TRUE(FolderZapisywalny(tmp.path()));
  EXPECT_FALSE(FolderZapisywalny(tmp.filePath(QStringLiteral("brak"))));
  QFile plik(tmp.filePath(QStringLiteral("plik")));
  ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
  EXPECT_FALSE(FolderZapisywalny(plik.fileName())) << "a file is no folder";
  // Root writes through any permission bits; everyone else is kept out.
  if (geteuid() != 0) {
    EXPECT_FALSE(FolderZapisywalny(zamkniety));
  }
  QFile::setPermissions(zamkniety, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The boxes speak the toolbar's language; English keeps its texts exactly.
class KomunikatyJezyka : public Pliki, public ::testing::WithParamInterface<std::array<const char*, 6>> {
 protected:
  QByteArray Lokal() const override { return GetParam()[0]; }
};

TEST_P(KomunikatyJezyka, BledyWJezykuProgramu) {
  // A real failure through the open command: PNG data under a bitmap's name.
  ZapiszPNG(ObrazZTekstu(ObrazB), Sciezka("png.bmp"));
  Otworz(Sciezka("png.bmp"));
  ASSERT_EQ(Bledy.size(), 1);
  EXPECT_EQ(Bledy[0], QString::fromUtf8(GetParam()[1]));
  EXPECT_EQ(Tytuly[0], "Pastelundia");
  Bledy.clear();
  Chronione([] { throw EBlad(Format("Cannot create file %s", "/usr/share/pastelundia/Obrazki/kot.bmp")); });
  Chronione([] { throw EBlad("Stream write error"); });
  EXPECT_EQ(Bledy, (QStringList{QString::fromUtf8(GetParam()[2]), QString::fromUtf8(GetParam()[3])}));
  // A file of no kind the program reads, and a JPEG cut short: what the file is, that it cannot be opened.
  Bledy.clear();
  ASSERT_TRUE(::Zapisz(Sciezka("unknown.xyz"), "not a picture\n"));
  ASSERT_TRUE(::Zapisz(Sciezka("kot.jpg"), KodujJPEG(ObrazZTekstu(ObrazA).Piksele).left(200)));
  Otworz(Sciezka("unknown.xyz"));
  Otworz(Sciezka("kot.jpg"));
  EXPECT_EQ(Bledy, (QStringList{QString::fromUtf8(GetParam()[4]).arg(Sciezka("unknown.xyz")),
                                QString::fromUtf8(GetParam()[5]).arg(Sciezka("kot.jpg"))}));
}

INSTANTIATE_TEST_SUITE_P(
    Jezyki, KomunikatyJezyka,
    ::testing::Values(
        std::array<const char*, 6>{
            "pl_PL.UTF-8", "Nieprawidłowy obraz bitmapy.", "Nie można utworzyć pliku /usr/share/pastelundia/Obrazki/kot.bmp.",
            "Błąd zapisu pliku.",
            "Nie można otworzyć pliku %1: program nie zna tego rodzaju plików; otwiera obrazki BMP, PNG, JPEG, WebP i PDF.",
            "Nie można otworzyć obrazka JPEG %1: plik jest urwany (Premature end of JPEG file)"},
        std::array<const char*, 6>{
            "en_US.UTF-8", "Bitmap image is not valid.", "Cannot create file /usr/share/pastelundia/Obrazki/kot.bmp.",
            "Stream write error.",
            "Cannot open the file %1: the program does not know this kind of file; it opens BMP, PNG, JPEG, WebP and PDF "
            "pictures.",
            "Cannot open the JPEG picture %1: the file is cut short (Premature end of JPEG file)"},
        std::array<const char*, 6>{
            "it_IT.UTF-8", "L'immagine bitmap non è valida.",
            "Impossibile creare il file /usr/share/pastelundia/Obrazki/kot.bmp.", "Errore di scrittura del file.",
            "Impossibile aprire il file %1: il programma non conosce questo tipo di file; apre immagini BMP, PNG, JPEG, "
            "WebP e PDF.",
            "Impossibile aprire l'immagine JPEG %1: il file è troncato (Premature end of JPEG file)"}));

// At its first opening the open dialog lists every picture of a folder, every kind alike: the
// shipped pages, a picture the child saved as PNG, pages from the web, and nothing else.
TEST_F(Pliki, PierwszeOtwarcieWidziWszystkieObrazki) {
  const QDir strony(QStringLiteral(PASTELUNDIA_OBRAZKI));
  QStringList oczekiwane;
  for (const QString& nazwa : strony.entryList({QStringLiteral("*.bmp"), QStringLiteral("*.png")}, QDir::Files)) {
    ASSERT_TRUE(QFile::copy(strony.filePath(nazwa), Sciezka(nazwa)));
    oczekiwane << nazwa;
  }
  ASSERT_GE(oczekiwane.size(), 12);
  ZapiszPNG(ObrazZTekstu(ObrazB), Sciezka("moj kot.png"));
  oczekiwane << QStringLiteral("moj kot.png");
  // Pages from the web and a phone's photo, whatever the case of their names.
  for (const char* nazwa : {"kot.jpg", "IMG_0001.JPG", "pies.jpeg", "strona.webp", "ksiazka.pdf", "KSIAZKA.PDF"}) {
    ASSERT_TRUE(::Zapisz(Sciezka(nazwa), KodujJPEG(ObrazZTekstu(ObrazB).Piksele)));
    oczekiwane << QString::fromLatin1(nazwa);
  }
  ASSERT_TRUE(::Zapisz(Sciezka("notatka.txt"), "not a picture\n"));
  oczekiwane.sort();
  ASSERT_EQ(Glowna->Otwieranie, nullptr) << "the dialog's first opening";
  QStringList widziane;
  QTimer zegar;
  zegar.setInterval(10);
  QObject::connect(&zegar, &QTimer::timeout, [&] {
    auto* qt = Glowna->Otwieranie->Dialog();
    if (!qt || !qt->isVisible()) return;
    zegar.stop();
    // The child goes to the folder, as through the side bar; the type stays as the dialog chose it.
    qt->setDirectory(Tmp.path());
    auto* model = qt->findChild<QFileSystemModel*>();
    if (!model) {
      ADD_FAILURE() << "no file model in the dialog";
      qt->reject();
      return;
    }
    const QModelIndex korzen = model->index(Tmp.path());
    QDeadlineTimer termin(60000);
    while (!termin.hasExpired()) {
      QApplication::processEvents(QEventLoop::AllEvents, 20);
      QStringList pliki;
      for (int i = 0; i < model->rowCount(korzen); ++i) {
        const QModelIndex ind = model->index(i, 0, korzen);
        if (!model->isDir(ind)) pliki << model->fileName(ind);
      }
      pliki.sort();
      widziane = pliki;
      if (widziane == oczekiwane) break;
    }
    qt->reject();
  });
  zegar.start();
  Kliknij(&TGlowna::OtworzClick);
  EXPECT_EQ(widziane, oczekiwane);
}
