/*
 * Explores the game as a graph whose states are the existing windows with their shown flag and
 * their controls' flags, and whose edges are user inputs. Both the breadth-first search and the
 * random walk repeat one cycle on a single Game: restore a state, list the inputs possible there,
 * apply one with its boxes answered, check the outcome and record what changed. What counts as the
 * main window, a shell window or a win is derived from the catalog, so the checks compare the
 * story's data with the game's behaviour. Results gather in a Result, which can be turned into a
 * DOT graph.
 */
#include "tools/explorer/explorer.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <random>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "scenes/catalog.h"
#include "testing/configurations.h"

namespace kvelbar::explore {

namespace {

// Takes the otherwise branch as long as no IfAnswer step expects this very text. If one did, the
// set in addClicks would merge the two and no wrong answer would be tried.
const char* const kWrongAnswer = "něco jiného";

// How many questions the action asks at most, one after another.
std::size_t questionsIn(const Action& action) {
    // Only one branch of a step runs, so the larger count is added, not the sum. An Ask followed
    // by an IfAnswer whose then branch asks once more gives 1 + max(1, 0) = 2.
    std::size_t count = 0;
    for (const Step& step : action)
        count +=
            step.op == Op::Ask ? 1 : std::max(questionsIn(step.then), questionsIn(step.otherwise));
    return count;
}

// Both results accumulate through the recursion, so the caller passes an empty set and false.
// Words are gathered from both branches without noting which question they belong to; addClicks
// therefore tries each word at each question.
void collectWords(const Action& action, std::set<std::string>& words, bool& asks) {
    for (const Step& step : action) {
        asks = asks || step.op == Op::Ask;
        if (step.op == Op::IfAnswer)
            words.insert(step.text);
        collectWords(step.then, words, asks);
        collectWords(step.otherwise, words, asks);
    }
}

// Searches both branches, so true means that an EndProgram stands somewhere in the action,
// whichever answer leads to it.
bool containsEnd(const Action& action) {
    return std::any_of(action.begin(), action.end(), [](const Step& step) {
        return step.op == Op::EndProgram || containsEnd(step.then) || containsEnd(step.otherwise);
    });
}

// What the story's data says about its shape: the main window is the one
// the program starts by showing; the shell windows are it and the windows
// its menus open; a win is an action that shows one of the main window's
// frames, its evaluation frames.
struct StoryShape {
    std::string mainWindow;
    std::set<std::string> shellWindows;
    std::vector<int> evaluationFrames; // control indices in the main window

    // The main window must be found first, because the menus and frames are read from its design.
    explicit StoryShape(const Catalog& catalog) {
        // The first ShowWindow among the top-level steps decides; the empty() test makes later
        // ones count for nothing.
        for (const Step& step : catalog.startAction)
            if (step.op == Op::ShowWindow && mainWindow.empty())
                mainWindow = step.targets.front().window;
        const WindowDesign* main = catalog.find(mainWindow);
        // Without a main window design both collections stay empty, so no window counts as a shell
        // window and no input counts as a win.
        if (!main)
            return;
        shellWindows.insert(mainWindow);
        for (const MenuDesign& item : main->menus)
            if (const Action* action = main->clickAction(item.name))
                for (const Step& step : *action)
                    if (step.op == Op::ShowWindow)
                        shellWindows.insert(step.targets.front().window);
        // The indices keep design order. framesSet returns its flags in this order, which lets
        // check compare the flags before and after an input position by position.
        for (int i = 0; i < int(main->controls.size()); ++i)
            if (main->controls[i].kind == Kind::Frame)
                evaluationFrames.push_back(i);
    }

    bool isShellWindow(const std::string& window) const { return shellWindows.count(window) > 0; }

