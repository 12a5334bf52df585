// Plays the user in the program's modal windows: waits for the next one of a type by polling
// (never a fixed sleep) and answers it; the file dialog answered as a person would.
#pragma once
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

// Runs `akcja` on the next modal window of type T once it shows. With `poddajPoMs`, a poller that
// has seen none by then gives up, so that a step that failed to open one leaves no poller behind
// to answer a later window.
template <class T>
void NaModalnym(std::function<void(T*)> akcja, int poddajPoMs = 0) {
  constexpr int Co = 5;
  auto* zegar = new QTimer(qApp);
  zegar->setInterval(Co);
  auto proby = std::make_shared<int>(0);
  QObject::connect(zegar, &QTimer::timeout, qApp, [zegar, akcja, proby, poddajPoMs] {
    auto* okno = dynamic_cast<T*>(QApplication::activeModalWidget());
    if (!okno || !okno->isVisible()) {
      if (poddajPoMs > 0 && ++*proby > poddajPoMs / Co) zegar->deleteLater();
      return;
    }
    zegar->stop();
    zegar->deleteLater();
    akcja(okno);
  });
  zegar->start();
}

// What a file dialog offered when it came up: the file types as shown, the one chosen (1-based).
struct TWidzianyDialogPliku {
  QStringList Typy;
  int Typ = 0;
  QString Nazwa;
  QString Przyrostek;
  bool Pokazany = false;
  QString Folder;  // where the dialog opened
};

// Answers the next file dialog as a person would: picks the file type (1-based, 0 keeps it), types
// the name into the name box and confirms; an empty name cancels.
inline void OdpowiedzDialogowiPliku(const QString& nazwa, int typ = 0, TWidzianyDialogPliku* widziany = nullptr) {
  NaModalnym<QFileDialog>([=](QFileDialog* dialog) {
    auto* pole = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (widziany) {
      auto* typy = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      QStringList pokazane;
      for (int i = 0; typy && i < typy->count(); ++i) pokazane << typy->itemText(i);
      *widziany = {pokazane, typy ? typy->currentIndex() + 1 : 0, pole ? pole->text() : QString(),
                   dialog->defaultSuffix(), true, dialog->directory().absolutePath()};
    }
    if (typ) dialog->selectNameFilter(dialog->nameFilters().value(typ - 1));
    if (nazwa.isEmpty() || !pole) return dialog->reject();
    // Typing goes to the focused name box, which also drops the file selected in the list.
    QApplication::setActiveWindow(dialog);
    pole->setFocus(Qt::OtherFocusReason);
    pole->setText(nazwa);
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as the Enter key runs it
  });
}
