#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QStringList>
#include <QUrl>

#include "Autor.h"
#include "Bledy.h"
#include "ErrorBox.h"
#include "KoloryQt.h"
#include "Pomoc.h"
#include "VexURLLabel.h"

namespace {

// What happened, in order: the OnClick handler and the shell's calls with the colour the label
// had at that moment.
QStringList Zdarzenia;
TVexURLLabel* Badana = nullptr;

bool PowlokaTestowa(const QUrl& adres) {
  Zdarzenia << QStringLiteral("shell:%1:%2").arg(adres.toString()).arg(Badana ? Badana->FontColor() : 0, 6, 16,
                                                                          QLatin1Char('0'));
  return false;  // the shell could not open it: nothing may be reported
}

void Wyslij(QWidget* w, QEvent::Type typ, QPoint gdzie, Qt::MouseButton przycisk = Qt::LeftButton) {
  QMouseEvent zdarzenie(typ, QPointF(gdzie), QPointF(w->mapToGlobal(gdzie)), przycisk,
                        typ == QEvent::MouseButtonRelease ? Qt::NoButton : przycisk, Qt::NoModifier);
  QApplication::sendEvent(w, &zdarzenie);
}

void Klik(QWidget* w) {
  Wyslij(w, QEvent::MouseButtonPress, QPoint(2, 2));
  Wyslij(w, QEvent::MouseButtonRelease, QPoint(2, 2));
}

void Wejdz(QWidget* w) {
  QEnterEvent zdarzenie(QPointF(2, 2), QPointF(2, 2), QPointF(w->mapToGlobal(QPoint(2, 2))));
  QApplication::sendEvent(w, &zdarzenie);
}

void Wyjdz(QWidget* w) {
  QEvent zdarzenie(QEvent::Leave);
  QApplication::sendEvent(w, &zdarzenie);
}

// A window with one handler, connected the program's way, that fails.
class TOknoZBledem : public QWidget {
 public:
  void EtykietaClick() {
    Zdarzenia << QStringLiteral("OnClick");
    throw EBlad("Handler failed");
  }
};

class VexURLLabel : public ::testing::Test {
 protected:
  void SetUp() override {
    Zdarzenia.clear();
    UstawOtwieranieWPowloce(&PowlokaTestowa);
    UstawPokazywanieBledow([this](const QString& tekst, const QString&, QWidget*) { Bledy << tekst; });
    Okno.resize(200, 50);
    Etykieta = new TVexURLLabel(&Okno);
    Etykieta->setGeometry(10, 10, 120, 13);
    Etykieta->SetCaption(QStringLiteral("Napisz do mnie"));
    Badana = Etykieta;
    QObject::connect(Etykieta, &TVexURLLabel::OnClick, &Okno, [] { Zdarzenia << QStringLiteral("OnClick"); });
    Okno.show();
  }
  void TearDown() override {
    Badana = nullptr;
    UstawOtwieranieWPowloce(nullptr);
    UstawPokazywanieBledow(nullptr);
  }

  QWidget Okno;
  TVexURLLabel* Etykieta = nullptr;
  QStringList Bledy;
};

}  // namespace

