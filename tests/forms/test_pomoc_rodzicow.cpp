// What the help documents tell parents, checked against the program: where the pages and the
// settings are, the file traps (capital-letter endings, the format following the chosen type).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include "../io/ObrazZTekstu.h"
#include "Glowny.h"
#include "Okienkowy.h"
#include "PlikDialog.h"
#include "PlikiObrazow.h"
#include "Srodowisko.h"
#include "Tekstowy.h"
#include "wspolne/Modalne.h"
#include "wspolne/TrescPlikuQt.h"

using Glowny::Glowna;
using Okienkowy::Okienko;

namespace {

QString Dokument(const char* nazwa) {
  return TekstPliku(QStringLiteral(PASTELUNDIA_SOURCE_DIR "/resources/help/") + QString::fromLatin1(nazwa));
}

class PomocRodzicow : public OknaProgramu {
 protected:
  QByteArray Lokal() const override { return "en_GB.UTF-8"; }
  void Otworz(const QString& plik) {
    OdpowiedzDialogowiPliku(plik);
    Chronione([] { Glowna->OtworzClick(); });
  }
  void Zapisz(const QString& plik, int typ) {
    OdpowiedzDialogowiPliku(plik, typ);
    Chronione([] { Glowna->ZapiszClick(); });
  }
  QTemporaryDir Tmp;
};

}  // namespace

// Every document answers the same questions, with the places the program really uses.
TEST(DokumentyPomocy, OdpowiadajaNaPytaniaRodzicow) {
  const qsizetype strony = QDir(QStringLiteral(PASTELUNDIA_OBRAZKI)).entryList({"*.png", "*.bmp"}, QDir::Files).size();
  qunsetenv("XDG_CONFIG_HOME");
  const QString ustawienia = QDir(FolderUzytkownika()).absoluteFilePath(QStringLiteral("Pastelundia.ini"));
  ASSERT_TRUE(ustawienia.startsWith(QDir::homePath() + QStringLiteral("/.config/")));
  const QString wDomu = QStringLiteral("~") + ustawienia.mid(QDir::homePath().size());
  const struct {
    const char* plik;
    const char* liczbaStron;
    // The open dialog's side bar names, as the program shows them in the document's language.
    const char *strony, *dziecka;
  } dokumenty[] = {{"Pomoc.txt", "czternaście", "\"Kolorowanki\"", "\"Moje obrazki\""},
                   {"Help.txt", "Fourteen", "\"Colouring pages\"", "\"My pictures\""},
                   {"Aiuto.txt", "quattordici", "\"Disegni da colorare\"", "\"I miei disegni\""}};
  ASSERT_EQ(strony, 14) << "the documents count the pages";
  for (const auto& d : dokumenty) {
    SCOPED_TRACE(d.plik);
    const QString tekst = Dokument(d.plik);
    ASSERT_FALSE(tekst.isEmpty());
    for (const QString& fakt :
         {QString::fromUtf8(d.liczbaStron), QStringLiteral("\"Obrazki\""), QStringLiteral("/usr/share/pastelundia/Obrazki"),
          QStringLiteral("RYSUNEK.BMP"), QStringLiteral("obraz.Png"), QStringLiteral("rysunek.bmp"), QStringLiteral("BMP"),
          wDomu, QStringLiteral("$XDG_CONFIG_HOME/Pastelundia/"), QStringLiteral("Ctrl+Z"), QStringLiteral("Alt+F4"),
          QStringLiteral("Tab")})
      EXPECT_TRUE(tekst.contains(fakt)) << fakt.toStdString();
    for (const char* nazwa : {d.strony, d.dziecka}) EXPECT_TRUE(tekst.contains(QString::fromUtf8(nazwa))) << nazwa;
    // Every line fits the 78 columns the documents are written in.
    for (const QString& wiersz : tekst.split(QLatin1Char('\n'))) EXPECT_LE(wiersz.size(), 78) << wiersz.toStdString();
  }
}

// RYSUNEK.BMP and obraz.Png open nothing, and a message says why; a picture saved as kot.png with the
// bitmap type holds bitmap data and is refused when opened again, with a message.
TEST_F(PomocRodzicow, WielkieLiteryITypZapisu) {
  const TBitmapa wzor = ObrazZTekstu({"RGB", "KWY"});
  ZapiszBMP(wzor, Tmp.filePath(QStringLiteral("RYSUNEK.BMP")));
  ZapiszPNG(wzor, Tmp.filePath(QStringLiteral("obraz.Png")));
  Okienko->PrzyjmijObraz(ObrazZTekstu({"W"}));
  for (const char* nazwa : {"RYSUNEK.BMP", "obraz.Png"}) {
    Bledy.clear();
    Otworz(Tmp.filePath(QString::fromLatin1(nazwa)));
    EXPECT_EQ(Okienko->Bitmapa().Szerokosc(), 1) << nazwa << " was opened";
    ASSERT_EQ(Bledy.size(), 1) << nazwa;
    EXPECT_TRUE(Bledy[0].contains(QStringLiteral("only when its name ends in"))) << Bledy[0].toStdString();
  }
  Bledy.clear();
  // Opened under a name in small letters, the same file opens.
  QFile::rename(Tmp.filePath(QStringLiteral("RYSUNEK.BMP")), Tmp.filePath(QStringLiteral("rysunek.bmp")));
  Otworz(Tmp.filePath(QStringLiteral("rysunek.bmp")));
  EXPECT_EQ(Okienko->Bitmapa().Szerokosc(), 3);

  const QString kot = Tmp.filePath(QStringLiteral("kot.png"));
  Zapisz(kot, 1);
  QFile plik(kot);
  ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
  EXPECT_EQ(plik.read(2), "BM") << "the chosen type decides the format, not the name";
  plik.close();
  // Saved again onto the same name: replaced once the question says yes (a question left
  // unanswered would hang here; its own tests answer it by hand).
  struct TPrzywrocenie {
    ~TPrzywrocenie() { TOpenDialog::PytanieOZastapienie = TOpenDialog::ZapytajOZastapienie; }
  } przywrocenie;
  static int Pytania = 0;
  TOpenDialog::PytanieOZastapienie = [](const TOpenDialog&, QWidget*, const QString&) { return ++Pytania > 0; };
  Zapisz(kot, 2);
  EXPECT_EQ(Pytania, 1);
  ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
  EXPECT_EQ(plik.read(4), "\x89PNG");
  plik.close();
  Zapisz(kot, 1);
  Okienko->PrzyjmijObraz(ObrazZTekstu({"W"}));
  Otworz(kot);
  EXPECT_EQ(Okienko->Bitmapa().Szerokosc(), 1);
  ASSERT_EQ(Bledy.size(), 1);
  EXPECT_TRUE(Bledy[0].contains(QStringLiteral("not a PNG file"))) << Bledy[0].toStdString();
}
