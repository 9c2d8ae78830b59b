#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""brenloc-pad's options against its commands: every command applies every
option it accepts (its output, or the file it writes, changes) or refuses it
with status 2 and one line that starts with the option's name.

    option_table.py BRENLOC_PAD [ARGUMENTS BEFORE THE PROGRAM'S OWN...]
"""
import os
import subprocess
import sys
import tempfile

PAD = sys.argv[1:]
COMMANDS = ["design", "analyse", "table", "steps"]
BASE = {"design": ["design", "10"], "analyse": ["analyse", "39", "150"], "table": ["table", "10", "12", "1"],
        "steps": ["steps", "1", "2"]}
TS = ["--touchstone", "x.s2p"]
MC = ["--monte-carlo", "100"]

# (option, what it needs beside it, and for design, analyse, table and steps:
# A applied, R refused naming it, - shown by a row of its own below or by
# the option it needs being refused first).
TABLE = [
    (["--z0", "75"], [], "AAAA"),
    (["--series", "E96"], [], "ARAA"),
    (["--combine"], [], "ARAA"),
    (["--count", "3"], [], "ARRA"),
    (["--power", "20"], [], "AAAA"),
    (["--rating", "0.01"], ["--power", "30"], "AAAA"),
    (["--json"], [], "AAAA"),
    (["--csv"], [], "AAAA"),
    (["--spice"], [], "AARR"),
    (["--topology", "t"], [], "A-AA"),
    (["--zin", "75"], ["--topology", "t"], "A-AR"),
    (["--zout", "75"], ["--topology", "t"], "A-AR"),
    (["--balanced"], [], "A-AR"),
    (["--ways", "3"], ["--topology", "splitter"], "A-A-"),
    (["--freq", "2G"], ["--topology", "quarter-wave-series"], "A-A-"),
    (["--lumped"], ["--topology", "quarter-wave-series", "--freq", "2G"], "A-A-"),
    (["--min-loss"], ["--topology", "t", "--zin", "75"], "-RR-"),
    (["--match", "out"], ["--topology", "l-series-first"], "ARAR"),
    (["--tolerance", "2"], [], "AAAA"),
    (MC, [], "AAAR"),
    (["--seed", "5"], MC, "AAA-"),
    (["--distribution", "normal"], MC, "AAA-"),
    (["--rank-by", "worst-case"], [], "ARAR"),
    (TS, [], "AARR"),
    (["--touchstone-version", "2"], TS, "AA--"),
    (["--sweep", "1M", "1G", "3"], TS, "AA--"),
    (["--log"], TS, "AA--"),
    (["--parasitic", "0603"], TS, "AA--"),
    (["--summary"], [], "RRRA"),
    (["--criterion", "match"], [], "RRRA"),
]
# The cells above marked -: (without the option, with it, A or R).
CELLS = [
    (["analyse", "39", "150", "--topology", "l-series-first"], ["analyse", "39", "150", "--topology", "reflection-low"],
     "A"),
    (["analyse", "39", "150", "39", "--topology", "t"], ["analyse", "39", "150", "39", "--topology", "t", "--zin", "75"],
     "A"),
    (["analyse", "39", "150", "39", "--topology", "t"], ["analyse", "39", "150", "39", "--topology", "t", "--zout", "75"],
     "A"),
    (["analyse", "39", "150", "39", "--topology", "t"], ["analyse", "39", "150", "39", "--topology", "t", "--balanced"],
     "A"),
    (["analyse", "1", "2", "3", "--topology", "splitter"], ["analyse", "1", "2", "3", "--topology", "splitter", "--ways",
                                                            "3"], "A"),
    (["analyse", "10", "20", "50", "--topology", "quarter-wave-series"],
     ["analyse", "10", "20", "50", "--topology", "quarter-wave-series", "--freq", "2G"], "A"),
    (["analyse", "10", "20", "50", "--topology", "quarter-wave-series", "--freq", "2G"],
     ["analyse", "10", "20", "50", "--topology", "quarter-wave-series", "--freq", "2G", "--lumped"], "A"),
    (["analyse", "39", "150", *MC], ["analyse", "39", "150", *MC, "--series", "E96"], "A"),
    (["design", "6", "--topology", "t", "--zin", "75"], ["design", "--topology", "t", "--zin", "75", "--min-loss"], "A"),
    (None, ["steps", "1", "2", "--rating", "1"], "R"),
    (None, ["steps", "1", "2", "--count", "2", "--summary"], "R"),
    (None, ["steps", "1", "2", "--min-loss"], "R"),
    (None, ["steps", "1", "2", "--ways", "3"], "R"),
    (None, ["steps", "1", "2", "--freq", "2G"], "R"),
]

failures = []


def observed(args, folder):
    """Status, standard error and what the run gave: its output and its file."""
    path = os.path.join(folder, "x.s2p")
    if os.path.exists(path):
        os.remove(path)
    r = subprocess.run([*PAD, *args], capture_output=True, text=True, cwd=folder)
    written = open(path).read() if os.path.exists(path) else None
    return r.returncode, r.stderr, (r.stdout, written)


def check(without, with_option, option, outcome, folder):
    status, errors, given = observed(with_option, folder)
    if outcome == "R":
        lines = errors.splitlines()
        if status != 2 or len(lines) != 1 or not lines[0].startswith("brenloc-pad: " + option):
            failures.append(f"{with_option}: status {status}, {errors!r}; expected a refusal naming {option}")
        return
    base_status, base_errors, base = observed(without, folder)
    if base_status != 0 or status != 0:
        failures.append(f"{without} / {with_option}: status {base_status} / {status}, {base_errors!r} {errors!r}")
    elif given == base:
        failures.append(f"{with_option}: accepted and not applied: the same as {without}")


with tempfile.TemporaryDirectory() as folder:
    for option, needs, outcomes in TABLE:
        for command, outcome in zip(COMMANDS, outcomes):
            if outcome != "-":
                without = BASE[command] + needs
                check(without, without + option, option[0], outcome, folder)
    for without, with_option, outcome in CELLS:
        option = next(a for a in reversed(with_option) if a.startswith("--"))
        check(without, with_option, option, outcome, folder)

if failures:
    print("\n".join(failures))
    sys.exit(1)
print(f"PASS ({len(TABLE)} options by {len(COMMANDS)} commands)")
