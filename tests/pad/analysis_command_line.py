#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""brenloc-pad's tolerance, Touchstone and step-attenuator options from
outside, against the test's own arithmetic: worst-case ranges against a
dense grid, Monte Carlo percentiles against a million-sample reference
within sampling error, a Touchstone file against the printed pad, and the
steps' worst case against trying every choice of the two best sets per stage.

    analysis_command_line.py [EMULATOR] BRENLOC_PAD
"""
import bisect
import csv
import io
import itertools
import json
import math
import os
import random
import subprocess
import sys
import tempfile

PAD = sys.argv[1:]  # the program, after the emulator that runs it if any
failures = []


def run(args):
    return subprocess.run([*PAD, *args], capture_output=True, text=True)


def program_path(path):
    """A file's name as the program sees it: under Wine, on its Z: drive."""
    return "Z:" + path.replace("/", "\\") if len(PAD) > 1 else path


def expect(condition, message):
    if not condition:
        failures.append(message)


def loss(ratio):
    return math.inf if ratio == 0 else -20.0 * math.log10(ratio)


def pi_s(R1, R2a, R2b, z0):
    """S21, S11 and S22 of a Pi pad from its chain matrix."""
    Y1, Y2 = 1.0 / R2a, 1.0 / R2b
    A, B, C, D = 1.0 + R1 * Y2, R1, Y1 + Y2 + R1 * Y1 * Y2, 1.0 + R1 * Y1
    den = A + B / z0 + C * z0 + D
    return 2.0 / den, (A + B / z0 - C * z0 - D) / den, (-A + B / z0 - C * z0 + D) / den


# Bad arguments: status 2, one line naming the option.
BAD = [
    (["design", "6", "--tolerance", "0"], "--tolerance: '0'"),
    (["design", "6", "--tolerance", "100"], "--tolerance: '100'"),
    (["design", "6", "--monte-carlo", "0"], "--monte-carlo: '0'"),
    (["design", "6", "--monte-carlo", "1.5"], "--monte-carlo: '1.5'"),
    (["design", "6", "--seed", "-1", "--monte-carlo", "10"], "--seed: '-1'"),
    (["design", "6", "--seed", "4"], "--seed: needs --monte-carlo"),
    (["design", "6", "--distribution", "normal"], "--distribution: needs --monte-carlo"),
    (["design", "6", "--monte-carlo", "9", "--distribution", "cauchy"], "--distribution: 'cauchy'"),
    (["design", "6", "--rank-by", "luck"], "--rank-by: 'luck'"),
    (["analyse", "39", "150", "--rank-by", "worst-case"], "--rank-by: ranks the pairs"),
    (["table", "1", "2", "1", "--touchstone", "x.s2p"], "--touchstone: writes a design"),
    (["design", "6", "--sweep", "1", "2", "3"], "--sweep: needs --touchstone"),
    (["design", "6", "--touchstone", "x.s2p", "--sweep", "1G", "2"], "--sweep: needs 3 values"),
    (["design", "6", "--touchstone", "x.s2p", "--sweep", "2G", "1G", "3"], "--sweep: STOP '1G' is below START"),
    (["design", "6", "--touchstone", "x.s2p", "--sweep", "1", "2", "0"], "--sweep POINTS: '0'"),
    (["design", "6", "--touchstone", "x.s2p", "--sweep", "-1", "2", "3"], "--sweep START: '-1'"),
    (["design", "6", "--touchstone", "x.s2p", "--sweep", "0", "1G", "3", "--log"], "--log: needs a START"),
    (["design", "6", "--touchstone", "x.s2p", "--parasitic", "0404"], "--parasitic: '0404'"),
    (["design", "6", "--parasitic", "0402"], "--parasitic: needs --touchstone or --spice"),
    (["design", "6", "--log=yes"], "--log: takes no value"),
    (["steps"], "steps: takes 1 to 12"),
    (["steps", *["1"] * 13], "steps: takes 1 to 12"),
    (["steps", "1", "0"], "DB: '0'"),
    (["steps", "1", "--topology", "bridged-t"], "--topology: steps are pi or t"),
    (["steps", "1", "--zin", "50", "--zout", "75"], "--zin: steps work in one impedance"),
    (["design", "10", "--topology", "quarter-wave-shunt", "--tolerance", "5"], "--tolerance: --topology quarter"),
    (["design", "10", "--topology", "t", "--rank-by", "worst-case"], "--rank-by: worst-case ranking is for"),
    (["design", "20", "--topology", "splitter", "--ways", "8", "--tolerance", "5"], "--tolerance: a splitter of up"),
    (["steps", "1", "--monte-carlo", "50"], "--monte-carlo: steps take --tolerance"),
    (["steps", "1", "--criterion", "luck"], "--criterion: 'luck' is neither loss nor match"),
    (["design", "6", "--criterion", "match"], "--criterion: for steps only"),
    (["analyse", "36", "150", "160", "1", "--topology", "pi", "--zin", "50", "--zout", "75"],
     "too many operands: analyse takes R1 R2 or R1 R2 R3"),
    # The minimum lies 4e-8 dB above 10 dB: the message shows the digits that tell them apart.
    (["design", "10", "--topology", "pi", "--zin", "50", "--zout", "151.2500011397797"],
     "'10' is below the minimum loss of 10.00000004 dB"),
    (["design", "6", "--summary"], "--summary: for steps only"),
    (["design", "6", "--touchstone", "x.s2p", "--sweep", "1G", "1G", "3"], "--sweep: START and STOP are both 1 GHz"),
    (["design", "6", "--touchstone", "x.s2p", "--sweep", "1G", "1.1T", "3"], "--sweep STOP: '1.1T'"),
    (["design", "6", "--touchstone", "x.s2p", "--touchstone-version", "3"], "--touchstone-version: '3'"),
    (["design", "6", "--touchstone-version", "2"], "--touchstone-version: needs --touchstone"),
    (["steps", "1e-9"], "steps: the 1e-09 dB stage's shunt of 868.589G ohms lies beyond the E24 values, 0.1 to 910M"),
]
for args, named in BAD:
    r = run(args)
    expect(r.returncode == 2, f"{args}: status {r.returncode}")
    expect(r.stdout == "", f"{args}: printed {r.stdout!r}")
    lines = r.stderr.splitlines()
    expect(len(lines) == 1 and named in lines[0], f"{args}: message {r.stderr!r}, wanted {named!r}")


