#include "tools/prover/prover.h"

#include <bdd.h>
#include <fdd.h>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>

#include "testing/configurations.h"

namespace kvelbar::prover {

using explore::Input;

namespace {

// A window's local state between inputs: absent, or its WindowState.
using Local = std::optional<WindowState>;

// Two local states of a window are the same state exactly when their keys match. The key is the
// shown sign, then the visible flags, then the value flags: a shown window of two controls with
// visible 1,0 and value 0,1 gives "+1001". No separator is needed because both lists hold one flag
// per control, which add checks, and "absent" cannot collide with a text that starts with a sign.
std::string localKey(const Local& local) {
    if (!local)
        return "absent";
    std::string text = local->shown ? "+" : "-";
    for (bool flag : local->visible)
        text += flag ? '1' : '0';
    for (bool flag : local->value)
        text += flag ? '1' : '0';
    return text;
}

// How a problem names a local state: its configuration, hidden or shown,
// and its selected options.
std::string describe(const Local& local) {
    if (!local)
        return "absent";
    std::string text = configurationOf(*local) + (local->shown ? " shown" : " hidden");
    for (std::size_t i = 0; i < local->value.size(); ++i)
        if (local->value[i])
            text += ", " + local->design->controls[i].id.text() + " selected";
    return text;
}

} // namespace

std::string configurationOf(const WindowState& state) {
    const auto& controls = state.design->controls;
    if (std::any_of(controls.begin(), controls.end(),
                    [](const ControlDesign& control) { return control.quadrant >= 0; }))
        return configurationName(state);
    std::string name;
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (state.visible[i] != controls[i].visibleAtStart)
            name += (name.empty() ? "" : "+") + std::string(state.visible[i] ? "" : "-") +
                    controls[i].id.text();
    return name.empty() ? "none" : name;
}

namespace {

// Every window an action's steps name, in any branch.
void namedWindows(const Action& action, std::set<std::string>& windows) {
    // Targets without a window are passed over, so an action that touches just its own controls
    // may add nothing. The action's own window can still be in the set when a step spells it out;
    // buildCommands drops it.
    for (const Step& step : action) {
        for (const Ref& ref : step.targets)
            if (!ref.window.empty())
                windows.insert(ref.window);
        namedWindows(step.then, windows);
        namedWindows(step.otherwise, windows);
    }
}

// The first option test in the action that reads another window than its
// own, "Hlavni.Option1"; empty when there is none.
std::string guardElsewhere(const Action& action, const std::string& own) {
    // Depth first, in the order of the steps: a test is looked at before its branches, and the
    // first hit ends the search. Tests that name the own window or no window at all do not count.
    for (const Step& step : action) {
        if (step.op == Op::IfSelected || step.op == Op::IfNoneSelected)
            for (const Ref& ref : step.targets)
                if (!ref.window.empty() && ref.window != own)
                    return ref.text();
        for (const Action* branch : {&step.then, &step.otherwise})
            if (std::string found = guardElsewhere(*branch, own); !found.empty())
                return found;
    }
    return {};
}

// Whether the action destroys a window ("Konec" does).
bool closesAWindow(const Action& action) {
    return std::any_of(action.begin(), action.end(), [](const Step& step) {
        return step.op == Op::CloseWindow || closesAWindow(step.then) ||
               closesAWindow(step.otherwise);
    });
}

// A window's local states are numbered in the order they turn up, and that number is used
// throughout: as index into locals and commandsBuilt, in the commands and as value in the decision
// diagrams. States are appended and not removed or reordered, so a number once given stays good.
struct Window {
    std::string name;
    const WindowDesign* design = nullptr;
    std::vector<Local> locals{std::nullopt}; // local state 0 is "absent"
    std::map<std::string, int> index{{"absent", 0}};
    // Runs in step with locals: one flag per local state, telling whether build has dealt with its
    // inputs.
    std::vector<bool> commandsBuilt{false};
};

// One row of the tables: an input of a window in one of its local states,
// and what it does.
struct Command {
    std::size_t index = 0; // in the tables' commands
    int window = 0;
    int before = 0, after = 0; // the window's own local state
    Input input;
    std::string text;
    bool ends = false;                        // ran an end step
    const Outcomes::Losing* losing = nullptr; // what the outcomes table says of it
    const Outcomes::Winning* winning = nullptr;
    bool closes = false;          // the close box, or what the close box runs
    bool story = true;            // an input of play: neither a close box nor "Konec"
    std::size_t boxes = 0;        // the boxes it opens, each checked while open
    int witness = -1, spare = -1; // shown windows the action does not name
    std::vector<int> named;       // the other windows its action names
    // The named windows' local states before, all together, and after.
    std::map<std::vector<int>, std::vector<int>> effect;
    // Per window its action does not name, how many of its local states
    // have been seen to stay as they were.
    std::map<int, std::size_t> unnamedSeen;
};

// What a run of a command broke, in the local states it ran from: the
// command's own window in its `before` state and each window in `context`
// (a named window, absent or not). It is a problem of the story when the
// game can reach such a state.
struct Finding {
    std::size_t command = 0;
    std::map<int, int> context;
    std::string what;
    bool box = false; // what stood on screen while a box was open
};

// A box as it stood open: what it says and the windows behind it.
struct BoxSeen {
    PendingBox box;
    Game::Snapshot at;
};

// Per evaluation frame of the outcomes: it and its text set to be seen in
// the main window's state (none: the window is absent), whether or not the
// window is on screen.
std::vector<bool> framesSetIn(const Outcomes& outcomes, const WindowState* main) {
    std::vector<bool> set;
    for (const Outcomes::Frame& frame : outcomes.frames) {
        int box = main ? main->design->indexOf({frame.frame}) : -1;
        int text = main ? main->design->indexOf({frame.label}) : -1;
        set.push_back(box >= 0 && text >= 0 && main->visible[box] && main->visible[text]);
    }
    return set;
}

bool names(const Command& command, int v) {
    return std::find(command.named.begin(), command.named.end(), v) != command.named.end();
}

// The per-window tables, made by running the engine.
class Tables {
public:
    Tables(const Catalog& catalog, Scope scope, const Outcomes& outcomes, const Tamper& tamper,
           std::vector<std::string>& problems)
        : tamper(tamper), catalog_(catalog), scope_(scope), outcomes_(outcomes),
          problems_(problems), game_(catalog) {
        game_.setView(&recorder_);
        for (const WindowDesign* design : catalog.windows)
            windows.push_back(Window{.name = design->name, .design = design});
    }

    std::vector<Window> windows;
    std::vector<Command> commands;
    std::vector<Finding> findings;
    std::vector<int> start; // per window
    const Tamper& tamper;
    std::size_t runs = 0;

    // A linear search, with -1 for a name the catalog does not hold; callers test for it before
    // using the number.
    int indexOf(const std::string& name) const {
        for (std::size_t i = 0; i < windows.size(); ++i)
            if (windows[i].name == name)
                return int(i);
        return -1;
    }

