#!/usr/bin/python3
"""The game as a native Wayland client, seen by the compositor and played through AT-SPI.

    wayland.py GAME [SCREENSHOT.png]

Run by wayland.sh inside a private D-Bus session, with a headless weston
running at WAYLAND_DISPLAY. The contract: started with Qt's Wayland platform,
the game maps its main window, captioned "Kvelbar 2", and then the
introduction's box "Kvelbar2" above it, both under the desktop entry's id;
the screenshot shows the main window painted; once the box is answered, the
hard storyline's first losing choice ends the program with status 0 and no
window of it is left on the compositor. No key is sent: headless weston has
no input seat, so no window is ever active.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

from PIL import Image

from atspi import answer_introduction, application, kill_at_the_door, start_hard_game, wait_for

APP_ID = "cz.kvelbar.kvelbar2"
MAIN_TITLE = "Kvelbar 2"
BOX_TITLE = "Kvelbar2"

# One top-level window in `weston-debug scene-graph`, with its place on the output.
VIEW = re.compile(r"top-level window '(?P<title>[^']*)' of (?P<app_id>[^,]*),[^\n]*\n"
                  r"\s*position: \((?P<x1>-?\d+), (?P<y1>-?\d+)\) -> \((?P<x2>-?\d+), (?P<y2>-?\d+)\)")


def game_windows():
    """(title, box) of the game's mapped windows, topmost first, as the compositor stacks them."""
    graph = subprocess.run(["weston-debug", "scene-graph"], capture_output=True, text=True, timeout=10,
                           check=True).stdout
    return [(view["title"], tuple(int(view[corner]) for corner in ("x1", "y1", "x2", "y2")))
            for view in VIEW.finditer(graph) if view["app_id"] == APP_ID]


def titles():
    return [title for title, _ in game_windows()]


def box_above_main():
    shown = titles()
    return BOX_TITLE in shown and MAIN_TITLE in shown and shown.index(BOX_TITLE) < shown.index(MAIN_TITLE)


def screenshot(directory):
    """The whole output as weston-screenshooter writes it into the current directory."""
    subprocess.run(["weston-screenshooter"], cwd=directory, timeout=10, check=True)
    pictures = [name for name in os.listdir(directory) if name.endswith(".png")]
    if len(pictures) != 1:
        sys.exit(f"FAIL: the screenshot left {pictures}")
    return os.path.join(directory, pictures[0])


def painted(picture, box):
    """Mostly the light dialog face, with dark text on it: neither empty, black nor the desktop behind."""
    grey = Image.open(picture).convert("L").crop(box)
    histogram = grey.histogram()
    pixels = sum(histogram)
    light, dark = sum(histogram[200:]), sum(histogram[:80])
    return light > pixels / 2 and dark > pixels / 100


def check_painted_main_window(main_box, keep_as):
    with tempfile.TemporaryDirectory() as directory:
        picture = screenshot(directory)
        if keep_as:
            shutil.copyfile(picture, keep_as)
        if not painted(picture, main_box):
            sys.exit(f"FAIL: the main window at {main_box} is not painted in the screenshot")


def play(game):
    def main_window_mapped():
        if game.poll() is not None:
            sys.exit(f"FAIL: the game ended with status {game.returncode} before its main window appeared")
        return MAIN_TITLE in titles()

    wait_for(f"the main window on the compositor under {APP_ID}", main_window_mapped)
    wait_for("the introduction's box over the main window", box_above_main)
    main_box = dict(game_windows())[MAIN_TITLE]
    check_painted_main_window(main_box, sys.argv[2] if len(sys.argv) > 2 else "")

    app = wait_for("the game on the accessibility bus", application)
    main_window = answer_introduction(app)
    wait_for("the introduction's box to close", lambda: BOX_TITLE not in titles())
    kill_at_the_door(app, start_hard_game(app, main_window))

    try:
        status = game.wait(timeout=10)
    except subprocess.TimeoutExpired:
        sys.exit("FAIL: the game did not end")
    if status != 0:
        sys.exit(f"FAIL: the game ended with status {status}")
    wait_for("the compositor to drop the game's windows", lambda: not game_windows())


def main():
    environment = dict(os.environ, QT_QPA_PLATFORM="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    if "ASAN_OPTIONS" in environment:
        # Under the leak checker: Qt's Wayland client and Mesa leave some of
        # their start-up state to the end of the process. The slow unwinder
        # gives the full stacks that the suppressions match against.
        suppressions = os.path.join(os.path.dirname(os.path.abspath(__file__)), "wayland-leaks.supp")
        environment["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
        environment["LSAN_OPTIONS"] = ":".join(
            filter(None, [environment.get("LSAN_OPTIONS"), f"suppressions={suppressions}", "print_suppressions=0"]))
    with tempfile.TemporaryFile() as errors:
        # In Czech whatever the machine's language: the names read below are Czech.
        game = subprocess.Popen([sys.argv[1], "--language", "cs"], env=environment, stdout=subprocess.DEVNULL, stderr=errors)
        try:
            play(game)
        except SystemExit:
            errors.seek(0)
            sys.stderr.write(errors.read().decode(errors="replace"))
            raise
        finally:
            if game.poll() is None:
                game.kill()
                game.wait()
    print("wayland ok")


main()