# Worst case and Monte Carlo of `design 10 --series E24 --tolerance 5`.
def grid_ranges(R1, R2, z0, t, steps=10):
    values = lambda R: [R * (1 - t + 2 * t * i / steps) for i in range(steps + 1)]
    s = [pi_s(a, b, c, z0) for a in values(R1) for b in values(R2) for c in values(R2)]
    ranges = []
    for k in range(3):
        lo, hi = min(x[k] for x in s), max(x[k] for x in s)
        best = 0.0 if lo < 0 < hi else min(abs(lo), abs(hi))
        ranges.append((loss(max(abs(lo), abs(hi))), loss(best)))
    return ranges


def quantile(sorted_values, p):
    return sorted_values[min(len(sorted_values) - 1, max(0, int(p * (len(sorted_values) - 1))))]


def reference_samples(R1, R2, z0, t, n, normal):
    rng = random.Random(20261224)
    def cut_gauss():  # the normal spread is cut at the tolerance
        while True:
            d = rng.gauss(0.0, t / 3.0)
            if abs(d) <= t:
                return d
    draw = cut_gauss if normal else (lambda: rng.uniform(-t, t))
    figures = ([], [], [])
    for _ in range(n):
        s = pi_s(R1 * (1 + draw()), R2 * (1 + draw()), R2 * (1 + draw()), z0)
        for k in range(3):
            figures[k].append(loss(abs(s[k])))
    return [sorted(f) for f in figures]


E24 = [100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300, 330, 360, 390, 430, 470, 510, 560, 620, 680, 750,
       820, 910]
