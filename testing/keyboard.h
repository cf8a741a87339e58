// The hard storyline played with the keyboard alone, from Form9 on, for
// every front end that takes keys (the desktop's widgets, the web page):
// each key is pressed where the focus must be, and Enter or Space on a
// button is the click the game is given. It ends as the road table's "hard
// storyline won by Kvíz 3".
#pragma once

#include <string>
#include <vector>

namespace kvelbar::testing {

struct KeyPress {
    std::string focusBefore; // "Form9.Command3(0)": where the focus is before the key
    std::string key;         // "Tab", "Shift+Tab", "Space" or "Enter"
    std::string answer;      // typed into the question the key opens; empty for none
};

// clang-format off
inline const std::vector<KeyPress> keyboardHardRoad = {
    {"Form9.Command3(0)", "Tab"},       // "Zabiješ ho" first
    {"Form9.Command2(0)", "Space"},     // "Omluvíš se mu"
    {"Form9.Command4", "Shift+Tab"},    // back round to the last
    {"Form9.Command6", "Enter"},        // "Začít Chlastat"
    {"Form9.Command9(1)", "Enter"},     // "Zelenou"
    {"Form10.Command3(0)", "Space"},    // "Sednout"
    {"Form10.Command5", "Enter"},       // "Jet domů"
    {"Form11.Command1", "Enter", "cokoliv"}, // "Kvíz 1"
    {"Form11.Command6", "Tab"},
    {"Form11.Command2(1)", "Space"},    // "Nerosvítíš"
    {"Form11.Command5", "Enter"},       // "Jedem"
    {"Form12.Command2", "Enter", "nastartovat"}, // "Kvíz 2"
    {"Form12.Command7(1)", "Tab"},
    {"Form12.Command4(1)", "Space"},    // "Zazmatkuješ..."
    {"Form12.Command5", "Enter", "zaplatim"}, // "Kvíz 3"
};
// clang-format on

// The road of the table the keys end as.
inline const std::string keyboardHardRoadEndsAs = "hard storyline won by Kvíz 3";

} // namespace kvelbar::testing
