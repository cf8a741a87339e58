// The window model on a small fixture of its own: the registry's lifetime
// rules, the interpreter's steps, control arrays, references into another
// window, the typed-answer comparison and when the program ends.
#include <QtTest>

#include "engine/builders.h"
#include "tools/script/script.h"

using namespace kvelbar;
using kvelbar::testing::ScriptedGame;

namespace {

// Counts what the view is told, so that silent steps can be seen to be silent.
struct CountingView : GameView {
    int created = 0, destroyed = 0, windowChanges = 0, controlChanges = 0;
    void windowCreated(const std::string&) override { ++created; }
    void windowDestroyed(const std::string&) override { ++destroyed; }
    void windowShown(const std::string&, bool) override { ++windowChanges; }
    void controlShown(const std::string&, int, bool) override { ++controlChanges; }
};

WindowDesign mainDesign() {
    WindowDesign d{.name = "Main", .caption = "Main", .clientWidth = 1500, .clientHeight = 1500};
    d.controls = {
        button("Open", "Open", {0, 0, 300, 300}),
        button("Poke", "Poke", {0, 0, 300, 300}),
        button("Quiet", "Quiet", {0, 0, 300, 300}),
        button("Self", "Self", {0, 0, 300, 300}),
        button("Leave", "Leave", {0, 0, 300, 300}),
        button("Vanish", "Vanish", {0, 0, 300, 300}),
        button("Lose", "Lose", {0, 0, 300, 300}),
        button("Quiz", "Quiz", {0, 0, 300, 300}),
        hiddenAtStart(label("Done", "Done", {0, 0, 300, 300})),
        hiddenAtStart(label("Right", "Right", {0, 0, 300, 300})),
        hiddenAtStart(label("Wrong", "Wrong", {0, 0, 300, 300})),
        option("A", "A", {0, 0, 300, 300}),
        option("B", "B", {0, 0, 300, 300}),
        frame("Box", "Box", {0, 0, 900, 900}),
        inFrame("Box", option("C", "C", {0, 0, 300, 300})),
    };
    d.clicks = {
        {"Open", {showWindow("Other")}},
        {"Poke", {show({"Other.Label(1)"}), hide({"Other.Array(2)"})}},
        {"Quiet", {hide({"Done"}), show({"Open"}), hideWindow("Other")}},
        {"Self", {hide({"Self"}), show({"Done"})}},
        {"Leave", {hideWindow("Main"), showWindow("Other")}},
        {"Vanish", {hideWindow("Main")}},
        {"Lose", {message("lost"), endProgram(), show({"Done"})}},
        {"Quiz", {ask("word?"), ifAnswerIs("word", {show({"Right"})}, {show({"Wrong"})})}},
        {"Konec", {closeWindow("Main")}},
    };
    d.menus = {{"Konec", "Konec", "Ctrl+K", ""}};
    d.closeBoxRuns = "Konec";
    return d;
}

WindowDesign otherDesign() {
    WindowDesign d{.name = "Other", .caption = "Other", .clientWidth = 1500, .clientHeight = 1500};
    d.controls = {
        hiddenAtStart(label("Label(1)", "one", {0, 0, 300, 300})),
        button("Array(0)", "zero", {0, 0, 300, 300}),
        button("Array(2)", "two", {0, 0, 300, 300}),
        hiddenAtStart(label("Mark", "mark", {0, 0, 300, 300})),
        button("Back", "Back", {0, 0, 300, 300}),
    };
    d.clicks = {
        {"Array", {show({"Mark"})}},
        {"Back", {showWindow("Main"), hideWindow("Other")}},
    };
    return d;
}

const Catalog& fixture() {
    static const WindowDesign main = mainDesign();
    static const WindowDesign other = otherDesign();
    static const Catalog catalog{.windows = {&main, &other}, .startAction = {showWindow("Main")}};
    return catalog;
}

bool visible(const Game& game, const std::string& window, std::string_view control) {
    const WindowState* state = game.find(window);
    return state && state->visible[state->design->indexOf(Ref::parse(control).control)];
}

} // namespace

class ModelTest : public QObject {
    Q_OBJECT

private slots:
    // A window comes into being, hidden and in its design state, the first
    // time an action names it, even if only one of its controls.
    void registryCreatesOnFirstReference() {
        ScriptedGame game(fixture());
        game.start();
        QVERIFY(!game.find("Other"));
        game.click("Main", "Poke");
        const WindowState* other = game.find("Other");
        QVERIFY(other);
        QVERIFY(!other->shown);
        QVERIFY(visible(game, "Other", "Label(1)"));
        QVERIFY(!visible(game, "Other", "Array(2)"));
        QVERIFY(visible(game, "Other", "Array(0)"));
        // Shown later, it is the same window with the state it was left in.
        game.click("Main", "Open");
        QVERIFY(game.find("Other")->shown);
        QVERIFY(!visible(game, "Other", "Array(2)"));
    }

