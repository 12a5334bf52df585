// Opens the help document of the interface language from the data folder, or says it is missing
// in an error box owned by the window whose button was clicked.
#pragma once
#include <QString>

class QUrl;
class QWidget;

// The folder of the running executable, with a trailing "/".
QString FolderProgramu();

// Where the help documents and the colouring pages are, with a trailing "/": an installed
// program (PREFIX/bin/pastelundia) has them in PREFIX/share/pastelundia/; a program run from its
// build folder, or from a folder copied elsewhere, beside the executable.
QString FolderDanych(const QString& folderProgramu);
QString FolderDanych();
// Where the helper programs are (the PDF renderer), with a trailing "/": an installed program's
// PREFIX/libexec/pastelundia/ (as GNUInstallDirs names it), otherwise beside the executable.
QString FolderPomocnikow(const QString& folderProgramu);
QString FolderPomocnikow();

// The shell is asked to open the document when a file (not a folder) of that name is there;
// otherwise the box shows the missing-help message with its caption. Nothing is reported when
// the shell cannot open the document.
void OtworzPomoc(QWidget* wlasciciel, const QString& plikPomocy, const QString& komunikatBraku,
                 const QString& tytulBledu);

// How the desktop shell opens a document or a link; tests replace it. Returns the shell's answer.
using TOtwieranieWPowloce = bool (*)(const QUrl& adres);
void UstawOtwieranieWPowloce(TOtwieranieWPowloce otworz);
bool OtworzWPowloce(const QUrl& adres);

// A variable the program set for itself only (the bus address when there is no session bus): it
// was not there when the program started, and the programs the shell starts do not see it.
void ZmiennaTylkoDlaProgramu(const char* nazwa);