    // Until no new local state turns up: every input of every shown local
    // state, its effect on every local state of every window it names.
    void build() {
        // The start runs on an engine of its own, and its boxes are answered before the snapshot
        // is taken, because a local state is defined between inputs, with no box open.
        Game first(catalog_);
        first.start();
        explore::answerBoxes(first, {});
        if (first.ended() || first.pendingBox())
            fail("the program does not start into a state that takes input");
        // Each window gets a start state, also those that are not there yet: they start in 0,
        // "absent".
        for (Window& window : windows)
            start.push_back(add(window, local(first.snapshot(), window.name)));
        // add sets the flag when it meets a new state, so the loop ends after a round that found
        // none. It must end: a window's key is a fixed number of flags, so it has finitely many
        // local states.
        for (grown_ = true; grown_;) {
            grown_ = false;
            for (std::size_t w = 0; w < windows.size(); ++w)
                for (std::size_t s = 0; s < windows[w].locals.size(); ++s)
                    if (!windows[w].commandsBuilt[s]) {
                        // An absent or hidden window takes no input, so its state is marked as
                        // done without getting commands.
                        windows[w].commandsBuilt[s] = true;
                        if (windows[w].locals[s] && windows[w].locals[s]->shown)
                            buildCommands(int(w), int(s));
                    }
            // Run again each round, because a window may have gained states since a command naming
            // it was last extended. extend adds local states but no commands, so the walk over
            // them stays valid.
            for (Command& command : commands)
                extend(command);
        }
    }

    // Each window's local state in the snapshot; empty when one of them is
    // none the tables know.
    std::vector<int> localsOf(const Game::Snapshot& snapshot) const {
        std::vector<int> locals;
        for (const Window& window : windows) {
            auto known = window.index.find(localKey(local(snapshot, window.name)));
            if (known == window.index.end())
                return {};
            locals.push_back(known->second);
        }
        return locals;
    }

    // Takes one local state number per window, in window order. A window in state 0 is left out of
    // the snapshot, which is how the engine's own snapshots show absence.
    Game::Snapshot snapshotOf(const std::vector<int>& locals) const {
        Game::Snapshot snapshot;
        for (std::size_t w = 0; w < windows.size(); ++w)
            if (const Local& state = windows[w].locals[locals[w]])
                snapshot.windows.emplace(windows[w].name, *state);
        return snapshot;
    }

    // Absent windows are not mentioned, which keeps the text to the windows that exist.
    std::string describeState(const std::vector<int>& locals) const {
        std::string text;
        for (std::size_t w = 0; w < windows.size(); ++w)
            if (locals[w])
                text += (text.empty() ? "" : "; ") + windows[w].name + " " +
                        describe(windows[w].locals[locals[w]]);
        return text;
    }

private:
    struct Outcome {
        Game::Snapshot after;
        bool pending = false;
        std::vector<BoxSeen> boxes; // every box the input opened, in turn
    };

    static Local local(const Game::Snapshot& snapshot, const std::string& window) {
        auto it = snapshot.windows.find(window);
        return it == snapshot.windows.end() ? Local{} : Local{it->second};
    }

    // Stops collecting at 40, since one broken assumption tends to repeat for many commands. Even
    // a single entry makes prove return before any diagram is built.
    void fail(const std::string& what) {
        if (problems_.size() < 40)
            problems_.push_back(what);
    }

    // Gives the number of a state, new or known. The size of the list is offered as the number:
    // with two states stored a new key gets 2, while a known key keeps its old number and nothing
    // is appended.
    int add(Window& window, const Local& state) {
        if (state && (state->visible.size() != state->design->controls.size() ||
                      state->value.size() != state->design->controls.size() ||
                      state->design != window.design))
            fail("the state of " + window.name + " is broken");
        auto [it, isNew] = window.index.try_emplace(localKey(state), int(window.locals.size()));
        // The three containers grow together here and nowhere else, which keeps their indexes
        // aligned.
        if (isNew) {
            window.locals.push_back(state);
            window.commandsBuilt.push_back(false);
            grown_ = true;
        }
        return it->second;
    }

    // The input given from the state, every box it opens seen and answered.
    Outcome run(const Game::Snapshot& from, const Command& command) {
        return run(from, command, command.input);
    }
    Outcome run(const Game::Snapshot& from, const Command& command, const Input& input) {
        ++runs;
        game_.restore(from);
        recorder_.touched.clear();
        std::vector<BoxSeen> boxes;
        explore::giveAlone(game_, input);
        for (std::size_t asked = 0; const std::optional<PendingBox>& box = game_.pendingBox();) {
            boxes.push_back({*box, game_.snapshot()});
            box->kind == PendingBox::Kind::Message ? game_.acknowledge()
                                                   : game_.answer(input.answerTo(asked++));
        }
        if (tamper)
            tamper(game_, from, input);
        Outcome outcome{game_.snapshot(), game_.pendingBox().has_value(), std::move(boxes)};
        std::string changed =
            explore::cameBackChanged(from.windows, outcome.after.windows, recorder_);
        if (!changed.empty())
            fail(changed + " came back changed after " + command.text);
        return outcome;
    }

    // The command's window in its local state, a shown window the action
    // does not name (so that the program cannot end for want of one), the
    // named windows in the local states `named` (all absent when empty)
    // and the unnamed window `varied` in its local state `local`.
    Game::Snapshot context(const Command& command, const std::vector<int>& named = {},
                           int varied = -1, int local = 0) const {
        Game::Snapshot snapshot;
        snapshot.windows.emplace(windows[command.window].name,
                                 *windows[command.window].locals[command.before]);
        int witness = varied == command.witness ? command.spare : command.witness;
        if (witness >= 0) {
            WindowState shown = WindowState::fromDesign(*windows[witness].design);
            shown.shown = true;
            snapshot.windows.emplace(windows[witness].name, shown);
        }
        for (std::size_t i = 0; i < named.size(); ++i)
            if (const Local& state = windows[command.named[i]].locals[named[i]])
                snapshot.windows.emplace(windows[command.named[i]].name, *state);
        if (varied >= 0)
            if (const Local& state = windows[varied].locals[local])
                snapshot.windows.insert_or_assign(windows[varied].name, *state);
        return snapshot;
    }

    std::vector<int> absent(const Command& command) const {
        return std::vector<int>(command.named.size(), 0);
    }

    void buildCommands(int w, int s) {
        Game::Snapshot alone;
        alone.windows.emplace(windows[w].name, *windows[w].locals[s]);
        game_.restore(alone);
        for (const Input& input : explore::inputsAt(game_, scope_)) {
            Command command{.index = commands.size(),
                            .window = w,
                            .before = s,
                            .input = input,
                            .text = input.text()};
            const WindowDesign& design = *windows[w].design;
            const Action* action =
                input.kind == Input::Kind::Click   ? design.clickAction(input.control.name)
                : input.kind == Input::Kind::Close ? design.clickAction(design.closeBoxRuns)
                                                   : nullptr;
            std::set<std::string> names;
            if (action)
                namedWindows(*action, names);
            // The tables rest on a guard reading its own window only.
            if (std::string read = action ? guardElsewhere(*action, design.name) : "";
                !read.empty())
                fail(command.text + " tests " + read + ": a guard reads another window");
            for (const std::string& name : names)
                if (int v = indexOf(name); v >= 0 && v != w)
                    command.named.push_back(v);
            for (int v = 0; v < int(windows.size()) && command.spare < 0; ++v)
                if (v != w && !names.count(windows[v].name))
                    (command.witness < 0 ? command.witness : command.spare) = v;
            if (command.witness < 0) {
                fail(command.text + " names every window: its effects cannot be told apart "
                                    "from an ending");
                continue;
            }
            command.losing = outcomes_.losingInput(command.text);
            command.winning = outcomes_.winningInput(command.text);
            command.closes = input.kind == Input::Kind::Close ||
                             (input.kind == Input::Kind::Click && !design.closeBoxRuns.empty() &&
                              input.control.name == design.closeBoxRuns);
            command.story = !command.closes && !(action && closesAWindow(*action));
            observeBase(command);
            commands.push_back(std::move(command));
        }
    }

