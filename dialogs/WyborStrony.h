// Which page of a PDF book to open: every page's picture in a grid, so that a child picks by the
// picture. The pictures are drawn in the background by the PDF helper and appear as they come;
// the dialog answers all the while.
#pragma once
#include <memory>

#include "Jezyk.h"
#include "OknoDialogu.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class TMiniaturyPDF;

class TWyborStrony : public TOknoDialogu {
 public:
  static constexpr int Bok = 160;  // a thumbnail's longer side
  static constexpr int Kolumny = 4;

  // Its texts, and the helper's failure, in the language given.
  TWyborStrony(QWidget* wlasciciel, const QString& plik, int stron, TJezyk jezyk);
  ~TWyborStrony() override;

  // Asks; the page chosen (from 0), or -1 for none.
  static int Wybierz(QWidget* wlasciciel, const QString& plik, int stron, TJezyk jezyk);

  int Wybrana() const;
  // How many pages show their picture so far.
  int Pokazane() const { return FPokazane; }
  // The failure of the pictures' helper, as shown (empty when none).
  QString Blad() const;

 private:
  void PoMiniaturze(int strona, const QImage& miniatura);
  void PoKoncu(const QString& blad);
  void PoZaznaczeniu();

  QListWidget* FLista = nullptr;
  QLabel* FBlad = nullptr;
  QPushButton* FOtworz = nullptr;
  std::unique_ptr<TMiniaturyPDF> FMiniatury;
  TJezyk FJezyk;
  int FPokazane = 0;
};
