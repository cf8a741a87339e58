#include "shell/qt/program.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "scenes/catalog.h"
#include "shell/qt/language.h"
#include "shell/qt/session.h"

namespace kvelbar::qt {

namespace {

// The command line: --help, --version and --language. The language is the
// system's unless the option names one; nullopt when the program must stop
// (an unknown language) and has said why.
std::optional<QString> languageFromCommandLine(const QApplication& app) {
    const QStringList available = availableLanguages();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Kvelbar 2, a text adventure about a Saturday night at a party in a bar.");
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption language(
        {"l", "language"},
        QString("Show the game in LANGUAGE, one of: %1 (Czech, the default, and English). "
                "Without this option the game follows the system's language "
                "(LANGUAGE, LC_ALL, LC_MESSAGES, LANG).")
            .arg(available.join(", ")),
        "LANGUAGE");
    parser.addOption(language);
    parser.process(app);
    if (!parser.isSet(language))
        return languageFromEnvironment(available);
    const QString asked = parser.value(language);
    if (!available.contains(asked)) {
        std::fprintf(stderr, "kvelbar2: no language \"%s\"; there are: %s\n", qPrintable(asked),
                     qPrintable(available.join(", ")));
        return std::nullopt;
    }
    return asked;
}

} // namespace

int runGame(int& argc, char** argv, const std::function<void(QApplication&)>& prepare) {
    QApplication app(argc, argv);
    setUpApplication();
    std::optional<QString> language = languageFromCommandLine(app);
    if (!language)
        return 1;
    useLanguage(*language);
    Session session(gameCatalog());
    QObject::connect(&session, &Session::ended, &app, [] { QCoreApplication::exit(0); });
    if (prepare)
        prepare(app);
    // Start inside the event loop, so that ending the game always stops it.
    QTimer::singleShot(0, &session, &Session::start);
    return app.exec();
}

} // namespace kvelbar::qt
