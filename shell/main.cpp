// kvelbar2: a Saturday night at a friend's birthday party, in a bar.
#include <QApplication>
#include <QTimer>

#include "qt/dialogs.h"
#include "qt/shell.h"
#include "windows/windows.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    kvelbar::qt::setUpApplication();

    kvelbar::qt::Dialogs dialogs;
    kvelbar::Game game(kvelbar::gameCatalog(), dialogs);
    kvelbar::qt::Shell shell(game);
    dialogs.setShell(&shell);
    game.setView(&shell);

    // Start inside the event loop, so that ending the game always stops it.
    QTimer::singleShot(0, [&game] { game.start(); });
    return app.exec();
}
