// Printing as a person does: open a page, the tools menu's third item, the print dialog titled in
// the interface language, Print to the PDF file it offers, and the file appears with one page.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "Harness.h"
#include "Pasek.h"

namespace {

// A colouring page wider than tall, with black outlines.
QImage Strona() {
  QImage obraz(90, 60, QImage::Format_RGB32);
  obraz.fill(qRgb(255, 255, 255));
  for (int y = 0; y < obraz.height(); ++y)
    for (int x = 0; x < obraz.width(); ++x)
      if (x < 2 || y < 2 || x >= 88 || y >= 58 || x == 45 || (x - 20) * (x - 20) + (y - 30) * (y - 30) == 100)
        obraz.setPixel(x, y, qRgb(0, 0, 0));
  return obraz;
}

// Written whole: the file ends with the PDF trailer.
bool PlikPDFGotowy(const QString& plik) {
  QFile f(plik);
  if (!f.open(QIODevice::ReadOnly) || f.size() < 64) return false;
  f.seek(f.size() - 16);
  return f.readAll().contains("%%EOF");
}

}  // namespace

// The dialog's title in the interface language: Qt's own text, from qtbase_LL.qm for Polish and
// Italian (Debian's qt6-translations-l10n, which scripts/deps.sh installs).
struct TJezykDruku {
  const char* Lokal;
  const char* Tlumaczenie;  // Qt's translation file the title comes from, none for English
  const char* Tytul;
  const char* TytulOtwierania;  // the open dialog's title, translated by the same file
};

class DrukowanieE2E : public ::testing::TestWithParam<TJezykDruku> {};

TEST_P(DrukowanieE2E, MenuNarzedziDialogDrukowaniaPlikPDF) {
  const TJezykDruku& jezyk = GetParam();
  const QString tytul = QString::fromUtf8(jezyk.Tytul);
  if (*jezyk.Tlumaczenie && !QFile::exists(QStringLiteral("/usr/share/qt6/translations/") + jezyk.Tlumaczenie))
    POMIN_POZA_CI(jezyk.Tlumaczenie << " is not installed (qt6-translations-l10n; scripts/deps.sh installs it)");
  SesjaX x(QSize(1366, 768));
  const QString wejscie = QDir(x.FolderRoboczy()).filePath("strona.png");
  ASSERT_TRUE(Strona().save(wejscie, "PNG"));
  // The print dialog offers a PDF named after the document in the home folder.
  const QString wyjscie = QDir(x.FolderRoboczy()).filePath("Pastelundia.pdf");
  x.Uruchom(QString::fromLatin1(jezyk.Lokal), {QStringLiteral("HOME=") + x.FolderRoboczy()});
  const TOknoX glowna = x.CzekajNaOkno(QStringLiteral("Pastelundia"));
  ASSERT_FALSE(glowna.Id.isEmpty()) << "toolbar window never shown";
  // Open: the toolbar's button, the path typed into the open dialog, Return.
  x.Kliknij(SrodekNaPasku(glowna.Klient.topLeft(), PasekWzorcowy::Otworz));
  ASSERT_FALSE(x.CzekajNaOkno(QString::fromUtf8(jezyk.TytulOtwierania)).Id.isEmpty())
      << "open dialog never shown; screenshot " << x.ZapiszZrzut("druk-brak-otwierania").toStdString();
  x.Pisz(wejscie);
  x.Klawisz(QStringLiteral("Return"));
  ASSERT_TRUE(SesjaX::Czekaj([&] { return x.Okno(QStringLiteral("Okienko")).Klient.size() == QSize(90, 60); }))
      << "picture not opened; screenshot " << x.ZapiszZrzut("druk-otwarcie").toStdString();

  // The tools menu, its third item.
  x.Kliknij(SrodekNaPasku(x.Okno(QStringLiteral("Pastelundia")).Klient.topLeft(), PasekWzorcowy::Narzedzia));
  ASSERT_TRUE(SesjaX::Czekaj([&] { return x.MenuOtwarte(); }))
      << "the tools menu never showed; screenshot " << x.ZapiszZrzut("druk-brak-menu").toStdString();
  x.Xdotool({"key", "Down", "key", "Down", "key", "Down", "key", "Return"});
  const TOknoX dialog = x.CzekajNaOkno(tytul);
  ASSERT_FALSE(dialog.Id.isEmpty()) << "print dialog never shown; screenshot "
                                    << x.ZapiszZrzut("druk-brak-dialogu").toStdString();
  x.ZapiszZrzut(QStringLiteral("druk-dialog-") + QString::fromLatin1(jezyk.Lokal).left(2));
  EXPECT_FALSE(QFile::exists(wyjscie)) << "nothing is printed before the dialog is confirmed";

  // Print.
  x.Klawisz(QStringLiteral("Return"));
  // Whole, and no longer growing over a few looks.
  qint64 poprzedni = -1;
  int takiSam = 0;
  ASSERT_TRUE(SesjaX::Czekaj([&] {
    const qint64 rozmiar = PlikPDFGotowy(wyjscie) ? QFileInfo(wyjscie).size() : -1;
    takiSam = rozmiar >= 0 && rozmiar == poprzedni ? takiSam + 1 : 0;
    poprzedni = rozmiar;
    return takiSam >= 3;
  }))
      << "no PDF written; screenshot " << x.ZapiszZrzut("druk-brak-pliku").toStdString();
  ASSERT_TRUE(SesjaX::Czekaj([&] { return x.Okno(tytul).Id.isEmpty(); }))
      << "print dialog still open";
  EXPECT_EQ(x.Program().state(), QProcess::Running);
  // No error box came up: the toolbar is the only window of that title.
  EXPECT_EQ(x.Polecenie(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^Pastelundia$"})
                .split('\n', Qt::SkipEmptyParts)
                .size(),
            1);

  // One page, landscape for a picture wider than tall.
  if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
    POMIN_POZA_CI("pdfinfo (poppler-utils) is not installed: the page is not counted");
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {wyjscie});
  ASSERT_TRUE(info.waitForFinished(30000));
  const QString tekst = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(tekst.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << tekst.toStdString();
  const auto rozmiar = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(tekst);
  ASSERT_TRUE(rozmiar.hasMatch()) << tekst.toStdString();
  EXPECT_GT(rozmiar.captured(1).toDouble(), rozmiar.captured(2).toDouble());
}

INSTANTIATE_TEST_SUITE_P(Jezyki, DrukowanieE2E,
                         ::testing::Values(TJezykDruku{"en_US.UTF-8", "", "Print", "Open"},
                                           TJezykDruku{"pl_PL.UTF-8", "qtbase_pl.qm", "Drukowanie", "Otwórz"},
                                           TJezykDruku{"it_IT.UTF-8", "qtbase_it.qm", "Stampa", "Apri"}),
                         [](const auto& parametr) { return std::string(parametr.param.Lokal).substr(0, 2); });
