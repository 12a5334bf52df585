/*
 * Runs the PDF helper as a separate process and turns its output into page counts, pictures or
 * error messages. One TZapytaniePDF sets both the helper's arguments and its limits; the bytes it
 * prints go into a TOdpowiedzPDF, and Ocena turns the way it ended into a message. The blocking
 * calls go through Zapytaj, which loops until exit or deadline and throws EBlad, while
 * TMiniaturyPDF drives the same pieces from Qt signals and reports through callbacks.
 */
#include "PlikPDF.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <csignal>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include "Bledy.h"
#include "PlikWspolny.h"
#include "PlikiObrazow.h"
#include "ProtokolPDF.h"

using PlikiObrazowWewn::Nazwa;

namespace {

// The %s takes the file's name, except in KomunikatStartu, where it takes the program's;
// KomunikatPamieciObrazu has none and is used as it stands.
const char* const KomunikatZablokowany = "The PDF file %s is locked with a password, so it cannot be opened";
const char* const KomunikatUszkodzony = "The file %s cannot be read as a PDF file; it may be damaged";
const char* const KomunikatStrony = "A page of the PDF file %s cannot be drawn";
const char* const KomunikatPamieci = "There is not enough memory to draw a page of the PDF file %s";
const char* const KomunikatUpadku = "The PDF reader stopped while reading the file %s; the file may be damaged";
const char* const KomunikatCzasu = "The PDF reader took too long over the file %s and was stopped";
const char* const KomunikatOdpowiedzi = "The PDF reader gave a wrong answer for the file %s";
const char* const KomunikatStartu = "The PDF reader %s cannot be started";
const char* const KomunikatPamieciObrazu = "Not enough memory for the picture";

struct TLimity {
  int CzasMs;
  int CzasProcesoraS;
  std::int64_t Pamiec;
};

TLimity Limity(const TZapytaniePDF& z) {
  TLimity l;
  // Room for the pixels twice over (the renderer's bitmap and the row conversion; a page at the
  // picture limit was measured at 1.3 GiB resident and draws within 2.5 GiB of address space).
  switch (z.Rodzaj) {
    case TZapytaniePDF::Strony:
      l = {TRysownikPDF::CzasStronyMs, TRysownikPDF::CzasProcesoraS, TRysownikPDF::PamiecPodstawowa};
      break;
    case TZapytaniePDF::Strona:
      l = {TRysownikPDF::CzasStronyMs, TRysownikPDF::CzasProcesoraS,
           TRysownikPDF::PamiecPodstawowa + 2 * 4 * z.MaksPikseli};
      break;
    case TZapytaniePDF::Miniatury: {
      // Both ends count. Pages 0 to 19 are 20 thumbnails, so 15 s of processor time becomes 15 *
      // (1 + 20 / 8) = 45 s for the whole run, while CzasMs stays that of a single thumbnail.
      const int ile = z.Do - z.Od + 1;
      l = {TRysownikPDF::CzasMiniaturyMs, TRysownikPDF::CzasProcesoraS * (1 + ile / 8),
           TRysownikPDF::PamiecPodstawowa + 2 * 4 * std::int64_t(z.MaksBok) * z.MaksBok};
      break;
    }
  }
  return l;
}

// The arguments go by position: file, command, then numbers that differ by command. Thumbnails are
// returned after the switch so that each path returns a value.
QStringList Argumenty(const QString& plik, const TZapytaniePDF& z) {
  switch (z.Rodzaj) {
    case TZapytaniePDF::Strony:
      return {plik, QStringLiteral("strony")};
    case TZapytaniePDF::Strona:
      return {plik, QStringLiteral("strona"), QString::number(z.Od), QString::number(z.MaksPikseli)};
    case TZapytaniePDF::Miniatury:
      break;
  }
  return {plik, QStringLiteral("miniatury"), QString::number(z.Od), QString::number(z.Do), QString::number(z.MaksBok)};
}

// The helper with its limits, set in the child between fork and exec (only calls safe there).
void Przygotuj(QProcess& proces, const QString& plik, const TZapytaniePDF& z) {
  const TLimity l = Limity(z);
  proces.setProgram(TRysownikPDF::Program);
  // A name starting with "-" is still a file to the helper: it takes no options.
  proces.setArguments(Argumenty(QFileInfo(plik).absoluteFilePath(), z));
  // Empty input cannot keep the helper waiting, and discarded error output cannot fill a pipe that
  // is not read.
  proces.setStandardInputFile(QProcess::nullDevice());
  proces.setStandardErrorFile(QProcess::nullDevice());
#ifdef Q_OS_UNIX
  const rlim_t pamiec = rlim_t(l.Pamiec), czas = rlim_t(l.CzasProcesoraS);
  // The numbers are copied because the modifier runs at start(), when this function and its l are
  // gone.
  proces.setChildProcessModifier([pamiec, czas] {
    rlimit r{pamiec, pamiec};
    setrlimit(RLIMIT_AS, &r);
    // SIGXCPU at the limit, SIGKILL a second later should it be caught.
    r = {czas, czas + 1};
    setrlimit(RLIMIT_CPU, &r);
    // A zero file size keeps the helper from growing regular files; its standard output is a pipe,
    // which this limit does not touch.
    r = {0, 0};
    setrlimit(RLIMIT_FSIZE, &r);
    setrlimit(RLIMIT_CORE, &r);
#ifdef __linux__
    // The helper never outlives the program.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
  });
#endif
}

// What the end of the helper means: an empty text when the answer is whole and to be used.
std::string Ocena(const QProcess& proces, const TOdpowiedzPDF& odpowiedz, bool poCzasie, const std::string& nazwa) {
  // The order matters. A helper killed by Zatrzymaj also ends as a crash, so the deadline and the
  // faults found in the answer come before the exit status, which would otherwise pick the wrong
  // message.
  if (poCzasie) return Format(KomunikatCzasu, nazwa);
  if (odpowiedz.BrakPamieci()) return KomunikatPamieciObrazu;
  if (odpowiedz.Bledna()) return Format(KomunikatOdpowiedzi, nazwa);
  if (proces.exitStatus() == QProcess::CrashExit) {
    // Qt gives the signal as the exit code of a crash.
#ifdef Q_OS_UNIX
    if (proces.exitCode() == SIGXCPU || proces.exitCode() == SIGKILL) return Format(KomunikatCzasu, nazwa);
#endif
    return Format(KomunikatUpadku, nazwa);
  }
  // A helper that failed may have left a partial answer, so its exit code is checked before
  // Kompletna().
  if (proces.exitCode() == ProtokolPDF::KodBrakuPamieci) return Format(KomunikatPamieci, nazwa);
  if (proces.exitCode() != 0) return Format(KomunikatUpadku, nazwa);
  if (!odpowiedz.Kompletna()) return Format(KomunikatOdpowiedzi, nazwa);
  switch (odpowiedz.Status()) {
    case ProtokolPDF::stZablokowany:
      return Format(KomunikatZablokowany, nazwa);
    case ProtokolPDF::stUszkodzony:
      return Format(KomunikatUszkodzony, nazwa);
    default:
      return {};
  }
}

std::string KomunikatStartuProgramu() {
  return Format(KomunikatStartu, Nazwa(TRysownikPDF::Program.isEmpty() ? QStringLiteral("pastelundia-pdf")
                                                                          : TRysownikPDF::Program));
}

// Takes what the helper has written so far; false when the answer went wrong.
bool Odbierz(QProcess& proces, TOdpowiedzPDF& odpowiedz) {
  char bufor[1 << 16];
  while (proces.bytesAvailable() > 0) {
    const qint64 n = proces.read(bufor, sizeof bufor);
    if (n <= 0) break;
    if (!odpowiedz.Dodaj(reinterpret_cast<const std::uint8_t*>(bufor), std::size_t(n))) return false;
  }
  return true;
}

// Waits up to 5 seconds after the kill, so that the exit status is normally known when Ocena reads
// it.
void Zatrzymaj(QProcess& proces) {
  if (proces.state() == QProcess::NotRunning) return;
  proces.kill();
  proces.waitForFinished(5000);
}

// One request, waited for here. Throws the failure's message.
void Zapytaj(const QString& plik, TOdpowiedzPDF& odpowiedz, const TZapytaniePDF& z) {
  const std::string nazwa = Nazwa(plik);
  if (!QFileInfo(plik).isFile()) throw EBlad(Format(PlikiObrazowWewn::KomunikatOtwarcia, nazwa));
  QProcess proces;
  Przygotuj(proces, plik, z);
  proces.start(QIODevice::ReadOnly);
  if (!proces.waitForStarted(10000)) throw EBlad(KomunikatStartuProgramu());
  // The clock starts once the helper runs and covers the whole request; unlike in TMiniaturyPDF,
  // new output does not extend it.
  const QDeadlineTimer termin(Limity(z).CzasMs);
  bool poCzasie = false;
  for (;;) {
    // Output is drained before the state is checked, so bytes that arrived together with the exit
    // still reach the answer.
    if (!Odbierz(proces, odpowiedz)) {
      Zatrzymaj(proces);
      break;
    }
    if (proces.state() == QProcess::NotRunning) break;
    if (termin.hasExpired()) {
      poCzasie = true;
      Zatrzymaj(proces);
      break;
    }
    // Output closed but the process not yet reaped: wait for its end instead of spinning.
    if (!proces.waitForReadyRead(int(std::max<qint64>(1, termin.remainingTime()))) &&
        proces.state() != QProcess::NotRunning)
      proces.waitForFinished(int(std::max<qint64>(1, termin.remainingTime())));
  }
  const std::string blad = Ocena(proces, odpowiedz, poCzasie, nazwa);
  if (!blad.empty()) throw EBlad(blad);
}

// A whole answer can still carry a page that failed, so the page's own status is checked after
// Zapytaj has passed.
QImage JednaStrona(const QString& plik, const TZapytaniePDF& z) {
  TOdpowiedzPDF odpowiedz(z);
  Zapytaj(plik, odpowiedz, z);
  TStronaPDF strona;
  if (!odpowiedz.WezStrone(strona) || strona.Status != ProtokolPDF::stOK)
    throw EBlad(Format(KomunikatStrony, Nazwa(plik)));
  return strona.Obraz;
}

}  // namespace

