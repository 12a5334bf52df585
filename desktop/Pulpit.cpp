#include "Pulpit.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QVariant>
#include <QWidget>

#ifdef Q_OS_WIN
#include "PulpitWindows.h"
// Qt's switch for reading NTFS access rights in QFileInfo's permission checks.
extern Q_CORE_EXPORT int qt_ntfs_permission_lookup;
#else
#include "WskazowkiOkien.h"
#endif

namespace Pulpit {

bool NaX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

bool KursorOdwraca() { return !NaX11(); }

bool OdnowaPoAktywacji() { return NaX11(); }

namespace {

#ifdef Q_OS_WIN
// Windows' own windows (not the offscreen platform, which the Windows tests may run on).
bool NaWindows() { return QGuiApplication::platformName() == QLatin1String("windows"); }
#endif

// Elsewhere (the tests' offscreen platform) the caption is the window flags' business.
bool FlagiZPaskiem(const QWidget* okno) {
  const auto flagi = okno->windowFlags();
  return !(flagi & Qt::CustomizeWindowHint) || (flagi & Qt::WindowTitleHint);
}

void UstawFlagi(QWidget* okno, Qt::WindowFlags flagi) {
  const bool widoczne = okno->isVisible();
  const QPoint miejsce = okno->pos();
  okno->setWindowFlags(flagi);
  okno->move(miejsce);
  if (widoczne) okno->show();
}

#ifndef Q_OS_WIN
// On X11 the flags stay as they are (Qt would write hints of its own from them): the switch's
// state is kept on the window.
constexpr char BezTytulu[] = "PastelundiaBezTytulu";
#endif

}  // namespace

void RamkaGlownej(QWidget* okno) {
#ifdef Q_OS_WIN
  if (NaWindows()) PulpitWindows::UsunPrzyciski(okno, true);
#else
  using namespace WskazowkiOkien;
  if (NaX11())
    UstawMotif(okno, FunkcjaPrzesun | FunkcjaMinimalizuj | FunkcjaZamknij,
               DekoracjaRamka | DekoracjaTytul | DekoracjaMenu | DekoracjaMinimalizuj);
#endif
}

void RamkaDialogu(QWidget* okno) {
#ifdef Q_OS_WIN
  if (NaWindows()) PulpitWindows::UsunPrzyciski(okno, false);
#else
  using namespace WskazowkiOkien;
  if (NaX11()) UstawMotif(okno, FunkcjaPrzesun, DekoracjaRamka | DekoracjaTytul);
#endif
}

bool MaPasekTytulu(QWidget* okno) {
#ifdef Q_OS_WIN
  if (NaWindows()) return PulpitWindows::MaPasekTytulu(okno);
#else
  if (NaX11()) return !okno->property(BezTytulu).toBool();
#endif
  return FlagiZPaskiem(okno);
}

void ZdejmijPasekTytulu(QWidget* okno, bool pasekWidoczny) {
#ifdef Q_OS_WIN
  if (NaWindows()) {
    PulpitWindows::ZdejmijPasekTytulu(okno, pasekWidoczny);
    return;
  }
#else
  if (NaX11()) {
    okno->setProperty(BezTytulu, true);
    WskazowkiOkien::RamkaBezTytulu(okno);
    return;
  }
#endif
  // X11 managers and Qt keep the client area as it is.
  (void)pasekWidoczny;
  UstawFlagi(okno, (okno->windowFlags() | Qt::CustomizeWindowHint) &
                       ~(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                         Qt::WindowCloseButtonHint));
}

void PrzywrocPasekTytulu(QWidget* okno) {
#ifdef Q_OS_WIN
  if (NaWindows()) {
    PulpitWindows::PrzywrocPasekTytulu(okno);
    return;
  }
#else
  if (NaX11()) {
    okno->setProperty(BezTytulu, false);
    using namespace WskazowkiOkien;
    UstawMotif(okno, FunkcjaPrzesun, DekoracjaRamka | DekoracjaTytul);
    return;
  }
#endif
  UstawFlagi(okno, okno->windowFlags() | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
}

bool PoprawRamkeBezTytulu(QWidget* okno) {
#ifdef Q_OS_WIN
  (void)okno;
  return false;
#else
  return NaX11() && okno->property(BezTytulu).toBool() && WskazowkiOkien::RamkaBezTytulu(okno);
#endif
}

bool MoznaPisac(const QString& sciezka) {
#ifdef Q_OS_WIN
  ++qt_ntfs_permission_lookup;
  const bool wolno = QFileInfo(sciezka).isWritable();
  --qt_ntfs_permission_lookup;
  return wolno;
#else
  return QFileInfo(sciezka).isWritable();
#endif
}

bool StronyPDF() {
#ifdef Q_OS_WIN
  return false;
#else
  return true;
#endif
}

QString FolderUstawienUzytkownika() {
#ifdef Q_OS_WIN
  QString folder = qEnvironmentVariable("APPDATA");
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return folder + QStringLiteral("/Pastelundia/");
#else
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Pastelundia/");
#endif
}

}  // namespace Pulpit
