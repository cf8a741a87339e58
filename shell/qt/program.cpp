#include "program.h"

#include <QApplication>
#include <QTimer>

#include "dialogs.h"
#include "shell.h"
#include "windows/windows.h"

namespace kvelbar::qt {

int runGame(int& argc, char** argv, const std::function<void(QApplication&)>& prepare) {
    QApplication app(argc, argv);
    setUpApplication();

    Dialogs dialogs;
    Game game(gameCatalog(), dialogs);
    Shell shell(game);
    dialogs.setShell(&shell);
    game.setView(&shell);
    if (prepare)
        prepare(app);

    // Start inside the event loop, so that ending the game always stops it.
    QTimer::singleShot(0, [&game] { game.start(); });
    return app.exec();
}

} // namespace kvelbar::qt
