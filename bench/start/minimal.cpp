// The floor for our toolkit: a Qt 6 Widgets program that shows two plain windows and idles.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication aplikacja(argc, argv);
  QWidget glowna;
  glowna.setWindowTitle(QStringLiteral("Minimal"));
  glowna.resize(673, 97);
  QWidget okienko(&glowna, Qt::Dialog);
  okienko.setWindowTitle(QStringLiteral("MinimalOkienko"));
  okienko.resize(312, 196);
  okienko.show();
  glowna.show();
  return QApplication::exec();
}
