// A window's place is checked once its moves settle: a late notice of an earlier move that puts
// the window elsewhere is answered by one more move, and a manager that keeps the window
// elsewhere is asked only a few times, then reported once, when no button is held.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMoveEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

#include "PilnowanieMiejsca.h"

namespace {

const QPoint Cel(200, 150);
const QPoint Gdzie(230, 170);

// Runs the event loop for the given time, or until `gotowe` holds.
void Czekaj(int ms, const std::function<bool()>& gotowe = [] { return false; }) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms && !gotowe()) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Counts the moves asked to a place, with the time each came after the window's last move
// elsewhere, and plays a manager that answers them by moving the window to another place, as
// often as it is told to.
class TMenedzer : public QObject {
 public:
  TMenedzer(QWidget* okno, int odmowy) : FOkno(okno), FOdmowy(odmowy) {
    okno->installEventFilter(this);
    FZegar.start();
  }
  int ProsbyOCel = 0;
  std::vector<qint64> CiszaPrzedProsba;  // ms

 protected:
  bool eventFilter(QObject*, QEvent* zdarzenie) override {
    if (zdarzenie->type() != QEvent::Move) return false;
    // A move may be told twice (by the widget, then by the platform): only changes count.
    const QPoint teraz = static_cast<QMoveEvent*>(zdarzenie)->pos();
    if (teraz == Cel && FOstatnie != Cel) {
      ++ProsbyOCel;
      CiszaPrzedProsba.push_back(FZegar.elapsed() - FOstatniRuch);
      if (FOdmowy-- > 0) QTimer::singleShot(0, FOkno, [this] { FOkno->move(Gdzie); });
    } else if (teraz != Cel) {
      FOstatniRuch = FZegar.elapsed();
    }
    FOstatnie = teraz;
    return false;
  }

 private:
  QWidget* FOkno;
  int FOdmowy;
  QPoint FOstatnie = Cel;
  QElapsedTimer FZegar;
  qint64 FOstatniRuch = 0;
};

class PilnowanieMiejsca : public ::testing::Test {
 protected:
  void SetUp() override {
    Okno.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    Okno.setGeometry(QRect(Cel, QSize(120, 80)));
    Okno.show();
    QApplication::processEvents();
    Pilnowanie = new TPilnowanieMiejsca(&Okno, [] { return Cel; });
  }
  QWidget Okno;
  TPilnowanieMiejsca* Pilnowanie = nullptr;
};

}  // namespace

// The late notice of an earlier place comes after the window was put right: it is moved back.
TEST_F(PilnowanieMiejsca, PoznaWiadomoscOWczesniejszymMiejscuPoprawiona) {
  Pilnowanie->Start();
  Czekaj(TPilnowanieMiejsca::CiszaMs / 2);
  Okno.move(Gdzie);
  Czekaj(2000, [&] { return Okno.pos() == Cel; });
  EXPECT_EQ(Okno.pos(), Cel);
}

// Moves that keep coming put the check off, for longer than the quiet time in all: the window is
// pulled back only after a quiet time with no move (however slow the machine, whose pauses are
// quiet times too), and stands in its place after them.
TEST_F(PilnowanieMiejsca, SprawdzaDopieroGdyRuchyUstana) {
  constexpr int Cisza = 300;
  auto* pilnowanie = new TPilnowanieMiejsca(&Okno, [] { return Cel; }, Cisza);
  TMenedzer licznik(&Okno, 0);
  pilnowanie->Start();
  for (int i = 0; i < 3 * Cisza / 30; ++i) {
    Okno.move(Gdzie + QPoint(i, 0));
    Czekaj(30);
  }
  Czekaj(10 * Cisza, [&] { return Okno.pos() == Cel; });
  EXPECT_EQ(Okno.pos(), Cel);
  ASSERT_GE(licznik.ProsbyOCel, 1);
  // Qt's coarse timers may fire up to 5% early.
  for (const qint64 cisza : licznik.CiszaPrzedProsba) EXPECT_GE(cisza, Cisza * 9 / 10);
}

// A manager that always answers with another place is asked a few times, then left alone.
TEST_F(PilnowanieMiejsca, MenedzerKtoryNieUstepujeNieJestZameczany) {
  TMenedzer menedzer(&Okno, 1000);
  Pilnowanie->Start();
  Okno.move(Gdzie);
  Czekaj(30000, [&] { return menedzer.ProsbyOCel >= TPilnowanieMiejsca::NajwiecejPowtorzen; });
  Czekaj(5 * TPilnowanieMiejsca::CiszaMs);
  EXPECT_EQ(menedzer.ProsbyOCel, TPilnowanieMiejsca::NajwiecejPowtorzen);
  EXPECT_EQ(Okno.pos(), Gdzie);
}

