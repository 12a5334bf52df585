/*
 * Turns the helper's bytes, cut into pieces at any point, into checked page pictures. Dodaj
 * gathers each header in FBufor and has PoNaglowku or PoNaglowkuStrony check it; pixels go
 * straight into the current page's image, and a finished page waits in FGotowe until WezStrone
 * takes it. FNastepna and FOstatnia hold the page numbers still due, and FKompletna is set once
 * none is left. The first error sticks: Dodaj and WezStrone then return false.
 */
#include "OdpowiedzPDF.h"

#include <cstring>

#include "PlikWspolny.h"
#include "PlikiObrazow.h"
#include "ProtokolPDF.h"

using namespace ProtokolPDF;

TOdpowiedzPDF::TOdpowiedzPDF(const TZapytaniePDF& zapytanie) : FZapytanie(zapytanie) {}

// Pages that came whole but were not yet taken are dropped too. The result is always false, so
// Dodaj can return it directly.
bool TOdpowiedzPDF::Zle(const char* powod) {
  FBlad = powod;
  FGotowe.clear();
  FBiezaca = {};
  return false;
}

// False also means that no page is waiting yet; more may follow until Kompletna().
bool TOdpowiedzPDF::WezStrone(TStronaPDF& strona) {
  if (FGotowe.empty() || Bledna()) return false;
  strona = std::move(FGotowe.front());
  FGotowe.pop_front();
  return true;
}

void TOdpowiedzPDF::PoNaglowku() {
  if (std::memcmp(FBufor, Znak, 4) != 0) return void(Zle("no answer mark"));
  if (CzytajLiczbe(FBufor + 4) != Wersja) return void(Zle("another version"));
  FStatus = CzytajLiczbe(FBufor + 8);
  const std::uint32_t strony = CzytajLiczbe(FBufor + 12);
  if (FStatus > OstatniStatus) return void(Zle("unknown status"));
  if (FStatus != stOK) {
    if (strony != 0) return void(Zle("pages of a document that failed"));
    FKompletna = true;
    return;
  }
  if (strony < 1 || strony > MaksStron) return void(Zle("page count out of range"));
  FLiczbaStron = int(strony);
  switch (FZapytanie.Rodzaj) {
    case TZapytaniePDF::Strony:
      FKompletna = true;
      return;
    case TZapytaniePDF::Strona:
      // One record for the page asked, even beyond the count: then with its failure.
      FNastepna = FOstatnia = FZapytanie.Od;
      return;
    case TZapytaniePDF::Miniatury:
      // With 8 pages, a request for 5 to 20 expects records 5, 6 and 7; one starting at 9 is
      // complete at once, with no records.
      FNastepna = FZapytanie.Od;
      FOstatnia = std::min(FZapytanie.Do, FLiczbaStron - 1);
      FKompletna = FNastepna > FOstatnia;
      return;
  }
}

