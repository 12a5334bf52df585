#include "Informacyjny.h"

#include "ErrorBox.h"

namespace Informacyjny {
TInformacyjna* Informacyjna = nullptr;
TJezyk Jezyk = jzPolski;
QString PlikPomocy;
}  // namespace Informacyjny
using namespace Informacyjny;

TInformacyjna::TInformacyjna(QWidget* wlasciciel)
    : QDialog(wlasciciel, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  Informacyjna = this;
  setWindowTitle(QStringLiteral("Informacje"));
  setFixedSize(257, 279);
  Chronione([this] { FormCreate(); });
}

void TInformacyjna::FormCreate() { UstawJezyk(); }

void TInformacyjna::UstawJezyk() {
  Jezyk = JezykSystemu();
  switch (Jezyk) {
    case jzPolski:
      PlikPomocy = QStringLiteral("Pomoc.txt");
      return;
    case jzWloski:
      PlikPomocy = QStringLiteral("Aiuto.txt");
      setWindowTitle(QStringLiteral("Informationi"));
      break;
    case jzAngielski:
      PlikPomocy = QStringLiteral("Help.txt");
      setWindowTitle(QStringLiteral("Informations"));
      break;
  }
}
