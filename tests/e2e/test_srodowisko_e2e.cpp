// Programs started from ours get the environment ours was started with: with no session bus, the
// program points the bus address at a missing socket for its own use, and the help viewer that
// xdg-open starts must not inherit it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "Harness.h"
#include "Pasek.h"
#include "wspolne/TrescPlikuQt.h"

TEST(SrodowiskoE2E, PomocDostajeSrodowiskoZeStartu) {
  // No bus at all: no address, and a runtime folder without a socket.
  const QByteArray dawnyAdres = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  const bool byl = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
  qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  QTemporaryDir tmp;
  ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("run")));
  QFile::setPermissions(tmp.filePath("run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // The desktop shell is a script that writes down the environment it was started with.
  const QString spis = tmp.filePath(QStringLiteral("env.txt"));
  const QString xdgOpen = tmp.filePath(QStringLiteral("xdg-open"));
  ASSERT_TRUE(ZapiszSkrypt(xdgOpen, QStringLiteral("#!/bin/sh\nenv > '%1.tmp' && mv '%1.tmp' '%1'\n").arg(spis)));
  const QStringList dane = {QStringLiteral("PATH=") + tmp.path() + QLatin1Char(':') + qEnvironmentVariable("PATH"),
                            QStringLiteral("XDG_RUNTIME_DIR=") + tmp.filePath(QStringLiteral("run")),
                            QStringLiteral("PASTELUNDIA_ZNACZNIK=dziecko widzi to samo")};

  SesjaX x(QSize(1280, 1024));
  x.Uruchom(QStringLiteral("en_US.UTF-8"), dane);
  if (byl) qputenv("DBUS_SESSION_BUS_ADDRESS", dawnyAdres);
  ASSERT_FALSE(x.CzekajNaOkno(QStringLiteral("Pastelundia")).Id.isEmpty()) << "toolbar window never shown";
  ASSERT_TRUE(SesjaX::Czekaj([&] {
    const TOknoX o = x.Okno(QStringLiteral("Okienko")), g = x.Okno(QStringLiteral("Pastelundia"));
    return !o.Id.isEmpty() && o.Ramka.bottom() + 1 == g.Ramka.top();
  }));
  // Help goes to the shell (the document is beside the program's copy).
  x.Kliknij(SrodekNaPasku(x.Okno(QStringLiteral("Pastelundia")).Klient.topLeft(), PasekWzorcowy::Pomoc));
  ASSERT_TRUE(SesjaX::Czekaj([&] { return QFile::exists(spis); }, 20000))
      << "the shell was never started; " << x.ZapiszZrzut(QStringLiteral("srodowisko")).toStdString();

  // What the program was given, as the child sees it: every variable with its value, and none added
  // but what the shell itself sets.
  QProcessEnvironment dziecko;
  for (const QString& wiersz : TekstPliku(spis).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const auto rowna = wiersz.indexOf(QLatin1Char('='));
    if (rowna > 0) dziecko.insert(wiersz.left(rowna), wiersz.mid(rowna + 1));
  }
  EXPECT_FALSE(dziecko.contains(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")))
      << dziecko.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")).toStdString();
  EXPECT_EQ(dziecko.value(QStringLiteral("PASTELUNDIA_ZNACZNIK")), QStringLiteral("dziecko widzi to samo"));
  EXPECT_EQ(dziecko.value(QStringLiteral("XDG_RUNTIME_DIR")), tmp.filePath(QStringLiteral("run")));
  EXPECT_EQ(dziecko.value(QStringLiteral("LC_ALL")), QStringLiteral("en_US.UTF-8"));
  const QStringList powloki = {"PWD", "SHLVL", "_", "OLDPWD"};
  for (const QString& nazwa : dziecko.keys()) {
    if (!powloki.contains(nazwa)) {
      EXPECT_TRUE(x.Program().processEnvironment().contains(nazwa)) << nazwa.toStdString() << " was added";
    }
  }
}
