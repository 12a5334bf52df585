#include "Okienkowy.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <thread>

#include "ErrorBox.h"
#include "KopiaZapasowa.h"
#include "Obraz.h"
#include "Pamiec.h"
#include "ParaOkien.h"
#include "Przygotowanie.h"
#include "Pulpit.h"
#include "TitleBar.h"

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
  const bool odwraca = Pulpit::KursorOdwraca();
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

TOkienko::TOkienko(QWidget* wlasciciel, const TSlotyFarby& sloty) : QWidget(wlasciciel, Qt::Dialog), FSloty(sloty) {
  Okienko = this;
  setWindowTitle(QStringLiteral("Okienko"));
  setAutoFillBackground(true);
  // Fixed sizes: WM_NORMAL_HINTS then say to every manager that the window is not to be resized
  // or maximised (some offer it otherwise, whatever the Motif functions say).
  setFixedSize(312, 196);
  move(236, 54);
  Obraz = new TObraz(this);
  Obraz->setGeometry(0, 0, 312, 196);
  Obraz->UstawBitmape(&FDokument.Bitmapa());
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
}

void TOkienko::resizeEvent(QResizeEvent*) { Obraz->setGeometry(rect()); }

void TOkienko::Pokaz(QSize przed, const QRect& zmienione) {
  if (FDokument.Bitmapa().Piksele.size() != przed)
    Odswiez();
  else if (!zmienione.isEmpty())
    Obraz->PokazZmienione(zmienione, FDokument.ObszarZmiany());
}

// Only a timer restarted: the copy is made once the picture rests, off this thread.
void TOkienko::PoZmianie() {
  if (Kopia) Kopia->Zmieniony();
}

void TOkienko::Zmien(TZmianaObrazu& zmiana) {
  DokonczPrzygotowanie();
  const QSize przed = Bitmapa().Piksele.size();
  Pokaz(przed, FDokument.Zmien(zmiana));
  PoZmianie();
}

// A page being prepared by a thread of its own: the pixels as they came (shared, only read), and
// the prepared ones once it has finished.
struct TOkienko::TPrzygotowanieWTle {
  QImage Zrodlo, Alfa, Wynik;
  TRodzajObrazu Rodzaj = rtInny;
  std::thread Watek;
  unsigned Numer = 0;  // which page: a late answer for an earlier one is ignored
};

TOkienko::~TOkienko() {
  if (FWTle && FWTle->Watek.joinable()) FWTle->Watek.join();
}

void TOkienko::DokonczPrzygotowanie() {
  if (!FWTle) return;
  const std::unique_ptr<TPrzygotowanieWTle> w = std::move(FWTle);
  w->Watek.join();
  if (!w->Wynik.isNull()) {
    TPrzygotowanieObrazu zmiana(std::move(w->Wynik));
    const QSize przed = Bitmapa().Piksele.size();
    Pokaz(przed, FDokument.Zmien(zmiana));
    PoZmianie();
  }
  const std::vector<std::function<void()>> czekajace = std::move(FCzekajace);
  FCzekajace.clear();
  for (const auto& f : czekajace) f();
}