SAMPLES = 10000
for normal, reference_size in ((False, 1000000), (True, 200000)):
    args = ["design", "10", "--series", "E24", "--tolerance", "5", "--monte-carlo", str(SAMPLES), "--seed", "1"]
    args += ["--distribution", "normal"] if normal else []
    r = run(args + ["--json"])
    expect(r.returncode == 0, f"{args}: status {r.returncode}: {r.stderr}")
    design = json.loads(r.stdout)
    expect(design["tolerance_pct"] == 5 and design["monte_carlo_samples"] == SAMPLES and design["seed"] == 1,
           f"{args}: summary {design}")
    rows = [design["exact"]] + design["pairs"]
    expect(len(rows) == 6, f"{args}: {len(rows)} rows")
    for row in rows:
        ranges = grid_ranges(row["R1_ohm"], row["R2_ohm"], 50.0, 0.05)
        for (low, high), key in zip(ranges, ("il", "rl_in", "rl_out")):
            got_low = row[key + "_min_dB"]
            got_high = row[key + "_max_dB"]
            expect(abs(got_low - low) < 1e-9, f"{row.get('pair')} {key} least {got_low} against the grid's {low}")
            if math.isinf(high):
                expect(math.isinf(got_high), f"{row.get('pair')} {key} best {got_high}: the grid holds a match")
            else:
                expect(abs(got_high - high) < 1e-9 or got_high > high, f"{row.get('pair')} {key} best {got_high} < {high}")
    # The best pair against a reference of many more samples: a p-quantile
    # of N samples has a rank within 4.5 binomial deviations of p N.
    pair = design["pairs"][0]
    reference = reference_samples(pair["R1_ohm"], pair["R2_ohm"], 50.0, 0.05, reference_size, normal)
    for k, key in enumerate(("il", "rl_in", "rl_out")):
        for p, suffix in ((0.01, "_p1_dB"), (0.5, "_p50_dB"), (0.99, "_p99_dB")):
            band = 4.5 * math.sqrt(p * (1 - p) / SAMPLES)
            value = pair[key + suffix]
            low, high = quantile(reference[k], p - band), quantile(reference[k], p + band)
            expect(low <= value <= high, f"{'normal' if normal else 'uniform'} {key}{suffix} = {value}, "
                                         f"reference {low} to {high}")

# The same seed repeats the figures; another draws others; CSV carries them too.
first = run(["design", "10", "--monte-carlo", "500", "--seed", "7", "--csv"]).stdout
again = run(["design", "10", "--monte-carlo", "500", "--seed", "7", "--csv"]).stdout
other = run(["design", "10", "--monte-carlo", "500", "--seed", "8", "--csv"]).stdout
expect(first == again and first != other, "a seed does not repeat its figures, or another seed gives the same")
rows = list(csv.DictReader(io.StringIO(first)))
expect(len(rows) == 6 and all(row["il_p50_dB"] and row["rl_out_max_dB"] for row in rows), f"CSV rows {rows[:1]}")

# Ranking by worst case: the ranked scores rise, and the best single pair's
# worst case is that of some printed nominal pair.
def worst_case_score(R1, R2, A, t):
    (il_low, il_high), (rl_low, _), _ = grid_ranges(R1, R2, 50.0, t, steps=1)
    return math.hypot(max(abs(il_low - A), abs(il_high - A)) * math.log(10) / 20, 10 ** (-rl_low / 20))


for args in (["design", "10"], ["design", "10", "--series", "E6", "--tolerance", "1"]):
    ranked = json.loads(run(args + ["--rank-by", "worst-case", "--json"]).stdout)
    t = ranked["tolerance_pct"] / 100
    expect(ranked["rank_by"] == "worst-case" and ranked["ranking_exact"] is True, f"{args} summary {ranked}")
    scores = [row["worst_case_score"] for row in ranked["pairs"]]
    expect(scores == sorted(scores), f"{args}: worst-case scores {scores} do not rise")
    for row in [ranked["exact"]] + ranked["pairs"]:
        expected = worst_case_score(row["R1_ohm"], row["R2_ohm"], 10.0, t)
        expect(abs(row["worst_case_score"] - expected) < 1e-12, f"{args} {row.get('pair')}: score against {expected}")
    # No pair of single values left out scores better than the fifth.
    values = [m * 10.0 ** (d - 2) for d in range(0, 4) for m in ((100, 150, 220, 330, 470, 680) if "E6" in args
                                                                   else E24)]
    everyone = sorted(worst_case_score(a, b, 10.0, t) for a in values for b in values)
    expect(all(abs(x - y) < 1e-12 for x, y in zip(scores, everyone[:5])), f"{args}: {scores} against {everyone[:5]}")

