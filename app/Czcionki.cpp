#include "Czcionki.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>

void DodajCzcionkiProgramu() {
  const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/Czcionki"));
  bool dodane = false;
  for (const QString& plik : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files))
    dodane |= QFontDatabase::addApplicationFont(folder.filePath(plik)) >= 0;
  if (!dodane) return;
  const QStringList rodziny = QFontDatabase::families();
  auto jest = [&](const QString& rodzina) { return rodziny.contains(rodzina, Qt::CaseInsensitive); };
  // The faces as the Linux program gets them from fontconfig (Liberation's are metric twins).
  const struct {
    const char* Brak;
    const char* Zamiast;
  } zastepstwa[] = {{"Tahoma", "DejaVu Sans"},          {"MS Shell Dlg 2", "DejaVu Sans"},
                    {"MS Sans Serif", "DejaVu Sans"},   {"Microsoft Sans Serif", "DejaVu Sans"},
                    {"Courier New", "Liberation Mono"}, {"Arial", "Liberation Sans"},
                    {"Times New Roman", "Liberation Serif"}};
  for (const auto& z : zastepstwa)
    if (!jest(QLatin1String(z.Brak)) && jest(QLatin1String(z.Zamiast)))
      QFont::insertSubstitution(QLatin1String(z.Brak), QLatin1String(z.Zamiast));
  // The windows' own face comes from the system's settings: Wine names "MS Shell Dlg", which it
  // maps to whatever face it finds first (a serif one). Where none of Windows' interface faces is
  // there, the windows get the shipped one.
  const bool bezTwarzyWindows =
      !jest(QStringLiteral("Segoe UI")) && !jest(QStringLiteral("Tahoma")) && !jest(QStringLiteral("Microsoft Sans Serif"));
  if (!bezTwarzyWindows || !jest(QStringLiteral("DejaVu Sans"))) return;
  // The default, and the classes Qt gives the system's fonts for one by one.
  for (const char* klasa : {static_cast<const char*>(nullptr), "QMenu", "QMenuBar", "QMenuItem", "QMessageBox", "QLabel",
                            "QTipLabel", "QStatusBar", "QMdiSubWindowTitleBar", "QDockWidgetTitle", "QPushButton",
                            "QCheckBox", "QRadioButton", "QToolButton", "QAbstractItemView", "QListView", "QHeaderView",
                            "QListBox", "QComboMenuItem", "QComboLineEdit", "QSmallFont", "QMiniFont"}) {
    QFont czcionka = klasa ? QApplication::font(klasa) : QApplication::font();
    czcionka.setFamilies({QStringLiteral("DejaVu Sans")});
    QApplication::setFont(czcionka, klasa);
  }
}
