// Pictures of the game as a player sees it, grabbed from the real widgets:
//
//   kvelbar2-grab OUT.png WINDOW "SCRIPT"
//
// plays SCRIPT (the test scripts' language: "select Hlavni.Option1; click
// Hlavni.mnuNová; ...") from program start and saves WINDOW's client area,
// in the system's language, as the game would show it (LANGUAGE=en for English).
#include <QApplication>
#include <cstdio>

#include "shell/qt/language.h"
#include "testing/onscreen.h"

int main(int argc, char* argv[]) {
    // Pictures need no screen: grab offscreen unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s OUT.png WINDOW SCRIPT\n", argv[0]);
        return 2;
    }
    kvelbar::qt::setUpApplication();
    kvelbar::qt::useLanguage(
        kvelbar::qt::languageFromEnvironment(kvelbar::qt::availableLanguages()));
    kvelbar::testing::Screen screen;
    QString problem = kvelbar::testing::playOnScreen(screen, std::string("start;") + argv[3]);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 2;
    }
    kvelbar::qt::GameWindow* window = screen.window(argv[2]);
    if (!window || !window->isVisible()) {
        std::fprintf(stderr, "%s is not on screen\n", argv[2]);
        return 1;
    }
    QApplication::processEvents();
    return window->grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
