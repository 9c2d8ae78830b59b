#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Wall time of brenloc-pad steps and of its tolerance options from outside,
each the median of REPEATS runs taken in turn with a baseline run of
`brenloc-pad --version` (the program started and ended, nothing computed).
Output goes to /dev/null. Prints a Markdown table.

    steps_bench.py BRENLOC_PAD [REPEATS]
"""
import statistics
import subprocess
import sys
import time

PAD = sys.argv[1]
REPEATS = int(sys.argv[2]) if len(sys.argv) > 2 else 11

BASELINE = ["--version"]
CASES = [
    ("steps 0.5 1 2 4 8 16, E96, pi", ["steps", "0.5", "1", "2", "4", "8", "16", "--series", "E96"]),
    ("the same, t", ["steps", "0.5", "1", "2", "4", "8", "16", "--series", "E96", "--topology", "t"]),
    ("the same, pi, --json", ["steps", "0.5", "1", "2", "4", "8", "16", "--series", "E96", "--json"]),
    ("eight stages 0.25 to 32, E96, pi", ["steps", "0.25", "0.5", "1", "2", "4", "8", "16", "32", "--series", "E96"]),
    ("design 10 --tolerance 5 --monte-carlo 10000", ["design", "10", "--tolerance", "5", "--monte-carlo", "10000"]),
    ("design 10 --rank-by worst-case --combine", ["design", "10", "--rank-by", "worst-case", "--combine"]),
]


def measure(args):
    start = time.perf_counter()
    subprocess.run([PAD, *args], stdout=subprocess.DEVNULL, check=True)
    return (time.perf_counter() - start) * 1000.0


print("| command | median | ratio to baseline |")
print("|---|---|---|")
for name, args in CASES:
    times, baselines = [], []
    for _ in range(REPEATS):
        times.append(measure(args))
        baselines.append(measure(BASELINE))
    median, baseline = statistics.median(times), statistics.median(baselines)
    print(f"| `{name}` | {median:.1f} ms | {median / baseline:.1f} |")
print(f"| baseline, `--version` | {statistics.median(baselines):.1f} ms | 1 |")
