// What the program's dialogs share: a title bar with no buttons in it, a size the user cannot
// change, the forms' "MS Sans Serif" at 11 pixels, and their place: the middle of the desktop the
// first time they are shown, wherever the user left them afterwards; under GNOME too, which would
// otherwise attach them to the toolbar.
#pragma once
#include <QDialog>

class TCzekanieNaRamki;

constexpr Qt::WindowFlags FlagiDialogu = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// What Escape does: cancel the dialog as Qt's do, or nothing, in a dialog with no cancel key
// (which is left by its own buttons alone).
enum class TEscape { Anuluje, NicNieRobi };

class TOknoDialogu : public QDialog {
 public:
  explicit TOknoDialogu(QWidget* wlasciciel, TEscape escape = TEscape::Anuluje);

  void setVisible(bool widoczne) override;

 protected:
  void UstawDialog(const QString& tytul, int szerokosc, int wysokosc);
  void keyPressEvent(QKeyEvent* zdarzenie) override;

 private:
  // Centred on the area spanned by all monitors, by the outer size; never left of or above it.
  void WysrodkujNaPulpicie();

  TEscape FEscape;
  bool FPokazane = false;
  TCzekanieNaRamki* FCzekanieNaRamke = nullptr;
};