    // Hiding what is hidden, showing what is shown and hiding a hidden
    // window are steps of the action, and change nothing.
    void stepsThatChangeNothingAreSilent() {
        ScriptedGame game(fixture());
        CountingView view;
        game.setView(&view);
        game.start();
        game.click("Main", "Poke"); // creates Other, hidden
        auto before = game.snapshot();
        int events = view.controlChanges + view.windowChanges + view.created;
        game.click("Main", "Quiet");
        QCOMPARE(game.snapshot(), before);
        QCOMPARE(view.controlChanges + view.windowChanges + view.created, events);
    }

    // An action may hide the very button that was clicked and still runs on.
    void actionHidingItsOwnButtonRunsOn() {
        ScriptedGame game(fixture());
        game.start();
        game.click("Main", "Self");
        QVERIFY(!visible(game, "Main", "Self"));
        QVERIFY(visible(game, "Main", "Done"));
        // Hidden now, it can no longer be clicked.
        QVERIFY(!game.canClick("Main", {"Self"}));
    }

    void arrayMembersShareOneAction_data() {
        QTest::addColumn<QString>("member");
        QTest::newRow("index 0") << "Array(0)";
        QTest::newRow("index 2") << "Array(2)";
    }
    void arrayMembersShareOneAction() {
        QFETCH(QString, member);
        ScriptedGame game(fixture());
        game.start();
        game.click("Main", "Leave");
        game.click("Other", member.toStdString());
        QVERIFY(visible(game, "Other", "Mark"));
    }

