// The picture window and the text dialog built alone, each with only what it is handed: the
// paint slots, the stamp's target. No toolbar, no other window.
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <vector>

#include "Glowny.h"
#include "Okienkowy.h"
#include "SpeedButton.h"
#include "Tekstowy.h"
#include "Zmiany.h"
#include "wspolne/StronyTestowe.h"

namespace {

// Slots a test sets as it likes, standing in for the toolbar.
class TSloty : public TSlotyFarby {
 public:
  TFarba Lewy{clRed, bsSolid}, Prawy{clBlue, bsSolid};
  bool Przygotowuj = false;
  mutable std::vector<Qt::MouseButton> Pytania;
  TFarba Farba(Qt::MouseButton przycisk) const override {
    Pytania.push_back(przycisk);
    return przycisk == Qt::LeftButton ? Lewy : Prawy;
  }
  bool PrzygotowujStrony() const override { return Przygotowuj; }
};

// A test page: anti-aliased outlines on slightly noisy, tinted paper, which preparing changes.
TBitmapa MiekkaStrona() {
  const strony::TRysunek r = strony::Rysunek(1.5f, 3);
  const std::vector<std::uint32_t> p = strony::Obraz(r, {0.6f, 3, 0.1f, true});
  TBitmapa b;
  b.Piksele = QImage(r.W, r.H, QImage::Format_RGB32);
  for (int y = 0; y < r.H; ++y)
    std::copy_n(p.data() + static_cast<std::size_t>(y) * r.W, r.W,
                reinterpret_cast<std::uint32_t*>(b.Piksele.scanLine(y)));
  return b;
}

// Two areas split by a black column: x 0..2 and x 4..6.
TBitmapa Dwa() {
  TBitmapa b;
  b.Piksele = QImage(7, 3, QImage::Format_RGB32);
  b.Piksele.fill(Qt::white);
  for (int y = 0; y < 3; ++y) b.Piksele.setPixel(3, y, qRgb(0, 0, 0));
  return b;
}

TColor Kolor(const TOkienko& o, int x, int y) {
  TColor k = 0;
  o.Bitmapa().Kolor(x, y, k);
  return k;
}

class OknaOsobno : public ::testing::Test {
 protected:
  void TearDown() override {
    Okienko.reset();
    Okienkowy::Okienko = nullptr;
  }
  TSloty Sloty;
  std::unique_ptr<TOkienko> Okienko;
};

}  // namespace

// Each button paints with its own slot as the slots are at the press; nothing asks for a toolbar.
TEST_F(OknaOsobno, OkienkoMalujeTymCoMuDano) {
  ASSERT_EQ(Glowny::Glowna, nullptr);
  Okienko = std::make_unique<TOkienko>(nullptr, Sloty);
  Okienko->PrzyjmijObraz(Dwa());
  EXPECT_EQ(Okienko->Bitmapa().Piksele.size(), QSize(7, 3));
  Okienko->ObrazMouseDown(Qt::LeftButton, 0, 0);
  Sloty.Prawy = {clPurple, bsSolid};
  Okienko->ObrazMouseDown(Qt::RightButton, 6, 2);
  // The middle button paints nothing and asks nothing.
  Okienko->ObrazMouseDown(Qt::MiddleButton, 1, 1);
  EXPECT_EQ(Kolor(*Okienko, 2, 2), clRed);
  EXPECT_EQ(Kolor(*Okienko, 4, 0), clPurple);
  EXPECT_EQ(Kolor(*Okienko, 3, 1), clBlack);
  EXPECT_EQ(Sloty.Pytania, (std::vector<Qt::MouseButton>{Qt::LeftButton, Qt::RightButton}));
}

// The preparation switch is the slots' answer: a soft page is prepared only when it says so.
TEST_F(OknaOsobno, PrzygotowanieWedlugSlotow) {
  for (const bool przygotuj : {false, true}) {
    SCOPED_TRACE(przygotuj);
    Sloty.Przygotowuj = przygotuj;
    Okienko = std::make_unique<TOkienko>(nullptr, Sloty);
    TBitmapa b = MiekkaStrona();
    const QImage przed = b.Piksele.copy();
    Okienko->PrzyjmijObraz(std::move(b));
    Okienko->DokonczPrzygotowanie();
    EXPECT_EQ(Okienko->Bitmapa().Piksele == przed, !przygotuj);
    Okienko.reset();
    Okienkowy::Okienko = nullptr;
  }
}

// OK stamps through the target it was handed, with the dialog's text; Cancel stamps nothing.
TEST(TekstowaOsobno, OKStemplujeWCelDany) {
  QTemporaryDir folder;
  UstawFolderUstawien(folder.path() + QStringLiteral("/"));
  int stemple = 0;
  QImage obraz(60, 30, QImage::Format_RGB32);
  obraz.fill(Qt::white);
  {
    TTekstowa tekstowa(nullptr, jzAngielski, [&](TZmianaObrazu&) { ++stemple; });
    EXPECT_EQ(tekstowa.windowTitle(), QStringLiteral("Insert text"));
    tekstowa.Tekst->setText(QStringLiteral("Ala"));
    tekstowa.show();
    tekstowa.Anuluj->click();
    EXPECT_EQ(stemple, 0);
    tekstowa.show();
    tekstowa.OK->click();
    EXPECT_EQ(stemple, 1);
    EXPECT_FALSE(tekstowa.isVisible());
  }
  Tekstowy::Tekstowa = nullptr;
  UstawFolderUstawien(QString());
}
