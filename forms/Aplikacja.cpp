#include "Aplikacja.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "Glowny.h"
#include "Informacyjny.h"
#include "Jezyk.h"
#include "Okienkowy.h"
#include "Tekstowy.h"

namespace {
QTranslator* TlumaczenieQt = nullptr;
}

bool ZaladujTlumaczenieQt() {
  UsunTlumaczenieQt();
  const std::string lokal = SystemowyLokal();
  if (lokal.empty()) return false;
  auto tlumaczenie = new QTranslator(QCoreApplication::instance());
  // Tries qtbase_de_AT.qm, then qtbase_de.qm; none for English, whose texts are Qt's own.
  if (!tlumaczenie->load(QLocale(QString::fromStdString(lokal)), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete tlumaczenie;
    return false;
  }
  QCoreApplication::installTranslator(tlumaczenie);
  TlumaczenieQt = tlumaczenie;
  return true;
}

void UsunTlumaczenieQt() {
  if (!TlumaczenieQt) return;
  QCoreApplication::removeTranslator(TlumaczenieQt);
  delete TlumaczenieQt;
  TlumaczenieQt = nullptr;
}

void UtworzOkna() {
  ZaladujTlumaczenieQt();
  new TGlowna();
  // The picture window is visible from the start: it is shown right after its creation.
  (new TOkienko(Glowny::Glowna))->show();
  new TTekstowa(Glowny::Glowna);
  new TInformacyjna(Glowny::Glowna);
}

void PokazGlowna() { Glowny::Glowna->show(); }

void ZniszczOkna() {
  delete Glowny::Glowna;  // owns the other three
  Glowny::Glowna = nullptr;
  Okienkowy::Okienko = nullptr;
  Tekstowy::Tekstowa = nullptr;
  Informacyjny::Informacyjna = nullptr;
  UsunTlumaczenieQt();
}
