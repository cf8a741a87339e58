// The program as a whole: the application, the game, its windows and boxes.
#pragma once

#include <functional>

class QApplication;

namespace kvelbar {
struct Catalog;
}

namespace kvelbar::qt {

// Runs the game of `catalog` to its end and returns the exit status.
// `prepare`, if given, sees the application before the game starts (the
// benchmarks hook in there).
int runGame(const Catalog& catalog, int& argc, char** argv,
            const std::function<void(QApplication&)>& prepare = {});

} // namespace kvelbar::qt
