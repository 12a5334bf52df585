// The desktop facade's Windows side against Windows itself (Wine on a private X display): the
// caption switch through the style bits with the client area kept, the frames' boxes, the places
// of the settings and of the recovery copies, the recovery copy's lock.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

#include "KopiaZapasowa.h"
#include "Pulpit.h"
#include "TitleBar.h"
// Last: it defines RGB, which core/Kolory.h declares as a function.
#include <windows.h>

namespace {

HWND Uchwyt(QWidget& okno) { return reinterpret_cast<HWND>(okno.winId()); }
LONG_PTR Styl(QWidget& okno) { return GetWindowLongPtrW(Uchwyt(okno), GWL_STYLE); }
QSize Klient(QWidget& okno) {
  RECT r{};
  GetClientRect(Uchwyt(okno), &r);
  return {r.right - r.left, r.bottom - r.top};
}
int WysokoscZewnetrzna(QWidget& okno) {
  RECT r{};
  GetWindowRect(Uchwyt(okno), &r);
  return r.bottom - r.top;
}

}  // namespace

TEST(PulpitWindows, NaWindowsBezX11IBezPDF) {
  ASSERT_EQ(QGuiApplication::platformName(), "windows");
  EXPECT_FALSE(Pulpit::NaX11());
  EXPECT_TRUE(Pulpit::KursorOdwraca());
  EXPECT_FALSE(Pulpit::OdnowaPoAktywacji());
  EXPECT_FALSE(Pulpit::StronyPDF());
}

// The picture window's way: a dialog frame of fixed size, its caption taken away by the switch.
TEST(PulpitWindows, PasekTytuluPrzezBityStyluZObszaremKlienta) {
  QWidget okno(nullptr, Qt::Dialog);
  okno.setFixedSize(312, 196);
  okno.show();
  const int pasek = GetSystemMetrics(SM_CYCAPTION);
  ASSERT_GT(pasek, 0);
  ASSERT_EQ(Styl(okno) & WS_CAPTION, WS_CAPTION);
  const QSize klient = Klient(okno);
  const int wysokosc = WysokoscZewnetrzna(okno);
  ASSERT_EQ(klient, QSize(312, 196));

  {
    TTitlebar przelacznik(&okno);
    przelacznik.SetVisible(false);
    EXPECT_FALSE(Pulpit::MaPasekTytulu(&okno));
    EXPECT_NE(Styl(okno) & WS_CAPTION, WS_CAPTION);
    EXPECT_EQ(Styl(okno) & WS_DLGFRAME, WS_DLGFRAME) << "the dialog frame stays";
    EXPECT_EQ(Styl(okno) & WS_THICKFRAME, 0);
    EXPECT_EQ(Klient(okno), klient) << "the client area keeps its size";
    const int bezPaska = WysokoscZewnetrzna(okno);
    EXPECT_LE(bezPaska, wysokosc - pasek) << "shorter by the caption, and by the sizing frame that went with it";
    przelacznik.SetVisible(false);  // nothing left to remove
    EXPECT_EQ(WysokoscZewnetrzna(okno), bezPaska);
    przelacznik.SetVisible(true);
    EXPECT_EQ(Styl(okno) & WS_CAPTION, WS_CAPTION);
    EXPECT_EQ(WysokoscZewnetrzna(okno), bezPaska + pasek) << "taller by the caption measured now";
    EXPECT_EQ(Klient(okno), klient);
  }
}

TEST(PulpitWindows, RamkiBezZbednychPrzyciskow) {
  QWidget glowna;
  glowna.setFixedSize(200, 100);
  glowna.show();
  const QSize klient = Klient(glowna);
  Pulpit::RamkaGlownej(&glowna);
  EXPECT_EQ(Klient(glowna), klient);
  EXPECT_EQ(Styl(glowna) & WS_MAXIMIZEBOX, 0);
  EXPECT_EQ(Styl(glowna) & WS_MINIMIZEBOX, WS_MINIMIZEBOX) << "the toolbar is minimised";
  QWidget dialog(&glowna, Qt::Dialog);
  dialog.createWinId();
  Pulpit::RamkaDialogu(&dialog);
  EXPECT_EQ(Styl(dialog) & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX), 0);
  EXPECT_EQ(Styl(dialog) & WS_CAPTION, WS_CAPTION);
}

TEST(PulpitWindows, FolderyUzytkownikaWAppData) {
  const QString appdata = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
  const QString lokalne = QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA"));
  ASSERT_FALSE(appdata.isEmpty());
  ASSERT_FALSE(lokalne.isEmpty());
  EXPECT_EQ(QDir::fromNativeSeparators(Pulpit::FolderUstawienUzytkownika()), appdata + "/Pastelundia/");
  EXPECT_EQ(TKopiaZapasowa::Folder(), QDir::cleanPath(lokalne + "/Pastelundia"));
}

// The lock of a recovery copy is held by one holder at a time and free again once it lets go.
TEST(PulpitWindows, BlokadaKopiiJednegoWlasciciela) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString plik = folder.filePath("kopia.png.lock");
  auto pierwsza = std::make_unique<TBlokadaKopii>(plik);
  ASSERT_TRUE(pierwsza->Zajeta());
  EXPECT_FALSE(TBlokadaKopii(plik).Zajeta()) << "taken while the first holds it";
  pierwsza.reset();
  TBlokadaKopii trzecia(plik);
  EXPECT_TRUE(trzecia.Zajeta());
  trzecia.Usun();
  EXPECT_FALSE(QFileInfo::exists(plik));
}

int main(int argc, char** argv) {
  QApplication aplikacja(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
