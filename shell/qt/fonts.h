// The faces the designs name, mapped once onto fonts this machine has.
#pragma once

#include <QFont>
#include <optional>
#include <thread>

#include "engine/design.h"

namespace kvelbar::qt {

// Reads the system's font configuration (fontconfig's files and caches) on a
// thread of its own while the application connects to the display: Qt reads
// it on the first text laid out, and would otherwise wait for those files
// there, a tenth of the start-up. Waits for the thread when destroyed.
class FontConfigurationRead {
public:
    FontConfigurationRead();
    ~FontConfigurationRead();
    FontConfigurationRead(const FontConfigurationRead&) = delete;
    FontConfigurationRead& operator=(const FontConfigurationRead&) = delete;

private:
    std::thread reader_;
};

// Registers the substitutes and pins the default dialog font, so that the
// game looks the same whatever desktop theme is (or is not) running.
void installFonts();

// The font a control draws its text in: its own, or the default dialog font.
QFont fontFor(const std::optional<FontSpec>& wanted);

} // namespace kvelbar::qt
