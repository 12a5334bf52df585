#include "Harness.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QThread>
#include <stdexcept>

#ifndef PASTELUNDIA_BINARY
#define PASTELUNDIA_BINARY "pastelundia"
#endif

namespace {

void Zatrzymaj(std::unique_ptr<QProcess>& proces) {
  if (!proces || proces->state() == QProcess::NotRunning) return;
  proces->terminate();
  if (!proces->waitForFinished(3000)) {
    proces->kill();
    proces->waitForFinished(3000);
  }
}

int Liczba(const QString& tekst, const QString& etykieta) {
  const QRegularExpression wzor(QRegularExpression::escape(etykieta) + QStringLiteral(":\\s*(-?\\d+)"));
  const auto dopasowanie = wzor.match(tekst);
  return dopasowanie.hasMatch() ? dopasowanie.captured(1).toInt() : 0;
}

}  // namespace

SesjaX::SesjaX(QSize ekran, int glebia) {
  // Xvfb takes the first free display itself and names it on its standard output: choosing one
  // here could race with another session starting at the same moment.
  auto xvfb = std::make_unique<QProcess>();
  xvfb->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  xvfb->start(QStringLiteral("Xvfb"),
              {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
               QStringLiteral("%1x%2x%3").arg(ekran.width()).arg(ekran.height()).arg(glebia), QStringLiteral("-nolisten"),
               QStringLiteral("tcp")});
  if (xvfb->waitForStarted(5000) &&
      Czekaj([&] { return xvfb->canReadLine() || (!xvfb->waitForReadyRead(100) && xvfb->state() == QProcess::NotRunning); },
             20000) &&
      xvfb->canReadLine()) {
    bool liczba = false;
    const int numer = xvfb->readLine().trimmed().toInt(&liczba);
    if (liczba) {
      FWyswietlacz = QStringLiteral(":%1").arg(numer);
      FXvfb = std::move(xvfb);
    }
  }
  if (!FXvfb) throw std::runtime_error("cannot start Xvfb");
  Czekaj([&] {
    int kod = -1;
    Polecenie(QStringLiteral("xdpyinfo"), {}, &kod);
    return kod == 0;
  });
  FOpenbox = std::make_unique<QProcess>();
  auto env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), FWyswietlacz);
  FOpenbox->setProcessEnvironment(env);
  FOpenbox->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  FOpenbox->setStandardOutputFile(QProcess::nullDevice());
  FOpenbox->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
  FOpenbox->waitForStarted(5000);
  // The window manager is up once it has set its check window on the root.
  Czekaj([&] { return Polecenie(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"); });
}

SesjaX::~SesjaX() {
  Zatrzymaj(FProces);
  Zatrzymaj(FOpenbox);
  Zatrzymaj(FXvfb);
}

void SesjaX::Uruchom(const QString& lokal, const QStringList& srodowisko) {
  const QFileInfo binarka(QStringLiteral(PASTELUNDIA_BINARY));
  const QString cel = FProgram.filePath(QStringLiteral("pastelundia"));
  QFile::copy(binarka.absoluteFilePath(), cel);
  QFile::setPermissions(cel, QFile::permissions(cel) | QFileDevice::ExeOwner);
  for (const QString& nazwa : QDir(binarka.absolutePath()).entryList({QStringLiteral("*.txt")}, QDir::Files))
    QFile::copy(binarka.absolutePath() + QLatin1Char('/') + nazwa, FProgram.filePath(nazwa));
  UruchomProgram(cel, lokal, srodowisko);
}

void SesjaX::UruchomProgram(const QString& program, const QString& lokal, const QStringList& srodowisko) {
  auto env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), FWyswietlacz);
  for (const char* nazwa : {"LANG", "LC_ALL", "LC_MESSAGES", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"})
    env.remove(QString::fromLatin1(nazwa));
  env.insert(QStringLiteral("LC_ALL"), lokal);
  for (const QString& para : srodowisko) {
    const auto rowna = para.indexOf(QLatin1Char('='));
    env.insert(para.left(rowna), para.mid(rowna + 1));
  }
  FProces = std::make_unique<QProcess>();
  FProces->setProcessEnvironment(env);
  FProces->setWorkingDirectory(FRoboczy.path());
  FProces->setProcessChannelMode(QProcess::ForwardedChannels);
  FProces->start(program, {});
  if (!FProces->waitForStarted(10000)) throw std::runtime_error("cannot start pastelundia");
}

bool SesjaX::Czekaj(const std::function<bool()>& warunek, int milisekundy) {
  QDeadlineTimer termin(milisekundy);
  while (!termin.hasExpired()) {
    if (warunek()) return true;
    QThread::msleep(50);
  }
  return warunek();
}

QString SesjaX::Polecenie(const QString& program, const QStringList& argumenty, int* kod) const {
  QProcess proces;
  auto env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), FWyswietlacz);
  proces.setProcessEnvironment(env);
  proces.start(program, argumenty);
  proces.waitForFinished(30000);
  if (kod) *kod = proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1;
  return QString::fromLocal8Bit(proces.readAllStandardOutput());
}

