/*
 * Builds a fixed-size yes-or-no dialog from top to bottom: the question, a row of framed pictures
 * with captions, then the two buttons. The constructor does all the laying out and wires the
 * buttons to accept and reject; Zapytaj only runs the dialog and turns its result into a bool. The
 * size is taken from the finished layout, so anything added has to come before that last step.
 */
#include "PytanieZObrazkami.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "Czcionka.h"

QImage TPytanieZObrazkami::Dopasuj(const QImage& obraz) {
  if (obraz.isNull()) return {};
  // The longer side decides. With Bok at 200, 800x600 shrinks to 200x150; 60x40 has a scale of 200
  // / 60 = 3 and becomes 180x120; 150x100 has a scale of 1 and keeps its size.
  const int bok = std::max(obraz.width(), obraz.height());
  if (bok > Bok) return obraz.scaled(Bok, Bok, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  // Small pictures by whole pixels, so a page's lines stay sharp.
  const int skala = std::max(1, Bok / bok);
  return obraz.scaled(obraz.width() * skala, obraz.height() * skala, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

TPytanieZObrazkami::TPytanieZObrazkami(QWidget* wlasciciel, const QString& tytul, const QString& pytanie,
                                       const QList<TObrazek>& obrazki, const QString& tak, const QString& nie,
                                       bool domyslnieTak)
    : TOknoDialogu(wlasciciel) {
  setWindowTitle(tytul);
  setFont(CzcionkaMSSansSerif(11));
  auto* uklad = new QVBoxLayout(this);
  auto* tekst = new QLabel(pytanie, this);
  tekst->setObjectName(QStringLiteral("Pytanie"));
  tekst->setWordWrap(true);
  uklad->addWidget(tekst);

  auto* rzad = new QHBoxLayout;
  for (const TObrazek& o : obrazki) {
    auto* kolumna = new QVBoxLayout;
    auto* obraz = new QLabel(this);
    obraz->setObjectName(QStringLiteral("Obrazek"));
    // The size is fixed whether or not there is a picture, so an empty frame matches its
    // neighbours; the 4 extra pixels leave room for the border around a full square.
    obraz->setFixedSize(Bok + 4, Bok + 4);
    obraz->setAlignment(Qt::AlignCenter);
    obraz->setFrameShape(QFrame::Box);
    const QImage dopasowany = Dopasuj(o.Obraz);
    if (!dopasowany.isNull()) obraz->setPixmap(QPixmap::fromImage(dopasowany));
    kolumna->addWidget(obraz, 0, Qt::AlignHCenter);
    auto* podpis = new QLabel(o.Podpis, this);
    podpis->setAlignment(Qt::AlignHCenter);
    kolumna->addWidget(podpis);
    rzad->addLayout(kolumna);
  }
  uklad->addLayout(rzad);

  auto* przyciski = new QHBoxLayout;
  przyciski->addStretch();
  FTak = new QPushButton(tak, this);
  FTak->setObjectName(QStringLiteral("Tak"));
  FNie = new QPushButton(nie, this);
  FNie->setObjectName(QStringLiteral("Nie"));
  przyciski->addWidget(FTak);
  przyciski->addWidget(FNie);
  przyciski->addStretch();
  uklad->addLayout(przyciski);
  // Enter presses the default button; Escape is reject, that is no.
  FTak->setAutoDefault(domyslnieTak);
  // Push buttons in a dialog are auto-default unless told otherwise, and one that gains focus
  // becomes the default; turning this off on the other button keeps the default where domyslnieTak
  // put it.
  FNie->setAutoDefault(!domyslnieTak);
  (domyslnieTak ? FTak : FNie)->setDefault(true);
  (domyslnieTak ? FTak : FNie)->setFocus();
  connect(FTak, &QPushButton::clicked, this, &QDialog::accept);
  connect(FNie, &QPushButton::clicked, this, &QDialog::reject);
  // Makes the question wrap at about the width of the picture row: 2 * 216 = 432 pixels for two
  // pictures, and 216 when there are none.
  tekst->setMaximumWidth(std::max(static_cast<int>(obrazki.size()), 1) * (Bok + 16));
  setFixedSize(sizeHint());
}

bool TPytanieZObrazkami::Zapytaj() { return exec() == QDialog::Accepted; }
