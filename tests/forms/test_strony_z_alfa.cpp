// Pages with alpha (transparent around the drawing, black stored under it): with the preparation
// on they come in laid on white and prepared, as one undo step; off, the alpha is dropped.
#include <gtest/gtest.h>
#include <png.h>

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <functional>
#include <vector>

#include "Glowny.h"
#include "NaBialym.h"
#include "OknaZmian.h"
#include "Okienkowy.h"
#include "PlikiObrazow.h"
#include "PodgladPliku.h"
#include "Przygotowanie.h"
#include "wspolne/DaneTestowe.h"
#include "wspolne/StanObrazu.h"
#include "wspolne/StronyTestoweQt.h"

using Glowny::Glowna;
using Okienkowy::Okienko;

namespace {

struct TRGBA {
  std::uint8_t R, G, B, A;
};

constexpr int W = 160, H = 120;

// A soft black ring on transparent paper that stores black under it: alpha dropped, all black.
TRGBA Pierscien(int x, int y) {
  const double d = std::hypot(x - 80.0, y - 60.0);
  const double pokrycie = std::clamp(2.0 - std::abs(d - 40.0), 0.0, 1.0);
  return {0, 0, 0, static_cast<std::uint8_t>(std::lround(255 * pokrycie))};
}

// The same ring drawn hard, black on opaque white.
TRGBA TwardyPierscien(int x, int y) {
  const bool linia = std::abs(std::hypot(x - 80.0, y - 60.0) - 40.0) < 1.5;
  const std::uint8_t c = linia ? 0 : 255;
  return {c, c, c, 255};
}

enum class TZapis { SzaryZAlfa, RGBA, RGBAPrzeplot, PaletaZAlfami };

// Written with libpng itself, in the colour type asked for.
bool ZapiszPNGZAlfa(const QString& nazwa, TZapis rodzaj, TRGBA (*piksel)(int, int)) {
  FILE* f = std::fopen(nazwa.toLocal8Bit().constData(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  std::vector<std::vector<png_byte>> wiersze(H);
  std::vector<png_bytep> wskazniki(H);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  // A palette of the ring's 256 alphas over black, and white.
  std::vector<png_color> paleta(256, png_color{0, 0, 0});
  std::vector<png_byte> alfy(256);
  for (int i = 0; i < 256; ++i) alfy[i] = static_cast<png_byte>(i);
  const int typ = rodzaj == TZapis::SzaryZAlfa      ? PNG_COLOR_TYPE_GRAY_ALPHA
                  : rodzaj == TZapis::PaletaZAlfami ? PNG_COLOR_TYPE_PALETTE
                                                    : PNG_COLOR_TYPE_RGB_ALPHA;
  png_set_IHDR(png, info, W, H, 8, typ, rodzaj == TZapis::RGBAPrzeplot ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (rodzaj == TZapis::PaletaZAlfami) {
    png_set_PLTE(png, info, paleta.data(), 256);
    png_set_tRNS(png, info, alfy.data(), 256, nullptr);
  }
  for (int y = 0; y < H; ++y) {
    std::vector<png_byte>& w = wiersze[y];
    for (int x = 0; x < W; ++x) {
      const TRGBA p = piksel(x, y);
      if (rodzaj == TZapis::SzaryZAlfa) w.insert(w.end(), {p.R, p.A});
      else if (rodzaj == TZapis::PaletaZAlfami) w.push_back(p.A);
      else w.insert(w.end(), {p.R, p.G, p.B, p.A});
    }
    wskazniki[y] = w.data();
  }
  png_write_info(png, info);
  png_write_image(png, wskazniki.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0;
}

double UdzialBieli(const QImage& o) {
  std::int64_t biale = 0;
  for (int y = 0; y < o.height(); ++y) {
    const auto* p = reinterpret_cast<const std::uint32_t*>(o.constScanLine(y));
    for (int x = 0; x < o.width(); ++x) biale += (p[x] & 0xFFFFFFu) == 0xFFFFFFu;
  }
  return double(biale) / (double(o.width()) * o.height());
}

std::uint32_t Piksel(const QImage& o, int x, int y) {
  return reinterpret_cast<const std::uint32_t*>(o.constScanLine(y))[x] & 0xFFFFFFu;
}

}  // namespace

class StronyZAlfa : public OknaZmian {
 protected:
  QString Plik(const char* nazwa) const { return FFolder.filePath(QString::fromLatin1(nazwa)); }
  void Otworz(const QString& nazwa) { Chronione([&] { Glowna->OtworzPlik(nazwa); }); }
};

TEST(NaBialym, ZaokraglaDokladnie) {
  for (std::uint32_t c = 0; c < 256; ++c)
    for (std::uint32_t a = 0; a < 256; ++a) {
      const double dokladnie = c * a / 255.0 + 255.0 * (255 - a) / 255.0;
      ASSERT_EQ(KanalNaBialym(c, a), static_cast<std::uint8_t>(std::lround(dokladnie))) << c << ' ' << a;
    }
  EXPECT_EQ(PikselNaBialym(0x00123456u, 255), 0xFF123456u);
  EXPECT_EQ(PikselNaBialym(0x00123456u, 0), 0xFFFFFFFFu);
}

// Each kind of alpha: on, the ring comes in black on white paper and a press fills the paper
// around it; Undo gives the picture as the reader gives it (alpha dropped: all black); off, the
// same as it comes.
TEST_F(StronyZAlfa, PierscienNaPrzezroczystymWchodziNaBialym) {
  const std::pair<const char*, TZapis> rodzaje[] = {{"grey+alpha", TZapis::SzaryZAlfa},
                                                    {"RGBA", TZapis::RGBA},
                                                    {"RGBA interlaced", TZapis::RGBAPrzeplot},
                                                    {"palette with alphas", TZapis::PaletaZAlfami}};
  ASSERT_TRUE(Glowna->Przygotuj1->isChecked());
  for (const auto& [opis, rodzaj] : rodzaje) {
    SCOPED_TRACE(opis);
    const QString plik = Plik("pierscien.png");
    ASSERT_TRUE(ZapiszPNGZAlfa(plik, rodzaj, Pierscien));
    const TBitmapa zPliku = WczytajPNG(plik);
    ASSERT_FALSE(zPliku.Alfa.isNull());
    EXPECT_EQ(UdzialBieli(zPliku.Piksele), 0.0);
    EXPECT_EQ(Piksel(zPliku.Piksele, 5, 5), 0u) << "the colour under the transparent paper";
    EXPECT_EQ(zPliku.Alfa.constScanLine(60)[120 - 1], Pierscien(119, 60).A);
    // The open dialog's preview and thumbnails show the page on white too, not a black square.
    const QImage podglad = TPodgladPliku::CzytajObraz(plik);
    ASSERT_EQ(podglad.size(), QSize(W, H));
    EXPECT_EQ(Piksel(podglad, 5, 5), 0xFFFFFFu);
    EXPECT_EQ(Piksel(podglad, 80, 60), 0xFFFFFFu);
    EXPECT_EQ(Piksel(podglad, 120, 60), PikselNaBialym(0, Pierscien(120, 60).A) & 0xFFFFFFu);

    Otworz(plik);
    const QImage& o = Okienko->Bitmapa().Piksele;
    EXPECT_TRUE(TylkoCzarnyIBialy(o));
    EXPECT_GT(UdzialBieli(o), 0.9);
    EXPECT_EQ(Piksel(o, 120, 60), 0u) << "the ring";
    EXPECT_EQ(Piksel(o, 80, 60), 0xFFFFFFu);
    Okienko->ObrazMouseDown(Qt::LeftButton, 5, 5);
    EXPECT_EQ(Piksel(o, 5, 5), PikselKoloru(clRed) & 0xFFFFFFu);
    EXPECT_EQ(Piksel(o, W - 3, H - 3), PikselKoloru(clRed) & 0xFFFFFFu) << "the whole paper around the ring";
    EXPECT_EQ(Piksel(o, 80, 60), 0xFFFFFFu) << "not inside it";
    Kliknij(&TGlowna::CofnijClick);  // the press replaced the preparation's step
    EXPECT_TRUE(TylkoCzarnyIBialy(Okienko->Bitmapa().Piksele));

    Otworz(plik);
    Kliknij(&TGlowna::CofnijClick);
    OczekujStanu(Stan(zPliku), Okienko->Bitmapa(), "undo right after opening");

    Glowna->Przygotuj1->trigger();
    Otworz(plik);
    OczekujStanu(Stan(zPliku), Okienko->Bitmapa(), "switched off");
    Glowna->Przygotuj1->trigger();
  }
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}

// A PNG with an alpha channel whose every pixel is opaque is an ordinary picture: a clean one
// comes in bit for bit.
TEST_F(StronyZAlfa, NieprzezroczystaZKanalemAlfaBezZmian) {
  for (TZapis rodzaj : {TZapis::RGBA, TZapis::SzaryZAlfa}) {
    const QString plik = Plik("twardy.png");
    ASSERT_TRUE(ZapiszPNGZAlfa(plik, rodzaj, TwardyPierscien));
    const TBitmapa zPliku = WczytajPNG(plik);
    EXPECT_TRUE(zPliku.Alfa.isNull());
    ASSERT_TRUE(ObrazCzysty(zPliku.DoOdczytu()));
    Otworz(plik);
    OczekujStanu(Stan(zPliku), Okienko->Bitmapa(), "opaque");
  }
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}

// Pasted with alpha, as from a browser: the same rule as a file's.
TEST_F(StronyZAlfa, WklejonyZAlfaNaBialym) {
  QImage obraz(W, H, QImage::Format_ARGB32);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const TRGBA p = Pierscien(x, y);
      obraz.setPixel(x, y, qRgba(p.R, p.G, p.B, p.A));
    }
  QGuiApplication::clipboard()->setImage(obraz);
  Kliknij(&TGlowna::Wklej1Click);
  EXPECT_TRUE(TylkoCzarnyIBialy(Okienko->Bitmapa().Piksele));
  EXPECT_GT(UdzialBieli(Okienko->Bitmapa().Piksele), 0.9);
  Kliknij(&TGlowna::CofnijClick);
  EXPECT_EQ(UdzialBieli(Okienko->Bitmapa().Piksele), 0.0) << "undo: the alpha dropped";

  Glowna->Przygotuj1->trigger();
  Kliknij(&TGlowna::Wklej1Click);
  EXPECT_EQ(UdzialBieli(Okienko->Bitmapa().Piksele), 0.0) << "switched off";
  Glowna->Przygotuj1->trigger();
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}

// Real pages from the web, transparent around the drawing: they come in with white paper, Qt's
// own reading of the file laid on white and prepared gives the same picture, and Undo gives the
// reader's picture (alpha dropped).
TEST_F(StronyZAlfa, StronyZSieciWchodzaNaBialym) {
  const std::string folder = std::string(PASTELUNDIA_TESTDATA) + "/pages";
  WYMAGAJ_DANYCH_TESTOWYCH(folder);
  const char* strony[] = {"antenna.png", "bamboo_01.png", "banner_02.png", "certificate.png",
                          "flat_cake_bw_jean-victor_01.png", "karate_kick_frouke_01.png", "route_jakob_chaosinfa_.png"};
  for (const char* nazwa : strony) {
    SCOPED_TRACE(nazwa);
    const QString plik = QString::fromStdString(folder + "/" + nazwa);
    const TBitmapa zPliku = WczytajPNG(plik);
    ASSERT_FALSE(zPliku.Alfa.isNull());

    // Laid on white from Qt's reading of the file, then prepared as any page.
    const QImage qt = QImage(plik).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(qt.size(), zPliku.Piksele.size());
    QImage oczekiwany(qt.size(), QImage::Format_RGB32);
    for (int y = 0; y < qt.height(); ++y) {
      const auto* z = reinterpret_cast<const std::uint32_t*>(qt.constScanLine(y));
      auto* c = reinterpret_cast<std::uint32_t*>(oczekiwany.scanLine(y));
      for (int x = 0; x < qt.width(); ++x) c[x] = PikselNaBialym(z[x], z[x] >> 24);
    }
    const TWidokPikseli widok{reinterpret_cast<std::uint32_t*>(oczekiwany.bits()), oczekiwany.width(),
                              oczekiwany.height(), oczekiwany.bytesPerLine() / 4, true};
    PrzygotujStrone(widok, widok);

    Otworz(plik);
    Okienko->DokonczPrzygotowanie();
    const QImage& o = Okienko->Bitmapa().Piksele;
    EXPECT_GT(UdzialBieli(o), 0.5);
    EXPECT_EQ(RoznicaPikseli(o, oczekiwany), "");
    Kliknij(&TGlowna::CofnijClick);
    OczekujStanu(Stan(zPliku), Okienko->Bitmapa(), "undo right after opening");
  }
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}
