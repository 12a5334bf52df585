// The open dialog's grid of thumbnails and the desktop's thumbnail cache behind it: the cache's
// names and keys as the freedesktop standard gives them, a file manager's thumbnail reused, a stale
// one remade, a broken file noted once; the grid as the first view, opened by a click and the
// Open button or by a double click; a folder with a huge and a broken file never holding the dialog.
#include <QAbstractItemView>
#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QImageReader>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <atomic>
#include <functional>

#include "Glowny.h"
#include "Miniatury.h"
#include "MiniaturyPulpitu.h"
#include "PasekBoczny.h"
#include "PlikDialog.h"
#include "PlikiObrazow.h"
#include "PodgladPliku.h"
#include "SiatkaMiniatur.h"
#include "Srodowisko.h"
#include "wspolne/TrescPlikuQt.h"

using Glowny::Glowna;
namespace MP = MiniaturyPulpitu;

namespace {

bool Czekaj(const std::function<bool()>& warunek, int ms = 60000) {
  QDeadlineTimer termin(ms);
  while (!warunek() && !termin.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return warunek();
}

QString Tekst(const QString& png, const char* klucz) { return QImage(png, "png").text(QString::fromLatin1(klucz)); }

QByteArray CzasPliku(const QString& plik) { return QByteArray::number(QFileInfo(plik).lastModified().toSecsSinceEpoch()); }

// Counts the reads of the program's reader, and where they ran.
std::atomic<int> Odczyty{0};
std::atomic<bool> NaWatkuGlownym{false};
QThread* WatekGlowny = nullptr;
QImage CzytnikLiczacy(const QString& plik) {
  ++Odczyty;
  if (QThread::currentThread() == WatekGlowny) NaWatkuGlownym = true;
  return TPodgladPliku::CzytajObraz(plik);
}

// The reader counted for the test's length.
struct TLiczonyCzytnik {
  TLiczonyCzytnik() {
    Odczyty = 0;
    NaWatkuGlownym = false;
    WatekGlowny = QApplication::instance()->thread();
    TPodgladPliku::Czytnik = CzytnikLiczacy;
  }
  ~TLiczonyCzytnik() { TPodgladPliku::Czytnik = TPodgladPliku::CzytajObraz; }
};

// A page: black outline and a diagonal, white paper.
TBitmapa Strona(int w, int h) {
  TBitmapa b;
  b.Piksele = QImage(w, h, QImage::Format_RGB32);
  b.Piksele.fill(Qt::white);
  QPainter p(&b.Piksele);
  p.setPen(QPen(Qt::black, std::max(1, w / 100)));
  p.drawRect(b.Piksele.rect().adjusted(2, 2, -3, -3));
  p.drawLine(0, 0, w, h);
  return b;
}

class Miniatury : public OknaProgramu {
 protected:
  void SetUp() override {
    OknaProgramu::SetUp();
    QDir(MP::Folder()).removeRecursively();
  }
  QString Sciezka(const QString& nazwa) const { return Tmp.filePath(nazwa); }
  QTemporaryDir Tmp;
};

// Runs the body while the open dialog is up; the body answers it (or it is cancelled after).
bool WDialogu(TOpenDialog& dialog, const std::function<void(QFileDialog*)>& cialo) {
  QTimer::singleShot(0, [&] {
    QFileDialog* qt = dialog.Dialog();
    if (!qt) return;
    cialo(qt);
    if (qt->isVisible()) qt->reject();
  });
  return dialog.Execute();
}

QListView* Lista(QFileDialog* qt) { return qt->findChild<QListView*>(QStringLiteral("listView")); }

// The index of the file in the dialog's views (through the dialog's proxy).
QModelIndex Indeks(QFileDialog* qt, const QString& plik) {
  auto* model = qobject_cast<TModelMiniatur*>(qt->proxyModel());
  auto* pliki = model ? qobject_cast<QFileSystemModel*>(model->sourceModel()) : nullptr;
  return pliki ? model->mapFromSource(pliki->index(plik)) : QModelIndex();
}

QPixmap Ikona(const QModelIndex& indeks) {
  const QIcon ikona = qvariant_cast<QIcon>(indeks.data(Qt::DecorationRole));
  return ikona.isNull() ? QPixmap() : ikona.pixmap(ikona.actualSize(QSize(TMiniatury::Bok, TMiniatury::Bok)));
}

bool TakieSame(const QImage& a, const QImage& b) {
  return a.size() == b.size() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// The file's URI and the thumbnail's name, with the standard's own example first.
TEST(MiniaturyPulpitu, AdresINazwa) {
  const struct {
    const char* sciezka;
    const char* adres;
  } przypadki[] = {
      {"/home/jens/photos/me.png", "file:///home/jens/photos/me.png"},
      {"/tmp/a b/Kot ż.png", "file:///tmp/a%20b/Kot%20%C5%BC.png"},
      {"/tmp/x;y#z?[1]%\"<>^`{|}.png", "file:///tmp/x%3By%23z%3F%5B1%5D%25%22%3C%3E%5E%60%7B%7C%7D.png"},
      {"/tmp/!$&'()*+,=:@~_-.png", "file:///tmp/!$&'()*+,=:@~_-.png"},
      {"/tmp/./a/../Kot.png", "file:///tmp/Kot.png"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.sciezka);
    const QByteArray adres = MP::AdresPliku(QString::fromUtf8(p.sciezka));
    EXPECT_EQ(adres.toStdString(), p.adres);
    EXPECT_EQ(MP::NazwaMiniatury(adres),
              QString::fromLatin1(QCryptographicHash::hash(adres, QCryptographicHash::Md5).toHex()) + ".png");
  }
  EXPECT_EQ(MP::NazwaMiniatury("file:///home/jens/photos/me.png"), "c6ee772d9e49320e97ec29a7eb5b1697.png");
  const QString kot = QStringLiteral("/tmp/Kot.png"), nazwa = MP::NazwaMiniatury(MP::AdresPliku(kot));
  EXPECT_EQ(MP::SciezkaMiniatury(kot, 256), qEnvironmentVariable("XDG_CACHE_HOME") + "/thumbnails/large/" + nazwa);
  EXPECT_EQ(MP::SciezkaMiniatury(kot, 128), qEnvironmentVariable("XDG_CACHE_HOME") + "/thumbnails/normal/" + nazwa);
  EXPECT_TRUE(MP::SciezkaNieudanej(kot).startsWith(qEnvironmentVariable("XDG_CACHE_HOME") + "/thumbnails/fail/pastelundia-"));
}

// A thumbnail made here carries the file's URI and time, is 256 on its longer side, private to the
// user; one found current is used as it is (a file manager's, with a pixel of its own), one with
// a stale time or another file's URI is made again; a broken file is read once until it changes.
TEST_F(Miniatury, PamiecPodrecznaWedlugStandardu) {
  TLiczonyCzytnik czytnik;
  const QString strona = Sciezka("strona.png");
  ZapiszPNG(Strona(800, 600), strona);
  const QString miniatura = MP::SciezkaMiniatury(strona);

  // Made: written with the keys, the grid's thumbnail from it.
  const QImage siatka = TMiniatury::Zrob(strona);
  EXPECT_EQ(Odczyty, 1);
  ASSERT_TRUE(QFileInfo::exists(miniatura));
  EXPECT_EQ(Tekst(miniatura, "Thumb::URI").toLatin1(), MP::AdresPliku(strona));
  EXPECT_EQ(Tekst(miniatura, "Thumb::MTime").toLatin1(), CzasPliku(strona));
  EXPECT_EQ(QImage(miniatura).size(), QSize(256, 192));
  // The user's alone: nothing for the group or others.
  const auto prawa = QFileInfo(miniatura).permissions();
  EXPECT_TRUE(prawa.testFlag(QFileDevice::ReadOwner) && prawa.testFlag(QFileDevice::WriteOwner));
  EXPECT_EQ(prawa & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                     QFileDevice::WriteOther | QFileDevice::ExeOther),
            0);
  EXPECT_EQ(QFileInfo(MP::Folder()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
  EXPECT_EQ(siatka.size(), QSize(160, 120));
  EXPECT_TRUE(TakieSame(siatka, MP::Zmniejsz(QImage(miniatura), 160)));
  // Found the second time: nothing read.
  EXPECT_TRUE(TakieSame(TMiniatury::Zrob(strona), siatka));
  EXPECT_EQ(Odczyty, 1);

  // A file manager's thumbnail, current: a red one, kept byte for byte and shown.
  QImage czerwona(256, 192, QImage::Format_RGB32);
  czerwona.fill(qRgb(250, 10, 10));
  const auto Obca = [&](const QByteArray& adres, const QByteArray& czas) {
    QImage m = czerwona;
    m.setText("Thumb::URI", QString::fromLatin1(adres));
    m.setText("Thumb::MTime", QString::fromLatin1(czas));
    m.setText("Software", "GNOME::ThumbnailFactory");
    ASSERT_TRUE(m.save(miniatura, "PNG"));
  };
  Obca(MP::AdresPliku(strona), CzasPliku(strona));
  const QByteArray obca = Tresc(miniatura);
  const QImage reuzyta = TMiniatury::Zrob(strona);
  EXPECT_EQ(Odczyty, 1) << "a current thumbnail was made again";
  EXPECT_EQ(reuzyta.pixel(80, 60), qRgb(250, 10, 10));
  EXPECT_EQ(Tresc(miniatura), obca);

  // Stale, or naming another file: made again, the red gone.
  const struct {
    const char* opis;
    QByteArray adres, czas;
  } nieaktualne[] = {
      {"stale time", MP::AdresPliku(strona), QByteArray::number(CzasPliku(strona).toLongLong() - 60)},
      {"another file's URI", MP::AdresPliku(Sciezka("inna.png")), CzasPliku(strona)},
      {"no time", MP::AdresPliku(strona), QByteArray()},
  };
  for (const auto& n : nieaktualne) {
    SCOPED_TRACE(n.opis);
    Obca(n.adres, n.czas);
    const int przed = Odczyty;
    const QImage nowa = TMiniatury::Zrob(strona);
    EXPECT_EQ(Odczyty, przed + 1);
    EXPECT_TRUE(TakieSame(nowa, siatka));
    EXPECT_EQ(Tekst(miniatura, "Thumb::MTime").toLatin1(), CzasPliku(strona));
    EXPECT_EQ(Tekst(miniatura, "Thumb::URI").toLatin1(), MP::AdresPliku(strona));
  }

  // The page changed since: its time moves on, the thumbnail follows.
  ZapiszPNG(Strona(300, 600), strona);
  QFile f(strona);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(120), QFileDevice::FileModificationTime));
  f.close();
  EXPECT_EQ(TMiniatury::Zrob(strona).size(), QSize(80, 160));
  EXPECT_EQ(QImage(miniatura).size(), QSize(128, 256));

  // Broken: no thumbnail, a failure noted, not read again until the file changes.
  const QString zly = Sciezka("zly.png");
  {
    QByteArray dane = Tresc(strona);
    dane.truncate(dane.size() / 2);
    QFile z(zly);
    ASSERT_TRUE(z.open(QIODevice::WriteOnly) && z.write(dane) == dane.size());
  }
  const int przed = Odczyty;
  EXPECT_TRUE(TMiniatury::Zrob(zly).isNull());
  EXPECT_TRUE(TMiniatury::Zrob(zly).isNull());
  EXPECT_EQ(Odczyty, przed + 1);
  EXPECT_TRUE(QFileInfo::exists(MP::SciezkaNieudanej(zly)));
  EXPECT_FALSE(QFileInfo::exists(MP::SciezkaMiniatury(zly)));
  EXPECT_EQ(Tekst(MP::SciezkaNieudanej(zly), "Thumb::URI").toLatin1(), MP::AdresPliku(zly));
  ZapiszPNG(Strona(40, 30), zly);
  QFile z(zly);
  ASSERT_TRUE(z.open(QIODevice::ReadWrite));
  ASSERT_TRUE(z.setFileTime(QDateTime::currentDateTime().addSecs(120), QFileDevice::FileModificationTime));
  z.close();
  EXPECT_EQ(TMiniatury::Zrob(zly).size(), QSize(40, 30)) << "a small page is not enlarged";

  // No picture at all (no picture's name, no picture's first bytes): nothing read, nothing noted.
  const QString notatka = Sciezka("notatka.txt");
  {
    QFile n(notatka);
    ASSERT_TRUE(n.open(QIODevice::WriteOnly) && n.write("not a picture\n") > 0);
  }
  const int przedNotatka = Odczyty;
  EXPECT_TRUE(TMiniatury::Zrob(notatka).isNull());
  EXPECT_EQ(Odczyty, przedNotatka);
  EXPECT_FALSE(QFileInfo::exists(MP::SciezkaNieudanej(notatka)));
  EXPECT_FALSE(QFileInfo::exists(MP::SciezkaMiniatury(notatka)));

  // The cache's own files are shown, never given thumbnails of their own.
  const QString wlasna = MP::SciezkaMiniatury(strona);
  EXPECT_FALSE(TMiniatury::Zrob(wlasna).isNull());
  EXPECT_FALSE(QFileInfo::exists(MP::SciezkaMiniatury(wlasna)));
}

// The dialog opens on the grid: the list view in icon mode with 160-pixel thumbnails from the cache;
// the list of names is one click away and the grid one click back; the next opening starts on the grid.
TEST_F(Miniatury, SiatkaJestPierwszymWidokiem) {
  const QDir strony(QStringLiteral(PASTELUNDIA_OBRAZKI));
  const QString kot = strony.filePath("Kot.png");
  ASSERT_TRUE(QFileInfo::exists(kot));
  TOpenDialog dialog(Glowna);
  dialog.Filter = QStringLiteral("All pictures (*.bmp, *.png)|*.bmp;*.png");
  dialog.FileName = kot;
  for (int raz = 0; raz < 2; ++raz) {
    SCOPED_TRACE(raz);
    WDialogu(dialog, [&](QFileDialog* qt) {
      QListView* lista = Lista(qt);
      ASSERT_NE(lista, nullptr);
      auto* model = qobject_cast<TModelMiniatur*>(qt->proxyModel());
      ASSERT_NE(model, nullptr);
      EXPECT_TRUE(lista->isVisible());
      EXPECT_EQ(lista->viewMode(), QListView::IconMode);
      EXPECT_EQ(lista->iconSize(), QSize(160, 160));
      EXPECT_TRUE(model->Wlaczony());
      ASSERT_TRUE(Czekaj([&] { return Indeks(qt, kot).isValid(); }));
      // The view asks as it paints; the thumbnail comes without the test asking.
      lista->viewport()->grab();
      ASSERT_TRUE(Czekaj([&] { return model->Miniatury()->WToku() == 0; }));
      EXPECT_EQ(Ikona(Indeks(qt, kot)).size(), QSize(160, 120));
      EXPECT_TRUE(TakieSame(Ikona(Indeks(qt, kot)).toImage(), MP::Zmniejsz(QImage(MP::SciezkaMiniatury(kot)), 160)));
      // The names: Qt's list button; the grid button brings the thumbnails back.
      auto* przyciskListy = qt->findChild<QToolButton*>("listModeButton");
      auto* przyciskSiatki = qt->findChild<QToolButton*>("miniaturyButton");
      auto* przyciskSzczegolow = qt->findChild<QToolButton*>("detailModeButton");
      ASSERT_TRUE(przyciskListy && przyciskSiatki && przyciskSzczegolow);
      EXPECT_TRUE(przyciskSiatki->isVisible());
      EXPECT_TRUE(przyciskSiatki->isDown());
      EXPECT_FALSE(przyciskListy->isDown());
      if (raz == 0) {
        QTest::mouseClick(przyciskListy, Qt::LeftButton);
        EXPECT_EQ(lista->viewMode(), QListView::ListMode);
        EXPECT_LT(lista->iconSize().width(), 64);
        // Each name as wide as it is, as Qt's own list lays them out.
        EXPECT_FALSE(lista->uniformItemSizes());
        EXPECT_EQ(lista->textElideMode(), Qt::ElideRight);
        EXPECT_GE(lista->visualRect(Indeks(qt, strony.filePath("Samochod.png"))).width(),
                  lista->fontMetrics().horizontalAdvance(QStringLiteral("Samochod.png")));
        EXPECT_FALSE(model->Wlaczony());
        EXPECT_NE(Ikona(Indeks(qt, kot)).size(), QSize(160, 120));
        EXPECT_TRUE(przyciskListy->isDown());
        EXPECT_FALSE(przyciskSiatki->isDown());
        QTest::mouseClick(przyciskSzczegolow, Qt::LeftButton);
        EXPECT_TRUE(qt->findChild<QTreeView*>("treeView")->isVisible());
        QTest::mouseClick(przyciskSiatki, Qt::LeftButton);
        EXPECT_TRUE(lista->isVisible());
        EXPECT_EQ(lista->viewMode(), QListView::IconMode);
        EXPECT_EQ(Ikona(Indeks(qt, kot)).size(), QSize(160, 120));
        // Left on the list: the next opening is on the grid all the same.
        QTest::mouseClick(przyciskListy, Qt::LeftButton);
      }
    });
  }
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}

// A click on a thumbnail and the Open button open that page; a double click opens it too.
TEST_F(Miniatury, KlikniecieIOtworzAlboDwuklik) {
  const QDir strony(QStringLiteral(PASTELUNDIA_OBRAZKI));
  for (const char* nazwa : {"Kot.png", "Dom.bmp"}) {
    for (const bool dwuklik : {false, true}) {
      SCOPED_TRACE(std::string(nazwa) + (dwuklik ? " double click" : " click and Open"));
      const QString plik = strony.filePath(QString::fromLatin1(nazwa));
      TOpenDialog dialog(Glowna);
      dialog.Filter = QStringLiteral("All pictures (*.bmp, *.png)|*.bmp;*.png");
      dialog.Options = ofHideReadOnly | ofPathMustExist | ofFileMustExist | ofEnableSizing;
      // Opens in the pages folder with nothing chosen, as from the side bar.
      dialog.FileName = strony.filePath("nic.png");
      const bool otwarty = WDialogu(dialog, [&](QFileDialog* qt) {
        QListView* lista = Lista(qt);
        ASSERT_NE(lista, nullptr);
        ASSERT_TRUE(Czekaj([&] { return Indeks(qt, plik).isValid(); }));
        auto* przyciski = qt->findChild<QDialogButtonBox*>("buttonBox");
        ASSERT_NE(przyciski, nullptr);
        QPushButton* otworz = przyciski->button(QDialogButtonBox::Open);
        ASSERT_NE(otworz, nullptr);
        EXPECT_FALSE(otworz->isEnabled()) << "Open before anything was chosen";
        lista->scrollTo(Indeks(qt, plik));
        const QPoint srodek = lista->visualRect(Indeks(qt, plik)).center();
        if (dwuklik) {
          // As the system sends one: a press and release, then the second press as a double click.
          QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, srodek);
          QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, srodek);
        } else {
          QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, srodek);
          ASSERT_TRUE(Czekaj([&] { return otworz->isEnabled(); }));
          EXPECT_TRUE(qt->isVisible()) << "one click alone opened";
          QTest::mouseClick(otworz, Qt::LeftButton);
        }
        EXPECT_TRUE(Czekaj([&] { return !qt->isVisible(); }));
      });
      EXPECT_TRUE(otwarty);
      EXPECT_EQ(QFileInfo(dialog.FileName), QFileInfo(plik));
    }
  }
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}

