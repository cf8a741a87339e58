// The tests' and the prover's vocabulary for what a scene window shows.
#pragma once

#include <string>
#include <vector>

#include "engine/windowstate.h"

namespace kvelbar {

// The name of a scene window's configuration: the quadrants whose controls
// are visible, "Q0", "Q1+Q2"; a quadrant only partly visible is written with
// its visible controls, "Q3[Label1(3),Label2(3)]"; "none" when no quadrant
// control is visible (also for windows outside the quadrant scheme).
inline std::string configurationName(const WindowState& state) {
    std::string result;
    const auto& controls = state.design->controls;
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        std::vector<std::string> visible;
        int members = 0;
        for (int i = 0; i < int(controls.size()); ++i) {
            if (controls[i].quadrant != quadrant)
                continue;
            ++members;
            if (state.visible[i])
                visible.push_back(controls[i].id.text());
        }
        if (visible.empty())
            continue;
        if (!result.empty())
            result += '+';
        result += 'Q';
        result += char('0' + quadrant);
        if (int(visible.size()) == members)
            continue;
        result += '[';
        for (size_t i = 0; i < visible.size(); ++i) {
            if (i)
                result += ',';
            result += visible[i];
        }
        result += ']';
    }
    return result.empty() ? "none" : result;
}

} // namespace kvelbar
