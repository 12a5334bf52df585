#include "PlikDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <memory>

#include "Pamiec.h"
#include "PasekBoczny.h"
#include "PlikiObrazow.h"
#include "PodgladPliku.h"
#include "Pulpit.h"
#include "Pomoc.h"
#include "PytanieZObrazkami.h"
#include "SiatkaMiniatur.h"
#include "WolnaNazwa.h"

namespace {

// Qt's dialog, with the program's own question before an existing file is replaced.
class TOknoPlikow : public QFileDialog {
 public:
  TOknoPlikow(QWidget* wlasciciel, const TOpenDialog& wlasny) : QFileDialog(wlasciciel), FWlasny(wlasny) {}

  void accept() override {
    if (acceptMode() == AcceptSave) {
      // As Qt would save it: the default suffix added to a name typed without one.
      const QString plik = selectedFiles().value(0);
      const QFileInfo info(plik);
      if (!plik.isEmpty() && info.exists() && !info.isDir() &&
          !TOpenDialog::PytanieOZastapienie(FWlasny, this, plik))
        return;
    }
    QFileDialog::accept();
  }

 private:
  const TOpenDialog& FWlasny;
};

// ".png" from "*.png" (the first pattern of a type).
QString RozszerzenieTypu(const QString& wzorce) {
  const QString pierwszy = wzorce.section(QLatin1Char(';'), 0, 0);
  return pierwszy.startsWith(QLatin1Char('*')) ? pierwszy.mid(1) : QString();
}

QString NazwaWolnaW(const QString& folder, const QString& podstawa, const QString& rozszerzenie) {
  std::vector<std::string> nazwy;
  const QStringList lista =
      QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  nazwy.reserve(static_cast<std::size_t>(lista.size()));
  for (const QString& n : lista) nazwy.push_back(n.toStdString());
  return QString::fromStdString(WolnaNazwa(podstawa.toStdString(), rozszerzenie.toStdString(), nazwy));
}

}  // namespace

TOpenDialog::TPytanieOZastapienie TOpenDialog::PytanieOZastapienie = TOpenDialog::ZapytajOZastapienie;

bool TOpenDialog::ZapytajOZastapienie(const TOpenDialog& dialog, QWidget* nad, const QString& plik) {
  const TTekstyZastapienia& t = dialog.Zastapienie;
  // The file's picture as the open command would read it; a file of another kind under a
  // picture's name still shows, read by the other reader.
  QImage obecny = TPodgladPliku::CzytajObraz(plik);
  for (auto czytnik : {WczytajBMP, WczytajPNG}) {
    if (!obecny.isNull()) break;
    try {
      obecny = czytnik(plik).Piksele;
    } catch (...) {
      // Not a picture of this kind: the frame stays empty, the question is asked all the same.
    }
  }
  TPytanieZObrazkami pytanie(nad, t.Tytul, t.Pytanie.arg(QFileInfo(plik).fileName()),
                             {{obecny, t.WPliku}, {dialog.Obraz, t.Nowy}}, t.Tak, t.Nie, false);
  return pytanie.Zapytaj();
}

void TOpenDialog::RozbierzFiltr(const QString& filtr, QStringList& nazwy, QStringList& wzorce) {
  // Where PDF pages cannot be opened, the dialog does not list them.
  RozbierzFiltr(filtr, nazwy, wzorce, Pulpit::StronyPDF());
}

void TOpenDialog::RozbierzFiltr(const QString& filtr, QStringList& nazwy, QStringList& wzorce, bool pdf) {
  nazwy.clear();
  wzorce.clear();
  const QStringList czesci = filtr.split(QLatin1Char('|'));
  for (int i = 0; i + 1 < czesci.size(); i += 2) {
    QString nazwa = czesci[i];
    QStringList typy = czesci[i + 1].split(QLatin1Char(';'));
    if (!pdf) {
      typy.removeIf([](const QString& t) { return t.compare(QLatin1String("*.pdf"), Qt::CaseInsensitive) == 0; });
      if (typy.isEmpty()) continue;
      nazwa.remove(QLatin1String(", *.pdf"));
    }
    nazwy << nazwa;
    wzorce << typy.join(QLatin1Char(';'));
  }
}

bool FolderZapisywalny(const QString& folder) {
  const QFileInfo info(folder);
  return info.isDir() && info.isWritable();
}

QString FolderObrazowUzytkownika() {
  const QString obrazy = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  return !obrazy.isEmpty() && QFileInfo(obrazy).isDir() ? obrazy : QDir::homePath();
}

QString FolderObrazkowDziecka() {
  QString obrazy = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (obrazy.isEmpty()) obrazy = QDir::homePath();
  return QDir::cleanPath(obrazy + QStringLiteral("/Pastelundia"));
}

TSprawdzanieFolderu TOpenDialog::SprawdzanieZapisu = FolderZapisywalny;

QString TOpenDialog::FolderDoZapisu(const QString& folder) {
  return SprawdzanieZapisu(folder) ? folder : FolderObrazowUzytkownika();
}

QString TOpenDialog::FolderZapisu() const {
  if (!FileName.isEmpty()) return FolderDoZapisu(QFileInfo(FileName).absolutePath());
  // The child's pictures get a home of their own the first time a save is asked for; should it
  // fail (a read-only home), the rule for unwritable folders picks another.
  const QString dziecka = FolderObrazkowDziecka();
  QDir().mkpath(dziecka);
  return FolderDoZapisu(dziecka);
}

