#!/usr/bin/python3
"""What a screen reader sees, read and pressed through AT-SPI from outside.

Run by accessibility.sh with the game already started on an X display with
accessibility on. Every visible control of each window reached has its
caption as its name and the role of its kind; pictures say what they show;
hidden controls are not exposed as visible. Pressing through the tree plays:
the introduction's OK, "Těžká", "Nová hra", then Form9, and the losing
"Zabiješ ho" ends the program.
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


app = wait_for("the game", application)

intro = wait_for("the introduction", lambda: top_level(app, "alert", "Kvelbar2"))
press(intro, "push button", "OK")

main = wait_for("the main window", lambda: top_level(app, "frame", "Kvelbar 2"))
for role, name in [
    ("label", "Kvelbar 2"), ("label", "Výběr obtížnosti"), ("radio button", "Lehká"),
    ("radio button", "Těžká"), ("image", "Dodge Viper"), ("image", "Škoda 120L"),
    ("label", "Max.Rychlost:"), ("label", "350 000Kč"), ("label", "650Kč"),
    ("menu item", "Soubor"), ("menu item", "Nápověda"),
]:
    expect(main, role, name)
expect(main, "panel", "Vyhodnocení", shown=False)
expect(main, "label", "Seš dobrej,zkus to na tu těžkou obtížnost...", shown=False)



def choose(menu, item):
    """Opens a menu of the main window and chooses one of its items."""
    press(main, "menu item", menu)
    for node in descendants(main):
        if node.getRoleName() == "menu item" and node.name == item:
            node.queryAction().doAction(0)
            return
    sys.exit(f"FAIL: no menu item {item!r}")


choose("Nápověda", "Info")
about = wait_for("the about window", lambda: top_level(app, "frame", "Info"))
expect(about, "image", "Logo Kvelbar 2")
expect(about, "push button", "Zpět")
expect(about, "label", "2001")
press(about, "push button", "Zpět")
wait_for("the about window to go", lambda: top_level(app, "frame", "Info") is None)

press(main, "radio button", "Těžká")
choose("Soubor", "Nová hra")


def form9():
    """The shown window captioned "Kvelbar 2" that holds the threat at the door."""
    window = top_level(app, "frame", "Kvelbar 2")
    if window is not None and any(name == "Zabiješ ho" for _, name, _ in controls(window)):
        return window
    return None


scene = wait_for("Form9", form9)
for role, name in [
    ("label", "Po příchodu..."), ("label", "Hned u vchodu tě chce někdo zmlátit ... Co uděláš?"),
    ("push button", "Pozdravíš ho a slušně mu zaplatíš vstup"), ("push button", "Omluvíš se mu"),
    ("push button", "Zabiješ ho"),
]:
    expect(scene, role, name)
for role, name in [("push button", "Hrát Automat"), ("push button", "Zelenou"), ("label", "Kalíš...")]:
    expect(scene, role, name, shown=False)

press(scene, "push button", "Zabiješ ho")
ending = wait_for("the losing message", lambda: top_level(app, "alert", "Kvelbar2"))
expect(ending, "label", "To ses asi zbláznil,rosekal tě na hadry-snad někdy příště")
press(ending, "push button", "OK")
print("accessibility ok")
