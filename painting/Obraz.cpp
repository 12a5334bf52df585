#include "Obraz.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "Bitmapa.h"
#include "Dopasowanie.h"
#include "EkranOkna.h"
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

// The window holding the picture is as large as the picture, often larger than the screen, and
// a toolkit backing store of that size costs as much memory as the picture itself. Painting on
// the screen, the window system keeps only what it shows and asks again for what it uncovers.
void TObraz::RysujBezBufora() {
  QWidget* okno = parentWidget();
  if (!okno || !okno->isWindow() || !TEkranOkna::Mozliwy()) return;
  okno->setAttribute(Qt::WA_PaintOnScreen);
  okno->setAttribute(Qt::WA_OpaquePaintEvent);
  okno->setAttribute(Qt::WA_NoSystemBackground);
  FTloOkna = okno->autoFillBackground();
  okno->setAutoFillBackground(false);
  // Only windows are painted on the screen; this control is painted in its window's paint events,
  // so it must not hide from them as an opaque child.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  okno->installEventFilter(this);
}

QRect TObraz::Urzadzenia(const QRect& logiczny, double skala) const {
  const int lewa = static_cast<int>(std::floor(logiczny.left() * skala));
  const int gora = static_cast<int>(std::floor(logiczny.top() * skala));
  const int prawa = static_cast<int>(std::ceil((logiczny.right() + 1) * skala));
  const int dol = static_cast<int>(std::ceil((logiczny.bottom() + 1) * skala));
  return QRect(lewa, gora, prawa - lewa, dol - gora);
}

// The part of the control that lies on the screen (its own coordinates): a window dragged partly
// off the screen has parts nobody sees until they come back.
QRect TObraz::NaEkranieWidoczne() const {
  const QScreen* ekran = screen();
  if (!ekran) return rect();
  return QRect(mapFromGlobal(ekran->virtualGeometry().topLeft()), ekran->virtualGeometry().size()).intersected(rect());
}

void TObraz::Odswiez(const QRect& piksele, const TObszarWypelnienia& wypelniony) {
  // What the child sees goes first and is sent before anything else is worked on; the parts off
  // the screen follow, so that they are right whenever they come into view (a compositing
  // manager keeps and shows them without asking again).
  const QRect widoczne = NaEkranieWidoczne();
  if (!Pomniejszony()) {
    // At the picture's own size its pixels are the control's logical pixels.
    const QRegion najpierw(piksele.intersected(widoczne));
    for (const QRegion& obszar : {najpierw, QRegion(piksele).subtracted(najpierw)})
      if (!obszar.isEmpty()) Narysuj(obszar);
    return;
  }
  const double skala = devicePixelRatioF();
  if (FWidokNieaktualny || FSkalaWidoku != skala || FPomniejszony.isNull()) {
    Narysuj(QRegion(rect()));  // the view is computed afresh while it is painted
    return;
  }
  // The device pixels of the view that show any of these picture pixels, recomputed now, and the
  // logical rectangle around them repainted.
  const TProstokat urzadzenia =
      FPomniejszenie.Pokazujace({piksele.left(), piksele.top(), piksele.right() + 1, piksele.bottom() + 1});
  if (urzadzenia.Pusty()) return;
  const QRect logiczny(QPoint(int(std::floor(urzadzenia.Lewa / skala)), int(std::floor(urzadzenia.Gora / skala))),
                       QPoint(int(std::ceil(urzadzenia.Prawa / skala)) - 1, int(std::ceil(urzadzenia.Dol / skala)) - 1));
  const QRegion najpierw = QRegion(logiczny.intersected(widoczne));
  for (const QRegion& obszar : {najpierw, QRegion(logiczny).subtracted(najpierw)}) {
    for (const QRect& r : obszar) {
      const QRect d = Urzadzenia(r, skala);
      PrzeliczWidok({std::max(d.left(), urzadzenia.Lewa), std::max(d.top(), urzadzenia.Gora),
                     std::min(d.right() + 1, urzadzenia.Prawa), std::min(d.bottom() + 1, urzadzenia.Dol)},
                    wypelniony);
    }
    if (!obszar.isEmpty()) Narysuj(obszar);
  }
}

// On the screen a change is sent at once rather than at the toolkit's next paint, so that it does
// not wait for the event loop.
void TObraz::Narysuj(const QRegion& obszar) {
  if (NaEkranie())
    RysujNaEkranie(obszar);
  else
    update(obszar);
}

