#include "shell/qt/program.h"

#include <QApplication>
#include <QTimer>

#include "scenes/catalog.h"
#include "shell/qt/session.h"

namespace kvelbar::qt {

int runGame(int& argc, char** argv, const std::function<void(QApplication&)>& prepare) {
    QApplication app(argc, argv);
    setUpApplication();
    Session session(gameCatalog());
    QObject::connect(&session, &Session::ended, &app, [] { QCoreApplication::exit(0); });
    if (prepare)
        prepare(app);
    // Start inside the event loop, so that ending the game always stops it.
    QTimer::singleShot(0, &session, &Session::start);
    return app.exec();
}

} // namespace kvelbar::qt
