// The faces the designs name, mapped once onto fonts this machine has.
#pragma once

#include <QFont>
#include <optional>

#include "engine/design.h"

namespace kvelbar::qt {

// Registers the substitutes and pins the default dialog font, so that the
// game looks the same whatever desktop theme is (or is not) running.
void installFonts();

// The font a control draws its text in: its own, or the default dialog font.
QFont fontFor(const std::optional<FontSpec>& wanted);

} // namespace kvelbar::qt
