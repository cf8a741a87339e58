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

struct CommandLine {
    QCommandLineParser parser;
    QCommandLineOption language{{"l", "language"},
                                QString("Show the game in LANGUAGE, one of %1 (cs is Czech, the "
                                        "game's own). Without this option the game follows the "
                                        "system's language (LANGUAGE, LC_ALL, LC_MESSAGES, "
                                        "LANG), and is Czech when it has none of them.")
                                    .arg(availableLanguages().join(", ")),
                                "LANGUAGE"};

    CommandLine() {
        parser.setApplicationDescription(
            "Kvelbar 2, a text adventure about a Saturday night at a party in a bar.");
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOption(language);
    }
};

// --help and --version answer without a display: they are handled before
// the windowing system is asked for, by an application without windows.
void answerHelpOrVersion(int& argc, char** argv) {
    bool asked = false;
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"-h", "--help", "--help-all", "-?", "-v", "--version"})
            asked = asked || !qstrcmp(argv[i], option);
    if (!asked)
        return;
    QCoreApplication application(argc, argv);
    setUpApplicationNames();
    CommandLine().parser.process(application); // prints and exits
}

// The language the command line names, or else the system's; nullopt when
// the program must stop (an unknown language) and has said why. Qt's own
// options (-platform and the like) are gone from the arguments by now.
std::optional<QString> chosenLanguage(const QApplication& app) {
    CommandLine line;
    line.parser.process(app);
    const QStringList available = availableLanguages();
    if (!line.parser.isSet(line.language))
        return languageFromEnvironment(available);
    const QString asked = line.parser.value(line.language);
    const QString chosen = matchingLanguage({asked.toStdString()}, available);
    if (chosen.isEmpty()) {
        std::fprintf(stderr, "kvelbar2: there is no language \"%s\"; there are %s\n",
                     qPrintable(asked), qPrintable(available.join(", ")));
        return std::nullopt;
    }
    return chosen;
}

} // namespace

int runGame(int& argc, char** argv, const std::function<void(QApplication&)>& prepare) {
    answerHelpOrVersion(argc, argv);
    QApplication app(argc, argv);
    setUpApplication();
    std::optional<QString> language = chosenLanguage(app);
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
