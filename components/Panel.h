// TPanel: a flat panel in the button face colour with an outer and an inner one-pixel bevel and
// an optional caption centred in it.
#pragma once
#include <QString>
#include <QWidget>
#include <cstdint>

enum TBevelCut : std::uint8_t { bvNone, bvLowered, bvRaised };

class TPanel : public QWidget {
 public:
  explicit TPanel(QWidget* rodzic, TBevelCut zewnetrzny = bvRaised, TBevelCut wewnetrzny = bvNone);

  TBevelCut BevelOuter = bvRaised;
  TBevelCut BevelInner = bvNone;

  QString Caption() const { return FCaption; }
  void SetCaption(const QString& tekst);

 protected:
  void paintEvent(QPaintEvent* zdarzenie) override;

 private:
  QString FCaption;
};
