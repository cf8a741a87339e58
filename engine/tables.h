// Window designs as constant tables: each window's unit writes its lines,
// controls, tab order and click actions as constexpr arrays of the literal
// rows below, which the compiler lays out as data (a fifth of the wasm's
// size less than code building the same designs). `build` turns a window's
// tables into its WindowDesign once, when the window is first asked for.
//
//   constexpr ControlRow controls[] = {
//       label(0, "Label1(0)", "Po příchodu...", {120, 120, 4335, 855}, shown, title),
//       button(0, "Command1(0)", "Dar 5000 Kč", {120, 2040, 1335, 615}, shown),
//   };
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

#include "engine/design.h"

namespace kvelbar::rows {

// A text of the tables: a string literal (its pointer is half a
// string_view's size, and the tables' size is most of their cost).
using Text = const char*;

inline constexpr bool shown = true;
inline constexpr bool hidden = false;

// A run of rows of a constant array, as a std::span of them would be; a
// step holds two of its own kind, which a span of an incomplete type may not.
template <class Row> struct Rows {
    const Row* data = nullptr;
    std::size_t size = 0;
    constexpr Rows() = default;
    template <std::size_t N> constexpr Rows(const Row (&rows)[N]) : data(rows), size(N) {}
    constexpr const Row* begin() const { return data; }
    constexpr const Row* end() const { return data + size; }
};

struct FontRow {
    Text face = ""; // empty: the default dialog font
    double points = 8;
    bool bold = false;
};

struct ControlRow {
    Text ref = "";
    Kind kind = Kind::Label;
    Text caption = "";
    Box box;
    bool visibleAtStart = true;
    FontRow font;
    Align alignment = Align::Left;
    bool autoSize = false;
    Text container = "";
    Text picture = "";
    Text description = "";
    int quadrant = -1;
};

struct LineRow {
    Text name = "";
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct MenuRow {
    Text name = "";
    Text caption = "";
    Text shortcut = "";
    Text parent = "";
};

// The most controls one step names.
inline constexpr std::size_t kMaxTargets = 6;

struct StepRow {
    Op op = Op::Show;
    std::array<Text, kMaxTargets> targets{}; // the first empty one ends them
    Text text = "";
    Icon icon = Icon::None;
    Rows<StepRow> then;
    Rows<StepRow> otherwise;
};

struct ClickRow {
    Text control = "";
    Rows<StepRow> action;
};

struct WindowRows {
    Text name = "";
    Text caption = "";
    int clientWidth = 0;
    int clientHeight = 0;
    Rows<LineRow> lines;
    Rows<ControlRow> controls;
    Rows<Text> tabOrder;
    Rows<MenuRow> menus;
    Rows<ClickRow> clicks;
    Text guide = "";
    Text closeBoxRuns = "";
};

WindowDesign build(const WindowRows& rows);
ControlDesign build(const ControlRow& row);
Action build(Rows<StepRow> steps);

// Controls, one a line.
constexpr ControlRow label(int quadrant, Text ref, Text caption, Box box, bool visible,
                           FontRow font = {}) {
    return {.ref = ref,
            .caption = caption,
            .box = box,
            .visibleAtStart = visible,
            .font = font,
            .quadrant = quadrant};
}
constexpr ControlRow button(int quadrant, Text ref, Text caption, Box box, bool visible) {
    return {.ref = ref,
            .kind = Kind::CommandButton,
            .caption = caption,
            .box = box,
            .visibleAtStart = visible,
            .quadrant = quadrant};
}

// Windows outside the quadrant scheme.
constexpr ControlRow label(Text ref, Text caption, Box box) {
    return {.ref = ref, .caption = caption, .box = box};
}
constexpr ControlRow button(Text ref, Text caption, Box box) {
    return {.ref = ref, .kind = Kind::CommandButton, .caption = caption, .box = box};
}
constexpr ControlRow frame(Text ref, Text caption, Box box) {
    return {.ref = ref, .kind = Kind::Frame, .caption = caption, .box = box};
}
constexpr ControlRow option(Text ref, Text caption, Box box) {
    return {.ref = ref, .kind = Kind::OptionButton, .caption = caption, .box = box};
}
// A picture sized to itself; `resource` names it ("sports-car" is
// assets/sports-car.svg) and `description` tells what it shows.
constexpr ControlRow picture(Text ref, Text resource, Text description, Box box) {
    return {.ref = ref,
            .kind = Kind::PictureBox,
            .box = box,
            .autoSize = true,
            .picture = resource,
            .description = description};
}

// Modifiers, applied to a copy.
constexpr ControlRow autoSized(ControlRow control) {
    control.autoSize = true;
    return control;
}
constexpr ControlRow centred(ControlRow control) {
    control.alignment = Align::Center;
    return control;
}
constexpr ControlRow inFrame(Text frame, ControlRow control) {
    control.container = frame;
    return control;
}
constexpr ControlRow withFont(FontRow font, ControlRow control) {
    control.font = font;
    return control;
}
constexpr ControlRow hiddenAtStart(ControlRow control) {
    control.visibleAtStart = false;
    return control;
}
// An option button of the group that `heading` names.
constexpr ControlRow inGroup(Text heading, ControlRow control) {
    control.description = heading;
    return control;
}

// Steps, in the words of the story script.
constexpr StepRow flagStep(Op op, std::initializer_list<Text> refs) {
    StepRow step{.op = op};
    std::size_t i = 0;
    for (Text ref : refs)
        step.targets.at(i++) = ref; // more than kMaxTargets: not a constant
    return step;
}
constexpr StepRow show(std::initializer_list<Text> refs) {
    return flagStep(Op::Show, refs);
}
constexpr StepRow hide(std::initializer_list<Text> refs) {
    return flagStep(Op::Hide, refs);
}
constexpr StepRow showWindow(Text window) {
    return {.op = Op::ShowWindow, .targets = {window}};
}
constexpr StepRow hideWindow(Text window) {
    return {.op = Op::HideWindow, .targets = {window}};
}
constexpr StepRow closeWindow(Text window) {
    return {.op = Op::CloseWindow, .targets = {window}};
}
constexpr StepRow message(Text text, Icon icon = Icon::None) {
    return {.op = Op::Message, .text = text, .icon = icon};
}
constexpr StepRow ask(Text prompt) {
    return {.op = Op::Ask, .text = prompt};
}
// The steps `then` and `otherwise` run are constant arrays of their own.
constexpr StepRow ifAnswerIs(Text word, Rows<StepRow> then, Rows<StepRow> otherwise = {}) {
    return {.op = Op::IfAnswer, .text = word, .then = then, .otherwise = otherwise};
}
constexpr StepRow ifSelected(Text option, Rows<StepRow> then) {
    return {.op = Op::IfSelected, .targets = {option}, .then = then};
}
constexpr StepRow ifNoneSelected(std::initializer_list<Text> options, Rows<StepRow> then) {
    StepRow step = flagStep(Op::IfNoneSelected, options);
    step.then = then;
    return step;
}
constexpr StepRow endProgram() {
    return {.op = Op::EndProgram};
}

} // namespace kvelbar::rows
