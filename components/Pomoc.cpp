/*
 * Opens a help document kept in the program's folder, or shows an error box when it is not there.
 * Opening goes through OtworzWPowloce, which prefers an installed function to the desktop's own
 * handler.
 */
#include "Pomoc.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "ErrorBox.h"

QString FolderProgramu() {
  QString folder = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
  // A root folder already ends in a slash, so one is added only when missing.
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder;
}

namespace {
// While this is null, QDesktopServices does the opening.
TOtwieranieWPowloce otwieranie = nullptr;
}

void UstawOtwieranieWPowloce(TOtwieranieWPowloce otworz) { otwieranie = otworz; }

bool OtworzWPowloce(const QUrl& adres) {
  return otwieranie ? otwieranie(adres) : QDesktopServices::openUrl(adres);
}

void OtworzPomoc(QWidget* wlasciciel, const QString& plikPomocy, const QString& komunikatBraku,
                 const QString& tytulBledu) {
  const QFileInfo dokument(FolderProgramu() + plikPomocy);
  if (dokument.exists() && !dokument.isDir())
    OtworzWPowloce(QUrl::fromLocalFile(dokument.absoluteFilePath()));
  else
    PokazBladOkna(wlasciciel, komunikatBraku, tytulBledu);
}
