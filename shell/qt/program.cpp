#include "shell/qt/program.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/qt/commandline.h"
#include "shell/qt/fonts.h"
#include "shell/qt/language.h"
#include "shell/qt/qtinternals.h"
#include "shell/qt/session.h"

namespace kvelbar::qt {

namespace {

QString helpText(const char* text) {
    return translated(commandline::kContext, text);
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

// Qt's own options are known to the parser, hidden from the help, so that
// it leaves them to Qt instead of reading them as the game's or as bundles
// of one-letter options.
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
        // As Qt reads its own: -platform is one option, not -p -l -a ...
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOptions({language, help, version});
        for (const QtOption& own : kQtOptions) {
            QCommandLineOption option(QString::fromLatin1(own.name));
            if (own.takesValue)
                option.setValueName("value");
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
    }
};

// What the command line asks for, read before any application is made,
// with the language chosen once: the one --language names, or else the
// system's. A refusal says, in the language shown, why the program stops.
struct Request {
    QString language;
    QString platform; // the Qt platform asked for: -platform, else QT_QPA_PLATFORM
    bool help = false;
    bool version = false;
    std::function<QString()> refusal;
};

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// An option as the player gave it: "-hv", "--bogus" (without its value).
QString asGiven(const QString& name, const QStringList& arguments) {
    for (const QString& argument : arguments.mid(1)) {
        const QString option = argument.section('=', 0, 0);
        if (option == "-" + name || option == "--" + name)
            return option;
    }
    return "--" + name;
}

// The parser tells an unknown option by name; the other faults are read
// from its own words.
std::function<QString()> refusalOf(const QCommandLineParser& parser, const QStringList& arguments) {
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
        const QString option = asGiven(unknown.first(), arguments);
        return [option] { return helpText(commandline::kUnknownOption).arg(option); };
    }
    const QString said = parser.errorText();
    const auto [fault, option] = readParserError(said);
    if (fault == ParserFault::Other)
        return [said] { return said; };
    const char* text = fault == ParserFault::MissingValue ? commandline::kMissingValue
                                                          : commandline::kUnexpectedValue;
    return [option, text] { return helpText(text).arg(option); };
}

// A faulty command line is refused in the language it names, if it names
// one before the fault.
Request readCommandLine(const QStringList& arguments) {
    CommandLine line;
    Request request;
    const QStringList available = availableLanguages();
    request.language = languageFromEnvironment(available);
    const bool parsed = line.parser.parse(arguments);
    if (line.parser.isSet(line.language)) {
        const QString asked = line.parser.value(line.language);
        const QString chosen = matchingLanguage({asked.toStdString()}, available);
        if (!chosen.isEmpty())
            request.language = chosen;
        else if (parsed)
            request.refusal = [asked] {
                return helpText(commandline::kNoSuchLanguage).arg(asked, languagesListed());
            };
    }
    if (!parsed)
        request.refusal = refusalOf(line.parser, arguments);
    else if (const QStringList stray = line.parser.positionalArguments(); !stray.isEmpty())
        request.refusal = [words = stray.join(' ')] {
            return helpText(commandline::kStrayWords).arg(words);
        };
    request.platform = line.parser.isSet("platform") ? line.parser.value("platform")
                                                     : qEnvironmentVariable("QT_QPA_PLATFORM");
    request.help = line.parser.isSet(line.help);
    request.version = line.parser.isSet(line.version);
    return request;
}

// A refusal, --help and --version need no display: they are said by an
// application without windows, in the language chosen.
int answerWithoutDisplay(int& argc, char** argv, const Request& request) {
    QCoreApplication application(argc, argv);
    setUpApplicationNames();
    useLanguage(request.language);
    if (request.refusal) {
        std::fprintf(stderr, "kvelbar2: %s\n", qPrintable(request.refusal()));
        return 1;
    }
    CommandLine line; // described in the language now shown
    if (request.help)
        line.parser.showHelp(0);
    line.parser.showVersion();
}

// Whether Qt failing to start is for want of a display: none is named in
// the environment and every platform Qt is to try ("wayland;xcb", or its
// default when none is asked for) shows its windows on one.
bool wantsMissingDisplay(const QString& platform) {
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return false;
    for (const QString& tried : platform.split(';')) {
        if (!showsOnDisplay(tried.section(':', 0, 0)))
            return false;
    }
    return true;
}

// Qt ends a program it cannot show anywhere with a fatal message (after
// warnings of its own, and advice to reinstall it) and an abort; the player
// is told why in one line instead, and the status is 1: that there is no
// display when that is the cause, else what Qt said before it gave up. What
// Qt says while the application is being made is held, and said once it is
// made.
class DisplayOpening {
public:
    DisplayOpening(const QString& language, bool noDisplay) {
        state().language = language;
        state().noDisplay = noDisplay;
        state().previous = qInstallMessageHandler(&DisplayOpening::hold);
    }
    ~DisplayOpening() {
        qInstallMessageHandler(state().previous);
        for (const Held& message : std::exchange(state().held, {})) {
            const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
            if (state().previous)
                state().previous(message.type, context, message.text);
        }
    }
    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;

private:
    struct Held {
        QtMsgType type;
        std::string category;
        QString text;
    };
    struct State {
        QString language;
        bool noDisplay = false;
        QtMessageHandler previous = nullptr;
        std::vector<Held> held;
    };
    static State& state() {
        static State opening;
        return opening;
    }
    // Qt's reason in one line: its warnings before the fatal message, or
    // the fatal message's first sentence when it gave none.
    static QString qtReason(const QString& fatal) {
        QStringList said;
        for (const Held& message : state().held)
            if (message.type != QtDebugMsg)
                said << message.text.simplified();
        return said.isEmpty() ? fatal.section('\n', 0, 0).simplified() : said.join("; ");
    }
    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtFatalMsg) {
            const QString& language = state().language;
            const QString said =
                state().noDisplay
                    ? translatedIn(language, commandline::kContext, commandline::kNoDisplay)
                    : translatedIn(language, commandline::kContext, commandline::kQtCannotStart)
                          .arg(qtReason(text));
            std::fprintf(stderr, "kvelbar2: %s\n", qPrintable(said));
            std::fflush(stderr);
            std::_Exit(1);
        }
        state().held.push_back({type, context.category ? context.category : "", text});
    }
};

std::unique_ptr<QApplication> openDisplay(int& argc, char** argv, const Request& request) {
    DisplayOpening opening(request.language, wantsMissingDisplay(request.platform));
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace

int runGame(const Catalog& catalog, int& argc, char** argv,
            const std::function<void(QApplication&)>& prepare) {
    const Request request = readCommandLine(argumentsOf(argc, argv));
    if (request.refusal || request.help || request.version)
        return answerWithoutDisplay(argc, argv, request);
    std::optional<FontConfigurationRead> fontConfiguration(std::in_place);
    const std::unique_ptr<QApplication> app = openDisplay(argc, argv, request);
    fontConfiguration.reset();
    setUpApplication();
    useLanguage(request.language);
    Session session(catalog);
    QObject::connect(&session, &Session::ended, app.get(), [] { QCoreApplication::exit(0); });
    if (prepare)
        prepare(*app);
    // Start inside the event loop, so that ending the game always stops it.
    QTimer::singleShot(0, &session, &Session::start);
    return app->exec();
}

} // namespace kvelbar::qt
