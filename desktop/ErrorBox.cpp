/*
 * Turns exceptions from handler bodies into error boxes: the message is put into the chosen
 * language, then goes to a replacement callback if one is set, otherwise to standard error and a
 * modal box.
 */
#include "ErrorBox.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "Bledy.h"
#include "Komunikaty.h"

namespace {
TJezyk JezykBledow = jzAngielski;

// Built at the first call, so even a setter run during static initialisation finds it ready.
TPokazywanieBledow& Pokazywanie() {
  static TPokazywanieBledow pokaz;
  return pokaz;
}
}  // namespace

void UstawJezykBledow(TJezyk jezyk) { JezykBledow = jezyk; }

void UstawPokazywanieBledow(TPokazywanieBledow pokaz) { Pokazywanie() = std::move(pokaz); }

void PokazBladOkna(QWidget* wlasciciel, const QString& tekst, const QString& tytul) {
  if (Pokazywanie()) {
    Pokazywanie()(tekst, tytul, wlasciciel);
    return;
  }
  // Also on standard error: a program started from a terminal, or a report of what went wrong,
  // keeps the words of the box.
  std::fprintf(stderr, "%s: %s\n", tytul.toUtf8().constData(), tekst.toUtf8().constData());
  QMessageBox box(QMessageBox::Critical, tytul, tekst, QMessageBox::Ok, wlasciciel);
  // Runs a nested event loop: the caller waits here until the box closes, while timers and
  // repaints go on.
  box.exec();
}

void PokazBlad(const QString& komunikat) {
  const std::string tekst = KomunikatWJezyku(komunikat.toStdString(), JezykBledow);
  // With no window of the program active, the owner is null.
  PokazBladOkna(QApplication::activeWindow(), QString::fromStdString(TekstBledu(tekst)),
                QStringLiteral("Pastelundia"));
}

void Chronione(const std::function<void()>& cialo) {
  try {
    cialo();
  } catch (const EAbort&) {
  } catch (const std::exception& e) {
    PokazBlad(QString::fromUtf8(e.what()));
  }
}
