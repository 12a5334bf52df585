// TLabel: a form's text label. It sizes itself to its caption (AutoSize) the way form labels do:
// a one-line label takes its text's width and one line's height, keeping its left edge, or its
// right edge when right-justified; a word-wrapped label keeps its width and takes the height of
// its wrapped lines. The displayed colour is the font's colour.
#pragma once
#include <QFont>
#include <QLabel>
#include <cstdint>

#include "Kolory.h"

enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };

class TLabel : public QLabel {
 public:
  explicit TLabel(QWidget* rodzic);

  QString Caption() const { return text(); }
  void SetCaption(const QString& tekst);

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment wyrownanie);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool zawijanie);
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool autoRozmiar);
  void SetFont(const QFont& czcionka);

  // The font's colour: what the label shows its caption in. Setting it repaints the label.
  TColor FontColor() const { return FFontColor; }
  void SetFontColor(TColor kolor);

 private:
  void DopasujGranice();

  TAlignment FAlignment = taLeftJustify;
  bool FWordWrap = false;
  bool FAutoSize = true;
  TColor FFontColor = clWindowText;
};
