// The four windows, created in their fixed order. Tests build the same program without a loop.
#pragma once

class QApplication;

// Creates Glowna, Okienko, Tekstowa and Informacyjna in that order.
void UtworzOkna();
// Shows the main window (the picture window is already shown by its creation).
void PokazGlowna();
// Destroys the windows and clears the window variables (tests build them again).
void ZniszczOkna();
