#!/usr/bin/python3
"""What a screen reader sees, read and pressed through AT-SPI from outside.

Run by accessibility.sh with the game already started on an X display with
accessibility on. Every visible control of each window reached has its
caption as its name and the role of its kind; pictures say what they show;
hidden controls are not exposed as visible. Pressing through the tree plays:
the introduction's OK, "Těžká", "Nová hra", then Form9, and the losing
"Zabiješ ho" ends the program. An option button's extents are its whole
box, which a click anywhere in chooses.
"""
import sys

import pyatspi
from atspi import (answer_introduction, application, choose, descendants, expect, kill_at_the_door, press,
                   start_hard_game, top_level, wait_for)

# A cold machine takes a while for the first start (fonts, the buses).
app = wait_for("the game", application, 30)
main = answer_introduction(app)
for role, name in [
    ("label", "Kvelbar 2"), ("label", "Výběr obtížnosti"), ("radio button", "Lehká"),
    ("radio button", "Těžká"), ("image", "Dodge Viper"), ("image", "Škoda 120L"),
    ("label", "Max.Rychlost:"), ("label", "350 000Kč"), ("label", "650Kč"),
    ("menu item", "Soubor"), ("menu item", "Nápověda"),
]:
    expect(main, role, name)
for node in descendants(main):
    if node.getRoleName() == "radio button":
        extents = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        if (extents.width, extents.height) != (73, 33):
            sys.exit(f"FAIL: {node.name!r} is told as {extents.width}x{extents.height}, not its 73x33 box")
expect(main, "panel", "Vyhodnocení", shown=False)
expect(main, "label", "Seš dobrej,zkus to na tu těžkou obtížnost...", shown=False)

choose(main, "Nápověda", "Info")
about = wait_for("the about window", lambda: top_level(app, "frame", "Info"))
expect(about, "image", "Logo Kvelbar 2")
expect(about, "push button", "Zpět")
expect(about, "label", "2001")
press(about, "push button", "Zpět")
wait_for("the about window to go", lambda: top_level(app, "frame", "Info") is None)

scene = start_hard_game(app, main)
for role, name in [
    ("label", "Po příchodu..."), ("label", "Hned u vchodu tě chce někdo zmlátit ... Co uděláš?"),
    ("push button", "Pozdravíš ho a slušně mu zaplatíš vstup"), ("push button", "Omluvíš se mu"),
    ("push button", "Zabiješ ho"),
]:
    expect(scene, role, name)
for role, name in [("push button", "Hrát Automat"), ("push button", "Zelenou"), ("label", "Kalíš...")]:
    expect(scene, role, name, shown=False)

kill_at_the_door(app, scene)
print("accessibility ok")
