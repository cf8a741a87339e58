// Short builders so that each window's unit reads one control a line, with
// its kind, reference, caption, box in twips, visibility and font:
//
//   label(0, "Label1(0)", "Po příchodu...", {120, 120, 4335, 855}, shown, title),
//   button(0, "Command1(0)", "Dar 5000 Kč", {120, 2040, 1335, 615}, shown),
//
// (`title` is the story's font, scenes/fonts.h.)
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/design.h"

namespace kvelbar {

inline constexpr bool shown = true;
inline constexpr bool hidden = false;

ControlDesign label(int quadrant, std::string_view ref, std::string_view caption, Box box,
                    bool visible, std::optional<FontSpec> font = {});
ControlDesign button(int quadrant, std::string_view ref, std::string_view caption, Box box,
                     bool visible);

// Windows outside the quadrant scheme.
ControlDesign label(std::string_view ref, std::string_view caption, Box box);
ControlDesign button(std::string_view ref, std::string_view caption, Box box);
ControlDesign frame(std::string_view ref, std::string_view caption, Box box);
ControlDesign option(std::string_view ref, std::string_view caption, Box box);
ControlDesign picture(std::string_view ref, std::string_view resource, std::string_view description,
                      Box box);

// Modifiers, applied to a copy.
ControlDesign autoSized(ControlDesign control);
ControlDesign centred(ControlDesign control);
ControlDesign inFrame(std::string_view frame, ControlDesign control);
ControlDesign withFont(FontSpec font, ControlDesign control);
ControlDesign hiddenAtStart(ControlDesign control);
// An option button of the group that `heading` names.
ControlDesign inGroup(std::string_view heading, ControlDesign control);

std::vector<ControlId> tabOrder(std::initializer_list<std::string_view> refs);

} // namespace kvelbar
