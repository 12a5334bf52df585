#include "SiatkaMiniatur.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QToolButton>

#include "Miniatury.h"

namespace {

// A pale sheet while the thumbnail is being made, of a page's usual shape.
QIcon Czekanie() {
  QPixmap arkusz(TMiniatury::Bok, TMiniatury::Bok * 3 / 4);
  arkusz.fill(QColor(0xF4, 0xF4, 0xF4));
  QPainter p(&arkusz);
  p.setPen(QColor(0xC8, 0xC8, 0xC8));
  p.drawRect(arkusz.rect().adjusted(0, 0, -1, -1));
  return QIcon(arkusz);
}

// The box layout below the given one that holds the widget, if any.
QBoxLayout* UkladZ(QLayout* uklad, QWidget* widget) {
  if (!uklad) return nullptr;
  if (auto* pudlo = qobject_cast<QBoxLayout*>(uklad); pudlo && pudlo->indexOf(widget) >= 0) return pudlo;
  for (int i = 0; i < uklad->count(); ++i)
    if (QBoxLayout* znaleziony = UkladZ(uklad->itemAt(i)->layout(), widget)) return znaleziony;
  return nullptr;
}

}  // namespace

TModelMiniatur::TModelMiniatur(QObject* wlasciciel)
    : QIdentityProxyModel(wlasciciel), FMiniatury(new TMiniatury(this)), FCzekanie(Czekanie()) {
  connect(FMiniatury, &TMiniatury::Gotowa, this, &TModelMiniatur::Gotowa);
}

QVariant TModelMiniatur::data(const QModelIndex& indeks, int rola) const {
  if (rola == Qt::DecorationRole && FWlaczony && indeks.column() == 0) {
    if (auto* pliki = qobject_cast<QFileSystemModel*>(sourceModel())) {
      const QModelIndex zrodlo = mapToSource(indeks);
      const QString plik = pliki->filePath(zrodlo);
      // Which files are pictures is the workers' to find out: telling reads the file's first bytes.
      if (!pliki->isDir(zrodlo)) {
        const QPixmap miniatura = FMiniatury->Miniatura(plik);
        if (!miniatura.isNull()) return QIcon(miniatura);
        // A file that gives none keeps the dialog's own icon, so it does not look like a page to come.
        if (!FMiniatury->Nieudana(plik)) return FCzekanie;
      }
    }
  }
  return QIdentityProxyModel::data(indeks, rola);
}

void TModelMiniatur::Wlacz(bool wlaczony) {
  if (FWlaczony == wlaczony) return;
  FWlaczony = wlaczony;
  OdswiezIkony();
}

void TModelMiniatur::Gotowa(const QString& plik) {
  auto* pliki = qobject_cast<QFileSystemModel*>(sourceModel());
  if (!pliki) return;
  const QModelIndex indeks = mapFromSource(pliki->index(plik));
  if (indeks.isValid()) emit dataChanged(indeks, indeks, {Qt::DecorationRole});
}

void TModelMiniatur::OdswiezIkony() {
  auto* pliki = qobject_cast<QFileSystemModel*>(sourceModel());
  if (!pliki) return;
  const QModelIndex korzen = mapFromSource(pliki->index(pliki->rootPath()));
  const int wiersze = rowCount(korzen);
  if (wiersze > 0) emit dataChanged(index(0, 0, korzen), index(wiersze - 1, 0, korzen), {Qt::DecorationRole});
}

void UstawWidokListy(QListView* lista, bool siatka) {
  if (siatka) {
    lista->setViewMode(QListView::IconMode);
    lista->setIconSize(QSize(TMiniatury::Bok, TMiniatury::Bok));
    // Room for the thumbnail and two lines of its name under it.
    const int wiersz = lista->fontMetrics().height();
    lista->setGridSize(QSize(TMiniatury::Bok + 24, TMiniatury::Bok + 2 * wiersz + 16));
    lista->setMovement(QListView::Static);
    lista->setWordWrap(true);
    lista->setTextElideMode(Qt::ElideMiddle);
    // Every cell alike: the view asks for the thumbnails it shows, not for the whole folder's.
    lista->setUniformItemSizes(true);
  } else {
    // As Qt's dialog makes its list: names in columns, wrapping.
    lista->setViewMode(QListView::ListMode);
    const int maly = lista->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, lista);
    lista->setIconSize(QSize(maly, maly));
    lista->setGridSize(QSize());
    lista->setWordWrap(false);
    lista->setWrapping(true);
    lista->setTextElideMode(Qt::ElideRight);
    lista->setUniformItemSizes(false);
  }
  lista->setResizeMode(QListView::Adjust);
  lista->doItemsLayout();
}

namespace {

// The three views' buttons: Qt's two keep their own work (which view shows) and this adds the
// look and the icons; the grid button is ours.
class TPrzelacznikWidokow : public QObject {
 public:
  TPrzelacznikWidokow(QFileDialog* dialog, TModelMiniatur* model, QListView* lista, QToolButton* siatka,
                      QToolButton* listaNazw)
      : QObject(dialog), FDialog(dialog), FModel(model), FLista(lista), FSiatka(siatka), FListaNazw(listaNazw) {}

  void PokazSiatke() {
    FModel->Wlacz(true);
    UstawWidokListy(FLista, true);
    FDialog->setViewMode(QFileDialog::List);
    FListaNazw->setDown(false);
    FSiatka->setDown(true);
  }
  void PokazListe() {
    FModel->Wlacz(false);
    UstawWidokListy(FLista, false);
    FSiatka->setDown(false);
  }
  void PokazSzczegoly() {
    FModel->Wlacz(false);
    FSiatka->setDown(false);
  }

 private:
  QFileDialog* FDialog;
  TModelMiniatur* FModel;
  QListView* FLista;
  QToolButton *FSiatka, *FListaNazw;
};

}  // namespace

void PokazSiatkeMiniatur(QFileDialog* dialog, const QString& podpowiedz) {
  auto* lista = dialog->findChild<QListView*>(QStringLiteral("listView"));
  auto* przyciskListy = dialog->findChild<QToolButton*>(QStringLiteral("listModeButton"));
  auto* przyciskSzczegolow = dialog->findChild<QToolButton*>(QStringLiteral("detailModeButton"));
  if (!lista || !przyciskListy || !przyciskSzczegolow) return;
  auto* model = new TModelMiniatur(dialog);
  dialog->setProxyModel(model);

  auto* przycisk = new QToolButton(dialog);
  przycisk->setObjectName(QStringLiteral("miniaturyButton"));
  przycisk->setIcon(QIcon(QPixmap(QStringLiteral(":/Miniatury.xpm"))));
  przycisk->setToolTip(podpowiedz);
  przycisk->setAccessibleName(podpowiedz);
  przycisk->setAutoRaise(przyciskListy->autoRaise());
  przycisk->setIconSize(przyciskListy->iconSize());
  if (QBoxLayout* uklad = UkladZ(dialog->layout(), przyciskListy)) uklad->insertWidget(uklad->indexOf(przyciskListy), przycisk);

  auto* widoki = new TPrzelacznikWidokow(dialog, model, lista, przycisk, przyciskListy);
  QObject::connect(przycisk, &QToolButton::clicked, widoki, &TPrzelacznikWidokow::PokazSiatke);
  QObject::connect(przyciskListy, &QToolButton::clicked, widoki, &TPrzelacznikWidokow::PokazListe);
  QObject::connect(przyciskSzczegolow, &QToolButton::clicked, widoki, &TPrzelacznikWidokow::PokazSzczegoly);
  // The first view, whatever Qt remembered from the last dialog.
  widoki->PokazSiatke();
}
