// A scripted player wins both storylines through the real widgets, as one
// process: every window created and shown (help and about included), every
// box a real one, every answer typed into the real input boxes.
//
// Ends, as the baseline does, once its work is on screen: the main window,
// back with its evaluation frame, painted. Prints where the time went, one
// "phase NAME MILLISECONDS" line for each leg of the road (when it ended,
// from main() on), and the time the player waited for the boxes that clicks
// ask for, from the click to the box on screen.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/firstpaint.h"
#include "shell/qt/fonts.h"
#include "shell/qt/session.h"
#include "testing/onscreen.h"
#include "testing/roads.h"

using namespace kvelbar::testing;

namespace {

// The clock of the play: the legs' ends, the waits for boxes, and whether the
// main window has been painted since it was last shown.
class PlayClock : public QObject {
public:
    PlayClock() { timer_.start(); }

    double now() const { return timer_.nsecsElapsed() / 1e6; }
    void endLeg(const char* name) { legs_.emplace_back(name, now()); }
    bool mainWindowPainted() const { return mainPainted_; }
    void print() const {
        for (const auto& [name, at] : legs_)
            std::printf("phase %s %.3f\n", name, at);
        std::printf("phase box-waits %.3f\n", boxWaits_);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            clicked_ = now();
            break;
        case QEvent::Show:
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && isMain(widget))
                mainPainted_ = false;
            if (qobject_cast<QDialog*>(watched) && clicked_ >= 0) {
                boxWaits_ += now() - clicked_;
                clicked_ = -1;
            }
            break;
        case QEvent::Paint:
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && isMain(widget->window()))
                mainPainted_ = true; // the window or a control in it
            break;
        default:
            break;
        }
        return false;
    }

private:
    static bool isMain(const QWidget* widget) {
        return widget->isWindow() && widget->objectName() == "Hlavni";
    }

    QElapsedTimer timer_;
    std::vector<std::pair<const char*, double>> legs_;
    double clicked_ = -1; // when the last click was, until a box answers it
    double boxWaits_ = 0;
    bool mainPainted_ = false;
};

// The road in legs, each named as bench.py names it.
const std::vector<std::pair<const char*, std::string>>& legs() {
    static const std::vector<std::pair<const char*, std::string>> road = {
        {"introduction", "start"},
        {"help-and-about", "click Hlavni.mnunápověda; click Form13.Command1;"
                           "click Hlavni.mnuInformace; click Info.Command1"},
        // Easy, by way of every one of its windows.
        {"easy", toForm6 + "click Form6.Command3(0); click Form3.Command2(2); click Form4.Command1;"
                           "click Form4.Command6; click Form4.Command3(0); click Form5.Command1(0);"
                           "click Form7.Command4; click Form7.Command5; click Form8.Command1"},
        // Hard, every answer typed.
        {"hard", toForm11 + "type cokoliv; click Form11.Command1; click Form11.Command2(0);"
                            "click Form11.Command5; type nastartovat; click Form12.Command2;"
                            "click Form12.Command4(1); type zaplatim; click Form12.Command5"},
    };
    return road;
}

} // namespace

int main(int argc, char* argv[]) {
    PlayClock clock;
    // As the game starts (kvelbar::qt::runGame).
    std::optional<kvelbar::qt::FontConfigurationRead> fontConfiguration(std::in_place);
    QApplication app(argc, argv);
    fontConfiguration.reset();
    kvelbar::qt::setUpApplication();
    app.installEventFilter(&clock);
    clock.endLeg("qt");
    Screen screen(true);
    BoxAnswerer answerer;
    int status = 0;
    QTimer::singleShot(0, [&] {
        QString problem;
        for (const auto& [name, road] : legs()) {
            problem = playOnScreen(screen, road, &answerer);
            if (!problem.isEmpty())
                break;
            clock.endLeg(name);
        }
        if (problem.isEmpty() && screen.game.windows().size() != 15)
            problem = QString("%1 windows exist, not 15").arg(screen.game.windows().size());
        // Where a window manager runs, it maps the main window only once it
        // has dealt with every window before it.
        QDeadlineTimer deadline(10000);
        while (problem.isEmpty() && !clock.mainWindowPainted() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (problem.isEmpty() && !clock.mainWindowPainted())
            problem = "the main window, shown again, was never painted";
        clock.endLeg("end");
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "playthrough: %s\n", qPrintable(problem));
            status = 1;
        }
        // The play is measured, not the tearing down of fifteen windows.
        QApplication::processEvents();
        bench::flushToDisplayServer();
        clock.print();
        std::fflush(nullptr);
        std::_Exit(status);
    });
    return app.exec();
}
