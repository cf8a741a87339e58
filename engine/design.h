// Window designs: the fixed layout of every window as plain data.
//
// Everything here is in twips (15 to the pixel at 96 dpi), exactly as the
// windows were drawn. Nothing in this header knows about any toolkit.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/steps.h"

namespace kvelbar {

enum class Kind { Label, CommandButton, Frame, OptionButton, PictureBox };

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct FontSpec {
    std::string face;
    double points = 8;
    bool bold = false;
};

enum class Align { Left = 0, Center = 2 };

struct ControlDesign {
    ControlId id;
    Kind kind = Kind::Label;
    std::string caption;
    Box box;
    bool visibleAtStart = true;
    std::optional<FontSpec> font; // empty: the default dialog font
    Align alignment = Align::Left;
    bool autoSize = false;
    std::string container; // empty: the window itself, else the name of a Frame
    std::string picture;   // PictureBox: its picture's name, "sports-car" (assets/sports-car.svg)
    // For screen readers: what a PictureBox's picture shows; the name of an
    // OptionButton's group (the heading the sighted player reads above it).
    std::string description;
    int quadrant = -1; // scene windows: 0..3; -1 outside the quadrant scheme
};

struct LineDesign {
    std::string name;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct MenuDesign {
    std::string name;
    std::string caption;
    // Portable key sequence text, "Ctrl+K" or "F2" (an optional Ctrl+ and a
    // letter or F1 to F12, what both front ends read); empty for none.
    std::string shortcut;
    std::string parent; // empty: a title of the menu bar
};

struct ClickBinding {
    std::string control; // control or menu name; every member of an array shares it
    Action action;
};

struct WindowDesign {
    std::string name;
    std::string caption;
    int clientWidth = 0;  // twips
    int clientHeight = 0; // twips
    std::vector<LineDesign> lines;
    std::vector<ControlDesign> controls;
    std::vector<ControlId> tabOrder;
    std::vector<MenuDesign> menus;
    std::vector<ClickBinding> clicks;
    // What the player is to do here, told by a screen reader with the
    // window (the sighted player sees it from the window's face); may be empty.
    std::string guide;
    // The close box hides the window, keeping its state, unless it names a
    // menu item or button whose click action it runs instead.
    std::string closeBoxRuns;

    // Index of a control in `controls`, or -1.
    int indexOf(const ControlId& id) const;
    const Action* clickAction(const std::string& control) const;
};

constexpr int kTwipsPerPixel = 15;

// The designs in whole pixels at 96 dpi, as every front end draws them.
struct PixelBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelBox&) const = default;
};

// Twips to the nearest pixel (halves away from zero, which twips never are).
constexpr int toPixels(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}
constexpr PixelBox toPixels(const Box& box) {
    return {toPixels(box.left), toPixels(box.top), toPixels(box.width), toPixels(box.height)};
}

// A centred label sized to its text keeps the centre of its design box.
constexpr int centreColumn(const Box& box) {
    const PixelBox pixels = toPixels(box);
    return pixels.left + (pixels.width - 1) / 2 + 1;
}
// The left edge, in pixels, of a centred label `width` pixels wide laid out
// in `box`: both front ends place it here, so the two draw it alike.
constexpr int centredLeft(const Box& box, int width) {
    return centreColumn(box) - width / 2;
}

// The sunken border round a PictureBox's picture, on each side: 30 twips.
inline constexpr int kPictureBorderPixels = 2;

// The controls that take the focus, as indices into design.controls, in
// the window's tab order (the data check holds that every control that can
// take the focus is in it).
std::vector<int> tabStops(const WindowDesign& design);

// Whether a control of this kind can take the keyboard focus.
constexpr bool takesFocus(Kind kind) {
    return kind == Kind::CommandButton || kind == Kind::OptionButton || kind == Kind::PictureBox;
}

// Every window design of a game, and what the program does when it starts.
struct Catalog {
    std::vector<const WindowDesign*> windows;
    Action startAction; // runs once, at program start
    // The window the start action belongs to, as a click action belongs to
    // its button's window: it owns the action's texts and boxes. Empty: none.
    std::string startWindow;
    // The caption of every message and input box.
    std::string boxTitle;

    const WindowDesign* find(const std::string& name) const;
};

} // namespace kvelbar