# The score belongs to the worst-case ranking: tolerance figures ranked
# nominally carry none.
nominal = json.loads(run(["design", "10", "--tolerance", "5", "--json"]).stdout)
expect(all("worst_case_score" not in row and "il_min_dB" in row for row in [nominal["exact"]] + nominal["pairs"]),
       "a worst-case score without --rank-by worst-case")


# A Touchstone file of the best pair, read back by the rules of the format
# (of a 2.0 file, its network data).
def read_touchstone(text):
    numbers, unit, option = [], 1e9, None
    for line in text.splitlines():
        line = line.split("!")[0].strip()
        if line.startswith("#"):
            option = option or line.lower().split()[1:]
            continue
        if not line.startswith("["):
            numbers += [float(x) for x in line.split()]
    unit = {"hz": 1.0, "khz": 1e3, "mhz": 1e6, "ghz": 1e9}[option[0]]
    return option, [(numbers[i] * unit, numbers[i + 1:i + 9]) for i in range(0, len(numbers), 9)]


with tempfile.TemporaryDirectory() as scratch:
    path = os.path.join(scratch, "pad.s2p")
    r = run(["design", "10", "--touchstone", program_path(path), "--sweep", "0", "2G", "3", "--json"])
    best = json.loads(r.stdout)["pairs"][0]
    option, points = read_touchstone(open(path).read())
    expect(option == ["hz", "s", "ri", "r", "50"], f"option line {option}")
    expect([f for f, _ in points] == [0.0, 1e9, 2e9], f"frequencies {[f for f, _ in points]}")
    s11, s21 = complex(*points[0][1][0:2]), complex(*points[0][1][2:4])
    expect(abs(loss(abs(s21)) - best["insertion_loss_dB"]) < 1e-9, f"DC S21 {s21} against {best}")
    expect(abs(loss(abs(s11)) - best["return_loss_dB"]) < 1e-3, f"DC S11 {s11} against {best}")

    # Beyond the standard values a design writes its exact pad (the nodal
    # solve keeps about seven digits of a transmission 250 dB down).
    r = run(["design", "250", "--touchstone", program_path(path), "--sweep", "0", "0", "1"])
    text = open(path).read()
    option, points = read_touchstone(text)
    expect(r.returncode == 0 and "exact values" in text and abs(loss(abs(complex(*points[0][1][2:4]))) - 250) < 1e-5,
           f"design 250: status {r.returncode}, file {text}")

    r = run(["analyse", "71.5", "96.5", "--touchstone", program_path(path), "--sweep", "1M", "10G", "5", "--log",
             "--parasitic", "1206", "--json"])
    option, points = read_touchstone(open(path).read())
    expect([f for f, _ in points] == [1e6, 1e7, 1e8, 1e9, 1e10], f"log sweep {points}")
    # At 10 GHz 1206 parasitics spoil the match that 1 MHz still has.
    rl = lambda point, at=0: loss(abs(complex(*point[1][at:at + 2])))
    expect(rl(points[0]) > 40 and rl(points[-1]) < 20, f"return losses {rl(points[0])} and {rl(points[-1])}")
    # The report sums up what the file holds.
    summary = json.loads(r.stdout)
    worst_in, worst_out = min(points, key=rl), min(points, key=lambda p: rl(p, 6))
    sums = [(summary["sweep_loss_min_dB"], min(rl(p, 2) for p in points)),
            (summary["sweep_loss_max_dB"], max(rl(p, 2) for p in points)),
            (summary["sweep_worst_return_loss_in_dB"], rl(worst_in)),
            (summary["sweep_worst_return_loss_out_dB"], rl(worst_out, 6))]
    expect(all(abs(got - want) < 1e-6 for got, want in sums) and summary["sweep_points"] == 5 and
           summary["sweep_worst_return_loss_in_Hz"] == worst_in[0], f"the sweep's summary {summary} against {points}")

    # Sweeps: suffixes up to T, and points that lie on decimals printed as those decimals.
    r = run(["design", "6", "--touchstone", program_path(path), "--sweep", "1M", "1T", "3"])
    expect(r.returncode == 0 and [f for f, _ in read_touchstone(open(path).read())[1]] == [1e6, 500000500000, 1e12],
           f"--sweep 1M 1T 3: status {r.returncode}, {r.stderr!r}")
    run(["design", "6", "--touchstone", program_path(path)])
    text = open(path).read()
    expect("\n210965000 " in text and "210965000.0" not in text, "the default sweep's eighth point")

    # A file's name carries its port count: a 4-way splitter has 5 ports.
    os.remove(path)
    r = run(["design", "13", "--topology", "splitter", "--ways", "4", "--touchstone", program_path(path)])
    expect(r.returncode == 1 and r.stdout == "" and r.stderr.count("\n") == 1 and ".s5p" in r.stderr and
           not os.path.exists(path), f"a 5-port pad into .s2p: status {r.returncode}, {r.stderr!r}")


