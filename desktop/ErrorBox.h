// The default error box: every handler runs through Chronione, so no exception crosses Qt's
// event loop; a failure shows its message with the caption "Pastelundia" and the program goes on.
#pragma once
#include <QString>
#include <exception>
#include <functional>
#include <utility>

#include "Jezyk.h"

class QWidget;

// The language of the boxes' messages: the toolbar's, set with its texts; English until then.
void UstawJezykBledow(TJezyk jezyk);

// Shows the default box for a failure's message, in the language of the boxes; the "." rule is
// applied here.
void PokazBlad(const QString& komunikat);

// An error box of the program's own (error icon, OK), modal to its owner window.
void PokazBladOkna(QWidget* wlasciciel, const QString& tekst, const QString& tytul);

// Tests replace the boxes to read what they would show; pass nullptr to restore them.
using TPokazywanieBledow = std::function<void(const QString& tekst, const QString& tytul, QWidget* wlasciciel)>;
void UstawPokazywanieBledow(TPokazywanieBledow pokaz);

// Runs a handler body; EAbort shows nothing, any other exception shows the box.
void Chronione(const std::function<void()>& cialo);

// Wraps a parameterless handler for connect(): extra signal arguments are dropped.
template <class T>
auto Obsluga(T* obiekt, void (T::*metoda)()) {
  return [obiekt, metoda](auto&&...) { Chronione([&] { (obiekt->*metoda)(); }); };
}
