// The child's saves: a free name in the child's folder with Enter, a question with both pictures
// before an existing file is replaced, and the recovery copy: written, found, offered, taken or
// declined, and whole even when a write stops part-way.
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "../io/ObrazZTekstu.h"
#include "Dokument.h"
#include "Glowny.h"
#include "KopiaZapasowa.h"
#include "Migawka.h"
#include "Okienkowy.h"
#include "PlikDialog.h"
#include "PlikiObrazow.h"
#include "PytanieZObrazkami.h"
#include "Srodowisko.h"
#include "wspolne/Modalne.h"

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using Glowny::Glowna;
using Okienkowy::Okienko;

namespace {

const std::initializer_list<const char*> ObrazA = {"KKKKK", "KWRWK", "KWMWK", "KKKKK"};
const std::initializer_list<const char*> ObrazB = {"BGY", "CSO"};
const std::initializer_list<const char*> ObrazC = {"RRRR", "GGGG", "BBBB"};

// The save dialog answered with Enter on whatever it offers, or on a name typed in.
void Enter(QString* oferowana = nullptr, const QString& wpisana = QString()) {
  NaModalnym<QFileDialog>([=](QFileDialog* dialog) {
    auto* pole = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (oferowana) *oferowana = pole ? pole->text() : QString();
    if (!wpisana.isEmpty() && pole) {
      QApplication::setActiveWindow(dialog);
      pole->setFocus(Qt::OtherFocusReason);
      pole->setText(wpisana);
    }
    static_cast<QDialog*>(dialog)->accept();  // what Enter runs
  });
}

void Klawisz(QWidget* okno, int klawisz) {
  QKeyEvent wcisniety(QEvent::KeyPress, klawisz, Qt::NoModifier);
  QApplication::sendEvent(okno, &wcisniety);
}

bool CzekajNa(const std::function<bool()>& warunek, int ms = 20000) {
  QDeadlineTimer termin(ms);
  while (!warunek() && !termin.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return warunek();
}

class ZapisDziecka : public OknaProgramu {
 protected:
  QTemporaryDir Tmp;
  QString Strony() const { return Tmp.filePath("strony"); }
  QString Dziecka() const { return Dom.filePath("Pictures/Pastelundia"); }
  void SetUp() override {
    OknaProgramu::SetUp();
    QDir().mkpath(Strony());
  }
  void TearDown() override {
    TOpenDialog::PytanieOZastapienie = TOpenDialog::ZapytajOZastapienie;
    OknaProgramu::TearDown();
  }
  void Otworz(const QString& plik) { Chronione([&] { Glowna->OtworzPlik(plik); }); }
  void Zapisz() { Chronione([&] { Glowna->ZapiszClick(); }); }
};

TEST_F(ZapisDziecka, EnterZapisujeKazdyObrazekPodWolnaNazwa) {
  const TBitmapa a = ObrazZTekstu(ObrazA), b = ObrazZTekstu(ObrazB);
  ZapiszPNG(a, Strony() + "/Kot.png");
  ZapiszPNG(b, Strony() + "/Pies.png");
  ASSERT_FALSE(QFileInfo::exists(Dziecka()));

  // A page, saved with Enter: the child's folder is made and the page's name numbered.
  Otworz(Strony() + "/Kot.png");
  QString oferowana;
  Enter(&oferowana);
  Zapisz();
  EXPECT_EQ(oferowana, "Kot 1.bmp");
  ASSERT_TRUE(QFileInfo::exists(Dziecka() + "/Kot 1.bmp"));
  const QByteArray pierwszy = Tresc(Dziecka() + "/Kot 1.bmp");

  // Another page of another name, and the same page again: neither replaces the first.
  const struct {
    const char* strona;
    const char* oczekiwana;
  } kolejne[] = {{"Pies.png", "Pies 1.bmp"}, {"Kot.png", "Kot 2.bmp"}};
  for (const auto& k : kolejne) {
    Otworz(Strony() + "/" + k.strona);
    Enter(&oferowana);
    Zapisz();
    EXPECT_EQ(oferowana, k.oczekiwana) << k.strona;
    EXPECT_TRUE(QFileInfo::exists(Dziecka() + "/" + k.oczekiwana)) << k.strona;
  }
  EXPECT_EQ(Tresc(Dziecka() + "/Kot 1.bmp"), pierwszy) << "the first picture was touched";

  // A saved picture opened again goes on counting; the PNG type shares the numbers.
  Otworz(Dziecka() + "/Kot 2.bmp");
  QString poZmianieTypu;
  NaModalnym<QFileDialog>([&](QFileDialog* dialog) {
    auto* pole = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    oferowana = pole->text();
    // The name follows the type chosen.
    dialog->selectNameFilter(dialog->nameFilters().value(1));
    poZmianieTypu = pole->text();
    static_cast<QDialog*>(dialog)->accept();
  });
  Zapisz();
  EXPECT_EQ(oferowana, "Kot 3.bmp");
  EXPECT_EQ(poZmianieTypu, "Kot 3.png");
  EXPECT_EQ(Tresc(Dziecka() + "/Kot 3.png").left(4), "\x89PNG");
  Enter(&oferowana);
  Zapisz();
  EXPECT_EQ(oferowana, "Kot 4.png") << "the last type, the next number";

  // A pasted picture is no page: the word for a picture.
  QApplication::clipboard()->setImage(ObrazZTekstu(ObrazC).Piksele);
  Chronione([] { Glowna->Wklej1Click(); });
  Enter(&oferowana);
  Zapisz();
  EXPECT_EQ(oferowana, "Obrazek 1.png");
  EXPECT_EQ(QDir(Dziecka()).entryList(QDir::Files).size(), 6);
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}

// The word for "picture" in each language, with nothing opened but a pasted picture.
class SlowoObrazek : public ZapisDziecka, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {
 protected:
  QByteArray Lokal() const override { return GetParam().first; }
};

TEST_P(SlowoObrazek, WklejonyZapisanyPodSlowemJezyka) {
  QApplication::clipboard()->setImage(ObrazZTekstu(ObrazB).Piksele);
  Chronione([] { Glowna->Wklej1Click(); });
  QString oferowana;
  Enter(&oferowana);
  Zapisz();
  EXPECT_EQ(oferowana, QString::fromUtf8(GetParam().second));
  EXPECT_TRUE(QFileInfo::exists(Dziecka() + "/" + QString::fromUtf8(GetParam().second)));
}

INSTANTIATE_TEST_SUITE_P(Jezyki, SlowoObrazek,
                         ::testing::Values(std::pair{"pl_PL.UTF-8", "Obrazek 1.bmp"},
                                           std::pair{"en_US.UTF-8", "Picture 1.bmp"},
                                           std::pair{"it_IT.UTF-8", "Disegno 1.bmp"}));

// An existing file chosen explicitly: the question shows the file's picture and the new one; no
// (Escape, Enter, the No button) leaves the file byte for byte and the dialog open; yes replaces.
TEST_F(ZapisDziecka, IstniejacyPlikTylkoPoPytaniu) {
  const TBitmapa a = ObrazZTekstu(ObrazA), b = ObrazZTekstu(ObrazB);
  QDir().mkpath(Dziecka());
  ZapiszBMP(a, Dziecka() + "/Kot 1.bmp");
  const QByteArray stary = Tresc(Dziecka() + "/Kot 1.bmp");
  ZapiszPNG(b, Strony() + "/Pies.png");
  Otworz(Strony() + "/Pies.png");

  const std::function<void(TPytanieZObrazkami*)> nie[] = {
      [](TPytanieZObrazkami* p) { Klawisz(p, Qt::Key_Escape); },
      [](TPytanieZObrazkami* p) { Klawisz(p, Qt::Key_Return); },
      [](TPytanieZObrazkami* p) { p->Nie()->click(); },
  };
  int zapytano = 0;
  for (const auto& odpowiedz : nie) {
    Enter(nullptr, "Kot 1.bmp");
    bool dialogOtwartyPotem = false;
    NaModalnym<TPytanieZObrazkami>([&](TPytanieZObrazkami* pytanie) {
      ++zapytano;
      EXPECT_TRUE(pytanie->findChild<QLabel*>("Pytanie")->text().contains(QStringLiteral("„Kot 1.bmp”")));
      EXPECT_EQ(pytanie->Tak()->text(), "Tak");
      EXPECT_EQ(pytanie->Nie()->text(), "Nie");
      EXPECT_TRUE(pytanie->Nie()->isDefault());
      const QList<QLabel*> obrazki = pytanie->findChildren<QLabel*>("Obrazek");
      ASSERT_EQ(obrazki.size(), 2);
      // The file's own picture first, as our reader reads it, then the one to be saved.
      EXPECT_EQ(RoznicaPikseli(obrazki[0]->pixmap().toImage(), TPytanieZObrazkami::Dopasuj(a.Piksele)), "");
      EXPECT_EQ(RoznicaPikseli(obrazki[1]->pixmap().toImage(), TPytanieZObrazkami::Dopasuj(b.Piksele)), "");
      odpowiedz(pytanie);
      // No: back in the file dialog, which the child then closes.
      NaModalnym<QFileDialog>([&](QFileDialog* dialog) {
        dialogOtwartyPotem = true;
        dialog->reject();
      });
    });
    Zapisz();
    EXPECT_TRUE(dialogOtwartyPotem);
    EXPECT_EQ(Tresc(Dziecka() + "/Kot 1.bmp"), stary);
  }
  EXPECT_EQ(zapytano, 3);

  Enter(nullptr, "Kot 1.bmp");
  NaModalnym<TPytanieZObrazkami>([](TPytanieZObrazkami* p) { p->Tak()->click(); });
  Zapisz();
  EXPECT_EQ(RoznicaPikseli(WczytajBMP(Dziecka() + "/Kot 1.bmp").Piksele, b.Piksele), "");
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}

// The recovery copy, from a change to the offer at the next start.
class KopiaZapasowa : public ZapisDziecka {
 protected:
  QString Folder() const { return Tmp.filePath("stan/Pastelundia"); }
  void TearDown() override {
    TKopiaZapasowa::PrzerwijKopie = 0;
    ZapisDziecka::TearDown();
  }
  // A copy as a program that died would have left it: no lock held.
  QString Porzucona(const TBitmapa& obraz, const char* nazwa = "kopia-1-a.png") {
    QDir().mkpath(Folder());
    const QString plik = Folder() + "/" + nazwa;
    ZapiszPNG(obraz, plik);
    return plik;
  }
};

TEST_F(KopiaZapasowa, ZapisanaPoZmianieIUsunietaPrzyZwyklymKoncu) {
  WlaczKopieZapasowa(Folder());
  ASSERT_NE(Okienko->Kopia, nullptr);
  ZapiszPNG(ObrazZTekstu(ObrazA), Strony() + "/Kot.png");
  Otworz(Strony() + "/Kot.png");
  Glowna->KolorLewy = RGB(0, 0, 255);
  Okienko->ObrazMouseDown(Qt::LeftButton, 1, 1);
  TBitmapa wypelniony;
  wypelniony.Piksele = Okienko->Bitmapa().Piksele.copy();  // not shared, so that sharing shows below
  ASSERT_NE(RoznicaPikseli(wypelniony.Piksele, ObrazZTekstu(ObrazA).Piksele), "");
  // Not at once: the picture rests first.
  EXPECT_EQ(Okienko->Kopia->Zapisane(), 0);
  // And the picture's pixels are never shared with the writer (a press would have to copy them).
  bool dzielony = false;
  ASSERT_TRUE(CzekajNa([&] {
    dzielony = dzielony || !Okienko->Bitmapa().Piksele.isDetached();
    return Okienko->Kopia->Zapisane() >= 1;
  }));
  EXPECT_FALSE(dzielony);
  const QString plik = Okienko->Kopia->Plik();
  EXPECT_TRUE(plik.contains(QString::number(QCoreApplication::applicationPid())));
  EXPECT_EQ(RoznicaPikseli(WczytajPNG(plik).Piksele, wypelniony.Piksele), "");
  // A living program's copy is nobody else's to offer.
  EXPECT_TRUE(TKopiaZapasowa::Porzucone(Folder()).empty());
  // The normal end removes it, its lock and the folder.
  Okienko->Kopia->Usun();
  EXPECT_FALSE(QFileInfo::exists(plik));
  EXPECT_FALSE(QFileInfo::exists(Folder()));
}

TEST_F(KopiaZapasowa, PrzyjetaJakoJedenKrokCofania) {
  const TBitmapa a = ObrazZTekstu(ObrazA), c = ObrazZTekstu(ObrazC);
  ZapiszPNG(a, Strony() + "/Kot.png");
  Otworz(Strony() + "/Kot.png");
  const QString plik = Porzucona(c);
  WlaczKopieZapasowa(Folder());
  int pokazane = 0;
  NaModalnym<TPytanieZObrazkami>([&](TPytanieZObrazkami* p) {
    ++pokazane;
    const QList<QLabel*> obrazki = p->findChildren<QLabel*>("Obrazek");
    ASSERT_EQ(obrazki.size(), 1);
    EXPECT_EQ(RoznicaPikseli(obrazki[0]->pixmap().toImage(), TPytanieZObrazkami::Dopasuj(c.Piksele)), "");
    EXPECT_TRUE(p->findChild<QLabel*>("Pytanie")->text().startsWith("Ten obrazek"));
    EXPECT_TRUE(p->Tak()->isDefault());
    Klawisz(p, Qt::Key_Return);
  });
  ZaproponujOdzyskanie(Folder());
  EXPECT_EQ(pokazane, 1);
  EXPECT_EQ(RoznicaPikseli(Okienko->Bitmapa().Piksele, c.Piksele), "");
  EXPECT_EQ(Okienko->size(), c.Piksele.size() + QSize(0, 0)) << "the window takes the picture's size";
  EXPECT_FALSE(QFileInfo::exists(plik)) << "the old copy is gone";
  // Kept again under this program's own copy.
  ASSERT_TRUE(CzekajNa([] { return Okienko->Kopia->Zapisane() >= 1; }));
  EXPECT_EQ(RoznicaPikseli(WczytajPNG(Okienko->Kopia->Plik()).Piksele, c.Piksele), "");
  // One step: undo gives back the page as it was.
  Chronione([] { Glowna->CofnijClick(); });
  EXPECT_EQ(RoznicaPikseli(Okienko->Bitmapa().Piksele, a.Piksele), "");
}

TEST_F(KopiaZapasowa, OdrzuconaUsunietaZywaNieProponowana) {
  const TBitmapa b = ObrazZTekstu(ObrazB), c = ObrazZTekstu(ObrazC);
  const QString odrzucana = Porzucona(c, "kopia-1-a.png");
  const QString zywa = Porzucona(b, "kopia-2-b.png");
  TBlokadaKopii blokada(zywa + ".lock");  // another program, alive
  ASSERT_TRUE(blokada.Zajeta());
  // Half written and cut off: nothing to offer, removed.
  const QString ucieta = Porzucona(c, "kopia-3-c.png");
  QFile f(ucieta);
  ASSERT_TRUE(f.resize(40));
  int pokazane = 0;
  NaModalnym<TPytanieZObrazkami>([&](TPytanieZObrazkami* p) {
    ++pokazane;
    Klawisz(p, Qt::Key_Escape);
  });
  ZaproponujOdzyskanie(Folder());
  EXPECT_EQ(pokazane, 1);
  EXPECT_TRUE(Okienko->Bitmapa().Pusta()) << "declined: the picture stays";
  EXPECT_FALSE(QFileInfo::exists(odrzucana));
  EXPECT_FALSE(QFileInfo::exists(ucieta));
  EXPECT_TRUE(QFileInfo::exists(zywa));
  // A dead program's lock with no copy is tidied away; a living one's stays.
  ASSERT_TRUE(::Zapisz(Folder() + "/kopia-4-d.png.lock", QByteArray()));
  // Nothing left to offer: no question at all (one would hang the test).
  ZaproponujOdzyskanie(Folder());
  EXPECT_EQ(pokazane, 1);
  EXPECT_EQ(QDir(Folder()).entryList(QDir::Files), (QStringList{"kopia-2-b.png", "kopia-2-b.png.lock"}));
}

// Two programs at once (here two documents): a copy each, neither offered while both live; the
// one that ends normally takes only its own copy away.
TEST_F(KopiaZapasowa, DwaProgramyKazdySwojaKopia) {
  TDokument a, b;
  a.NowyObraz(ObrazZTekstu(ObrazA));
  b.NowyObraz(ObrazZTekstu(ObrazB));
  auto ka = std::make_unique<TKopiaZapasowa>(a, Folder());
  TKopiaZapasowa kb(b, Folder());
  ASSERT_NE(ka->Plik(), kb.Plik());
  ka->ZapiszTeraz();
  kb.ZapiszTeraz();
  ASSERT_TRUE(CzekajNa([&] { return ka->Zapisane() >= 1 && kb.Zapisane() >= 1; }));
  EXPECT_EQ(RoznicaPikseli(WczytajPNG(ka->Plik()).Piksele, a.Bitmapa().Piksele), "");
  EXPECT_EQ(RoznicaPikseli(WczytajPNG(kb.Plik()).Piksele, b.Bitmapa().Piksele), "");
  EXPECT_TRUE(TKopiaZapasowa::Porzucone(Folder()).empty());
  const QString plikA = ka->Plik();
  ka->Usun();
  ka.reset();
  EXPECT_FALSE(QFileInfo::exists(plikA));
  EXPECT_TRUE(QFileInfo::exists(kb.Plik()));
  EXPECT_TRUE(TKopiaZapasowa::Porzucone(Folder()).empty());
  kb.Usun();
}

// A write stopped part-way (the test hook) leaves the previous copy whole, and it is what a later
// start finds.
TEST_F(KopiaZapasowa, PrzerwanyZapisZostawiaPoprzedniaKopieCala) {
  TKopiaZapasowa::PrzerwijKopie = 2;
  const TBitmapa a = ObrazZTekstu(ObrazA);
  ZapiszPNG(a, Strony() + "/Kot.png");
  Otworz(Strony() + "/Kot.png");
  WlaczKopieZapasowa(Folder());
  Glowna->KolorLewy = RGB(0, 0, 255);
  Glowna->KolorPrawy = RGB(0, 255, 0);
  Okienko->ObrazMouseDown(Qt::LeftButton, 1, 1);
  const TBitmapa pierwszy = Okienko->Bitmapa();
  ASSERT_TRUE(CzekajNa([] { return Okienko->Kopia->Zapisane() >= 1; }));
  const QString plik = Okienko->Kopia->Plik();
  const QByteArray caly = Tresc(plik);
  Okienko->ObrazMouseDown(Qt::RightButton, 2, 2);
  ASSERT_NE(RoznicaPikseli(Okienko->Bitmapa().Piksele, pierwszy.Piksele), "");
  ASSERT_TRUE(CzekajNa([&] { return QFileInfo::exists(plik + ".przerwana"); }));
  EXPECT_EQ(Tresc(plik), caly);
  // The end of a program that does not remove its copy (as a crash): the lock goes with it.
  delete Okienko->Kopia;
  Okienko->Kopia = nullptr;
  auto porzucone = TKopiaZapasowa::Porzucone(Folder());
  ASSERT_EQ(porzucone.size(), 1u);
  EXPECT_EQ(porzucone[0].Plik, plik);
  EXPECT_EQ(RoznicaPikseli(WczytajPNG(plik).Piksele, pierwszy.Piksele), "");
  porzucone[0].Usun();
  EXPECT_EQ(QDir(Folder()).entryList(QDir::Files), QStringList());
}

}  // namespace
