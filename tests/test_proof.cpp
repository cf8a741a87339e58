// The story proven: every state a player can reach, in both scopes, found
// symbolically from tables the engine makes, and checked completely. The
// figures agree with the breadth-first explorer's; copies of the story with
// one fault each show that the proof catches what it claims to.
#include <QtTest>

#include <cstdio>
#include <memory>

#include "engine/tables.h"
#include "scenes/catalog.h"
#include "tools/prover/prover.h"

using namespace kvelbar;
using namespace kvelbar::prover;

namespace {

QString problemsOf(const Proof& proof) {
    QStringList list;
    for (const std::string& problem : proof.problems)
        list << QString::fromStdString(problem);
    return list.join('\n');
}

// A copy of the game's story whose windows a test may change.
struct StoryCopy {
    std::vector<WindowDesign> designs;
    Catalog catalog;

    StoryCopy() : catalog(gameCatalog()) {
        for (const WindowDesign* design : gameCatalog().windows)
            designs.push_back(*design);
        for (std::size_t i = 0; i < designs.size(); ++i)
            catalog.windows[i] = &designs[i];
    }
    WindowDesign& window(const std::string& name) {
        for (WindowDesign& design : designs)
            if (design.name == name)
                return design;
        qFatal("no window %s", name.c_str());
    }
    Action& click(const std::string& window, const std::string& control) {
        for (ClickBinding& binding : this->window(window).clicks)
            if (binding.control == control)
                return binding.action;
        qFatal("no click %s", control.c_str());
    }
};

using Fault = void (*)(StoryCopy&);

struct FaultCase {
    QString name;
    Fault fault;
    QStringList messages;     // each must be among the proof's problems
    QStringList fullMessages; // in the full scope, when they differ
    Tamper tamper = {};       // a fault of the engine rather than of the story
};

// The engine hides the main window's title whenever a scene window's
// input shows another window while the main window is hidden.
void hideTheTitle(Game& game, const Game::Snapshot& before, const explore::Input& input) {
    auto main = game.windows().find("Hlavni");
    if (input.window == "Hlavni" || game.ended() || main == game.windows().end() ||
        main->second.shown)
        return;
    bool showsOne = false;
    for (const auto& [name, state] : game.windows()) {
        auto was = before.windows.find(name);
        showsOne = showsOne || (state.shown && (was == before.windows.end() || !was->second.shown));
    }
    if (!showsOne)
        return;
    Game::Snapshot changed = game.snapshot();
    WindowState& hidden = changed.windows.at("Hlavni");
    hidden.visible[hidden.design->indexOf({"Label1", 0})] = false;
    game.restore(changed);
}

// The steps the faults write into the copy, in the form the story's own are
// written in.
namespace faults {

using namespace kvelbar::rows;

constexpr StepRow kGreeting[] = {show({"Hlavni.Label8"})};
constexpr StepRow kQuadrant1[] = {show({"Label1(1)"})};
constexpr StepRow kReadsHlavni[] = {ifSelected("Hlavni.Option2", kQuadrant1)};
constexpr StepRow kForm8Again[] = {hideWindow("Form8"), showWindow("Form8")};
constexpr StepRow kForm8ToForm7[] = {showWindow("Form7"), hideWindow("Form8")};
constexpr StepRow kForm7ToForm6[] = {hideWindow("Form7"), showWindow("Form6")};
constexpr StepRow kEvaluationFirst[] = {showWindow("Hlavni"),
                                        show({"Hlavni.Frame1", "Hlavni.Label8"})};
constexpr StepRow kHideForm1[] = {hideWindow("Form1")};
constexpr StepRow kShowForm1[] = {showWindow("Form1")};
constexpr StepRow kEasyEvaluation[] = {showWindow("Hlavni"), hideWindow("Form12"),
                                       show({"Hlavni.Frame1", "Hlavni.Label8"})};
constexpr StepRow kHideForm12[] = {hideWindow("Form12")};
// Asked again; the otherwise branch is the step's own, set where it is used.
constexpr StepRow kAskAgain[] = {ask("Opravdu?"), ifAnswerIs("", kHideForm12)};
constexpr StepRow kNoEvaluation[] = {showWindow("Hlavni"), hideWindow("Form12")};

} // namespace faults

const std::vector<FaultCase> kFaults = {
    {"the engine changes a hidden window no step names",
     [](StoryCopy&) {},
     {"click Form1.Command9(1) changes Hlavni (none hidden, Option1 selected), a window its "
      "action does not name"},
     {},
     hideTheTitle},
    {"an evaluation frame without a win",
     [](StoryCopy& story) {
         // The frame stands from the start; a greeting fills it.
         WindowDesign& main = story.window("Hlavni");
         main.controls[main.indexOf({"Frame1"})].visibleAtStart = true;
         story.click("Form1", "Command1").push_back(rows::build(faults::kGreeting)[0]);
     },
     {"an evaluation frame appeared without a win (Frame1) after click Form1.Command1(0)"}},
    {"a dead end",
     [](StoryCopy& story) {
         // Dancing and drinking do no more than the slot machine.
         story.click("Form1", "Command5") = story.click("Form1", "Command4");
         story.click("Form1", "Command6") = story.click("Form1", "Command4");
     },
     {"a dead end: no input changes anything, in Hlavni none hidden, Option1 selected; Form1 Q1 "
      "shown"},
     // The close boxes still move there: play on finds the player stuck.
     {"stuck: no win and no loss can be reached by playing on"}},
    {"a configuration no list names",
     [](StoryCopy& story) {
         story.click("Form1", "Command1").push_back(rows::build(faults::kQuadrant1)[0]);
     },
     {"Form1 reaches Q1+Q3[Label1(1)], a configuration no list names"}},
    // Seen in the data, and in the runs that put Hlavni through its states.
    {"a guard that reads another window",
     [](StoryCopy& story) { story.click("Form1", "Command4") = rows::build(faults::kReadsHlavni); },
     {"click Form1.Command4 tests Hlavni.Option2: a guard reads another window",
      "the effect on Form1 of click Form1.Command4 in Q1 shown depends on Hlavni"}},
    {"the easy win loops back to its own window",
     [](StoryCopy& story) { story.click("Form8", "Command1") = rows::build(faults::kForm8Again); },
     {"stuck: no win and no loss can be reached by playing on"}},
    {"the easy win goes back to the chase, a loop with no way out",
     [](StoryCopy& story) {
         story.click("Form8", "Command1") = rows::build(faults::kForm8ToForm7);
     },
     {"stuck: no win and no loss can be reached by playing on"}},
    {"the chase's last escapes lead back into the story, a trap",
     [](StoryCopy& story) {
         const Action toForm6 = rows::build(faults::kForm7ToForm6);
         story.click("Form7", "Command6") = toForm6;
         story.click("Form7", "Command2") = toForm6;
     },
     {"stuck: no win and no loss can be reached by playing on"}},
    {"a losing input that shows the evaluation before its message",
     [](StoryCopy& story) {
         Action& lose = story.click("Form7", "Command1");
         const Action first = rows::build(faults::kEvaluationFirst);
         lose.insert(lose.begin(), first.begin(), first.end());
     },
     {"the losing input click Form7.Command1(1) changed the screen before its message",
      "the evaluation frame Frame1 stood behind the message \"Tak tos to teda pos... musíš hrát "
      "znovu!\" of click Form7.Command1(1)"}},
    {"a message over no window of its own",
     [](StoryCopy& story) {
         Action& slotMachine = story.click("Form1", "Command4");
         slotMachine.insert(slotMachine.begin(), rows::build(faults::kHideForm1)[0]);
         slotMachine.push_back(rows::build(faults::kShowForm1)[0]);
     },
     {"of click Form1.Command4 did not open over the shown window that asked"}},
    {"a losing message that does not end the program",
     [](StoryCopy& story) { story.click("Form9", "Command3").pop_back(); },
     {"a losing input did not end the program after click Form9.Command3(0)"}},
    {"the hard win by Kvíz 3 shows the easy evaluation",
     [](StoryCopy& story) {
         story.click("Form12", "Command5")[1].then = rows::build(faults::kEasyEvaluation);
     },
     {"the win did not show its evaluation frame Frame2 after click Form12.Command5 [zaplatim]",
      "the win showed Frame1, not only its own Frame2 after click Form12.Command5 [zaplatim]"}},
    {"Kvíz 3 takes Cancel for the right answer",
     [](StoryCopy& story) { story.click("Form12", "Command5")[1].text = ""; },
     {"click Form12.Command5 [] takes \"\", which its list says it refuses",
      "click Form12.Command5 [] refuses \"zaplatim\", which its list says it takes",
      "click Form12.Command5 [zaplatim], a win of the outcomes, is never given"}},
    // Only the right first answer and Cancel on the second hide the window.
    {"a second question whose Cancel puts away the last window",
     [](StoryCopy& story) {
         Step& right = story.click("Form12", "Command2")[1];
         Action again = rows::build(faults::kAskAgain);
         again[1].otherwise = right.then;
         right.then = again;
     },
     {"an unlisted ending: no window was left on screen after click Form12.Command2 "
      "[nastartovat][]"}},
    {"the hard win by Kvíz 3 without its evaluation frame",
     [](StoryCopy& story) {
         story.click("Form12", "Command5")[1].then = rows::build(faults::kNoEvaluation);
     },
     {"the win did not show its evaluation frame Frame2 after click Form12.Command5 [zaplatim]"}},
};

// The explorer's breadth-first search, within a bound.
Search explorer(std::size_t bound = SIZE_MAX) {
    return [bound](const explore::Visit& visit) {
        return explore::explore(bound == SIZE_MAX ? Scope::Story : Scope::Full, bound, {}, visit);
    };
}

} // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Scope)
Q_DECLARE_METATYPE(Tamper)
Q_DECLARE_METATYPE(Search)