TOpenDialog::TOpenDialog(QWidget* wlasciciel) : QObject(wlasciciel), FWlasciciel(wlasciciel) {}

TOpenDialog::~TOpenDialog() = default;

bool TOpenDialog::Execute() {
  auto dialog = std::make_unique<TOknoPlikow>(FWlasciciel, *this);
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  // The list shows our names only; Qt matches the patterns given in the trailing parentheses.
  dialog->setOption(QFileDialog::HideNameFilterDetails);
  dialog->setAcceptMode(Zapis() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(!Zapis() && (Options & ofFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog->setOption(QFileDialog::DontConfirmOverwrite, !(Options & ofOverwritePrompt));
  dialog->setSizeGripEnabled(Options & ofEnableSizing);
  dialog->setDefaultSuffix(DefaultExt);
  // The grid's model goes in before the folder and the file are chosen, which its views then show.
  if (!Zapis()) PokazSiatkeMiniatur(dialog.get(), PodpowiedzSiatki);
  if (!Title.isEmpty()) dialog->setWindowTitle(Title);

  QStringList nazwy, wzorce, filtryQt;
  RozbierzFiltr(Filter, nazwy, wzorce);
  for (qsizetype i = 0; i < nazwy.size(); ++i)
    filtryQt << nazwy[i] + QStringLiteral(" (") + QString(wzorce[i]).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                    QLatin1Char(')');
  if (!filtryQt.isEmpty()) {
    dialog->setNameFilters(filtryQt);
    dialog->selectNameFilter(filtryQt.value(FilterIndex - 1, filtryQt.first()));
  }
  // The folder the dialog opens in: the last file's, else where Qt's dialogs were last; a save's
  // as FolderZapisu says.
  const QFileInfo plik(FileName);
  const QString folder = Zapis()            ? FolderZapisu()
                         : FileName.isEmpty() ? dialog->directory().absolutePath()
                                              : plik.absolutePath();
  if (!FileName.isEmpty() || folder != dialog->directory().absolutePath()) dialog->setDirectory(folder);
  // A save offers a name no file has yet, so Enter never replaces a picture; the last name is
  // not offered again.
  if (Zapis() && !NazwaPodstawowa.isEmpty())
    dialog->selectFile(NazwaWolnaW(folder, NazwaPodstawowa, RozszerzenieTypu(wzorce.value(FilterIndex - 1))));
  else if (!FileName.isEmpty())
    dialog->selectFile(plik.fileName());

  // The colouring pages shipped with the program and the child's own pictures, one click away in
  // the side bar (the pages not in the save dialog's: an installed program's folder is no place to
  // save in). Qt carries the side bar from one dialog to the next, so it is set each time, and
  // after the folder is chosen, which makes the child's folder at the first save.
  const QString strony = QFileInfo(FolderDanych() + QStringLiteral("Obrazki")).absoluteFilePath();
  QList<TMiejscePaska> miejsca;
  if (!Zapis()) miejsca << TMiejscePaska{strony, NazwaStron, QIcon(QPixmap(QStringLiteral(":/Kolorowanki.xpm")))};
  miejsca << TMiejscePaska{FolderObrazkowDziecka(), NazwaFolderuDziecka, QIcon(QPixmap(QStringLiteral(":/MojeObrazki.xpm")))};
  UstawPasekBoczny(dialog.get(), miejsca, Zapis() ? QStringList{QDir::cleanPath(strony)} : QStringList{});
  OznaczPrzyciski(dialog.get());

  // Pages by their picture: a grid of thumbnails first, and the one under the cursor larger beside it.
  if (!Zapis()) {
    if (auto* siatka = qobject_cast<QGridLayout*>(dialog->layout())) {
      auto* podglad = new TPodgladPliku(dialog.get());
      siatka->addWidget(podglad, 1, siatka->columnCount(), Qt::AlignTop);
      QObject::connect(dialog.get(), &QFileDialog::currentChanged, podglad, &TPodgladPliku::Pokaz);
    }
    // Room for three thumbnails in a row beside the side bar and the preview, within the screen.
    QSize rozmiar(dialog->sizeHint().expandedTo(QSize(1040, 680)));
    if (const QScreen* ekran = FWlasciciel ? FWlasciciel->screen() : nullptr)
      rozmiar = rozmiar.boundedTo(ekran->availableGeometry().size() * 17 / 20);
    dialog->resize(rozmiar);
  }

  FDialog = dialog.get();
  const bool potwierdzony = dialog->exec() == QDialog::Accepted;
  FDialog = nullptr;
  if (potwierdzony) {
    FileName = dialog->selectedFiles().value(0);
    // Qt names the chosen type by its shown name when the patterns are hidden.
    const QString wybrany = dialog->selectedNameFilter();
    for (int i = 0; i < filtryQt.size(); ++i)
      if (filtryQt[i] == wybrany || nazwy[i] == wybrany) {
        FilterIndex = i + 1;
        break;
      }
  }
  dialog.reset();
  OddajWolnaPamiec();
  return potwierdzony;
}
