// The grammar of the test scripts, "select Hlavni.Option1; click
// Hlavni.mnuNová; type nastartovat; refused close Form1": one item per
// ';'-separated part, its verb and the rest, trimmed. Header-only, so that
// the web tests' road module (testing/web/roads.cpp) reads the scripts by
// this very rule.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace kvelbar::testing {

// One item of a script, split into its verb and the rest; `refused` when the
// script expects the game to refuse the input ("refused click ...").
struct ScriptItem {
    std::string verb, rest;
    bool refused = false;
};

inline std::string trimmed(const std::string& text) {
    const char* const blank = " \t\r\n";
    auto first = text.find_first_not_of(blank);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

inline std::vector<ScriptItem> scriptItems(const std::string& script) {
    std::vector<ScriptItem> items;
    std::stringstream stream(script);
    std::string item;
    while (std::getline(stream, item, ';')) {
        item = trimmed(item);
        if (item.empty())
            continue;
        const bool refused = item.rfind("refused ", 0) == 0;
        if (refused)
            item = trimmed(item.substr(std::string("refused ").size()));
        auto space = item.find(' ');
        if (space == std::string::npos)
            items.push_back({item, {}, refused});
        else
            items.push_back({item.substr(0, space), trimmed(item.substr(space + 1)), refused});
    }
    return items;
}

} // namespace kvelbar::testing