# The same pad's netlist, with the same parasitics, through ngspice's AC
# analysis: each port driven by 1 V behind its reference, the other loaded
# with its own; the transmission's power waves scale by sqrt(Zdriven / Zother).
def ngspice_scattering(netlist, frequencies, references=(50.0, 50.0)):
    s = {}
    z = {"in": references[0], "out": references[1]}
    for driven, other in (("in", "out"), ("out", "in")):
        with tempfile.TemporaryDirectory() as work:
            deck = ["pad driven at " + driven, netlist, "Vs src 0 dc 0 ac 1", f"Rs src {driven} {z[driven]!r}",
                    f"Rl {other} 0 {z[other]!r}", "Xpad in out pad", ".control", "set filetype=ascii",
                    "option numdgt=17"]
            for k, f in enumerate(frequencies):
                deck += [f"ac lin 1 {f!r} {f!r}", f"wrdata {work}/v{k}.txt v({driven}) v({other})"]
            deck += ["quit 0", ".endc", ".end"]
            path = os.path.join(work, "deck.cir")
            with open(path, "w") as file:
                file.write("\n".join(deck) + "\n")
            subprocess.run(["ngspice", "-b", path], capture_output=True, check=True, timeout=60)
            for k in range(len(frequencies)):
                fields = [float(x) for x in open(os.path.join(work, f"v{k}.txt")).read().split()]
                near, far = complex(fields[1], fields[2]), complex(fields[4], fields[5])
                s[(k, driven)] = (2 * near - 1, 2 * far * math.sqrt(z[driven] / z[other]))
    return s


if len(PAD) == 1:  # ngspice runs here, not under Wine
    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, "pad.s2p")
        # A matched Pi, and one from 50 to 75 ohms, which 1.1 refers to 50
        # ohms at both ports and 2.0 to each port's own impedance.
        unequal = ["analyse", "47", "91", "1.5k", "--topology", "pi", "--zin", "50", "--zout", "75"]
        for pad, version, references in ((["analyse", "61.9", "97.6"], [], (50.0, 50.0)),
                                         (unequal, [], (50.0, 50.0)),
                                         (unequal, ["--touchstone-version", "2"], (50.0, 75.0))):
            pad = pad + ["--parasitic", "L=0.8n,C=0.1p"]
            run(pad + ["--touchstone", path, "--sweep", "1M", "20G", "6", "--log", *version])
            option, points = read_touchstone(open(path).read())
            netlist = run(pad + ["--spice"]).stdout
            expect("L_R1" in netlist and "C_R1" in netlist, f"the netlist carries no parasitics: {netlist}")
            spice = ngspice_scattering(netlist, [f for f, _ in points], references)
            for k, (f, data) in enumerate(points):
                file_s = [complex(data[i], data[i + 1]) for i in range(0, 8, 2)]  # S11 S21 S12 S22
                want = [spice[(k, "in")][0], spice[(k, "in")][1], spice[(k, "out")][1], spice[(k, "out")][0]]
                for name, got, ref in zip(("S11", "S21", "S12", "S22"), file_s, want):
                    expect(abs(got - ref) < 1e-9, f"{pad} {version} {name} at {f} Hz: the file's {got}, ngspice's {ref}")


