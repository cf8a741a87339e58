#!/usr/bin/python3
"""Runs the benchmark programs as whole processes and prints one table.

    bench/bench.py BUILD_DIR [ROUNDS] [--startup-only]

Expects a display (bench.sh provides a virtual one, under a window manager,
and names a second one without any in KVELBAR_BARE_DISPLAY and
KVELBAR_BARE_XAUTHORITY). After a warm-up, the programs run in alternating
order, ROUNDS times each (15 by default); wall time comes from the clock
around each process, the peak memory from the kernel's high-water mark of
the finished process (wait4). Medians, with the middle half of the runs
(first to third quartile) beside them as the spread. The baseline and the
play-through run on the display without a window manager too, for a row of
their own. The play-through says when each leg of its road ended and how
long it waited for the boxes its clicks ask for; their medians make a table
of where its time goes, with the window manager and without. The story's proof (tools/kvelbar2-prove) is timed the same way,
three runs. With --startup-only just the baseline and the game's start-up
run: on a compositor without an input seat the play-through cannot type its
answers. The table is printed and written into docs/performance.md, between
its markers, so that no figure there is copied by hand.
"""
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

startup_only = "--startup-only" in sys.argv
build, *rest = [argument for argument in sys.argv[1:] if argument != "--startup-only"]
rounds = int(rest[0]) if rest else 15
platform = os.environ.get("QT_QPA_PLATFORM", "Qt's default platform")
bare = {"DISPLAY": os.environ.get("KVELBAR_BARE_DISPLAY"), "XAUTHORITY": os.environ.get("KVELBAR_BARE_XAUTHORITY")}
# Each measured case: its program and what its environment changes.
cases = {name: (name, {}) for name in ("baseline", "startup", "playthrough")}
if startup_only:
    del cases["playthrough"]
elif bare["DISPLAY"]:
    cases["baseline, no window manager"] = ("baseline", bare)
    cases["playthrough, no window manager"] = ("playthrough", bare)
DOCUMENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "docs", "performance.md")
SECTION = f"desktop, {platform}"


def program(name):
    return os.path.join(build, "bench", f"bench-{name}")


def wait_for_window_manager(changes):
    """Until the window manager holds no window of the runs before: the next
    program starts on a quiet display, and the X server, which gives a new
    client the window numbers of one gone, never has the manager take a new
    window for an old one."""
    if platform != "xcb" or "DISPLAY" in (changes or {}):
        return
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        said = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST"], capture_output=True,
                              text=True, check=False).stdout
        if not said.partition("#")[2].strip():
            return
        time.sleep(0.01)
    sys.exit("the window manager still holds windows of an earlier run")


def run(path, changes=None):
    """Wall seconds, peak kilobytes and the "phase NAME MILLISECONDS" lines."""
    wait_for_window_manager(changes)
    # Into files, not pipes: a program never waits for its output to be read.
    with tempfile.TemporaryFile() as output, tempfile.TemporaryFile() as error_output:
        started = time.perf_counter()
        process = subprocess.Popen([path], stdout=output, stderr=error_output,
                                   env=dict(os.environ, **(changes or {})))
        # A program that never ends (a window never mapped) fails the run.
        watchdog = threading.Timer(120, process.kill)
        watchdog.start()
        _, status, usage = os.wait4(process.pid, 0)
        seconds = time.perf_counter() - started
        watchdog.cancel()
        output.seek(0)
        error_output.seek(0)
        said = output.read().decode(errors="replace")
        errors = error_output.read().decode(errors="replace")
    if os.waitstatus_to_exitcode(status) == -signal.SIGKILL:
        sys.exit(f"{path} did not end within two minutes")
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{path} failed: {errors}")
    phases = {words[1]: float(words[2]) for words in map(str.split, said.splitlines())
              if len(words) == 3 and words[0] == "phase"}
    return seconds, usage.ru_maxrss, phases


for _ in range(3):
    for name, changes in cases.values():
        run(program(name), changes)

times = {case: [] for case in cases}
memory = {case: [] for case in cases}
phases = {case: [] for case in cases}
names = list(cases)
for round_number in range(rounds):
    order = names[round_number % len(names):] + names[:round_number % len(names)]
    for case in order:
        name, changes = cases[case]
        seconds, kilobytes, said = run(program(name), changes)
        times[case].append(seconds * 1000)
        memory[case].append(kilobytes / 1024)
        phases[case].append(dict(said, whole=seconds * 1000))

median = {case: statistics.median(times[case]) for case in names}
peak = {case: statistics.median(memory[case]) for case in names}
lines = []
met = []


def say(line=""):
    print(line)
    lines.append(line)


def spread(values):
    """The first and the third quartile (of a single run, that run)."""
    if len(values) < 2:
        return values[0], values[0]
    quartiles = statistics.quantiles(values, n=4)
    return quartiles[0], quartiles[2]