void TOdpowiedzPDF::PoNaglowkuStrony() {
  const std::uint32_t numer = CzytajLiczbe(FBufor), status = CzytajLiczbe(FBufor + 4);
  const std::uint32_t w = CzytajLiczbe(FBufor + 8), h = CzytajLiczbe(FBufor + 12);
  // Records must come in rising order without gaps, so no page can be repeated or left out.
  if (numer != std::uint32_t(FNastepna)) return void(Zle("a page other than the one due"));
  if (status > OstatniStatus || status == stZablokowany || status == stUszkodzony)
    return void(Zle("unknown page status"));
  FBiezaca = {};
  FBiezaca.Numer = FNastepna;
  FBiezaca.Status = status;
  if (status != stOK) {
    if (w != 0 || h != 0) return void(Zle("pixels of a page that failed"));
  } else {
    if (w < 1 || h < 1) return void(Zle("an empty page"));
    if (FZapytanie.Rodzaj == TZapytaniePDF::Strona) {
      // Each side first, so that the product cannot overflow (found by fuzzing).
      const std::int64_t limit = std::min(FZapytanie.MaksPikseli, MaksPikseliObrazu);
      if (w > limit || h > limit || std::int64_t(w) * h > limit) return void(Zle("a page above the limit"));
    } else if (std::int64_t(w) > FZapytanie.MaksBok || std::int64_t(h) > FZapytanie.MaksBok) {
      return void(Zle("a thumbnail above its size"));
    }
    const std::int64_t piksele = std::int64_t(w) * h;
    FBiezaca.Obraz = PlikiObrazowWewn::NowyObraz32(int(w), int(h));
    if (FBiezaca.Obraz.isNull()) {
      // Set besides the error text, so that the caller can tell a lack of memory here from a wrong
      // answer.
      FBrakPamieci = true;
      return void(Zle("no memory for the page"));
    }
    FPiksele = true;
    FPikseliDoOdebrania = piksele;
    FPikselOdebrany = 0;
    return;
  }
  // A failed page has no pixels to wait for: it is queued at once with its status and a null
  // picture.
  FGotowe.push_back(std::move(FBiezaca));
  FKompletna = ++FNastepna > FOstatnia;
}

bool TOdpowiedzPDF::Dodaj(const std::uint8_t* dane, std::size_t ile) {
  if (Bledna()) return false;
  FOdebrane += std::int64_t(ile);
  while (ile > 0) {
    // Checked only while bytes remain, so a single byte after the last record spoils an answer
    // that was already complete.
    if (FKompletna) return Zle("more than was asked");
    if (!FPiksele) {
      const int dlugosc = FNaglowek ? DlugoscNaglowkaStrony : DlugoscNaglowka;
      const std::size_t brak = std::min<std::size_t>(std::size_t(dlugosc - FWBuforze), ile);
      std::memcpy(FBufor + FWBuforze, dane, brak);
      FWBuforze += int(brak);
      dane += brak;
      ile -= brak;
      if (FWBuforze < dlugosc) break;
      FWBuforze = 0;
      if (!FNaglowek) {
        FNaglowek = true;
        PoNaglowku();
      } else {
        PoNaglowkuStrony();
      }
      if (Bledna()) return false;
      continue;
    }
    // Pixels, little-endian whatever the machine; a piece may end inside a pixel.
    auto* cel = reinterpret_cast<std::uint32_t*>(FBiezaca.Obraz.bits());
    while (ile > 0 && FPikselOdebrany < FPikseliDoOdebrania) {
      // A pixel begun byte by byte must be finished that way, or the following ones would be read
      // out of step. A piece of 10 bytes gives two whole pixels and leaves 2 bytes in
      // FCzescPiksela for the next call.
      if (FCzesc > 0 || ile < 4) {
        FCzescPiksela[FCzesc++] = *dane++;
        --ile;
        if (FCzesc == 4) {
          cel[FPikselOdebrany++] = CzytajLiczbe(FCzescPiksela) | 0xFF000000u;
          FCzesc = 0;
        }
        continue;
      }
      // Stops at the page's end: with 3 pixels due and 20 bytes here, 12 are taken and the other 8
      // begin the next record's header.
      const std::int64_t cale = std::min<std::int64_t>(std::int64_t(ile / 4), FPikseliDoOdebrania - FPikselOdebrany);
      std::uint32_t* c = cel + FPikselOdebrany;
      for (std::int64_t i = 0; i < cale; ++i) c[i] = CzytajLiczbe(dane + 4 * i) | 0xFF000000u;
      FPikselOdebrany += cale;
      dane += 4 * cale;
      ile -= std::size_t(4 * cale);
    }
    if (FPikselOdebrany == FPikseliDoOdebrania) {
      FPiksele = false;
      FGotowe.push_back(std::move(FBiezaca));
      FBiezaca = {};
      FKompletna = ++FNastepna > FOstatnia;
    }
  }
  return true;
}
