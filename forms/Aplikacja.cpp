#include "Aplikacja.h"

#include "Glowny.h"
#include "Informacyjny.h"
#include "Okienkowy.h"
#include "Tekstowy.h"

void UtworzOkna() {
  new TGlowna();
  // The picture window is visible from the start: it is shown right after its creation.
  (new TOkienko(Glowny::Glowna))->show();
  new TTekstowa(Glowny::Glowna);
  new TInformacyjna(Glowny::Glowna);
}

void PokazGlowna() { Glowny::Glowna->show(); }

void ZniszczOkna() {
  delete Glowny::Glowna;  // owns the other three
  Glowny::Glowna = nullptr;
  Okienkowy::Okienko = nullptr;
  Tekstowy::Tekstowa = nullptr;
  Informacyjny::Informacyjna = nullptr;
}
