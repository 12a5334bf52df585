// Thumbnails of pictures for the open dialog's grid, made in the background: the desktop's cache
// first (a file manager's thumbnail is reused as it is), else the picture read by the program's own
// readers, written to the cache for next time. A broken file is noted in the cache's fail folder
// and gets no thumbnail. Results come back to the GUI thread as the signal Gotowa.
#pragma once
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <memory>

class QThreadPool;

class TMiniatury : public QObject {
  Q_OBJECT

 public:
  static constexpr int Bok = 160;  // the thumbnail's square in the grid, in pixels

  explicit TMiniatury(QObject* wlasciciel = nullptr);
  ~TMiniatury() override;

  // The file's thumbnail when it is ready; otherwise a null pixmap, and the thumbnail is asked for
  // (once) unless it is known to fail. Nothing is read here.
  QPixmap Miniatura(const QString& plik);
  // Whether the file is known to give no thumbnail (a broken or too large picture).
  bool Nieudana(const QString& plik) const { return FNieudane.contains(plik); }
  // How many thumbnails are being made.
  qsizetype WToku() const { return FWToku.size(); }

  // The thumbnail of the file fitted into Bok (a null image when none can be made): the work done
  // off the GUI thread. The cache's large thumbnail when current, else made and written.
  static QImage Zrob(const QString& plik);

  struct TStan;

 signals:
  void Gotowa(const QString& plik);

 private:
  void Przyjmij(const QString& plik, const QImage& obraz);
  std::shared_ptr<TStan> FStan;
  QHash<QString, QPixmap> FGotowe;
  QSet<QString> FNieudane, FWToku;
};
