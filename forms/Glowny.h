// TGlowna: the main toolbar window. Owns the paint slots and every command of the program.
#pragma once
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QPainter;

class QAction;
class QMenu;
class TParaOkien;
class TBevel;
class TImage;
class TMenuWzorow;
class TOpenDialog;
class TPaintBox;
class TSaveDialog;
class TShape;
class TSpeedButton;

#include "Jezyk.h"
#include "Kolory.h"
#include "SlotyFarby.h"

class TGlowna;

namespace Glowny {
extern TGlowna* Glowna;
extern TJezyk Jezyk;
extern QString KomunikatBrakuPomocy;
extern QString TytulBledu;
extern QString PlikPomocy;
extern QString KomunikatBleduDrukowania;
constexpr TColor KolorRamki = 0xFFFFFF;
constexpr TColor KolorZaznaczenia = 0xFFFFFF;
}  // namespace Glowny

class TGlowna : public QWidget, public TSlotyFarby {
 public:
  // Its texts in the language given, the one the program chose at start.
  explicit TGlowna(TJezyk jezyk);

  // The paint slots: what the left and the right mouse button paint with.
  TColor KolorLewy = clWhite;
  TColor KolorPrawy = clWhite;
  TBrushStyle StylLewy = bsSolid;
  TBrushStyle StylPrawy = bsSolid;

  // Controls in creation order, which is their stacking order from bottom to top.
  TShape *RamkaSzara{}, *RamkaFioletowa{}, *RamkaNiebieska{}, *RamkaZielona{}, *RamkaCzerwona{}, *RamkaPomaranczowa{},
      *RamkaZolta{};
  TPaintBox *Czerwona{}, *Niebieska{}, *Zielona{}, *Fioletowa{}, *Szara{}, *PrawyPodglad{}, *Pomaranczowa{};
  TImage *Zolty{}, *Pomaranczowy{}, *Zielony{}, *Niebieski{}, *Fioletowy{}, *Szary{}, *Czerwony{};
  TPaintBox* Zolta{};
  TBevel *Rozdzielacz1{}, *Rozdzielacz2{};
  TSpeedButton* Otworz{};
  TPaintBox* LewyPodglad{};
  TSpeedButton *Zapisz{}, *Cofnij{};
  TImage* Zamien{};
  TSpeedButton *Zamknij{}, *WstawTekst{}, *Narzedzia{}, *Pomoc{}, *Informacje{};

  // The style menus of the two slots, and the tools menu.
  TMenuWzorow *LeweMenu{}, *PraweMenu{};
  QAction *JednolityL{}, *PionowyL{}, *PoziomyL{}, *KratkaL{}, *SkosLewyL{}, *SkosPrawyL{}, *SkosL{};
  QAction *JednolityP{}, *PionowyP{}, *PoziomyP{}, *KratkaP{}, *SkosLewyP{}, *SkosPrawyP{}, *SkosP{};
  QMenu* NarzedziaMenu{};
  QAction *Kopiuj1{}, *Wklej1{}, *Drukuj1{};
  // Checkable: pages from outside are prepared for colouring as they come in; kept in the settings.
  QAction* Przygotuj1{};

  // Sets Jezyk, then the toolbar's texts and the help texts, from that language's table.
  void UstawJezyk(TJezyk jezyk);
  void FormMove();
  void ZamknijClick();
  void WstawTekstClick();
  void InformacjeClick();
  void NarzedziaClick();

