// The system's parts speak the system's language: Qt's file and colour dialogs through Qt's own
// translations, our font dialog through its own texts; and the open dialog's side bar reaches the
// colouring pages beside the program.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLibraryInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

#include "Aplikacja.h"
#include "DialogCzcionki.h"
#include "DialogKoloru.h"
#include "Glowny.h"
#include "Okienkowy.h"
#include "Pomoc.h"
#include "Srodowisko.h"
#include "wspolne/Modalne.h"
#include "wspolne/PominPozaCI.h"

using Glowny::Glowna;

namespace {

// Runs the action on the next modal window of type T, then closes it with reject().
template <class T>
void NaModalnymIZamknij(std::function<void(T*)> akcja) {
  NaModalnym<T>([akcja](T* okno) { akcja(okno); okno->reject(); }, 10000);
}

// What a file dialog showed: its title, the three labels, the two buttons, the side bar.
struct TDialogPliku {
  QString Tytul, Szukaj, Nazwa, Typ, Potwierdz, Anuluj;
  QList<QUrl> Pasek;
};

TDialogPliku Odczytaj(QFileDialog* d) {
  TDialogPliku w;
  w.Tytul = d->windowTitle();
  const auto etykieta = [d](const char* nazwa) {
    auto* l = d->findChild<QLabel*>(QString::fromLatin1(nazwa));
    return l ? l->text() : QStringLiteral("<none>");
  };
  w.Szukaj = etykieta("lookInLabel");
  w.Nazwa = etykieta("fileNameLabel");
  w.Typ = etykieta("fileTypeLabel");
  if (auto* przyciski = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))) {
    const auto rola = d->acceptMode() == QFileDialog::AcceptOpen ? QDialogButtonBox::Open : QDialogButtonBox::Save;
    if (auto* p = przyciski->button(rola)) w.Potwierdz = p->text();
    if (auto* p = przyciski->button(QDialogButtonBox::Cancel)) w.Anuluj = p->text();
  }
  w.Pasek = d->sidebarUrls();
  return w;
}

// Every text a dialog shows in labels, group titles, check boxes and buttons.
QStringList Napisy(QWidget* okno) {
  QStringList napisy{okno->windowTitle()};
  for (auto* l : okno->findChildren<QLabel*>())
    if (!l->text().isEmpty()) napisy << l->text();
  for (auto* g : okno->findChildren<QGroupBox*>()) napisy << g->title();
  for (auto* b : okno->findChildren<QAbstractButton*>())
    if (!b->text().isEmpty()) napisy << b->text();
  return napisy;
}

struct TJezykDialogow {
  const char* lokal;
  // The open and the save dialog: title, "look in", "file name", "file type", confirm, cancel.
  const char* otworz[6];
  const char* zapisz[6];
  // The colour dialog: title, basic colours, custom colours, add to custom colours, hue, OK, cancel.
  const char* kolor[7];
  // The font dialog: title, three column labels, the effects, sample and script groups and labels,
  // the four styles, first and last colour, the first two scripts, OK and cancel.
  const char* czcionka[19];
};

