#include "Obraz.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "Bitmapa.h"
#include "Dopasowanie.h"
#include "ErrorBox.h"

TObraz::TObraz(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

TObraz::~TObraz() = default;

void TObraz::UstawBitmape(const TBitmapa* bitmapa) {
  FBitmapa = bitmapa;
  FWidokNieaktualny = true;
}

void TObraz::UstawWidok(QSize rozmiar) {
  if (rozmiar == FWidok) return;
  FWidok = rozmiar;
  Odswiez();
}

QSize TObraz::Widok() const {
  if (!FBitmapa || FBitmapa->Pusta()) return {};
  return FWidok.isEmpty() ? FBitmapa->Piksele.size() : FWidok;
}

bool TObraz::Pomniejszony() const { return FBitmapa && !FBitmapa->Pusta() && Widok() != FBitmapa->Piksele.size(); }

QRect TObraz::Urzadzenia(const QRect& logiczny, double skala) const {
  const int lewa = static_cast<int>(std::floor(logiczny.left() * skala));
  const int gora = static_cast<int>(std::floor(logiczny.top() * skala));
  const int prawa = static_cast<int>(std::ceil((logiczny.right() + 1) * skala));
  const int dol = static_cast<int>(std::ceil((logiczny.bottom() + 1) * skala));
  return QRect(lewa, gora, prawa - lewa, dol - gora);
}

void TObraz::Odswiez(const QRect& piksele) {
  if (!Pomniejszony()) {
    // At the picture's own size its pixels are the control's logical pixels.
    update(piksele);
    return;
  }
  const double skala = devicePixelRatioF();
  if (FWidokNieaktualny || FSkalaWidoku != skala) {
    update();
    return;
  }
  // The device pixels that show any of these picture pixels, and the logical rectangle around them.
  const TProstokat urzadzenia =
      FPomniejszenie.Pokazujace({piksele.left(), piksele.top(), piksele.right() + 1, piksele.bottom() + 1});
  if (urzadzenia.Pusty()) return;
  update(QRect(QPoint(int(std::floor(urzadzenia.Lewa / skala)), int(std::floor(urzadzenia.Gora / skala))),
               QPoint(int(std::ceil(urzadzenia.Prawa / skala)) - 1, int(std::ceil(urzadzenia.Dol / skala)) - 1)));
}

void TObraz::Odswiez() {
  FWidokNieaktualny = true;
  update();
}

void TObraz::PrzygotujWidok(double skala) const {
  if (!FWidokNieaktualny && FSkalaWidoku == skala) return;
  const QSize widok = Widok();
  FUrzadzeniaWidoku = QSize(std::max(1, int(std::lround(widok.width() * skala))),
                            std::max(1, int(std::lround(widok.height() * skala))));
  const QSize obraz = FBitmapa->Piksele.size();
  if (!FPomniejszenie.Dla(obraz.width(), obraz.height(), FUrzadzeniaWidoku.width(), FUrzadzeniaWidoku.height()))
    FPomniejszenie = TPomniejszenie(obraz.width(), obraz.height(), FUrzadzeniaWidoku.width(), FUrzadzeniaWidoku.height());
  FSkalaWidoku = skala;
  FWidokNieaktualny = false;
}

// The picture pixel under each device pixel, chosen as a press reads it (or the reduced view's
// pixel there); transparent ones and those beside the picture in the background colour.
void TObraz::WierszEkranu(int y, int x, int szerokosc, std::uint32_t* piksele, double skala) const {
  const std::uint32_t tlo = palette().color(QPalette::Window).rgb();
  const int lewaObrazu = static_cast<int>(std::lround(pos().x() * skala));
  const int goraObrazu = static_cast<int>(std::lround(pos().y() * skala));
  std::fill(piksele, piksele + szerokosc, tlo);
  if (!FBitmapa || FBitmapa->Pusta()) return;
  if (Pomniejszony()) {
    PrzygotujWidok(skala);
    const int wy = y - goraObrazu, wx = x - lewaObrazu;
    FPomniejszenie.PrzeliczDo(FBitmapa->DoOdczytu(), {wx, wy, wx + szerokosc, wy + 1}, {piksele, szerokosc, 1, szerokosc},
                              FBitmapa->Przezroczystosc.Barwa(), tlo);
    return;
  }
  const QImage& obraz = FBitmapa->Piksele;
  const int py = PikselUrzadzenia(y - goraObrazu, skala);
  if (py < 0 || py >= obraz.height()) return;
  const auto* wiersz = reinterpret_cast<const std::uint32_t*>(obraz.constScanLine(py));
  const std::uint32_t przezroczysty = FBitmapa->Przezroczystosc.Barwa();
  if (skala == 1.0) {
    const int od = std::max(x - lewaObrazu, 0), doX = std::min(x - lewaObrazu + szerokosc, obraz.width());
    for (int px = od; px < doX; ++px) piksele[px - (x - lewaObrazu)] = Widoczny(wiersz[px], przezroczysty, tlo);
    return;
  }
  const int od = x - lewaObrazu;
  if (FKolumnySkala != skala || FKolumnyOd != od || FKolumny.size() != static_cast<std::size_t>(szerokosc)) {
    FKolumny.resize(static_cast<std::size_t>(szerokosc));
    for (int i = 0; i < szerokosc; ++i) FKolumny[static_cast<std::size_t>(i)] = PikselUrzadzenia(od + i, skala);
    FKolumnyOd = od;
    FKolumnySkala = skala;
  }
  const int szerokoscObrazu = obraz.width();
  for (int i = 0; i < szerokosc; ++i) {
    const int px = FKolumny[static_cast<std::size_t>(i)];
    if (px >= 0 && px < szerokoscObrazu) piksele[i] = Widoczny(wiersz[px], przezroczysty, tlo);
  }
}

// In strips of device pixels, each as large as the part asked for: only what changed is painted.
void TObraz::paintEvent(QPaintEvent* zdarzenie) {
  QPainter p(this);
  const double skala = devicePixelRatioF();
  for (const QRect& r : zdarzenie->region()) {
    const QRect logiczny = r.intersected(rect());
    if (logiczny.isEmpty()) continue;
    const QRect urzadzenia = Urzadzenia(logiczny.translated(pos()), skala);
    QImage pas(urzadzenia.size(), QImage::Format_RGB32);
    for (int y = 0; y < pas.height(); ++y)
      WierszEkranu(urzadzenia.top() + y, urzadzenia.left(), pas.width(),
                   reinterpret_cast<std::uint32_t*>(pas.scanLine(y)), skala);
    pas.setDevicePixelRatio(skala);
    p.drawImage(QPointF(urzadzenia.left() / skala, urzadzenia.top() / skala) - QPointF(pos()), pas);
  }
}

// The scaled picture shows on a device pixel the picture pixel under that device pixel's centre;
// a centre on the border between two picture pixels shows the first of them. A press is read
// at the same place, so it takes the pixel that is seen under the brush's tip.
int PikselUrzadzenia(int urzadzenia, double skala) {
  const double srodek = (urzadzenia + 0.5) / skala;
  return static_cast<int>(std::ceil(srodek - 1e-9)) - 1;
}

int PikselPodUrzadzeniem(double logiczna, double skala) {
  return PikselUrzadzenia(static_cast<int>(std::round(logiczna * skala)), skala);
}

QPoint TObraz::PikselPod(QPointF wOknie) const {
  const double skala = devicePixelRatioF();
  const QPointF wKontrolce = wOknie - QPointF(mapTo(window(), QPoint(0, 0)));
  if (!Pomniejszony()) return {PikselPodUrzadzeniem(wKontrolce.x(), skala), PikselPodUrzadzeniem(wKontrolce.y(), skala)};
  // The reduced view's device pixel under the point, and the picture pixel under its centre.
  PrzygotujWidok(skala);
  const int dx = static_cast<int>(std::round(wKontrolce.x() * skala));
  const int dy = static_cast<int>(std::round(wKontrolce.y() * skala));
  const QSize obraz = FBitmapa->Piksele.size(), widok = FUrzadzeniaWidoku;
  if (dx < 0 || dy < 0 || dx >= widok.width() || dy >= widok.height()) return {-1, -1};
  return {PikselNacisniecia(dx, widok.width(), obraz.width()), PikselNacisniecia(dy, widok.height(), obraz.height())};
}

void TObraz::mousePressEvent(QMouseEvent* zdarzenie) {
  if (!FOnMouseDown) return;
  // position() is rounded to whole logical pixels on its way to the widget, which at a scale
  // factor of 2 moves a press on the right half of a picture pixel onto the next one; the
  // position in the window stays exact.
  const QPoint piksel = PikselPod(zdarzenie->scenePosition());
  const auto przycisk = zdarzenie->button();
  Chronione([&] { FOnMouseDown(przycisk, piksel.x(), piksel.y()); });
}

// The second press of a double click is a press like any other.
void TObraz::mouseDoubleClickEvent(QMouseEvent* zdarzenie) { mousePressEvent(zdarzenie); }
