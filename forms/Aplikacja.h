// The four windows, created in their fixed order. Tests build the same program without a loop.
#pragma once

class QApplication;
class QString;

// Qt's own texts (file and colour dialogs, the buttons of message boxes) in the language of the
// system locale the program's own texts follow, from Qt's translations when they are installed.
// False when there is none for that language (then they stay English). A translation loaded by
// an earlier call is removed first.
bool ZaladujTlumaczenieQt();
void UsunTlumaczenieQt();

// When the two dialogs are built. Their controls lay out text as they are made, and the first
// text laid out loads the font database, a scan of every installed font (hundreds of
// milliseconds on a desktop with Noto's fonts); the toolbar draws no text. So the program builds
// them once the toolbar has drawn its first frame; tests build everything at once.
enum class TBudowaDialogow { OdRazu, PoPierwszejKlatce };

// Loads Qt's translation, then creates Glowna, Okienko, Tekstowa and Informacyjna in that order
// (the last two, when asked, right after the toolbar's first frame).
void UtworzOkna(TBudowaDialogow budowa = TBudowaDialogow::OdRazu);
// Builds Tekstowa and Informacyjna now unless they are there already: what needs them asks first.
void UtworzDialogi();
// Shows the main window (the picture window is already shown by its creation).
void PokazGlowna();
// Opens the picture named on the command line (a path or a file URL) once the message loop runs,
// exactly as the open command opens a file chosen in its dialog, failures in the error box. Until
// then the toolbar holds a timer named "OtwarciePoStarcie".
void OtworzPlikPoStarcie(const QString& argument);
// Turns the recovery copy on: the picture window's every change is kept in `folder` (the state
// folder's Pastelundia by default). The program turns it on; tests do where they test it.
void WlaczKopieZapasowa(const QString& folder);
// Once both windows are shown (and after a picture named on the command line): offers, by its
// picture, each copy left by a program that did not end normally, newest first; taking one opens
// it as one undo step and ends the offers, declining removes it. Until then the toolbar holds a
// timer named "OdzyskaniePoStarcie".
void ZaproponujOdzyskaniePoStarcie(const QString& folder);
// The offer itself, at once.
void ZaproponujOdzyskanie(const QString& folder);
// Destroys the windows and clears the window variables (tests build them again). A normal end:
// the recovery copy is removed.
void ZniszczOkna();
