#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Time and peak memory of brenloc-pad tables, each the median of REPEATS
runs taken in turn with a baseline run of `brenloc-pad --version` (the
program started and ended, nothing computed). Output goes to /dev/null.
Each run is started by GNU time (Debian package time), which reports the
program's own peak memory; a child of this script would carry the script's.
Prints a Markdown table.

    table_bench.py BRENLOC_PAD [REPEATS]
"""
import statistics
import subprocess
import sys
import tempfile
import time

PAD = sys.argv[1]
REPEATS = int(sys.argv[2]) if len(sys.argv) > 2 else 11

BASELINE = ["--version"]
CASES = [
    ("headline: 600 rows, E96, --combine", ["table", "0.1", "60", "0.1", "--series", "E96", "--combine"]),
    ("60 rows, E96, --combine", ["table", "0.1", "6", "0.1", "--series", "E96", "--combine"]),
    ("1199 rows, E96, --combine", ["table", "0.1", "60", "0.05", "--series", "E96", "--combine"]),
    ("2397 rows, E96, --combine", ["table", "0.1", "60", "0.025", "--series", "E96", "--combine"]),
    ("600 rows, E12, --combine", ["table", "0.1", "60", "0.1", "--series", "E12", "--combine"]),
    ("600 rows, E24, --combine", ["table", "0.1", "60", "0.1", "--series", "E24", "--combine"]),
    ("600 rows, E48, --combine", ["table", "0.1", "60", "0.1", "--series", "E48", "--combine"]),
    ("600 rows, E192, --combine", ["table", "0.1", "60", "0.1", "--series", "E192", "--combine"]),
    ("600 rows, E96, single values", ["table", "0.1", "60", "0.1", "--series", "E96"]),
]


def measure(args):
    """Wall time in ms and peak resident set in KiB of one run."""
    with tempfile.NamedTemporaryFile("r") as report:
        start = time.perf_counter()
        subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report.name, PAD, *args],
                       stdout=subprocess.DEVNULL, check=True)
        elapsed = (time.perf_counter() - start) * 1000
        return elapsed, int(report.read().split()[-1])


measure(BASELINE)  # one unmeasured start, to have the binary in the cache
print(f"| run ({REPEATS} times each, medians) | time | baseline time | ratio | peak memory | baseline memory |")
print("|---|---|---|---|---|---|")
for name, args in CASES:
    runs, baselines = [], []
    for _ in range(REPEATS):
        runs.append(measure(args))
        baselines.append(measure(BASELINE))
    t = statistics.median(r[0] for r in runs)
    tb = statistics.median(b[0] for b in baselines)
    m = statistics.median(r[1] for r in runs)
    mb = statistics.median(b[1] for b in baselines)
    print(f"| {name} | {t:.1f} ms | {tb:.1f} ms | {t / tb:.1f} | {m / 1024:.1f} MiB | {mb / 1024:.1f} MiB |")
