// The window model on a small fixture of its own: the registry's lifetime
// rules, the interpreter's steps, actions that pause on a box and resume,
// input refused while a box is pending, control arrays, references into
// another window and their text form, the check of the data's references,
// the typed-answer comparison and when the program ends.
#include <QtTest>

#include "engine/languages.h"
#include "engine/tables.h"
#include "engine/tabwalk.h"
#include "engine/validate.h"
#include "testing/script.h"

using namespace kvelbar;

Q_DECLARE_METATYPE(kvelbar::Box)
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

// Writes down every event, in order: "box message one over Main",
// "show Main.Done", "window Other shown", "handled", "ended".
struct TracingView : GameView {
    const Game* game = nullptr;
    QStringList trace;
    void windowShown(const std::string& window, bool shown) override {
        trace << QString::fromStdString("window " + window + (shown ? " shown" : " hidden"));
    }
    void controlShown(const std::string& window, int control, bool shown) override {
        const WindowDesign& design = *game->find(window)->design;
        trace << QString::fromStdString((shown ? "show " : "hide ") + window + "." +
                                        design.controls[control].id.text());
    }
    void boxOpened(const PendingBox& box) override {
        trace << QString::fromStdString(std::string("box ") +
                                        (box.kind == PendingBox::Kind::Ask ? "ask " : "message ") +
                                        box.text + " over " + box.over);
    }
    void inputHandled() override { trace << "handled"; }
    void programEnded() override { trace << "ended"; }
};