    // Whether the steps that run for this answer show an evaluation frame.
    // `asked` counts the questions so far; each is answered in turn.
    bool showsAFrame(const std::string& own, const Action& action, const Input& input,
                     std::size_t& asked) const {
        // Simulates the action on its data alone, without the game. The caller starts `asked` at
        // 0, and the recursion shares it by reference, so questions asked inside a branch also
        // count for the steps after that branch.
        bool found = false;
        for (const Step& step : action) {
            if (step.op == Op::Show)
                for (const Ref& ref : step.targets)
                    found = found || isFrame(ref.window.empty() ? own : ref.window, ref.control);
            // Counting before the IfAnswer test makes asked - 1 the latest question. After a
            // second Ask, asked is 2 and the test reads answerTo(1), the first entry of `later`.
            asked += step.op == Op::Ask;
            if (step.op == Op::IfAnswer) {
                // Before any question there is no answer to compare, so the otherwise branch is
                // followed.
                const bool holds = asked > 0 && input.answerTo(asked - 1) == step.text;
                // The recursive call stands left of || so that it runs even when a frame was
                // already found. Skipped, it would not advance `asked`, and later tests would read
                // the wrong answer.
                found = showsAFrame(own, holds ? step.then : step.otherwise, input, asked) || found;
            }
        }
        return found;
    }

private:
    // A reference that carries an index is not a frame, even if its name matches one.
    bool isFrame(const std::string& window, const ControlId& control) const {
        return window == mainWindow && control.index == kNoIndex &&
               std::any_of(evaluationFrames.begin(), evaluationFrames.end(), [&](int index) {
                   // The design exists here: evaluationFrames has entries only if the constructor
                   // found the main window, and storyShape() builds from this same catalog.
                   return gameCatalog().find(mainWindow)->controls[index].id == control;
               });
    }
};

// Built on the first call and kept until the program ends, so references to its strings stay
// valid.
const StoryShape& storyShape() {
    static const StoryShape shape(gameCatalog());
    return shape;
}

bool isShellWindow(const std::string& window) {
    return storyShape().isShellWindow(window);
}

// The window must exist in the game, since the result of find is used unchecked; inputsAt calls
// this only for shown windows.
void addClicks(const Game& game, const std::string& window, const ControlId& id,
               std::vector<Input>& inputs) {
    const Action* action = game.find(window)->design->clickAction(id.name);
    std::set<std::string> words;
    bool asks = false;
    if (action)
        collectWords(*action, words, asks);
    // Covers a control without an action as well, since `asks` then stays false. Past this point
    // the action is not null.
    if (!asks) {
        inputs.push_back({Input::Kind::Click, window, id});
        return;
    }
    // One input per class of answer: each expected word, a wrong word, and
    // the empty text that Cancel gives; for a click that asks more than
    // once, every sequence of them.
    words.insert(kWrongAnswer);
    words.insert("");
    const std::vector<std::string> classes(words.begin(), words.end());
    // One digit per question, each an index into `classes`. An Ask was found, so there is at least
    // one digit and chosen[0] exists. The length is that of the longest branch; on a shorter one
    // the surplus answers go unused.
    std::vector<std::size_t> chosen(questionsIn(*action), 0);
    for (;;) {
        Input input{Input::Kind::Click, window, id, true, classes[chosen[0]], {}};
        for (std::size_t i = 1; i < chosen.size(); ++i)
            input.later.push_back(classes[chosen[i]]);
        inputs.push_back(std::move(input));
        // Counts up like an odometer, last digit first. With 4 classes and 2 questions, {0, 3}
        // overflows its last digit, which returns to 0 and carries, giving {1, 0}. After {3, 3}
        // the carry runs off the front, i is 0, and all 16 sequences have been added.
        std::size_t i = chosen.size();
        while (i > 0 && ++chosen[i - 1] == classes.size())
            chosen[--i] = 0;
        if (i == 0)
            return;
    }
}

// A state as text: per existing window its name, shown or not, and the bits
// of its controls' Visible and Value. The explorer keeps states in this form.
std::string key(const std::map<std::string, WindowState>& windows) {
    // The map's sorted order gives equal states equal keys. A shown window with two controls,
    // Visible 1 and 0, Value 0 and 1, becomes its name followed by "+1001;". No bit count is
    // written, so decode must take it from the design, and a name must not contain '+' or '-'.
    std::string text;
    for (const auto& [name, state] : windows) {
        text += name;
        text += state.shown ? '+' : '-';
        for (bool flag : state.visible)
            text += flag ? '1' : '0';
        for (bool flag : state.value)
            text += flag ? '1' : '0';
        text += ';';
    }
    return text;
}

// The control's own flag and its frame's, whether or not its window is shown.
Game::Snapshot decode(const std::string& text, const Catalog& catalog) {
    // Reverses key(). The text must come from key() with windows of this catalog, because the
    // design found by name is used unchecked to learn how many bits follow. Only the windows are
    // filled in.
    Game::Snapshot snapshot;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t mark = text.find_first_of("+-", at);
        std::string name = text.substr(at, mark - at);
        WindowState state{.design = catalog.find(name), .shown = text[mark] == '+'};
        std::size_t controls = state.design->controls.size();
        for (std::size_t i = 0; i < controls; ++i)
            state.visible.push_back(text[mark + 1 + i] == '1');
        for (std::size_t i = 0; i < controls; ++i)
            state.value.push_back(text[mark + 1 + controls + i] == '1');
        snapshot.windows.emplace(std::move(name), std::move(state));
        // A four-letter name at position 0 puts the mark at 4. With two controls the bits take 5
        // to 8 and the ';' is at 9, so the next name starts at 4 + 1 + 4 + 1 = 10.
        at = mark + 1 + 2 * controls + 1; // past the ';'
    }
    return snapshot;
}

} // namespace

