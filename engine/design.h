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
    int charset = 0;
};

// The large quadrant titles of the scene windows.
inline const FontSpec kTitleFont{"MS Sans Serif", 27, true, 238};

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
    std::string container;   // empty: the window itself, else the name of a Frame
    std::string picture;     // PictureBox: resource name of its picture
    std::string description; // PictureBox: what the picture shows, for screen readers
    int quadrant = -1;       // scene windows: 0..3; -1 outside the quadrant scheme
};

struct LineDesign {
    std::string name;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct MenuDesign {
    std::string name;
    std::string caption;
    std::string shortcut; // portable key sequence text, "Ctrl+K"; empty for none
    std::string parent;   // empty: an item of the menu bar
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
    // The close box hides the window, keeping its state, unless it names a
    // menu item or button whose click action it runs instead.
    std::string closeBoxRuns;

    // Index of a control in `controls`, or -1.
    int indexOf(const ControlId& id) const;
    const Action* clickAction(const std::string& control) const;
};

constexpr int kTwipsPerPixel = 15;

// Every window design of a game, and what the program does when it starts.
struct Catalog {
    std::vector<const WindowDesign*> windows;
    Action startAction; // runs once, at program start
    // The window the start action belongs to, as a click action belongs to
    // its button's window: it owns the action's texts and boxes. Empty: none.
    std::string startWindow;

    const WindowDesign* find(const std::string& name) const;
};

} // namespace kvelbar
