// A scripted player wins both storylines through the real widgets, as one
// process: every window created and shown (help and about included), every
// box a real one, every answer typed into the real input boxes.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "bench/firstpaint.h"
#include "shell/qt/session.h"
#include "testing/onscreen.h"
#include "testing/roads.h"

using namespace kvelbar::testing;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    kvelbar::qt::setUpApplication();
    Screen screen(true);
    BoxAnswerer answerer;
    const std::string road =
        "start; click Hlavni.mnunápověda; click Form13.Command1; click Hlavni.mnuInformace;"
        "click Info.Command1;" +
        // Easy, by way of every one of its windows.
        toForm6 +
        "click Form6.Command3(0); click Form3.Command2(2); click Form4.Command1;"
        "click Form4.Command6; click Form4.Command3(0); click Form5.Command1(0);"
        "click Form7.Command4; click Form7.Command5; click Form8.Command1;" +
        // Hard, every answer typed.
        toForm11 +
        "type cokoliv; click Form11.Command1; click Form11.Command2(0); click Form11.Command5;"
        "type nastartovat; click Form12.Command2; click Form12.Command4(1);"
        "type zaplatim; click Form12.Command5";
    int status = 0;
    QTimer::singleShot(0, [&] {
        QString problem = playOnScreen(screen, road, &answerer);
        if (problem.isEmpty() && screen.game.windows().size() != 15)
            problem = QString("%1 windows exist, not 15").arg(screen.game.windows().size());
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "playthrough: %s\n", qPrintable(problem));
            status = 1;
        }
        // Ends as the baseline does once its work is on screen: the play is
        // measured, not the tearing down of fifteen windows.
        QApplication::processEvents();
        bench::flushToDisplayServer();
        std::fflush(nullptr);
        std::_Exit(status);
    });
    return app.exec();
}
