// The open dialog's pages by their picture: Qt's file dialog shows its list view as a grid of
// large thumbnails (TMiniatury), with a button of its own beside Qt's list and detail buttons, so
// that the names are one click away. The thumbnails reach the views through a proxy over the
// dialog's model, which asks for a thumbnail when a view first paints a file and tells the view
// when it has come; nothing is read on the GUI thread.
#pragma once
#include <QIcon>
#include <QIdentityProxyModel>
#include <QString>

class QFileDialog;
class QListView;
class TMiniatury;

class TModelMiniatur : public QIdentityProxyModel {
  Q_OBJECT

 public:
  explicit TModelMiniatur(QObject* wlasciciel);

  QVariant data(const QModelIndex& indeks, int rola) const override;

  // Thumbnails on (the grid) or the dialog's own icons (the list and the details).
  void Wlacz(bool wlaczony);
  bool Wlaczony() const { return FWlaczony; }
  TMiniatury* Miniatury() const { return FMiniatury; }

 private:
  void Gotowa(const QString& plik);
  void OdswiezIkony();
  TMiniatury* FMiniatury;
  bool FWlaczony = true;
  QIcon FCzekanie;
};

// Puts the grid into the dialog as its first view: the proxy, the list view in icon mode, and the
// grid button (named "miniaturyButton", its tooltip given) before Qt's list button.
void PokazSiatkeMiniatur(QFileDialog* dialog, const QString& podpowiedz);
// The list view's look: the grid of thumbnails, or Qt's list of names with small icons.
void UstawWidokListy(QListView* lista, bool siatka);
