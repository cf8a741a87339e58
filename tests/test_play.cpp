// Whole games through the real widgets, offscreen: the typical hard road with
// the answers typed into the real input boxes, an easy win, the losing
// endings, and hostile texts in the real input box. The screen agrees with
// the game after every input.
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QtTest>

#include "scenes/catalog.h"
#include "tests/hostile_answers.h"
#include "testing/onscreen.h"
#include "testing/roads.h"
#include "testing/script.h"

using namespace kvelbar;
using namespace kvelbar::testing;

namespace {

bool onScreen(const Screen& screen, const std::string& window, const char* control) {
    qt::GameWindow* target = screen.window(window);
    return target && target->isVisible() &&
           target->findChild<QWidget*>(control)->isVisibleTo(target);
}

bool noWindowShown(const Screen& screen) {
    for (const WindowDesign* design : gameCatalog().windows)
        if (qt::GameWindow* window = screen.window(design->name); window && window->isVisible())
            return false;
    return true;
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
        struct Key {
            const char* window;
            const char* focusBefore; // where the focus must be for this key
            Qt::Key key;
            Qt::KeyboardModifiers modifiers = Qt::NoModifier;
            const char* answer = nullptr;
        };
        const Key keys[] = {
            {"Form9", "Command3(0)", Qt::Key_Tab},                     // "Zabiješ ho" first
            {"Form9", "Command2(0)", Qt::Key_Space},                   // "Omluvíš se mu"
            {"Form9", "Command4", Qt::Key_Backtab, Qt::ShiftModifier}, // back round to the last
            {"Form9", "Command6", Qt::Key_Return},                     // "Začít Chlastat"
            {"Form9", "Command9(1)", Qt::Key_Return},                  // "Zelenou"
            {"Form10", "Command3(0)", Qt::Key_Space},                  // "Sednout"
            {"Form10", "Command5", Qt::Key_Return},                    // "Jet domů"
            {"Form11", "Command1", Qt::Key_Return, Qt::NoModifier, "cokoliv"}, // "Kvíz 1"
            {"Form11", "Command6", Qt::Key_Tab},
            {"Form11", "Command2(1)", Qt::Key_Space}, // "Nerosvítíš"
            {"Form11", "Command5", Qt::Key_Return},   // "Jedem"
            {"Form12", "Command2", Qt::Key_Return, Qt::NoModifier, "nastartovat"}, // "Kvíz 2"
            {"Form12", "Command7(1)", Qt::Key_Tab},
            {"Form12", "Command4(1)", Qt::Key_Space},                           // "Zazmatkuješ..."
            {"Form12", "Command5", Qt::Key_Return, Qt::NoModifier, "zaplatim"}, // "Kvíz 3"
        };
        for (const Key& key : keys) {
            qt::GameWindow* window = screen.window(key.window);
            QVERIFY2(window && window->isVisible(), key.window);
            if (!window->isActiveWindow()) {
                window->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(window));
            }
            QWidget* focused = QApplication::focusWidget();
            QVERIFY2(focused, key.focusBefore);
            QCOMPARE(focused->objectName(), QString(key.focusBefore));
            if (key.answer)
                answerer.answers = {key.answer};
            QTest::keyClick(focused, key.key, key.modifiers);
            QVERIFY(settle(screen, &answerer));
            QVERIFY(disagreement(screen).isEmpty());
        }
        QVERIFY(screen.window("Hlavni")->isVisible());
        QVERIFY(onScreen(screen, "Hlavni", "Frame2"));
        QVERIFY(onScreen(screen, "Hlavni", "Label11"));
        QCOMPARE(answerer.seen.size(), 4); // the introduction and three questions
    }

    // An easy game from "Lehká" to the main window with "Vyhodnocení".
    void easyWin() {
        Screen screen;
        QString problem = playOnScreen(screen, "start;" + easyWon);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        qt::GameWindow* main = screen.window("Hlavni");
        QVERIFY(onScreen(screen, "Hlavni", "Frame1"));
        QCOMPARE(main->findChild<QGroupBox*>("Frame1")->title(), QString("Vyhodnocení"));
        QVERIFY(onScreen(screen, "Hlavni", "Label8"));
        QCOMPARE(main->findChild<QLabel*>("Label8")->text(),
                 QString("Seš dobrej,zkus to na tu těžkou obtížnost..."));
        QVERIFY(!screen.window("Form8")->isVisible());
    }

    // Every losing choice shows its message; after OK every window is gone
    // and the program ends, once.
    void losingEndings_data() {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("message");
        QTest::newRow("Form7") << QString::fromStdString(form7Q1 + "click Form7.Command1(1)")
                               << "Tak tos to teda pos... musíš hrát znovu!";
        QTest::newRow("Form9") << QString::fromStdString(hard + "click Form9.Command3(0)")
                               << "To ses asi zbláznil,rosekal tě na hadry-snad někdy příště";
        QTest::newRow("Form12") << QString::fromStdString(form12Q3 + "click Form12.Command1(0)")
                                << "To si asi neměl ten druhej tě totiž zastřelil";
    }
    void losingEndings() {
        QFETCH(QString, road);
        QFETCH(QString, message);
        Screen screen(true);
        BoxAnswerer answerer;
        QString problem = playOnScreen(screen, "start;" + road.toStdString(), &answerer);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(answerer.seen.last(), "Kvelbar2|" + message + "|no icon");
        QCOMPARE(screen.ends, 1);
        QVERIFY(screen.game.ended());
        QVERIFY(noWindowShown(screen));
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
