// An owner-drawn popup menu: the window measures and draws each item itself; the menu keeps
// Qt's placement, highlighting, keyboard and mouse handling.
#pragma once
#include <QHash>
#include <QMenu>
#include <functional>

class TMenuWzorow : public QMenu {
 public:
  using TOnMeasureItem = std::function<void(QAction* sender, int& szerokosc, int& wysokosc)>;
  using TOnDrawItem = std::function<void(QAction* sender, QPainter& canvas, const QRect& prostokat, bool zaznaczony)>;

  explicit TMenuWzorow(QWidget* parent);

  // An item without a caption; its name identifies it (objectName).
  QAction* DodajElement(const QString& nazwa, TOnDrawItem rysuj);
  TOnMeasureItem OnMeasureItem;

  // The item's size as the measure handler gives it.
  QSize RozmiarElementu(QAction* element) const;

 protected:
  void paintEvent(QPaintEvent* zdarzenie) override;

 private:
  QHash<QAction*, TOnDrawItem> FRysowanie;
};
