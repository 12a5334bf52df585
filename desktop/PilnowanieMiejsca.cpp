#include "PilnowanieMiejsca.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "ErrorBox.h"
#include "WskazowkiOkien.h"

TPilnowanieMiejsca::TPilnowanieMiejsca(QWidget* okno, std::function<QPoint()> cel, int ciszaMs)
    : QObject(okno), FOkno(okno), FCel(std::move(cel)), FZegar(new QTimer(this)) {
  FZegar->setSingleShot(true);
  FZegar->setInterval(ciszaMs);
  connect(FZegar, &QTimer::timeout, this, Obsluga(this, &TPilnowanieMiejsca::Sprawdz));
  okno->installEventFilter(this);
}

void TPilnowanieMiejsca::Start() {
  FPowtorzenia = 0;
  FOdStartu.start();
  FZegar->start();
}

// Each notice of a move, late ones too, puts the check off until the moves are quiet.
bool TPilnowanieMiejsca::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
  if (obiekt == FOkno && zdarzenie->type() == QEvent::Move && FOdStartu.isValid() && FOdStartu.elapsed() < ObserwacjaMs)
    FZegar->start();
  return false;
}

void TPilnowanieMiejsca::Sprawdz() {
  if (!FOkno->isVisible()) return;
  const QPoint cel = FCel();
  if (WskazowkiOkien::RamkaZewnetrzna(FOkno).topLeft() == cel || FPowtorzenia >= NajwiecejPowtorzen) return;
  ++FPowtorzenia;
  WskazowkiOkien::PrzesunRamke(FOkno, cel);
  FZegar->start();
}
