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
#include "PodgladPliku.h"
#include "Pomoc.h"
#include "SiatkaMiniatur.h"

void TOpenDialog::RozbierzFiltr(const QString& filtr, QStringList& nazwy, QStringList& wzorce) {
  nazwy.clear();
  wzorce.clear();
  const QStringList czesci = filtr.split(QLatin1Char('|'));
  for (int i = 0; i + 1 < czesci.size(); i += 2) {
    nazwy << czesci[i];
    wzorce << czesci[i + 1];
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

TOpenDialog::TOpenDialog(QWidget* wlasciciel) : QObject(wlasciciel), FWlasciciel(wlasciciel) {}

TOpenDialog::~TOpenDialog() = default;

bool TOpenDialog::Execute() {
  auto dialog = std::make_unique<QFileDialog>(FWlasciciel);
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
  // The colouring pages shipped with the program and the child's own pictures, one click away in
  // the side bar (the pages not in the save dialog's: an installed program's folder is no place to
  // save in). Qt carries the side bar from one dialog to the next, so it is set each time.
  const QString strony = QFileInfo(FolderDanych() + QStringLiteral("Obrazki")).absoluteFilePath();
  QList<TMiejscePaska> miejsca;
  if (!Zapis()) miejsca << TMiejscePaska{strony, NazwaStron, QIcon(QPixmap(QStringLiteral(":/Kolorowanki.xpm")))};
  miejsca << TMiejscePaska{FolderObrazkowDziecka(), NazwaFolderuDziecka, QIcon(QPixmap(QStringLiteral(":/MojeObrazki.xpm")))};
  UstawPasekBoczny(dialog.get(), miejsca, Zapis() ? QStringList{QDir::cleanPath(strony)} : QStringList{});
  OznaczPrzyciski(dialog.get());

  QStringList nazwy, wzorce, filtryQt;
  RozbierzFiltr(Filter, nazwy, wzorce);
  for (qsizetype i = 0; i < nazwy.size(); ++i)
    filtryQt << nazwy[i] + QStringLiteral(" (") + QString(wzorce[i]).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                    QLatin1Char(')');
  if (!filtryQt.isEmpty()) {
    dialog->setNameFilters(filtryQt);
    dialog->selectNameFilter(filtryQt.value(FilterIndex - 1, filtryQt.first()));
  }
  // The folder the dialog opens in: the last file's, else where Qt's dialogs were last. A save
  // that starts where this user cannot write (the shipped pages' folder) could only fail.
  const QFileInfo plik(FileName);
  QString folder = FileName.isEmpty() ? dialog->directory().absolutePath() : plik.absolutePath();
  if (Zapis()) folder = FolderDoZapisu(folder);
  if (!FileName.isEmpty() || folder != dialog->directory().absolutePath()) dialog->setDirectory(folder);
  if (!FileName.isEmpty()) dialog->selectFile(plik.fileName());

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
      rozmiar = rozmiar.boundedTo(ekran->availableGeometry().size() * 9 / 10);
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
