// The fill tool on the real windows: presses in the picture window with the toolbar's slots.
#include <QApplication>
#include <QPaintEvent>
#include <map>
#include <string>
#include <vector>

#include "Glowny.h"
#include "Obraz.h"
#include "Okienkowy.h"
#include "Srodowisko.h"
#include "wspolne/Odmalowania.h"

using Glowny::Glowna;
using Okienkowy::Okienko;

namespace {

const std::map<char, TColor> Legenda = {{'.', clWhite}, {'#', clBlack}, {'r', clRed},
                                        {'b', clBlue},  {'1', RGB(1, 1, 1)}, {'y', 0x00FFFF}};

TBitmapa Rysuj(const std::vector<std::string>& wiersze) {
  TBitmapa bitmapa;
  bitmapa.Piksele = QImage(static_cast<int>(wiersze.at(0).size()), static_cast<int>(wiersze.size()),
                           QImage::Format_RGB32);
  for (int y = 0; y < bitmapa.Piksele.height(); ++y)
    for (int x = 0; x < bitmapa.Piksele.width(); ++x)
      bitmapa.Piksele.setPixel(x, y, PikselKoloru(Legenda.at(wiersze[y][x])));
  return bitmapa;
}

std::vector<std::string> Wiersze(const TBitmapa& bitmapa) {
  std::vector<std::string> wynik;
  for (int y = 0; y < bitmapa.Wysokosc(); ++y) {
    std::string wiersz;
    for (int x = 0; x < bitmapa.Szerokosc(); ++x) {
      TColor k = 0;
      bitmapa.Kolor(x, y, k);
      char znak = '?';
      for (const auto& [z, kolor] : Legenda)
        if (kolor == k) znak = z;
      wiersz += znak;
    }
    wynik.push_back(wiersz);
  }
  return wynik;
}

const std::vector<std::string> Rysunek = {
    "...#......",
    "...#..yy..",
    "####......",
    "11.#......",
    "11.#######"};

class Wypelnianie : public OknaProgramu {
 protected:
  void SetUp() override {
    OknaProgramu::SetUp();
    Przygotuj();
    Okienko->DopasujRozmiar();
    QApplication::processEvents();
  }
  // The drawing with an older snapshot of its own, to see whether a press takes one: the
  // drawing opened with its spot blue, then the spot filled yellow.
  void Przygotuj() {
    Okienko->PrzyjmijObraz(Rysuj(StarszaMigawka()));
    Glowna->KolorLewy = Legenda.at('y');
    Glowna->StylLewy = bsSolid;
    Okienko->ObrazMouseDown(Qt::LeftButton, 6, 1);
    ASSERT_EQ(Wiersze(Okienko->Bitmapa()), Rysunek);
    ASSERT_EQ(Wiersze(Okienko->Dokument().Migawka()), StarszaMigawka());
  }
  static std::vector<std::string> StarszaMigawka() {
    std::vector<std::string> b = Rysunek;
    b[1] = "...#..bb..";
    return b;
  }
};

struct Nacisniecie {
  const char* Nazwa;
  Qt::MouseButton Przycisk;
  int X, Y;
  bool Kopia;  // whether the press takes the snapshot
  std::vector<std::string> Po;
};

TEST_F(Wypelnianie, NacisnieciaWedlugPrzyciskuISlotu) {
  const std::vector<Nacisniecie> przypadki = {
      {"a pure black pixel stops before the snapshot", Qt::LeftButton, 3, 1, false, Rysunek},
      {"the middle button stops before the snapshot", Qt::MiddleButton, 5, 0, false, Rysunek},
      {"the middle button on black stops too", Qt::MiddleButton, 0, 2, false, Rysunek},
      {"the left button paints with the left slot", Qt::LeftButton, 9, 0, true,
       {"...#rrrrrr",
        "...#rryyrr",
        "####rrrrrr",
        "11.#rrrrrr",
        "11.#######"}},
      {"the right button paints with the right slot, hatched from the picture's corner",
       Qt::RightButton, 9, 3, true,
       {"...#b.....",
        "...#b.yy..",
        "####b.....",
        "11.#b.....",
        "11.#######"}},
      {"a hatch that misses the area changes no pixel but takes the snapshot", Qt::RightButton, 0, 0,
       true, Rysunek},
      {"an almost black pixel is filled", Qt::LeftButton, 0, 4, true,
       {"...#......",
        "...#..yy..",
        "####......",
        "rr.#......",
        "rr.#######"}},
      {"a spot inside an area fills alone", Qt::LeftButton, 7, 1, true,
       {"...#......",
        "...#..rr..",
        "####......",
        "11.#......",
        "11.#######"}},
  };
  for (const Nacisniecie& p : przypadki) {
    SCOPED_TRACE(p.Nazwa);
    Przygotuj();
    Glowna->KolorLewy = clRed;
    Glowna->StylLewy = bsSolid;
    Glowna->KolorPrawy = clBlue;
    Glowna->StylPrawy = bsVertical;  // its lines lie at x = 4 of each 8 columns
    Okienko->ObrazMouseDown(p.Przycisk, p.X, p.Y);
    EXPECT_EQ(Wiersze(Okienko->Bitmapa()), p.Po);
    EXPECT_EQ(Wiersze(Okienko->Dokument().Migawka()), p.Kopia ? Rysunek : StarszaMigawka());
  }
}

TEST_F(Wypelnianie, CofniecieKopiaOddajeObraz) {
  Glowna->KolorLewy = clRed;
  Okienko->ObrazMouseDown(Qt::LeftButton, 5, 0);
  ASSERT_NE(Wiersze(Okienko->Bitmapa()), Rysunek);
  EXPECT_EQ(Wiersze(Okienko->Dokument().Migawka()), Rysunek) << "the fill did not reach the snapshot";
  // A press on black afterwards leaves the snapshot of the last fill.
  Okienko->ObrazMouseDown(Qt::LeftButton, 0, 2);
  EXPECT_EQ(Wiersze(Okienko->Dokument().Migawka()), Rysunek);
  Okienko->Cofnij();
  EXPECT_EQ(Wiersze(Okienko->Bitmapa()), Rysunek);
  // After the undo a new fill leaves the snapshot alone.
  Okienko->ObrazMouseDown(Qt::LeftButton, 0, 0);
  EXPECT_EQ(Wiersze(Okienko->Dokument().Migawka()), Rysunek);
  EXPECT_EQ(Wiersze(Okienko->Bitmapa())[0], "rrr#......");
}

TEST_F(Wypelnianie, TenSamKolorBierzeTylkoKopie) {
  Glowna->KolorLewy = clRed;
  Okienko->ObrazMouseDown(Qt::LeftButton, 5, 0);
  const auto poPierwszym = Wiersze(Okienko->Bitmapa());
  // The second press of a double click: no change, but a new snapshot of the filled picture.
  Okienko->ObrazMouseDown(Qt::LeftButton, 5, 0);
  EXPECT_EQ(Wiersze(Okienko->Bitmapa()), poPierwszym);
  EXPECT_EQ(Wiersze(Okienko->Dokument().Migawka()), poPierwszym);
}

TEST_F(Wypelnianie, OdmalowujeTylkoZmienionyProstokat) {
  Okienko->Obraz->resize(300, 200);  // bigger than the picture: a whole repaint would show
  QApplication::processEvents();
  TOdmalowania odmalowania(Okienko->Obraz);
  Glowna->KolorLewy = clRed;
  Okienko->ObrazMouseDown(Qt::LeftButton, 0, 4);
  QApplication::processEvents();
  odmalowania.Zatrzymaj();
  EXPECT_EQ(odmalowania.Obszar, QRegion(0, 3, 2, 2));
  const QImage widok = Okienko->Obraz->grab().toImage();
  EXPECT_EQ(widok.pixelColor(1, 3), QColor(Qt::red));
  EXPECT_EQ(widok.pixelColor(3, 3), QColor(Qt::black));
}

TEST_F(Wypelnianie, PustyObrazBierzeKopieINicNieMaluje) {
  Okienko->PrzyjmijObraz(TBitmapa{});
  const std::pair<int, int> punkty[] = {{10, 10}, {0, 0}, {-1, -1}, {311, 195}};
  for (auto [x, y] : punkty) {
    Okienko->ObrazMouseDown(Qt::LeftButton, x, y);
    EXPECT_TRUE(Okienko->Bitmapa().Pusta());
    EXPECT_TRUE(Okienko->Dokument().MigawkaPusta()) << "the snapshot of the empty picture was taken";
  }
  // Beside the pixels of a real picture as well (the control can be larger than the picture).
  Okienko->PrzyjmijObraz(Rysuj(Rysunek));
  Okienko->ObrazMouseDown(Qt::LeftButton, 10, 0);
  Okienko->ObrazMouseDown(Qt::RightButton, 0, 5);
  EXPECT_EQ(Wiersze(Okienko->Bitmapa()), Rysunek);
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}

}  // namespace
