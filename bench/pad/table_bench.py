#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Time and peak memory of brenloc-pad designs and tables, each the median of
REPEATS runs taken in turn with a baseline run of `brenloc-pad --version`
(the program started and ended, nothing computed). Output goes to
/dev/null. Each run is started by GNU time (Debian package time), which
reports the program's own peak memory; a child of this script would carry
the script's. Prints a Markdown table; the time per row leaves out the
baseline's time. With a second program (an earlier build), runs each case of
it in turn too, for the ratio of the two.

    table_bench.py BRENLOC_PAD [REPEATS] [EARLIER_BRENLOC_PAD]
"""
import statistics
import subprocess
import sys
import tempfile
import time

PAD = sys.argv[1]
REPEATS = int(sys.argv[2]) if len(sys.argv) > 2 else 5
EARLIER = sys.argv[3] if len(sys.argv) > 3 else None

BASELINE = ["--version"]
E192 = ["--series", "E192", "--combine"]
# (name, arguments, rows or None for a design)
CASES = [
    ("design 6 dB, E192, --combine", ["design", "6", *E192], None),
    ("design 44.1 dB in 4787.1 ohms, E192, --combine", ["design", "44.1", "--z0", "4787.1", *E192], None),
    ("design 6 dB, E192, --combine, --count 50", ["design", "6", *E192, "--count", "50"], None),
]
for fmt in ([], ["--json"], ["--csv"]):
    name = fmt[0] if fmt else "aligned"
    CASES.append((f"table 0.1 100 0.1, E192, --combine, {name}", ["table", "0.1", "100", "0.1", *E192, *fmt], 1000))
    CASES.append((f"table 0.001 100 0.001, E192, --combine, {name}", ["table", "0.001", "100", "0.001", *E192, *fmt],
                  100000))
CASES += [
    ("table 0.01 1000 0.01, E192, --combine, --power 20 --rating 0.25, --json",
     ["table", "0.01", "1000", "0.01", *E192, "--power", "20", "--rating", "0.25", "--json"], 100000),
    ("table 0.01 1000 0.01, E192, --combine, --power 20, aligned",
     ["table", "0.01", "1000", "0.01", *E192, "--power", "20"], 100000),
    ("table 0.01 1000 0.01 (E24)", ["table", "0.01", "1000", "0.01"], 100000),
]


def measure(program, args):
    """Wall time in ms and peak resident set in KiB of one run."""
    with tempfile.NamedTemporaryFile("r") as report:
        start = time.perf_counter()
        subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report.name, program, *args],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        elapsed = (time.perf_counter() - start) * 1000
        return elapsed, int(report.read().split()[-1])


measure(PAD, BASELINE)  # one unmeasured start, to have the binary in the cache
heading = "| run (medians) | time | per row | baseline | peak memory | baseline memory |"
rule = "|---|---|---|---|---|---|"
if EARLIER:
    heading += " earlier build | earlier per row | earlier memory | time ratio to earlier |"
    rule += "---|---|---|---|"
print(heading)
print(rule)
for name, args, rows in CASES:
    runs, baselines, earlier = [], [], []
    for _ in range(REPEATS):
        runs.append(measure(PAD, args))
        baselines.append(measure(PAD, BASELINE))
        if EARLIER and "--count" not in args:  # an option the earlier build lacks
            earlier.append(measure(EARLIER, args))
    t = statistics.median(r[0] for r in runs)
    tb = statistics.median(b[0] for b in baselines)
    m = statistics.median(r[1] for r in runs)
    mb = statistics.median(b[1] for b in baselines)
    per_row = f"{(t - tb) * 1000 / rows:.1f} µs" if rows else "–"
    line = f"| {name} | {t:.1f} ms | {per_row} | {tb:.1f} ms | {m / 1024:.1f} MiB | {mb / 1024:.1f} MiB |"
    if EARLIER and not earlier:
        line += " – | – | – | – |"
    elif EARLIER:
        te = statistics.median(e[0] for e in earlier)
        me = statistics.median(e[1] for e in earlier)
        earlier_row = f"{(te - tb) * 1000 / rows:.1f} µs" if rows else "–"
        line += f" {te:.1f} ms | {earlier_row} | {me / 1024:.1f} MiB | {t / te:.2f} |"
    print(line, flush=True)