class ProofTest : public QObject {
    Q_OBJECT

private slots:
    // The story scope as the explorer counts it, layer by layer.
    void storyScope() {
        const Proof proof =
            prove(gameCatalog(), Scope::Story, storyExpectations(Scope::Story), {}, explorer());
        QCOMPARE(problemsOf(proof), QString());
        QCOMPARE(proof.states, 104940.0);
        QCOMPARE(proof.transitions, 226217.0);
        QVERIFY(proof.allLayers);
        // The explorer's states are the proof's, every one.
        QVERIFY(proof.searchComplete);
        QCOMPARE(proof.sameStates, proof.states);
        QCOMPARE(proof.stuck, 0.0);
        QVERIFY(proof.replayed > 0);
    }

    // Every window and close box, two games at once: beyond any
    // breadth-first search, proven whole. Its first layers are the
    // explorer's.
    void fullScope() {
        const Proof proof =
            prove(gameCatalog(), Scope::Full, storyExpectations(Scope::Full), {}, explorer(20000));
        QCOMPARE(problemsOf(proof), QString());
        QCOMPARE(proof.states, 78844742271.0);
        QCOMPARE(proof.transitions, 1798778174530.0);
        QCOMPARE(proof.stuck, 0.0);
        QVERIFY(proof.searched >= 10);
        QVERIFY(proof.sameStates > 0);
        QCOMPARE(proof.neverOnScreen, (std::set<std::string>{"Form10.Command6", "Form10.Label1(3)",
                                                             "Form10.Label2(3)"}));
    }