// A frame's flag is true when the frame is shown and the controls placed directly in it have their
// own Visible set; a frame without controls needs only to be shown. If the main window does not
// exist, the flags are all false but their number is unchanged, so two results can be compared by
// index.
std::vector<bool> framesSet(const Game& game) {
    const StoryShape& shape = storyShape();
    std::vector<bool> flags;
    const WindowState* main = game.find(shape.mainWindow);
    for (int frame : shape.evaluationFrames) {
        bool set = main && game.isControlShown(shape.mainWindow, frame);
        for (std::size_t i = 0; main && i < main->visible.size(); ++i)
            if (main->design->controls[i].container == main->design->controls[frame].id.name)
                set = set && main->visible[i];
        flags.push_back(set);
    }
    return flags;
}

namespace {

// Null for a selection, a close or a window the state does not have, which makes such inputs
// neither winning nor losing.
const Action* clickAction(const Game::Snapshot& from, const Input& input) {
    auto it = from.windows.find(input.window);
    if (input.kind != Input::Kind::Click || it == from.windows.end())
        return nullptr;
    return it->second.design->clickAction(input.control.name);
}

} // namespace

const std::string& mainWindow() {
    return storyShape().mainWindow;
}

// Predicts the win from the action and the typed answers. The snapshot serves only to find the
// window's design; its flags play no part.
bool isWinningInput(const Game::Snapshot& from, const Input& input) {
    const Action* action = clickAction(from, input);
    std::size_t asked = 0;
    return action && storyShape().showsAFrame(input.window, *action, input, asked);
}

// The answers are not consulted, unlike for a win: an EndProgram in either branch makes the click
// a losing one, and check then expects the program to end.
bool isLosingInput(const Game::Snapshot& from, const Input& input) {
    const Action* action = clickAction(from, input);
    return action && containsEnd(*action);
}

// Replies until no box is pending, asking the game afresh each round because a reply can bring up
// the next box. All questions get the same answer; `typing`, if given, turns it into the text to
// enter.
void answerBoxes(Game& game, const std::string& answer, const Typing& typing) {
    while (const std::optional<PendingBox>& box = game.pendingBox())
        box->kind == PendingBox::Kind::Message
            ? game.acknowledge()
            : game.answer(typing ? typing(*box, answer) : answer);
}