int LiczbaStronPDF(const QString& nazwaPliku) {
  TZapytaniePDF z;
  z.Rodzaj = TZapytaniePDF::Strony;
  TOdpowiedzPDF odpowiedz(z);
  Zapytaj(nazwaPliku, odpowiedz, z);
  return odpowiedz.LiczbaStron();
}

TBitmapa WczytajStronePDF(const QString& nazwaPliku, int strona, std::int64_t maksPikseli) {
  TZapytaniePDF z;
  z.Rodzaj = TZapytaniePDF::Strona;
  z.Od = z.Do = strona;
  z.MaksPikseli = std::min(maksPikseli, MaksPikseliObrazu);
  TBitmapa bitmapa;
  bitmapa.Piksele = JednaStrona(nazwaPliku, z);
  return bitmapa;
}

TBitmapa WczytajStronePDF(const QString& nazwaPliku, int strona) {
  return WczytajStronePDF(nazwaPliku, strona, MaksPikseliObrazu);
}

QImage MiniaturaPDF(const QString& nazwaPliku, int strona, int bok) {
  TZapytaniePDF z;
  z.Rodzaj = TZapytaniePDF::Miniatury;
  // A single page gives ile = 1 in Limity, and 1 / 8 is 0, so the processor time stays at its base
  // value.
  z.Od = z.Do = strona;
  z.MaksBok = bok;
  return JednaStrona(nazwaPliku, z);
}