void SesjaX::Xdotool(const QStringList& argumenty) const { Polecenie(QStringLiteral("xdotool"), argumenty); }

TOknoX SesjaX::Okno(const QString& tytul) const {
  TOknoX okno;
  if (!FProces) return okno;
  const QString pid = QString::number(FProces->processId());
  const QStringList ids = Polecenie(QStringLiteral("xdotool"), {"search", "--all", "--pid", pid, "--name",
                                                                 "^" + QRegularExpression::escape(tytul) + "$"})
                              .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  for (const QString& id : ids) {
    const QString info = Polecenie(QStringLiteral("xwininfo"), {"-id", id});
    if (!info.contains(QStringLiteral("Map State: IsViewable"))) continue;
    okno.Id = id;
    okno.Widoczne = true;
    okno.Klient = QRect(Liczba(info, "Absolute upper-left X"), Liczba(info, "Absolute upper-left Y"),
                        Liczba(info, "Width"), Liczba(info, "Height"));
    // _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
    const QString extents = Polecenie(QStringLiteral("xprop"), {"-id", id, "_NET_FRAME_EXTENTS"});
    const auto liczby = QRegularExpression(QStringLiteral("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)")).match(extents);
    okno.Ramka = okno.Klient;
    if (liczby.hasMatch())
      okno.Ramka = okno.Klient.adjusted(-liczby.captured(1).toInt(), -liczby.captured(3).toInt(),
                                        liczby.captured(2).toInt(), liczby.captured(4).toInt());
    return okno;
  }
  return okno;
}

TOknoX SesjaX::CzekajNaOkno(const QString& tytul, int milisekundy) const {
  TOknoX okno;
  Czekaj([&] { return !(okno = Okno(tytul)).Id.isEmpty(); }, milisekundy);
  return okno;
}

void SesjaX::Kliknij(QPoint punkt, int przycisk) const {
  Xdotool({"mousemove", "--sync", QString::number(punkt.x()), QString::number(punkt.y())});
  Xdotool({"click", QString::number(przycisk)});
}

void SesjaX::Pisz(const QString& tekst) const { Xdotool({"type", "--delay", "20", tekst}); }
void SesjaX::Klawisz(const QString& klawisz) const { Xdotool({"key", klawisz}); }

bool SesjaX::OtworzObraz(const QString& plik, int skala) const {
  Kliknij(SrodekPrzycisku(Okno(QStringLiteral("Pastelundia")), 512, 10, skala));
  if (CzekajNaOkno(QStringLiteral("Open")).Id.isEmpty()) {
    ZapiszZrzut(QStringLiteral("brak-okna-otwierania"));
    return false;
  }
  Pisz(plik);
  Klawisz(QStringLiteral("Return"));
  return true;
}

QImage SesjaX::Zrzut() const {
  QProcess proces;
  auto env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), FWyswietlacz);
  proces.setProcessEnvironment(env);
  proces.start(QStringLiteral("import"), {"-window", "root", "png:-"});
  proces.waitForFinished(30000);
  return QImage::fromData(proces.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

QString SesjaX::ZapiszZrzut(const QString& nazwa) const {
  const QString sciezka = QDir::temp().filePath(QStringLiteral("pastelundia-e2e-%1.png").arg(nazwa));
  Zrzut().save(sciezka);
  return sciezka;
}
