#include "Tekstowy.h"

#include "ErrorBox.h"

namespace Tekstowy {
TTekstowa* Tekstowa = nullptr;
TJezyk Jezyk = jzPolski;
QString PrzykladowyTekst;
}  // namespace Tekstowy
using namespace Tekstowy;

TTekstowa::TTekstowa(QWidget* wlasciciel)
    : QDialog(wlasciciel, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  Tekstowa = this;
  setWindowTitle(QStringLiteral("Wstaw tekst"));
  setFixedSize(385, 164);
  Chronione([this] { FormCreate(); });
}

void TTekstowa::FormCreate() { UstawJezyk(); }

void TTekstowa::UstawJezyk() {
  Jezyk = JezykSystemu();
  switch (Jezyk) {
    case jzPolski:
      PrzykladowyTekst = QStringLiteral("Przykładowy tekst");
      return;
    case jzAngielski:
      setWindowTitle(QStringLiteral("Insert text"));
      PrzykladowyTekst = QStringLiteral("Sample text");
      break;
    case jzWloski:
      setWindowTitle(QStringLiteral("Inserisci testo"));
      PrzykladowyTekst = QStringLiteral("Testo di prova");
      break;
  }
}