const TJezykDialogow Jezyki[] = {
    {"pl_PL.UTF-8",
     {"Otwórz", "Szukaj w:", "Nazwa &pliku:", "Pliki rodzaju:", "&Otwórz", "Anuluj"},
     {"Zachowaj jako", "Szukaj w:", "Nazwa &pliku:", "Pliki rodzaju:", "&Zachowaj", "Anuluj"},
     {"Wybierz kolor", "&Kolory podstawowe", "Wła&sne kolory", "&Dodaj do własnych kolorów", "&Barwa:", "OK",
      "Anuluj"},
     {"Czcionka", "Czcionka:", "Styl czcionki:", "Rozmiar:", "Efekty", "Przekreślenie", "Podkreślenie", "Kolor:",
      "Przykład", "Skrypt:", "Zwykły", "Kursywa", "Pogrubiony", "Pogrubiona kursywa", "Czarny", "Biały", "Zachodni",
      "Środkowoeuropejski", "Anuluj"}},
    {"en_GB.UTF-8",
     {"Open", "Look in:", "File &name:", "Files of type:", "&Open", "Cancel"},
     {"Save As", "Look in:", "File &name:", "Files of type:", "&Save", "Cancel"},
     {"Select Color", "&Basic colors", "&Custom colors", "&Add to Custom Colors", "Hu&e:", "OK", "Cancel"},
     {"Font", "Font:", "Font style:", "Size:", "Effects", "Strikeout", "Underline", "Color:", "Sample", "Script:",
      "Regular", "Italic", "Bold", "Bold Italic", "Black", "White", "Western", "Central European", "Cancel"}},
    {"it_IT.UTF-8",
     {"Apri", "Cerca in:", "&Nome del file:", "File di tipo:", "&Apri", "Annulla"},
     {"Salva come", "Cerca in:", "&Nome del file:", "File di tipo:", "&Salva", "Annulla"},
     {"Seleziona colore", "Colori di &base", "&Colori personalizzati", "&Aggiungi ai colori personalizzati",
      "Tint&a:", "OK", "Annulla"},
     {"Carattere", "Carattere:", "Stile:", "Dimensione:", "Effetti", "Barrato", "Sottolineato", "Colore:", "Esempio",
      "Alfabeto:", "Normale", "Corsivo", "Grassetto", "Grassetto corsivo", "Nero", "Bianco", "Occidentale",
      "Europa centrale", "Annulla"}},
    // Another language: Qt's parts in it, the program's own texts (the font dialog's too) in English.
    {"de_DE.UTF-8",
     {"Öffnen", "Suchen in:", "Datei&name:", "Dateien des Typs:", "&Öffnen", "Abbrechen"},
     {"Speichern unter", "Suchen in:", "Datei&name:", "Dateien des Typs:", "S&peichern", "Abbrechen"},
     {"Farbauswahl", "Grundfar&ben", "&Benutzerdefinierte Farben", "Zu benutzerdefinierten Farben &hinzufügen",
      "Farb&ton:", "OK", "Abbrechen"},
     {"Font", "Font:", "Font style:", "Size:", "Effects", "Strikeout", "Underline", "Color:", "Sample", "Script:",
      "Regular", "Italic", "Bold", "Bold Italic", "Black", "White", "Western", "Central European", "Abbrechen"}},
};

void PrintTo(const TJezykDialogow& j, std::ostream* os) { *os << j.lokal; }

bool TlumaczeniaQtSa() {
  return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_pl.qm"));
}

QStringList Lista(const char* const* teksty, int ile) {
  QStringList lista;
  for (int i = 0; i < ile; ++i) lista << QString::fromUtf8(teksty[i]);
  return lista;
}

class Tlumaczenia : public OknaProgramu, public ::testing::WithParamInterface<TJezykDialogow> {
 protected:
  QByteArray Lokal() const override { return GetParam().lokal; }
  void SetUp() override {
    if (!TlumaczeniaQtSa()) POMIN_POZA_CI("Qt's translations are not installed (qt6-translations-l10n)");
    // The pages beside the program, as the program's folder holds them. The folder stays: the
    // cases run as processes of their own, side by side, and one must not take it from another.
    FStrony = FolderProgramu() + QStringLiteral("Obrazki");
    ASSERT_TRUE(QDir().mkpath(FStrony));
    OknaProgramu::SetUp();
  }
  QString FStrony;
};

