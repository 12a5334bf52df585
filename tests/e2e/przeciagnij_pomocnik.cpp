// A file manager's smallest part: a window that drags the file named on its command line when
// pressed, as a file manager's icon does (XDND through Qt). Prints "upuszczony" when the drop was
// taken and "odrzucony" when it was refused.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>
#include <cstdio>

class TZrodlo : public QWidget {
 public:
  explicit TZrodlo(QString plik) : FPlik(std::move(plik)) {}

 protected:
  void mousePressEvent(QMouseEvent*) override {
    auto* dane = new QMimeData;
    dane->setUrls({QUrl::fromLocalFile(FPlik)});
    auto* przeciaganie = new QDrag(this);
    przeciaganie->setMimeData(dane);
    const Qt::DropAction wynik = przeciaganie->exec(Qt::CopyAction);
    std::printf("%s\n", wynik == Qt::CopyAction ? "upuszczony" : "odrzucony");
    std::fflush(stdout);
  }

 private:
  QString FPlik;
};

int main(int argc, char** argv) {
  QApplication aplikacja(argc, argv);
  if (argc < 2) return 2;
  TZrodlo okno(QString::fromLocal8Bit(argv[1]));
  okno.setWindowTitle(QStringLiteral("Przeciagnij"));
  okno.resize(120, 120);
  okno.move(20, 20);
  okno.show();
  return aplikacja.exec();
}
