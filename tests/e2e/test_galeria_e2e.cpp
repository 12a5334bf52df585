// A child who cannot read or type, on a real desktop: with the mouse alone, a shipped page opened
// by its thumbnail, coloured and saved with the dialog's Save button; a second page the same way;
// both land as two files in the child's folder, the first unchanged, and both show as thumbnails
// at the next opening. Every place is found on the screen by its picture: the side bar's icons,
// the thumbnails as the desktop's cache holds them, the tick on the Open and Save buttons.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QUrl>
#include <optional>

#include "Harness.h"
#include "Pasek.h"
#include "wspolne/TakieSamePiksele.h"

namespace {

const QString Zrodla = QStringLiteral(PASTELUNDIA_SOURCE_DIR);

// Where the picture stands on the screen within the area: its opaque pixels equal, exactly.
std::optional<QPoint> Znajdz(const QImage& ekran, const QImage& wzor, QRect obszar) {
  const QImage w = wzor.convertToFormat(QImage::Format_ARGB32);
  obszar &= ekran.rect();
  QList<QPoint> pelne;
  for (int y = 0; y < w.height(); ++y)
    for (int x = 0; x < w.width(); ++x)
      if (qAlpha(w.pixel(x, y)) == 255) pelne << QPoint(x, y);
  if (pelne.isEmpty()) return std::nullopt;
  for (int y = obszar.top(); y + w.height() <= obszar.bottom() + 1; ++y)
    for (int x = obszar.left(); x + w.width() <= obszar.right() + 1; ++x) {
      bool zgodny = true;
      for (const QPoint& p : pelne)
        if ((ekran.pixel(x + p.x(), y + p.y()) & 0xFFFFFFu) != (w.pixel(p) & 0xFFFFFFu)) {
          zgodny = false;
          break;
        }
      if (zgodny) return QPoint(x, y) + QPoint(w.width() / 2, w.height() / 2);
    }
  return std::nullopt;
}

// Waits until the picture shows within the window and gives its centre.
std::optional<QPoint> CzekajNaObrazek(const SesjaX& x, const QImage& wzor, const TOknoX& okno) {
  std::optional<QPoint> punkt;
  SesjaX::Czekaj([&] {
    punkt = Znajdz(x.Zrzut(), wzor, x.KlientOkna(okno.Id));
    return punkt.has_value();
  });
  return punkt;
}

// The large thumbnail the desktop's cache holds for the file (by the MD5 of its URI), as the grid
// shows it: reduced to fit 160 pixels.
QString Miniatura(const SesjaX& x, const QString& plik) {
  const QByteArray adres = QUrl::fromLocalFile(plik).toEncoded();
  return x.FolderDomowy() + QStringLiteral("/.cache/thumbnails/large/") +
         QString::fromLatin1(QCryptographicHash::hash(adres, QCryptographicHash::Md5).toHex()) + QStringLiteral(".png");
}
QImage WGrzedzie(const QString& miniatura) {
  return QImage(miniatura).convertToFormat(QImage::Format_RGB32).scaled(160, 160, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage Ikona(const char* nazwa) { return QImage(Zrodla + QStringLiteral("/resources/") + QLatin1String(nazwa)); }

TOknoX CzekajNaJedno(const SesjaX& x, const QStringList& tytuly, int milisekundy = 20000) {
  TOknoX okno;
  SesjaX::Czekaj(
      [&] {
        for (const QString& t : tytuly)
          if (okno = x.Okno(t); !okno.Id.isEmpty()) return true;
        return false;
      },
      milisekundy);
  return okno;
}

// A white pixel of the page in the middle of white, for a press that surely fills.
QPoint BialyPunkt(const QImage& strona) {
  for (int y = 20; y < strona.height() - 20; y += 7)
    for (int x = 20; x < strona.width() - 20; x += 7) {
      bool bialy = true;
      for (int dy = -4; dy <= 4 && bialy; ++dy)
        for (int dx = -4; dx <= 4 && bialy; ++dx) bialy = (strona.pixel(x + dx, y + dy) & 0xFFFFFFu) == 0xFFFFFFu;
      if (bialy) return QPoint(x, y);
    }
  return QPoint(1, 1);
}

const QStringList TytulyOtwierania = {QStringLiteral("Otwórz")};
const QStringList TytulyZapisu = {QStringLiteral("Zachowaj jako")};

}  // namespace

TEST(GaleriaE2E, MyszaSamaOtworzPokolorujZapiszZnajdz) {
  SesjaX x(QSize(1280, 1024));
  // The shipped pages beside the program's copy, as they lie beside the built program.
  const QString strony = x.FolderProgramu() + QStringLiteral("/Obrazki");
  ASSERT_TRUE(QDir().mkpath(strony));
  for (const QString& n : QDir(Zrodla + "/resources/Obrazki").entryList({"*.png", "*.bmp"}, QDir::Files))
    ASSERT_TRUE(QFile::copy(Zrodla + "/resources/Obrazki/" + n, strony + "/" + n));
  x.Uruchom(QStringLiteral("pl_PL.UTF-8"), {QStringLiteral("XDG_CACHE_HOME=") + x.FolderDomowy() + "/.cache",
                                            QStringLiteral("XDG_CONFIG_HOME=") + x.FolderDomowy() + "/.config"});
  ASSERT_FALSE(x.CzekajNaOkno(QStringLiteral("Pastelundia")).Id.isEmpty());
  ASSERT_FALSE(x.CzekajNaOkno(QStringLiteral("Okienko")).Id.isEmpty());
  const QString dziecka = x.FolderDomowy() + QStringLiteral("/Pictures/Pastelundia");
  const QImage stron = Ikona("Kolorowanki.xpm"), moich = Ikona("MojeObrazki.xpm"), tak = Ikona("Potwierdz.xpm");
  ASSERT_FALSE(stron.isNull() || moich.isNull() || tak.isNull());

  struct TStrona {
    const char* nazwa;
    bool dwuklik;
    const char* zapis;
  } kolejne[] = {{"Kot.png", false, "Kot 1.bmp"}, {"Dom.bmp", true, "Dom 1.bmp"}};
  QByteArray pierwszy;
  int numer = 0;
  for (const TStrona& s : kolejne) {
    SCOPED_TRACE(s.nazwa);
    const QString plik = strony + "/" + QLatin1String(s.nazwa);
    const QImage strona = QImage(plik).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(strona.isNull());
    const TOknoX pasek = x.Okno(QStringLiteral("Pastelundia"));
    x.Kliknij(SrodekNaPasku(pasek.Klient.topLeft(), PasekWzorcowy::Otworz));
    const TOknoX dialog = CzekajNaJedno(x, TytulyOtwierania);
    ASSERT_FALSE(dialog.Id.isEmpty()) << x.ZapiszZrzut("bez-dialogu").toStdString();
    // The first time through the side bar's colouring pages; the second the dialog is there already.
    if (numer++ == 0) {
      const auto wpis = CzekajNaObrazek(x, stron, dialog);
      ASSERT_TRUE(wpis) << "no colouring pages in the side bar; " << x.ZapiszZrzut("pasek").toStdString();
      x.Kliknij(*wpis);
      x.Xdotool({"mousemove", "0", "0"});
    }
    ASSERT_TRUE(SesjaX::Czekaj([&] { return QFileInfo::exists(Miniatura(x, plik)); }))
        << "no thumbnail in the cache; " << x.ZapiszZrzut("bez-miniatury").toStdString();
    const auto miniatura = CzekajNaObrazek(x, WGrzedzie(Miniatura(x, plik)), dialog);
    ASSERT_TRUE(miniatura) << "the page's thumbnail is not in the grid; " << x.ZapiszZrzut("siatka").toStdString();
    if (numer == 1) x.ZapiszZrzut("siatka-stron");
    if (s.dwuklik) {
      x.Xdotool({"mousemove", QString::number(miniatura->x()), QString::number(miniatura->y())});
      x.Xdotool({"click", "--repeat", "2", "--delay", "120", "1"});
    } else {
      x.Kliknij(*miniatura);
      const auto otworz = CzekajNaObrazek(x, tak, dialog);
      ASSERT_TRUE(otworz) << "the Open button's tick never showed; " << x.ZapiszZrzut("otworz").toStdString();
      // The click has been taken (Open is enabled by it), and the dialog is still there.
      EXPECT_FALSE(x.KlientOkna(dialog.Id).isEmpty()) << "one click alone opened the page";
      EXPECT_FALSE(TakieSamePiksele(x.Zrzut().copy(x.Okno("Okienko").Klient), strona)) << "the page opened before Open was pressed";
      x.Kliknij(*otworz);
    }
    ASSERT_TRUE(SesjaX::Czekaj([&] { return TakieSamePiksele(x.Zrzut().copy(x.Okno("Okienko").Klient), strona); }))
        << "the page is not shown; " << x.ZapiszZrzut("strona").toStdString();

    // A colour and a press into the white.
    const TOknoX pasek2 = x.Okno(QStringLiteral("Pastelundia"));
    x.Kliknij(KomorkaPalety(pasek2.Klient.topLeft(), 12, 1), 1);
    const QPoint punkt = BialyPunkt(strona);
    x.Kliknij(x.Okno(QStringLiteral("Okienko")).Klient.topLeft() + punkt, 1);
    x.Xdotool({"mousemove", "0", "0"});
    QImage pokolorowana;
    ASSERT_TRUE(SesjaX::Czekaj([&] {
      pokolorowana = x.Zrzut().copy(x.Okno("Okienko").Klient);
      return (pokolorowana.pixel(punkt) & 0xFFFFFFu) != 0xFFFFFFu;
    })) << x.ZapiszZrzut("kolor").toStdString();

    // Saved with the Save button, under the name the dialog offers.
    x.Kliknij(SrodekNaPasku(pasek2.Klient.topLeft(), PasekWzorcowy::Zapisz));
    const TOknoX zapis = CzekajNaJedno(x, TytulyZapisu);
    ASSERT_FALSE(zapis.Id.isEmpty()) << x.ZapiszZrzut("bez-zapisu").toStdString();
    // The child's folder, where it saves, is in its side bar from the first save on.
    EXPECT_TRUE(CzekajNaObrazek(x, moich, zapis)) << "no child's folder in the save dialog's side bar; "
                                                  << x.ZapiszZrzut("zapis-pasek").toStdString();
    const auto zapisz = CzekajNaObrazek(x, tak, zapis);
    ASSERT_TRUE(zapisz) << "the Save button's tick never showed; " << x.ZapiszZrzut("zapisz").toStdString();
    x.Kliknij(*zapisz);
    const QString wynik = dziecka + "/" + QLatin1String(s.zapis);
    ASSERT_TRUE(SesjaX::Czekaj([&] { return TakieSamePiksele(QImage(wynik), pokolorowana); }))
        << "not saved as " << wynik.toStdString() << "; " << x.ZapiszZrzut("zapisany").toStdString();
    ASSERT_TRUE(SesjaX::Czekaj([&] { return CzekajNaJedno(x, TytulyZapisu, 0).Id.isEmpty(); }));
    if (pierwszy.isEmpty()) {
      QFile f(wynik);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      pierwszy = f.readAll();
    }
  }

  // Two files, the first as it was saved.
  EXPECT_EQ(QDir(dziecka).entryList(QDir::Files), QStringList({"Dom 1.bmp", "Kot 1.bmp"}));
  QFile f(dziecka + "/Kot 1.bmp");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), pierwszy) << "the first picture changed";

