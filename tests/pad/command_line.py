#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""brenloc-pad from outside: every class of bad argument gives status 2, one
line naming the argument and no output; good commands parse back as JSON
and CSV, the aligned table lines up, and a comma-decimal locale changes
nothing.

    command_line.py BRENLOC_PAD
"""
import csv
import io
import json
import os
import subprocess
import sys

PAD = sys.argv[1]
failures = []


def run(args, env=None):
    return subprocess.run([PAD, *args], capture_output=True, text=True, env=env)


def expect(condition, message):
    if not condition:
        failures.append(message)


# (arguments, what the message must name)
BAD = [
    ([], "command"),
    (["draw", "6"], "draw"),
    (["design"], "missing operands"),
    (["design", "6", "7"], "too many operands"),
    (["design", "6dB"], "DB: '6dB'"),
    (["design", "6,5"], "DB: '6,5'"),
    (["design", ""], "DB: ''"),
    (["design", "nan"], "DB: 'nan'"),
    (["design", "inf"], "DB: 'inf'"),
    (["design", "0"], "DB: '0' is outside"),
    (["design", "-3"], "DB: '-3' is outside"),
    (["design", "3000.5"], "DB: '3000.5' is outside"),
    (["design", "6", "--z0", "0"], "--z0: '0' must be above zero"),
    (["design", "6", "--z0=-50"], "--z0: '-50' must be above zero"),
    (["design", "6", "--z0"], "--z0: needs a value"),
    (["design", "6", "--series", "E7"], "--series: unknown series 'E7'"),
    (["design", "6", "--power", "ten"], "--power: 'ten'"),
    (["design", "6", "--power", "10", "--rating", "0"], "--rating: '0' must be above zero"),
    (["design", "6", "--rating", "1"], "--rating: needs --power"),
    (["design", "6", "--combine=yes"], "--combine: takes no value"),
    (["design", "6", "--colour"], "--colour: unknown option"),
    (["analyse", "39"], "missing operands"),
    (["analyse", "0", "150"], "R1: '0' must be above zero"),
    (["analyse", "39", "-150"], "R2: '-150' must be above zero"),
    (["table", "1", "10"], "missing operands"),
    (["table", "10", "1", "1"], "TO: '1' is below FROM"),
    (["table", "1", "10", "0"], "STEP: '0' must be above zero"),
    (["table", "1", "3000", "0.001"], "STEP: '0.001' gives more than"),
    # Just short of 100000 whole steps, but TO lies on the grid to within
    # roundings: the row there would be the 100001st.
    (["table", "1", "1000.99999999999", "0.01"], "STEP: '0.01' gives more than 100000 rows"),
    (["table", "0", "10", "1"], "FROM: '0' is outside"),
]
for args, named in BAD:
    r = run(args)
    lines = r.stderr.splitlines()
    expect(r.returncode == 2, f"{args}: status {r.returncode}, expected 2")
    expect(r.stdout == "", f"{args}: printed {r.stdout!r}")
    expect(len(lines) == 1 and lines[0].startswith("brenloc-pad: ") and named in lines[0],
           f"{args}: message {r.stderr!r} does not name {named!r}")

for args in (["--help"], ["design", "6", "--help"], ["--version"]):
    r = run(args)
    expect(r.returncode == 0 and r.stdout and not r.stderr, f"{args}: status {r.returncode}, {r.stderr!r}")

# Design: the exact pair first, then standard pairs best first, with the
# power marks where the rating is exceeded.
r = run(["design", "6", "--z0", "75", "--series", "E24", "--power", "27", "--rating", "0.1", "--json"])
design = json.loads(r.stdout)
pairs = design["pairs"]
expect(design["z0_ohm"] == 75 and design["series"] == "E24", f"design summary {design}")
expect(pairs[0]["pair"] == "exact" and abs(pairs[0]["R1_ohm"] - 56.0278) < 1e-4, f"exact pair {pairs[0]}")
expect([(p["R1_ohm"], p["R2_ohm"]) for p in pairs[1:]] == [(56, 220), (56, 240), (51, 220), (62, 240), (51, 200)],
       f"ranking {[(p['R1_ohm'], p['R2_ohm']) for p in pairs[1:]]}")
for p in pairs:
    for key in ("P_R1_mW", "P_R2in_mW", "P_R2out_mW"):
        expect(p[key + "_over_rating"] == (p[key] > 100), f"{key} mark in {p}")
expect(pairs[0]["P_R1_mW"] > 100 and pairs[0]["P_R2out_mW"] < 100, "27 dBm marks some resistors, not all")

# Table: one row per step, the last one on TO, also in CSV.
table = json.loads(run(["table", "0.1", "1", "0.1", "--series", "E96", "--combine", "--json"]).stdout)
attenuations = [row["attenuation_dB"] for row in table["pads"]]
expect(attenuations == [round(0.1 * i, 1) for i in range(1, 11)], f"table attenuations {attenuations}")
rows = list(csv.DictReader(io.StringIO(run(["table", "0.1", "1", "0.1", "--series", "E96", "--combine", "--csv"]).stdout)))
expect([float(row["R1_ohm"]) for row in rows] == [row["R1_ohm"] for row in table["pads"]], "CSV and JSON tables differ")

# Analysis: the same figures in every format, under any locale.
german = dict(os.environ, LC_ALL="de_DE.UTF-8")
analysis = json.loads(run(["analyse", "39", "150", "--z0", "50", "--json"], german).stdout)
expect(abs(analysis["insertion_loss_dB"] - 6.1356) < 1e-4, f"analysis {analysis}")
row = next(csv.DictReader(io.StringIO(run(["analyse", "39", "150", "--csv"], german).stdout)))
expect(float(row["vswr"]) == analysis["vswr"], f"CSV analysis {row}")
aligned = run(["analyse", "39", "150"], german).stdout
expect("6.13565" in aligned and "6,1" not in aligned, f"aligned analysis {aligned!r}")

# The aligned table's number columns end where their headings end.
lines = run(["design", "6", "--combine"]).stdout.splitlines()
header = next(i for i, line in enumerate(lines) if line.startswith("pair "))
for heading in ("R1_ohm", "R2_ohm", "return_loss_dB"):
    end = lines[header].index(heading) + len(heading)
    for line in lines[header + 1:]:
        expect(line[end - 1].isdigit() and line[end] == " ", f"{heading} not aligned in {line!r}")

if failures:
    print("\n".join(failures), file=sys.stderr)
    sys.exit(1)
print(f"PASS ({len(BAD)} bad-argument cases)")
