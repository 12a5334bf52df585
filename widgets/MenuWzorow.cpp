#include "MenuWzorow.h"

#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include "ErrorBox.h"

namespace {

// QMenu lays its items out from the style's item size; this style asks the menu's measure
// handler instead and leaves no margins beside the items.
class TStylMenuWzorow : public QProxyStyle {
 public:
  QSize sizeFromContents(ContentsType typ, const QStyleOption* opcja, const QSize& rozmiar,
                         const QWidget* widget) const override {
    const auto* menu = dynamic_cast<const TMenuWzorow*>(widget);
    const auto* element = qstyleoption_cast<const QStyleOptionMenuItem*>(opcja);
    if (typ == CT_MenuItem && menu && element && element->menuItemType == QStyleOptionMenuItem::Normal)
      for (QAction* akcja : menu->actions())
        if (akcja->text() == element->text) return menu->RozmiarElementu(akcja);
    return QProxyStyle::sizeFromContents(typ, opcja, rozmiar, widget);
  }
  int pixelMetric(PixelMetric miara, const QStyleOption* opcja, const QWidget* widget) const override {
    if (miara == PM_MenuHMargin || miara == PM_MenuVMargin) return 0;
    return QProxyStyle::pixelMetric(miara, opcja, widget);
  }
};

}  // namespace

TMenuWzorow::TMenuWzorow(QWidget* parent) : QMenu(parent) {
  auto* styl = new TStylMenuWzorow;
  styl->setParent(this);
  setStyle(styl);
}

QAction* TMenuWzorow::DodajElement(const QString& nazwa, TOnDrawItem rysuj) {
  // The name stands in the text only so that the style can tell the items apart; it is never drawn.
  QAction* element = addAction(nazwa);
  element->setObjectName(nazwa);
  FRysowanie.insert(element, std::move(rysuj));
  return element;
}

QSize TMenuWzorow::RozmiarElementu(QAction* element) const {
  int szerokosc = 0, wysokosc = 0;
  if (OnMeasureItem) Chronione([&] { OnMeasureItem(element, szerokosc, wysokosc); });
  return {szerokosc, wysokosc};
}

void TMenuWzorow::paintEvent(QPaintEvent* zdarzenie) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Button));
  QStyleOptionFrame ramka;
  ramka.initFrom(this);
  ramka.lineWidth = style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this);
  ramka.midLineWidth = 0;
  style()->drawPrimitive(QStyle::PE_FrameMenu, &ramka, &p, this);
  for (QAction* element : actions()) {
    const QRect prostokat = actionGeometry(element);
    const auto rysuj = FRysowanie.constFind(element);
    if (prostokat.isEmpty() || !zdarzenie->rect().intersects(prostokat) || rysuj == FRysowanie.constEnd()) continue;
    p.save();
    p.setClipRect(prostokat);
    // The item's canvas starts at its own corner: hatches line up the same way in every item.
    p.setBrushOrigin(prostokat.topLeft());
    const bool zaznaczony = element == activeAction();
    Chronione([&] { (*rysuj)(element, p, prostokat, zaznaczony); });
    p.restore();
  }
}