// One background job. The signal handlers hold a plain pointer to it, so it sits at a fixed
// address on the heap, owned by FStan.
struct TMiniaturyPDF::TStan {
  TStan(const QString& plik, const TZapytaniePDF& z, TPoStronie poStronie, TPoKoncu poKoncu)
      : Odpowiedz(z), Plik(plik), PoStronie(std::move(poStronie)), PoKoncu(std::move(poKoncu)) {}
  TOdpowiedzPDF Odpowiedz;
  QProcess Proces;
  QTimer Zegar;
  QString Plik;
  TPoStronie PoStronie;
  TPoKoncu PoKoncu;
  bool Skonczone = false;

  void Koniec(const std::string& blad) {
    if (Skonczone) return;
    // Set before the kill: waiting for the process can emit finished, whose handler would
    // otherwise come back here and report twice.
    Skonczone = true;
    Zegar.stop();
    Zatrzymaj(Proces);
    if (PoKoncu) PoKoncu(QString::fromStdString(blad));
  }
  void Czytaj() {
    if (Skonczone) return;
    const qint64 przed = Odpowiedz.Odebrane();
    const bool dobrze = Odbierz(Proces, Odpowiedz);
    TStronaPDF strona;
    // One read may complete several pages. A page whose status is not stOK is passed over without
    // a call, and the job goes on.
    while (dobrze && Odpowiedz.WezStrone(strona))
      if (PoStronie && strona.Status == ProtokolPDF::stOK) PoStronie(strona.Numer, strona.Obraz);
    if (!dobrze) {
      Zatrzymaj(Proces);
      Koniec(Ocena(Proces, Odpowiedz, false, Nazwa(Plik)));
      return;
    }
    // The clock runs for each thumbnail: a long book is not a slow one.
    if (Odpowiedz.Odebrane() != przed) Zegar.start();
  }
};

