#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""brenloc-pad's topologies from outside: what a topology cannot take is
refused with status 2 in one line naming it; every topology designs,
analyses and tabulates with one key scheme, its parts by the diagram's
names; --help --topology NAME draws them; --min-loss designs the pad of
the least loss.

    topology_command_line.py BRENLOC_PAD [ARGUMENTS BEFORE THE PROGRAM'S OWN...]
"""
import csv
import io
import json
import math
import subprocess
import sys

PAD = sys.argv[1:]
failures = []


def run(*args):
    return subprocess.run([*PAD, *args], capture_output=True, text=True)


def expect(condition, message):
    if not condition:
        failures.append(message)


# (arguments, what the one line must say)
REFUSED = [
    (["design", "4", "--topology", "t", "--zin", "50", "--zout", "75"], 
     "DB: '4' is below the minimum loss of 5.71948 dB of --topology t from 50 to 75 ohms; --min-loss"),
    (["design", "9", "--topology", "splitter", "--ways", "3"], "minimum loss of 9.54243 dB of --topology splitter --ways 3"),
    (["design", "1", "--topology", "series", "--zin", "50", "--zout", "200"], "minimum loss of 1.9382 dB"),
    (["design", "6.0205", "--topology", "splitter"], "'6.0205' is below the minimum loss of 6.0206 dB"),
    (["design", "6.0205999", "--topology", "splitter"], "'6.0205999' is below the minimum loss of 6.02059991 dB"),
    (["table", "1", "10", "1", "--topology", "pi", "--zin", "50", "--zout", "75"], "FROM: '1' is below the minimum"),
    (["design", "6", "--topology", "t", "--ways", "3"], "--ways: --topology t"),
    (["design", "6", "--topology", "splitter", "--ways", "1"], "--ways: '1' must be a whole number from 2 to 26"),
    (["design", "6", "--topology", "splitter", "--ways", "27"], "--ways: '27'"),
    (["design", "6", "--freq", "1e9"], "--freq: --topology pi has no lines"),
    (["design", "6", "--topology", "reflection-low", "--freq", "0"], "--freq: '0' must be more than 0 Hz"),
    (["design", "6", "--topology", "shunt", "--balanced"], "--topology shunt has no balanced form"),
    (["design", "6", "--topology", "bridged-t", "--zin", "50", "--zout", "75"], "works in one impedance"),
    (["design", "6", "--topology", "quarter-wave-shunt", "--lumped"], "--lumped: needs --freq"),
    (["design", "6", "--topology", "t", "--lumped"], "--lumped:"),
    (["design", "6", "--topology", "ring"], "--topology: 'ring' is no topology (pi, t, bridged-t"),
    (["analyse", "1", "2", "--topology", "t", "--min-loss"], "--min-loss: only design takes it"),
    (["design", "--min-loss", "--topology", "t"], "--min-loss: --topology t between 50 and 50 ohms"),
    (["design", "--min-loss", "--topology", "bridged-t"], "--min-loss:"),
    (["table", "1", "2", "1", "--topology", "t", "--spice"], "--spice: writes the netlist of one pad"),
    (["design", "6", "--spice", "--json"], "--spice: writes a netlist, not JSON or CSV"),
    (["analyse", "1", "2", "--topology", "bridged-t"], "missing operands: analyse takes R1 R2 R3 R4"),
    (["analyse", "1", "2", "--topology", "quarter-wave-series"], "analyse takes R1 R2 ZL"),
    (["analyse", "1", "2", "3", "--topology", "series"], "too many operands: analyse takes R1"),
    (["--help", "--topology", "ring"], "--topology: 'ring' is no topology"),
    (["design", "10", "--topology", "bridged-t", "--combine"], "--combine: --topology bridged-t has four positions"),
    (["design", "--min-loss", "--topology", "l-series-first", "--zin", "50", "--zout", "75"],
     "--min-loss: an L pad matched both ways has its series arm toward the higher impedance, here the output: "
     "take l-shunt-first"),
    (["design", "3", "--topology", "l-series-first", "--zin", "50", "--zout", "75"], "; an L pad matched both ways"),
    (["design", "6", "--topology", "t", "--match", "out"], "--match: --topology t has no side to choose"),
    (["design", "6", "--topology", "l-shunt-first", "--match", "both"], "--match: 'both' is neither in nor out"),
    (["design", "600", "--topology", "t"], "DB: '600' is beyond 500 dB, the deepest loss a t pad is designed for"),
    (["design", "151", "--topology", "reflection-high"], "DB: '151' is beyond 150 dB"),
    (["design", "201", "--topology", "t", "--balanced"], "DB: '201' is beyond 200 dB"),
    (["table", "100", "1000", "200", "--topology", "pi", "--zin", "50", "--zout", "75"], "TO: '1000' is beyond 500 dB"),
    (["design", "1e-7", "--topology", "t"], "DB: '1e-7' is below 1e-06 dB, the least loss a t pad is designed for"),
]
for args, words in REFUSED:
    r = run(*args)
    lines = r.stderr.splitlines()
    expect(r.returncode == 2 and r.stdout == "" and len(lines) == 1 and words in r.stderr,
           "%s: status %d, stdout %r, stderr %r; expected one line with %r" % (args, r.returncode, r.stdout, r.stderr, words))

# Every topology in each of its forms: (options, attenuation, its positions, its loads).
FORMS = [
    (["--topology", "pi", "--zin", "50", "--zout", "75"], 10, ["R1", "R2", "R3"], 1),
    (["--topology", "pi", "--balanced"], 10, ["R1a", "R2", "R3"], 1),
    (["--topology", "t"], 10, ["R1", "R2", "R3"], 1),
    (["--topology", "t", "--zin", "600", "--zout", "50", "--balanced"], 20, ["R1a", "R2", "R3a"], 1),
    (["--topology", "bridged-t"], 10, ["R1", "R2", "R3", "R4"], 1),
    (["--topology", "l-series-first"], 10, ["R1", "R2"], 1),
    (["--topology", "l-shunt-first"], 10, ["R1", "R2"], 1),
    (["--topology", "series", "--zin", "50", "--zout", "75"], 10, ["R1"], 1),
    (["--topology", "shunt"], 10, ["R1"], 1),
    (["--topology", "splitter", "--ways", "3"], 10, ["R1", "R2", "R3"], 3),
    (["--topology", "reflection-low"], 10, ["R1", "R2"], 1),
    (["--topology", "reflection-high"], 10, ["R1", "R2"], 1),
    (["--topology", "quarter-wave-series"], 10, ["R1", "R2"], 1),
    (["--topology", "quarter-wave-shunt", "--freq", "1e8", "--lumped"], 10, ["R1", "R2"], 1),
]
for options, A, positions, loads in FORMS:
    where = " ".join(options)
    r = run("design", str(A), *options, "--json", "--power", "20")
    expect(r.returncode == 0, "%s: design failed: %s" % (where, r.stderr))
    if r.returncode != 0:
        continue
    d = json.loads(r.stdout)
    exact = d["exact"]
    expect([k[:-4] for k in exact if k.endswith("_ohm")] == positions, "%s: exact parts %s" % (where, list(exact)))
    expect(exact["insertion_loss_dB"] == A, "%s: the exact pad's loss is %r" % (where, exact["insertion_loss_dB"]))
    expect(len(d["sets"]) == 5, "%s: %d sets" % (where, len(d["sets"])))
    for s in d["sets"]:
        for p in positions:
            expect(isinstance(s[p + "_parts"], str) and s[p + "_ohm"] > 0, "%s: set %s lacks %s" % (where, s, p))
        expect(abs(s["loss_error_dB"] - (s["insertion_loss_dB"] - A)) < 1e-9, "%s: error of %s" % (where, s))
    # Each port is held to the exact design's reflection (none where it
    # matches); these sets' reflections lie on its side of 0, so the
    # magnitudes' difference is the distance.
    def reflection(figures, port):
        return 10 ** (-figures["return_loss_%s_dB" % port] / 20)
    scores = [math.hypot((s["insertion_loss_dB"] - A) * math.log(10) / 20,
                         reflection(s, "in") - reflection(exact, "in"),
                         reflection(s, "out") - reflection(exact, "out")) for s in d["sets"]]
    expect(scores == sorted(scores), "%s: sets out of rank: %s" % (where, scores))
    load_keys = ["P_load_mW"] if loads == 1 else ["P_load%d_mW" % k for k in range(1, loads + 1)]
    for key in load_keys:
        expect(abs(exact[key] / (100 * 10 ** (-A / 10)) - 1) < 1e-9, "%s: %s is %r" % (where, key, exact.get(key)))

    # The same through analyse, with the exact values as the given parts.
    given = ["%.17g" % exact[p + "_ohm"] for p in positions]
    if "TL1_ohm" in d:
        given.append("%.17g" % d["TL1_ohm"])
    if "L1_H" in d:
        given.append("%.17g" % (2 * math.pi * d["frequency_Hz"] * d["L1_H"]))
    r = run("analyse", *given, *options, "--json")
    expect(r.returncode == 0 and abs(json.loads(r.stdout)["insertion_loss_dB"] - A) < 1e-9,
           "%s: analyse of the exact parts: %s %s" % (where, r.stdout, r.stderr))

    # CSV: every line has the header's cells, the exact pad's too.
    r = run("design", str(A), *options, "--csv", "--power", "20")
    lines = list(csv.reader(io.StringIO(r.stdout)))
    expect(r.returncode == 0 and len(lines) == 7 and all(len(line) == len(lines[0]) for line in lines)
           and lines[1][lines[0].index("set")] == "exact",
           "%s: design CSV %s" % (where, r.stdout[:300]))

    r = run("table", str(A), str(A + 2), "1", *options, "--csv")
    rows = list(csv.DictReader(io.StringIO(r.stdout)))
    expect(r.returncode == 0 and [float(row["attenuation_dB"]) for row in rows] == [A, A + 1, A + 2],
           "%s: table rows %s %s" % (where, rows, r.stderr))

    r = run("design", str(A), *options, "--spice")
    expect(r.returncode == 0 and r.stdout.startswith("* brenloc-pad: ") and ".subckt pad in out" in r.stdout
           and all(("\n%s" % p) in r.stdout for p in positions),
           "%s: netlist %r" % (where, r.stdout))

# The aligned report's notes give a quarter-wave pad's line, or its L and C,
# with the prefix of their size, as the JSON's figures are.
for options, notes in [
    (["--topology", "quarter-wave-series", "--freq", "2.4e9", "--lumped"],
     [("L1 is %s nH at 2.4 GHz.", "L1_H", 1e9), ("C1 is %s pF at 2.4 GHz.", "C1_F", 1e12)]),
    (["--topology", "quarter-wave-shunt", "--freq", "10e6"], [("TL1 is a line of %s ohms, a quarter wave at 10 MHz.",
                                                                "TL1_ohm", 1)]),
]:
    text = run("design", "6", *options).stdout
    figures = json.loads(run("design", "6", *options, "--json").stdout)
    for note, key, scale in notes:
        expected = note % ("%.6g" % (figures[key] * scale))
        expect(expected in text.splitlines(), "%s: no note %r in %r" % (" ".join(options), expected, text[-300:]))

for info in ["pi", "t", "bridged-t", "splitter", "reflection-low", "quarter-wave-shunt"]:
    r = run("--help", "--topology", info)
    expect(r.returncode == 0 and "[R1]" in r.stdout and r.stdout.startswith("--topology " + info + ":"),
           "--help --topology %s: %r" % (info, r.stdout))

# The minimum-loss pads: the loss is the minimum, both ports matched, and
# the arm that opens (a Pi's shunt on the high side) shows no value.
r = run("design", "--min-loss", "--topology", "pi", "--zin", "300", "--zout", "50", "--json")
d = json.loads(r.stdout)
expect(abs(d["attenuation_dB"] - 20 * math.log10(math.sqrt(6) + math.sqrt(5))) < 1e-12 and d["minimum_loss_design"],
       "pi minimum loss: %s" % r.stdout)
expect(d["exact"]["R2_ohm"] == 1e999 and all(s["R2_parts"] == "open" for s in d["sets"]), "pi minimum loss arms")

for failure in failures:
    print(failure)
print("%d failures" % len(failures))
sys.exit(1 if failures else 0)
