// The game: the window registry, the state of every existing window and the
// interpreter of click actions. Plain C++ and never waits for anyone: an
// action that needs the player (a message or a question) pauses and holds
// its box; the front end shows it and answers it, and the action resumes
// exactly where it stopped. Front ends mirror the state through GameView.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/design.h"
#include "engine/told.h"
#include "engine/windowstate.h"

namespace kvelbar {

// A box the game waits on: while one is pending the game takes no input.
struct PendingBox {
    enum class Kind { Message, Ask };
    Kind kind = Kind::Message;
    std::string text; // the message, or the question's prompt
    Icon icon = Icon::None;
    std::string over; // the window the box opens over; empty when none exists
    // The window whose action holds the box: the texts belong to it, so a
    // front end that translates them looks them up under its name.
    std::string window;
    // A question's expected words: every word an "if the answer is" step
    // that can follow before the next question compares the answer with.
    // A front end that shows the words translated maps the player's text
    // back onto them; the comparison itself stays the game's.
    std::vector<std::string> expected;

    bool operator==(const PendingBox&) const = default;
};

// What the game tells its view, one event a line: its name, its parameters
// and the names they are passed on by. GameView's methods, the web
// edition's listener (web/engine/bindings.cpp) and so the page's (web/page/session.js)
// are all made from this one list.
//   boxOpened:     an action paused on a box; Game::acknowledge() or
//                  Game::answer() resumes it.
//   inputHandled:  an input's action ran to its end; Game::told() says what
//                  it brought on screen.
//   programEnded:  every window has closed and the program is over.
#define KVELBAR_VIEW_EVENTS(EVENT)                                                                 \
    EVENT(windowCreated, (const std::string& window), window)                                      \
    EVENT(windowDestroyed, (const std::string& window), window)                                    \
    EVENT(windowShown, (const std::string& window, bool shown), window, shown)                     \
    EVENT(controlShown, (const std::string& window, int control, bool shown), window, control,     \
          shown)                                                                                   \
    EVENT(optionChanged, (const std::string& window, int control, bool value), window, control,    \
          value)                                                                                   \
    EVENT(boxOpened, (const PendingBox& box), box)                                                 \
    EVENT(inputHandled, ())                                                                        \
    EVENT(programEnded, ())

// Told of every change to the game state, in the order it happens. Every
// call returns at once; none of them may feed input back into the game.
class GameView {
public:
    virtual ~GameView() = default;
#define KVELBAR_VIEW_METHOD(event, parameters, ...)                                                \
    virtual void event parameters {                                                                \
        __VA_OPT__(ignore(__VA_ARGS__);)                                                           \
    }
    KVELBAR_VIEW_EVENTS(KVELBAR_VIEW_METHOD)
#undef KVELBAR_VIEW_METHOD

private:
    template <typename... Arguments> static void ignore(const Arguments&...) {}
};

class Game {
public:
    explicit Game(const Catalog& catalog);

    // The view is told of changes until it is replaced or set to null.
    void setView(GameView* view) { view_ = view; }
    GameView* view() const { return view_; }

    // Player input; each returns whether the game took it. Input the player
    // could not give on screen (a hidden control, a window not shown, a
    // name that resolves to nothing, anything after the end or while a box
    // is pending) is refused and changes nothing.
    bool start();
    bool click(const std::string& window, const ControlId& control);
    bool click(const std::string& window, std::string_view reference);
    bool select(const std::string& window, const ControlId& option);
    bool closeBox(const std::string& window);

    // The player's answer to the pending box: OK on a message, the typed
    // text on a question (the empty text for Cancel). Refused when no box
    // of that kind is pending.
    bool acknowledge();
    bool answer(std::string_view text);

    // False once the program has ended and while a box is pending.
    bool takesInput() const { return started_ && !ended_ && !pending_; }
    const std::optional<PendingBox>& pendingBox() const { return pending_; }

    bool canClick(const std::string& window, const ControlId& control) const;
    bool isControlShown(const std::string& window, int control) const;

    // What the last input brought on screen, window by window, for a
    // player who listens: set when the input has been handled to its end
    // (the program's start counts as one), until the next one is.
    const std::vector<Told>& told() const { return told_; }

    bool ended() const { return ended_; }
    const WindowState* find(const std::string& window) const;
    const std::map<std::string, WindowState>& windows() const { return windows_; }
    bool anyWindowShown() const;
    const Catalog& catalog() const { return catalog_; }

    // The whole game state between inputs, for comparing and restoring (the
    // explorer). Restoring drops any paused action and its box.
    struct Snapshot {
        std::map<std::string, WindowState> windows;
        bool ended = false;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot() const { return {windows_, ended_}; }
    void restore(const Snapshot& snapshot);

private:
    struct Frame {
        const Action* steps;
        std::size_t next;
    };

    WindowState* lookUp(const std::string& window);
    void begin(const Action& action, const std::string& own);
    void resume();
    bool runStep(const Step& step);
    void pause(PendingBox::Kind kind, const Step& step);
    std::vector<std::string> expectedAnswers() const;
    bool holds(const Step& step) const;
    std::string boxParent() const;
    void setControl(const Ref& ref, bool shown);
    void setWindowShown(const std::string& window, bool shown);
    void destroy(const std::string& window);
    void finishInput();
    void end();

    const Catalog& catalog_;
    GameView* view_ = nullptr;
    std::map<std::string, WindowState> windows_;
    bool started_ = false;
    bool ended_ = false;

    // The action in progress: its nested step lists, innermost last, the
    // window it belongs to, the last answer typed and the box it waits on.
    std::vector<Frame> running_;
    std::string own_;
    std::string answer_;
    std::optional<PendingBox> pending_;

    // The windows as the last handled input left them, and what changed since.
    std::map<std::string, WindowState> lastTold_;
    std::vector<Told> told_;
};

} // namespace kvelbar
