// TTitlebar: takes the caption bar away from its owner window, or gives it back, keeping the
// client area's size. Its one property is Visible.
#pragma once
#include <QObject>

class QWidget;

class TTitlebar : public QObject {
 public:
  explicit TTitlebar(QObject* owner);

  bool Visible() const { return FVisible; }
  // Throws EBlad("Invalid class typecast") when the owner is not a window.
  void SetVisible(bool wartosc);

 private:
  QWidget* Formularz() const;
  void HideCaption();
  void ShowCaption();

  bool FVisible = true;
};
