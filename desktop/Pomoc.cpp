#include "Pomoc.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QUrl>

#include "ErrorBox.h"

QString FolderProgramu() {
  QString folder = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder;
}

namespace {
// The install's own relative path from bin (GNUInstallDirs), so that an install moved to another
// prefix, or made with --prefix ~/.local, still finds its folders. The folder of the executable
// must be the install's bin folder too: a build folder never holds share/pastelundia.
QString FolderInstalacji(const QString& folderProgramu, const QString& wzgledna) {
  const QString bin = QStringLiteral(PASTELUNDIA_BIN);
  const QFileInfo folder(folderProgramu + wzgledna);
  if (QDir(folderProgramu).dirName() == bin && folder.isDir()) {
    QString sciezka = QDir::cleanPath(folder.absoluteFilePath());
    return sciezka.endsWith(QLatin1Char('/')) ? sciezka : sciezka + QLatin1Char('/');
  }
  return folderProgramu;
}
}  // namespace

QString FolderDanych(const QString& folderProgramu) {
  return FolderInstalacji(folderProgramu, QStringLiteral(PASTELUNDIA_DANE_WZGLEDEM_BIN));
}

QString FolderDanych() { return FolderDanych(FolderProgramu()); }

QString FolderPomocnikow(const QString& folderProgramu) {
  return FolderInstalacji(folderProgramu, QStringLiteral(PASTELUNDIA_POMOCNICY_WZGLEDEM_BIN));
}

QString FolderPomocnikow() { return FolderPomocnikow(FolderProgramu()); }

namespace {
TOtwieranieWPowloce otwieranie = nullptr;
QList<QByteArray> ZmienneProgramu;
}  // namespace

void UstawOtwieranieWPowloce(TOtwieranieWPowloce otworz) { otwieranie = otworz; }

void ZmiennaTylkoDlaProgramu(const char* nazwa) {
  if (!ZmienneProgramu.contains(nazwa)) ZmienneProgramu << QByteArray(nazwa);
}

bool OtworzWPowloce(const QUrl& adres) {
  // The shell starts its program (xdg-open, the browser, the mail program) from this call, and it
  // inherits the environment as it is now: take the program's own variables away meanwhile.
  QList<QByteArray> wartosci;
  for (const QByteArray& nazwa : ZmienneProgramu) {
    wartosci << qgetenv(nazwa.constData());
    qunsetenv(nazwa.constData());
  }
  const bool otwarte = otwieranie ? otwieranie(adres) : QDesktopServices::openUrl(adres);
  for (qsizetype i = 0; i < ZmienneProgramu.size(); ++i) qputenv(ZmienneProgramu[i].constData(), wartosci[i]);
  return otwarte;
}

void OtworzPomoc(QWidget* wlasciciel, const QString& plikPomocy, const QString& komunikatBraku,
                 const QString& tytulBledu) {
  const QFileInfo dokument(FolderDanych() + plikPomocy);
  if (dokument.exists() && !dokument.isDir())
    OtworzWPowloce(QUrl::fromLocalFile(dokument.absoluteFilePath()));
  else
    PokazBladOkna(wlasciciel, komunikatBraku, tytulBledu);
}