// A folder of 30 pictures, a 24-megapixel one and a broken one among them: every page gets its
// thumbnail and the broken file none, all made off the GUI thread while the dialog goes on taking
// events; the longest wait of the event loop meanwhile is reported.
TEST_F(Miniatury, DuzyIUszkodzonyNieWstrzymujaDialogu) {
  const QDir strony(QStringLiteral(PASTELUNDIA_OBRAZKI));
  const QStringList nazwy = strony.entryList({QStringLiteral("*.bmp"), QStringLiteral("*.png")}, QDir::Files);
  ASSERT_GE(nazwy.size(), 14);
  QStringList pliki;
  for (int i = 0; pliki.size() < 28; ++i) {
    const QString cel = Sciezka(QStringLiteral("%1 %2").arg(i, 2, 10, QLatin1Char('0')).arg(nazwy[i % nazwy.size()]));
    ASSERT_TRUE(QFile::copy(strony.filePath(nazwy[i % nazwy.size()]), cel));
    pliki << cel;
  }
  const QString duzy = Sciezka("duzy.png"), zly = Sciezka("zly.png");
  ZapiszPNG(Strona(6000, 4000), duzy);
  {
    QByteArray dane = Tresc(duzy);
    dane.truncate(dane.size() / 3);
    QFile z(zly);
    ASSERT_TRUE(z.open(QIODevice::WriteOnly) && z.write(dane) == dane.size());
  }
  TLiczonyCzytnik czytnik;
  TOpenDialog dialog(Glowna);
  dialog.Filter = QStringLiteral("All pictures (*.bmp, *.png)|*.bmp;*.png");
  dialog.FileName = Sciezka("nic.png");
  qint64 najdluzej = 0;
  WDialogu(dialog, [&](QFileDialog* qt) {
    auto* model = qobject_cast<TModelMiniatur*>(qt->proxyModel());
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(Czekaj([&] { return Indeks(qt, zly).isValid() && Indeks(qt, duzy).isValid() && Indeks(qt, pliki.last()).isValid(); }));
    // The big and the broken file first, as a view scrolled to them would ask.
    QStringList wszystkie = {duzy, zly};
    wszystkie << pliki;
    for (const QString& p : wszystkie) Indeks(qt, p).data(Qt::DecorationRole);
    QElapsedTimer zegar;
    zegar.start();
    qint64 ostatni = 0;
    int zdarzenia = 0;
    QTimer tik;
    tik.setTimerType(Qt::PreciseTimer);
    tik.setInterval(1);
    QObject::connect(&tik, &QTimer::timeout, [&] {
      const qint64 teraz = zegar.elapsed();
      najdluzej = std::max(najdluzej, teraz - ostatni);
      ostatni = teraz;
      ++zdarzenia;
    });
    tik.start();
    EXPECT_TRUE(Czekaj([&] { return model->Miniatury()->WToku() == 0; }, 120000));
    tik.stop();
    EXPECT_GT(zdarzenia, 0);
    EXPECT_TRUE(qt->isVisible());
    for (const QString& p : pliki) {
      SCOPED_TRACE(p.toStdString());
      EXPECT_FALSE(Ikona(Indeks(qt, p)).isNull());
      EXPECT_LE(std::max(Ikona(Indeks(qt, p)).width(), Ikona(Indeks(qt, p)).height()), 160);
    }
    EXPECT_EQ(Ikona(Indeks(qt, duzy)).size(), QSize(160, 106));
    EXPECT_TRUE(model->Miniatury()->Nieudana(zly));
    EXPECT_TRUE(QFileInfo::exists(MP::SciezkaNieudanej(zly)));
  });
  EXPECT_FALSE(NaWatkuGlownym) << "a picture was read on the GUI thread";
  EXPECT_EQ(Odczyty, 30);
  NaWatkuGlownym = false;
  // The peer: the big file's thumbnail made where the dialog runs, as a blocking icon would make it.
  QFile::remove(MP::SciezkaMiniatury(duzy));
  QElapsedTimer naMiejscu;
  naMiejscu.start();
  EXPECT_FALSE(TMiniatury::Zrob(duzy).isNull());
  const qint64 blokujaco = naMiejscu.elapsed();
  RecordProperty("longest_event_loop_wait_ms", static_cast<int>(najdluzej));
  RecordProperty("big_thumbnail_on_gui_thread_ms", static_cast<int>(blokujaco));
  std::printf("longest wait of the event loop while 30 thumbnails were made: %lld ms; the 24-megapixel one made on "
              "the GUI thread would hold it %lld ms\n",
              static_cast<long long>(najdluzej), static_cast<long long>(blokujaco));
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}

