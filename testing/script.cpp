/*
 * Plays the game from text: play() turns each script item into one input, and each input passes
 * through played(), which answers the whole chain of boxes before control returns. A text to be
 * typed must therefore be queued ahead of the input that asks for it. Unused texts stay queued in
 * the game for later inputs.
 */
#include "testing/script.h"

#include <optional>

#include "testing/configurations.h"

namespace kvelbar::testing {

// Runs one input, answers its boxes and counts the end it led to.
template <typename Input> bool ScriptedGame::played(Input input) {
    // Read before the input, so that only the step from running to ended is counted.
    bool wasEnded = ended();
    bool taken = input();
    // Comes before the check below, since the game may end only once a box is answered.
    answerBoxes();
    if (ended() && !wasEnded)
        ++ends;
    return taken;
}

bool ScriptedGame::start() {
    // Without Game:: the call would find this class's own start() and recurse endlessly.
    return played([this] { return Game::start(); });
}

bool ScriptedGame::click(const std::string& window, const ControlId& control) {
    return played([&] { return Game::click(window, control); });
}

bool ScriptedGame::click(const std::string& window, std::string_view reference) {
    return played([&] { return Game::click(window, reference); });
}

bool ScriptedGame::select(const std::string& window, const ControlId& option) {
    return played([&] { return Game::select(window, option); });
}

bool ScriptedGame::closeBox(const std::string& window) {
    return played([&] { return Game::closeBox(window); });
}

void ScriptedGame::answerBoxes() {
    // Fetched anew each round, as a reply can bring up another box.
    while (const std::optional<PendingBox>& box = pendingBox()) {
        boxes.push_back(*box);
        if (box->kind == PendingBox::Kind::Message) {
            acknowledge();
            continue;
        }
        std::string typed;
        if (!answers.empty()) {
            typed = answers.front();
            answers.pop_front();
        }
        answer(typed);
    }
}

std::vector<std::string> ScriptedGame::texts() const {
    std::vector<std::string> result;
    for (const PendingBox& box : boxes)
        result.push_back(box.text);
    return result;
}

namespace {

// The item's input given to the game: whether the game took it, or nullopt
// when the item is not an input the script language knows.
std::optional<bool> give(ScriptedGame& game, const ScriptItem& item) {
    if (item.verb == "start" && item.rest.empty())
        return game.start();
    Ref ref = Ref::parse(item.rest);
    if (item.verb == "click" && !ref.window.empty())
        return game.click(ref.window, ref.control);
    if (item.verb == "select" && !ref.window.empty())
        return game.select(ref.window, ref.control);
    // "close Form1" parses to a bare name; "close Form1.Command1" has a window and falls through
    // to nullopt.
    if (item.verb == "close" && ref.window.empty() && ref.control.index == kNoIndex)
        return game.closeBox(ref.control.name);
    return std::nullopt;
}

} // namespace

bool play(ScriptedGame& game, const std::string& script) {
    for (const ScriptItem& item : scriptItems(script)) {
        // "refused type x" goes on to give(), which knows no such verb, so the script fails.
        if (item.verb == "type" && !item.refused) {
            game.answers.push_back(item.rest);
            continue;
        }
        std::optional<bool> taken = give(game, item);
        // For "refused click", a click not taken gives false == true, and play goes on; a taken
        // one gives true == true and stops it.
        if (!taken || *taken == item.refused)
            return false;
    }
    return true;
}

std::string configuration(const Game& game, const std::string& window) {
    const WindowState* state = game.find(window);
    return state ? configurationName(*state) : "-";
}

std::string shownWindows(const Game& game) {
    std::string result;
    for (const WindowDesign* design : game.catalog().windows) {
        const WindowState* state = game.find(design->name);
        if (!state || !state->shown)
            continue;
        if (!result.empty())
            result += " ";
        result += design->name;
    }
    return result;
}

} // namespace kvelbar::testing
