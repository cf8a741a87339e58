// How the story ends, written from its script rather than read from the
// scenes: the proof holds every transition of the game to this table, so a
// scene that loses, wins or takes an answer otherwise fails it.
#include "tools/prover/prover.h"

#include <algorithm>

namespace kvelbar::prover {

namespace {

template <typename Entry>
const Entry* byInput(const std::vector<Entry>& entries, const std::string& input) {
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const Entry& entry) { return entry.input == input; });
    return it == entries.end() ? nullptr : &*it;
}

} // namespace

const Outcomes::Losing* Outcomes::losingInput(const std::string& input) const {
    return byInput(losing, input);
}

const Outcomes::Winning* Outcomes::winningInput(const std::string& input) const {
    return byInput(winning, input);
}

const Outcomes::Question* Outcomes::question(const std::string& input) const {
    return byInput(questions, input.substr(0, input.find(" [")));
}

Outcomes storyOutcomes() {
    return {
        .mainWindow = "Hlavni",
        .frames = {{"Frame1", "Vyhodnocení", "Label8",
                    "Seš dobrej,zkus to na tu těžkou obtížnost..."},
                   {"Frame2", "Vyhodnocení", "Label11",
                    "Seš dobrej,ale na naše penězu chtivý policajty nemáš,jako asi nikdo..."}},
        .losing = {{"click Form7.Command1(1)", "Tak tos to teda pos... musíš hrát znovu!"},
                   {"click Form9.Command3(0)",
                    "To ses asi zbláznil,rosekal tě na hadry-snad někdy příště"},
                   {"click Form12.Command1(0)", "To si asi neměl ten druhej tě totiž zastřelil"}},
        .winning = {{"click Form8.Command1", "Frame1"},
                    {"click Form12.Command3", "Frame2"},
                    {"click Form12.Command5 [zaplatim]", "Frame2"}},
        .questions =
            {
                // Kvíz 1 takes whatever is typed, Cancel too.
                {"click Form11.Command1", "Zadej co uděláš", {"Kdovíco", "nastartovat", ""}, {}},
                {"click Form12.Command2",
                 "Zadej co máš udělat nejdřív!",
                 {"nastartovat"},
                 {"Nastartovat", " nastartovat", "nastartovat ", "zaplatim", ""}},
                {"click Form12.Command5",
                 "Zadej co máš teď udělat!",
                 {"zaplatim"},
                 {"zaplatím", "Zaplatim", "zaplatim ", "nastartovat", ""}},
            },
    };
}

} // namespace kvelbar::prover
