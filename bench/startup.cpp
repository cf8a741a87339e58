// The game as it starts, ending right after the main window's first paint.
#include "bench/firstpaint.h"
#include "scenes/catalog.h"
#include "shell/qt/program.h"

int main(int argc, char* argv[]) {
    return kvelbar::qt::runGame(kvelbar::gameCatalog(), argc, argv,
                                [](QApplication& app) { bench::quitAfterFirstPaint(app); });
}
