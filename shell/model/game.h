// The game: the window registry, the state of every existing window and the
// interpreter of click actions. Plain C++; a toolkit mirrors it through
// GameView and answers for the player through Player.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "design.h"

namespace kvelbar {

// Everything the game needs from the person at the keyboard.
class Player {
public:
    virtual ~Player() = default;
    // A modal message with one OK; returns when the player has closed it.
    virtual void message(const std::string& window, const std::string& text, Icon icon) = 0;
    // A modal one-line input box; the typed text on OK, empty on Cancel.
    virtual std::string ask(const std::string& window, const std::string& prompt) = 0;
    // Every window closes and the program terminates.
    virtual void endProgram() = 0;
};

// Told of every change to the game state, in the order it happens.
class GameView {
public:
    virtual ~GameView() = default;
    virtual void windowCreated(const std::string& /*window*/) {}
    virtual void windowDestroyed(const std::string& /*window*/) {}
    virtual void windowShown(const std::string& /*window*/, bool /*shown*/) {}
    virtual void controlShown(const std::string& /*window*/, int /*control*/, bool /*shown*/) {}
    virtual void optionChanged(const std::string& /*window*/, int /*control*/, bool /*value*/) {}
    virtual void inputHandled() {}
};

// The fifteen designs, and how the program starts.
struct Catalog {
    std::vector<const WindowDesign*> windows;
    Action startAction; // runs once, at program start

    const WindowDesign* find(const std::string& name) const;
};

struct WindowState {
    const WindowDesign* design = nullptr;
    bool shown = false;
    std::vector<bool> visible; // per control, as in design->controls
    std::vector<bool> value;   // option buttons' Value, per control

    // A window as it is created: its design state, hidden, nothing selected.
    static WindowState fromDesign(const WindowDesign& design);

    bool operator==(const WindowState& other) const {
        return design == other.design && shown == other.shown && visible == other.visible &&
               value == other.value;
    }
};

// The name of a scene window's configuration: the quadrants whose controls
// are visible, "Q0", "Q1+Q2"; a quadrant only partly visible is written with
// its visible controls, "Q3[Label1(3),Label2(3)]"; "none" when no quadrant
// control is visible (also for windows outside the quadrant scheme).
std::string configurationName(const WindowState& state);

class Game {
public:
    Game(const Catalog& catalog, Player& player);

    void setView(GameView* view) { view_ = view; }

    // Player input. Input that the player could not give on screen (a hidden
    // control, a window not shown, anything after the end) is ignored.
    void start();
    void click(const std::string& window, const ControlId& control);
    void click(const std::string& window, std::string_view reference);
    void select(const std::string& window, const ControlId& option);
    void closeBox(const std::string& window);

    bool canClick(const std::string& window, const ControlId& control) const;
    bool isControlShown(const std::string& window, int control) const;

    bool ended() const { return ended_; }
    const WindowState* find(const std::string& window) const;
    const std::map<std::string, WindowState>& windows() const { return windows_; }
    bool anyWindowShown() const;
    const Catalog& catalog() const { return catalog_; }

    // The whole game state, for comparing and restoring (the explorer).
    struct Snapshot {
        std::map<std::string, WindowState> windows;
        bool ended = false;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot() const { return {windows_, ended_}; }
    void restore(const Snapshot& snapshot);

private:
    WindowState& lookUp(const std::string& window);
    bool run(const Action& action, const std::string& own, std::string& answer);
    bool runStep(const Step& step, const std::string& own, std::string& answer);
    void setControl(const Ref& ref, const std::string& own, bool shown);
    void setWindowShown(const std::string& window, bool shown);
    void destroy(const std::string& window);
    void finishInput();
    void end();

    const Catalog& catalog_;
    Player& player_;
    GameView* view_ = nullptr;
    std::map<std::string, WindowState> windows_;
    bool ended_ = false;
};

} // namespace kvelbar
