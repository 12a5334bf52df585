// The desktop facade on the platform the window tests run on (Qt's offscreen one): not X11, so the
// answers are the ones every platform without X11's limits gives; the caption goes through the
// window flags there, and the picture window has none from its creation.
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include "Okienkowy.h"
#include "Pulpit.h"
#include "Srodowisko.h"

TEST(Pulpit, PozaX11BezOgraniczenX11) {
  ASSERT_FALSE(Pulpit::NaX11());
  EXPECT_TRUE(Pulpit::KursorOdwraca()) << "only X11 shows an inverting cursor pixel black";
  EXPECT_FALSE(Pulpit::OdnowaPoAktywacji());
  EXPECT_TRUE(Pulpit::StronyPDF()) << "the Linux build has the PDF helper";
}

TEST(Pulpit, PasekTytuluZdejmowanyIPrzywracany) {
  QWidget okno(nullptr, Qt::Dialog);
  okno.resize(312, 196);
  ASSERT_TRUE(Pulpit::MaPasekTytulu(&okno));
  Pulpit::ZdejmijPasekTytulu(&okno, true);
  EXPECT_FALSE(Pulpit::MaPasekTytulu(&okno));
  EXPECT_EQ(okno.size(), QSize(312, 196));
  EXPECT_FALSE(Pulpit::PoprawRamkeBezTytulu(&okno)) << "only an X11 manager can give a caption back";
  Pulpit::PrzywrocPasekTytulu(&okno);
  EXPECT_TRUE(Pulpit::MaPasekTytulu(&okno));
  EXPECT_EQ(okno.size(), QSize(312, 196));
}

TEST(Pulpit, FolderUstawienUzytkownikaWKonfiguracjiPulpitu) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QByteArray przed = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
  const QString wynik = Pulpit::FolderUstawienUzytkownika();
  if (przed.isNull())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", przed);
  EXPECT_EQ(wynik, folder.path() + "/Pastelundia/");
}

class PulpitOkna : public OknaProgramu {};

// The picture window took its caption away once, while it was created.
TEST_F(PulpitOkna, OkienkoBezPaskaTytulu) {
  ASSERT_NE(Okienkowy::Okienko, nullptr);
  EXPECT_FALSE(Pulpit::MaPasekTytulu(Okienkowy::Okienko));
}
