// The story's own font: the large quadrant titles of the scene windows, in
// the face the windows were drawn with (its East European character set is
// every Unicode font's today), as the tables' font argument:
//
//   label(0, "Label1(0)", "Po příchodu...", {120, 120, 4335, 855}, shown, title),
#pragma once

#include <string>

#include "engine/tables.h"

namespace kvelbar {

namespace rows {
inline constexpr FontRow title{"MS Sans Serif", 27, true};
} // namespace rows

// The same font as the front ends ask for it.
inline const FontSpec kTitleFont{std::string(rows::title.face), rows::title.points,
                                 rows::title.bold};

} // namespace kvelbar
