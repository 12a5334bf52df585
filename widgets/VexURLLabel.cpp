#include "VexURLLabel.h"

#include <QMouseEvent>
#include <QUrl>

#include "Autor.h"
#include "ErrorBox.h"
#include "Pomoc.h"

TVexURLLabel::TVexURLLabel(QWidget* wlasciciel) : TLabel(wlasciciel) {
  Aftercolor = clRed;
  OutColor = clWindowText;
  OverColor = clPurple;
  URL = QStringLiteral("mailto:") + QString::fromUtf8(Autor::AdresPoczty);
  Highlight = hmOverOut;
}

void TVexURLLabel::Click() {
  emit OnClick();
  // The shell's answer is not looked at: a link that cannot be opened is not reported.
  OtworzWPowloce(QUrl(URL));
  if (Highlight == hmAfter) SetFontColor(Aftercolor);
}

void TVexURLLabel::mousePressEvent(QMouseEvent* zdarzenie) {
  if (zdarzenie->button() == Qt::LeftButton) FWcisniety = true;
  zdarzenie->accept();
}

void TVexURLLabel::mouseReleaseEvent(QMouseEvent* zdarzenie) {
  const bool klik = FWcisniety && zdarzenie->button() == Qt::LeftButton &&
                    rect().contains(zdarzenie->position().toPoint());
  if (zdarzenie->button() == Qt::LeftButton) FWcisniety = false;
  zdarzenie->accept();
  if (klik) Chronione([this] { Click(); });
}

// The second press of a double click is not a click: the link opens once.
void TVexURLLabel::mouseDoubleClickEvent(QMouseEvent* zdarzenie) { zdarzenie->accept(); }

void TVexURLLabel::enterEvent(QEnterEvent* zdarzenie) {
  TLabel::enterEvent(zdarzenie);
  if (Highlight == hmOverOut) SetFontColor(OverColor);
}

void TVexURLLabel::leaveEvent(QEvent* zdarzenie) {
  TLabel::leaveEvent(zdarzenie);
  if (Highlight == hmOverOut) SetFontColor(OutColor);
}
