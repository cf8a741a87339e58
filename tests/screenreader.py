#!/usr/bin/python3
"""A blind player's game: the roads played by keyboard alone, heard through Orca.

Run by screenreader.sh on a virtual X display with a window manager, an
accessibility bus and Orca already listening, its debug log in ORCA_LOG.
Every road starts the game afresh: the introduction's box must be read,
then each input is given with real keys (Tab to the control, Space or
Enter on it, Alt for the menu bar, the answer typed into the input box),
and every text that the input brought on screen, as AT-SPI shows it,
must be among what Orca spoke after the key and before the next one:
a window's labels when it opens, the new labels when a quadrant is
revealed, the evaluation when the main window comes back, every box's text.

    screenreader.py GAME LANGUAGE SOURCE_DIR
"""
import os
import re
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

import pyatspi
from gi.repository import GLib

from atspi import application, descendants, visible

GAME, LANGUAGE, SOURCE = sys.argv[1:4]
ORCA_LOG = os.environ["ORCA_LOG"]

# The roads, by their names in the road table that every front end is
# played along (testing/roads.h), with the losing choice at the door, and
# the one click of the story that reveals texts while the focus stays on
# its button ("Sereš na ní" in Form5): the new texts must be spoken then.
ROADS = [("easy storyline won", ["easyWon"]), ("hard storyline won", ["hardWon"]),
         ("lost at the door, hard", ["hard", "click Form9.Command3(0)"]),
         ("a reveal under the focus, easy", ["form5Q1Q2", "click Form5.Command4"]),
         # Boxes that give the focus back to the button that opened them.
         ("Kvíz 2 wrong, then cancelled",
          ["toForm12", "type Nastartovat; click Form12.Command2; click Form12.Command2"]),
         ("the slot machine, twice", ["form1Q1", "click Form1.Command4; click Form1.Command4"])]
# KVELBAR_SPEECH_TRACE=1: what Orca said for each input.
TRACE = bool(os.environ.get("KVELBAR_SPEECH_TRACE"))


def fail(message):
    sys.exit(f"FAIL ({LANGUAGE}): {message}")


def wait_for(what, find, seconds=10):
    """Polls until `find` gives something; the tree may change under a
    query (a window closing, the game ending), which is polled again."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        try:
            found = find()
        except GLib.Error:
            found = None
        if found:
            return found
        time.sleep(0.05)
    fail(f"{what} did not come")


# --- The story's texts, read from its sources --------------------------------

def read_roads():
    """The road table's scripts by name, their concatenations resolved."""
    roads = {}
    text = open(os.path.join(SOURCE, "testing/roads.h"), encoding="utf-8").read()
    for name, value in re.findall(r"inline const std::string (\w+) = (.*?);\n", text, re.S):
        roads[name] = "".join(roads[part] if part in roads else part.strip('"')
                              for part in (piece.strip() for piece in value.split("+")))
    return roads


def read_captions():
    """(window, control) -> the Czech caption, from the scene data's markers."""
    captions = {}
    marker = re.compile(r'"([^"]+)",\s*KV_TR\("(\w+)",\s*"((?:[^"\\]|\\.)*)"\)')
    for folder, _, files in os.walk(os.path.join(SOURCE, "scenes")):
        for name in files:
            if name.endswith(".cpp"):
                text = open(os.path.join(folder, name), encoding="utf-8").read()
                for control, window, caption in marker.findall(text):
                    captions.setdefault((window, control), caption)
    return captions


def read_translations():
    """(window, Czech text) -> the text shown in LANGUAGE."""
    if LANGUAGE == "cs":
        return {}
    table = {}
    root = ElementTree.parse(os.path.join(SOURCE, f"translations/kvelbar2_{LANGUAGE}.ts")).getroot()
    for context in root.iter("context"):
        window = context.findtext("name")
        for message in context.iter("message"):
            table[(window, message.findtext("source"))] = message.findtext("translation")
    return table


ROAD_SCRIPTS = read_roads()
CAPTIONS = read_captions()
TRANSLATIONS = read_translations()


def caption(window, control):
    czech = CAPTIONS[(window, control)]
    return TRANSLATIONS.get((window, czech), czech)


# --- What Orca said ----------------------------------------------------------