// The fixture's two windows, written as the story's windows are.
namespace fixtures {

using namespace kvelbar::rows;

constexpr Box kSmall = {0, 0, 300, 300};
constexpr Box kLarge = {0, 0, 900, 900};

constexpr ControlRow kMainControls[] = {
    button("Open", "Open", kSmall),
    button("Poke", "Poke", kSmall),
    button("Quiet", "Quiet", kSmall),
    button("Self", "Self", kSmall),
    button("Leave", "Leave", kSmall),
    button("Vanish", "Vanish", kSmall),
    button("Lose", "Lose", kSmall),
    button("Quiz", "Quiz", kSmall),
    button("Twice", "Twice", kSmall),
    button("Nested", "Nested", kSmall),
    button("Away", "Away", kSmall),
    hiddenAtStart(label("Done", "Done", kSmall)),
    hiddenAtStart(label("Right", "Right", kSmall)),
    hiddenAtStart(label("Wrong", "Wrong", kSmall)),
    option("A", "A", kSmall),
    option("B", "B", kSmall),
    frame("Box", "Box", kLarge),
    inFrame("Box", option("C", "C", kSmall)),
    button("Reveal", "Reveal", kSmall),
    // Shown controls in a hidden frame: off screen until the frame is shown.
    hiddenAtStart(frame("Hider", "Hider", kLarge)),
    inFrame("Hider", button("Inside", "Inside", kSmall)),
    inFrame("Hider", label("Note", "Note", kSmall)),
};
constexpr Text kMainTabOrder[] = {"Open", "Poke", "Quiet",  "Self",   "Leave", "Vanish",
                                  "Lose", "Quiz", "Twice",  "Nested", "Away",  "A",
                                  "B",    "C",    "Reveal", "Inside"};
constexpr MenuRow kMainMenus[] = {{"Soubor", "Soubor", "", ""},
                                  {"Konec", "Konec", "Ctrl+K", "Soubor"}};

constexpr StepRow kOpen[] = {showWindow("Other")};
constexpr StepRow kPoke[] = {show({"Other.Label(1)"}), hide({"Other.Array(2)"})};
constexpr StepRow kQuiet[] = {hide({"Done"}), show({"Open"}), hideWindow("Other")};
constexpr StepRow kSelf[] = {hide({"Self"}), show({"Done"})};
constexpr StepRow kLeave[] = {hideWindow("Main"), showWindow("Other")};
constexpr StepRow kVanish[] = {hideWindow("Main")};
constexpr StepRow kLose[] = {message("lost"), endProgram(), show({"Done"})};
constexpr StepRow kShowRight[] = {show({"Right"})};
constexpr StepRow kShowWrong[] = {show({"Wrong"})};
constexpr StepRow kShowDone[] = {show({"Done"})};
constexpr StepRow kQuiz[] = {ask("word?"), ifAnswerIs("word", kShowRight, kShowWrong)};
constexpr StepRow kTwice[] = {message("one"), show({"Done"}), message("two"), show({"Right"})};
constexpr StepRow kNo[] = {message("no")};
constexpr StepRow kYes[] = {message("yes"), show({"Right"}), ask("again?"),
                            ifAnswerIs("again", kShowDone, kNo)};
constexpr StepRow kNested[] = {ask("word?"), ifAnswerIs("word", kYes, kShowWrong),
                               hide({"Vanish"})};
// The box opens while its own window is hidden.
constexpr StepRow kAway[] = {hideWindow("Main"), showWindow("Other"), message("elsewhere"),
                             showWindow("Main")};
constexpr StepRow kReveal[] = {show({"Hider"})};
constexpr StepRow kKonec[] = {closeWindow("Main")};
constexpr ClickRow kMainClicks[] = {
    {"Open", kOpen},       {"Poke", kPoke},     {"Quiet", kQuiet}, {"Self", kSelf},
    {"Leave", kLeave},     {"Vanish", kVanish}, {"Lose", kLose},   {"Quiz", kQuiz},
    {"Twice", kTwice},     {"Nested", kNested}, {"Away", kAway},   {"Reveal", kReveal},
    {"Inside", kShowDone}, {"Konec", kKonec},
};
constexpr WindowRows kMain = {.name = "Main",
                              .caption = "Main",
                              .clientWidth = 1500,
                              .clientHeight = 1500,
                              .controls = kMainControls,
                              .tabOrder = kMainTabOrder,
                              .menus = kMainMenus,
                              .clicks = kMainClicks,
                              .closeBoxRuns = "Konec"};

constexpr ControlRow kOtherControls[] = {
    hiddenAtStart(label("Label(1)", "one", kSmall)),
    button("Array(0)", "zero", kSmall),
    button("Array(2)", "two", kSmall),
    hiddenAtStart(label("Mark", "mark", kSmall)),
    button("Back", "Back", kSmall),
};
constexpr Text kOtherTabOrder[] = {"Array(0)", "Array(2)", "Back"};
constexpr StepRow kMark[] = {show({"Mark"})};
constexpr StepRow kBack[] = {showWindow("Main"), hideWindow("Other")};
constexpr ClickRow kOtherClicks[] = {{"Array", kMark}, {"Back", kBack}};
constexpr WindowRows kOther = {.name = "Other",
                               .caption = "Other",
                               .clientWidth = 1500,
                               .clientHeight = 1500,
                               .controls = kOtherControls,
                               .tabOrder = kOtherTabOrder,
                               .clicks = kOtherClicks};

constexpr StepRow kStartMain[] = {showWindow("Main")};
constexpr StepRow kStartBoth[] = {showWindow("Main"), showWindow("Other")};
// A start that names a window the catalog lacks.
constexpr StepRow kStartMisspelt[] = {showWindow("Mian")};

// What the check of the data must find: a click action of a control that
// is not there, steps that name nothing, a window step without its window.
constexpr StepRow kStrayPoke[] = {show({"Other.Label(7)"}), showWindow("Elsewhere"),
                                  ifSelected("Open", {}), StepRow{.op = Op::HideWindow}};
constexpr ControlRow kStrayControls[] = {inFrame("Nowhere", label("Lost", "Lost", kSmall)),
                                         inFrame("Loop", frame("Loop", "Loop", kSmall))};

// Other's array reading Main's options.
constexpr StepRow kShowLabel1[] = {show({"Label(1)"})};
constexpr StepRow kReadsMain[] = {ifSelected("Main.A", kMark),
                                  ifNoneSelected({"Main.A", "Main.B"}, kShowLabel1)};

// Questions and the words their tests expect.
constexpr StepRow kTestB[] = {ifAnswerIs("b", {})};
constexpr StepRow kTestC[] = {ifAnswerIs("c", {})};
constexpr StepRow kAskB[] = {ask("?"), ifAnswerIs("b", {})};
constexpr StepRow kAskOne[] = {ask("?"), ifAnswerIs("a", {})};
constexpr StepRow kAskTwo[] = {ask("?"), ifAnswerIs("a", {}), ifAnswerIs("b", {})};
constexpr StepRow kAskNested[] = {ask("?"), ifAnswerIs("a", kTestB, kTestC), ifAnswerIs("d", {})};
constexpr StepRow kAskAgain[] = {ask("?"), ifAnswerIs("a", {}), ask("?"), ifAnswerIs("b", {})};
constexpr StepRow kAskInner[] = {ask("?"), ifAnswerIs("a", kAskB)};
constexpr StepRow kAskNone[] = {ask("?"), message("!")};
constexpr ControlRow kQuizControls[] = {
    button("One", "One", kSmall),       button("Two", "Two", kSmall),
    button("Nested", "Nested", kSmall), button("Again", "Again", kSmall),
    button("Inner", "Inner", kSmall),   button("None", "None", kSmall),
};
constexpr ClickRow kQuizClicks[] = {
    {"One", kAskOne},     {"Two", kAskTwo},     {"Nested", kAskNested},
    {"Again", kAskAgain}, {"Inner", kAskInner}, {"None", kAskNone},
};
constexpr WindowRows kQuizWindow = {
    .name = "Quiz", .caption = "Quiz", .controls = kQuizControls, .clicks = kQuizClicks};
constexpr StepRow kStartQuiz[] = {showWindow("Quiz")};

} // namespace fixtures

