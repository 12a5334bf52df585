// PDF files the tests make themselves, written byte by byte: vector lines only, no fonts, no
// compression, so the same on every machine and readable in a text editor. Page k (from 1) of n
// has a frame, k circles in a row and one horizontal bar at k / (n + 1) of its height from the
// top, so that a page can be told by its picture and by one row.
#pragma once
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

// Where page k's bar lies, as a fraction of the page's height from the top.
inline double WysokoscPaskaPDF(int strona, int stron) { return double(strona) / (stron + 1); }

// n pages of w x h points (1/72 inch).
inline std::string TrescPDF(int stron, double szerokoscPt = 600, double wysokoscPt = 840) {
  auto liczba = [](double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    return std::string(b);
  };
  std::vector<std::string> obiekty;
  std::string dzieci;
  for (int k = 0; k < stron; ++k) dzieci += std::to_string(3 + 2 * k) + " 0 R ";
  obiekty.push_back("<< /Type /Catalog /Pages 2 0 R >>");
  obiekty.push_back("<< /Type /Pages /Kids [" + dzieci + "] /Count " + std::to_string(stron) + " >>");
  const double w = szerokoscPt, h = wysokoscPt;
  for (int k = 1; k <= stron; ++k) {
    std::string s = "0 G 0 g 2 w\n";
    s += liczba(w * 0.05) + " " + liczba(h * 0.05) + " " + liczba(w * 0.9) + " " + liczba(h * 0.9) + " re S\n";
    // Circles of four Bezier quarters each.
    const double r = w / 16, c = 0.5523 * r;
    for (int i = 0; i < k; ++i) {
      const double x = w * 0.15 + i * 2.5 * r, y = h - (h * 0.15 + r);
      s += liczba(x + r) + " " + liczba(y) + " m ";
      s += liczba(x + r) + " " + liczba(y + c) + " " + liczba(x + c) + " " + liczba(y + r) + " " + liczba(x) + " " + liczba(y + r) + " c ";
      s += liczba(x - c) + " " + liczba(y + r) + " " + liczba(x - r) + " " + liczba(y + c) + " " + liczba(x - r) + " " + liczba(y) + " c ";
      s += liczba(x - r) + " " + liczba(y - c) + " " + liczba(x - c) + " " + liczba(y - r) + " " + liczba(x) + " " + liczba(y - r) + " c ";
      s += liczba(x + c) + " " + liczba(y - r) + " " + liczba(x + r) + " " + liczba(y - c) + " " + liczba(x + r) + " " + liczba(y) + " c S\n";
    }
    const double pasek = h - h * WysokoscPaskaPDF(k, stron);
    s += liczba(w * 0.1) + " " + liczba(pasek - 3) + " " + liczba(w * 0.8) + " 6 re f\n";
    obiekty.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + liczba(w) + " " + liczba(h) +
                      "] /Resources << >> /Contents " + std::to_string(4 + 2 * (k - 1)) + " 0 R >>");
    obiekty.push_back("<< /Length " + std::to_string(s.size()) + " >>\nstream\n" + s + "endstream");
  }
  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> miejsca;
  for (std::size_t i = 0; i < obiekty.size(); ++i) {
    miejsca.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + obiekty[i] + "\nendobj\n";
  }
  const std::size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(obiekty.size() + 1) + "\n0000000000 65535 f \n";
  for (const std::size_t m : miejsca) {
    char b[32];
    std::snprintf(b, sizeof b, "%010zu 00000 n \n", m);
    pdf += b;
  }
  pdf += "trailer\n<< /Size " + std::to_string(obiekty.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

inline bool ZapiszPlik(const std::string& plik, const std::string& bajty) {
  std::ofstream f(plik, std::ios::binary);
  f << bajty;
  return bool(f.flush());
}

inline bool ZapiszPDF(const std::string& plik, int stron, double szerokoscPt = 600, double wysokoscPt = 840) {
  return ZapiszPlik(plik, TrescPDF(stron, szerokoscPt, wysokoscPt));
}
