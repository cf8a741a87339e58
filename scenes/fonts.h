// The story's own font: the large quadrant titles of the scene windows, in
// the face the windows were drawn with (its East European character set is
// every Unicode font's today), and the builders' font argument for it:
//
//   label(0, "Label1(0)", "Po příchodu...", {120, 120, 4335, 855}, shown, title),
#pragma once

#include <optional>

#include "engine/design.h"

namespace kvelbar {

inline const FontSpec kTitleFont{"MS Sans Serif", 27, true};
inline const std::optional<FontSpec> title = kTitleFont;

} // namespace kvelbar
