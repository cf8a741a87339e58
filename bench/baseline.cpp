// The baseline: an empty Qt main window of the main window's size with one
// menu, the least any Qt Widgets program can show.
#include <QMainWindow>
#include <QMenuBar>

#include "bench/firstpaint.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setObjectName("Hlavni");
    window.setWindowTitle("Kvelbar 2");
    window.menuBar()->addMenu("Soubor")->addAction("Konec");
    window.setCentralWidget(new QWidget);
    window.resize(662, 447 + window.menuBar()->sizeHint().height());
    bench::quitAfterFirstPaint(app);
    window.show();
    return app.exec();
}
