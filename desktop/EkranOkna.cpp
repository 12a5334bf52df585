/*
 * Hands both static calls to TEkranX11 in builds with PASTELUNDIA_X11; otherwise answers null and
 * false.
 */
#include "EkranOkna.h"

#ifdef PASTELUNDIA_X11
#include "EkranX11.h"

std::unique_ptr<TEkranOkna> TEkranOkna::Utworz(QWidget* okno) { return TEkranX11::Utworz(okno); }
bool TEkranOkna::Mozliwy() { return TEkranX11::Mozliwy(); }
#else
std::unique_ptr<TEkranOkna> TEkranOkna::Utworz(QWidget*) { return nullptr; }
bool TEkranOkna::Mozliwy() { return false; }
#endif