// A manager that keeps the window at one place is reported once the asks are used up, with the
// window where the manager keeps it; a window that comes to its place is never reported.
TEST_F(PilnowanieMiejsca, OdmowaZgloszonaRaz) {
  TMenedzer menedzer(&Okno, 1000);
  int odmowy = 0, prosbyPrzedOdmowa = -1;
  QPoint gdzie;
  auto* pilnowanie = new TPilnowanieMiejsca(&Okno, [] { return Cel; }, TPilnowanieMiejsca::CiszaMs, [&] {
    ++odmowy;
    prosbyPrzedOdmowa = menedzer.ProsbyOCel;
    gdzie = Okno.pos();
  });
  pilnowanie->Start();
  Okno.move(Gdzie);
  Czekaj(30000, [&] { return odmowy > 0; });
  EXPECT_EQ(prosbyPrzedOdmowa, TPilnowanieMiejsca::NajwiecejPowtorzen);
  EXPECT_EQ(gdzie, Gdzie);
  // A later notice of another place that the manager keeps is not reported again.
  Okno.move(Gdzie + QPoint(1, 1));
  Czekaj(5 * TPilnowanieMiejsca::CiszaMs);
  EXPECT_EQ(odmowy, 1);

  QWidget inne;
  inne.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  inne.setGeometry(QRect(Cel, QSize(50, 50)));
  inne.show();
  int odmowyInnego = 0;
  auto* ustepliwy = new TPilnowanieMiejsca(&inne, [] { return Cel; }, TPilnowanieMiejsca::CiszaMs, [&] { ++odmowyInnego; });
  TMenedzer jedenRaz(&inne, 1);
  ustepliwy->Start();
  inne.move(Gdzie);
  Czekaj(30000, [&] { return jedenRaz.ProsbyOCel >= 2 && inne.pos() == Cel; });
  Czekaj(5 * TPilnowanieMiejsca::CiszaMs);
  EXPECT_EQ(inne.pos(), Cel);
  EXPECT_EQ(odmowyInnego, 0);
}

// While a button is held (a drag the manager carries out) the refusal waits; it comes once the
// button is up.
TEST_F(PilnowanieMiejsca, OdmowaCzekaNaPuszczeniePrzycisku) {
  TMenedzer menedzer(&Okno, 1000);
  int odmowy = 0;
  auto* pilnowanie =
      new TPilnowanieMiejsca(&Okno, [] { return Cel; }, TPilnowanieMiejsca::CiszaMs, [&] { ++odmowy; });
  QTest::mousePress(Okno.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_EQ(QGuiApplication::mouseButtons(), Qt::LeftButton);
  pilnowanie->Start();
  Okno.move(Gdzie);
  Czekaj(30000, [&] { return menedzer.ProsbyOCel >= TPilnowanieMiejsca::NajwiecejPowtorzen; });
  Czekaj(5 * TPilnowanieMiejsca::CiszaMs);
  EXPECT_EQ(odmowy, 0) << "reported during a drag";
  QTest::mouseRelease(Okno.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
  Czekaj(30000, [&] { return odmowy > 0; });
  EXPECT_EQ(odmowy, 1);
  EXPECT_EQ(menedzer.ProsbyOCel, TPilnowanieMiejsca::NajwiecejPowtorzen);
}

// A window in its place is not moved, and moves come to nothing until a placement starts the watch.
TEST_F(PilnowanieMiejsca, OknoNaMiejscuIBezStartuZostaje) {
  TMenedzer licznik(&Okno, 0);
  Pilnowanie->Start();
  Czekaj(3 * TPilnowanieMiejsca::CiszaMs);
  EXPECT_EQ(licznik.ProsbyOCel, 0);

  QWidget inne;
  inne.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  inne.setGeometry(QRect(Gdzie, QSize(50, 50)));
  inne.show();
  new TPilnowanieMiejsca(&inne, [] { return Cel; });
  inne.move(Gdzie + QPoint(1, 1));
  Czekaj(3 * TPilnowanieMiejsca::CiszaMs);
  EXPECT_EQ(inne.pos(), Gdzie + QPoint(1, 1));
}
