// A game played from a script, for tests, benchmarks and pictures:
//
//   "select Hlavni.Option1; click Hlavni.mnuNová; click Form1.Command1(0)"
//
// ScriptedGame is the game with a player at it who answers every box at
// once: each input runs to its end, every box is recorded, each question
// answered with the next queued text (Cancel, the empty text, when none is
// left) and each message with OK.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/game.h"
#include "testing/scriptitems.h"

namespace kvelbar::testing {

class ScriptedGame : public Game {
public:
    explicit ScriptedGame(const Catalog& catalog) : Game(catalog) {}

    std::vector<PendingBox> boxes;   // every box the game opened, in order
    std::deque<std::string> answers; // typed into the questions, in order
    int ends = 0;                    // how often the program ended (at most once)

    // Player input, as Game's, each followed by the answers to its boxes.
    bool start();
    bool click(const std::string& window, const ControlId& control);
    bool click(const std::string& window, std::string_view reference);
    bool select(const std::string& window, const ControlId& option);
    bool closeBox(const std::string& window);

    // Answers whatever box is pending, and the ones after it, to the end of
    // the action.
    void answerBoxes();
    std::vector<std::string> texts() const; // the boxes' texts

private:
    template <typename Input> bool played(Input input);
};

// Runs one input per ';'-separated item: "start", "click W.Control(i)",
// "select W.Option", "close W", and "type TEXT", which queues TEXT as the
// answer to the next question. An input the game refuses fails the script,
// unless the script says it expects that: "refused click W.Control" (an
// input so marked that the game takes fails it too). False for anything
// else, and at the first input that went otherwise than the script says.
bool play(ScriptedGame& game, const std::string& script);

// configurationName() of the window, or "-" when it does not exist.
std::string configuration(const Game& game, const std::string& window);

// The shown windows in catalog order, joined by ' '.
std::string shownWindows(const Game& game);

} // namespace kvelbar::testing
