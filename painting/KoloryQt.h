// TColor to Qt and back, brushes made from the one hatch table, and see-through pictures.
#pragma once
#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPixmap>

#include "Kolory.h"

// A system colour (clWindowText, clBtnFace, ...) resolves to the application palette's colour.
QColor KolorQt(TColor k);
inline TColor KolorZQt(const QColor& k) { return RGB(k.red(), k.green(), k.blue()); }

// A solid brush, or the style's 8 x 8 pattern in the colour with transparent gaps. Painting with
// it at a device point p fills pixel p only if the pattern holds it at the brush origin given
// to the painter: set QPainter::setBrushOrigin to where the pattern's (0, 0) lies.
QBrush PedzelStylu(TBrushStyle styl, TColor kolor);

// The picture with the colour of its bottom-left pixel made see-through, as glyphs and form
// pictures are drawn.
QPixmap PrzezroczystyOdLewegoDolu(const QImage& obraz);
