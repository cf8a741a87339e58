// The dialog font: the face and size every text without a font of its own
// is drawn in, for which every box of the designs was sized. Both front ends
// draw with it (the web page's style sheet gets its size at the site's build).
#pragma once

#include "engine/design.h"

namespace kvelbar {

inline const FontSpec kDialogFont{"MS Sans Serif", 8, false};

} // namespace kvelbar