def row(measure, game, baseline, unit, goal):
    """One measure of the game's case against the baseline's."""
    samples = memory if unit == "MiB" else times
    ratio = median[game] / median[baseline] if unit != "MiB" else peak[game] / peak[baseline]
    verdict = "met" if ratio <= goal else "MISSED"

    def cell(case):
        low, high = spread(samples[case])
        middle = peak[case] if unit == "MiB" else median[case]
        return f"{middle:.1f} {unit} ({low:.1f}–{high:.1f})"

    say(f"| {measure} | {cell(game)} | {cell(baseline)} | {ratio:.2f} | at most {goal} | {verdict} |")
    met.append(ratio <= goal)


# Each leg of the play-through's road, from the end of the one before: its
# name in the program's "phase" lines and as the table says it.
LEGS = [
    ("qt", "Qt: the application and its connection to the display; the game's style, icon and faces set"),
    ("introduction", "the main window built, shown, painted and activated; the introduction answered"),
    ("help-and-about", "the help and about windows and back"),
    ("easy", "the easy storyline, every one of its windows"),
    ("hard", "the hard storyline, its three answers typed"),
    ("end", "the main window, shown again with its evaluation frame, painted"),
]


def leg_rows(case_names):
    """Where the play-through's time goes, for the cases given (one column each)."""
    def column(case, measure):
        return statistics.median(measure(run_phases) for run_phases in phases[case])

    def leg(index):
        name, previous = LEGS[index][0], LEGS[index - 1][0] if index else None
        return lambda run_phases: run_phases[name] - (run_phases[previous] if previous else 0)

    measures = [("the process started, up to `main()`, and ended",
                 lambda run_phases: run_phases["whole"] - run_phases[LEGS[-1][0]])]
    measures += [(text, leg(index)) for index, (_, text) in enumerate(LEGS)]
    measures += [("of these legs, waiting for the boxes that clicks ask for, from the click to "
                  "the box on screen", lambda run_phases: run_phases["box-waits"]),
                 ("the whole play-through", lambda run_phases: run_phases["whole"])]
    for text, measure in measures:
        say(f"| {text} | " + " | ".join(f"{column(case, measure):.1f} ms" for case in case_names) + " |")


def write_section():
    begin, end = f"<!-- {SECTION}: begin -->", f"<!-- {SECTION}: end -->"
    with open(DOCUMENT, encoding="utf-8") as file:
        old = file.read()
    if begin not in old:
        sys.exit(f"docs/performance.md has no {begin} marker")
    new = old[:old.index(begin) + len(begin)] + "\n" + "\n".join(lines) + "\n" + old[old.index(end):]
    with open(DOCUMENT, "w", encoding="utf-8") as file:
        file.write(new)


manager = "" if startup_only else ", under a window manager (openbox)"
say(f"Medians of {rounds} alternating runs each on {platform}{manager}, after a warm-up of 3; "
    "in parentheses the middle half of the runs (first to third quartile).")
say()
say("| measure | game | baseline | ratio | goal | |")
say("|---|---|---|---|---|---|")
row("start-up to the main window's first paint", "startup", "baseline", "ms", 1.3)
if not startup_only:
    row("peak memory, both storylines won, all 15 windows", "playthrough", "baseline", "MiB", 1.5)
    row("whole play-through ÷ baseline start-up", "playthrough", "baseline", "ms", 2)
    if bare["DISPLAY"]:
        row("whole play-through ÷ baseline start-up, no window manager",
            "playthrough, no window manager", "baseline, no window manager", "ms", 2)
    columns = ["playthrough"] + (["playthrough, no window manager"] if bare["DISPLAY"] else [])
    say()
    say("Where the play-through's time goes, medians of the same runs, each leg from the end of "
        "the one before:")
    say()
    say("| leg | " + " | ".join("without a window manager" if "no window" in case
                               else "with the window manager" for case in columns) + " |")
    say("|---|" + "---|" * len(columns))
    leg_rows(columns)
    model = dict(line.split() for line in subprocess.run(
        [program("model")], capture_output=True, text=True, check=True).stdout.splitlines())
    say()
    say(f"Model alone: {float(model['model_clicks_per_second']):,.0f} click actions per second; "
        f"explorer: {float(model['explorer_states_per_second']):,.0f} states and "
        f"{float(model['explorer_transitions_per_second']):,.0f} transitions per second.")
    # The story's proof, both scopes, as a whole process: three runs, medians.
    proof_runs = [run(os.path.join(build, "tools", "kvelbar2-prove")) for _ in range(3)]
    proof_seconds = statistics.median(seconds for seconds, _, _ in proof_runs)
    proof_mib = statistics.median(kilobytes for _, kilobytes, _ in proof_runs) / 1024
    proof_met = proof_seconds < 120 and proof_mib < 500
    say(f"Proof of both scopes, every reachable state: {proof_seconds:.1f} s, peak memory "
        f"{proof_mib:.0f} MiB (goal: under 120 s and 500 MiB, {'met' if proof_met else 'MISSED'}).")
    met.append(proof_met)
write_section()
sys.exit(0 if all(met) else 1)
