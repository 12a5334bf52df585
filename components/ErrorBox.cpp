/*
 * Shows error messages and runs event handlers under a guard, so a standard exception ends as a
 * message; an installed callback takes the text, otherwise a modal box does.
 */
#include "ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

#include "Bledy.h"

namespace {
TPokazywanieBledow& Pokazywanie() {
  static TPokazywanieBledow pokaz;
  return pokaz;
}
}  // namespace

void UstawPokazywanieBledow(TPokazywanieBledow pokaz) { Pokazywanie() = std::move(pokaz); }

void PokazBlad(const QString& komunikat) {
  const QString tekst = QString::fromStdString(TekstBledu(komunikat.toStdString()));
  if (Pokazywanie()) {
    Pokazywanie()(tekst);
    return;
  }
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Pastelundia"), tekst, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

// EAbort ends the body silently; an exception of a type outside std::exception passes through to
// the caller.
void Chronione(const std::function<void()>& cialo) {
  try {
    cialo();
  } catch (const EAbort&) {
  } catch (const std::exception& e) {
    PokazBlad(QString::fromUtf8(e.what()));
  }
}