void TObraz::Odswiez() {
  FWidokNieaktualny = true;
  // A picture shown at its own size needs no view: its memory goes at once.
  if (!Pomniejszony()) ZwolnijWidok();
  if (NaEkranie())
    parentWidget()->update(rect().translated(pos()));
  else
    update();
}

bool TObraz::NaEkranie() const { return parentWidget() && parentWidget()->testAttribute(Qt::WA_PaintOnScreen); }

QPaintEngine* TObraz::paintEngine() const { return NaEkranie() ? nullptr : QWidget::paintEngine(); }

// The window's own paint events (uncovered parts) are painted by this control, which covers it.
bool TObraz::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (obiekt == parentWidget() && zdarzenie->type() == QEvent::Paint && NaEkranie()) {
    RysujNaEkranie(static_cast<QPaintEvent*>(zdarzenie)->region().translated(-pos()));
    return true;
  }
  return QWidget::eventFilter(obiekt, zdarzenie);
}

void TObraz::RysujNaEkranie(const QRegion& region) {
  QWidget* okno = parentWidget();
  if (!FEkran) FEkran = TEkranOkna::Utworz(okno);
  if (!FEkran) {
    // The native window's pixels are laid out otherwise: back to the toolkit's painting.
    okno->removeEventFilter(this);
    okno->setAttribute(Qt::WA_PaintOnScreen, false);
    okno->setAttribute(Qt::WA_OpaquePaintEvent, false);
    okno->setAttribute(Qt::WA_NoSystemBackground, false);
    okno->setAutoFillBackground(FTloOkna);
    setAttribute(Qt::WA_OpaquePaintEvent);
    okno->update();
    return;
  }
  const double skala = devicePixelRatioF();
  const QRect wOknie = QRect(pos(), size());
  // The whole region in one call: a compositing manager then shows it in one repaint.
  QRegion urzadzen;
  for (const QRect& r : region) {
    const QRect logiczny = r.translated(pos()).intersected(wOknie);
    if (!logiczny.isEmpty()) urzadzen += Urzadzenia(logiczny, skala);
  }
  const QSize rozmiarOkna = Urzadzenia(QRect(QPoint(0, 0), okno->size()), skala).size();
  if (Pomniejszony() && FEkran->PrzezPamiecWspolna()) {
    // The view made before the window could take shared memory is made again there, once.
    PrzygotujWidok(skala);
    if (!WidokNaSerwerze()) {
      FPomniejszony = QImage();
      PrzygotujWidok(skala);
    }
    if (WidokNaSerwerze()) {
      FEkran->RysujWidok(urzadzen, rozmiarOkna,
                         QPoint(int(std::lround(pos().x() * skala)), int(std::lround(pos().y() * skala))),
                         palette().color(QPalette::Window).rgb());
      return;
    }
  }
  FEkran->Rysuj(urzadzen, rozmiarOkna, [this, skala](int y, int x, int szerokosc, std::uint32_t* piksele) {
    WierszEkranu(y, x, szerokosc, piksele, skala);
  });
}

bool TObraz::WidokNaSerwerze() const {
  return FEkran && !FPomniejszony.isNull() &&
         FPomniejszony.constBits() == reinterpret_cast<const uchar*>(FEkran->PikseleWidoku());
}

void TObraz::ZwolnijWidok() const {
  FPomniejszony = QImage();
  if (FEkran) FEkran->ZwolnijWidok();
}

void TObraz::PrzygotujWidok(double skala) const {
  if (!Pomniejszony()) {
    ZwolnijWidok();
    return;
  }
  if (!FWidokNieaktualny && FSkalaWidoku == skala && !FPomniejszony.isNull()) return;
  const QSize widok = Widok();
  const QSize urzadzen(std::max(1, int(std::lround(widok.width() * skala))),
                       std::max(1, int(std::lround(widok.height() * skala))));
  if (FPomniejszony.size() != urzadzen) {
    // On the screen the view lives where the server reads it from: no copy of it is sent.
    std::uint32_t* naSerwerze = FEkran && NaEkranie() ? FEkran->Widok(urzadzen) : nullptr;
    FPomniejszony = naSerwerze ? QImage(reinterpret_cast<uchar*>(naSerwerze), urzadzen.width(), urzadzen.height(),
                                        urzadzen.width() * 4, QImage::Format_RGB32)
                               : QImage(urzadzen, QImage::Format_RGB32);
  }
  const QSize obraz = FBitmapa->Piksele.size();
  if (!FPomniejszenie.Dla(obraz.width(), obraz.height(), urzadzen.width(), urzadzen.height()))
    FPomniejszenie = TPomniejszenie(obraz.width(), obraz.height(), urzadzen.width(), urzadzen.height());
  FSkalaWidoku = skala;
  FWidokNieaktualny = false;
  PrzeliczWidok({0, 0, urzadzen.width(), urzadzen.height()});
}

