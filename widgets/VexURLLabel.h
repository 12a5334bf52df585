// TVexURLLabel: a label that acts as a hyperlink. A click hands URL to the desktop shell; the
// font colour follows the pointer or the click in one of three highlighting modes.
#pragma once
#include <QString>
#include <cstdint>

#include "Etykieta.h"
#include "Kolory.h"

enum THighlightingModes : std::uint8_t { hmOverOut, hmAfter, hmNone };

class TVexURLLabel : public TLabel {
  Q_OBJECT

 public:
  explicit TVexURLLabel(QWidget* wlasciciel);

  // Read only at the next pointer enter, pointer leave or click: setting one changes nothing on
  // the screen at once.
  THighlightingModes Highlight;
  TColor Aftercolor;
  TColor OutColor;
  TColor OverColor;
  QString URL;

 signals:
  // Runs first on a click; the link is opened whatever its handlers do.
  void OnClick();

 protected:
  virtual void Click();
  void mousePressEvent(QMouseEvent* zdarzenie) override;
  void mouseReleaseEvent(QMouseEvent* zdarzenie) override;
  void mouseDoubleClickEvent(QMouseEvent* zdarzenie) override;
  void enterEvent(QEnterEvent* zdarzenie) override;
  void leaveEvent(QEvent* zdarzenie) override;

 private:
  bool FWcisniety = false;
};