// The side bar in each language: the colouring pages and the child's folder (once it exists)
// under their names and icons.
class PasekJezyka : public Miniatury, public ::testing::WithParamInterface<std::tuple<const char*, const char*, const char*>> {
 protected:
  QByteArray Lokal() const override { return std::get<0>(GetParam()); }
};

TEST_P(PasekJezyka, StronyIFolderDziecka) {
  struct TPrzywrocenie {
    QByteArray Dom = qgetenv("HOME"), Konfiguracja = qgetenv("XDG_CONFIG_HOME");
    bool BylaKonfiguracja = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    ~TPrzywrocenie() {
      qputenv("HOME", Dom);
      if (BylaKonfiguracja) qputenv("XDG_CONFIG_HOME", Konfiguracja);
      else qunsetenv("XDG_CONFIG_HOME");
    }
  } przywrocenie;
  ASSERT_TRUE(QDir().mkpath(Sciezka("dom/.config")));
  qputenv("HOME", QFile::encodeName(Sciezka("dom")));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(Sciezka("dom/.config")));
  const QString dziecka = FolderObrazkowDziecka();
  ASSERT_EQ(dziecka, Sciezka("dom/Pictures/Pastelundia"));
  // The pages beside the program, as the program's folder holds them. The folder stays: tests run
  // as processes of their own, side by side, and one must not take it from another.
  const QString strony = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/Obrazki");
  ASSERT_TRUE(QDir().mkpath(strony));
  const QImage ikonaStron(":/Kolorowanki.xpm"), ikonaDziecka(":/MojeObrazki.xpm");
  ASSERT_FALSE(ikonaStron.isNull() || ikonaDziecka.isNull());
  for (const bool jest : {false, true}) {
    SCOPED_TRACE(jest ? "the child's folder made" : "no child's folder yet");
    if (jest) {
      ASSERT_TRUE(QDir().mkpath(dziecka));
    }
    QList<TWierszPaska> wiersze;
    QTimer::singleShot(0, [&] {
      auto* qt = Glowna->Otwieranie->Dialog();
      ASSERT_NE(qt, nullptr);
      wiersze = WierszePaska(qt);
      QTest::mouseClick(qt->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    Glowna->OtworzClick();
    int stronyWiersz = -1, dzieckaWiersz = -1;
    for (int i = 0; i < wiersze.size(); ++i) {
      const QString s = QDir::cleanPath(wiersze[i].Adres.toLocalFile());
      if (s == strony) stronyWiersz = i;
      if (s == dziecka) dzieckaWiersz = i;
    }
    ASSERT_GE(stronyWiersz, 0) << "no colouring pages in the side bar";
    EXPECT_EQ(wiersze[stronyWiersz].Nazwa, QString::fromUtf8(std::get<1>(GetParam())));
    EXPECT_EQ(wiersze[stronyWiersz].Ikona.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32),
              ikonaStron.convertToFormat(QImage::Format_ARGB32));
    if (!jest) {
      EXPECT_LT(dzieckaWiersz, 0) << "a folder that is not there yet";
      continue;
    }
    ASSERT_GE(dzieckaWiersz, 0) << "no child's folder in the side bar";
    EXPECT_EQ(dzieckaWiersz, stronyWiersz + 1);
    EXPECT_EQ(wiersze[dzieckaWiersz].Nazwa, QString::fromUtf8(std::get<2>(GetParam())));
    EXPECT_EQ(wiersze[dzieckaWiersz].Ikona.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32),
              ikonaDziecka.convertToFormat(QImage::Format_ARGB32));
  }
  EXPECT_TRUE(Bledy.isEmpty()) << Bledy.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Jezyki, PasekJezyka,
                         ::testing::Values(std::make_tuple("pl_PL.UTF-8", "Kolorowanki", "Moje obrazki"),
                                           std::make_tuple("en_US.UTF-8", "Colouring pages", "My pictures"),
                                           std::make_tuple("it_IT.UTF-8", "Disegni da colorare", "I miei disegni")));
