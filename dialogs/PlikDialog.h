// File dialogs with the classic toolkit's properties: a "Name|pattern|Name|pattern" filter, a 1-based
// filter index and a file name that both survive from one use to the next, a default extension
// appended to a name typed without one, and Execute() that is true when the user confirmed.
// Qt's own (non-native) dialog is used so that it behaves the same on every desktop.
#pragma once
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

enum TOpenOption : unsigned {
  ofOverwritePrompt = 1u << 0,
  ofHideReadOnly = 1u << 1,
  ofPathMustExist = 1u << 2,
  ofFileMustExist = 1u << 3,
  ofEnableSizing = 1u << 4,
};
using TOpenOptions = unsigned;

// Whether this user can create files in the folder.
bool FolderZapisywalny(const QString& folder);
using TSprawdzanieFolderu = bool (*)(const QString& folder);

// The user's pictures folder; the home folder when there is none.
QString FolderObrazowUzytkownika();

// The child's own pictures: "Pastelundia" inside the user's pictures folder (as xdg-user-dirs names
// it, e.g. ~/Obrazy/Pastelundia). Only the path: the save makes the folder the first time.
QString FolderObrazkowDziecka();

// A component owned by its window: it lives as long as the window does.
class TOpenDialog : public QObject {
 public:
  explicit TOpenDialog(QWidget* wlasciciel);
  ~TOpenDialog() override;

  QString Filter;
  int FilterIndex = 1;
  QString FileName;
  QString DefaultExt;
  QString Title;
  TOpenOptions Options = ofHideReadOnly | ofEnableSizing;
  // The side bar's names of the colouring pages and of the child's folder, and the tooltip of the
  // open dialog's grid button, in the interface language (the folders' own names when empty).
  QString NazwaStron;
  QString NazwaFolderuDziecka;
  QString PodpowiedzSiatki;

  bool Execute();

  // Save dialogs only. The name offered: this stem with the next free number in the folder the
  // dialog opens in ("Kot 3.png"); none when empty.
  QString NazwaPodstawowa;
  // The picture to be saved, shown beside the file's own when an existing file is chosen, with
  // these texts (Pytanie holds %1 for the file's name). The default answer is no.
  QImage Obraz;
  struct TTekstyZastapienia {
    QString Tytul, Pytanie, WPliku, Nowy, Tak, Nie;
  } Zastapienie;

  // The Qt dialog while Execute() runs (tests answer it); null otherwise.
  QFileDialog* Dialog() const { return FDialog; }

  // The save dialog's folder: the one given when this user can write there, else the user's
  // pictures folder. The check is FolderZapisywalny; tests replace it (root can write anywhere).
  static QString FolderDoZapisu(const QString& folder);
  // The folder a save dialog opens in: the last save's, or the child's folder (made here) the
  // first time; FolderDoZapisu's rule on top.
  QString FolderZapisu() const;
  // Whether the user lets `plik` be replaced: the question with both pictures (the file's as our
  // readers read it). Tests replace it.
  using TPytanieOZastapienie = bool (*)(const TOpenDialog& dialog, QWidget* nad, const QString& plik);
  static bool ZapytajOZastapienie(const TOpenDialog& dialog, QWidget* nad, const QString& plik);
  static TPytanieOZastapienie PytanieOZastapienie;
  static TSprawdzanieFolderu SprawdzanieZapisu;

  // "Name|pattern|..." split into names and patterns; a pattern list is separated by ";". Without
  // PDF pages (zPDF false; by default where the platform has none) "*.pdf" is left out, and a
  // type left with no pattern with it.
  static void RozbierzFiltr(const QString& filtr, QStringList& nazwy, QStringList& wzorce);
  static void RozbierzFiltr(const QString& filtr, QStringList& nazwy, QStringList& wzorce, bool zPDF);

 protected:
  virtual bool Zapis() const { return false; }

 private:
  QWidget* FWlasciciel;
  QFileDialog* FDialog = nullptr;
};

class TSaveDialog : public TOpenDialog {
 public:
  using TOpenDialog::TOpenDialog;

 protected:
  bool Zapis() const override { return true; }
};
