#include "ParaOkien.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "CzekanieNaRamki.h"
#include "Dopasowanie.h"
#include "ErrorBox.h"
#include "PilnowanieMiejsca.h"
#include "Pulpit.h"
#include "RuchRamki.h"
#include "WskazowkiOkien.h"

namespace {

TRozmiar Rozmiar(QSize r) { return {r.width(), r.height()}; }

// The screen, its available area and the frames of both windows, as the fitting rule takes them.
struct TEkran {
  TRozmiar Ekran, Glowna, Ramka;
  TMiejsceIRozmiar Dostepny;
};

TEkran Ekran(const QWidget* okienko, const QWidget* glowna) {
  const QScreen* ekran = QGuiApplication::primaryScreen();
  const QRect dostepny = ekran->availableGeometry();
  return {Rozmiar(ekran->size()), Rozmiar(WskazowkiOkien::RamkaZewnetrzna(glowna).size()),
          Rozmiar(WskazowkiOkien::RamkaZewnetrzna(okienko).size() - okienko->size()),
          {dostepny.x(), dostepny.y(), dostepny.width(), dostepny.height()}};
}

}  // namespace

TParaOkien::TParaOkien(QWidget* glowna, QWidget* okienko) : QObject(glowna), FGlowna(glowna), FOkienko(okienko) {}

QSize TParaOkien::RozmiarKlienta(QSize obraz) const {
  if (!FOkienko) return obraz;
  const TEkran e = Ekran(FOkienko, FGlowna);
  const TUlozenie u = Uloz(Rozmiar(obraz), e.Glowna, e.Ramka, e.Ekran, e.Dostepny);
  return {u.Klient.Szerokosc, u.Klient.Wysokosc};
}

void TParaOkien::WysrodkujGlowna() {
  if (!FOkienko) return;
  const TEkran e = Ekran(FOkienko, FGlowna);
  const TPunkt miejsce =
      MiejsceGlownej(e.Glowna, Rozmiar(WskazowkiOkien::RamkaZewnetrzna(FOkienko).size()), e.Ekran, e.Dostepny);
  // Outer frames as the window manager reports them (Qt may not know a frame yet).
  WskazowkiOkien::PrzesunRamke(FGlowna, QPoint(WskazowkiOkien::RamkaZewnetrzna(FGlowna).x(), miejsce.Y));
  WskazowkiOkien::PrzesunRamke(FGlowna, QPoint(miejsce.X, WskazowkiOkien::RamkaZewnetrzna(FGlowna).y()));
}

void TParaOkien::PoPokazaniuGlownej() {
  if (FCzekanieNaRamki || !FOkienko) return;
  // The pair was centred before the window manager framed it: centre again once frames are known.
  // The picture window is put back above the toolbar as well: it followed the toolbar's moves by
  // a frame still unknown then, and the toolbar may already stand where it belongs, so that no
  // move comes to correct it.
  QWidget* okienko = FOkienko;
  FCzekanieNaRamki = new TCzekanieNaRamki(FGlowna, {FGlowna, okienko}, [this, okienko] {
    // A manager that gave the picture window a caption takes the whole frame away again: wait for that.
    if (Pulpit::PoprawRamkeBezTytulu(okienko))
      FCzekanieNaRamki->CzekajNaZmiane();
    WysrodkujGlowna();
    PrzesunOkienko();
    // Framed now: the picture window follows the toolbar's frame at each step of a drag.
    if (!FRuchRamki) FRuchRamki = new TRuchRamki(FGlowna, [this] { Chronione([this] { PrzesunOkienko(); }); });
    FRuchRamki->Obserwuj();
  });
  FCzekanieNaRamki->Start();
}

// Outer frames as the window manager reports them now: Qt learns of a frame late under some
// managers (mutter), and a guess would put the picture window over the toolbar's caption.
void TParaOkien::PrzesunOkienko() {
  QWidget* okienko = FOkienko;
  if (!okienko) return;
  const QRect ramka = WskazowkiOkien::RamkaNaSerwerze(FGlowna);
  const QPoint cel = MiejsceOkienka(ramka);
  FPowrotPary.Widziana({ramka.x(), ramka.y()});
  // Top first, then left, each as a move of its own.
  WskazowkiOkien::PrzesunRamke(okienko, QPoint(WskazowkiOkien::RamkaZewnetrzna(okienko).x(), cel.y()));
  WskazowkiOkien::PrzesunRamke(okienko, cel);
  if (!FPilnowanieOkienka)
    FPilnowanieOkienka = new TPilnowanieMiejsca(
        okienko, [this] { return MiejsceOkienka(); }, TPilnowanieMiejsca::CiszaMs, [this] { WrocPodOkienko(); });
  FPilnowanieOkienka->Start();
}

// The manager keeps the picture window where it is (on the screen): the toolbar moves the least
// that puts the pair together again, so that the picture window leaves its caption free.
void TParaOkien::WrocPodOkienko() {
  if (!FOkienko || !FGlowna->isVisible()) return;
  const QRect o = WskazowkiOkien::RamkaNaSerwerze(FOkienko), g = WskazowkiOkien::RamkaNaSerwerze(FGlowna);
  const std::optional<TPunkt> cel =
      FPowrotPary.Cel({o.x(), o.y(), o.width(), o.height()}, {g.x(), g.y(), g.width(), g.height()});
  if (cel) WskazowkiOkien::PrzesunRamke(FGlowna, QPoint(cel->X, cel->Y));
}

// Where the toolbar really is: during a drag the manager may not have told Qt yet.
QPoint TParaOkien::MiejsceOkienka() const { return MiejsceOkienka(WskazowkiOkien::RamkaNaSerwerze(FGlowna)); }

QPoint TParaOkien::MiejsceOkienka(const QRect& ramka) const {
  const QRect ramkaOkienka = WskazowkiOkien::RamkaZewnetrzna(FOkienko);
  return {LewaOkienka(ramka.x(), ramka.width(), ramkaOkienka.width()), GoraOkienka(ramka.y(), ramkaOkienka.height())};
}
