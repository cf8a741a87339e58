// Checks that a catalog's data hangs together, so that a typo in a design is
// found by a test rather than by a player.
#pragma once

#include <string>
#include <vector>

#include "engine/design.h"

namespace kvelbar {

// Every reference that does not resolve, one line each: every control an
// action shows, hides or tests names a control of the named window (its own
// when none is named), every window step names one window of the catalog,
// every tab-order entry names a control that can take the focus and every
// such control is in the tab order, every control's container is another
// control of its window and a frame, every click action and the close box
// name a control or menu item, every menu item hangs from a menu title
// named before it and has at most a shortcut both front ends read, one no
// other item of its window has, and the start action's window is in the
// catalog. Empty when all is sound.
std::vector<std::string> unresolvedReferences(const Catalog& catalog);

} // namespace kvelbar
