#include "OknoDialogu.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "Czcionka.h"
#include "CzekanieNaRamki.h"
#include "Polozenie.h"
#include "WskazowkiOkien.h"

TOknoDialogu::TOknoDialogu(QWidget* wlasciciel, TEscape escape)
    : QDialog(wlasciciel, FlagiDialogu), FEscape(escape) {}

void TOknoDialogu::keyPressEvent(QKeyEvent* zdarzenie) {
  if (FEscape == TEscape::NicNieRobi && zdarzenie->key() == Qt::Key_Escape) {
    zdarzenie->accept();
    return;
  }
  QDialog::keyPressEvent(zdarzenie);
}

void TOknoDialogu::UstawDialog(const QString& tytul, int szerokosc, int wysokosc) {
  setWindowTitle(tytul);
  setFixedSize(szerokosc, wysokosc);
  setFont(CzcionkaMSSansSerif(11));
}

void TOknoDialogu::setVisible(bool widoczne) {
  if (widoczne && !FPokazane) {
    FPokazane = true;
    create();
    WysrodkujNaPulpicie();
    // The frame arrives after the first showing; centre again with the real outer size.
    FCzekanieNaRamke = new TCzekanieNaRamki(this, {this}, [this] { WysrodkujNaPulpicie(); });
    FCzekanieNaRamke->Start();
  }
  QDialog::setVisible(widoczne);
  // GNOME would pin the dialog to the top of the toolbar, over it and at the bottom of the pair;
  // as an ordinary dialog it comes up where it does under every other desktop. Qt keeps it modal.
  if (widoczne && isModal() && WskazowkiOkien::DialogiDolaczane()) WskazowkiOkien::BezStanuModalnego(this);
}

void TOknoDialogu::WysrodkujNaPulpicie() {
  const QRect pulpit = QGuiApplication::primaryScreen()->virtualGeometry();
  const QSize zewnatrz = WskazowkiOkien::RamkaZewnetrzna(this).size();
  WskazowkiOkien::PrzesunRamke(this, QPoint(pulpit.x() + SrodekPulpitu(pulpit.width(), zewnatrz.width()),
                                            pulpit.y() + SrodekPulpitu(pulpit.height(), zewnatrz.height())));
}
