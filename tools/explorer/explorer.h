// The story explorer: every game state reachable from program start, found
// breadth-first on the model by applying every input a player can give.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/game.h"

namespace kvelbar::explore {

enum class Scope {
    Story, // the main window's options and "Nová hra", and every scene button
    Full,  // also help and about, "Konec" and every close box
};

struct Input {
    enum class Kind { Click, Select, Close } kind = Kind::Click;
    std::string window;
    ControlId control;
    bool answers = false; // the click asks; `answer` is what the player types
    std::string answer;
    // What the player types into the questions after the first, when the
    // click asks more than once: each answer varies on its own.
    std::vector<std::string> later;

    const std::string& answerTo(std::size_t question) const; // "" past the last
    std::string text() const; // "click Form12.Command2 [nastartovat]", "... [a][b]"
};

// Every input the player can give in this state, in a fixed order.
std::vector<Input> inputsAt(const Game& game, Scope scope);

// What reaches the game when the player answers a question with one of the
// explorer's answers (an expected word, a wrong word, the empty text): by
// default the answer itself. A front end that shows the story translated
// types the words as it shows them and maps them back; exploring through
// that mapping must find the very same story.
using Typing = std::function<std::string(const PendingBox& question, const std::string& answer)>;

// The window the program starts by showing, whose frames are the
// evaluation frames.
const std::string& mainWindow();

// Gives the input and answers every box it opens: a message with OK, a
// question with the input's answer (typed through `typing` when given).
void give(Game& game, const Input& input, const Typing& typing = {});
void answerBoxes(Game& game, const std::string& answer, const Typing& typing = {});
// The input alone: the first box it opens, if any, stays open.
void giveAlone(Game& game, const Input& input);

// A losing input: a click whose action can end the program. A winning one:
// a click whose steps, for its answer, show an evaluation frame.
bool isLosingInput(const Game::Snapshot& from, const Input& input);
bool isWinningInput(const Game::Snapshot& from, const Input& input);

// Records which controls an input changed, window by window.
struct TouchRecorder : GameView {
    std::set<std::pair<std::string, int>> touched;
    void controlShown(const std::string& window, int control, bool) override {
        touched.insert({window, control});
    }
};

// A window shown again shows what it was left with, as changed by the
// entering action only: the first window of `after` that an input brought
// back with a control it did not touch changed since `before`, or "".
std::string cameBackChanged(const std::map<std::string, WindowState>& before,
                            const std::map<std::string, WindowState>& after,
                            const TouchRecorder& recorder);

// Per evaluation frame: it and everything in it set to be seen, whether or
// not the main window is on screen.
std::vector<bool> framesSet(const Game& game);

// A configuration change of one window, for the story map.
struct WindowEdge {
    std::string window, from, to, label;
    auto operator<=>(const WindowEdge&) const = default;
};

struct Result {
    std::size_t states = 0;
    std::size_t transitions = 0;
    double seconds = 0;
    bool complete = true; // false when the bound stopped the search
    std::map<std::string, std::set<std::string>> configurations; // per window
    std::set<WindowEdge> edges;
    std::vector<std::size_t> layers;    // states first reached at each breadth-first depth
    std::set<std::string> losingInputs; // inputs that ended the program
    std::set<std::string> winningInputs;
    std::vector<std::string> problems; // broken invariants, with the road to them
};

// The story scope's bound for tests: about twice the states the story has,
// so that a fault which opens the space (options no longer exclusive, a
// missing hide) stops the search within seconds and a few hundred megabytes,
// reported as incomplete, instead of filling the memory.
inline constexpr std::size_t kStoryStateBound = 250000;

// Told of every state the search finds, once, with its breadth-first depth.
using Visit = std::function<void(const Game::Snapshot& state, std::size_t depth)>;

// Breadth-first over every reachable state, at most `maxStates` of them.
Result explore(Scope scope, std::size_t maxStates = SIZE_MAX, const Typing& typing = {},
               const Visit& visit = {});

// Seeded random walks from program start, restarted at every end.
Result walk(Scope scope, std::uint64_t seed, std::size_t steps);

// The story map: per window, its configurations and the clicks between them.
std::string toDot(const Result& result);

} // namespace kvelbar::explore
