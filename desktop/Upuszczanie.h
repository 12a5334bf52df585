// Files dropped on a window. A drop of one local file that the check accepts is taken and handed
// on once the drop is over (a box shown during it would hold the dragging program); anything else
// is refused, so the desktop shows that it cannot be dropped there.
#pragma once
#include <QObject>
#include <QString>
#include <functional>

class QMimeData;
class QWidget;

class TUpuszczanie : public QObject {
 public:
  using TSprawdzenie = std::function<bool(const QString& plik)>;
  using TOtwarcie = std::function<void(const QString& plik)>;
  TUpuszczanie(QObject* wlasciciel, TSprawdzenie sprawdz, TOtwarcie otworz);

  // The window takes drops from now on, through this object.
  void Obserwuj(QWidget* okno);

  // The file the data names when it is one local file that the check accepts; empty otherwise.
  QString Plik(const QMimeData* dane) const;

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

 private:
  TSprawdzenie FSprawdz;
  TOtwarcie FOtworz;
};
