/*
 * Copies the constant rows of a window into the owning strings and vectors of its design. The
 * window build runs through lines, controls, tab order, menus and clicks in table order, handing
 * controls and actions to their own overloads. Actions and steps build each other recursively, so
 * nested branches come out as nested Action values. Texts other than step targets must not be
 * null, since each goes straight into a std::string; the rows default them to "".
 */
#include "engine/tables.h"

#include <string>

namespace kvelbar::rows {

namespace {

bool namesWindow(Op op) {
    return op == Op::ShowWindow || op == Op::HideWindow || op == Op::CloseWindow;
}

Step build(const StepRow& row) {
    Step step{.op = row.op, .text = std::string(row.text), .icon = row.icon};
    // Unused slots of the fixed array are null pointers, and the first one ends the list; a step
    // that fills all six has no terminator and ends with the array.
    for (Text target : row.targets) {
        if (!target)
            break;
        // A window's name goes in whole, because Ref::parse would take a bare "Form1" for a
        // control.
        step.targets.push_back(namesWindow(row.op) ? Ref{.window = std::string(target)}
                                                   : Ref::parse(target));
    }
    // The recursion ends at steps without branches: their default Rows have size 0 and give an
    // empty Action.
    step.then = build(row.then);
    step.otherwise = build(row.otherwise);
    return step;
}

} // namespace

ControlDesign build(const ControlRow& row) {
    // Only the control part of the reference is kept; a window prefix would be dropped.
    ControlDesign control{.id = Ref::parse(row.ref).control,
                          .kind = row.kind,
                          .caption = std::string(row.caption),
                          .box = row.box,
                          .visibleAtStart = row.visibleAtStart,
                          .alignment = row.alignment,
                          .autoSize = row.autoSize,
                          .container = std::string(row.container),
                          .picture = std::string(row.picture),
                          .description = std::string(row.description),
                          .quadrant = row.quadrant};
    // With an empty face the row's points and bold are ignored too, and the control's font stays
    // as ControlDesign sets it.
    if (*row.font.face)
        control.font = FontSpec{std::string(row.font.face), row.font.points, row.font.bold};
    return control;
}

Action build(Rows<StepRow> steps) {
    Action action;
    for (const StepRow& row : steps)
        action.push_back(build(row));
    return action;
}

WindowDesign build(const WindowRows& rows) {
    WindowDesign design{.name = std::string(rows.name),
                        .caption = std::string(rows.caption),
                        .clientWidth = rows.clientWidth,
                        .clientHeight = rows.clientHeight,
                        .guide = std::string(rows.guide),
                        .closeBoxRuns = std::string(rows.closeBoxRuns)};
    for (const LineRow& line : rows.lines)
        design.lines.push_back({std::string(line.name), line.x1, line.y1, line.x2, line.y2});
    for (const ControlRow& control : rows.controls)
        design.controls.push_back(build(control));
    for (Text ref : rows.tabOrder)
        design.tabOrder.push_back(Ref::parse(ref).control);
    for (const MenuRow& menu : rows.menus)
        design.menus.push_back({std::string(menu.name), std::string(menu.caption),
                                std::string(menu.shortcut), std::string(menu.parent)});
    for (const ClickRow& click : rows.clicks)
        design.clicks.push_back({std::string(click.control), build(click.action)});
    return design;
}

} // namespace kvelbar::rows
