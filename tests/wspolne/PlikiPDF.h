// PDF files the tests make themselves, with Qt's PDF writer: vector lines only, no fonts, so the
// same on every machine. Page k (from 1) of n has a frame, k circles in a row and one horizontal
// bar at k / (n + 1) of its height, so that a page can be told by its picture and by one row.
#pragma once
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

// Where page k's bar lies, as a fraction of the page's height from the top.
inline double WysokoscPaskaPDF(int strona, int stron) { return double(strona) / (stron + 1); }

// n pages of w x h points (1/72 inch). True when written.
inline bool ZapiszPDF(const QString& plik, int stron, double szerokoscPt = 600, double wysokoscPt = 840) {
  QPdfWriter pdf(plik);
  pdf.setResolution(72);
  const QPageSize rozmiar(QSizeF(szerokoscPt, wysokoscPt), QPageSize::Point, QString(), QPageSize::ExactMatch);
  pdf.setPageLayout(QPageLayout(rozmiar, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  QPainter p;
  if (!p.begin(&pdf)) return false;
  for (int k = 1; k <= stron; ++k) {
    if (k > 1) pdf.newPage();
    const double w = szerokoscPt, h = wysokoscPt;
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(w * 0.05, h * 0.05, w * 0.9, h * 0.9));
    const double r = w / 16;
    for (int i = 0; i < k; ++i) p.drawEllipse(QPointF(w * 0.15 + i * 2.5 * r, h * 0.15 + r), r, r);
    p.fillRect(QRectF(w * 0.1, h * WysokoscPaskaPDF(k, stron) - 3, w * 0.8, 6), Qt::black);
  }
  return p.end();
}

inline bool ZapiszBajty(const QString& plik, const QByteArray& bajty) {
  QFile f(plik);
  return f.open(QIODevice::WriteOnly) && f.write(bajty) == bajty.size();
}
