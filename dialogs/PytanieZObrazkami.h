// A yes-or-no question that shows its pictures, so that a child who cannot read yet sees what it
// is about: the picture a save would replace beside the new one, or the picture kept through a
// crash. The texts are the caller's, in the interface language.
#pragma once
#include <QImage>
#include <QList>
#include <QString>

#include "OknoDialogu.h"

class QPushButton;

class TPytanieZObrazkami : public TOknoDialogu {
 public:
  struct TObrazek {
    QImage Obraz;  // null: shown as an empty frame (a file the readers refuse)
    QString Podpis;
  };
  static constexpr int Bok = 200;  // each picture's square, in pixels

  // `domyslnieTak`: what Enter answers; Escape always answers no.
  TPytanieZObrazkami(QWidget* wlasciciel, const QString& tytul, const QString& pytanie,
                     const QList<TObrazek>& obrazki, const QString& tak, const QString& nie, bool domyslnieTak);

  // Shows the question modally; true for yes.
  bool Zapytaj();

  QPushButton* Tak() const { return FTak; }
  QPushButton* Nie() const { return FNie; }

  // The picture fitted into the square: reduced smoothly, or enlarged by whole pixels.
  static QImage Dopasuj(const QImage& obraz);

 private:
  QPushButton* FTak;
  QPushButton* FNie;
};
