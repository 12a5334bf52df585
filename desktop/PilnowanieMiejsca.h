// Qt leaves out a move to the place it last heard a window is at, even while an earlier move of
// that window is still on its way through the window manager, which then puts the window where
// the earlier move said (seen under mutter at start-up: the toolbar's late notices of its own
// earlier places moved the picture window there and back, and the last move back was left out).
// This looks again once the window's moves have settled and asks once more where needed. A
// manager that keeps the window at one place through the asks (mutter keeps program-moved windows
// on the screen) is reported, so that the others can come to the window instead. Kept means the
// manager has answered the last ask (ICCCM has it send the window a ConfigureNotify, a synthetic
// one where it changes nothing) and the window still stands elsewhere: a manager that is slow, or
// stopped for a moment, has answered nothing yet, and its queued answers may still bring the
// window where it was asked to be.
#pragma once
#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <functional>

class QTimer;
class QWidget;

class TPilnowanieMiejsca : public QObject, public QAbstractNativeEventFilter {
 public:
  // `Cel` gives the outer frame's wanted top-left as things stand then; `ciszaMs` is how long the
  // window's moves must be quiet before it is checked. `poOdmowie` is called once the asks are
  // used up and the window still stands elsewhere, with no pointer button held: a drag the
  // manager is still carrying out is not interfered with.
  TPilnowanieMiejsca(QWidget* okno, std::function<QPoint()> cel, int ciszaMs = CiszaMs,
                     std::function<void()> poOdmowie = {});
  ~TPilnowanieMiejsca() override;

  // Called after each placement: the window is checked once its moves have been quiet a while,
  // and again after each notice of a move that comes within a few seconds.
  void Start();

  // How many times in a row a place is asked again; a manager that keeps the window elsewhere
  // (mutter keeps program-moved windows on the screen) is not fought for longer.
  static constexpr int NajwiecejPowtorzen = 3;
  static constexpr int CiszaMs = 100;
  // A loaded machine may deliver the notice of an earlier move late.
  static constexpr int ObserwacjaMs = 3000;

 protected:
  bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
  bool nativeEventFilter(const QByteArray& typ, void* zdarzenie, qintptr* wynik) override;

 private:
  void Sprawdz();

  QWidget* const FOkno;  // also the owner: it outlives the check
  std::function<QPoint()> FCel;
  std::function<void()> FPoOdmowie;
  QTimer* FZegar;
  QElapsedTimer FOdStartu;
  int FPowtorzenia = 0;
  bool FOdmowaZgloszona = false;
  // Whether the manager has answered the last ask; whether a refusal waits for that answer.
  // Off X11 nothing answers, and a refusal needs no answer.
  bool FOdpowiedz = true, FCzekaNaOdpowiedz = false, FNaX11 = false;
  QPoint FOstatnie;  // where the last check found the window
};
