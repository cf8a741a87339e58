// The game's fonts as both front ends draw them: the dialog font, and the
// faces drawn in place of the designs' faces where a machine lacks them.
#pragma once

#include <string_view>
#include <vector>

#include "engine/design.h"

namespace kvelbar {

// The face and size every text without a font of its own is drawn in, for
// which every box of the designs was sized. The web page's style sheet gets
// its size at the site's build.
inline const FontSpec kDialogFont{"MS Sans Serif", 8, false};

// A face the designs name and the faces drawn in its place, best first,
// then the generic family. The first stand-in is the face the boxes were
// measured in; the web page draws the later ones to its metrics
// (web/make/fontfaces.mjs).
struct StandIns {
    std::string_view face;
    std::vector<std::string_view> faces;
    std::string_view generic;
};

inline const std::vector<StandIns> kStandIns{
    // Liberation Sans has the metrics of the face the boxes were sized for,
    // Arimo, Arial and Helvetica its widths; DejaVu Sans, the usual Linux
    // default, is wider and loses lines where nothing makes it smaller.
    {"MS Sans Serif",
     {"Liberation Sans", "Arimo", "Arial", "Helvetica", "DejaVu Sans"},
     "sans-serif"},
    // A calligraphic face for the big title, then any serif. TeX Gyre Chorus
    // is free to ship with a web page too; Z003 and URW Chancery L are the
    // same design with the same metrics.
    {"Papyrus", {"TeX Gyre Chorus", "Z003", "URW Chancery L"}, "serif"},
};

} // namespace kvelbar