WindowDesign mainDesign() {
    return rows::build(fixtures::kMain);
}

WindowDesign otherDesign() {
    return rows::build(fixtures::kOther);
}

// The start action of a catalog of the main window.
Action startMain() {
    return rows::build(fixtures::kStartMain);
}

const Catalog& fixture() {
    static const WindowDesign main = mainDesign();
    static const WindowDesign other = otherDesign();
    static const Catalog catalog{.windows = {&main, &other}, .startAction = startMain()};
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
        static const WindowDesign quiz = rows::build(fixtures::kQuizWindow);
        static const Catalog catalog{.windows = {&quiz},
                                     .startAction = rows::build(fixtures::kStartQuiz),
                                     .startWindow = "Quiz"};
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

    // A control whose own flag is set is still off screen inside a hidden
    // frame: it cannot be clicked, is not told, and takes no focus, until
    // the frame is shown.
    void aHiddenFrameHidesWhatItHolds() {
        ScriptedGame game(fixture());
        game.start();
        const WindowState& main = *game.find("Main");
        const int inside = main.design->indexOf({"Inside"});
        const int note = main.design->indexOf({"Note"});
        QVERIFY(main.visible[inside]);
        QVERIFY(!game.isControlShown("Main", inside));
        QVERIFY(!game.click("Main", "Inside"));
        QVERIFY(!visible(game, "Main", "Done"));
        const std::vector<int>& toldAtStart = game.told().front().texts;
        QVERIFY(std::find(toldAtStart.begin(), toldAtStart.end(), note) == toldAtStart.end());

        QVERIFY(game.click("Main", "Reveal"));
        QVERIFY(game.isControlShown("Main", inside));
        QCOMPARE(game.told().front().texts,
                 (std::vector<int>{main.design->indexOf({"Hider"}), note}));
        QVERIFY(game.click("Main", "Inside"));
        QVERIFY(visible(game, "Main", "Done"));
    }

    // The script runner fails a script at an input the game refuses unless
    // the script marks it refused, and at a marked one the game takes.
    void scriptsFailOnAnUnexpectedRefusal_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("played");
        QTest::newRow("taken") << "start; click Main.Open" << true;
        QTest::newRow("refused unmarked") << "start; click Main.Inside" << false;
        QTest::newRow("refused and marked") << "start; refused click Main.Inside" << true;
        QTest::newRow("marked but taken") << "start; refused click Main.Open" << false;
        QTest::newRow("after the end") << "start; click Main.Konec; click Main.Open" << false;
        QTest::newRow("no such control") << "start; click Main.Nothing" << false;
        QTest::newRow("unknown verb") << "start; poke Main.Open" << false;
    }
    void scriptsFailOnAnUnexpectedRefusal() {
        QFETCH(QString, script);
        QFETCH(bool, played);
        ScriptedGame game(fixture());
        QCOMPARE(kvelbar::testing::play(game, script.toStdString()), played);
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

    // An action stops at each box and, once it is answered, resumes right
    // after it, also inside a branch of the answer; the input counts as
    // handled only when the action has run to its end.
    void actionsPauseAndResume_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("answers"); // "ok" acknowledges, else typed
        QTest::addColumn<QStringList>("trace");
        QTest::newRow("one message")
            << "Lose" << QStringList{"ok"}
            << QStringList{"box message lost over Main", "window Main hidden", "ended"};
        QTest::newRow("two messages")
            << "Twice" << QStringList{"ok", "ok"}
            << QStringList{"box message one over Main", "show Main.Done",
                           "box message two over Main", "show Main.Right", "handled"};
        QTest::newRow("nested, right twice") << "Nested" << QStringList{"word", "ok", "again"}
                                             << QStringList{"box ask word? over Main",
                                                            "box message yes over Main",
                                                            "show Main.Right",
                                                            "box ask again? over Main",
                                                            "show Main.Done",
                                                            "hide Main.Vanish",
                                                            "handled"};
        QTest::newRow("nested, right then wrong") << "Nested" << QStringList{"word", "ok", "", "ok"}
                                                  << QStringList{"box ask word? over Main",
                                                                 "box message yes over Main",
                                                                 "show Main.Right",
                                                                 "box ask again? over Main",
                                                                 "box message no over Main",
                                                                 "hide Main.Vanish",
                                                                 "handled"};
        QTest::newRow("nested, wrong") << "Nested" << QStringList{"Word"}
                                       << QStringList{"box ask word? over Main", "show Main.Wrong",
                                                      "hide Main.Vanish", "handled"};
    }
    void actionsPauseAndResume() {
        QFETCH(QString, button);
        QFETCH(QStringList, answers);
        Game game(fixture());
        game.start();
        TracingView view;
        view.game = &game;
        game.setView(&view);
        QVERIFY(game.click("Main", button.toStdString()));
        for (const QString& answer : answers) {
            QVERIFY2(game.pendingBox(), qPrintable(view.trace.join(" | ")));
            QVERIFY(!game.takesInput());
            QVERIFY(answer == "ok" ? game.acknowledge() : game.answer(answer.toStdString()));
        }
        QVERIFY(!game.pendingBox());
        QTEST(view.trace, "trace");
    }

    // While a box is pending the game takes no input of any kind, nor the
    // wrong kind of answer, and says so; the box stays and the state holds.
    void inputIsRefusedWhileABoxIsPending_data() {
        QTest::addColumn<int>("input");
        const char* names[] = {"click a button",    "click a menu item", "select an option",
                               "close box",         "start again",       "answer a message",
                               "acknowledge an ask"};
        for (int i = 0; i < 7; ++i)
            QTest::newRow(names[i]) << i;
    }
    void inputIsRefusedWhileABoxIsPending() {
        QFETCH(int, input);
        Game game(fixture());
        game.start();
        const bool ask = input == 6;
        QVERIFY(game.click("Main", ask ? "Quiz" : "Twice"));
        QVERIFY(game.pendingBox());
        const PendingBox box = *game.pendingBox();
        const Game::Snapshot before = game.snapshot();
        bool taken = false;
        switch (input) {
        case 0:
            taken = game.click("Main", "Open");
            break;
        case 1:
            taken = game.click("Main", "Konec");
            break;
        case 2:
            taken = game.select("Main", {"A"});
            break;
        case 3:
            taken = game.closeBox("Main");
            break;
        case 4:
            taken = game.start();
            break;
        case 5:
            taken = game.answer("word");
            break;
        case 6:
            taken = game.acknowledge();
            break;
        }
        QVERIFY(!taken);
        QVERIFY(!game.takesInput());
        QCOMPARE(game.pendingBox(), std::optional(box));
        QCOMPARE(game.snapshot(), before);
        QVERIFY(game.find("Main"));
    }

    // A box opens over the window whose action asks when it is on screen,
    // else over a shown one; none opens at all once the program has ended.
    void boxesOpenOverAShownWindow() {
        Game game(fixture());
        game.start();
        game.click("Main", "Away");
        QCOMPARE(game.pendingBox()->over, std::string("Other"));
        game.acknowledge();
        QVERIFY(game.find("Main")->shown);
        game.click("Main", "Lose");
        QCOMPARE(game.pendingBox()->over, std::string("Main"));
        game.acknowledge();
        QVERIFY(game.ended());
        QVERIFY(!game.pendingBox());
        QVERIFY(!game.acknowledge());
    }

    // Exactly "Name", "Name(n)", "Window.Name" and "Window.Name(n)" are
    // references; anything else resolves to nothing.
    void malformedReferencesResolveToNothing_data() {
        QTest::addColumn<QString>("text");
        for (const char* text : {"Label2(1", "Label2()", "Label2(-1)", "Label2(x)", "Label2(+1)",
                                 "Label2(1)x", ".Label1", "Form4.", "", "(1)", "Form4.(1)",
                                 "Form4..Label1", "Label 2", "Form4.Label1(1"})
            QTest::newRow(*text ? text : "empty") << QString(text);
    }
    void malformedReferencesResolveToNothing() {
        QFETCH(QString, text);
        Ref ref = Ref::parse(text.toStdString());
        QVERIFY(!ref.resolvable());
        QVERIFY(ref.window.empty());
        // Named in an action, it changes nothing and crashes nothing.
        WindowDesign design = mainDesign();
        design.clicks = {{"Open", {Step{.op = Op::Show, .targets = {ref}}}}};
        design.tabOrder = {ref.control};
        Catalog catalog{.windows = {&design}, .startAction = startMain()};
        Game game(catalog);
        game.start();
        const Game::Snapshot before = game.snapshot();
        QVERIFY(game.click("Main", "Open"));
        QCOMPARE(game.snapshot(), before);
        QVERIFY(!unresolvedReferences(catalog).empty());
    }

    // The check of the data names every reference that resolves to nothing.
    void unresolvedReferencesAreFound() {
        QCOMPARE(unresolvedReferences(fixture()), std::vector<std::string>{});
        WindowDesign main = mainDesign();
        for (const rows::ControlRow& stray : fixtures::kStrayControls)
            main.controls.push_back(rows::build(stray));
        std::erase(main.tabOrder, ControlId{"Poke"});
        main.tabOrder.push_back({"Opne"});
        main.tabOrder.push_back({"Done"});
        main.clicks.push_back({"Ghost", rows::build(fixtures::kShowDone)});
        main.clicks.push_back({"Poke", rows::build(fixtures::kStrayPoke)});
        main.closeBoxRuns = "Gone";
        main.menus.insert(main.menus.begin(), {"Early", "Early", "", "Late"});
        main.menus.push_back({"Late", "Late", "F2", ""});
        main.menus.push_back({"Stray", "Stray", "", "Sobor"});
        main.menus.push_back({"Within", "Within", "", "Konec"});
        main.menus.push_back({"Again", "Again", "Ctrl+K", "Soubor"});
        WindowDesign other = otherDesign();
        Catalog catalog{.windows = {&main, &other},
                        .startAction = rows::build(fixtures::kStartMisspelt)};
        QCOMPARE(unresolvedReferences(catalog),
                 (std::vector<std::string>{
                     "Main: container of Lost names nothing: \"Nowhere\"",
                     "Main: container of Loop names nothing: \"Loop\"",
                     "Main: tab order names nothing: \"Opne\"",
                     "Main: tab order names nothing: \"Done\"",
                     "Main: Poke takes the focus but is not in the tab order",
                     "Main: click action names nothing: \"Ghost\"",
                     "Main: step names nothing: \"Other.Label(7)\"",
                     "Main: step names nothing: \"Elsewhere\"",
                     "Main: step names nothing: \"Open\"",
                     "Main: a window step names no single window",
                     "Main: parent of Early names nothing: \"Late\"",
                     "Main: the menu title Late has a shortcut: \"F2\"",
                     "Main: parent of Stray names nothing: \"Sobor\"",
                     "Main: parent of Within names nothing: \"Konec\"",
                     "Main: the shortcut of Again is taken: \"Ctrl+K\"",
                     "Main: close box names nothing: \"Gone\"",
                     ": step names nothing: \"Mian\"",
                 }));
        // A name that is not in the catalog is never created at run time.
        Game game(catalog);
        game.start();
        QVERIFY(game.windows().empty());
        QVERIFY(game.ended());
    }

    // Twips to whole pixels, to the nearest: every place and size that both
    // front ends draw goes through this.
    void twipsRoundToTheNearestPixel_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        const std::pair<int, int> cases[] = {{0, 0},      {7, 0},      {8, 1},       {15, 1},
                                             {22, 1},     {23, 2},     {765, 51},    {8205, 547},
                                             {2295, 153}, {-7, 0},     {-8, -1},     {-240, -16},
                                             {-247, -16}, {-248, -17}, {-2295, -153}};
        for (const auto& [twips, pixels] : cases)
            QTest::addRow("%d", twips) << twips << pixels;
    }
    void twipsRoundToTheNearestPixel() {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(toPixels(twips), pixels);
        QCOMPARE(toPixels(Box{twips, -twips, twips, twips}),
                 (PixelBox{pixels, -pixels, pixels, pixels}));
    }

    // Where a centred label sized to its text starts, in pixels: the main
    // window's title and a car's name as designed, and a box of even width.
    void centredLabelsKeepTheirBoxsCentre_data() {
        QTest::addColumn<Box>("box");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("left");
        const Box title{765, -240, 8205, 2295}; // 51, -16, 547 x 153: the centre is 325
        const Box car{3600, 4440, 915, 195};    // 240, 296, 61 x 13: the centre is 271
        const Box even{0, 0, 1500, 300};        // 0, 0, 100 x 20: the centre is 50
        QTest::newRow("title 300") << title << 300 << 175;
        QTest::newRow("title 301") << title << 301 << 175;
        QTest::newRow("title as wide") << title << 547 << 52;
        QTest::newRow("title wider") << title << 548 << 51;
        QTest::newRow("title empty") << title << 0 << 325;
        QTest::newRow("car as wide") << car << 61 << 241;
        QTest::newRow("car 60") << car << 60 << 241;
        QTest::newRow("car 30") << car << 30 << 256;
        QTest::newRow("even as wide") << even << 100 << 0;
        QTest::newRow("even 99") << even << 99 << 1;
        QTest::newRow("even 1") << even << 1 << 50;
    }
    void centredLabelsKeepTheirBoxsCentre() {
        QFETCH(Box, box);
        QFETCH(int, width);
        QFETCH(int, left);
        QCOMPARE(centredLeft(box, width), left);
    }

    // A shortcut is what both front ends read: an optional Ctrl+ and a
    // capital letter or F1 to F12.
    void shortcutsAreKeysBothFrontEndsRead_data() {
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("read");
        for (const char* good : {"Ctrl+K", "F2", "F1", "F12", "Ctrl+F1", "K", "Z"})
            QTest::newRow(good) << QString(good) << true;
        for (const char* bad : {"Ctrl+Shift+K", "Alt+K", "Ctrl+k", "k", "F13", "F0", "F01", "F1x",
                                "F2x", "Ctrl+", "K+Ctrl", "Ctrl+KK", "Ctrl K", "1"})
            QTest::newRow(bad) << QString(bad) << false;
    }
    void shortcutsAreKeysBothFrontEndsRead() {
        QFETCH(QString, shortcut);
        QFETCH(bool, read);
        WindowDesign main = mainDesign();
        main.menus.back().shortcut = shortcut.toStdString();
        const WindowDesign other = otherDesign();
        const Catalog catalog{.windows = {&main, &other}, .startAction = startMain()};
        const std::vector<std::string> expected{"Main: the shortcut of Konec is no key: \"" +
                                                shortcut.toStdString() + "\""};
        QCOMPARE(unresolvedReferences(catalog), read ? std::vector<std::string>{} : expected);
    }

    // An option test may name another window's option: it reads the option
    // in that window, where the check of the data resolves it too.
    void anotherWindowsOptionIsReadWhereItIs() {
        const WindowDesign main = mainDesign();
        WindowDesign other = otherDesign();
        other.clicks = {{"Array", rows::build(fixtures::kReadsMain)}};
        const Catalog catalog{.windows = {&main, &other},
                              .startAction = rows::build(fixtures::kStartBoth)};
        QCOMPARE(unresolvedReferences(catalog), std::vector<std::string>{});
        for (bool chosen : {false, true}) {
            Game game(catalog);
            game.start();
            QVERIFY(!chosen || game.select("Main", {"A"}));
            QVERIFY(game.click("Other", ControlId{"Array", 0}));
            QCOMPARE(game.isControlShown("Other", other.indexOf({"Mark"})), chosen);
            QCOMPARE(game.isControlShown("Other", other.indexOf({"Label", 1})), !chosen);
        }
    }

    // The language rule, along the table of cases the web page's copy of it
    // is held to as well (testing/languages.json).
    void languageTagsChooseAsTheTableSays_data() {
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("available");
        QTest::addColumn<QString>("chosen");
        QFile file(KVELBAR_TESTING_DIR "/languages.json");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonArray cases = QJsonDocument::fromJson(file.readAll())["cases"].toArray();
        QVERIFY(!cases.isEmpty());
        for (const QJsonValue& entry : cases) {
            const QStringList asked = entry["asked"].toVariant().toStringList();
            const QString name =
                asked.join(" ") + " of " + entry["available"].toVariant().toStringList().join(" ");
            QTest::newRow(qPrintable(name))
                << asked << entry["available"].toVariant().toStringList()
                << entry["chosen"].toString();
        }
    }
    void languageTagsChooseAsTheTableSays() {
        QFETCH(QStringList, asked);
        QFETCH(QStringList, available);
        QFETCH(QString, chosen);
        auto toStd = [](const QStringList& list) {
            std::vector<std::string> result;
            for (const QString& item : list)
                result.push_back(item.toStdString());
            return result;
        };
        QCOMPARE(QString::fromStdString(chooseLanguage(toStd(asked), toStd(available))), chosen);
    }

    // The round Tab walk, along the table of cases the web page's copy of
    // it is held to as well (testing/tabwalk.json).
    void tabWalksAsTheTableSays_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("to");
        QFile file(KVELBAR_TESTING_DIR "/tabwalk.json");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonArray cases = QJsonDocument::fromJson(file.readAll())["cases"].toArray();
        QVERIFY(!cases.isEmpty());
        for (const QJsonValue& entry : cases) {
            const int count = entry["count"].toInt(), at = entry["at"].toInt();
            const int step = entry["step"].toInt();
            QTest::addRow("%d stops, from %d, step %d", count, at, step)
                << count << at << step << entry["to"].toInt();
        }
    }
    void tabWalksAsTheTableSays() {
        QFETCH(int, count);
        QFETCH(int, at);
        QFETCH(int, step);
        QFETCH(int, to);
        QCOMPARE(roundStep(count, at, step), to);
    }
};

QTEST_GUILESS_MAIN(ModelTest)
#include "test_model.moc"
