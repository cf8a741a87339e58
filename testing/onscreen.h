// Driving the real widgets the way a player does, and checking that the
// screen agrees with the game.
#pragma once

#include <QObject>
#include <QRect>
#include <QStringList>
#include <deque>
#include <string>
#include <vector>

#include "shell/qt/gamewindow.h"
#include "shell/qt/session.h"

class QDialog;

namespace kvelbar::testing {

// Drops the offscreen platform's note that it cannot pass size hints on,
// which it prints for every window shown; every other message goes through.
// Call after QtTest has installed its own handler (in initTestCase).
void silenceOffscreenNoise();

// The game with real widgets. With `realBoxes` the real message and input
// boxes open and a BoxAnswerer answers them; otherwise the game holds each
// box and the screen answers it at once from `answers`, recording it in
// `boxes`.
struct Screen {
    explicit Screen(bool realBoxes = false);
    qt::Session session;
    Game& game;
    int ends = 0;
    std::deque<std::string> answers;
    std::vector<PendingBox> boxes;
    qt::GameWindow* window(const std::string& name) const { return session.window(name); }
    std::vector<std::string> texts() const; // the held boxes' texts
};

// Answers the real boxes as a player does, with keys: input boxes with the
// queued texts (Cancel once none is left), message boxes with OK (Enter).
// Records what it saw.
class BoxAnswerer {
public:
    std::deque<QString> answers;
    QStringList seen; // "title|text|icon" or "title|text|no icon" or "title|prompt|ask"

    void answer(QDialog* box);
};

// Lets the game's pending boxes open and answers them, until the game takes
// input again (or has ended); false if a box never came.
bool settle(Screen& screen, BoxAnswerer* answerer = nullptr);

// Clicks a control or menu item only when the player could: its window on
// screen and the control visible in it; then answers the boxes. False when
// the control is not there to click.
bool clickOnScreen(Screen& screen, const std::string& window, const std::string& control,
                   BoxAnswerer* answerer = nullptr);

// The script language of play(), through the real widgets; "type" feeds the
// answerer, or the held boxes without one. An input marked "refused" must be
// out of the player's reach on screen and refused by the game. Checks the
// screen against the game after every input and returns what went wrong,
// or an empty string.
QString playOnScreen(Screen& screen, const std::string& script, BoxAnswerer* answerer = nullptr);

// Where a label's text is laid out: its design box, or, sized to its text,
// one line of it from the box's top, at its left or around its centre. A
// label grown for its glyphs' ink is still this box to a screen reader.
QRect textBox(const ControlDesign& control, const QWidget* label);

// Every existing window and control is on screen exactly when the game says
// so, and each option button selected exactly when its Value is set; returns
// the first that is not, or an empty string.
QString disagreement(const Screen& screen);

} // namespace kvelbar::testing