# Other topologies: the worst case of a T between 50 and 75 ohms and of a
# bridged T against a grid of the program's own analyses of parts within
# tolerance (five values a part, the corners among them).
for topology, zs in (("t", ["--zin", "50", "--zout", "75"]), ("bridged-t", ["--z0", "50"])):
    common = ["--topology", topology, *zs]
    best = json.loads(run(["design", "10", *common, "--tolerance", "5", "--json"]).stdout)["sets"][0]
    names = sorted(k[:-4] for k in best if k.endswith("_ohm") and k[:-4] + "_parts" in best)
    figures = {"il": [], "rl_in": [], "rl_out": []}
    for factors in itertools.product((0.95, 0.975, 1.0, 1.025, 1.05), repeat=len(names)):
        values = [repr(best[n + "_ohm"] * f) for n, f in zip(names, factors)]
        a = json.loads(run(["analyse", *values, *common, "--json"]).stdout)
        figures["il"].append(a["insertion_loss_dB"])
        figures["rl_in"].append(a["return_loss_in_dB"])
        figures["rl_out"].append(a["return_loss_out_dB"])
    for key, values in figures.items():
        low, high = best[key + "_min_dB"], best[key + "_max_dB"]
        expect(abs(min(values) - low) < 1e-9, f"{topology} {key}: least {low}, the grid's {min(values)}")
        expect(max(values) <= high + 1e-9, f"{topology} {key}: best {high} below the grid's {max(values)}")
        if key == "il":
            expect(abs(max(values) - high) < 1e-9, f"{topology} {key}: greatest {high}, the grid's {max(values)}")

# A position of two parts spans what one part of its value does: a T of
# pairs has the worst case of the same values analysed as single parts.
common = ["--topology", "t", "--zin", "50", "--zout", "75", "--tolerance", "1"]
pairs = json.loads(run(["design", "10", "--combine", *common, "--json"]).stdout)["sets"][0]
expect(any("+" in pairs[n + "_parts"] or "||" in pairs[n + "_parts"] for n in ("R1", "R2", "R3")), f"no pair: {pairs}")
single = json.loads(run(["analyse", *(repr(pairs[n + "_ohm"]) for n in ("R1", "R2", "R3")), *common, "--json"]).stdout)
for key in ("il_min_dB", "il_max_dB", "rl_in_min_dB", "rl_out_min_dB"):
    expect(abs(pairs[key] - single[key]) < 1e-9, f"T of pairs {key} {pairs[key]}, of single parts {single[key]}")

# A three-port Touchstone file of a two-way splitter: row by row, its
# transmission the printed insertion loss.
with tempfile.TemporaryDirectory() as scratch:
    path = os.path.join(scratch, "splitter.s3p")
    best = json.loads(run(["design", "10", "--topology", "splitter", "--touchstone", program_path(path),
                           "--sweep", "0", "1G", "2", "--json"]).stdout)["sets"][0]
    lines = [l for l in open(path).read().splitlines() if not l.startswith("!")]
    expect(lines[0] == "# Hz S RI R 50" and len(lines) == 7, f"splitter file {lines}")
    rows = [[float(x) for x in l.split()] for l in lines[1:4]]
    s21 = complex(rows[1][0], rows[1][1])  # the second row: S21 S22 S23
    expect(abs(loss(abs(s21)) - best["insertion_loss_dB"]) < 1e-9, f"splitter S21 {s21} against {best}")


# Step attenuators against the test's own chain matrices and E96 values.
E96 = [100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143, 147, 150, 154, 158, 162, 165,
       169, 174, 178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280,
       287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453, 464, 475,
       487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665, 681, 698, 715, 732, 750, 768, 787, 806,
       825, 845, 866, 887, 909, 931, 953, 976]
VALUES = [m * 10.0 ** (d - 2) for d in range(-1, 9) for m in E96]


def chain(series, shunt, topology):
    Z, Y = series, 1.0 / shunt
    if topology == "pi":
        return (1 + Z * Y, Z, Y * (2 + Z * Y), 1 + Z * Y)
    return (1 + Z * Y, Z * (2 + Z * Y), Y, 1 + Z * Y)