TEST_F(VexURLLabel, WartosciDomyslneNieZmieniajaCzcionki) {
  TVexURLLabel swieza(&Okno);
  EXPECT_EQ(swieza.Aftercolor, clRed);
  EXPECT_EQ(swieza.OutColor, clWindowText);
  EXPECT_EQ(swieza.OverColor, clPurple);
  EXPECT_EQ(swieza.URL, QStringLiteral("mailto:") + QString::fromUtf8(Autor::AdresPoczty));
  EXPECT_TRUE(swieza.URL.startsWith("mailto:") && swieza.URL.contains('@'));
  EXPECT_EQ(swieza.Highlight, hmOverOut);
  // It looks like a plain label: window text, no hand cursor, no underline.
  EXPECT_EQ(swieza.FontColor(), clWindowText);
  EXPECT_EQ(swieza.palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
  EXPECT_FALSE(swieza.testAttribute(Qt::WA_SetCursor));
  EXPECT_FALSE(swieza.font().underline());
}

// Enter, leave, click in each mode, from a font colour that none of the three properties holds.
TEST_F(VexURLLabel, KoloryWTrzechTrybach) {
  constexpr TColor Poczatkowy = 0x123456, Po = 0x0000AA, Poza = 0x00BB00, Nad = 0xCC0000;
  struct TPrzypadek {
    THighlightingModes tryb;
    TColor poWejsciu, poWyjsciu, poKliku;
  };
  const TPrzypadek przypadki[] = {
      {hmOverOut, Nad, Poza, Poza},
      {hmAfter, Poczatkowy, Poczatkowy, Po},
      {hmNone, Poczatkowy, Poczatkowy, Poczatkowy},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(static_cast<int>(p.tryb));
    Etykieta->SetFontColor(Poczatkowy);
    Etykieta->Highlight = p.tryb;
    Etykieta->Aftercolor = Po;
    Etykieta->OutColor = Poza;
    Etykieta->OverColor = Nad;
    EXPECT_EQ(Etykieta->FontColor(), Poczatkowy) << "setting the properties shows nothing at once";
    Wejdz(Etykieta);
    EXPECT_EQ(Etykieta->FontColor(), p.poWejsciu);
    Wyjdz(Etykieta);
    EXPECT_EQ(Etykieta->FontColor(), p.poWyjsciu);
    Klik(Etykieta);
    EXPECT_EQ(Etykieta->FontColor(), p.poKliku);
    EXPECT_EQ(Etykieta->palette().color(QPalette::WindowText), KolorQt(p.poKliku));
  }
}

// The caption's ink, whatever the font: anti-aliased strokes blend the font colour into the
// background, so each inked pixel lies between the two, and thin strokes of some fonts (Noto Sans)
// have hardly a pixel of the pure colour. The ink's mean direction from the background must be
// the font colour's, and there must be enough of it for a caption.
TEST_F(VexURLLabel, PokazujeKolorCzcionki) {
  for (const TColor kolor : {TColor{0xCC0000}, TColor{0x00A000}, TColor{0x0000C0}}) {  // blue, green, red
    Etykieta->OverColor = kolor;
    Wejdz(Etykieta);
    ASSERT_EQ(Etykieta->FontColor(), kolor);
    const QImage obraz = Etykieta->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> ile;
    for (int y = 0; y < obraz.height(); ++y)
      for (int x = 0; x < obraz.width(); ++x) ++ile[obraz.pixel(x, y)];
    const QRgb tlo = std::max_element(ile.begin(), ile.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    const QColor czcionka = KolorQt(kolor);
    const double kierunek[3] = {double(czcionka.red() - qRed(tlo)), double(czcionka.green() - qGreen(tlo)),
                                double(czcionka.blue() - qBlue(tlo))};
    double tusz[3] = {0, 0, 0};
    for (int y = 0; y < obraz.height(); ++y)
      for (int x = 0; x < obraz.width(); ++x) {
        const QRgb p = obraz.pixel(x, y);
        tusz[0] += qRed(p) - qRed(tlo), tusz[1] += qGreen(p) - qGreen(tlo), tusz[2] += qBlue(p) - qBlue(tlo);
      }
    auto dlugosc = [](const double* v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); };
    const double cosinus = (tusz[0] * kierunek[0] + tusz[1] * kierunek[1] + tusz[2] * kierunek[2]) /
                           (dlugosc(tusz) * dlugosc(kierunek) + 1e-9);
    EXPECT_GT(cosinus, 0.98) << "the caption is painted in another colour than " << czcionka.name().toStdString();
    EXPECT_GT(dlugosc(tusz) / dlugosc(kierunek), 10.0) << "too little ink for a caption";
    Wyjdz(Etykieta);
  }
}

TEST_F(VexURLLabel, OnClickPrzedPowlokaKolorPoPowloce) {
  Etykieta->Highlight = hmAfter;
  Etykieta->SetFontColor(clBlue);
  Etykieta->URL = QStringLiteral("https://www.example.org/");
  Klik(Etykieta);
  // The shell saw the old colour: the after-click colour is set once the shell has returned.
  EXPECT_EQ(Zdarzenia, (QStringList{"OnClick", "shell:https://www.example.org/:ff0000"}));
  EXPECT_EQ(Etykieta->FontColor(), clRed);
  EXPECT_TRUE(Bledy.isEmpty()) << "a link the shell cannot open is not reported";
}

TEST_F(VexURLLabel, PustyAdresTezIdzieDoPowloki) {
  Etykieta->URL.clear();
  Klik(Etykieta);
  ASSERT_EQ(Zdarzenia.size(), 2);
  EXPECT_EQ(Zdarzenia[0], "OnClick");
  EXPECT_TRUE(Zdarzenia[1].startsWith("shell::")) << Zdarzenia[1].toStdString();
  EXPECT_TRUE(Bledy.isEmpty());
}

TEST_F(VexURLLabel, PodwojnyKlikOtwieraRaz) {
  Wyslij(Etykieta, QEvent::MouseButtonPress, QPoint(2, 2));
  Wyslij(Etykieta, QEvent::MouseButtonRelease, QPoint(2, 2));
  Wyslij(Etykieta, QEvent::MouseButtonDblClick, QPoint(2, 2));
  Wyslij(Etykieta, QEvent::MouseButtonRelease, QPoint(2, 2));
  EXPECT_EQ(Zdarzenia.filter("shell:").size(), 1);
  EXPECT_EQ(Zdarzenia.filter("OnClick").size(), 1);
}

TEST_F(VexURLLabel, TylkoLewyPrzyciskPuszczonyNadEtykieta) {
  Wyslij(Etykieta, QEvent::MouseButtonPress, QPoint(2, 2), Qt::RightButton);
  Wyslij(Etykieta, QEvent::MouseButtonRelease, QPoint(2, 2), Qt::RightButton);
  Wyslij(Etykieta, QEvent::MouseButtonPress, QPoint(2, 2));
  Wyslij(Etykieta, QEvent::MouseButtonRelease, QPoint(300, 2));  // released off the label
  Wyslij(Etykieta, QEvent::MouseButtonRelease, QPoint(2, 2));    // a release without its press
  EXPECT_TRUE(Zdarzenia.isEmpty()) << Zdarzenia.join(", ").toStdString();
}

TEST_F(VexURLLabel, BladWOnClickNieZatrzymujeOdnosnika) {
  TOknoZBledem okno;
  auto* etykieta = new TVexURLLabel(&okno);
  etykieta->resize(50, 13);
  Badana = etykieta;
  QObject::connect(etykieta, &TVexURLLabel::OnClick, &okno, Obsluga(&okno, &TOknoZBledem::EtykietaClick));
  Klik(etykieta);
  ASSERT_EQ(Zdarzenia.size(), 2);
  EXPECT_EQ(Zdarzenia[0], "OnClick");
  EXPECT_TRUE(Zdarzenia[1].startsWith("shell:mailto:"));
  EXPECT_EQ(Bledy, QStringList{"Handler failed."});
}

TEST_F(VexURLLabel, NowyOverColorDzialaPoPonownymWejsciu) {
  Etykieta->OverColor = 0x0000AA;
  Wejdz(Etykieta);
  Etykieta->OverColor = 0x00BB00;
  EXPECT_EQ(Etykieta->FontColor(), 0x0000AAu);
  Wyjdz(Etykieta);
  Wejdz(Etykieta);
  EXPECT_EQ(Etykieta->FontColor(), 0x00BB00u);
}