    // A search that finds other states than the proof's is told apart.
    void searchesThatDisagree_data() {
        QTest::addColumn<Search>("search");
        QTest::addColumn<QString>("message");
        QTest::newRow("a state at another depth") << Search([](const explore::Visit& visit) {
            explore::Result result = explore::explore(Scope::Story, 1);
            Game game(gameCatalog());
            game.start();
            explore::answerBoxes(game, {});
            visit(game.snapshot(), 1);
            return result;
        }) << "the search finds a state at depth 1 that the proof has not there";
        QTest::newRow("a state left out") << Search([](const explore::Visit& visit) {
            std::size_t told = 0;
            return explore::explore(Scope::Story, SIZE_MAX, {},
                                    [&](const Game::Snapshot& state, std::size_t depth) {
                                        if (told++ != 100)
                                            visit(state, depth);
                                    });
        }) << "the search finds 104 939 states, the proof 104 940";
    }
    void searchesThatDisagree() {
        QFETCH(Search, search);
        QFETCH(QString, message);
        const Proof proof =
            prove(gameCatalog(), Scope::Story, storyExpectations(Scope::Story), {}, search);
        QVERIFY2(problemsOf(proof).contains(message), qPrintable(problemsOf(proof)));
    }

    // One fault a copy, in both scopes: the proof fails, and says why.
    void faultsAreFound_data() {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<Tamper>("tamper");
        QTest::addColumn<Scope>("scope");
        QTest::addColumn<QStringList>("messages");
        // KVELBAR_PROOF_PART=k/n takes every n-th fault from the k-th, so
        // that ctest runs the full scope's proofs side by side.
        int part = 0, parts = 1;
        std::sscanf(qgetenv("KVELBAR_PROOF_PART").constData(), "%d/%d", &part, &parts);
        for (std::size_t i = 0; i < kFaults.size(); ++i)
            for (auto [scope, name] : {std::pair{Scope::Story, "story"}, {Scope::Full, "full"}})
                if (const FaultCase& fault = kFaults[i]; int(i) % std::max(parts, 1) == part)
                    QTest::newRow(qPrintable(QString("%1, %2").arg(fault.name, name)))
                        << fault.fault << fault.tamper << scope
                        << (scope == Scope::Full && !fault.fullMessages.empty() ? fault.fullMessages
                                                                                : fault.messages);
    }
    void faultsAreFound() {
        QFETCH(Fault, fault);
        QFETCH(Tamper, tamper);
        QFETCH(Scope, scope);
        QFETCH(QStringList, messages);
        StoryCopy story;
        fault(story);
        const Proof proof = prove(story.catalog, scope, storyExpectations(scope), tamper);
        for (const QString& message : messages)
            QVERIFY2(problemsOf(proof).contains(message), qPrintable(problemsOf(proof)));
    }
};

QTEST_GUILESS_MAIN(ProofTest)
#include "test_proof.moc"