def times(m, n):
    return (m[0] * n[0] + m[1] * n[2], m[0] * n[1] + m[1] * n[3], m[2] * n[0] + m[3] * n[2], m[2] * n[1] + m[3] * n[3])


def cascade_loss(matrices, z0=50.0):
    m = (1.0, 0.0, 0.0, 1.0)
    for n in matrices:
        m = times(m, n)
    return 20 * math.log10((m[0] + m[1] / z0 + m[2] * z0 + m[3]) / 2)


def exact_stage(A, topology, z0=50.0):
    k = 10 ** (A / 20)
    if topology == "pi":
        return z0 * (k * k - 1) / (2 * k), z0 * (k + 1) / (k - 1)
    return z0 * (k - 1) / (k + 1), 2 * z0 * k / (k * k - 1)


def neighbours(R):
    i = bisect.bisect_right(VALUES, R)
    return VALUES[i - 1], VALUES[i]


STEPS = [0.5, 1, 2, 4, 8, 16]
for topology in ("pi", "t"):
    r = run(["steps", *map(str, STEPS), "--series", "E96", "--topology", topology, "--json"])
    expect(r.returncode == 0, f"steps {topology}: {r.stderr}")
    design = json.loads(r.stdout)
    stages = [(design[f"stage{i + 1}_series_ohm"], design[f"stage{i + 1}_shunt_ohm"]) for i in range(len(STEPS))]
    states = design["states"]
    expect(len(states) == 64, f"steps {topology}: {len(states)} states")
    worst = 0.0
    for state in states:
        picked = [] if state["state"] == "through" else [int(x) - 1 for x in state["state"].split("+")]
        il = cascade_loss([chain(*stages[i], topology) for i in picked])
        nominal = sum(STEPS[i] for i in picked)
        expect(abs(state["insertion_loss_dB"] - il) < 1e-9 and abs(state["nominal_dB"] - nominal) < 1e-12,
               f"steps {topology} state {state}: loss {il}")
        expect(abs(state["error_dB"] - (il - nominal)) < 1e-9, f"steps {topology} state {state}: error")
        worst = max(worst, abs(il - nominal))
    expect(abs(design["worst_error_dB"] - worst) < 1e-12, f"steps {topology}: worst {design['worst_error_dB']}")
    expect(design["search_exact"] is True, f"steps {topology}: the search did not finish")
    # The two best of the four sets of nearest values per stage, every choice of them.
    nearest = []
    for A in STEPS:
        R1, R2 = exact_stage(A, topology)
        sets = [(a, b) for a in neighbours(R1) for b in neighbours(R2)]
        sets.sort(key=lambda p: abs(cascade_loss([chain(*p, topology)]) - A))
        nearest.append(sets[:2])
    brute = min(
        max(abs(cascade_loss([chain(*choice[i], topology) for i in picked]) - sum(STEPS[i] for i in picked))
            for n in range(len(STEPS) + 1) for picked in itertools.combinations(range(len(STEPS)), n))
        for choice in itertools.product(*nearest))
    expect(design["worst_error_dB"] <= brute + 1e-12, f"steps {topology}: worst {worst} above brute force {brute}")

    summary = json.loads(run(["steps", *map(str, STEPS), "--series", "E96", "--topology", topology, "--summary",
                              "--json"]).stdout)["states"]
    worst_ten = sorted(states, key=lambda s: -abs(s["error_dB"]))[:10]
    expect([s["state"] for s in summary] == [s["state"] for s in worst_ten], f"steps {topology} --summary")

# Every state's dissipations and load take what the cascade takes in, each
# part marked by the rating; and repeated steps keep their labels apart.
report = json.loads(run(["steps", "10", "20", "10", "--power", "30", "--rating", "0.25", "--json"]).stdout)
expect([s["state"] for s in report["states"]] == ["through", "1", "2", "1+2", "3", "1+3", "2+3", "1+2+3"],
       f"steps labels {[s['state'] for s in report['states']]}")
