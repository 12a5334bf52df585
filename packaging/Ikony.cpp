// Writes the application icon for the hicolor theme: 16 drawn by hand, 32 as drawn, 48 and 256
// as whole multiples of those two, pixel by pixel, so no size is ever blurred.
#include <QDir>
#include <QImage>
#include <cstdio>


int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s ikona16.xpm ikona32.xpm folder\n", argv[0]);
    return 2;
  }
  const QImage male(QString::fromLocal8Bit(argv[1]));
  const QImage duze(QString::fromLocal8Bit(argv[2]));
  if (male.size() != QSize(16, 16) || duze.size() != QSize(32, 32)) {
    std::fprintf(stderr, "icon drawings must be 16 x 16 and 32 x 32\n");
    return 1;
  }
  const QDir folder(QString::fromLocal8Bit(argv[3]));
  const struct {
    int bok;
    const QImage& zrodlo;
  } rozmiary[] = {{16, male}, {32, duze}, {48, male}, {256, duze}};
  for (const auto& r : rozmiary) {
    const QString nazwa = QStringLiteral("%1x%1").arg(r.bok);
    if (!folder.mkpath(nazwa)) return 1;
    // Qt::FastTransformation is nearest neighbour; the factor is a whole number.
    const QImage obraz = r.zrodlo.convertToFormat(QImage::Format_ARGB32)
                             .scaled(r.bok, r.bok, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!obraz.save(folder.filePath(nazwa + QStringLiteral("/pastelundia.png")), "PNG")) return 1;
  }
  return 0;
}
