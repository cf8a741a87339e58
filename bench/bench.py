#!/usr/bin/python3
"""Runs the benchmark programs as whole processes and prints one table.

    bench/bench.py BUILD_DIR [ROUNDS] [--startup-only]

Expects a display (bench.sh provides a virtual one). After a warm-up, the
programs run in alternating order, ROUNDS times each (15 by default); wall
time comes from the clock around each process, the peak memory from the
kernel's high-water mark of the finished process (wait4). Medians only.
The story's proof (tools/kvelbar2-prove) is timed the same way, three runs.
With --startup-only just the baseline and the game's start-up run: on a
compositor without an input seat the play-through cannot type its answers.
"""
import os
import statistics
import subprocess
import sys
import time

startup_only = "--startup-only" in sys.argv
build, *rest = [argument for argument in sys.argv[1:] if argument != "--startup-only"]
rounds = int(rest[0]) if rest else 15
measured = ("baseline", "startup") if startup_only else ("baseline", "startup", "playthrough")
programs = {name: os.path.join(build, "bench", f"bench-{name}") for name in measured}


def run(path):
    started = time.perf_counter()
    process = subprocess.Popen([path], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(process.pid, 0)
    seconds = time.perf_counter() - started
    errors = process.stderr.read().decode(errors="replace")
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{path} failed: {errors}")
    return seconds, usage.ru_maxrss  # kilobytes


for _ in range(3):
    for path in programs.values():
        run(path)

times = {name: [] for name in programs}
memory = {name: [] for name in programs}
names = list(programs)
for round_number in range(rounds):
    order = names[round_number % len(names):] + names[:round_number % len(names)]
    for name in order:
        seconds, kilobytes = run(programs[name])
        times[name].append(seconds * 1000)
        memory[name].append(kilobytes / 1024)

median = {name: statistics.median(times[name]) for name in names}
peak = {name: statistics.median(memory[name]) for name in names}


def row(measure, game, baseline, unit, goal):
    ratio = game / baseline
    verdict = "met" if ratio <= goal else "MISSED"
    print(f"| {measure} | {game:.1f} {unit} | {baseline:.1f} {unit} | {ratio:.2f} | at most {goal} | {verdict} |")
    return ratio <= goal


platform = os.environ.get("QT_QPA_PLATFORM", "Qt's default platform")
print(f"Medians of {rounds} alternating runs each on {platform}, after a warm-up of 3.\n")
print("| measure | game | baseline | ratio | goal | |")
print("|---|---|---|---|---|---|")
met = [row("start-up to the main window's first paint", median["startup"], median["baseline"], "ms", 1.3)]
if startup_only:
    sys.exit(0 if all(met) else 1)
met += [
    row("peak memory, both storylines won, all 15 windows", peak["playthrough"], peak["baseline"], "MiB", 1.5),
    row("whole play-through ÷ baseline start-up", median["playthrough"], median["baseline"], "ms", 2),
]
model = dict(line.split() for line in subprocess.run(
    [os.path.join(build, "bench", "bench-model")], capture_output=True, text=True, check=True).stdout.splitlines())
print(f"\nModel alone: {float(model['model_clicks_per_second']):,.0f} click actions per second; "
      f"explorer: {float(model['explorer_states_per_second']):,.0f} states and "
      f"{float(model['explorer_transitions_per_second']):,.0f} transitions per second.")
# The story's proof, both scopes, as a whole process: three runs, medians.
proof_runs = [run(os.path.join(build, "tools", "kvelbar2-prove")) for _ in range(3)]
proof_seconds = statistics.median(seconds for seconds, _ in proof_runs)
proof_mib = statistics.median(kilobytes for _, kilobytes in proof_runs) / 1024
proof_met = proof_seconds < 120 and proof_mib < 500
print(f"Proof of both scopes, every reachable state: {proof_seconds:.1f} s, peak memory "
      f"{proof_mib:.0f} MiB (goal: under 120 s and 500 MiB, {'met' if proof_met else 'MISSED'}).")
met.append(proof_met)
sys.exit(0 if all(met) else 1)
