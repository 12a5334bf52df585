// A font as the text dialog keeps it: face, pixel height, style, character set byte and colour.
#pragma once
#include <QFont>
#include <QString>
#include <cstdint>

#include "Kolory.h"

struct TCzcionka {
  QString Nazwa = QStringLiteral("MS Sans Serif");
  int Wysokosc = 11;  // character height in pixels, without internal leading
  bool Pogrubienie = false;
  bool Pochylenie = false;
  bool Podkreslenie = false;
  bool Przekreslenie = false;
  std::uint8_t ZestawZnakow = 1;  // DEFAULT_CHARSET; kept and written back even where Qt ignores it
  TColor Kolor = clBlack;

  // Size in points at the screen's pixels per inch, halves away from zero both ways.
  int Rozmiar() const;
  void UstawRozmiar(int punkty);

  // The Qt font at this pixel height.
  QFont Qt() const;

  friend bool operator==(const TCzcionka& a, const TCzcionka& b);
};

// "MS Sans Serif" at a character height in pixels; fontconfig gives the desktop's sans-serif face.
QFont CzcionkaMSSansSerif(int wysokosc);

// The screen's logical pixels per inch (96 as a rule).
int PikseleNaCal();

// The classic script names of the character set bytes, and the bytes a face offers.
struct TSkrypt {
  std::uint8_t ZestawZnakow;
  const char* Nazwa;
};
QString NazwaSkryptu(std::uint8_t zestawZnakow);
QList<TSkrypt> SkryptyKroju(const QString& nazwa);