void TOkienko::PrzyjmijObraz(TBitmapa bitmapa) {
  // An earlier page still being prepared comes first, with the presses made on it.
  DokonczPrzygotowanie();
  const bool przygotuj = FSloty.PrzygotowujStrony();
  // Preparing takes longer than a frame from about a megapixel: such a page is prepared aside
  // (one with alpha is always laid on white, page or not).
  if (przygotuj && !bitmapa.Pusta() && bitmapa.Piksele.width() * static_cast<qint64>(bitmapa.Piksele.height()) > (1 << 20) &&
      (!bitmapa.Alfa.isNull() || MozeBycStrona(bitmapa.DoOdczytu()))) {
    auto w = std::make_unique<TPrzygotowanieWTle>();
    static unsigned numery = 0;
    w->Numer = ++numery;
    w->Zrodlo = bitmapa.Piksele;
    w->Alfa = std::move(bitmapa.Alfa);
    bitmapa.Alfa = QImage();
    FDokument.PrzyjmijObraz(std::move(bitmapa), false);
    TPrzygotowanieWTle* dane = w.get();
    const unsigned numer = w->Numer;
    w->Watek = std::thread([this, dane, numer] {
      const QImage& z = dane->Zrodlo;
      const TWidokPikseli zrodlo{const_cast<std::uint32_t*>(reinterpret_cast<const std::uint32_t*>(z.constBits())), z.width(),
                                 z.height(), z.bytesPerLine() / 4, true};
      dane->Rodzaj = PrzygotujDoNowego(zrodlo, dane->Alfa, dane->Wynik);
      dane->Alfa = QImage();
      // Back on the GUI thread; dropped if the window is gone, ignored if another page came in.
      QMetaObject::invokeMethod(
          this, [this, numer] { if (FWTle && FWTle->Numer == numer) Chronione([this] { DokonczPrzygotowanie(); }); },
          Qt::QueuedConnection);
    });
    FWTle = std::move(w);
  } else {
    FDokument.PrzyjmijObraz(std::move(bitmapa), przygotuj);
  }
  // The old picture may have been larger: what it covered shows the background now.
  Odswiez();
  DopasujRozmiar();
  WysrodkujGlowna();
  // The reader's buffers and the old picture are gone by now.
  OddajWolnaPamiec();
  PoZmianie();
}

void TOkienko::PrzyjmijOdzyskany(TBitmapa bitmapa) {
  DokonczPrzygotowanie();
  TOdzyskanyObraz zmiana(std::move(bitmapa));
  FDokument.Zmien(zmiana);
  Odswiez();
  DopasujRozmiar();
  WysrodkujGlowna();
  OddajWolnaPamiec();
  PoZmianie();
}

void TOkienko::Cofnij() {
  if (FWTle) {
    FCzekajace.push_back([this] { Cofnij(); });
    return;
  }
  const QSize przed = Bitmapa().Piksele.size();
  Pokaz(przed, FDokument.Cofnij());
  PoZmianie();
}

void TOkienko::Odswiez(const QRect& obszar) { Obraz->PokazZmienione(obszar); }
void TOkienko::Odswiez() { Obraz->Odswiez(); }

QPaintEngine* TOkienko::paintEngine() const { return Obraz->paintEngine(); }

// The fill tool: the left button's colour and style, or the right one's.
void TOkienko::ObrazMouseDown(Qt::MouseButton przycisk, int x, int y) {
  if (przycisk != Qt::LeftButton && przycisk != Qt::RightButton) return;
  const TFarba farba = FSloty.Farba(przycisk);
  const TColor kolor = farba.Kolor;
  const TBrushStyle styl = farba.Styl;
  // Pressed on a page still being prepared: filled on the prepared page, with the colour and
  // style of the moment of the press.
  if (FWTle) {
    FCzekajace.push_back([this, x, y, kolor, styl] { WypelnijTeraz(x, y, kolor, styl); });
    return;
  }
  WypelnijTeraz(x, y, kolor, styl);
}

void TOkienko::WypelnijTeraz(int x, int y, TColor kolor, TBrushStyle styl) {
  const QSize przed = Bitmapa().Piksele.size();
  Pokaz(przed, FDokument.Wypelnij(x, y, kolor, styl));
  PoZmianie();
}

// The client area takes the picture's size, or, when the pair would not fit the screen's
// available area, the largest size of the picture's shape that lets it fit.
void TOkienko::DopasujRozmiar() {
  QSize klient = Bitmapa().Piksele.size();
  if (FPara && !Bitmapa().Pusta()) klient = FPara->RozmiarKlienta(klient);
  Obraz->UstawWidok(klient);
  setFixedSize(klient.width(), height());
  setFixedSize(width(), klient.height());
}

void TOkienko::WysrodkujGlowna() {
  if (FPara) FPara->WysrodkujGlowna();
}

void TOkienko::UstawPare(TParaOkien* para) { FPara = para; }

void TOkienko::showEvent(QShowEvent*) { Chronione([this] { FormShow(); }); }

void TOkienko::FormShow() { WysrodkujGlowna(); }

// Closing only hides: the picture and the snapshot live on.
void TOkienko::closeEvent(QCloseEvent* zdarzenie) {
  zdarzenie->accept();
  hide();
}