// Carries the input through to the end of its boxes, so that the state afterwards has no question
// open.
void give(Game& game, const Input& input, const Typing& typing) {
    giveAlone(game, input);
    for (std::size_t asked = 0; const std::optional<PendingBox>& box = game.pendingBox();) {
        if (box->kind == PendingBox::Kind::Message) {
            // A message uses up no answer, so `asked` stays in step with the questions.
            game.acknowledge();
            continue;
        }
        // More questions than answers are no error: answerTo then returns the empty text, the same
        // as Cancel.
        const std::string& answer = input.answerTo(asked++);
        game.answer(typing ? typing(*box, answer) : answer);
    }
}

// Leaves any box that comes up pending; the caller has to answer it.
void giveAlone(Game& game, const Input& input) {
    switch (input.kind) {
    case Input::Kind::Click:
        game.click(input.window, input.control);
        break;
    case Input::Kind::Select:
        game.select(input.window, input.control);
        break;
    case Input::Kind::Close:
        game.closeBox(input.window);
        break;
    }
}

namespace {

// Holds the one game that is reused for each state. After apply the game stays in the resulting
// state, which the callers read through game() before the next restore.
class Explorer {
public:
    explicit Explorer(Scope scope, Typing typing = {})
        : scope_(scope), typing_(std::move(typing)), game_(gameCatalog()) {
        // The recorder is attached before the start, and the opening boxes are answered here so
        // that the first snapshot is a state in which the player can act.
        game_.setView(&recorder_);
        game_.start();
        answerBoxes(game_, {}, typing_);
    }

    // Returns the game's current state, so it is the start state only until the first restore or
    // apply.
    Game::Snapshot startState() const { return game_.snapshot(); }
    void restore(const Game::Snapshot& state) { game_.restore(state); }

    // Applies the input to the state and checks what must hold after it;
    // true when the input ended the program.
    bool apply(const Game::Snapshot& from, const Input& input, Result& result,
               const std::string& road) {
        game_.restore(from);
        // Cleared after the restore, so that only what this input touches counts when check looks
        // for windows that came back changed.
        recorder_.touched.clear();
        // Has to be taken before the input runs; check needs it to tell a newly shown frame from
        // one already there.
        const std::vector<bool> framesBefore = framesSet(game_);
        give(game_, input, typing_);
        check(from, input, framesBefore, result, road + input.text());
        return game_.ended();
    }

    void record(Result& result) const {
        for (const auto& [name, state] : game_.windows())
            result.configurations[name].insert(configurationName(state));
    }

    // The configurations of the windows the input changed, and the story
    // map's edges; windows it left alone were recorded when first reached.
    void recordChanges(const Game::Snapshot& from, const Input& input, Result& result) const {
        // Runs over the windows that exist after the input, so a window the input removed gets no
        // edge.
        for (const auto& [name, after] : game_.windows()) {
            auto before = from.windows.find(name);
            bool ownClick = input.window == name && input.kind == Input::Kind::Click;
            // Only Visible is compared. A change of Value or of the shown flag alone does not
            // count.
            bool changed = before == from.windows.end() || before->second.visible != after.visible;
            if (!changed && !ownClick)
                continue;
            std::string now = configurationName(after);
            result.configurations[name].insert(now);
            std::string was =
                before == from.windows.end() ? "new" : configurationName(before->second);
            // A click in a story window is kept even when the configuration stays the same and
            // becomes a loop in the map. The shell windows get an edge only when their
            // configuration changes.
            if (was != now || (ownClick && !isShellWindow(name)))
                result.edges.insert({name, was, now,
                                     input.window == name
                                         ? input.control.text()
                                         : input.window + "." + input.control.text()});
        }
    }

