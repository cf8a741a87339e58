// The story's proof: every state of the game a player can ever reach, found
// symbolically and checked completely.
//
// Between inputs the game is, per window, absent or its shown flag and its
// controls' Visible and Value; a window's click action reads only its own
// window and changes the others only by the steps that name them. So each
// window has a few local states, each (window, local state, input) has one
// effect on the windows its action names, and the game is their product.
// The prover builds these tables by running the engine, checks on every
// run that the story keeps to that shape, and then computes the exact set of
// reachable states as a binary decision diagram (BuDDy), in which it holds
// every transition to the story's outcomes, checks what stands on screen
// while a box is open, and proves that there is no dead end and that play
// can go on to a win or a loss from every state.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/design.h"
#include "tools/explorer/explorer.h"

namespace kvelbar::prover {

using explore::Scope;

// How the story ends, as its script tells it: inputs are written as the
// explorer writes them, "click Form12.Command5 [zaplatim]".
struct Outcomes {
    struct Frame {
        std::string frame, caption; // the main window's evaluation frame
        std::string label, text;    // and the text in it
    };
    struct Losing {
        std::string input;
        std::string message; // its one message, after which the program ends
    };
    struct Winning {
        std::string input;
        std::string frame; // the one evaluation frame it brings on screen
    };
    struct Question {
        std::string input; // the click that asks, "click Form12.Command2"
        std::string prompt;
        std::vector<std::string> accepts; // the story goes on
        std::vector<std::string> refuses; // nothing changes
    };
    std::string mainWindow;
    std::vector<Frame> frames;
    std::vector<Losing> losing; // every input that ends the program
    std::vector<Winning> winning;
    std::vector<Question> questions;

    const Losing* losingInput(const std::string& input) const;
    const Winning* winningInput(const std::string& input) const;
    const Question* question(const std::string& input) const; // by the click, answer or not
};

// What the story is expected to reach: per window, the names of its
// configurations (configurationOf()), the controls that are never on
// screen, "Form10.Label1(3)", and how it ends.
struct Expected {
    std::map<std::string, std::set<std::string>> configurations;
    std::set<std::string> neverOnScreen;
    Outcomes outcomes;
};

// The name of a window's configuration: configurationName() for a scene
// window; for a window outside the quadrant scheme, the controls whose
// Visible differs from its design, "Frame1+Label8" ("-Label1(0)" for one
// hidden), or "none".
std::string configurationOf(const WindowState& state);

// The game's own story's outcomes, as its script tells them.
Outcomes storyOutcomes();

// The game's own story's lists, for either scope.
Expected storyExpectations(Scope scope);

struct Proof {
    // Counted as the explorer counts them: states between inputs while the
    // program runs, transitions as (state, input) pairs, endings included.
    double states = 0;
    double transitions = 0;
    std::vector<double> layers;  // states first reached at each breadth-first depth
    bool allLayers = true;       // false: only the first layers, while they stayed small
    std::size_t localStates = 0; // summed over the windows, absent included
    std::size_t commands = 0;    // (window, local state, input) entries of the tables
    std::size_t engineRuns = 0;  // engine runs that made and checked the tables
    std::size_t replayed = 0;    // reachable states replayed on the engine
    int reachableNodes = 0;      // BDD nodes of the reachable set
    int transitionNodes = 0;     // BDD nodes of the transition relation, all windows
    int allocatedNodes = 0;      // BuDDy's node table at the end
    // Transitions held to the outcomes table: by listed losing inputs, by
    // listed wins, and the rest, which must neither end nor win.
    double losing = 0, winning = 0, goingOn = 0;
    double boxesOpen = 0; // (state, input, box) triples, each box checked while open
    // The search's states, each found in the proof's set at its depth, in
    // the layers it completed, which hold as many states as the proof's;
    // -1 without a search. `searched` the layers it completed.
    double sameStates = -1;
    std::size_t searched = 0;
    bool searchComplete = false;
    double stuck = 0;             // states from which play can no longer win or lose
    double withoutStoryInput = 0; // states where only a close box or "Konec" is left
    double seconds = 0;
    std::map<std::string, std::set<std::string>> configurations; // per window
    std::set<std::string> neverOnScreen;
    // Per window and configuration, one reachable local state that has it.
    std::map<std::string, std::map<std::string, WindowState>> examples;
    std::vector<std::string> problems; // each says what broke, with a state or road

    // What was proven, one line a property: its name, its figure and how
    // many of the problems are its own (0: it holds).
    struct Property {
        std::string name, figure;
        std::size_t problems = 0;
    };
    std::vector<Property> properties;
    double deadEnds = 0; // states where no input changes anything
};

// What the engine does after each input beyond what the story's steps
// say: nothing in the game. A test gives a faulty engine this way, to see
// the proof catch it.
using Tamper =
    std::function<void(Game& game, const Game::Snapshot& before, const explore::Input& input)>;

// Another search of the same story, state by state (the explorer's): it
// tells `visit` every state it finds, with its depth, and returns its result.
using Search = std::function<explore::Result(const explore::Visit& visit)>;

// The whole proof of one scope of the catalog's story; with a search, also
// that the search's states are the proof's, layer by layer.
Proof prove(const Catalog& catalog, Scope scope, const Expected& expected,
            const Tamper& tamper = {}, const Search& search = {});

} // namespace kvelbar::prover
