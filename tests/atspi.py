"""Reading and pressing the game's windows as a screen reader sees them.

Shared by the system tests that drive the running game from outside through
AT-SPI (accessibility.py on X11, wayland.py on Wayland). Every failure ends
the calling script with a message starting with FAIL.
"""
import sys
import time

import pyatspi


def wait_for(what, find, seconds=10):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.05)
    sys.exit(f"FAIL: {what} did not appear")


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        child = desktop.getChildAtIndex(index)
        if child is not None and child.name == "kvelbar2":
            return child
    return None


def descendants(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield child
            yield from descendants(child)


def visible(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_VISIBLE) and states.contains(pyatspi.STATE_SHOWING)


def top_level(app, role, name):
    for index in range(app.childCount):
        child = app.getChildAtIndex(index)
        if child is not None and child.getRoleName() == role and child.name == name and visible(child):
            return child
    return None


def controls(window):
    """(role, name, visible) of every control inside the window."""
    return [(node.getRoleName(), node.name, visible(node)) for node in descendants(window)]


def press(window, role, name):
    for node in descendants(window):
        if node.getRoleName() == role and node.name == name and visible(node):
            node.queryAction().doAction(0)
            return
    sys.exit(f"FAIL: no visible {role} {name!r} to press")


def expect(window, role, name, shown=True):
    found = [seen for seen in controls(window) if seen[:2] == (role, name)]
    if not found or found[0][2] != shown:
        sys.exit(f"FAIL: expected {role} {name!r} {'shown' if shown else 'hidden'}, found {found}")


def choose(main, menu, item):
    """Opens a menu of the main window and chooses one of its items."""
    press(main, "menu item", menu)
    for node in descendants(main):
        if node.getRoleName() == "menu item" and node.name == item:
            node.queryAction().doAction(0)
            return
    sys.exit(f"FAIL: no menu item {item!r}")


def answer_introduction(app):
    """Presses OK in the introduction's box and returns the main window."""
    intro = wait_for("the introduction", lambda: top_level(app, "alert", "Kvelbar2"))
    press(intro, "push button", "OK")
    return wait_for("the main window", lambda: top_level(app, "frame", "Kvelbar 2"))


def start_hard_game(app, main):
    """Selects "Těžká", chooses "Nová hra" and returns the arrival window of the hard storyline."""
    press(main, "radio button", "Těžká")
    choose(main, "Soubor", "Nová hra")

    def form9():
        # The shown window that holds the threat at the door (a screen
        # reader names it by its first quadrant's title, not its caption).
        for index in range(app.childCount):
            window = app.getChildAtIndex(index)
            if (window is not None and window.getRoleName() == "frame" and visible(window)
                    and any(name == "Zabiješ ho" for _, name, _ in controls(window))):
                return window
        return None

    return wait_for("Form9", form9)


def kill_at_the_door(app, form9):
    """The hard storyline's first losing choice: its message is answered, and the game should end."""
    press(form9, "push button", "Zabiješ ho")
    ending = wait_for("the losing message", lambda: top_level(app, "alert", "Kvelbar2"))
    expect(ending, "label", "To ses asi zbláznil,rosekal tě na hadry-snad někdy příště")
    press(ending, "push button", "OK")
