// Files read and written whole, for the Qt tests that check what the program wrote or hand it a
// file of their own.
#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>

// The file's bytes, empty when it cannot be read.
inline QByteArray Tresc(const QString& sciezka) {
  QFile plik(sciezka);
  return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

// The file as UTF-8 text (the settings file, desktop entries, what a fake shell noted down).
inline QString TekstPliku(const QString& sciezka) { return QString::fromUtf8(Tresc(sciezka)); }

// False when the file cannot be written whole.
inline bool Zapisz(const QString& sciezka, const QByteArray& dane) {
  QFile plik(sciezka);
  return plik.open(QIODevice::WriteOnly) && plik.write(dane) == dane.size();
}