    const Game& game() const { return game_; }

private:
    // Compares what the story's data predicts for the input with what the game did. An ended
    // program returns early, since the later checks concern a game that goes on.
    void check(const Game::Snapshot& from, const Input& input,
               const std::vector<bool>& framesBefore, Result& result, const std::string& road) {
        auto problem = [&](const std::string& what) {
            result.problems.push_back(what + " after " + road);
        };
        bool losing = isLosingInput(from, input);
        bool won = isWinningInput(from, input);
        if (game_.ended()) {
            result.losingInputs.insert(input.text());
            // Outside the story scope an end without a losing click is accepted, and the input is
            // still listed among the losing ones.
            if (!losing && scope_ == Scope::Story)
                problem("the program ended");
            return;
        }
        if (losing)
            problem("a losing choice did not end the program");
        if (!game_.anyWindowShown())
            problem("no window is shown");
        const std::vector<bool> framesAfter = framesSet(game_);
        bool frameAppeared = false;
        // Only a change from false to true counts, so a frame left over from an earlier win raises
        // no problem on later inputs.
        for (std::size_t i = 0; i < framesAfter.size(); ++i)
            frameAppeared = frameAppeared || (framesAfter[i] && !framesBefore[i]);
        const WindowState* main = game_.find(storyShape().mainWindow);
        // The win needs a frame that is set, not one newly set, so winning again with the frame
        // already there passes.
        if (won) {
            result.winningInputs.insert(input.text());
            bool anyFrameSet =
                std::find(framesAfter.begin(), framesAfter.end(), true) != framesAfter.end();
            if (!main || !main->shown || !anyFrameSet)
                problem("a win did not show its evaluation frame");
        } else if (frameAppeared) {
            problem("an evaluation frame appeared without a win");
        }
        // key() writes the flags without a count and decode() reads as many as the design has
        // controls, so a wrong length would shift everything after it.
        for (const auto& [name, state] : game_.windows()) {
            if (state.visible.size() != state.design->controls.size() ||
                state.value.size() != state.design->controls.size())
                problem("the state of " + name + " is broken");
        }
        if (std::string changed = cameBackChanged(from.windows, game_.windows(), recorder_);
            !changed.empty())
            problem(changed + " came back changed");
    }

