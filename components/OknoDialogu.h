// What the program's dialogs share: a title bar with no buttons in it, a size the user cannot
// change and the forms' "MS Sans Serif" at 11 pixels.
#pragma once
#include <QDialog>

constexpr Qt::WindowFlags FlagiDialogu = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

void UstawDialog(QDialog& dialog, const QString& tytul, int szerokosc, int wysokosc);