TMiniaturyPDF::TMiniaturyPDF(const QString& nazwaPliku, int od, int do_, int bok, TPoStronie poStronie,
                             TPoKoncu poKoncu) {
  TZapytaniePDF z;
  z.Rodzaj = TZapytaniePDF::Miniatury;
  z.Od = od;
  z.Do = do_;
  z.MaksBok = bok;
  FStan = std::make_unique<TStan>(nazwaPliku, z, std::move(poStronie), std::move(poKoncu));
  TStan* s = FStan.get();
  Przygotuj(s->Proces, nazwaPliku, z);
  s->Zegar.setSingleShot(true);
  s->Zegar.setInterval(Limity(z).CzasMs);
  QObject::connect(&s->Zegar, &QTimer::timeout, &s->Proces, [s] { s->Koniec(Format(KomunikatCzasu, Nazwa(s->Plik))); });
  QObject::connect(&s->Proces, &QProcess::readyReadStandardOutput, &s->Proces, [s] { s->Czytaj(); });
  // Output may still be unread when the process ends, so it is read before the verdict. Czytaj may
  // itself end the job over a bad answer, hence the check.
  QObject::connect(&s->Proces, &QProcess::finished, &s->Proces, [s] {
    s->Czytaj();
    if (!s->Skonczone) s->Koniec(Ocena(s->Proces, s->Odpowiedz, false, Nazwa(s->Plik)));
  });
  // Qt sends no finished signal when the start fails, so that case ends the job here; a crash is
  // left to the finished handler.
  QObject::connect(&s->Proces, &QProcess::errorOccurred, &s->Proces, [s](QProcess::ProcessError blad) {
    if (blad == QProcess::FailedToStart) s->Koniec(KomunikatStartuProgramu());
  });
  // Started before the process, so the clock also covers the launch, and a failure reported from
  // inside start() can stop it.
  s->Zegar.start();
  s->Proces.start(QIODevice::ReadOnly);
}

TMiniaturyPDF::~TMiniaturyPDF() {
  // The flag and the disconnect keep the end of the process, awaited in Zatrzymaj, from calling
  // back into an owner that is letting go.
  FStan->Skonczone = true;
  FStan->Proces.disconnect();
  Zatrzymaj(FStan->Proces);
}

// Already false when PoKoncu is called, because Koniec sets the flag first.
bool TMiniaturyPDF::Pracuje() const { return !FStan->Skonczone; }
