// Whole games through the real widgets, offscreen: the typical hard road with
// the answers typed into the real input boxes, the hard storyline with the
// keyboard alone (the shared keyboard road, testing/keyboard.h), and hostile
// texts in the real input box. The screen agrees with the game after every
// input. The easy win and the losing endings are roads of the shared table
// (test_roads).
#include <QMessageBox>
#include <QRadioButton>
#include <QtTest>

#include "scenes/catalog.h"
#include "testing/keyboard.h"
#include "testing/onscreen.h"
#include "testing/roads.h"
#include "testing/script.h"
#include "tests/hostile_answers.h"

using namespace kvelbar;
using namespace kvelbar::testing;

namespace {

bool onScreen(const Screen& screen, const std::string& window, const char* control) {
    qt::GameWindow* target = screen.window(window);
    return target && target->isVisible() &&
           target->findChild<QWidget*>(control)->isVisibleTo(target);
}

} // namespace

class PlayTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        qt::setUpApplication();
        silenceOffscreenNoise();
    }

    // The typical road: "Těžká", "Nová hra", Form9 to Form12, the answers
    // typed into the real boxes (a Cancel and a wrong word first), and the
    // main window back with the hard evaluation frame and "Těžká" selected.
    void typicalHardRoad() {
        Screen screen(true);
        BoxAnswerer answerer;
        QString problem = playOnScreen(
            screen,
            "start;" + toForm11 +
                "type něco; click Form11.Command1; click Form11.Command2(0); click Form11.Command5;"
                "click Form12.Command2; type Nastartovat; click Form12.Command2;"
                "type nastartovat; click Form12.Command2; click Form12.Command4(1);"
                "type zaplatím; click Form12.Command5; type zaplatim; click Form12.Command5",
            &answerer);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(answerer.seen.size(), 7);
        QVERIFY(answerer.seen[0].startsWith("Kvelbar2|Je sobota večer"));
        QVERIFY(answerer.seen[0].endsWith("|icon"));
        QCOMPARE(answerer.seen.mid(1), QStringList({
                                           "Kvelbar2|Zadej co uděláš|ask",
                                           "Kvelbar2|Zadej co máš udělat nejdřív!|ask",
                                           "Kvelbar2|Zadej co máš udělat nejdřív!|ask",
                                           "Kvelbar2|Zadej co máš udělat nejdřív!|ask",
                                           "Kvelbar2|Zadej co máš teď udělat!|ask",
                                           "Kvelbar2|Zadej co máš teď udělat!|ask",
                                       }));
        QCOMPARE(configuration(screen.game, "Form12"), std::string("Q2"));
        QVERIFY(onScreen(screen, "Hlavni", "Frame2"));
        QVERIFY(onScreen(screen, "Hlavni", "Label11"));
        QVERIFY(!onScreen(screen, "Hlavni", "Frame1"));
        QVERIFY(screen.window("Hlavni")->findChild<QRadioButton*>("Option2")->isChecked());
        QCOMPARE(screen.ends, 0);
    }

    // The hard storyline from Form9 to its end with the keyboard alone: Tab,
    // Shift+Tab, Space and Enter on the focused buttons, following the tab
    // orders, and the answers typed into the input boxes. Each newly shown
    // window is activated, as a window manager would.
    void keyboardOnlyHardStoryline() {
        Screen screen(true);
        BoxAnswerer answerer;
        QVERIFY(playOnScreen(screen, "start;" + hard, &answerer).isEmpty());
        const std::map<std::string, std::pair<Qt::Key, Qt::KeyboardModifiers>> keyCodes = {
            {"Tab", {Qt::Key_Tab, Qt::NoModifier}},
            {"Shift+Tab", {Qt::Key_Backtab, Qt::ShiftModifier}},
            {"Space", {Qt::Key_Space, Qt::NoModifier}},
            {"Enter", {Qt::Key_Return, Qt::NoModifier}},
        };
        for (const KeyPress& press : keyboardHardRoad) {
            const Ref where = Ref::parse(press.focusBefore);
            qt::GameWindow* window = screen.window(where.window);
            QVERIFY2(window && window->isVisible(),
                     qPrintable(QString::fromStdString(where.window)));
            if (!window->isActiveWindow()) {
                window->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(window));
            }
            QWidget* focused = QApplication::focusWidget();
            QVERIFY2(focused, press.focusBefore.c_str());
            QCOMPARE(focused->objectName(), QString::fromStdString(where.control.text()));
            if (!press.answer.empty())
                answerer.answers = {QString::fromStdString(press.answer)};
            const auto [key, modifiers] = keyCodes.at(press.key);
            QTest::keyClick(focused, key, modifiers);
            QVERIFY(settle(screen, &answerer));
            QVERIFY(disagreement(screen).isEmpty());
        }
        QVERIFY(screen.window("Hlavni")->isVisible());
        QVERIFY(onScreen(screen, "Hlavni", "Frame2"));
        QVERIFY(onScreen(screen, "Hlavni", "Label11"));
        QCOMPARE(answerer.seen.size(), 4); // the introduction and three questions
    }

    // Hostile texts typed or pasted into the real input box change nothing.
    void hostileTextsInTheRealBox_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kviz2");
        for (const HostileAnswer& answer : hostileAnswers())
            QTest::newRow(answer.name) << answer.text << answer.kviz2;
    }
    void hostileTextsInTheRealBox() {
        QFETCH(QString, typed);
        Screen screen(true);
        BoxAnswerer answerer;
        answerer.answers = {};
        QString problem = playOnScreen(screen, "start;" + toForm12, &answerer);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // A wrong answer can be given again and again.
        for (int attempt = 0; attempt < 2 && configuration(screen.game, "Form12") == "Q0";
             ++attempt) {
            answerer.answers = {typed};
            QVERIFY(clickOnScreen(screen, "Form12", "Command2", &answerer));
        }
        QTEST(QString::fromStdString(configuration(screen.game, "Form12")), "kviz2");
        QVERIFY(disagreement(screen).isEmpty());
    }
};

QTEST_MAIN(PlayTest)
#include "test_play.moc"
