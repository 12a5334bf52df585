#include "Migawka.h"

// The copy shares the picture's pixels until one side writes: QImage detaches on every write
// through bits() or a painter, so each side stays independent of the other.
void TMigawka::Zresetuj(const TBitmapa& obraz) { FKopia = obraz; }

void TMigawka::PrzedZmiana(const TBitmapa& obraz, const QRect&) { FKopia = obraz; }

void TMigawka::PoZmianie(const TBitmapa&, const QRect&) {}

QRect TMigawka::Przywroc(TBitmapa& obraz) const {
  const bool tenSamRozmiar = obraz.Piksele.size() == FKopia.Piksele.size();
  const QRect caly = obraz.Piksele.rect().united(FKopia.Piksele.rect());
  obraz = FKopia;
  return tenSamRozmiar ? FKopia.Piksele.rect() : caly;
}

TBitmapa TMigawka::Obraz() const { return FKopia; }

bool TMigawka::Pusta() const { return FKopia.Pusta(); }
