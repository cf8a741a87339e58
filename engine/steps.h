// The vocabulary of click actions: an action is an ordered list of steps.
//
// Scene units write their actions as constant tables (engine/tables.h), in
// the words of the story script: show({"Label3(1)", ...}), hideWindow("Form1"),
// ask(...).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kvelbar {

constexpr int kNoIndex = -1;

// A control's name plus its index when it is a member of a control array.
struct ControlId {
    std::string name;
    int index = kNoIndex;

    bool operator==(const ControlId&) const = default;
    std::string text() const; // "Label2(1)" or "Command4"
};

// A control reference: "Label2(1)", or "Form4.Label1(1)" for another window.
struct Ref {
    std::string window; // empty: the window whose action runs
    ControlId control;

    // Exactly "Name", "Name(n)", "Window.Name" or "Window.Name(n)"; anything
    // else gives a reference that resolves to no control (an empty one).
    static Ref parse(std::string_view text);
    bool resolvable() const { return !control.name.empty(); }
    std::string text() const;
};

enum class Op {
    Show,           // set Visible of each target control
    Hide,           // clear Visible of each target control
    ShowWindow,     // window named by target.window
    HideWindow,     //
    CloseWindow,    // destroy the window: it loses its state
    Message,        // text, optional exclamation icon
    Ask,            // prompt; the answer is kept for the next IfAnswer
    IfAnswer,       // whole text, case-sensitive, untrimmed
    IfSelected,     // the option button target is selected
    IfNoneSelected, // none of the target option buttons is selected
    EndProgram,
};

enum class Icon { None, Exclamation };

struct Step;
using Action = std::vector<Step>;

struct Step {
    Op op = Op::Show;
    std::vector<Ref> targets; // controls, or one window
    std::string text;         // message text, prompt or expected word
    Icon icon = Icon::None;
    Action then;
    Action otherwise;
};

} // namespace kvelbar