  // The palette bank.
  void RysujPaleteBarwy(int H, int S0, int L0, TPaintBox* Box);
  void RysujPaleteSzarosci(TPaintBox* Box);
  void ZoltaPaint();
  void PomaranczowaPaint();
  void CzerwonaPaint();
  void ZielonaPaint();
  void NiebieskaPaint();
  void FioletowaPaint();
  void SzaraPaint();
  void ZoltyClick();
  void PomaranczowyClick();
  void CzerwonyClick();
  void ZielonyClick();
  void NiebieskiClick();
  void FioletowyClick();
  void SzaryClick();
  void SzaraMouseDown(TPaintBox* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

  // The previews, the style menus and the swap.
  void OdswiezPodglady();
  void LewyPodgladPaint();
  void PrawyPodgladPaint();
  void LewyPodgladClick();
  void PrawyPodgladClick();
  void SkosLMeasureItem(QAction* Sender, int& Width, int& Height);
  void JednolityLDrawItem(QAction* Sender, QPainter& Canvas, const QRect& ARect, bool Selected);
  void PionowyLDrawItem(QAction* Sender, QPainter& Canvas, const QRect& ARect, bool Selected);
  void PoziomyLDrawItem(QAction* Sender, QPainter& Canvas, const QRect& ARect, bool Selected);
  void KratkaLDrawItem(QAction* Sender, QPainter& Canvas, const QRect& ARect, bool Selected);
  void SkosLewyLDrawItem(QAction* Sender, QPainter& Canvas, const QRect& ARect, bool Selected);
  void SkosPrawyLDrawItem(QAction* Sender, QPainter& Canvas, const QRect& ARect, bool Selected);
  void SkosLDrawItem(QAction* Sender, QPainter& Canvas, const QRect& ARect, bool Selected);
  void JednolityLClick();
  void PionowyLClick();
  void PoziomyLClick();
  void KratkaLClick();
  void SkosLewyLClick();
  void SkosPrawyLClick();
  void SkosLClick();
  void JednolityPClick();
  void PionowyPClick();
  void PoziomyPClick();
  void KratkaPClick();
  void SkosLewyPClick();
  void SkosPrawyPClick();
  void SkosPClick();
  void ZamienClick();

  // Commands on the picture (GlownyPolecenia.cpp).
  void OtworzClick();
  // The open command after its dialog: a file named on the command line or dropped on a window
  // opens exactly as one chosen in the dialog, through the one reader door (io/PlikiObrazow.h);
  // a file it cannot read says why and leaves the picture as it was.
  void OtworzPlik(const QString& nazwa);
  void ZapiszClick();
  void CofnijClick();
  void Kopiuj1Click();
  void Wklej1Click();
  void Drukuj1Click();
  void Przygotuj1Click();
  void PomocClick();

  // The name of the page last opened, without its extension ("Kot"): a save offers it numbered.
  // Empty before the first open and after a paste (the picture came from elsewhere).
  QString NazwaStrony;

  // The file dialogs, built the first time they are needed.
  TOpenDialog* Otwieranie = nullptr;
  TSaveDialog* Zapisywanie = nullptr;

  // What the picture window paints with (TSlotyFarby).
  TFarba Farba(Qt::MouseButton przycisk) const override;
  bool PrzygotowujStrony() const override;

  // The pair's placement, which the toolbar's moves go through; none until the picture window is there.
  void UstawPare(TParaOkien* para);
  // Builds the text and About dialogs unless they are there already (the program's start-up
  // gives it); the commands that show them ask it first.
  std::function<void()> ZbudujDialogi;

 protected:
  void moveEvent(QMoveEvent* zdarzenie) override;
  void closeEvent(QCloseEvent* zdarzenie) override;
  void showEvent(QShowEvent* zdarzenie) override;

 private:
  void FormCreate(TJezyk jezyk);
  void UtworzKontrolki();
  void UtworzMenu();
  void PodlaczZdarzenia();
  void WybierzRodzine(TPaintBox* Box, TShape* Ramka);
  void RysujPalete(TPaintBox* Box, int H, int S0, int L0, int KrokS, int KrokL);
  void RysujPodglad(TPaintBox* Podglad, TColor Kolor, TBrushStyle Styl);
  void RysujElementMenu(QPainter& Canvas, const QRect& ARect, bool Selected, TBrushStyle Styl);

  QPointer<TParaOkien> FPara;
};
