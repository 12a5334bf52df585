/*
 * Rebuilds the side bar of a QFileDialog and puts pictures on its buttons, reaching the dialog's
 * inner widgets by object name and skipping the work on one that is not found. The addresses go
 * into the dialog's own list, while the names and icons stay in a delegate set on the view, which
 * matches rows to places by cleaned path. Reading the rows back asks that same delegate, so the
 * result is what gets drawn and not what the model holds.
 */
#include "PasekBoczny.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <algorithm>
#include <QStyledItemDelegate>

namespace {

// Qt's side bar keeps each place's address under this role (QUrlModel::UrlRole).
constexpr int RolaAdresu = Qt::UserRole + 1;

// Both sides of a comparison are cleaned, so "/a/b/" and "/a/c/../b" meet as "/a/b". An address
// that is no local file gives an empty path, which the delegate refuses to match.
QString Sciezka(const QUrl& adres) { return QDir::cleanPath(adres.toLocalFile()); }

// Qt writes the folder's own name into the side bar whenever the folder changes; the shown name
// and icon are therefore decided as each row is drawn.
class TDelegatPaska : public QStyledItemDelegate {
 public:
  TDelegatPaska(QObject* wlasciciel, const QList<TMiejscePaska>& miejsca) : QStyledItemDelegate(wlasciciel), FMiejsca(miejsca) {}

  // The row as it is drawn.
  QStyleOptionViewItem Opcje(const QModelIndex& indeks) const {
    QStyleOptionViewItem opcje;
    initStyleOption(&opcje, indeks);
    return opcje;
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* opcje, const QModelIndex& indeks) const override {
    // The base class fills the option from the model first; called later, it would overwrite the
    // name and icon set below.
    QStyledItemDelegate::initStyleOption(opcje, indeks);
    const QString sciezka = Sciezka(indeks.data(RolaAdresu).toUrl());
    for (const TMiejscePaska& m : FMiejsca)
      if (!sciezka.isEmpty() && sciezka == QDir::cleanPath(m.Folder)) {
        opcje->text = m.Nazwa;
        if (!m.Ikona.isNull()) {
          opcje->icon = m.Ikona;
          // The style draws an icon only with this flag, which the base class leaves unset for a
          // row whose model has no icon.
          opcje->features |= QStyleOptionViewItem::HasDecoration;
        }
      }
  }

 private:
  QList<TMiejscePaska> FMiejsca;
};

}  // namespace

void UstawPasekBoczny(QFileDialog* dialog, const QList<TMiejscePaska>& miejsca, const QStringList& bez) {
  QList<QUrl> pasek = dialog->sidebarUrls();
  // Paths in bez are compared as they stand, so the caller passes them already cleaned.
  QStringList nasze = bez;
  for (const TMiejscePaska& m : miejsca) nasze << QDir::cleanPath(m.Folder);
  pasek.erase(std::remove_if(pasek.begin(), pasek.end(), [&](const QUrl& u) { return nasze.contains(Sciezka(u)); }),
              pasek.end());
  // The places were all taken out above, so one carried over is not doubled, and one whose folder
  // is gone stays out.
  for (const TMiejscePaska& m : miejsca)
    if (QFileInfo(m.Folder).isDir()) pasek << QUrl::fromLocalFile(QFileInfo(m.Folder).absoluteFilePath());
  dialog->setSidebarUrls(pasek);
  auto* widok = dialog->findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
  if (!widok) return;
  // The view does not own its delegate; the parent frees it. It is set before the width is
  // measured, because the size hint comes from the delegate's names.
  widok->setItemDelegate(new TDelegatPaska(widok, miejsca));
  // Wide enough for the longest name, so that no place is cut short.
  widok->setMinimumWidth(widok->sizeHintForColumn(0) + 2 * widok->frameWidth() + 8);
}

QList<TWierszPaska> WierszePaska(QFileDialog* dialog) {
  QList<TWierszPaska> wiersze;
  auto* widok = dialog->findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
  if (!widok || !widok->model()) return wiersze;
  // Null when the view has another delegate; the rows then keep the model's name and icon.
  auto* delegat = dynamic_cast<TDelegatPaska*>(widok->itemDelegate());
  for (int i = 0; i < widok->model()->rowCount(); ++i) {
    const QModelIndex indeks = widok->model()->index(i, 0);
    TWierszPaska w{indeks.data(RolaAdresu).toUrl(), indeks.data().toString(), qvariant_cast<QIcon>(indeks.data(Qt::DecorationRole))};
    if (delegat) {
      const QStyleOptionViewItem opcje = delegat->Opcje(indeks);
      w.Nazwa = opcje.text;
      w.Ikona = opcje.icon;
    }
    wiersze << w;
  }
  return wiersze;
}

void OznaczPrzyciski(QFileDialog* dialog) {
  auto* przyciski = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  if (!przyciski) return;
  const QIcon tak(QPixmap(QStringLiteral(":/Potwierdz.xpm"))), nie(QPixmap(QStringLiteral(":/Anuluj.xpm")));
  for (QAbstractButton* przycisk : przyciski->buttons()) {
    const auto rola = przyciski->standardButton(przycisk);
    if (rola == QDialogButtonBox::Open || rola == QDialogButtonBox::Save) przycisk->setIcon(tak);
    else if (rola == QDialogButtonBox::Cancel) przycisk->setIcon(nie);
  }
}
