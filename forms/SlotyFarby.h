// What the picture window asks of the toolbar, and nothing more: what each mouse button paints
// with, and whether pages from outside are prepared for colouring. The toolbar answers it; a
// test may answer it alone.
#pragma once
#include <Qt>

#include "Kolory.h"

struct TFarba {
  TColor Kolor;
  TBrushStyle Styl;
};

class TSlotyFarby {
 public:
  // The left button's slot for Qt::LeftButton, the right one's for any other.
  virtual TFarba Farba(Qt::MouseButton przycisk) const = 0;
  virtual bool PrzygotowujStrony() const = 0;

 protected:
  ~TSlotyFarby() = default;
};