void TObraz::PrzeliczWidok(const TProstokat& urzadzenia, const TObszarWypelnienia& obszar) const {
  // The server may still be reading the view sent last.
  if (WidokNaSerwerze()) FEkran->Czekaj();
  const TWidokPikseli widok{reinterpret_cast<std::uint32_t*>(FPomniejszony.bits()), FPomniejszony.width(),
                            FPomniejszony.height(), FPomniejszony.bytesPerLine() / 4, true};
  FPomniejszenie.Przelicz(FBitmapa->DoOdczytu(), widok, urzadzenia, FBitmapa->Przezroczystosc.Barwa(),
                          palette().color(QPalette::Window).rgb(), obszar);
}

// The picture pixel under each device pixel, chosen as a press reads it (or the reduced view's
// pixel there); transparent ones and those beside the picture in the background colour.
void TObraz::WierszEkranu(int y, int x, int szerokosc, std::uint32_t* piksele, double skala) const {
  const std::uint32_t tlo = palette().color(QPalette::Window).rgb();
  const int lewaObrazu = static_cast<int>(std::lround(pos().x() * skala));
  const int goraObrazu = static_cast<int>(std::lround(pos().y() * skala));
  // Beside the picture: the background; under it, filled below (a whole row is most of a page).
  auto tloPoza = [&](int od, int doX) {
    std::fill(piksele, piksele + std::clamp(od, 0, szerokosc), tlo);
    std::fill(piksele + std::clamp(doX, 0, szerokosc), piksele + szerokosc, tlo);
  };
  if (!FBitmapa || FBitmapa->Pusta()) {
    tloPoza(szerokosc, szerokosc);
    return;
  }
  if (Pomniejszony()) {
    PrzygotujWidok(skala);
    const int wy = y - goraObrazu;
    const int od = std::max(x - lewaObrazu, 0), doX = std::min(x - lewaObrazu + szerokosc, FPomniejszony.width());
    if (wy < 0 || wy >= FPomniejszony.height() || od >= doX) {
      tloPoza(szerokosc, szerokosc);
      return;
    }
    tloPoza(od - (x - lewaObrazu), doX - (x - lewaObrazu));
    const auto* wiersz = reinterpret_cast<const std::uint32_t*>(FPomniejszony.constScanLine(wy));
    std::copy(wiersz + od, wiersz + doX, piksele + (od - (x - lewaObrazu)));
    return;
  }
  const QImage& obraz = FBitmapa->Piksele;
  const int py = PikselUrzadzenia(y - goraObrazu, skala);
  if (py < 0 || py >= obraz.height()) {
    tloPoza(szerokosc, szerokosc);
    return;
  }
  const auto* wiersz = reinterpret_cast<const std::uint32_t*>(obraz.constScanLine(py));
  const std::uint32_t przezroczysty = FBitmapa->Przezroczystosc.Barwa();
  if (skala == 1.0) {
    const int od = std::max(x - lewaObrazu, 0), doX = std::min(x - lewaObrazu + szerokosc, obraz.width());
    tloPoza(od - (x - lewaObrazu), doX - (x - lewaObrazu));
    // With no transparent colour every pixel shows as it is: the row is copied whole.
    if (od < doX && przezroczysty == BrakPrzezroczystej)
      std::copy(wiersz + od, wiersz + doX, piksele + (od - (x - lewaObrazu)));
    else
      for (int px = od; px < doX; ++px) piksele[px - (x - lewaObrazu)] = Widoczny(wiersz[px], przezroczysty, tlo);
    return;
  }
  tloPoza(szerokosc, szerokosc);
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

// Through the toolkit: the same rows as on the screen, in strips of device pixels.
void TObraz::paintEvent(QPaintEvent* zdarzenie) {
  if (NaEkranie()) {
    RysujNaEkranie(zdarzenie->region());
    return;
  }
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
  const QSize obraz = FBitmapa->Piksele.size(), widok = FPomniejszony.size();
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