class Speech:
    """The utterances in Orca's debug log, read as it grows."""
    UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?\[?\{", re.S)

    # Orca has processed a key's press, or its release.
    KEY_TAKEN_IN = {"pressed": "^^^^^ PROCESS ATSPI_KEY_PRESSED_EVENT",
                    "released": "^^^^^ PROCESS ATSPI_KEY_RELEASED_EVENT"}

    def __init__(self):
        self.log = open(ORCA_LOG, encoding="utf-8", errors="replace")
        self.text = ""
        self.mark_at = 0
        self.keys = {kind: 0 for kind in self.KEY_TAKEN_IN}
        self.keys_counted_to = 0

    def read(self):
        self.text += self.log.read()
        return self.text

    def keys_taken_in(self):
        """How many key presses and releases Orca has processed, counted as
        the log grows."""
        text = self.read()
        longest = max(len(marker) for marker in self.KEY_TAKEN_IN.values())
        for kind, marker in self.KEY_TAKEN_IN.items():
            self.keys[kind] += text.count(marker, self.keys_counted_to)
        self.keys_counted_to = max(self.keys_counted_to, len(text) - longest + 1)
        return dict(self.keys)

    def mark(self):
        """From now on: what is heard is what follows this point."""
        self.mark_at = len(self.read())

    def mark_input(self):
        """An input starts: what it brings is counted from here."""
        self.input_at = len(self.read())

    def heard(self, since=None):
        at = self.mark_at if since is None else since
        spoken = [" ".join(u.split()) for u in self.UTTERANCE.findall(self.read()[at:])]
        return " ".join(spoken)

    def heard_since_input(self):
        return self.heard(self.input_at)

    def quiet(self, seconds=0.8, at_most=8):
        """Waits until Orca has said nothing for a while."""
        deadline = time.time() + at_most
        said, since = self.count(), time.time()
        while time.time() < deadline and time.time() - since < seconds:
            time.sleep(0.05)
            if self.count() != said:
                said, since = self.count(), time.time()

    def count(self):
        return len(self.UTTERANCE.findall(self.read()[self.mark_at:]))

    def wait_heard(self, texts, what, seconds=10):
        deadline = time.time() + seconds
        while True:
            heard = self.heard()
            missing = [text for text in texts if " ".join(text.split()) not in heard]
            if not missing:
                return
            if time.time() > deadline:
                fail(f"{what}: Orca did not speak {missing}; it said: {heard!r}")
            time.sleep(0.05)


# --- The game as AT-SPI shows it ---------------------------------------------

def shown_windows(app):
    windows = []
    for index in range(app.childCount):
        child = app.getChildAtIndex(index)
        if child is not None and visible(child):
            windows.append(child)
    return windows


def has_menu_bar(window):
    return any(node.getRoleName() == "menu bar" for node in descendants(window))


def story_labels(window):
    """The labels a window tells of: all its shown labels, or in a window
    with a menu bar (the main window) those of its frames."""
    menu_bar = has_menu_bar(window)
    labels = []

    def walk(node, in_frame):
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is None or not visible(child):
                continue
            role = child.getRoleName()
            if role == "label" and child.name and (in_frame or not menu_bar):
                labels.append(child.name)
            walk(child, in_frame or role == "panel")

    walk(window, False)
    return labels


def screen(app):
    """(window, role, its story labels) of every shown top-level window;
    read again when the tree changed under the reading, and nothing once
    the game has gone."""
    for _ in range(100):
        try:
            return [(window, window.getRoleName(), story_labels(window)) for window in shown_windows(app)]
        except GLib.Error:
            try:
                app.childCount
            except GLib.Error:
                return []
            time.sleep(0.05)
    fail("the game's windows never held still to be read")


def active_window(app):
    for window in shown_windows(app):
        if window.getState().contains(pyatspi.STATE_ACTIVE):
            return window
    return None


def focused(app):
    window = active_window(app)
    if window is not None:
        for node in descendants(window):
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return node
    return None


def box(app):
    """The open message or input box, or None."""
    for window, role, _ in screen(app):
        if role in ("alert", "dialog"):
            return window
    return None


def news(before, after):
    """The story labels on screen now that were not before: those of the
    windows that came on screen, and those revealed in windows already there."""
    opened, revealed = [], []
    for window, _, labels in after:
        earlier = next((entry[2] for entry in before if entry[0] == window), None)
        if earlier is None:
            opened += labels
        else:
            revealed += [label for label in labels if label not in earlier]
    return opened, revealed


# --- Real keys ---------------------------------------------------------------

def keys(*names):
    """Presses the keys one at a time, each once Orca has taken in the one
    before, as a player goes on once the screen reader has caught up. Orca
    takes a key that it processes after a window's activation but before
    the focus event that follows as a move to the focused control, in
    silence: keys sent faster than a busy machine lets Orca process them
    swallowed what a box's answer brought on screen. The release of a Return
    that closed a box is often never reported to Orca; a release that is
    comes straight after its press, so the next key waits for it only
    briefly."""
    for name in names:
        before = speech.keys_taken_in()
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        for kind, seconds in [("pressed", 5), ("released", 0.5)]:
            deadline = time.time() + seconds
            while speech.keys_taken_in()[kind] == before[kind] and time.time() < deadline:
                time.sleep(0.02)


def type_text(text):
    """Types the answer key by key. (xdotool's own typing now and then
    took the focus from the input box halfway through the word.)"""
    if not re.fullmatch(r"[A-Za-z]+", text):
        fail(f"no keys known for the answer {text!r}")
    keys(*text)


def focus_on(app, name):
    """Tabs through the active window until the control called `name` has the focus."""
    for _ in range(30):
        current = focused(app)
        if current is not None and current.name == name:
            return current
        keys("Tab")
        wait_for(f"the focus to move from {current.name if current else None!r}",
                 lambda: focused(app) is not None and focused(app) != current, 5)
    fail(f"Tab never reached {name!r}")


class Player:
    def __init__(self, speech):
        self.speech = speech
        self.game = None
        self.app = None
        self.answer = None

    def start(self):
        self.speech.mark()
        self.speech.mark_input()
        self.brought = []
        self.game = subprocess.Popen([GAME, "--language", LANGUAGE], stderr=subprocess.DEVNULL,
                                     env=dict(os.environ, QT_QPA_PLATFORM="xcb",
                                              QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        self.app = wait_for("the game", application, 20)
        intro = wait_for("the introduction", lambda: box(self.app), 20)
        main = next(window for window, role, _ in screen(self.app) if role == "frame")
        self.main_name = main.name
        self.answer_box(intro, "the introduction")
        # Back in the main window, the player is told what to do there.
        if not main.description:
            fail("the main window tells nothing of what to do")
        self.speech.wait_heard([main.description], "the main window after the introduction")
        self.hear_once("the introduction")
        if TRACE:
            print(f"the start: {self.speech.heard_since_input()!r}")

    def answer_box(self, found, what):
        texts = story_labels(found)
        if not texts:
            fail(f"{what}: the box shows no text")
        self.speech.wait_heard(texts, what)
        self.brought += texts
        before = screen(self.app)
        self.speech.mark()
        if found.getRoleName() == "dialog":
            # A question the road gives no answer to is answered with nothing.
            if self.answer:
                type_text(self.answer)
            self.answer = None
        keys("Return")
        wait_for(f"{what} to close", lambda: self.gone() or box(self.app) is None)
        self.hear_focus(what)
        return before

    def hear_focus(self, what):
        """After a box, the control that then has the focus is announced,
        unless the game has ended or another box has come."""
        deadline = time.time() + 5
        while time.time() < deadline:
            if self.gone() or box(self.app) is not None:
                return
            try:
                node = focused(self.app)
                name = node.name if node is not None else None
            except GLib.Error:
                name = None
            if name:
                self.speech.wait_heard([name], f"the focus ({name!r}) after {what}")
                return
            time.sleep(0.05)

    def hear_once(self, what):
        """Each text the input brought is spoken once for each time it came:
        a text said again fails, by name. (A short text may be part of a
        longer one brought with it, "???".)"""
        self.speech.quiet()
        spoken = self.speech.heard_since_input().replace(" ", "")
        bare = [text.replace(" ", "").replace("\n", "") for text in (" ".join(t.split()) for t in self.brought)]
        for text in set(bare):
            times = spoken.count(text)
            for other in set(bare):
                if other != text and text in other:
                    times -= spoken.count(other) * other.count(text)
            if times > bare.count(text):
                fail(f"{what}: {text!r} spoken {times} times; Orca said: {self.speech.heard_since_input()!r}")

    def gone(self):
        """Whether the game has ended: its process, or its windows with it."""
        if self.game.poll() is not None:
            return True
        try:
            self.app.childCount
            return False
        except GLib.Error:
            self.game.wait(10)
            return True

    def changed_from(self, before):
        return lambda: self.gone() or screen(self.app) != before

    def settle(self, before, what):
        """Waits for the input's result, answers its boxes and checks what was heard."""
        wait_for(f"the result of {what}", self.changed_from(before))
        while not self.gone() and (found := box(self.app)) is not None:
            before = self.answer_box(found, f"the box after {what}")
            wait_for(f"the result of answering after {what}", self.changed_from(before))
        if self.gone():
            self.hear_once(what)
            return
        after = screen(self.app)
        opened, revealed = news(before, after)
        self.speech.wait_heard(opened + revealed, what)
        self.hear_names(before, after, what)
        self.brought += opened + revealed
        self.hear_once(what)
        if TRACE:
            print(f"{what}: {self.speech.heard_since_input()!r}")
        if revealed:
            self.review(revealed, what)

    def hear_names(self, before, after, what):
        """A window that opens is heard by a name of its own, not by the
        caption every scene window shares with the main window."""
        known = [entry[0] for entry in before]
        for window, role, _ in after:
            if role != "frame" or window in known or has_menu_bar(window):
                continue
            if window.name == self.main_name:
                fail(f"{what}: the window opened is named {window.name!r}, as the main window is")
            self.speech.wait_heard([window.name], f"the name of the window opened by {what}")

    def review(self, texts, what):
        """Orca's flat review finds what was revealed: from the focused
        control's line (Keypad 8) line by line upwards (Keypad 7), then
        downwards (Keypad 9), for what came on screen below the focus."""
        self.speech.mark()
        wanted = [" ".join(text.split()) for text in texts]
        for review_key in ["KP_Up"] + ["KP_Home"] * 8 + ["KP_Prior"] * 12:
            said = self.speech.count()
            keys(review_key)
            deadline = time.time() + 3
            while self.speech.count() == said and time.time() < deadline:
                time.sleep(0.05)
            if all(text in self.speech.heard() for text in wanted):
                return
        fail(f"flat review after {what} did not reach {wanted}; it read: {self.speech.heard()!r}")

    def menu_bar(self, first):
        """Alt, pressed and let go, takes the focus to the menu bar. Qt
        now and then leaves the menu bar again at once, before Orca has
        said a word (its focus moves there and straight back); a player
        hears nothing and presses Alt again, and so does this. Alt is not
        pressed again while the menu bar has the focus (that would leave
        it): a busy Orca is given longer to say so."""
        for _ in range(3):
            self.speech.mark()
            keys("alt")
            try:
                self.speech.wait_heard([first], "the menu bar", seconds=3)
                return
            except SystemExit:
                if self.in_menu_bar():
                    self.speech.wait_heard([first], "the menu bar, which has the focus")
                    return
        fail(f"Alt never took the focus to the menu bar ({first!r})")

    def in_menu_bar(self):
        """Whether the focus is on the menu bar (Qt gives it to the bar itself)."""
        try:
            node = focused(self.app)
            return node is not None and "menu bar" in (node.getRoleName(), node.parent.getRoleName())
        except (GLib.Error, AttributeError):
            return False

    def step(self, command):
        verb, _, target = command.partition(" ")
        if verb == "type":
            self.answer = TRANSLATIONS.get(("Form12", target), target)
            return
        window, control = target.split(".", 1)
        name = caption(window, control)
        # Keys go to the active window: the one the window manager has
        # given the focus to, once it has.
        wait_for("a window with the focus", lambda: focused(self.app) is not None)
        before = screen(self.app)
        self.speech.mark_input()
        self.brought = []
        if verb == "click" and control.startswith("mnu"):
            self.menu_bar(caption(window, "mnuSoubor"))
            self.speech.mark()
            keys("Return")
            self.speech.wait_heard([name], "the menu")
        else:
            self.speech.mark()
            focus_on(self.app, name)
            if verb == "select":
                # An option is heard with the heading that names its group.
                self.speech.wait_heard([caption("Hlavni", "Label1(1)")], f"{name}'s group")
        self.speech.mark()
        keys("space" if verb == "select" else "Return")
        if verb == "select":
            wait_for(f"{name} selected",
                     lambda: focused(self.app).getState().contains(pyatspi.STATE_CHECKED))
            return
        self.settle(before, f"{name!r} ({target})")

    def play(self, script):
        for command in filter(None, (part.strip() for part in script.split(";"))):
            self.step(command)

    def finish(self, ends):
        if ends:
            try:
                self.game.wait(10)
            except subprocess.TimeoutExpired:
                fail("the game did not end after its losing choice")
        else:
            # Orca done with the game before it goes: a reader still busy
            # with the last input when the next game started said nothing
            # of that game's introduction but its button.
            self.speech.quiet()
            self.game.terminate()
            self.game.wait(10)
        self.speech.quiet()


speech = Speech()
# The pointer in the screen's far corner, off every window: the window
# manager focuses a window that appears under it, and gives the focus to the
# window under it when a focused window goes; the keys alone play here.
subprocess.run(["xdotool", "mousemove", "1279", "799"], check=True)
for road, parts in ROADS:
    script = "".join(ROAD_SCRIPTS.get(part, part) for part in parts)
    player = Player(speech)
    player.start()
    player.play(script)
    player.finish(ends=road.startswith("lost"))
    print(f"{LANGUAGE}: {road}: every text heard")
print(f"screen reader ok ({LANGUAGE})")
