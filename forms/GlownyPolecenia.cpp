// The toolbar's commands that act on the picture as a whole: files, clipboard, undo, help.
#include "Bledy.h"
#include "Glowny.h"
#include "Okienkowy.h"
#include "Pomoc.h"

using namespace Glowny;
using Okienkowy::Okienko;

void TGlowna::OtworzClick() { throw EBlad("Opening pictures is not built yet"); }
void TGlowna::ZapiszClick() { throw EBlad("Saving pictures is not built yet"); }
void TGlowna::Kopiuj1Click() { throw EBlad("Copying is not built yet"); }
void TGlowna::Wklej1Click() { throw EBlad("Pasting is not built yet"); }

void TGlowna::CofnijClick() {
  Okienko->UstawBitmape(Okienko->KopiaObrazu);
}

void TGlowna::PomocClick() { OtworzPomoc(this, PlikPomocy, KomunikatBrakuPomocy, TytulBledu); }
