// The program as a whole: the application, the game, its windows and boxes.
#pragma once

#include <functional>

class QApplication;

namespace kvelbar::qt {

// Runs the game to its end and returns the exit status. `prepare`, if
// given, sees the application before the game starts (the benchmarks hook
// in there).
int runGame(int& argc, char** argv, const std::function<void(QApplication&)>& prepare = {});

} // namespace kvelbar::qt