    // The typed answer is compared as a whole: case counts, nothing is trimmed.
    void answerMustMatchExactly_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("exact") << "word" << true;
        QTest::newRow("capital") << "Word" << false;
        QTest::newRow("leading space") << " word" << false;
        QTest::newRow("trailing space") << "word " << false;
        QTest::newRow("longer") << "words" << false;
        QTest::newRow("cancelled") << "" << false;
    }
    void answerMustMatchExactly() {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        ScriptedGame game(fixture());
        game.answers = {typed.toStdString()};
        game.start();
        game.click("Main", "Quiz");
        QCOMPARE(game.boxes.back().text, std::string("word?"));
        QVERIFY(game.boxes.back().kind == PendingBox::Kind::Ask);
        QCOMPARE(visible(game, "Main", "Right"), right);
        QCOMPARE(visible(game, "Main", "Wrong"), !right);
    }

    // A question tells front ends the words its answer will be compared
    // with (every answer test that can follow before the next question,
    // branches included) and the window its texts belong to. The column
    // gives each question's words, questions separated by ';'.
    void questionsNameTheirExpectedWords_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one test") << "One"
                                  << "a";
        QTest::newRow("two in a row") << "Two"
                                      << "a,b";
        QTest::newRow("in the branches and after") << "Nested"
                                                   << "a,b,c,d";
        QTest::newRow("up to the next question") << "Again"
                                                 << "a;b";
        QTest::newRow("a question in a branch") << "Inner"
                                                << "a;b";
        QTest::newRow("no test") << "None"
                                 << "";
    }
    void questionsNameTheirExpectedWords() {
        QFETCH(QString, button);
        static const WindowDesign quiz = [] {
            WindowDesign d{.name = "Quiz", .caption = "Quiz"};
            for (const char* name : {"One", "Two", "Nested", "Again", "Inner", "None"})
                d.controls.push_back(kvelbar::button(name, name, {0, 0, 300, 300}));
            d.clicks = {
                {"One", {ask("?"), ifAnswerIs("a", {})}},
                {"Two", {ask("?"), ifAnswerIs("a", {}), ifAnswerIs("b", {})}},
                {"Nested",
                 {ask("?"), ifAnswerIs("a", {ifAnswerIs("b", {})}, {ifAnswerIs("c", {})}),
                  ifAnswerIs("d", {})}},
                {"Again", {ask("?"), ifAnswerIs("a", {}), ask("?"), ifAnswerIs("b", {})}},
                {"Inner", {ask("?"), ifAnswerIs("a", {ask("?"), ifAnswerIs("b", {})})}},
                {"None", {ask("?"), message("!")}},
            };
            return d;
        }();
        static const Catalog catalog{
            .windows = {&quiz}, .startAction = {showWindow("Quiz")}, .startWindow = "Quiz"};
        ScriptedGame game(catalog);
        game.answers = {"a", "a"};
        game.start();
        game.click("Quiz", button.toStdString());
        QStringList questions;
        for (const PendingBox& box : game.boxes) {
            QCOMPARE(box.window, std::string("Quiz"));
            if (box.kind != PendingBox::Kind::Ask)
                continue;
            QStringList words;
            for (const std::string& word : box.expected)
                words << QString::fromStdString(word);
            questions << words.join(',');
        }
        QTEST(questions.join(';'), "expected");
    }

    // Ending the program stops the action at once and ignores all later input.
    void endProgramStopsEverything() {
        ScriptedGame game(fixture());
        game.start();
        game.click("Main", "Lose");
        QCOMPARE(game.texts(), std::vector<std::string>{"lost"});
        QCOMPARE(game.ends, 1);
        QVERIFY(game.ended());
        QVERIFY(!game.anyWindowShown()); // every window closes at once
        QVERIFY(!visible(game, "Main", "Done"));
        auto after = game.snapshot();
        game.click("Main", "Self");
        game.closeBox("Main");
        QCOMPARE(game.snapshot(), after);
        QCOMPARE(game.ends, 1);
    }

    // No window on screen once an input is handled means the end; a moment
    // without a window between two steps of one action does not.
    void programEndsWhenNoWindowIsLeftShown() {
        ScriptedGame game(fixture());
        game.start();
        game.click("Main", "Leave");
        QVERIFY(!game.ended());
        QCOMPARE(testing::shownWindows(game), std::string("Other"));
        game.click("Other", "Back");
        game.click("Main", "Vanish");
        QVERIFY(game.ended());
        QCOMPARE(game.ends, 1);
    }

    // A close box hides its window, keeping its state, unless the window names
    // an action for it; the main one destroys itself, and comes back new.
    void closeBoxes() {
        ScriptedGame game(fixture());
        CountingView view;

        game.setView(&view);
        game.start();
        game.select("Main", {"B"});
        game.click("Main", "Open");
        game.click("Other", "Array(0)");
        game.closeBox("Other");
        QVERIFY(!game.find("Other")->shown);
        QVERIFY(visible(game, "Other", "Mark"));
        game.click("Main", "Open");
        game.closeBox("Main");
        QVERIFY(!game.find("Main"));
        QCOMPARE(view.destroyed, 1);
        QVERIFY(!game.ended());
        game.click("Other", "Back");
        const WindowState* main = game.find("Main");
        QVERIFY(main && main->shown);
        QCOMPARE(main->value, std::vector<bool>(main->design->controls.size(), false));
        game.closeBox("Main");
        QVERIFY(game.ended()); // Other exists, but hidden
    }

    // Option buttons are exclusive within their container only, and no input
    // clears them all again.
    void optionsAreExclusiveWithinTheirContainer() {
        ScriptedGame game(fixture());
        game.start();
        game.select("Main", {"A"});
        game.select("Main", {"C"});
        game.select("Main", {"B"});
        game.select("Main", {"B"});
        const WindowState* main = game.find("Main");
        const WindowDesign& d = *main->design;
        QVERIFY(!main->value[d.indexOf({"A"})]);
        QVERIFY(main->value[d.indexOf({"B"})]);
        QVERIFY(main->value[d.indexOf({"C"})]);
        game.select("Main", {"Open"}); // not an option button
        QVERIFY(main->value[d.indexOf({"B"})]);
    }

    // Input the player could not give on screen is ignored.
    void unreachableInputIsIgnored() {
        ScriptedGame game(fixture());
        game.start();
        game.click("Main", "Poke");
        auto before = game.snapshot();
        game.click("Other", "Array(0)");  // window hidden
        game.click("Main", "Done");       // a label
        game.click("Main", "Nothing(3)"); // no such control
        game.click("Nowhere", "Open");    // no such window
        game.select("Other", {"Array(0)"});
        QCOMPARE(game.snapshot(), before);
    }

    // Control references in the text form the actions are written in.
    void referencesParse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::newRow("plain") << "Command4"
                               << ""
                               << "Command4" << kNoIndex;
        QTest::newRow("member") << "Label2(1)"
                                << ""
                                << "Label2" << 1;
        QTest::newRow("other window") << "Form4.Label1(1)"
                                      << "Form4"
                                      << "Label1" << 1;
        QTest::newRow("menu") << "Hlavni.mnuNová"
                              << "Hlavni"
                              << "mnuNová" << kNoIndex;
    }
    void referencesParse() {
        QFETCH(QString, text);
        Ref ref = Ref::parse(text.toStdString());
        QTEST(QString::fromStdString(ref.window), "window");
        QTEST(QString::fromStdString(ref.control.name), "name");
        QTEST(ref.control.index, "index");
        QCOMPARE(QString::fromStdString(ref.text()), text);
    }
};

QTEST_GUILESS_MAIN(ModelTest)
#include "test_model.moc"
