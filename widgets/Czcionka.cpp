/*
 * Converts the font the text dialog keeps into point sizes and a QFont, and matches character set
 * bytes to Qt's writing systems. The pixel height is the stored value; Rozmiar and UstawRozmiar go
 * through PikseleNaCal on each call, so one height can read as another point size on another
 * screen. The script functions share one table, whose order is also the order of the lists given
 * out.
 */
#include "Czcionka.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "RozmiarCzcionki.h"

namespace {

// Sizes beyond these mean nothing on a screen; they stay within 32 bits once converted.
constexpr int NajwiekszyRozmiar = 1000000;
// What Qt is asked to render at most; the kept height is not changed by it.
constexpr int NajwiekszaWysokoscQt = 4000;

struct TSkryptQt {
  TSkrypt Skrypt;
  QFontDatabase::WritingSystem Pismo;
};

// The first row is also the fallback of SkryptyKroju, so it must stay first. Bytes can share a
// writing system: a face with Latin offers 0, 238, 162 and 186.
constexpr TSkryptQt Skrypty[] = {
    {{0, "Western"}, QFontDatabase::Latin},
    {{238, "Central European"}, QFontDatabase::Latin},
    {{204, "Cyrillic"}, QFontDatabase::Cyrillic},
    {{161, "Greek"}, QFontDatabase::Greek},
    {{162, "Turkish"}, QFontDatabase::Latin},
    {{186, "Baltic"}, QFontDatabase::Latin},
    {{163, "Vietnamese"}, QFontDatabase::Vietnamese},
    {{177, "Hebrew"}, QFontDatabase::Hebrew},
    {{178, "Arabic"}, QFontDatabase::Arabic},
    {{222, "Thai"}, QFontDatabase::Thai},
    {{128, "Japanese"}, QFontDatabase::Japanese},
    {{129, "Korean"}, QFontDatabase::Korean},
    {{134, "Simplified Chinese"}, QFontDatabase::SimplifiedChinese},
    {{136, "Traditional Chinese"}, QFontDatabase::TraditionalChinese},
    {{2, "Symbol"}, QFontDatabase::Symbol},
    {{255, "OEM/DOS"}, QFontDatabase::Other},
};

}  // namespace

int PikseleNaCal() {
  const QScreen* ekran = QGuiApplication::primaryScreen();
  return ekran ? qRound(ekran->logicalDotsPerInchY()) : 96;
}

int TCzcionka::Rozmiar() const { return PikseleNaPunkty(Wysokosc, PikseleNaCal()); }

void TCzcionka::UstawRozmiar(int punkty) {
  // The clamp comes before the conversion, so 2000000 points reach it as 1000000.
  Wysokosc = PunktyNaPiksele(std::clamp(punkty, -NajwiekszyRozmiar, NajwiekszyRozmiar), PikseleNaCal());
}

QFont TCzcionka::Qt() const {
  QFont font(Nazwa);
  // Height 0 asks for the system's default size; a negative size gives a positive height.
  const int wysokosc = Wysokosc == 0 ? 11 : std::abs(Wysokosc);
  // Heights 16 and -16 both ask for 16 pixels, and 5000 asks for 4000.
  font.setPixelSize(std::min(wysokosc, NajwiekszaWysokoscQt));
  font.setWeight(Pogrubienie ? QFont::Bold : QFont::Normal);
  font.setItalic(Pochylenie);
  font.setUnderline(Podkreslenie);
  font.setStrikeOut(Przekreslenie);
  return font;
}

// Character set and colour count here though Qt() uses neither, so unequal fonts can give equal
// QFonts.
bool operator==(const TCzcionka& a, const TCzcionka& b) {
  return a.Nazwa == b.Nazwa && a.Wysokosc == b.Wysokosc && a.Pogrubienie == b.Pogrubienie &&
         a.Pochylenie == b.Pochylenie && a.Podkreslenie == b.Podkreslenie && a.Przekreslenie == b.Przekreslenie &&
         a.ZestawZnakow == b.ZestawZnakow && a.Kolor == b.Kolor;
}

QString NazwaSkryptu(std::uint8_t zestawZnakow) {
  for (const auto& s : Skrypty)
    if (s.Skrypt.ZestawZnakow == zestawZnakow) return QString::fromLatin1(s.Skrypt.Nazwa);
  // A byte without a row, such as the default 1, becomes "Character set 1".
  return QStringLiteral("Character set %1").arg(zestawZnakow);
}

QList<TSkrypt> SkryptyKroju(const QString& nazwa) {
  // A face that is not installed offers what the face standing in for it offers.
  const QString rodzina =
      QFontDatabase::families().contains(nazwa, ::Qt::CaseInsensitive) ? nazwa : QFontInfo(QFont(nazwa)).family();
  const auto pisma = QFontDatabase::writingSystems(rodzina);
  QList<TSkrypt> wynik;
  for (const auto& s : Skrypty)
    if (s.Pismo != QFontDatabase::Other && pisma.contains(s.Pismo)) wynik << s.Skrypt;
  // The list is never empty: a face with no matching row still offers Western.
  if (wynik.isEmpty()) wynik << Skrypty[0].Skrypt;
  return wynik;
}

QFont CzcionkaMSSansSerif(int wysokosc) {
  QFont czcionka(QStringLiteral("MS Sans Serif"));
  // The hint steers Qt to a sans-serif face when the named one is missing.
  czcionka.setStyleHint(QFont::SansSerif);
  czcionka.setPixelSize(wysokosc);
  return czcionka;
}
