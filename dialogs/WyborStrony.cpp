/*
 * Builds a modal grid of numbered pages and returns the zero-based index of the one chosen, or -1.
 * Each page gets a list item with a blank placeholder at once, so a page can be picked before its
 * picture exists. TMiniaturyPDF then calls back with a picture per page, which replaces that
 * item's icon, and with an error text that is shown under the list when it isn't empty. The
 * selection in the list is the only record of the choice: it enables the open button and is read
 * after the dialog is accepted.
 */
#include "WyborStrony.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "Bledy.h"
#include "Komunikaty.h"
#include "PlikPDF.h"
#include "Teksty.h"

namespace {

constexpr int Komorka = TWyborStrony::Bok + 24;  // a grid cell: the picture, its frame, the number
constexpr int Margines = 8;

// The picture in a square of Bok, on a thin grey frame so that a white page shows on the white list.
QPixmap Ikona(const QImage& miniatura) {
  QPixmap ikona(TWyborStrony::Bok + 2, TWyborStrony::Bok + 2);
  ikona.fill(Qt::transparent);
  QPainter p(&ikona);
  // With no picture yet the blank page is 113 by 160 (160 * 707 / 1000, rounded down).
  const QSize rozmiar = miniatura.isNull() ? QSize(TWyborStrony::Bok * 707 / 1000, TWyborStrony::Bok)
                                           : miniatura.size();
  // The extra 2 leaves one pixel of frame on each side: a 113 by 160 page gives a 115 by 162
  // rectangle at (23, 0) in the 162-pixel icon.
  const QRect miejsce((ikona.width() - rozmiar.width() - 2) / 2, (ikona.height() - rozmiar.height() - 2) / 2,
                      rozmiar.width() + 2, rozmiar.height() + 2);
  p.fillRect(miejsce, QColor(160, 160, 160));
  if (miniatura.isNull()) p.fillRect(miejsce.adjusted(1, 1, -1, -1), QColor(245, 245, 245));
  else p.drawImage(miejsce.topLeft() + QPoint(1, 1), miniatura);
  return ikona;
}

}  // namespace

TWyborStrony::TWyborStrony(QWidget* wlasciciel, const QString& plik, int stron, TJezyk jezyk)
    : TOknoDialogu(wlasciciel), FJezyk(jezyk) {
  const TTekstyWyboruStrony& t = Teksty(jezyk).WyborStrony;
  setObjectName(QStringLiteral("wyborStrony"));
  // Four cells of 184 and 24 to spare make 760; the dialog adds both margins for 776.
  const int szerokoscListy = Kolumny * Komorka + 24;
  UstawDialog(QString::fromStdString(t.Tytul), szerokoscListy + 2 * Margines, 2 * Komorka + 120);

  auto* uklad = new QVBoxLayout(this);
  uklad->setContentsMargins(Margines, Margines, Margines, Margines);
  auto* pytanie = new QLabel(QString::fromStdString(t.Pytanie), this);
  uklad->addWidget(pytanie);

  FLista = new QListWidget(this);
  FLista->setObjectName(QStringLiteral("strony"));
  FLista->setViewMode(QListView::IconMode);
  FLista->setMovement(QListView::Static);
  FLista->setResizeMode(QListView::Adjust);
  FLista->setIconSize(QSize(Bok + 2, Bok + 2));
  FLista->setGridSize(QSize(Komorka, Komorka));
  FLista->setUniformItemSizes(true);
  FLista->setSelectionMode(QAbstractItemView::SingleSelection);
  FLista->setFixedWidth(szerokoscListy);
  const QPixmap pusta = Ikona({});
  for (int i = 0; i < stron; ++i) {
    auto* pozycja = new QListWidgetItem(QIcon(pusta), QString::number(i + 1), FLista);
    // The label counts from 1, the stored number from 0; Wybrana() returns the stored one.
    pozycja->setData(Qt::UserRole, i);
  }
  uklad->addWidget(FLista, 1);

  FBlad = new QLabel(this);
  FBlad->setObjectName(QStringLiteral("blad"));
  FBlad->setWordWrap(true);
  FBlad->hide();
  uklad->addWidget(FBlad);

  auto* przyciski = new QHBoxLayout;
  przyciski->addStretch(1);
  FOtworz = new QPushButton(QString::fromStdString(t.Otworz), this);
  FOtworz->setObjectName(QStringLiteral("otworz"));
  FOtworz->setDefault(true);
  FOtworz->setEnabled(false);
  auto* anuluj = new QPushButton(QString::fromStdString(t.Anuluj), this);
  anuluj->setObjectName(QStringLiteral("anuluj"));
  przyciski->addWidget(FOtworz);
  przyciski->addWidget(anuluj);
  uklad->addLayout(przyciski);

  connect(FLista, &QListWidget::itemSelectionChanged, this, &TWyborStrony::PoZaznaczeniu);
  // A double click opens the page at once, as does Enter on it.
  connect(FLista, &QListWidget::itemActivated, this, &QDialog::accept);
  connect(FLista, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  connect(FOtworz, &QPushButton::clicked, this, &QDialog::accept);
  connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);

  // Comes last because the callbacks use FLista and FBlad. As a member it is destroyed before the
  // base class deletes those child widgets.
  FMiniatury = std::make_unique<TMiniaturyPDF>(
      plik, 0, stron - 1, Bok, [this](int strona, const QImage& miniatura) { PoMiniaturze(strona, miniatura); },
      [this](const QString& blad) { PoKoncu(blad); });
}

// Defined here, where TMiniaturyPDF is a complete type, as the unique_ptr needs to delete it; the
// header only declares it.
TWyborStrony::~TWyborStrony() = default;

int TWyborStrony::Wybierz(QWidget* wlasciciel, const QString& plik, int stron, TJezyk jezyk) {
  TWyborStrony dialog(wlasciciel, plik, stron, jezyk);
  // Cancelling gives -1 even when a page is selected.
  if (dialog.exec() != QDialog::Accepted) return -1;
  return dialog.Wybrana();
}

int TWyborStrony::Wybrana() const {
  const QList<QListWidgetItem*> wybrane = FLista->selectedItems();
  return wybrane.isEmpty() ? -1 : wybrane.first()->data(Qt::UserRole).toInt();
}

// isHidden() reads the label's own flag, so the text is reported even while the dialog itself
// isn't on screen.
QString TWyborStrony::Blad() const { return FBlad->isHidden() ? QString() : FBlad->text(); }

void TWyborStrony::PoMiniaturze(int strona, const QImage& miniatura) {
  // Row and page number agree because the items were added in page order and are never sorted; a
  // number outside the list gives null and is ignored.
  QListWidgetItem* pozycja = FLista->item(strona);
  if (!pozycja) return;
  pozycja->setIcon(QIcon(Ikona(miniatura)));
  ++FPokazane;
}

void TWyborStrony::PoKoncu(const QString& blad) {
  // The pages can still be chosen by their numbers; opening one says more if it fails too.
  if (blad.isEmpty()) return;
  FBlad->setText(QString::fromStdString(TekstBledu(KomunikatWJezyku(blad.toStdString(), FJezyk))));
  FBlad->show();
}

// Page 0 is a valid choice, hence >= 0; losing the selection disables the button again.
void TWyborStrony::PoZaznaczeniu() { FOtworz->setEnabled(Wybrana() >= 0); }
