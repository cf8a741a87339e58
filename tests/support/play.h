// Test doubles and a tiny script language for driving the game model:
//
//   "select Hlavni.Option1; click Hlavni.mnuNová; click Form1.Command1(0)"
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "model/game.h"

namespace kvelbar::testing {

// Answers for the player: records every box, types the queued answers.
class ScriptedPlayer : public Player {
public:
    struct Box {
        std::string window;
        std::string text;
        Icon icon = Icon::None;
        bool isAsk = false;
    };
    std::vector<Box> boxes;
    std::deque<std::string> answers; // an ask with none left is cancelled
    int ends = 0;

    void message(const std::string& window, const std::string& text, Icon icon) override;
    std::string ask(const std::string& window, const std::string& prompt) override;
    void endProgram() override { ++ends; }
    std::vector<std::string> texts() const;
};

// Runs one input per ';'-separated item: "start", "click W.Control(i)",
// "select W.Option", "close W", and "type TEXT", which queues TEXT as the
// player's answer to the next ask. False for anything else.
bool play(Game& game, const std::string& script, ScriptedPlayer* player = nullptr);

// configurationName() of the window, or "-" when it does not exist.
std::string configuration(const Game& game, const std::string& window);

// The shown windows in catalog order, joined by ' '.
std::string shownWindows(const Game& game);

} // namespace kvelbar::testing