    // With every named window absent: the command's own effect.
    void observeBase(Command& command) {
        const Outcome base = run(context(command), command);
        if (base.pending)
            fail("a box outlives its input: " + command.text);
        command.ends = base.after.ended;
        command.boxes = base.boxes.size();
        command.after = command.ends ? command.before
                                     : add(windows[command.window],
                                           local(base.after, windows[command.window].name));
        checkAnswers(command);
        for (const auto& [name, state] : base.after.windows)
            if (int v = indexOf(name);
                !command.ends && v != command.window && v != command.witness && !names(command, v))
                fail(command.text + " brings " + name + ", a window its action does not name");
    }

    // The command in every local state of the windows its action names, all
    // of them together, and in every local state of each window it does not
    // name, which must stay as it was; each run checks that nothing else
    // depends on them.
    void extend(Command& command) {
        for (std::vector<int> named = absent(command);;) {
            if (!command.effect.count(named))
                tabulate(command, named);
            std::size_t i = 0;
            for (; i < named.size(); ++i) {
                if (++named[i] < int(windows[command.named[i]].locals.size()))
                    break;
                named[i] = 0;
            }
            if (i == named.size())
                break;
        }
        for (int u = 0; u < int(windows.size()); ++u)
            for (std::size_t& seen = command.unnamedSeen[u];
                 u != command.window && !names(command, u) && seen < windows[u].locals.size();
                 ++seen)
                checkUnnamed(command, u, int(seen));
    }

    void tabulate(Command& command, const std::vector<int>& named) {
        const Game::Snapshot from = context(command, named);
        const Outcome outcome = run(from, command);
        std::map<int, int> where;
        for (std::size_t i = 0; i < named.size(); ++i)
            where[command.named[i]] = named[i];
        checkIndependent(command, outcome, describeNamed(command, named));
        checkOutcome(command, from, outcome, where);
        std::vector<int> after = named;
        for (std::size_t i = 0; i < named.size() && !command.ends; ++i)
            after[i] = add(windows[command.named[i]],
                           local(outcome.after, windows[command.named[i]].name));
        command.effect[named] = after;
    }

    std::string describeNamed(const Command& command, const std::vector<int>& named) const {
        std::string text;
        for (std::size_t i = 0; i < named.size(); ++i)
            text += (text.empty() ? "" : ", ") + windows[command.named[i]].name + " (" +
                    describe(windows[command.named[i]].locals[named[i]]) + ")";
        return text;
    }

    // A window the action does not name, in one of its local states: it
    // stays as it was and changes nothing of what the command does.
    void checkUnnamed(const Command& command, int u, int t) {
        const Game::Snapshot from = context(command, absent(command), u, t);
        const Outcome outcome = run(from, command);
        checkIndependent(command, outcome,
                         windows[u].name + " (" + describe(windows[u].locals[t]) + ")");
        if (!command.ends && local(outcome.after, windows[u].name) != windows[u].locals[t])
            fail(command.text + " changes " + windows[u].name + " (" +
                 describe(windows[u].locals[t]) + "), a window its action does not name");
    }

    // What a run of the command broke, in the local states of the named
    // windows `where` (none: wherever the command is given).
    void found(const Command& command, const std::map<int, int>& where, const std::string& what,
               bool box = false) {
        findings.push_back({.command = command.index, .context = where, .what = what, .box = box});
    }

    // A listed losing input ends the program after its one message, with
    // nothing changed before it.
    void checkOutcome(const Command& command, const Game::Snapshot& from, const Outcome& outcome,
                      const std::map<int, int>& where) {
        checkBoxes(command, from, outcome, where);
        if (!command.losing)
            return;
        const std::vector<BoxSeen>& boxes = outcome.boxes;
        if (!outcome.after.ended)
            return; // told on the reachable states, where the game goes on
        if (boxes.size() != 1 || boxes[0].box.kind != PendingBox::Kind::Message ||
            boxes[0].box.text != command.losing->message)
            found(command, where,
                  "the losing input " + command.text + " showed " + describeBoxes(boxes) +
                      ", not its one message \"" + command.losing->message + "\"");
        else if (boxes[0].at.windows != from.windows)
            found(command, where,
                  "the losing input " + command.text + " changed the screen before its message");
    }

    // While a box is open: it stands over the window that asked, and no
    // evaluation frame has come on screen behind it.
    void checkBoxes(const Command& command, const Game::Snapshot& from, const Outcome& outcome,
                    const std::map<int, int>& where) {
        const std::vector<std::string> framesBefore = framesSet(from);
        for (const BoxSeen& seen : outcome.boxes) {
            const std::string what = describeBoxes({seen}) + " of " + command.text;
            auto asker = seen.at.windows.find(command.input.window);
            if (seen.box.over != command.input.window || asker == seen.at.windows.end() ||
                !asker->second.shown)
                found(command, where, what + " did not open over the shown window that asked",
                      true);
            for (const std::string& frame : framesSet(seen.at))
                if (std::find(framesBefore.begin(), framesBefore.end(), frame) ==
                    framesBefore.end())
                    found(command, where,
                          "the evaluation frame " + frame + " stood behind " + what);
        }
    }

    std::vector<std::string> framesSet(const Game::Snapshot& snapshot) const {
        auto main = snapshot.windows.find(outcomes_.mainWindow);
        const std::vector<bool> set =
            framesSetIn(outcomes_, main == snapshot.windows.end() ? nullptr : &main->second);
        std::vector<std::string> names;
        for (std::size_t i = 0; i < set.size(); ++i)
            if (set[i])
                names.push_back(outcomes_.frames[i].frame);
        return names;
    }

    static std::string describeBoxes(const std::vector<BoxSeen>& boxes) {
        std::string text;
        for (const BoxSeen& seen : boxes)
            text += (text.empty() ? "" : ", ") +
                    std::string(seen.box.kind == PendingBox::Kind::Ask ? "the question \""
                                                                       : "the message \"") +
                    seen.box.text + "\"";
        return text.empty() ? "no box" : text;
    }

    // A listed question asks its prompt; each answer it takes moves the
    // story on, each it refuses changes nothing. Checked once per local
    // state, on the Cancel input that every question has.
    void checkAnswers(const Command& command) {
        const Outcomes::Question* question = outcomes_.question(command.text);
        if (!question || !command.input.answers || !command.input.answer.empty())
            return;
        const Game::Snapshot from = context(command);
        for (bool takes : {true, false})
            for (const std::string& word : takes ? question->accepts : question->refuses) {
                Input typed = command.input;
                typed.answer = word;
                const Outcome outcome = run(from, command, typed);
                if (outcome.boxes.empty() || outcome.boxes[0].box.kind != PendingBox::Kind::Ask ||
                    outcome.boxes[0].box.text != question->prompt)
                    return found(command, {},
                                 command.text + " asks " + describeBoxes(outcome.boxes) +
                                     ", not \"" + question->prompt + "\"");
                bool movesOn = outcome.after.ended || outcome.after.windows != from.windows;
                if (movesOn != takes)
                    found(command, {},
                          command.text + (takes ? " refuses \"" : " takes \"") + word +
                              "\", which its list says it " + (takes ? "takes" : "refuses"));
            }
    }

