#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Time and peak resident memory of brenloc-pad's standard-part searches:
the searches that once ran away, and a grid of every topology that takes
--combine, every series and impedance ratios from 1 to 10, at attenuations
from just above each pad's least loss up to 40 dB. Each run's peak memory is
its own, from getrusage (wait4 on the child); a run of `brenloc-pad
--version` (started and ended, nothing computed) is the baseline measured
in the same run. Prints Markdown tables: the named searches (medians of
REPEATS), the worst cell of each topology, and the grid's worst cell.

    search_bench.py BRENLOC_PAD [REPEATS]
"""
import json
import os
import statistics
import subprocess
import sys
import time

PAD = sys.argv[1]
REPEATS = int(sys.argv[2]) if len(sys.argv) > 2 else 3

NAMED = [
    "design 11.106 --topology pi --zin 101.6 --zout 348.8 --series E192 --count 3 --combine",
    "design 1.678 --topology t --z0 10.5 --series E96 --count 3 --combine",
    "design 5.8 --topology pi --zin 50 --zout 75 --combine --series E24 --count 1",
    "design 6 --topology pi --zin 50 --zout 75 --combine",
]
SERIES = ["E3", "E6", "E12", "E24", "E48", "E96", "E192"]
RATIOS = [1, 1.5, 3, 10]
ABOVE_LEAST = [0.05, 1.0]  # dB above the least loss
LOSSES = [10, 40, 100]


def run(args):
    """Wall time in s, peak resident set in MiB and exit status of one run."""
    start = time.perf_counter()
    child = subprocess.Popen([PAD, *args], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = time.perf_counter() - start
    return elapsed, usage.ru_maxrss / 1024, os.waitstatus_to_exitcode(status)


def topologies():
    """Each topology that --combine is offered for, and whether it takes --zin and --zout."""
    text = subprocess.run([PAD, "--help"], capture_output=True, text=True).stdout
    block = text.split("\n  --topology NAME", 1)[1].split("\n  --", 1)[0]
    found = []
    for name in (n.split()[0] for n in block.split(",")):
        probe = subprocess.run([PAD, "design", "40", "--topology", name, "--combine", "--series", "E3"],
                               capture_output=True, text=True)
        if probe.returncode == 0:
            help_text = subprocess.run([PAD, "--help", "--topology", name], capture_output=True, text=True).stdout
            found.append((name, "--zin and --zout" in help_text))
    return found


def least_loss(name, impedances):
    out = subprocess.run([PAD, "design", "40", "--topology", name, *impedances, "--series", "E3", "--count", "1",
                          "--json"], capture_output=True, text=True).stdout
    return json.loads(out).get("minimum_loss_dB", 0.0)  # the symmetric Pi reports none: 0


def median_run(args):
    runs = [run(args) for _ in range(REPEATS)]
    return statistics.median(r[0] for r in runs), statistics.median(r[1] for r in runs), runs[0][2]


run(["--version"])  # one unmeasured start, to have the binary in the cache
base_time, base_memory, _ = median_run(["--version"])
print(f"Baseline `brenloc-pad --version`: {base_time * 1000:.1f} ms, {base_memory:.1f} MiB\n")
print("| search (medians) | time | peak memory | status |")
print("|---|---|---|---|")
for command in NAMED:
    t, m, status = median_run(command.split())
    print(f"| `{command}` | {t:.2f} s | {m:.0f} MiB | {status} |")

cells = []
for name, unequal in topologies():
    for ratio in RATIOS if unequal else [1]:
        impedances = ["--zin", "50", "--zout", f"{50 * ratio:g}"] if unequal else ["--z0", "50"]
        least = least_loss(name, impedances)
        losses = [least + above for above in ABOVE_LEAST] + [a for a in LOSSES if a > least + 1]
        for series in SERIES:
            for loss in losses:
                args = ["design", f"{loss:.6g}", "--topology", name, *impedances, "--series", series, "--combine"]
                t, m, status = run(args)
                cells.append((t, m, status, name, " ".join(args)))

print(f"\nGrid: {len(cells)} cells (each run once); the worst of each topology by time")
print("\n| topology | cells | worst time | its command | peak memory (worst of the topology) | failures |")
print("|---|---|---|---|---|---|")
for name in dict.fromkeys(c[3] for c in cells):
    mine = [c for c in cells if c[3] == name]
    worst = max(mine, key=lambda c: c[0])
    failures = sum(1 for c in mine if c[2] != 0)
    print(f"| {name} | {len(mine)} | {worst[0]:.2f} s | `{worst[4]}` | {max(c[1] for c in mine):.0f} MiB | {failures} |")
slowest, largest = max(cells, key=lambda c: c[0]), max(cells, key=lambda c: c[1])
print(f"\nSlowest cell: `{slowest[4]}`, {slowest[0]:.2f} s, {slowest[1]:.0f} MiB")
print(f"Largest cell: `{largest[4]}`, {largest[0]:.2f} s, {largest[1]:.0f} MiB")
print(f"Median cell: {statistics.median(c[0] for c in cells):.3f} s, "
      f"{statistics.median(c[1] for c in cells):.1f} MiB")
