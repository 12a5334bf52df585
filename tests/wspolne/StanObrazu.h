// What undo must give back of a picture, compared in one way by the document's and the windows'
// tests, and the picture those tests change.
#pragma once
#include <gtest/gtest.h>

#include <QImage>
#include <random>
#include <string>

#include "../io/ObrazZTekstu.h"
#include "Bitmapa.h"

struct TStan {
  QImage Piksele;
  TPrzezroczystosc Przezroczystosc;
};

// The picture as it is now (a copy of its own, whatever is written later).
inline TStan Stan(const TBitmapa& b) { return {b.Piksele.copy(), b.Przezroczystosc}; }

inline void OczekujStanu(const TStan& oczekiwany, const TBitmapa& b, const std::string& gdzie) {
  EXPECT_EQ(RoznicaPikseli(b.Piksele, oczekiwany.Piksele), "") << gdzie;
  EXPECT_EQ(b.Piksele.size(), oczekiwany.Piksele.size()) << gdzie;
  EXPECT_EQ(b.Piksele.format(), oczekiwany.Piksele.format()) << gdzie;
  EXPECT_EQ(b.Przezroczystosc, oczekiwany.Przezroczystosc) << gdzie;
}

// White areas between black walls, a green spot, and noise in the bottom row so that every pixel
// counts; the transparency setting on (green).
inline TBitmapa Plansza(int w, int h, unsigned ziarno) {
  TBitmapa b;
  b.Piksele = QImage(w, h, QImage::Format_RGB32);
  b.Piksele.fill(qRgb(255, 255, 255));
  for (int y = 0; y < h; ++y) b.Piksele.setPixel(w / 2, y, qRgb(0, 0, 0));
  for (int x = 0; x < w; ++x) b.Piksele.setPixel(x, h / 2, qRgb(0, 0, 0));
  std::mt19937 los(ziarno);
  for (int x = 0; x < w; ++x) b.Piksele.setPixel(x, h - 1, qRgb(los() & 0xFF, los() & 0xFF, 0x7F));
  b.Piksele.setPixel(1, 1, qRgb(0, 200, 0));
  b.Przezroczystosc = {true, RGB(0, 200, 0)};
  return b;
}