TEST_P(Tlumaczenia, DialogiPlikowKoloruICzcionki) {
  const TJezykDialogow& j = GetParam();
  TDialogPliku otworz, zapisz;
  // The save dialog comes only for a picture with something in it.
  TBitmapa obraz;
  obraz.Piksele = QImage(4, 3, QImage::Format_RGB32);
  obraz.Piksele.fill(Qt::white);
  Okienkowy::Okienko->PrzyjmijObraz(obraz);
  NaModalnymIZamknij<QFileDialog>([&](QFileDialog* d) { otworz = Odczytaj(d); });
  Chronione([] { Glowna->OtworzClick(); });
  NaModalnymIZamknij<QFileDialog>([&](QFileDialog* d) { zapisz = Odczytaj(d); });
  Chronione([] { Glowna->ZapiszClick(); });
  EXPECT_EQ((QStringList{otworz.Tytul, otworz.Szukaj, otworz.Nazwa, otworz.Typ, otworz.Potwierdz, otworz.Anuluj}),
            Lista(j.otworz, 6));
  EXPECT_EQ((QStringList{zapisz.Tytul, zapisz.Szukaj, zapisz.Nazwa, zapisz.Typ, zapisz.Potwierdz, zapisz.Anuluj}),
            Lista(j.zapisz, 6));
  // The side bar of the open dialog leads to the pages; the save dialog's does not.
  const QUrl strony = QUrl::fromLocalFile(QFileInfo(FStrony).absoluteFilePath());
  EXPECT_EQ(otworz.Pasek.count(strony), 1) << "side bar without Obrazki, or with it twice";
  EXPECT_GE(otworz.Pasek.size(), 2) << "the usual places are gone";
  EXPECT_FALSE(zapisz.Pasek.contains(strony));
  NaModalnymIZamknij<QFileDialog>([&](QFileDialog* d) { otworz = Odczytaj(d); });
  Chronione([] { Glowna->OtworzClick(); });
  EXPECT_EQ(otworz.Pasek.count(strony), 1) << "the second open dialog";

  QStringList kolor;
  NaModalnymIZamknij<QColorDialog>([&](QColorDialog* d) { kolor = Napisy(d); });
  TDialogKoloru dialogKoloru;
  EXPECT_FALSE(dialogKoloru.Execute(Glowna));
  for (const QString& tekst : Lista(j.kolor, 7)) EXPECT_TRUE(kolor.contains(tekst)) << tekst.toStdString();

  TDialogCzcionki czcionka(Glowna, Glowny::Jezyk);
  QStringList widoczne = Napisy(&czcionka);
  for (int i = 0; i < czcionka.Style->count(); ++i) widoczne << czcionka.Style->item(i)->text();
  widoczne << czcionka.Kolor->itemText(0) << czcionka.Kolor->itemText(15);
  czcionka.EdycjaKroju->setText(QStringLiteral("DejaVu Sans"));
  NaModalnymIZamknij<TDialogCzcionki>([&](TDialogCzcionki* d) {
    for (int i = 0; i < d->Skrypt->count(); ++i) widoczne << d->Skrypt->itemText(i);
  });
  czcionka.Czcionka.Nazwa = QStringLiteral("DejaVu Sans");
  czcionka.Czcionka.ZestawZnakow = 238;
  EXPECT_FALSE(czcionka.Wykonaj());
  for (const QString& tekst : Lista(j.czcionka, 19)) EXPECT_TRUE(widoczne.contains(tekst)) << tekst.toStdString();
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Jezyki, Tlumaczenia, ::testing::ValuesIn(Jezyki),
                         [](const auto& parametr) { return std::string(parametr.param.lokal).substr(0, 2); });

// Without Qt's translation for the language, the program still builds its windows, in English.
TEST(TlumaczenieQt, BrakTlumaczeniaNicNiePsuje) {
  qputenv("LC_ALL", "C.UTF-8");
  EXPECT_FALSE(ZaladujTlumaczenieQt()) << "no language named: nothing to load";
  qputenv("LC_ALL", "xx_YY.UTF-8");
  EXPECT_FALSE(ZaladujTlumaczenieQt());
  EXPECT_EQ(QFileDialog::tr("Look in:"), "Look in:");
  if (TlumaczeniaQtSa()) {
    qputenv("LC_ALL", "pl_PL.UTF-8");
    EXPECT_TRUE(ZaladujTlumaczenieQt());
    EXPECT_EQ(QFileDialog::tr("Look in:"), "Szukaj w:");
    // Loading another replaces it, and removing it leaves Qt's own English.
    qputenv("LC_ALL", "it_IT.UTF-8");
    EXPECT_TRUE(ZaladujTlumaczenieQt());
    EXPECT_EQ(QFileDialog::tr("Look in:"), "Cerca in:");
    UsunTlumaczenieQt();
    EXPECT_EQ(QFileDialog::tr("Look in:"), "Look in:");
  }
  qunsetenv("LC_ALL");
}

}  // namespace