    // What the command does to its own window, and whether it ends the
    // program, is the same in every run.
    void checkIndependent(const Command& command, const Outcome& outcome,
                          const std::string& varied) {
        auto depends = [&](const std::string& what) {
            if (dependent_.insert(command.text).second) // told once an input
                fail(what + " of " + command.text + " in " +
                     describe(windows[command.window].locals[command.before]) + " depends on " +
                     varied +
                     ": a guard reads another window, or the engine does what no step says");
        };
        if (outcome.after.ended != command.ends || outcome.pending)
            return depends("whether the program ends");
        const std::string& own = windows[command.window].name;
        if (!command.ends &&
            local(outcome.after, own) != windows[command.window].locals[command.after])
            depends("the effect on " + own);
    }

    const Catalog& catalog_;
    Scope scope_;
    const Outcomes& outcomes_;
    std::vector<std::string>& problems_;
    explore::TouchRecorder recorder_;
    Game game_;
    bool grown_ = false;
    std::set<std::string> dependent_; // the inputs told to depend on another window
};

// A count as the figures write it: 78 844 742 271.
std::string count(double figure) {
    std::string digits = std::to_string(static_cast<unsigned long long>(figure + 0.5));
    for (int at = int(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(std::size_t(at), " ");
    return digits;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// With KVELBAR_PROVE_TRACE set, the fixpoint's progress on standard error.
void trace(const char* format, ...) {
    // Both statics are set on the first call, so the times count from the first trace message and
    // not from program start, and the environment is read once.
    static const bool tracing = std::getenv("KVELBAR_PROVE_TRACE") != nullptr;
    static const auto started = std::chrono::steady_clock::now();
    if (!tracing)
        return;
    std::fprintf(stderr, "%7.2f s  ", secondsSince(started));
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
    std::fprintf(stderr, "\n");
}

// The reachable set and what is proven in it, as binary decision diagrams:
// window w's local state is the finite domain 2w (now) and 2w + 1 (after
// an input), their bits interleaved.
class Symbolic {
public:
    Symbolic(const Catalog& catalog, const Tables& tables, Scope scope, const Expected& expected,
             Proof& proof)
        : catalog_(catalog), tables_(tables), scope_(scope), expected_(expected), proof_(proof),
          count_(tables.windows.size()) {
        for (std::size_t w = 0; w < count_; ++w) {
            int sizes[2] = {std::max(2, int(tables.windows[w].locals.size())),
                            std::max(2, int(tables.windows[w].locals.size()))};
            fdd_extdomain(sizes, 2);
        }
        std::vector<int> now;
        for (std::size_t w = 0; w < count_; ++w)
            now.push_back(cur(w));
        nowSet_ = fdd_makeset(now.data(), int(now.size()));
        anyShown_ = bddfalse;
        for (std::size_t w = 0; w < count_; ++w) {
            bdd shown = bddfalse;
            for (std::size_t s = 0; s < tables.windows[w].locals.size(); ++s)
                if (tables.windows[w].locals[s] && tables.windows[w].locals[s]->shown)
                    shown |= is(w, int(s));
            shown_.push_back(shown);
            anyShown_ |= shown;
        }
        buildRelations();
    }

    // Finds all states reachable from the start in two phases and fills in the proof's counts. The
    // later checks read the set and the layers it leaves.
    void reach() {
        bdd init = bddtrue;
        for (std::size_t w = 0; w < count_; ++w)
            init &= is(w, tables_.start[w]);
        reachable_ = init;
        layers_.push_back(init);
        proof_.layers.push_back(bdd_satcountset(init, nowSet_));
        // Breadth-first while the layers stay small (they tell the roads to
        // problems, and match the explorer's); past that, the rest of the
        // fixpoint chains the windows' images, whose sets stay small.
        proof_.allLayers = false;
        // The limit is on the size of the diagram, not on the number of states, since the size is
        // what the operations cost.
        for (bdd frontier = init; bdd_nodecount(frontier) <= kLayerNodes;) {
            bdd next = bddfalse;
            for (std::size_t w = 0; w < count_; ++w)
                next |= image(frontier, windows_[w]);
            // States with nothing shown are endings and are not explored further. Taking away what
            // is already reached leaves in each layer the states first met at that depth, which is
            // what makes the roads shortest.
            next &= anyShown_ & !reachable_;
            if (next == bddfalse) {
                proof_.allLayers = true;
                break;
            }
            reachable_ |= next;
            trace("layer %zu: %.0f states, %d nodes, reachable %d nodes", layers_.size(),
                  bdd_satcountset(next, nowSet_), bdd_nodecount(next), bdd_nodecount(reachable_));
            layers_.push_back(next);
            proof_.layers.push_back(bdd_satcountset(next, nowSet_));
            frontier = next;
        }
        // Repeats one window's inputs until they add nothing, then goes to the next window, until
        // a whole round leaves the set unchanged. If the layers already closed the set, this is a
        // single round that confirms it. The order of discovery is lost here, so no layers are
        // recorded.
        for (bdd before = bddfalse; before != reachable_;) {
            before = reachable_;
            trace("chain: %.0f states, %d nodes", bdd_satcountset(reachable_, nowSet_),
                  bdd_nodecount(reachable_));
            for (std::size_t w = 0; w < count_; ++w)
                for (bdd was = bddfalse; was != reachable_;) {
                    was = reachable_;
                    reachable_ |= image(reachable_, windows_[w]) & anyShown_;
                }
        }
        proof_.states = bdd_satcountset(reachable_, nowSet_);
        proof_.reachableNodes = bdd_nodecount(reachable_);
        for (const Relation& relation : windows_)
            proof_.transitionNodes += bdd_nodecount(relation.transitions);
        // Counts pairs of state and input, ending inputs included: a state whose windows offer 3
        // and 4 commands adds 7.
        for (const Command& command : tables_.commands)
            proof_.transitions +=
                bdd_satcountset(reachable_ & is(command.window, command.before), nowSet_);
    }

    // The model's successors agree with the engine's, every input, on a
    // few states of every breadth-first layer and on states drawn at random
    // (seeded) from the whole reachable set.
    void replay() {
        // The tables come from runs with few windows present, so this tests them on whole states.
        // A difference means that the relations do not describe the engine.
        Game game(catalog_);
        for (bdd layer : layers_)
            for (int sample = 0; sample < 3 && layer != bddfalse; ++sample) {
                std::vector<int> state = pick(layer);
                // The layer is a copy, so taking out the sampled state leaves layers_ intact. It
                // keeps samples distinct, and a layer of two states gives two.
                layer &= !exactly(state);
                replayState(game, state);
            }
        std::mt19937 random(25);
        for (int sample = 0; sample < 300; ++sample)
            replayState(game, draw(reachable_, random));
    }

    // Every transition against the outcomes table: only its losing inputs
    // end the program (and "Konec" or the last close box in the full
    // scope), only its wins show an evaluation frame, each its own.
    void checkOutcomes(const Outcomes& outcomes) {
        int main = tables_.indexOf(outcomes.mainWindow);
        for (std::size_t c = 0; c < tables_.commands.size(); ++c) {
            const Command& command = tables_.commands[c];
            bdd pre = reachable_ & is(command.window, command.before);
            if (pre == bddfalse)
                continue;
            const double from = bdd_satcountset(pre, nowSet_);
            proof_.boxesOpen += from * double(command.boxes);
            (command.losing    ? proof_.losing
             : command.winning ? proof_.winning
                               : proof_.goingOn) += from;
            given_.insert(command.text);
            given_.insert(command.text.substr(0, command.text.find(" [")));
            if (command.ends) {
                if (command.losing && command.story)
                    decided_ |= pre;
                if (!command.losing)
                    problem("an unlisted ending: the program ended", pre, command.text);
                endings_ |= pre;
                continue;
            }
            bdd goesOn = pre & preimage(anyShown_, commands_[c], windows_[command.window]);
            bdd ends = pre & !goesOn;
            endings_ |= ends;
            if (command.losing && goesOn != bddfalse)
                problem("a losing input did not end the program", goesOn, command.text);
            else if (ends != bddfalse && (scope_ == Scope::Story || !command.closes))
                problem("an unlisted ending: no window was left on screen", ends, command.text);
            if (main >= 0)
                checkFrames(command, goesOn, main, outcomes);
        }
        tellFindings(false);
        auto mustBeGiven = [&](const std::string& input, const char* what) {
            if (!given_.count(input))
                problem(input + ", " + what + " of the outcomes, is never given", bddfalse, "");
        };
        for (const Outcomes::Losing& losing : outcomes.losing)
            mustBeGiven(losing.input, "a losing input");
        for (const Outcomes::Winning& winning : outcomes.winning)
            mustBeGiven(winning.input, "a win");
        for (const Outcomes::Question& question : outcomes.questions)
            mustBeGiven(question.input, "a question");
    }

    // The search's states are the proof's: each state it finds lies in the
    // proof's breadth-first layer of its depth (or, past the layers the
    // proof kept, in its reachable set), and each layer it completed holds
    // as many states as the proof's, so the sets are equal.
    void compareWith(const Search& search) {
        std::vector<double> found;
        bool missed = false;
        const explore::Result result = search([&](const Game::Snapshot& state, std::size_t depth) {
            found.resize(std::max(found.size(), depth + 1));
            ++found[depth];
            if (missed)
                return;
            const std::vector<int> locals = tables_.localsOf(state);
            const bdd where = depth < layers_.size() ? layers_[depth] : reachable_;
            if (locals.empty() || (where & exactly(locals)) == bddfalse) {
                missed = true;
                proof_.problems.push_back("the search finds a state at depth " +
                                          std::to_string(depth) + " that the proof has not there");
            }
        });
        proof_.searchComplete = result.complete;
        proof_.searched = result.complete || found.empty() ? found.size() : found.size() - 1;
        if (!result.complete) // the layers past those the proof kept have no count to meet
            proof_.searched = std::min(proof_.searched, proof_.layers.size());
        double same = 0;
        for (std::size_t d = 0; d < proof_.searched; ++d) {
            same += found[d];
            if (d < proof_.layers.size() && found[d] != proof_.layers[d])
                proof_.problems.push_back("the search's layer " + std::to_string(d) + " holds " +
                                          count(found[d]) + " states, the proof's " +
                                          count(proof_.layers[d]));
        }
        if (result.complete && same != proof_.states)
            proof_.problems.push_back("the search finds " + count(same) + " states, the proof " +
                                      count(proof_.states));
        proof_.sameStates = missed ? 0 : same;
    }

    // The tables' findings of one kind, each told once over the reachable
    // states it holds in.
    void tellFindings(bool boxes) {
        std::map<std::string, bdd> found;
        for (const Finding& finding : tables_.findings) {
            if (finding.box != boxes)
                continue;
            const Command& command = tables_.commands[finding.command];
            bdd where = reachable_ & is(command.window, command.before);
            for (const auto& [v, local] : finding.context)
                where &= is(std::size_t(v), local);
            found[finding.what] |= where;
        }
        for (const auto& [what, where] : found)
            if (where != bddfalse)
                problem(what, where, "");
    }

    void checkBoxes() { tellFindings(true); }

    void checkDeadEnds() {
        bdd moves = bddfalse;
        for (const Command& command : tables_.commands) {
            bdd stays = bddfalse;
            if (!command.ends && command.after == command.before) {
                for (const auto& [before, after] : command.effect)
                    if (before == after)
                        stays |= namedAre(command, before, false);
            }
            moves |= is(command.window, command.before) & !stays;
        }
        bdd dead = reachable_ & !moves;
        proof_.deadEnds = bdd_satcountset(dead, nowSet_);
        if (dead != bddfalse)
            problem("a dead end: no input changes anything", dead, "");
    }

    // Play on: from every reachable state the player can, by inputs of play
    // alone (no close box, no "Konec"), come to an input that wins or loses
    // as the outcomes say: a listed win that shows its frame on the main
    // window, a listed losing input that ends the program (checkOutcomes()).
    void checkLiveness() {
        bdd anyStory = bddfalse;
        for (const Command& command : tables_.commands)
            if (command.story)
                anyStory |= is(command.window, command.before);
        const bdd withoutInput = reachable_ & !anyStory;
        proof_.withoutStoryInput = bdd_satcountset(withoutInput, nowSet_);
        if (withoutInput != bddfalse)
            problem("no input of play is left", withoutInput, "");
        bdd live = decided_;
        for (bdd before = bddfalse; before != live;) {
            before = live;
            for (const Relation& relation : windows_)
                live |= reachable_ & preimage(live, relation.story, relation);
        }
        const bdd stuck = reachable_ & !live;
        proof_.stuck = bdd_satcountset(stuck, nowSet_);
        if (stuck != bddfalse)
            problem("stuck: no win and no loss can be reached by playing on (" +
                        count(proof_.stuck) + " such states)",
                    stuck, "");
    }

    // Per window the configurations of its reachable local states, and the
    // controls of its shown ones that are on screen.
    void collect(const Expected& expected) {
        Game game(catalog_);
        for (std::size_t w = 0; w < count_; ++w) {
            const Window& window = tables_.windows[w];
            std::set<int> onScreen;
            bool shownAtAll = false;
            for (std::size_t s = 1; s < window.locals.size(); ++s) {
                if ((reachable_ & is(w, int(s))) == bddfalse)
                    continue;
                const WindowState& state = *window.locals[s];
                const std::string name = configurationOf(state);
                proof_.configurations[window.name].insert(name);
                proof_.examples[window.name].try_emplace(name, state);
                auto names = expected.configurations.find(window.name);
                if ((names == expected.configurations.end() || !names->second.count(name)) &&
                    !roads[window.name].count(name))
                    roads[window.name][name] = roadToLocal(w, int(s));
                if (!state.shown)
                    continue;
                shownAtAll = true;
                game.restore({{{window.name, state}}, false});
                for (int i = 0; i < int(state.visible.size()); ++i)
                    if (game.isControlShown(window.name, i))
                        onScreen.insert(i);
            }
            // Only the windows that come on screen: the others are the
            // scope's, told by their configurations.
            for (int i = 0; i < int(window.design->controls.size()) && shownAtAll; ++i)
                if (!onScreen.count(i))
                    proof_.neverOnScreen.insert(window.name + "." +
                                                window.design->controls[i].id.text());
        }
    }

    int allocated() const { return bdd_getallocnum(); }

    // The pairs belong to the diagram library, so this has to run before bdd_done; prove ends this
    // object's scope first for that reason.
    ~Symbolic() {
        for (bddPair* pair : pairs_)
            bdd_freepair(pair);
    }

    // Per window, a shortest road to each configuration no list names.
    std::map<std::string, std::map<std::string, std::string>> roads;

private:
    struct Relation {
        bdd transitions = bddfalse; // every command of the window that does not end
        bdd story = bddfalse;       // those of them that are inputs of play
        bdd nowVars, nextVars;      // the window's and the windows it names
        // Renamings between the two domains of the windows involved: toNow turns "after" into
        // "now", toNext the other way.
        bddPair* toNow = nullptr;
        bddPair* toNext = nullptr;
    };

    static constexpr int kLayerNodes = 20000;
    // Roads to a problem are told up to this many inputs.
    static constexpr std::size_t kMostLayers = 400;

    static int cur(std::size_t w) { return int(2 * w); }
    static int nxt(std::size_t w) { return int(2 * w + 1); }
    static bdd is(std::size_t w, int local) { return fdd_ithvar(cur(w), local); }
    // The command's named windows in these local states, now or after.
    static bdd namedAre(const Command& command, const std::vector<int>& locals, bool after) {
        bdd state = bddtrue;
        for (std::size_t i = 0; i < locals.size(); ++i)
            state &= fdd_ithvar(after ? nxt(std::size_t(command.named[i]))
                                      : cur(std::size_t(command.named[i])),
                                locals[i]);
        return state;
    }
    static bdd becomes(std::size_t w, int local) { return fdd_ithvar(nxt(w), local); }

    void buildRelations() {
        windows_.resize(count_);
        std::vector<std::set<int>> touched(count_);
        for (const Command& command : tables_.commands) {
            touched[command.window].insert(command.window);
            touched[command.window].insert(command.named.begin(), command.named.end());
        }
        for (std::size_t w = 0; w < count_; ++w) {
            Relation& relation = windows_[w];
            std::vector<int> now, next;
            for (int v : touched[w]) {
                now.push_back(cur(v));
                next.push_back(nxt(v));
            }
            relation.nowVars = fdd_makeset(now.data(), int(now.size()));
            relation.nextVars = fdd_makeset(next.data(), int(next.size()));
            relation.toNow = bdd_newpair();
            relation.toNext = bdd_newpair();
            fdd_setpairs(relation.toNow, next.data(), now.data(), int(next.size()));
            fdd_setpairs(relation.toNext, now.data(), next.data(), int(now.size()));
            pairs_.push_back(relation.toNow);
            pairs_.push_back(relation.toNext);
        }
        for (const Command& command : tables_.commands) {
            bdd step = is(command.window, command.before) & becomes(command.window, command.after);
            for (int v : touched[command.window])
                if (v != command.window && !names(command, v))
                    step &= fdd_equals(cur(v), nxt(v));
            bdd map = bddfalse;
            for (const auto& [before, after] : command.effect)
                map |= namedAre(command, before, false) & namedAre(command, after, true);
            step &= map;
            commands_.push_back(command.ends ? bddfalse : step);
            windows_[command.window].transitions |= commands_.back();
            if (command.story)
                windows_[command.window].story |= commands_.back();
        }
    }

    // Joins the states with the step, drops the "now" values of the windows involved and renames
    // their "after" values to "now". The variables of the other windows pass through untouched.
    static bdd image(const bdd& states, const Relation& relation) {
        return bdd_replace(bdd_relprod(states, relation.transitions, relation.nowVars),
                           relation.toNow);
    }
    static bdd image(const bdd& states, const bdd& step, const Relation& relation) {
        return bdd_replace(bdd_relprod(states, step, relation.nowVars), relation.toNow);
    }
    // The reverse way: the target states are renamed to "after" for the windows involved, joined
    // with the step, and the "after" values are dropped. What remains are the states from which
    // the step leads into the target.
    static bdd preimage(const bdd& states, const bdd& step, const Relation& relation) {
        return bdd_relprod(step, bdd_replace(states, relation.toNext), relation.nextVars);
    }
    static bdd preimage(const bdd& states, const Relation& relation) {
        return preimage(states, relation.transitions, relation);
    }

    // What the command does to the main window: where (over the named
    // windows), its local state before and after.
    std::vector<std::tuple<bdd, int, int>> mainSteps(const Command& command, int main) const {
        if (command.window == main)
            return {{bddtrue, command.before, command.after}};
        std::vector<std::tuple<bdd, int, int>> steps;
        auto at = std::find(command.named.begin(), command.named.end(), main);
        if (at == command.named.end()) {
            for (std::size_t m = 0; m < tables_.windows[main].locals.size(); ++m)
                steps.emplace_back(is(main, int(m)), int(m), int(m));
            return steps;
        }
        const std::size_t i = std::size_t(at - command.named.begin());
        for (const auto& [before, after] : command.effect)
            steps.emplace_back(namedAre(command, before, false), before[i], after[i]);
        return steps;
    }

    // What broke on one command, each told once over all the states it
    // broke in.
    using Broken = std::map<std::string, bdd>;

    void checkFrames(const Command& command, const bdd& goesOn, int main,
                     const Outcomes& outcomes) {
        Broken broken;
        for (const auto& [where, m, after] : mainSteps(command, main)) {
            bdd with = goesOn & where;
            if (with == bddfalse)
                continue;
            const std::vector<bool> before = frames(main, m, outcomes);
            const std::vector<bool> now = frames(main, after, outcomes);
            std::string appeared;
            for (std::size_t i = 0; i < now.size(); ++i)
                if (now[i] && !before[i] &&
                    (!command.winning || outcomes.frames[i].frame != command.winning->frame))
                    appeared += (appeared.empty() ? "" : ", ") + outcomes.frames[i].frame;
            if (!command.winning) {
                if (!appeared.empty())
                    broken["an evaluation frame appeared without a win (" + appeared + ")"] |= with;
                continue;
            }
            checkWin(command, with, main, after, now, appeared, broken);
        }
        for (const auto& [what, states] : broken)
            problem(what, states, command.text);
    }

    // A win brings the main window back with its own evaluation frame and
    // no other, and puts its own window away.
    void checkWin(const Command& command, const bdd& with, int main, int after,
                  const std::vector<bool>& now, const std::string& appeared, Broken& broken) {
        const Outcomes& outcomes = expected_.outcomes;
        const Local& mainAfter = tables_.windows[main].locals[after];
        bool ownFrame = false;
        for (std::size_t i = 0; i < now.size(); ++i)
            ownFrame = ownFrame || (now[i] && outcomes.frames[i].frame == command.winning->frame);
        const Local& ownAfter = tables_.windows[command.window].locals[command.after];
        if (mainAfter && mainAfter->shown && ownFrame)
            decided_ |= with;
        if (!mainAfter || !mainAfter->shown)
            broken["the win did not bring the main window back"] |= with;
        else if (!ownFrame)
            broken["the win did not show its evaluation frame " + command.winning->frame] |= with;
        if (!appeared.empty())
            broken["the win showed " + appeared + ", not only its own " + command.winning->frame] |=
                with;
        if (command.window != main && ownAfter && ownAfter->shown)
            broken["the win left its own window on screen"] |= with;
    }

    // Per evaluation frame of the table: it and its text set to be seen,
    // whether or not the main window is on screen.
    std::vector<bool> frames(int main, int local, const Outcomes& outcomes) {
        auto [it, isNew] = frames_.try_emplace(local);
        if (isNew) {
            const Local& state = tables_.windows[main].locals[local];
            it->second = framesSetIn(outcomes, state ? &*state : nullptr);
        }
        return it->second;
    }

    // One state out of a set, read back as local state numbers. The set must not be empty, or
    // there would be no assignment to read.
    std::vector<int> pick(const bdd& states) const {
        bdd one = bdd_fullsatone(states);
        std::vector<int> locals;
        for (std::size_t w = 0; w < count_; ++w)
            locals.push_back(fdd_scanvar(one, cur(w)));
        return locals;
    }

    // A state of the set, each window's local state chosen at random among
    // those the choices so far leave.
    std::vector<int> draw(bdd states, std::mt19937& random) const {
        // Narrowing the set after each choice keeps the rest consistent, so the result is always a
        // member and left is never empty for a set that is not. The draw is not uniform over
        // states: a window's choices are equally likely however many states lie behind each.
        std::vector<int> locals(count_);
        for (std::size_t w = 0; w < count_; ++w) {
            std::vector<int> left;
            for (std::size_t s = 0; s < tables_.windows[w].locals.size(); ++s)
                if ((states & is(w, int(s))) != bddfalse)
                    left.push_back(int(s));
            locals[w] = left[random() % left.size()];
            states &= is(w, locals[w]);
        }
        return locals;
    }

    bdd exactly(const std::vector<int>& locals) const {
        bdd state = bddtrue;
        for (std::size_t w = 0; w < count_; ++w)
            state &= is(w, locals[w]);
        return state;
    }

    std::string roadToLocal(std::size_t w, int local) {
        return roadInto(reachable_ & is(w, local)).value_or("(too deep to tell)");
    }

    // A shortest road from program start into the set: through the
    // breadth-first layers the reach kept, or else backwards, ring by ring
    // of the states that reach the set within k inputs, and then forwards
    // from the start through the rings. None when the set lies deeper than
    // roads are told.
    std::optional<std::string> roadInto(const bdd& states) {
        for (std::size_t depth = 0; depth < layers_.size(); ++depth)
            if (bdd met = layers_[depth] & states; met != bddfalse)
                return roadTo(pick(met), depth);
        std::vector<bdd> within{states & reachable_};
        while ((within.back() & layers_[0]) == bddfalse) {
            bdd next = within.back();
            for (const Relation& relation : windows_)
                next |= reachable_ & preimage(within.back(), relation);
            if (next == within.back() || within.size() > kMostLayers)
                return std::nullopt;
            trace("road ring %zu: %d nodes", within.size(), bdd_nodecount(next));
            within.push_back(next);
        }
        std::vector<int> state = pick(layers_[0]);
        std::string road;
        for (std::size_t k = within.size() - 1; k > 0; --k)
            for (std::size_t c = 0; c < tables_.commands.size(); ++c) {
                const Command& command = tables_.commands[c];
                bdd next = image(exactly(state), commands_[c], windows_[command.window]) &
                           within[k - 1] & anyShown_;
                if (next == bddfalse)
                    continue;
                state = pick(next);
                road += command.text + "; ";
                break;
            }
        roadEnds_ = state;
        return road;
    }

    // A shortest road from program start to the state, found at `depth`.
    std::string roadTo(const std::vector<int>& target, std::size_t depth) const {
        std::vector<std::string> inputs;
        std::vector<int> state = target;
        for (; depth > 0; --depth) {
            bool found = false;
            for (std::size_t c = 0; c < tables_.commands.size() && !found; ++c) {
                const Command& command = tables_.commands[c];
                bdd from = layers_[depth - 1] &
                           preimage(exactly(state), commands_[c], windows_[command.window]);
                if (from == bddfalse)
                    continue;
                state = pick(from);
                inputs.push_back(command.text);
                found = true;
            }
            if (!found)
                break;
        }
        std::string road;
        for (auto it = inputs.rbegin(); it != inputs.rend(); ++it)
            road += *it + "; ";
        return road;
    }

    void problem(const std::string& what, const bdd& states, const std::string& input) {
        if (proof_.problems.size() >= 40)
            return;
        std::string text = what;
        if (!input.empty())
            text += " after " + input;
        if (states == bddfalse)
            return proof_.problems.push_back(text);
        roadEnds_.clear();
        std::optional<std::string> road = roadInto(states);
        std::vector<int> state = !roadEnds_.empty() ? roadEnds_
                                 : road             ? pick(layerOf(states))
                                                    : pick(states);
        text += ", in " + tables_.describeState(state);
        text += road ? ", on the road " + *road
                     : " (deeper than the " + std::to_string(kMostLayers) +
                           " inputs roads are told through)";
        proof_.problems.push_back(text);
    }

    // The states of the set in the first layer that meets it.
    bdd layerOf(const bdd& states) const {
        for (const bdd& layer : layers_)
            if (bdd met = layer & states; met != bddfalse)
                return met;
        return states;
    }

    void replayState(Game& game, const std::vector<int>& state) {
        const Game::Snapshot from = tables_.snapshotOf(state);
        game.restore(from);
        const std::vector<Input> inputs = explore::inputsAt(game, scope_);
        std::size_t modelled = 0;
        for (const Input& input : inputs) {
            const Command* command = nullptr;
            for (const Command& candidate : tables_.commands)
                if (candidate.before == state[candidate.window] &&
                    tables_.windows[candidate.window].name == input.window &&
                    candidate.text == input.text())
                    command = &candidate;
            if (!command) {
                problem("the tables miss an input, " + input.text() + ",", exactly(state), "");
                continue;
            }
            ++modelled;
            std::vector<int> after = state, named;
            after[command->window] = command->after;
            for (int v : command->named)
                named.push_back(state[v]);
            auto effect = command->effect.find(named);
            for (std::size_t i = 0; i < named.size() && effect != command->effect.end(); ++i)
                after[command->named[i]] = effect->second[i];
            bool anyShown = false;
            for (std::size_t w = 0; w < count_; ++w)
                anyShown = anyShown || (tables_.windows[w].locals[after[w]] &&
                                        tables_.windows[w].locals[after[w]]->shown);
            bool ends = command->ends || !anyShown;
            game.restore(from);
            explore::give(game, input);
            if (tables_.tamper)
                tables_.tamper(game, from, input);
            ++proof_.replayed;
            if (game.ended() != ends || (!ends && game.snapshot() != tables_.snapshotOf(after)))
                problem("the engine and the tables disagree on " + input.text() + ",",
                        exactly(state), "");
        }
        std::size_t tabled = 0;
        for (const Command& command : tables_.commands)
            tabled += command.before == state[command.window];
        if (tabled != modelled)
            problem("the tables hold inputs the engine does not offer", exactly(state), "");
    }

    const Catalog& catalog_;
    const Tables& tables_;
    Scope scope_;
    const Expected& expected_;
    Proof& proof_;
    std::size_t count_;
    bdd nowSet_, anyShown_, reachable_, endings_ = bddfalse;
    std::vector<int> roadEnds_; // where the last road told backwards came to
    std::vector<bdd> shown_, layers_, commands_;
    std::vector<Relation> windows_;
    std::vector<bddPair*> pairs_;
    std::map<int, std::vector<bool>> frames_;
    bdd decided_ = bddfalse;      // where an input of play wins or loses, as the outcomes say
    std::set<std::string> given_; // the inputs of reachable transitions, with and without answer
};

// The evaluation frames hold the texts the outcomes give them.
void checkFrameTexts(const Catalog& catalog, const Outcomes& outcomes,
                     std::vector<std::string>& problems) {
    const WindowDesign* main = catalog.find(outcomes.mainWindow);
    for (const Outcomes::Frame& frame : outcomes.frames) {
        int box = main ? main->indexOf({frame.frame}) : -1;
        int text = main ? main->indexOf({frame.label}) : -1;
        if (box < 0 || main->controls[box].kind != Kind::Frame ||
            main->controls[box].caption != frame.caption)
            problems.push_back("the evaluation frame " + frame.frame + " is not the frame \"" +
                               frame.caption + "\"");
        else if (text < 0 || main->controls[text].container != frame.frame ||
                 main->controls[text].caption != frame.text)
            problems.push_back("the evaluation frame " + frame.frame + " does not hold \"" +
                               frame.text + "\"");
    }
}

// Both directions count: a configuration that no list names is a problem, and so is a listed one
// that is not reached, so the lists cannot go stale unnoticed.
void compare(const std::string& window, const std::set<std::string>& found,
             const std::set<std::string>& expected, std::map<std::string, std::string>& roads,
             std::vector<std::string>& problems) {
    for (const std::string& name : found)
        if (!expected.count(name))
            problems.push_back(window + " reaches " + name +
                               ", a configuration no list names, on the road " + roads[name]);
    for (const std::string& name : expected)
        if (!found.count(name))
            problems.push_back(window + " never reaches " + name + ", which its list names");
}

} // namespace

Proof prove(const Catalog& catalog, Scope scope, const Expected& expected, const Tamper& tamper,
            const Search& search) {
    auto started = std::chrono::steady_clock::now();
    Proof proof;
    Tables tables(catalog, scope, expected.outcomes, tamper, proof.problems);
    tables.build();
    proof.engineRuns = tables.runs;
    proof.commands = tables.commands.size();
    for (const Window& window : tables.windows)
        proof.localStates += window.locals.size();
    for (const Window& window : tables.windows)
        trace("%s: %zu local states", window.name.c_str(), window.locals.size());
    std::size_t since = 0;
    auto property = [&](std::string name, std::string figure) {
        proof.properties.push_back(
            {std::move(name), std::move(figure), proof.problems.size() - since});
        since = proof.problems.size();
    };
    property("tables", count(double(proof.localStates)) + " local states of " +
                           count(double(tables.windows.size())) + " windows, " +
                           count(double(proof.commands)) + " inputs, " +
                           count(double(proof.engineRuns)) +
                           " engine runs: every input in every local state, the windows it "
                           "names in all their local states together, each other window in "
                           "every one of its local states seen to stay as it was");
    if (!proof.problems.empty()) // the story breaks what the tables rest on
        return proof;

    std::map<std::string, std::map<std::string, std::string>> roads;
    bdd_init(1 << 20, 1 << 19);
    bdd_setmaxincrease(1 << 21);
    bdd_gbc_hook(nullptr);
    {
        Symbolic symbolic(catalog, tables, scope, expected, proof);
        auto stage = [](const char* name) { trace("%s done", name); };
        symbolic.reach();
        stage("reach");
        property("reachable set", count(proof.states) + " states, " + count(proof.transitions) +
                                      " transitions, exactly");
        symbolic.replay();
        stage("replay");
        property("replayed", count(double(proof.replayed)) +
                                 " inputs of sampled states given to the engine, each as the "
                                 "tables say");
        if (search) {
            symbolic.compareWith(search);
            stage("search compared");
            property("the explorer's states",
                     count(proof.sameStates) + " states, each in the proof's set at its depth, " +
                         (proof.searchComplete ? "all " : "the first ") +
                         std::to_string(proof.searched) + " layers as large as the proof's" +
                         (proof.searchComplete ? ": the same set" : ""));
        }
        checkFrameTexts(catalog, expected.outcomes, proof.problems);
        symbolic.checkOutcomes(expected.outcomes);
        stage("outcomes");
        property("outcomes", count(proof.losing + proof.winning + proof.goingOn) +
                                 " transitions held to the outcomes table: " + count(proof.losing) +
                                 " by a losing input, " + count(proof.winning) + " by a win, " +
                                 count(proof.goingOn) + " neither ending nor winning");
        symbolic.checkBoxes();
        property("boxes open", count(proof.boxesOpen) +
                                   " boxes open over reachable states, each over the window "
                                   "that asked, no evaluation frame come behind it");
        symbolic.checkDeadEnds();
        stage("dead ends");
        property("dead ends", count(proof.deadEnds) + " states where no input changes anything");
        symbolic.checkLiveness();
        stage("play on");
        property("play on", count(proof.stuck) +
                                " states stuck, from which no win or loss can be reached by "
                                "inputs of play; " +
                                count(proof.withoutStoryInput) + " without an input of play");
        symbolic.collect(expected);
        roads = symbolic.roads;
        proof.allocatedNodes = symbolic.allocated();
    }
    bdd_done();

    std::set<std::string> windows;
    for (const auto& [window, found] : proof.configurations)
        windows.insert(window);
    for (const auto& [window, names] : expected.configurations)
        windows.insert(window);
    std::string figure;
    for (const std::string& window : windows) {
        auto found = proof.configurations.find(window);
        auto names = expected.configurations.find(window);
        compare(window,
                found == proof.configurations.end() ? std::set<std::string>{} : found->second,
                names == expected.configurations.end() ? std::set<std::string>{} : names->second,
                roads[window], proof.problems);
        figure += (figure.empty() ? "" : ", ") + window + " " +
                  std::to_string(found == proof.configurations.end() ? 0 : found->second.size());
    }
    for (const std::string& control : proof.neverOnScreen)
        if (!expected.neverOnScreen.count(control))
            proof.problems.push_back(control + " is never on screen, and no list says so");
    for (const std::string& control : expected.neverOnScreen)
        if (!proof.neverOnScreen.count(control))
            proof.problems.push_back(control + " comes on screen, though its list says never");
    property("configurations", "as listed, per window: " + figure + "; " +
                                   count(double(proof.neverOnScreen.size())) +
                                   " controls never on screen, as listed");
    proof.seconds = secondsSince(started);
    return proof;
}

} // namespace kvelbar::prover
