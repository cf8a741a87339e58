#include "engine/windowstate.h"

namespace kvelbar {

WindowState WindowState::fromDesign(const WindowDesign& design) {
    WindowState state{.design = &design};
    for (const ControlDesign& control : design.controls)
        state.visible.push_back(control.visibleAtStart);
    state.value.assign(design.controls.size(), false);
    return state;
}

bool WindowState::shows(int control) const {
    while (control >= 0 && control < int(visible.size())) {
        if (!visible[control])
            return false;
        const std::string& container = design->controls[control].container;
        if (container.empty())
            return true;
        control = design->indexOf({container});
    }
    return false;
}

int WindowState::focusAfterHiding() const {
    for (int index : tabStops(*design))
        if (shows(index))
            return index;
    return -1;
}

} // namespace kvelbar
