/*
 * Lets the user pick a font in a modal dialog that starts from Czcionka and writes the choice back
 * only when the dialog is accepted. Pokaz loads the font into the controls, the handlers keep the
 * edit fields, lists and scripts in step, and Wybrana reads the controls back for both the sample
 * and the result. They share FWypelnianie: while it is set, changes the code makes to the controls
 * neither redraw the sample nor count as the user's.
 */
#include "DialogCzcionki.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "ErrorBox.h"
#include "KoloryQt.h"
#include "Teksty.h"

// The order must match the colour names in the texts, because the constructor pairs the two by
// index.
const TColor TDialogCzcionki::Kolory[16] = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                            0x808000, 0x808080, 0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF,
                                            0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

namespace {

// The scripts' character-set bytes, in the order of the texts' script names.
const std::uint8_t ZestawySkryptow[16] = {0, 238, 204, 161, 162, 186, 163, 177, 178, 222, 128, 129, 134, 136, 2, 255};

QString T(const std::string& tekst) { return QString::fromStdString(tekst); }

// Sizes offered in the list; another one can still be typed in the edit field.
const int RozmiaryListy[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

QIcon Probka(TColor kolor) {
  QPixmap probka(24, 12);
  probka.fill(KolorQt(kolor));
  return QIcon(probka);
}

// Matches the whole text without regard to case. With no match the list is left without a current
// row, so it never points at an entry other than the one asked for.
void Zaznacz(QListWidget* lista, const QString& tekst) {
  const auto znalezione = lista->findItems(tekst, Qt::MatchFixedString);
  lista->setCurrentItem(znalezione.isEmpty() ? nullptr : znalezione.first());
  if (!znalezione.isEmpty()) lista->scrollToItem(znalezione.first());
}

}  // namespace

// Builds and connects the controls only; the font's values arrive in Pokaz. FTeksty is kept as a
// pointer and read again on later fills, so the texts must outlive the dialog.
TDialogCzcionki::TDialogCzcionki(QWidget* wlasciciel, TJezyk jezyk)
    : QDialog(wlasciciel), FTeksty(&Teksty(jezyk).Czcionka) {
  const TTekstyCzcionki& t = *FTeksty;
  setWindowTitle(T(t.Tytul));
  auto* siatka = new QGridLayout(this);
  siatka->addWidget(new QLabel(T(t.Czcionka), this), 0, 0);
  siatka->addWidget(new QLabel(T(t.Styl), this), 0, 1);
  siatka->addWidget(new QLabel(T(t.Rozmiar), this), 0, 2);
  EdycjaKroju = new QLineEdit(this);
  Kroje = new QListWidget(this);
  Kroje->addItems(QFontDatabase::families());
  Style = new QListWidget(this);
  // The row number carries the style: 0 plain, 1 italic, 2 bold, 3 bold italic. The texts must
  // keep this order, since Pokaz and Wybrana calculate with it.
  for (const std::string& styl : t.Style) Style->addItem(T(styl));
  EdycjaRozmiaru = new QLineEdit(this);
  EdycjaRozmiaru->setValidator(new QIntValidator(1, 1000000, EdycjaRozmiaru));
  Rozmiary = new QListWidget(this);
  for (int r : RozmiaryListy) Rozmiary->addItem(QString::number(r));
  siatka->addWidget(EdycjaKroju, 1, 0);
  siatka->addWidget(Kroje, 2, 0);
  siatka->addWidget(Style, 1, 1, 2, 1);
  siatka->addWidget(EdycjaRozmiaru, 1, 2);
  siatka->addWidget(Rozmiary, 2, 2);
  siatka->setColumnStretch(0, 3);

  auto* efekty = new QGroupBox(T(t.Efekty), this);
  auto* ukladEfektow = new QVBoxLayout(efekty);
  Przekreslenie = new QCheckBox(T(t.Przekreslenie), efekty);
  Podkreslenie = new QCheckBox(T(t.Podkreslenie), efekty);
  Kolor = new QComboBox(efekty);
  for (int i = 0; i < 16; ++i) Kolor->addItem(Probka(Kolory[i]), T(t.Kolory[i]), Kolory[i]);
  ukladEfektow->addWidget(Przekreslenie);
  ukladEfektow->addWidget(Podkreslenie);
  ukladEfektow->addWidget(new QLabel(T(t.Kolor), efekty));
  ukladEfektow->addWidget(Kolor);
  siatka->addWidget(efekty, 3, 0);

  auto* probka = new QGroupBox(T(t.Przyklad), this);
  auto* ukladProbki = new QVBoxLayout(probka);
  Przyklad = new QLabel(QStringLiteral("AaBbYyZz"), probka);
  Przyklad->setAlignment(Qt::AlignCenter);
  Przyklad->setMinimumSize(180, 60);
  Przyklad->setAutoFillBackground(true);
  ukladProbki->addWidget(Przyklad);
  ukladProbki->addWidget(new QLabel(T(t.Skrypt), probka));
  Skrypt = new QComboBox(probka);
  ukladProbki->addWidget(Skrypt);
  siatka->addWidget(probka, 3, 1, 1, 2);

  auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  siatka->addWidget(przyciski, 4, 0, 1, 3);

  connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(Kroje, &QListWidget::currentTextChanged, this, Obsluga(this, &TDialogCzcionki::KrojWybrany));
  // textEdited fires for typing but not for setText, so a face copied here from the list does not
  // come back as a typed one.
  connect(EdycjaKroju, &QLineEdit::textEdited, this, Obsluga(this, &TDialogCzcionki::KrojWpisany));
  connect(Rozmiary, &QListWidget::currentTextChanged, this, Obsluga(this, &TDialogCzcionki::RozmiarWybrany));
  connect(Style, &QListWidget::currentRowChanged, this, Obsluga(this, &TDialogCzcionki::OdswiezPrzyklad));
  connect(EdycjaRozmiaru, &QLineEdit::textEdited, this, Obsluga(this, &TDialogCzcionki::OdswiezPrzyklad));
  connect(Przekreslenie, &QCheckBox::toggled, this, Obsluga(this, &TDialogCzcionki::OdswiezPrzyklad));
  connect(Podkreslenie, &QCheckBox::toggled, this, Obsluga(this, &TDialogCzcionki::OdswiezPrzyklad));
  connect(Kolor, &QComboBox::currentIndexChanged, this, Obsluga(this, &TDialogCzcionki::KolorZmieniony));
  connect(Skrypt, &QComboBox::currentIndexChanged, this, Obsluga(this, &TDialogCzcionki::SkryptZmieniony));
}

// Czcionka is both the starting value and the result; after a cancel it still holds the starting
// font.
bool TDialogCzcionki::Wykonaj() {
  Pokaz();
  if (exec() != QDialog::Accepted) return false;
  Czcionka = Wybrana();
  return true;
}

// Shows the starting font; nothing here counts as the user's change.
void TDialogCzcionki::Pokaz() {
  FWypelnianie = true;
  FZmienionoSkrypt = FZmienionoKolor = false;
  // A face that is not installed shows the face that stands in for it selected in the list.
  const QString rodzina = QFontDatabase::families().contains(Czcionka.Nazwa, Qt::CaseInsensitive)
                              ? Czcionka.Nazwa
                              : QFontInfo(Czcionka.Qt()).family();
  Zaznacz(Kroje, rodzina);
  EdycjaKroju->setText(Czcionka.Nazwa);
  Style->setCurrentRow((Czcionka.Pogrubienie ? 2 : 0) + (Czcionka.Pochylenie ? 1 : 0));
  EdycjaRozmiaru->setText(QString::number(Czcionka.Rozmiar()));
  // A size missing from the list, such as 13, stays in the edit field and leaves no row selected.
  Zaznacz(Rozmiary, EdycjaRozmiaru->text());
  Przekreslenie->setChecked(Czcionka.Przekreslenie);
  Podkreslenie->setChecked(Czcionka.Podkreslenie);
  // A colour outside the list is shown as a 17th entry of its own.
  while (Kolor->count() > 16) Kolor->removeItem(16);
  int indeks = Kolor->findData(Czcionka.Kolor);
  if (indeks < 0) {
    Kolor->addItem(Probka(Czcionka.Kolor), T(FTeksty->Wlasny), Czcionka.Kolor);
    // The loop above left exactly 16 entries, so the one just added has index 16.
    indeks = 16;
  }
  Kolor->setCurrentIndex(indeks);
  // Must follow the setting of EdycjaKroju, whose text decides which scripts are listed.
  WypelnijSkrypty(Czcionka.ZestawZnakow);
  FWypelnianie = false;
  // Redrawn once here, after the guard is lifted; under it the call would return at once.
  OdswiezPrzyklad();
  EdycjaKroju->setFocus();
}

// Refills the scripts for the face in the edit field and selects zestawZnakow, or the first script
// when the face lacks it. The guard's earlier value is restored rather than cleared, because Pokaz
// calls this in the middle of its own filling.
void TDialogCzcionki::WypelnijSkrypty(std::uint8_t zestawZnakow) {
  const bool bylo = FWypelnianie;
  FWypelnianie = true;
  Skrypt->clear();
  for (const TSkrypt& s : SkryptyKroju(EdycjaKroju->text())) {
    const auto* znany = std::find(std::begin(ZestawySkryptow), std::end(ZestawySkryptow), s.ZestawZnakow);
    // The position in ZestawySkryptow is also the index of the translated name: 238 stands at
    // position 1 and takes Skrypty[1]. A set not listed there shows its own name.
    const QString nazwa = znany != std::end(ZestawySkryptow) ? T(FTeksty->Skrypty[znany - std::begin(ZestawySkryptow)])
                                                             : QString::fromLatin1(s.Nazwa);
    Skrypt->addItem(nazwa, s.ZestawZnakow);
  }
  const int indeks = Skrypt->findData(zestawZnakow);
  Skrypt->setCurrentIndex(indeks < 0 ? 0 : indeks);
  FWypelnianie = bylo;
}

void TDialogCzcionki::KrojWybrany() {
  if (FWypelnianie || !Kroje->currentItem()) return;
  EdycjaKroju->setText(Kroje->currentItem()->text());
  // The new face offers its own scripts; the one shown stays when the face has it.
  WypelnijSkrypty(static_cast<std::uint8_t>(Skrypt->currentData().toUInt()));
  OdswiezPrzyklad();
}

// The guard keeps KrojWybrany out while the list follows the typing; otherwise a match differing
// only in case would overwrite the text being typed.
void TDialogCzcionki::KrojWpisany() {
  const bool bylo = FWypelnianie;
  FWypelnianie = true;
  Zaznacz(Kroje, EdycjaKroju->text());
  FWypelnianie = bylo;
  WypelnijSkrypty(static_cast<std::uint8_t>(Skrypt->currentData().toUInt()));
  OdswiezPrzyklad();
}

void TDialogCzcionki::RozmiarWybrany() {
  if (FWypelnianie || !Rozmiary->currentItem()) return;
  EdycjaRozmiaru->setText(Rozmiary->currentItem()->text());
  OdswiezPrzyklad();
}

// Starts from a copy of Czcionka, so whatever has no control here, or holds no usable entry, keeps
// its value.
TCzcionka TDialogCzcionki::Wybrana() const {
  TCzcionka c = Czcionka;
  if (!EdycjaKroju->text().trimmed().isEmpty()) c.Nazwa = EdycjaKroju->text().trimmed();
  bool liczba = false;
  const int rozmiar = EdycjaRozmiaru->text().toInt(&liczba);
  // An unchanged number is not written back, so the font's stored size stays exactly as it came.
  if (liczba && rozmiar != c.Rozmiar()) c.UstawRozmiar(rozmiar);
  // No selected row (-1) counts as plain. Row 3 gives bold, as 3 >= 2, and italic, as 3 % 2 is 1.
  const int styl = std::max(Style->currentRow(), 0);
  c.Pogrubienie = styl >= 2;  // weight 700, above 400
  c.Pochylenie = styl % 2 == 1;
  c.Podkreslenie = Podkreslenie->isChecked();
  c.Przekreslenie = Przekreslenie->isChecked();
  c.Kolor = static_cast<TColor>(Kolor->currentData().toUInt());
  c.ZestawZnakow = static_cast<std::uint8_t>(Skrypt->currentData().toUInt());
  return c;
}

// Only what the user does counts as a change of the two lists.
void TDialogCzcionki::KolorZmieniony() {
  if (!FWypelnianie) FZmienionoKolor = true;
  OdswiezPrzyklad();
}

// Refilling the list runs under the guard, so falling back to a face's first script does not set
// the flag.
void TDialogCzcionki::SkryptZmieniony() {
  if (!FWypelnianie) FZmienionoSkrypt = true;
}

void TDialogCzcionki::OdswiezPrzyklad() {
  if (FWypelnianie) return;
  const TCzcionka c = Wybrana();
  QFont font = c.Qt();
  // The cap is for the sample alone: a font 200 pixels high is drawn at 48, while Wykonaj takes
  // the full size from Wybrana.
  font.setPixelSize(std::min(font.pixelSize(), 48));
  Przyklad->setFont(font);
  QPalette paleta = Przyklad->palette();
  paleta.setColor(QPalette::WindowText, KolorQt(c.Kolor));
  Przyklad->setPalette(paleta);
}
