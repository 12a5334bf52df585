// The open dialog's preview: the picture under the cursor, large enough for a child to know the
// page by it. Files are read off the GUI thread, so a big or a broken file never holds the dialog;
// a file that cannot be read as the open command would read it shows nothing.
#pragma once
#include <QImage>
#include <QLabel>
#include <QString>
#include <QTimer>
#include <memory>

class TPodgladPliku : public QLabel {
 public:
  static constexpr int Bok = 256;  // the preview's square, in pixels

  explicit TPodgladPliku(QWidget* wlasciciel);
  ~TPodgladPliku() override;

  // Shows the file (nothing for a folder, an empty name or a name of no picture type) once it is read.
  void Pokaz(const QString& plik);
  // Whether a picture is shown.
  bool Pokazany() const { return FPokazany; }
  // Whether a file is being read for it.
  bool Czyta() const { return FZegar.isActive(); }

  // Reads the picture for a preview: our readers, chosen as the open command chooses them; a null image for anything they refuse or anything above MaksPikseli. Runs off the GUI thread; tests replace it.
  // Pictures of more pixels than this (as their header says) get no preview: reading one would take
  // memory a family's computer may not spare for a glance. Tests lower it.
  static inline qint64 MaksPikseli = 64ll * 1024 * 1024;

  using TCzytnik = QImage (*)(const QString& plik);
  static QImage CzytajObraz(const QString& plik);
  static TCzytnik Czytnik;

  // The picture fitted into the square: reduced smoothly, or enlarged by whole pixels.
  static QImage Dopasuj(const QImage& obraz);

  struct TStan;

 private:
  void Sprawdz();
  std::shared_ptr<TStan> FStan;
  quint64 FNumer = 0;
  bool FPokazany = false;
  QTimer FZegar;
};
