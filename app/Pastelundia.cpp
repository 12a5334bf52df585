// Program entry: the application object, the four windows in their order, the message loop.
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Aplikacja.h"

namespace {

// Wayland lets no program place its windows; the pair must stand one above the other.
void WybierzPlatforme() {
  if (std::getenv("QT_QPA_PLATFORM")) return;
  const char* sesja = std::getenv("XDG_SESSION_TYPE");
  const bool wayland = std::getenv("WAYLAND_DISPLAY") || (sesja && std::string(sesja) == "wayland");
  if (wayland && std::getenv("DISPLAY")) qputenv("QT_QPA_PLATFORM", "xcb");
}

bool JestEkran() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char* argv[]) {
#ifndef _WIN32
  if (!JestEkran()) {
    std::fprintf(stderr,
                 "Pastelundia is a desktop program and needs a graphical display, but none is set "
                 "(DISPLAY is empty).\nRun it from a desktop session, or under a virtual display: "
                 "xvfb-run -a %s\n",
                 argv[0]);
    return 1;
  }
#endif
  WybierzPlatforme();
  QApplication aplikacja(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Pastelundia"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/MainIcon.xpm")));
  QApplication::setQuitOnLastWindowClosed(false);
  UtworzOkna();
  PokazGlowna();
  const int wynik = QApplication::exec();
  ZniszczOkna();
  return wynik;
}