  // The next opening: the child's folder from the side bar, both pictures by their thumbnails.
  x.Kliknij(SrodekNaPasku(x.Okno(QStringLiteral("Pastelundia")).Klient.topLeft(), PasekWzorcowy::Otworz));
  const TOknoX dialog = CzekajNaJedno(x, TytulyOtwierania);
  ASSERT_FALSE(dialog.Id.isEmpty());
  const auto wpis = CzekajNaObrazek(x, moich, dialog);
  ASSERT_TRUE(wpis) << "no child's folder in the side bar; " << x.ZapiszZrzut("pasek-dziecka").toStdString();
  x.Kliknij(*wpis);
  x.Xdotool({"mousemove", "0", "0"});
  for (const char* nazwa : {"Kot 1.bmp", "Dom 1.bmp"}) {
    SCOPED_TRACE(nazwa);
    const QString plik = dziecka + "/" + QLatin1String(nazwa);
    ASSERT_TRUE(SesjaX::Czekaj([&] { return QFileInfo::exists(Miniatura(x, plik)); })) << x.ZapiszZrzut("moje").toStdString();
    EXPECT_TRUE(CzekajNaObrazek(x, WGrzedzie(Miniatura(x, plik)), dialog)) << x.ZapiszZrzut("moje-siatka").toStdString();
  }
  x.ZapiszZrzut("siatka-moich");
}
