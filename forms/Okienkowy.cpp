#include "Okienkowy.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTextStream>
#include <algorithm>
#include <cmath>

#include "ErrorBox.h"
#include "Glowny.h"
#include "Obraz.h"
#include "Dopasowanie.h"
#include "Polozenie.h"
#include "TitleBar.h"
#include "WskazowkiOkien.h"

namespace Okienkowy {
TOkienko* Okienko = nullptr;
}
using Okienkowy::Okienko;

// Qt's cursor convention: bitmap 1 + mask 1 black, bitmap 0 + mask 1 white, bitmap 0 + mask 0
// transparent, bitmap 1 + mask 0 inverts the screen where the window system can (X11 cannot, and
// would show it black: there the inverting pixel stays transparent). The bitmaps are built with
// an explicit colour table (0 white, 1 black): a mono QImage without one turns every bit over on
// its way into a QBitmap. X draws cursors in screen pixels, so at a scale factor of 2 or more the
// map is enlarged by its whole part, pixel by pixel, to keep the brush's size; the hot spot stays
// on the tip's block.
bool WczytajKursor(QCursor& kursor, int skala) {
  QFile plik(QStringLiteral(":/Maluj.txt"));
  if (!plik.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
  skala = std::max(skala, 1);
  const int bok = 32 * skala;
  const QList<QRgb> tabela = {qRgb(255, 255, 255), qRgb(0, 0, 0)};
  QImage obraz(bok, bok, QImage::Format_MonoLSB), maska(bok, bok, QImage::Format_MonoLSB);
  obraz.setColorTable(tabela);
  maska.setColorTable(tabela);
  obraz.fill(0);
  maska.fill(0);
  const bool odwraca = QGuiApplication::platformName() != QLatin1String("xcb");
  QTextStream tekst(&plik);
  int y = 0;
  while (!tekst.atEnd() && y < 32) {
    const QString wiersz = tekst.readLine();
    if (wiersz.startsWith(QLatin1Char('#')) || wiersz.isEmpty()) continue;
    for (int x = 0; x < wiersz.size() && x < 32; ++x) {
      const QChar znak = wiersz[x];
      const bool bit = znak == QLatin1Char('B') || (odwraca && znak == QLatin1Char('I'));
      const bool widoczny = znak == QLatin1Char('B') || znak == QLatin1Char('W');
      for (int dy = 0; dy < skala; ++dy)
        for (int dx = 0; dx < skala; ++dx) {
          obraz.setPixel(x * skala + dx, y * skala + dy, bit ? 1 : 0);
          maska.setPixel(x * skala + dx, y * skala + dy, widoczny ? 1 : 0);
        }
    }
    ++y;
  }
  kursor = QCursor(QBitmap::fromImage(obraz), QBitmap::fromImage(maska), 0, 15 * skala);
  return true;
}

TOkienko::TOkienko(QWidget* wlasciciel) : QWidget(wlasciciel, Qt::Dialog) {
  Okienko = this;
  setWindowTitle(QStringLiteral("Okienko"));
  setAutoFillBackground(true);
  // Fixed sizes: WM_NORMAL_HINTS then say to every manager that the window is not to be resized
  // or maximised (some offer it otherwise, whatever the Motif functions say).
  setFixedSize(312, 196);
  move(236, 54);
  Obraz = new TObraz(this);
  Obraz->setGeometry(0, 0, 312, 196);
  Obraz->UstawBitmape(&FBitmapa);
  Obraz->RysujBezBufora();
  Obraz->UstawOnMouseDown([this](Qt::MouseButton b, int x, int y) { ObrazMouseDown(b, x, y); });
  Chronione([this] { FormCreate(); });
}

void TOkienko::FormCreate() {
  {
    TTitlebar pasek(Okienko);
    pasek.SetVisible(false);
  }
  QCursor kursor;
  if (WczytajKursor(kursor, static_cast<int>(std::floor(Obraz->devicePixelRatioF())))) Obraz->setCursor(kursor);
  KopiaObrazu.Zresetuj(FBitmapa);
}

void TOkienko::resizeEvent(QResizeEvent*) { Obraz->setGeometry(rect()); }

QRect TNowyObraz::Wykonaj(TBitmapa& obraz) {
  obraz = std::move(FObraz);
  return obraz.Piksele.rect();
}

void TOkienko::Zmien(TZmianaObrazu& zmiana) {
  if (zmiana.NowyObraz()) {
    zmiana.Wykonaj(FBitmapa);
    // A pasted image may still share its pixels with the clipboard's: they are copied now, as
    // part of the paste, rather than by the first press after it.
    FBitmapa.Widok();
    KopiaObrazu.Zresetuj(FBitmapa);
    // The old picture may have been larger: what it covered shows the background now.
    Odswiez();
    return;
  }
  const QRect obraz = FBitmapa.Piksele.rect();
  // Right after a new picture the snapshot shares its pixels: it lets them go (it is the picture
  // itself until the change), and the picture's pixels become its own (a clipboard may share
  // them) before the change is even asked where it goes.
  KopiaObrazu.Puszcz(FBitmapa);
  FBitmapa.Widok();
  const QRect obszar = zmiana.Obszar(FBitmapa).intersected(obraz);
  std::uint32_t wartosc = 0;
  if (zmiana.TylkoPikseleWartosci(wartosc))
    KopiaObrazu.PrzedZmiana(FBitmapa, obszar, wartosc);
  else
    KopiaObrazu.PrzedZmiana(FBitmapa, obszar);
  const QRect zmienione = zmiana.Wykonaj(FBitmapa).intersected(obszar);
  KopiaObrazu.PoZmianie(FBitmapa, zmienione);
  if (!zmienione.isEmpty()) Odswiez(zmienione);
}

void TOkienko::UstawBitmape(TBitmapa bitmapa) {
  TNowyObraz nowy(std::move(bitmapa));
  Zmien(nowy);
}

void TOkienko::Cofnij() {
  const QSize przed = FBitmapa.Piksele.size();
  const QRect zmienione = KopiaObrazu.Przywroc(FBitmapa);
  if (FBitmapa.Piksele.size() != przed)
    Odswiez();
  else if (!zmienione.isEmpty())
    Odswiez(zmienione);
}

void TOkienko::Odswiez(const QRect& obszar) { Obraz->Odswiez(obszar); }
void TOkienko::Odswiez() { Obraz->Odswiez(); }

QPaintEngine* TOkienko::paintEngine() const { return Obraz->paintEngine(); }

namespace {

// A press of the fill tool. The area's rectangle is found before anything changes, so the
// snapshot keeps only which pixels there hold the seed's value; then the area is filled.
class TWypelnienieObrazu : public TZmianaObrazu {
 public:
  TWypelnienieObrazu(TWypelnianie& wypelnianie, int x, int y, TColor kolor, TBrushStyle styl)
      : FWypelnianie(wypelnianie), FX(x), FY(y), FKolor(kolor), FStyl(styl) {}
  QRect Obszar(const TBitmapa& obraz) override {
    TColor ziarno = clBlack;
    // Nothing can change: no pixel here, nothing painted, or the area's own colour.
    if (!obraz.Kolor(FX, FY, ziarno) || FStyl == bsClear || ziarno == (FKolor & 0xFFFFFFu)) return {};
    // The search marks the area and puts every pixel back before it returns; the picture's
    // pixels are its own by now (Zmien), so nobody else sees the marks.
    FZnaleziony = true;
    // The area is the pixels whose colour is the seed's; in a picture whose fourth bytes are all
    // full they hold the seed's value exactly, and the fill writes nowhere else.
    FJednaWartosc = obraz.Piksele.format() == QImage::Format_RGB32;
    FZiarno = obraz.DoOdczytu().Wiersz(FY)[FX];
    return Prostokat(FWypelnianie.Obszar(obraz.DoOdczytu(), FX, FY));
  }
  bool TylkoPikseleWartosci(std::uint32_t& wartosc) const override {
    wartosc = FZiarno;
    return FZnaleziony && FJednaWartosc;
  }
  QRect Wykonaj(TBitmapa& obraz) override {
    if (!FZnaleziony) return {};
    return Prostokat(FWypelnianie.Wypelnij(obraz.Widok(), FX, FY, FKolor, FStyl));
  }

 private:
  static QRect Prostokat(const TProstokat& p) {
    if (p.Pusty()) return {};
    return QRect(p.Lewa, p.Gora, p.Szerokosc(), p.Wysokosc());
  }

  TWypelnianie& FWypelnianie;
  int FX, FY;
  TColor FKolor;
  TBrushStyle FStyl;
  bool FZnaleziony = false;
  bool FJednaWartosc = false;
  std::uint32_t FZiarno = 0;
};

}  // namespace

// The fill tool. Pure black is never filled, so the outlines bound every fill.
void TOkienko::ObrazMouseDown(Qt::MouseButton przycisk, int x, int y) {
  // A press beside the pixels (only while the picture is empty) reads no colour, which is not
  // black: it goes on to take the snapshot and paints nothing.
  TColor wcisniety = clWhite;
  if (FBitmapa.Kolor(x, y, wcisniety) && wcisniety == clBlack) return;
  TColor kolor;
  TBrushStyle styl;
  if (przycisk == Qt::LeftButton) {
    kolor = Glowny::Glowna->KolorLewy;
    styl = Glowny::Glowna->StylLewy;
  } else if (przycisk == Qt::RightButton) {
    kolor = Glowny::Glowna->KolorPrawy;
    styl = Glowny::Glowna->StylPrawy;
  } else {
    return;
  }
  TWypelnienieObrazu wypelnienie(FWypelnianie, x, y, kolor, styl);
  Zmien(wypelnienie);
}

namespace {

TRozmiar Rozmiar(QSize r) { return {r.width(), r.height()}; }

// The screen, its available area and the frames of both windows, as the fitting rule takes them.
struct TEkran {
  TRozmiar Ekran, Glowna, Ramka;
  TObszar Dostepny;
};

TEkran Ekran(const QWidget* okienko, const QWidget* glowna) {
  const QScreen* ekran = QGuiApplication::primaryScreen();
  const QRect dostepny = ekran->availableGeometry();
  return {Rozmiar(ekran->size()), Rozmiar(WskazowkiOkien::RamkaZewnetrzna(glowna).size()),
          Rozmiar(WskazowkiOkien::RamkaZewnetrzna(okienko).size() - okienko->size()),
          {dostepny.x(), dostepny.y(), dostepny.width(), dostepny.height()}};
}

}  // namespace

// The client area takes the picture's size, or, when the pair would not fit the screen's
// available area, the largest size of the picture's shape that lets it fit.
void TOkienko::DopasujRozmiar() {
  QSize klient = FBitmapa.Piksele.size();
  if (Glowny::Glowna && !FBitmapa.Pusta()) {
    const TEkran e = Ekran(this, Glowny::Glowna);
    const TUlozenie u = Uloz(Rozmiar(klient), e.Glowna, e.Ramka, e.Ekran, e.Dostepny);
    klient = QSize(u.Klient.Szerokosc, u.Klient.Wysokosc);
  }
  Obraz->UstawWidok(klient);
  setFixedSize(klient.width(), height());
  setFixedSize(width(), klient.height());
}

void TOkienko::WysrodkujGlowna() {
  TGlowna* glowna = Glowny::Glowna;
  if (!glowna) return;
  const TEkran e = Ekran(this, glowna);
  const TPunkt miejsce =
      MiejsceGlownej(e.Glowna, Rozmiar(WskazowkiOkien::RamkaZewnetrzna(this).size()), e.Ekran, e.Dostepny);
  // Outer frames as the window manager reports them (Qt may not know a frame yet).
  WskazowkiOkien::PrzesunRamke(glowna, QPoint(WskazowkiOkien::RamkaZewnetrzna(glowna).x(), miejsce.Y));
  WskazowkiOkien::PrzesunRamke(glowna, QPoint(miejsce.X, WskazowkiOkien::RamkaZewnetrzna(glowna).y()));
}

void TOkienko::showEvent(QShowEvent*) { Chronione([this] { FormShow(); }); }

void TOkienko::FormShow() { WysrodkujGlowna(); }

// Closing only hides: the picture and the snapshot live on.
void TOkienko::closeEvent(QCloseEvent* zdarzenie) {
  zdarzenie->accept();
  hide();
}
