// Running the program as an ordinary user (the tests run as root): the user nobody, with a home
// folder of its own, on the session's display (Xvfb there takes local clients without a cookie).
#pragma once
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include "Harness.h"

namespace Uzytkownik {

constexpr uid_t Nobody = 65534;
constexpr gid_t Nogroup = 65534;

// A script in the folder given that starts the program as nobody, with the argument given if any;
// its path.
inline QString Opakowanie(const QString& folder, const QString& program, const QString& argument = {}) {
  const QString skrypt = folder + (argument.isEmpty() ? QStringLiteral("/jako-nobody") : QStringLiteral("/jako-nobody-z-plikiem"));
  const QString wywolanie = argument.isEmpty() ? QStringLiteral("'%1'").arg(program) : QStringLiteral("'%1' '%2'").arg(program, argument);
  const QString tresc = QStringLiteral("#!/bin/sh\nexec setpriv --reuid=%1 --regid=%2 --clear-groups -- %3\n")
                            .arg(Nobody)
                            .arg(Nogroup)
                            .arg(wywolanie);
  return ZapiszSkrypt(skrypt, tresc) ? skrypt : QString();
}

// Opens every folder on the way for others to enter and read (temporary folders are private).
inline void Dostepny(const QString& folder) {
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                    QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                    QFileDevice::ExeOther);
}

// A home folder that belongs to nobody.
inline bool DomNobody(const QString& folder) {
  return ::chown(QFile::encodeName(folder).constData(), Nobody, Nogroup) == 0;
}

// The toolbar and every message box share the title "Pastelundia": how many are visible.
inline qsizetype OknaPastelundia(const SesjaX& x) {
  return x.Polecenie(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^Pastelundia$"})
      .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
      .size();
}

// Opens the text dialog from the toolbar and closes it with its cancel button (every close
// writes the settings). False when the dialog does not open or does not close.
inline bool OtworzIZamknijTekst(const SesjaX& x, const QString& tytul = QStringLiteral("Wstaw tekst")) {
  const TOknoX g = x.CzekajNaOkno(QStringLiteral("Pastelundia"));
  if (g.Id.isEmpty()) return false;
  // The toolbar settles under the picture window before it takes clicks where they are meant.
  SesjaX::Czekaj([&] {
    const TOknoX o = x.Okno(QStringLiteral("Okienko")), p = x.Okno(QStringLiteral("Pastelundia"));
    return !o.Id.isEmpty() && o.Ramka.bottom() + 1 == p.Ramka.top();
  });
  const TOknoX pasek = x.Okno(QStringLiteral("Pastelundia"));
  x.Kliknij(pasek.Klient.topLeft() + QPoint(632 + 16, 10 + 16));
  const TOknoX dialog = x.CzekajNaOkno(tytul, 8000);
  if (dialog.Id.isEmpty()) return false;
  x.Kliknij(dialog.Klient.topLeft() + QPoint(209 + 28, 136 + 10));  // Anuluj
  return SesjaX::Czekaj([&] { return x.Okno(tytul).Id.isEmpty(); });
}

}  // namespace Uzytkownik
