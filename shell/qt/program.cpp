#include "shell/qt/program.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "scenes/catalog.h"
#include "shell/qt/commandline.h"
#include "shell/qt/language.h"
#include "shell/qt/session.h"

namespace kvelbar::qt {

namespace {

QString helpText(const char* text) {
    return shown(commandline::kContext, text);
}

// The available languages as the help lists them: "cs (Czech) or en (English)".
QString languagesListed() {
    QStringList named;
    for (const QString& language : availableLanguages()) {
        QString name = language;
        for (const auto& [code, text] : commandline::kLanguageNames)
            if (language == code)
                name = helpText(text);
        named << name;
    }
    const QString last = named.takeLast();
    return named.isEmpty() ? last : helpText(commandline::kLastOfList).arg(named.join(", "), last);
}

// The options, described in the language shown when the parser is made.
struct CommandLine {
    QCommandLineParser parser;
    QCommandLineOption language{{"l", "language"},
                                helpText(commandline::kLanguage).arg(languagesListed()) + " " +
                                    helpText(commandline::kWithoutLanguage),
                                helpText(commandline::kLanguageValue)};
    QCommandLineOption help{{"h", "help"}, helpText(commandline::kHelp)};
    QCommandLineOption version{{"v", "version"}, helpText(commandline::kVersion)};

    CommandLine() {
        parser.setApplicationDescription(helpText(commandline::kDescription));
        parser.addOptions({language, help, version});
    }
};

// The language the command line names, if it is one the game has, or else
// the system's.
QString languageAskedFor(const CommandLine& line) {
    const QStringList available = availableLanguages();
    const QString chosen =
        matchingLanguage({line.parser.value(line.language).toStdString()}, available);
    return chosen.isEmpty() ? languageFromEnvironment(available) : chosen;
}

// --help and --version answer without a display: they are handled before
// the windowing system is asked for, by an application without windows,
// the help in the language the game would be shown in.
void answerHelpOrVersion(int& argc, char** argv) {
    bool asked = false;
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"-h", "--help", "-v", "--version"})
            asked = asked || !qstrcmp(argv[i], option);
    if (!asked)
        return;
    QCoreApplication application(argc, argv);
    setUpApplicationNames();
    {
        CommandLine untranslated;
        untranslated.parser.parse(application.arguments());
        useLanguage(languageAskedFor(untranslated));
    }
    CommandLine line;
    line.parser.process(application); // an unknown option: says so and exits
    if (line.parser.isSet(line.help))
        line.parser.showHelp(0);
    line.parser.showVersion();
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
