/*
 * Finds controls, click actions and windows by linear search: the first match wins, and a miss
 * gives -1 or a null pointer. The pointers handed out lead into the design data itself, so they
 * last only as long as it does.
 */
#include "engine/design.h"

#include <algorithm>

namespace kvelbar {

int WindowDesign::indexOf(const ControlId& id) const {
    auto it = std::find_if(controls.begin(), controls.end(),
                           [&](const ControlDesign& control) { return control.id == id; });
    return it == controls.end() ? -1 : int(it - controls.begin());
}

const Action* WindowDesign::clickAction(const std::string& control) const {
    auto it = std::find_if(clicks.begin(), clicks.end(),
                           [&](const ClickBinding& binding) { return binding.control == control; });
    return it == clicks.end() ? nullptr : &it->action;
}

// Visibility plays no part here; WindowState::focusAfterHiding() tests it on top. Ids that match
// no control are passed over.
std::vector<int> tabStops(const WindowDesign& design) {
    std::vector<int> stops;
    for (const ControlId& id : design.tabOrder)
        if (int index = design.indexOf(id); index >= 0 && takesFocus(design.controls[index].kind))
            stops.push_back(index);
    return stops;
}

const WindowDesign* Catalog::find(const std::string& name) const {
    auto it = std::find_if(windows.begin(), windows.end(),
                           [&](const WindowDesign* design) { return design->name == name; });
    return it == windows.end() ? nullptr : *it;
}

} // namespace kvelbar
