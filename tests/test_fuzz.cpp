// Random play through the real widgets: clicks on whatever is on screen,
// option buttons, menu items and their shortcuts, close boxes, and answers
// drawn from a table of hostile texts. After every input the screen must
// agree with the game. Seeded and bounded by a number of inputs, so every
// run does the same; a failure prints its seed and the inputs that led to it.
#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>
#include <random>

#include "scenes/catalog.h"
#include "testing/onscreen.h"
#include "testing/script.h"
#include "tests/hostile_answers.h"

using namespace kvelbar;
using namespace kvelbar::testing;

namespace {

struct Move {
    QString text;
    std::function<void()> run;
    bool click = false;
};

// Everything the player can do on screen now.
std::vector<Move> movesOn(Screen& screen) {
    std::vector<Move> moves;
    for (const WindowDesign* design : gameCatalog().windows) {
        qt::GameWindow* window = screen.window(design->name);
        if (!window || !window->isVisible())
            continue;
        const QString name = QString::fromStdString(design->name);
        for (int i = 0; i < window->controlCount(); ++i) {
            QWidget* widget = window->control(i);
            if (!widget->isVisibleTo(window) ||
                !(qobject_cast<QPushButton*>(widget) || qobject_cast<QRadioButton*>(widget)))
                continue;
            QPoint where = qobject_cast<QRadioButton*>(widget) ? QPoint(6, widget->height() / 2)
                                                               : widget->rect().center();
            moves.push_back(
                {"click " + name + "." + widget->objectName(),
                 [widget, where] { QTest::mouseClick(widget, Qt::LeftButton, {}, where); }, true});
        }
        for (const MenuDesign& item : design->menus)
            if (QAction* action = window->menuAction(item.name)) {
                moves.push_back({"menu " + action->objectName(), [action] { action->trigger(); }});
                if (!action->shortcut().isEmpty())
                    moves.push_back({"key " + action->shortcut().toString(), [window, action] {
                                         window->activateWindow();
                                         QTest::keySequence(window, action->shortcut());
                                     }});
            }
        // The shortcuts pressed in a window that is not the main one.
        for (const char* key : {"F1", "F2", "Ctrl+K"})
            if (design->menus.empty())
                moves.push_back({"key " + QString(key) + " in " + name,
                                 [window, key] { QTest::keySequence(window, QKeySequence(key)); }});
        moves.push_back({"close " + name, [window] { window->close(); }});
    }
    return moves;
}

} // namespace

class FuzzTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        qt::setUpApplication();
        silenceOffscreenNoise();
    }

    void randomPlay_data() {
        QTest::addColumn<int>("seed");
        for (int seed = 1; seed <= 12; ++seed)
            QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
    }
    void randomPlay() {
        QFETCH(int, seed);
        constexpr int kInputs = 1500;
        std::mt19937 random(seed);
        auto screen = std::make_unique<Screen>(true);
        BoxAnswerer answerer;
        QStringList log{"start"};
        screen->game.start();
        for (int input = 0; input < kInputs; ++input) {
            if (screen->game.ended()) {
                screen = std::make_unique<Screen>(true);
                log << "start";
                screen->game.start();
            }
            std::vector<Move> moves = movesOn(*screen);
            QVERIFY2(!moves.empty(),
                     qPrintable(
                         QString("seed %1: nothing to do after %2").arg(seed).arg(log.join("; "))));
            // Mostly clicks, so that play goes deep into the story.
            std::vector<const Move*> clicks;
            for (const Move& move : moves)
                if (move.click)
                    clicks.push_back(&move);
            const Move& move = !clicks.empty() && random() % 5 != 0
                                   ? *clicks[random() % clicks.size()]
                                   : moves[random() % moves.size()];
            QString answer = hostileAnswers()[random() % hostileAnswers().size()].text;
            answerer.answers = {answer};
            log << move.text + (answer.size() > 40
                                    ? " [" + QString::number(answer.size()) + " chars]"
                                    : " [" + answer + "]");
            move.run();
            answerer.answers.clear();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QString wrong = disagreement(*screen);
            QVERIFY2(
                wrong.isEmpty(),
                qPrintable(QString("seed %1: %2 after %3").arg(seed).arg(wrong, log.join("; "))));
            QVERIFY2(
                screen->game.ended() || screen->game.anyWindowShown(),
                qPrintable(QString("seed %1: no window after %2").arg(seed).arg(log.join("; "))));
        }
    }
};

QTEST_MAIN(FuzzTest)
#include "test_fuzz.moc"
