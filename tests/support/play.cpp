/*
 * Plays the game model from text. A script is cut into items, and each becomes a queued answer or
 * a call on the game; the scripted player records the boxes and hands the queued answers back in
 * order. The last two functions turn the resulting window states into short strings that a test
 * can compare.
 */
#include "play.h"

#include <sstream>

namespace kvelbar::testing {

void ScriptedPlayer::message(const std::string& window, const std::string& text, Icon icon) {
    boxes.push_back({window, text, icon, false});
}

std::string ScriptedPlayer::ask(const std::string& window, const std::string& prompt) {
    boxes.push_back({window, prompt, Icon::None, true});
    // An empty queue gives the empty text, and the question has been recorded by then.
    if (answers.empty())
        return {};
    std::string answer = answers.front();
    answers.pop_front();
    return answer;
}

std::vector<std::string> ScriptedPlayer::texts() const {
    std::vector<std::string> result;
    for (const Box& box : boxes)
        result.push_back(box.text);
    return result;
}

namespace {

std::string trim(const std::string& text) {
    const char* const blank = " \t\r\n";
    auto first = text.find_first_not_of(blank);
    if (first == std::string::npos)
        return {};
    // For " start " the first kept index is 1 and the last 5, so the length is 5 - 1 + 1 = 5.
    return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

} // namespace

// Items run as they are read, so those before an unreadable one have already taken effect when
// false comes back. Blank items, as after a closing ';', are skipped.
bool play(Game& game, const std::string& script, ScriptedPlayer* player) {
    std::stringstream items(script);
    std::string item;
    while (std::getline(items, item, ';')) {
        item = trim(item);
        if (item.empty())
            continue;
        if (item == "start") {
            game.start();
            continue;
        }
        auto space = item.find(' ');
        if (space == std::string::npos)
            return false;
        std::string verb = item.substr(0, space);
        if (verb == "type" && player) {
            // Cut after one space only: further spaces inside the item stay part of the answer.
            player->answers.push_back(item.substr(space + 1));
            continue;
        }
        Ref ref = Ref::parse(trim(item.substr(space + 1)));
        if (verb == "click" && !ref.window.empty())
            game.click(ref.window, ref.control);
        else if (verb == "select" && !ref.window.empty())
            game.select(ref.window, ref.control);
        else if (verb == "close")
            game.closeBox(ref.control.name);
        else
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
        // The separator goes before every name but the first, so none trails.
        if (!result.empty())
            result += " ";
        result += design->name;
    }
    return result;
}

} // namespace kvelbar::testing
