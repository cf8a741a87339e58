// The state of one existing window: its design, whether it is shown, which
// of its controls are visible and which options are selected.
#pragma once

#include <vector>

#include "engine/design.h"

namespace kvelbar {

struct WindowState {
    const WindowDesign* design = nullptr;
    bool shown = false;
    std::vector<bool> visible; // per control, as in design->controls
    std::vector<bool> value;   // option buttons' Value, per control

    // A window as it is created: its design state, hidden, nothing selected.
    static WindowState fromDesign(const WindowDesign& design);

    // Whether the control is on screen in this window: its own flag is set
    // and so is every frame's around it (a hidden frame hides what it holds).
    bool shows(int control) const;
    // The control that takes the focus when the focused one goes off
    // screen (or when the window opens): the first tab stop on screen; -1
    // when none is.
    int focusAfterHiding() const;

    bool operator==(const WindowState&) const = default;
};

} // namespace kvelbar