for state in report["states"]:
    parts = {k: v for k, v in state.items() if k.startswith("P_stage") and k.endswith("_mW")}
    taken = sum(parts.values()) + 10 ** (state["output_dBm"] / 10)
    delivered = 1000 * (1 - 10 ** (-state["rl_in_dB"] / 10))
    expect(len(parts) == 9 and abs(taken - delivered) < 1e-9 * delivered, f"steps power {state}")
    expect(all(state[k + "_over_rating"] == (v > 250) for k, v in parts.items()), f"steps marks {state}")
# A position of two parts dissipates in each: in series by their resistance,
# in parallel by their conductance, each part marked by the rating on its own.
def ohms(text):
    return float(text[:-1]) * {"k": 1e3, "M": 1e6, "G": 1e9}[text[-1]] if text[-1] in "kMG" else float(text)


for topology in ("pi", "t"):
    report = json.loads(run(["design", "10", "--topology", topology, "--zin", "50", "--zout", "75", "--combine",
                             "--power", "30", "--rating", "0.2", "--json"]).stdout)
    for s in report["sets"]:
        for name in ("R1", "R2", "R3"):
            whole, first, second = s[f"P_{name}_mW"], s[f"P_{name}_1_mW"], s.get(f"P_{name}_2_mW")
            text = s[f"{name}_parts"]
            if second is None:
                expect("+" not in text and "|" not in text and first == whole, f"{topology} {name} {text}: {s}")
                continue
            a, b = map(ohms, text.replace("||", "+").split("+"))
            ratio = a / b if "+" in text and "|" not in text else b / a
            expect(abs(first + second - whole) < 1e-9 * whole and abs(first / second - ratio) < 1e-9 * ratio,
                   f"{topology} {name} {text}: {first} and {second} of {whole}")
            expect(s[f"P_{name}_1_mW_over_rating"] == (first > 200) and
                   s[f"P_{name}_mW_over_rating"] == (max(first, second) > 200), f"{topology} {name} marks: {s}")

# The pair that analyse takes for the Pi stands for R1 R2 R2 between any impedances.
two = json.loads(run(["analyse", "36", "150", "--topology", "pi", "--zin", "50", "--zout", "75", "--json"]).stdout)
three = json.loads(run(["analyse", "36", "150", "150", "--topology", "pi", "--zin", "50", "--zout", "75", "--json"]).stdout)
expect(two == three, f"analyse Pi R1 R2: {two} against R1 R2 R2: {three}")
# The best designs of --count rank by their worst error, the first the design alone.
designs = json.loads(run(["steps", "1", "2", "4", "--count", "4", "--json"]).stdout)["designs"]
alone = json.loads(run(["steps", "1", "2", "4", "--json"]).stdout)
errors = [d["worst_error_dB"] for d in designs]
expect(len(designs) == 4 and errors == sorted(errors) and errors[0] == alone["worst_error_dB"] and
       designs[0]["stage2_series_ohm"] == alone["stage2_series_ohm"], f"steps --count {errors}")

# Judged by loss and match, a state's score is its loss error in nepers and
# both reflections in quadrature; the design gives up a little loss error
# for a far better worst return loss.
by = {c: json.loads(run(["steps", *map(str, STEPS), "--series", "E96", "--criterion", c, "--json"]).stdout)
      for c in ("loss", "match")}
for state in by["match"]["states"]:
    score = math.hypot(state["error_dB"] * math.log(10) / 20, 10 ** (-state["rl_in_dB"] / 20),
                       10 ** (-state["rl_out_dB"] / 20))
    expect(abs(state["score"] - score) < 1e-12, f"steps --criterion match score {state}")
expect(by["match"]["worst_score"] == max(s["score"] for s in by["match"]["states"]), "steps worst score")
least_rl = {c: min(min(s["rl_in_dB"], s["rl_out_dB"]) for s in by[c]["states"]) for c in by}
expect(least_rl["match"] > least_rl["loss"] + 10 and by["match"]["worst_error_dB"] < 0.1,
       f"steps by match: least return loss {least_rl}, worst error {by['match']['worst_error_dB']}")

rows = list(csv.DictReader(io.StringIO(run(["steps", "1", "2", "--csv"]).stdout)))
expect(len(rows) == 4 and all(row["stage2_shunt_ohm"] for row in rows), f"steps CSV {rows}")

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
