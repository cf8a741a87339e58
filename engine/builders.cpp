/*
 * Builds control designs as plain values: one private helper fills in the identity, kind, caption
 * and box, and the public builders set what differs from the defaults. The modifiers take a design
 * by value and return it, so calls can be nested around a builder, and where two set the same
 * field the outer one wins. References are parsed here but not checked against any window.
 */
#include "engine/builders.h"

namespace kvelbar {

namespace {

// Only the control part of the parsed reference is kept. Fields not named here keep their
// defaults: visible at start, no font of its own and quadrant -1.
ControlDesign make(Kind kind, std::string_view ref, std::string_view caption, Box box) {
    return ControlDesign{
        .id = Ref::parse(ref).control, .kind = kind, .caption = std::string(caption), .box = box};
}

} // namespace

ControlDesign label(int quadrant, std::string_view ref, std::string_view caption, Box box,
                    bool visible, std::optional<FontSpec> font) {
    ControlDesign control = make(Kind::Label, ref, caption, box);
    control.quadrant = quadrant;
    control.visibleAtStart = visible;
    control.font = std::move(font);
    return control;
}

ControlDesign button(int quadrant, std::string_view ref, std::string_view caption, Box box,
                     bool visible) {
    ControlDesign control = make(Kind::CommandButton, ref, caption, box);
    control.quadrant = quadrant;
    control.visibleAtStart = visible;
    return control;
}

ControlDesign label(std::string_view ref, std::string_view caption, Box box) {
    return make(Kind::Label, ref, caption, box);
}

ControlDesign button(std::string_view ref, std::string_view caption, Box box) {
    return make(Kind::CommandButton, ref, caption, box);
}

ControlDesign frame(std::string_view ref, std::string_view caption, Box box) {
    return make(Kind::Frame, ref, caption, box);
}

ControlDesign option(std::string_view ref, std::string_view caption, Box box) {
    return make(Kind::OptionButton, ref, caption, box);
}

ControlDesign picture(std::string_view ref, std::string_view resource, std::string_view description,
                      Box box) {
    ControlDesign control = make(Kind::PictureBox, ref, {}, box);
    control.picture = std::string(resource);
    control.description = std::string(description);
    control.autoSize = true;
    return control;
}

ControlDesign autoSized(ControlDesign control) {
    control.autoSize = true;
    return control;
}

ControlDesign centred(ControlDesign control) {
    control.alignment = Align::Center;
    return control;
}

// WindowState::shows() looks this name up among the window's controls; if it finds none, the
// control counts as hidden.
ControlDesign inFrame(std::string_view frame, ControlDesign control) {
    control.container = std::string(frame);
    return control;
}

ControlDesign withFont(FontSpec font, ControlDesign control) {
    control.font = std::move(font);
    return control;
}

ControlDesign hiddenAtStart(ControlDesign control) {
    control.visibleAtStart = false;
    return control;
}

// The heading shares the description field with pictures. It does not decide which options exclude
// each other: Game::select() goes by the container.
ControlDesign inGroup(std::string_view heading, ControlDesign control) {
    control.description = std::string(heading);
    return control;
}

// The given order becomes the focus order, duplicates included.
std::vector<ControlId> tabOrder(std::initializer_list<std::string_view> refs) {
    std::vector<ControlId> order;
    for (auto ref : refs)
        order.push_back(Ref::parse(ref).control);
    return order;
}

} // namespace kvelbar
