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
#include "Polozenie.h"
#include "TitleBar.h"
#include "WskazowkiOkien.h"

namespace Okienkowy {
TOkienko* Okienko = nullptr;
}
using Okienkowy::Okienko;

namespace {

// The brush cursor from its pixel map; the default arrow when the map cannot be read. X draws
// cursors in screen pixels, so at a scale factor of 2 or more the map is enlarged by its whole
// part, pixel by pixel, to keep the brush's size; the hot spot stays on the tip's block.
bool WczytajKursor(QCursor& kursor, int skala) {
  QFile plik(QStringLiteral(":/Maluj.txt"));
  if (!plik.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
  QImage obraz(32, 32, QImage::Format_MonoLSB), maska(32, 32, QImage::Format_MonoLSB);
  obraz.fill(0);
  maska.fill(0);
  QTextStream tekst(&plik);
  int y = 0;
  while (!tekst.atEnd() && y < 32) {
    const QString wiersz = tekst.readLine();
    if (wiersz.startsWith(QLatin1Char('#')) || wiersz.isEmpty()) continue;
    for (int x = 0; x < wiersz.size() && x < 32; ++x) {
      const QChar znak = wiersz[x];
      // Qt's convention: bitmap 1 + mask 1 black, bitmap 0 + mask 1 white, bitmap 1 + mask 0 inverts.
      if (znak == QLatin1Char('B') || znak == QLatin1Char('I')) obraz.setPixel(x, y, 1);
      if (znak == QLatin1Char('B') || znak == QLatin1Char('W')) maska.setPixel(x, y, 1);
    }
    ++y;
  }
  skala = std::max(skala, 1);
  obraz = obraz.scaled(32 * skala, 32 * skala, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  maska = maska.scaled(32 * skala, 32 * skala, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  kursor = QCursor(QBitmap::fromImage(obraz), QBitmap::fromImage(maska), 0, 15 * skala);
  return true;
}

}  // namespace

TOkienko::TOkienko(QWidget* wlasciciel) : QWidget(wlasciciel, Qt::Dialog) {
  Okienko = this;
  setWindowTitle(QStringLiteral("Okienko"));
  setAutoFillBackground(true);
  resize(312, 196);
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
  KopiaObrazu = TBitmapa{};
}

void TOkienko::resizeEvent(QResizeEvent*) { Obraz->setGeometry(rect()); }

void TOkienko::UstawBitmape(TBitmapa bitmapa) {
  FBitmapa = std::move(bitmapa);
  Obraz->Odswiez();
}

void TOkienko::Odswiez(const QRect& obszar) { Obraz->Odswiez(obszar); }
void TOkienko::Odswiez() { Obraz->Odswiez(); }

QPaintEngine* TOkienko::paintEngine() const { return Obraz->paintEngine(); }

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
  ZrobKopie();
  // The fill reads the seed colour itself; taking the view detaches the picture from the
  // snapshot it now shares its pixels with.
  const TProstokat zmiana = FWypelnianie.Wypelnij(FBitmapa.Widok(), x, y, kolor, styl);
  if (!zmiana.Pusty()) Odswiez(QRect(zmiana.Lewa, zmiana.Gora, zmiana.Szerokosc(), zmiana.Wysokosc()));
}

void TOkienko::DopasujRozmiar() {
  resize(FBitmapa.Szerokosc(), height());
  resize(width(), FBitmapa.Wysokosc());
}

void TOkienko::WysrodkujGlowna() {
  TGlowna* glowna = Glowny::Glowna;
  if (!glowna) return;
  const QSize ekran = QGuiApplication::primaryScreen()->size();
  // Outer frames as the window manager reports them (Qt may not know a frame yet).
  const QRect ramkaGlownej = WskazowkiOkien::RamkaZewnetrzna(glowna);
  const int gora = GoraGlownej(ekran.height(), ramkaGlownej.height(), WskazowkiOkien::RamkaZewnetrzna(this).height());
  WskazowkiOkien::PrzesunRamke(glowna, QPoint(ramkaGlownej.x(), gora));
  const int lewa = LewaGlownej(ekran.width(), WskazowkiOkien::RamkaZewnetrzna(glowna).width());
  WskazowkiOkien::PrzesunRamke(glowna, QPoint(lewa, WskazowkiOkien::RamkaZewnetrzna(glowna).y()));
}

void TOkienko::showEvent(QShowEvent*) { Chronione([this] { FormShow(); }); }

void TOkienko::FormShow() { WysrodkujGlowna(); }

// Closing only hides: the picture and the snapshot live on.
void TOkienko::closeEvent(QCloseEvent* zdarzenie) {
  zdarzenie->accept();
  hide();
}
