// Writes the application icon's pixel drawings for the hicolor theme as PNG: 16 and 32 pixels, as
// drawn. Larger sizes come from the SVG drawing, never from enlarging these.
#include <QDir>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s ikona16.xpm ikona32.xpm folder name\n", argv[0]);
    return 2;
  }
  const QImage male(QString::fromLocal8Bit(argv[1]));
  const QImage duze(QString::fromLocal8Bit(argv[2]));
  if (male.size() != QSize(16, 16) || duze.size() != QSize(32, 32)) {
    std::fprintf(stderr, "icon drawings must be 16 x 16 and 32 x 32\n");
    return 1;
  }
  const QDir folder(QString::fromLocal8Bit(argv[3]));
  const QString nazwa = QString::fromLocal8Bit(argv[4]) + QStringLiteral(".png");
  for (const QImage* obraz : {&male, &duze}) {
    const QString rozmiar = QStringLiteral("%1x%1").arg(obraz->width());
    if (!folder.mkpath(rozmiar)) return 1;
    if (!obraz->convertToFormat(QImage::Format_ARGB32).save(folder.filePath(rozmiar + QLatin1Char('/') + nazwa), "PNG"))
      return 1;
  }
  return 0;
}
