// What a player who cannot see the screen must be told: the story texts a
// window shows, and which of them an input has just brought on screen.
// Both front ends ask this one rule, so a screen reader hears the same
// story on the desktop and in the browser.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/design.h"
#include "engine/windowstate.h"

namespace kvelbar {

// The controls whose captions tell a window's story, in reading order:
// a scene window's quadrants, each its title and then its story text;
// every frame with the texts inside it (the main window's evaluations, the
// help window's words); and in a window without a menu bar every other
// label too (the easy ending, the help and about windows). The main
// window's own labels are its face, the title and the cars' table: they
// are read where the player looks, and never told of unasked.
std::vector<int> storyTexts(const WindowDesign& design);

// Which of a window's story texts the player sees in `state`: a text in a
// hidden frame is not seen, whatever its own flag.
std::vector<int> shownStoryTexts(const WindowState& state);

// The story text that names a window for a screen reader where its caption
// does not tell it apart: a scene window (every one has the game's name as
// its caption) is named by the title of its first shown quadrant. -1: the
// caption names it.
int nameText(const WindowState& state);

// What one input brought on screen in one window.
struct Told {
    std::string window;
    bool opened = false;    // the window came on screen: all it shows is new
    std::vector<int> texts; // story texts to tell, in reading order
    int named = -1;         // the text that names the window now (nameText)

    // The texts to tell where the screen reader reads the window's name
    // with them (as a window opens, and on the desktop as it comes back
    // from a box): the text that names it is not said twice.
    std::vector<int> besidesName() const;

    bool operator==(const Told&) const = default;
};

// Compares the windows after an input with the windows before it: a window
// now shown that was not is opened and tells every story text it shows; a
// window shown before and after tells the texts that were not seen before.
// Windows with nothing to tell are left out; the order is the windows'.
std::vector<Told> toldBetween(const std::map<std::string, WindowState>& before,
                              const std::map<std::string, WindowState>& after);

} // namespace kvelbar
