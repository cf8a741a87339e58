// Driving the real widgets the way a player does, and checking that the
// screen agrees with the game.
#pragma once

#include <QObject>
#include <QStringList>
#include <deque>
#include <string>

#include "qt/dialogs.h"
#include "qt/gamewindow.h"
#include "qt/shell.h"
#include "support/play.h"

namespace kvelbar::testing {

// Drops the offscreen platform's note that it cannot pass size hints on,
// which it prints for every window shown; every other message goes through.
// Call after QtTest has installed its own handler (in initTestCase).
void silenceOffscreenNoise();

// A game with real widgets. With `realBoxes`, the real message and input
// boxes open and a BoxAnswerer must answer them; otherwise the scripted
// player does.
struct Screen {
    explicit Screen(bool realBoxes = false);
    ScriptedPlayer player;
    int ends = 0;
    qt::Dialogs dialogs{[this] { ++ends; }};
    Game game;
    qt::Shell shell{game};
    qt::GameWindow* window(const std::string& name) const { return shell.window(name); }
};

// Answers every real box that opens: input boxes with the queued texts
// (Cancel once none is left), message boxes with OK. Records what it saw.
class BoxAnswerer : public QObject {
public:
    BoxAnswerer();
    ~BoxAnswerer() override;
    std::deque<QString> answers;
    QStringList seen; // "title|text|icon" or "title|text|no icon" or "title|prompt|ask"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answer();
};

// Clicks a control or menu item only when the player could: its window on
// screen and the control visible in it. False otherwise.
bool clickOnScreen(Screen& screen, const std::string& window, const std::string& control);

// The script language of play(), through the real widgets; "type" feeds the
// given answerer. Checks the screen against the game after every input and
// returns what went wrong, or an empty string.
QString playOnScreen(Screen& screen, const std::string& script, BoxAnswerer* answerer = nullptr);

// Every existing window and control is on screen exactly when the game says
// so, and each option button selected exactly when its Value is set; returns
// the first that is not, or an empty string.
QString disagreement(const Screen& screen);

} // namespace kvelbar::testing