    Scope scope_;
    Typing typing_;
    // Declared before game_ and so destroyed after it, because the game is given this object's
    // address.
    TouchRecorder recorder_;
    Game game_;
};

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

// Questions count from 0. With one entry in `later`, question 0 gives `answer`, 1 gives later[0]
// and 2 the empty text. That text is static so that the returned reference stays valid.
const std::string& Input::answerTo(std::size_t question) const {
    static const std::string none;
    return question == 0 ? answer : question <= later.size() ? later[question - 1] : none;
}

// Also serves as the identity of an input in the winning and losing sets.
std::string Input::text() const {
    std::string verb = kind == Kind::Click ? "click " : kind == Kind::Select ? "select " : "close ";
    std::string result = verb + window;
    if (kind != Kind::Close)
        result += "." + control.text();
    // Tells a question answered with the empty text, shown as [], from a click that asks nothing.
    if (answers)
        result += " [" + answer + "]";
    for (const std::string& typed : later)
        result += "[" + typed + "]";
    return result;
}

namespace {

// A menu item of the story scope: it neither closes a window nor opens one
// of the shell's (help, about).
bool storyOnly(const Action& action) {
    return std::none_of(action.begin(), action.end(), [](const Step& step) {
        return step.op == Op::CloseWindow ||
               (step.op == Op::ShowWindow && isShellWindow(step.targets.front().window));
    });
}

} // namespace

// The order follows the catalog and each design, so equal states give equal lists. walk picks by
// position and relies on this to repeat a run from its seed.
std::vector<Input> inputsAt(const Game& game, Scope scope) {
    std::vector<Input> inputs;
    if (game.ended())
        return inputs;
    for (const WindowDesign* design : game.catalog().windows) {
        const WindowState* state = game.find(design->name);
        if (!state || !state->shown)
            continue;
        const std::string& window = design->name;
        bool full = scope == Scope::Full;
        if (window == storyShape().mainWindow) {
            for (int i = 0; i < int(design->controls.size()); ++i)
                if (design->controls[i].kind == Kind::OptionButton &&
                    game.isControlShown(window, i))
                    inputs.push_back({Input::Kind::Select, window, design->controls[i].id});
            // These clicks carry no answers of their own, so a question asked by a menu item would
            // get the empty text.
            for (const MenuDesign& item : design->menus)
                if (const Action* action = design->clickAction(item.name);
                    action && (full || storyOnly(*action)))
                    inputs.push_back({Input::Kind::Click, window, {item.name}});
        } else if (full || !isShellWindow(window)) {
            for (int i = 0; i < int(design->controls.size()); ++i)
                if (design->controls[i].kind == Kind::CommandButton &&
                    game.isControlShown(window, i))
                    addClicks(game, window, design->controls[i].id, inputs);
        }
        if (full)
            inputs.push_back({Input::Kind::Close, window, {}});
    }
    return inputs;
}

// Each state is expanded once, in the order found, so the first road to a state is also one with
// the fewest inputs.
Result explore(Scope scope, std::size_t maxStates, const Typing& typing, const Visit& visit) {
    auto started = std::chrono::steady_clock::now();
    Result result;
    Explorer explorer(scope, typing);
    const Catalog& catalog = explorer.game().catalog();
    // Every state found, by its key; `order` is the breadth-first queue, and
    // `reachedBy` how each state was first reached, to tell the road to a problem.
    std::unordered_map<std::string, std::size_t> seen;
    // Points at the keys inside `seen` instead of copying them. An unordered_map keeps its
    // elements in place when it rehashes, so the pointers stay valid.
    std::vector<const std::string*> order;
    std::vector<std::pair<std::size_t, Input>> reachedBy;
    auto add = [&](std::string found, std::size_t parent, const Input& input) {
        // Looked up before the limit is tested, so meeting a known state again does not mark the
        // search as incomplete. The stored number is the state's position in both `order` and
        // `reachedBy`.
        auto [it, isNew] = seen.try_emplace(std::move(found), order.size());
        if (!isNew)
            return;
        if (order.size() >= maxStates) {
            result.complete = false;
            // The refused state is taken out again so that `seen` and `order` keep matching;
            // states already queued are still expanded.
            seen.erase(it);
            return;
        }
        order.push_back(&it->first);
        reachedBy.emplace_back(parent, input);
    };
    // Follows the parents back to state 0, the start, and then reverses the inputs. The empty
    // input stored for the start is never printed.
    auto roadTo = [&](std::size_t state) {
        std::vector<std::string> inputs;
        for (; state != 0; state = reachedBy[state].first)
            inputs.push_back(reachedBy[state].second.text() + "; ");
        std::string road;
        for (auto it = inputs.rbegin(); it != inputs.rend(); ++it)
            road += *it;
        return road;
    };
    add(key(explorer.game().windows()), 0, Input{});
    explorer.record(result);
    result.layers.push_back(1);
    for (std::size_t next = 0, layerEnd = 1; next < order.size(); ++next) {
        // If the start leads to 3 new states, order.size() is 4 when next reaches 1. The layer
        // pushed is 4 - 1 = 3 and layerEnd becomes 4.
        if (next == layerEnd) { // the states after the last layer are the next one
            result.layers.push_back(order.size() - layerEnd);
            layerEnd = order.size();
        }
        const Game::Snapshot from = decode(*order[next], catalog);
        if (visit)
            visit(from, result.layers.size() - 1);
        // The game still holds the result of the last input tried, so it must be put back before
        // the inputs are listed.
        explorer.restore(from);
        for (const Input& input : inputsAt(explorer.game(), scope)) {
            std::size_t problems = result.problems.size();
            bool ended = explorer.apply(from, input, result, {});
            // The road is built only when a problem turned up, which is why apply gets an empty
            // one. If one input raises several problems, the last of them carries the road.
            if (result.problems.size() > problems)
                result.problems.back() += ", on the road " + roadTo(next);
            ++result.transitions;
            explorer.recordChanges(from, input, result);
            // An ended program offers no further input, so its state is not queued; the transition
            // was still counted.
            if (!ended)
                add(key(explorer.game().windows()), next, input);
        }
    }
    result.states = order.size();
    result.seconds = secondsSince(started);
    return result;
}

Result walk(Scope scope, std::uint64_t seed, std::size_t steps) {
    auto started = std::chrono::steady_clock::now();
    Result result;
    Explorer explorer(scope);
    std::mt19937_64 random(seed);
    // Taken before the loop's first restore, while the game is still at its start.
    const Game::Snapshot start = explorer.startState();
    Game::Snapshot state = start;
    std::unordered_set<std::string> seen{key(start.windows)};
    std::string road;
    for (std::size_t i = 0; i < steps; ++i) {
        explorer.restore(state);
        std::vector<Input> inputs = inputsAt(explorer.game(), scope);
        // A running game without any possible input is reported as a dead end, and the walk starts
        // over. The step is used up but not counted as a transition.
        if (inputs.empty()) {
            result.problems.push_back("nothing can be done after " + road);
            state = start;
            road.clear();
            continue;
        }
        const Input& input = inputs[random() % inputs.size()];
        // Keep the road short: only the last few inputs explain a problem.
        road = road.size() > 2000 ? road.substr(road.size() - 1000) : road;
        // The road is passed without the current input, because apply appends that itself.
        bool ended = explorer.apply(state, input, result, road);
        road += input.text() + "; ";
        ++result.transitions;
        explorer.recordChanges(state, input, result);
        state = explorer.game().snapshot();
        // A state in which the program ended counts here too, unlike in explore.
        seen.insert(key(state.windows));
        if (ended) {
            state = start;
            road.clear();
        }
    }
    result.states = seen.size();
    result.complete = false;
    result.seconds = secondsSince(started);
    return result;
}

std::string toDot(const Result& result) {
    std::ostringstream dot;
    dot << "digraph story {\n  rankdir=LR;\n  node [shape=box, fontname=\"Liberation Sans\"];\n"
        << "  edge [fontname=\"Liberation Sans\", fontsize=9];\n";
    // Windows without an edge are left out of the drawing. The pointers refer into result.edges,
    // which outlives this function.
    std::map<std::string, std::vector<const WindowEdge*>> byWindow;
    for (const WindowEdge& edge : result.edges)
        byWindow[edge.window].push_back(&edge);
    for (const auto& [window, edges] : byWindow) {
        // Graphviz draws a subgraph as a box only if its name starts with "cluster".
        dot << "  subgraph \"cluster_" << window << "\" {\n    label=\"" << window << "\";\n";
        // recordChanges stores a window's configuration before any edge of it, so at() finds the
        // entry. Node names carry the window because two windows may have configurations of the
        // same name.
        for (const std::string& config : result.configurations.at(window))
            dot << "    \"" << window << ":" << config << "\" [label=\"" << config << "\"];\n";
        dot << "    \"" << window << ":new\" [label=\"\", shape=point];\n";
        // One arrow per pair of configurations, labelled with every click.
        std::map<std::pair<std::string, std::string>, std::string> labels;
        for (const WindowEdge* edge : edges) {
            std::string& label = labels[{edge->from, edge->to}];
            // Writes a backslash and an n, not a line break; DOT turns them into a new line within
            // the label.
            label += (label.empty() ? "" : "\\n") + edge->label;
        }
        for (const auto& [ends, label] : labels)
            dot << "    \"" << window << ":" << ends.first << "\" -> \"" << window << ":"
                << ends.second << "\" [label=\"" << label << "\"];\n";
        dot << "  }\n";
    }
    dot << "}\n";
    return dot.str();
}

// Returns the first window that was hidden before, is shown now and has a control whose Visible
// differs though the recorder did not see it touched; empty if there is none. Newly created
// windows are skipped, having nothing to compare with, and Value is not compared.
std::string cameBackChanged(const std::map<std::string, WindowState>& before,
                            const std::map<std::string, WindowState>& after,
                            const TouchRecorder& recorder) {
    for (const auto& [name, state] : after) {
        auto was = before.find(name);
        if (was == before.end() || was->second.shown || !state.shown)
            continue;
        for (std::size_t i = 0; i < state.visible.size(); ++i)
            if (state.visible[i] != was->second.visible[i] &&
                !recorder.touched.count({name, int(i)}))
                return name;
    }
    return "";
}

} // namespace kvelbar::explore
