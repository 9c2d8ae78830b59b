#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""brenloc-pad from outside: every class of bad argument gives status 2, one
line naming the argument and no output; good commands parse back as JSON
and CSV with their own types, parts read back as their values, the aligned
tables line up within 100 columns, a comma-decimal locale changes nothing,
and a failed write is reported.

    command_line.py BRENLOC_PAD [ARGUMENTS BEFORE THE PROGRAM'S OWN...]

The program may be given as a command, as `wine brenloc-pad.exe`; the
checks of the POSIX standard output (a full device, a closed or broken pipe)
and of control characters in arguments then are left out.
"""
import csv
import io
import json
import math
import os
import re
import signal
import subprocess
import sys
import tempfile

PAD = sys.argv[1:]
UNDER_WINE = PAD[-1].endswith(".exe")
failures = []


def run(args, env=None, **kwargs):
    return subprocess.run([*PAD, *args], capture_output=True, text=True, env=env, **kwargs)


def expect(condition, message):
    if not condition:
        failures.append(message)


# (arguments, what the message must name)
BAD = [
    ([], "command: missing"),
    (["draw", "6"], "unknown command 'draw'"),
    (["design"], "missing operands: design takes DB"),
    (["design", "6", "7"], "too many operands"),
    (["design", "6dB"], "DB: '6dB' is not a number"),
    (["design", "6,5"], "DB: '6,5' is not a number"),
    (["design", ""], "DB: '' is not a number"),
    (["design", "+-6"], "DB: '+-6' is not a number"),
    (["design", "nan"], "DB: 'nan' is not a number"),
    (["design", "inf"], "DB: 'inf' is not a number"),
    (["design", "1e309"], "DB: '1e309' must be more than 0 dB and at most 3000 dB"),
    (["design", "0"], "DB: '0' must be"),
    (["design", "-3"], "DB: '-3' must be"),
    (["design", "3000.5"], "DB: '3000.5' must be"),
    (["design", "6", "--z0", "0"], "--z0: '0' must be at least 1 milliohm and at most 1 gigaohm"),
    (["design", "6", "--z0=-50"], "--z0: '-50' must be"),
    (["design", "6", "--z0", "inf"], "--z0: 'inf' is not a resistance"),
    (["design", "6", "--z0", "1e155"], "--z0: '1e155' must be"),
    (["design", "6", "--z0", "1e-165"], "--z0: '1e-165' must be"),
    (["design", "6", "--z0"], "--z0: needs a value"),
    (["design", "6", "--series", "E7"], "--series: 'E7' is no series"),
    (["design", "6", "--power", "ten"], "--power: 'ten' is not a number"),
    (["design", "6", "--power", "1e3"], "--power: '1e3' must be at least -200 dBm and at most 200 dBm"),
    (["design", "6", "--power", "-inf"], "--power: '-inf' is not a number"),
    (["design", "6", "--power", "nan"], "--power: 'nan' is not a number"),
    (["design", "6", "--power", "1e308"], "--power: '1e308' must be"),
    (["design", "6", "--power", "10", "--rating", "0"], "--rating: '0' must be"),
    (["design", "6", "--power", "10", "--rating", "2M"], "--rating: '2M' must be more than 0 watt"),
    (["design", "6", "--rating", "1"], "--rating: needs --power"),
    (["design", "6", "--count", "0"], "--count: '0' must be a whole number from 1 to 50"),
    (["design", "6", "--count", "51"], "--count: '51'"),
    (["design", "6", "--count", "2.5"], "--count: '2.5'"),
    (["design", "6", "--combine=yes"], "--combine: takes no value"),
    (["design", "6", "--colour"], "unknown option '--colour'"),
    (["design", "10", "-x"], "unknown option '-x'"),
    (["design", "10", "--json", "--csv"], "--json, --csv: give one output format"),
    (["design", "10", "--topology", "t", "--zin", "50", "--zout", "75", "--z0", "600"], "--z0: --zin and --zout"),
    (["design", "10", "--topology", "splitter", "--ways", "4", "--min-loss"], "design takes none with --min-loss"),
    (["analyse", "39"], "missing operands: analyse takes R1 R2"),
    (["analyse", "0", "150"], "R1: '0' must be at least 1 milliohm and at most 1 teraohm"),
    (["analyse", "39", "-150"], "R2: '-150' must be"),
    (["analyse", "inf", "150"], "R1: 'inf' is not a resistance"),
    (["analyse", "4.7k", "10k|10k"], "R2: '10k|10k' is not a resistance"),
    (["analyse", "1e308", "1e308"], "R1: '1e308' must be"),
    (["table", "1", "10"], "missing operands"),
    (["table", "10", "1", "1"], "TO: '1' is below FROM"),
    (["table", "1", "10", "0"], "STEP: '0' must be"),
    (["table", "1", "3000", "0.001"], "STEP: '0.001' gives more than 100000 rows"),
    # Just short of 100000 whole steps, but TO lies on the grid to within
    # roundings: the row there would be the 100001st.
    (["table", "1", "1000.9999999989899", "0.01"], "STEP: '0.01' gives more than 100000 rows"),
    (["table", "0", "10", "1"], "FROM: '0' must be"),
]
if not UNDER_WINE:  # Windows' command line is shorter than this argument
    BAD += [
        (["design", "1" * 131000], "DB: '" + "1" * 40 + "...' (131000 characters, cut) must be more than 0 dB"),
        (["analyse", "6\n7", "412"], "R1: '6\\n7' is not a resistance"),
        (["design", "6", "--series", "E\x07\t\\"], "--series: 'E\\x07\\t\\\\' is no series"),
    ]
for args, named in BAD:
    r = run(args)
    lines = r.stderr.splitlines()
    expect(r.returncode == 2, f"{args}: status {r.returncode}, expected 2")
    expect(r.stdout == "", f"{args}: printed {r.stdout!r}")
    expect(len(lines) == 1 and lines[0].startswith("brenloc-pad: ") and named in lines[0],
           f"{args}: message {r.stderr!r} does not name {named!r}")

# --help and --version win over whatever else is asked, files included.
with tempfile.TemporaryDirectory() as scratch:
    for args in (["--help"], ["design", "6", "--help"], ["--version"], ["--touchstone", "pad.s2p", "--version"],
                 ["design", "6", "--touchstone", "pad.s2p", "--version"], ["design", "6", "--touchstone", "pad.s2p",
                                                                            "--help"]):
        r = run(args, cwd=scratch)
        expect(r.returncode == 0 and r.stdout and not r.stderr, f"{args}: status {r.returncode}, {r.stderr!r}")
    expect(os.listdir(scratch) == [], f"--help or --version wrote {os.listdir(scratch)}")

# What the help says an option defaults to is what the program does without
# it, and every line of the help fits 80 columns.
HELP = run(["--help"]).stdout
expect(all(len(line) <= 80 for line in HELP.splitlines()), f"help lines over 80 columns: {HELP!r}")
FLAT = " ".join(HELP.split())  # the wrapped descriptions as one line


def stated(option):
    found = re.search(re.escape(option) + r" [^(]*\(default:? ([^)]*)\)", FLAT)
    return found.group(1) if found else ""


def design_json(*args, **kwargs):
    r = run(["design", *args, "--json"], **kwargs)
    return json.loads(r.stdout) if r.returncode == 0 else {}


d = design_json("6", "--monte-carlo", "10")
expect(str(d.get("z0_ohm")) == stated("--z0 OHMS"), f"Z0 {d.get('z0_ohm')}, help {stated('--z0 OHMS')!r}")
expect(d.get("series") == stated("--series NAME"), f"series {d.get('series')}, help {stated('--series NAME')!r}")
expect(str(d.get("count")) == stated("--count N") and len(d.get("pairs", [])) == d.get("count"),
       f"count {d.get('count')}, help {stated('--count N')!r}")
expect(str(d.get("seed")) == stated("--seed S"), f"seed {d.get('seed')}, help {stated('--seed S')!r}")
tolerances = dict(item.split() for item in stated("--tolerance PCT").split(", ") if item)
expect(list(tolerances) == ["E3", "E6", "E12", "E24", "E48", "E96", "E192"], f"tolerances in the help: {tolerances}")
for series, percent in tolerances.items():
    got = design_json("6", "--series", series, "--monte-carlo", "10").get("tolerance_pct")
    expect(got == float(percent), f"{series}: tolerance {got} %, help {percent} %")
ways = design_json("9", "--topology", "splitter").get("ways")
expect(str(ways) == stated("--ways N"), f"ways {ways}, help {stated('--ways N')!r}")
PREFIXES = {"k": 1e3, "M": 1e6, "G": 1e9}
number, unit = (stated("--freq HZ").split() + ["", ""])[:2]
frequency = design_json("6", "--topology", "quarter-wave-shunt").get("frequency_Hz")
expect(unit[:1] in PREFIXES and frequency == float(number) * PREFIXES[unit[0]],
       f"frequency {frequency} Hz, help {stated('--freq HZ')!r}")
names = FLAT.rsplit("--topology NAME ", 1)[1].split(" --z0")[0].split(", ")  # the option's line, after the usage
defaults = [name[:-len(" (default)")] for name in names if name.endswith(" (default)")]
expect(len(defaults) == 1 and run(["design", "6"]).stdout == run(["design", "6", "--topology", *defaults[:1]]).stdout,
       f"the help's default topology {defaults} is not the one taken without --topology")
for name in names:
    name = name.split()[0]
    expect(run(["--help", "--topology", name]).returncode == 0, f"the help names topology {name!r}, which is refused")
sweep = re.search(r"default (\S+) (\w)Hz to (\S+) (\w)Hz, (\d+) points", FLAT)
with tempfile.TemporaryDirectory() as scratch:
    run(["design", "6", "--touchstone", "pad.s2p"], cwd=scratch)
    rows = [line.split() for line in open(os.path.join(scratch, "pad.s2p")) if line[0] not in "!#"]
    expect(sweep and [float(rows[0][0]), float(rows[-1][0]), len(rows)] ==
           [float(sweep[1]) * PREFIXES[sweep[2]], float(sweep[3]) * PREFIXES[sweep[4]], int(sweep[5])],
           f"the default sweep {rows[0][0]} to {rows[-1][0]} Hz, {len(rows)} points; help {sweep and sweep[0]!r}")

# The table of 100000 rows, the longest allowed, is accepted.
r = run(["table", "1", "1000.99", "0.01", "--csv"])
expect(r.returncode == 0 and len(r.stdout.splitlines()) == 100001, f"100000-row table: status {r.returncode}")

# Every value goes through the one reader: parts lists' notation for
# resistances, a prefix and Hz for frequencies, a + anywhere.
for args, key, value in [
    (["analyse", "4.7k", "2k2"], "R1_ohm", 4700), (["analyse", "4.7k", "2k2"], "R2_ohm", 2200),
    (["analyse", "4.7k+220", "10k||10k"], "R1_ohm", 4920), (["analyse", "4.7k+220", "10k||10k"], "R2_ohm", 5000),
    (["analyse", "1", "2", "3", "--topology", "t"], "R3_ohm", 3),
    (["design", "10", "--topology", "quarter-wave-series", "--freq", "2.4G"], "frequency_Hz", 2.4e9),
    (["design", "10", "--topology", "quarter-wave-series", "--freq", "2.4GHz"], "frequency_Hz", 2.4e9),
    (["design", "6", "--tolerance", "+5", "--monte-carlo", "100"], "tolerance_pct", 5),
    (["design", "6", "--monte-carlo", "1k"], "monte_carlo_samples", 1000),
    (["design", "6", "--z0", "75R"], "z0_ohm", 75),
    (["design", "6", "--power", "+10"], "power_dBm", 10),
]:
    r = run([*args, "--json"])
    got = json.loads(r.stdout).get(key) if r.returncode == 0 else r.stderr
    expect(got == value, f"{args}: {key} {got!r}, expected {value}")

# A leading + is a sign; the edges of each range are inside it.
for args in (["design", "+6"], ["design", "6", "--z0", "0.001"], ["design", "6", "--z0", "1e9"],
             ["analyse", "0.001", "1e12", "--power", "-200"], ["design", "3000", "--power", "200", "--rating", "1e6"]):
    r = run([*args, "--json"])
    expect(r.returncode == 0 and "null" not in r.stdout, f"{args}: status {r.returncode}, {r.stderr!r}")


def part_ohms(text):
    """What a parts text says, read as a person would: 4.7k+220, 10k||10k."""
    def value(v):
        expect(re.fullmatch(r"\d+(\.\d+)?[kMGT]?", v) is not None, f"part {v!r} is not in engineering notation")
        scale = {"k": 1e3, "M": 1e6, "G": 1e9, "T": 1e12}.get(v[-1], 1)
        return float(v.rstrip("kMGT")) * scale
    if "||" in text:
        a, b = map(value, text.split("||"))
        return a * b / (a + b)
    return sum(map(value, text.split("+")))


def check_pairs(where, pairs):
    for p in pairs:
        for side in ("R1", "R2"):
            expect(math.isclose(part_ohms(p[side + "_parts"]), p[side + "_ohm"], rel_tol=1e-12),
                   f"{where}: {p[side + '_parts']} is not {p[side + '_ohm']}")
        expect(isinstance(p["pair"], int), f"{where}: pair {p['pair']!r} is no number")


# Design: the exact pad by construction, then as many pairs as asked for,
# best first, with JSON's own types and power marks where the rating is exceeded.
r = run(["design", "6", "--z0", "75", "--series", "E24", "--power", "27", "--rating", "0.1", "--json"])
design = json.loads(r.stdout)
expect(design["z0_ohm"] == 75 and design["series"] == "E24" and design["combine"] is False
       and design["count"] == 5 and design["reachable"] is True, f"design summary {design}")
exact = design["exact"]
expect(abs(exact["R1_ohm"] - 56.0278) < 1e-4 and exact["return_loss_dB"] == math.inf
       and exact["impedance_error_pct"] == 0 and exact["insertion_loss_dB"] == 6, f"exact pad {exact}")
pairs = design["pairs"]
expect([(p["pair"], p["R1_ohm"], p["R2_ohm"]) for p in pairs] ==
       [(1, 56, 220), (2, 56, 240), (3, 51, 220), (4, 62, 240), (5, 51, 200)],
       f"ranking {[(p['R1_ohm'], p['R2_ohm']) for p in pairs]}")
for p in [exact, *pairs]:
    for key in ("P_R1_mW", "P_R2in_mW", "P_R2out_mW"):
        expect(p[key + "_over_rating"] == (p[key] > 100), f"{key} mark in {p}")
expect(exact["P_R1_mW"] > 100 and exact["P_R2out_mW"] < 100, "27 dBm marks some resistors, not all")

for args, count in ((["design", "5.877", "--z0", "97.81", "--series", "E6", "--combine"], 5),
                    (["design", "28.785", "--z0", "35.16", "--series", "E3", "--combine", "--count", "50"], 50),
                    (["design", "44.1", "--z0", "4787.1", "--series", "E192", "--count", "1"], 1)):
    result = json.loads(run([*args, "--json"]).stdout)
    expect(len(result["pairs"]) == count, f"{args}: {len(result['pairs'])} pairs, expected {count}")
    check_pairs(args, result["pairs"])
# Found by trying every pair: 68+3.3 / 150+150 scores 0.000207, and 1000||1000 ranks.
best = json.loads(run(["design", "5.877", "--z0", "97.81", "--series", "E6", "--combine", "--json"]).stdout)["pairs"][0]
expect((best["R1_parts"], best["R2_parts"]) == ("68+3.3", "150+150"), f"best E6 pair {best}")
e3 = json.loads(run(["design", "28.785", "--z0", "35.16", "--series", "E3", "--combine", "--json"]).stdout)["pairs"]
expect(e3[1]["R1_parts"] == "1k||1k", f"1k||1k is not second in {[p['R1_parts'] for p in e3]}")

# Beyond the values: the exact pad alone, with one line saying so.
far = json.loads(run(["design", "250", "--json"]).stdout)
expect(far["reachable"] is False and far["pairs"] == [] and far["exact"]["R1_ohm"] > 7e13, f"design 250: {far}")
aligned = run(["design", "250"]).stdout
expect(sum("No standard part reaches R1" in line for line in aligned.splitlines()) == 1, f"design 250: {aligned!r}")

# Table: one row per step, the last one on TO, the same in CSV; rows beyond
# the values are marked and have no pair.
table = json.loads(run(["table", "0.1", "1", "0.1", "--series", "E96", "--combine", "--json"]).stdout)
attenuations = [row["attenuation_dB"] for row in table["pads"]]
expect(attenuations == [round(0.1 * i, 1) for i in range(1, 11)], f"table attenuations {attenuations}")
check_pairs("table", [dict(row, pair=0) for row in table["pads"]])
rows = list(csv.DictReader(io.StringIO(run(["table", "0.1", "1", "0.1", "--series", "E96", "--combine", "--csv"]).stdout)))
expect([float(row["R1_ohm"]) for row in rows] == [row["R1_ohm"] for row in table["pads"]], "CSV and JSON tables differ")
expect(all(row["z0_ohm"] == "50" and row["series"] == "E96" for row in rows), "CSV rows lack the summary")
high = json.loads(run(["table", "990", "1000", "5", "--json"]).stdout)["pads"]
expect([(row["reachable"], "R1_parts" in row) for row in high] == [(False, False)] * 3, f"table near 1000 dB {high}")

# Every design row in CSV carries what was asked for.
rows = list(csv.DictReader(io.StringIO(run(["design", "6", "--z0", "75", "--csv"]).stdout)))
expect(len(rows) == 6 and all(row["attenuation_dB"] == "6" and row["z0_ohm"] == "75" for row in rows),
       f"design CSV {rows}")
expect([row["pair"] for row in rows] == ["exact", "1", "2", "3", "4", "5"], f"design CSV pairs {rows}")

# Analysis: the same figures in every format, under any locale.
german = dict(os.environ, LC_ALL="de_DE.UTF-8")
analysis = json.loads(run(["analyse", "39", "150", "--z0", "50", "--power", "20", "--json"], german).stdout)
expect(abs(analysis["insertion_loss_dB"] - 6.1356) < 1e-4 and analysis["power_dBm"] == 20, f"analysis {analysis}")
row = next(csv.DictReader(io.StringIO(run(["analyse", "39", "150", "--csv"], german).stdout)))
expect(float(row["vswr"]) == analysis["vswr"], f"CSV analysis {row}")
aligned = run(["analyse", "39", "150"], german).stdout
expect("6.13565" in aligned and "6,1" not in aligned, f"aligned analysis {aligned!r}")

# No null, no exponent in a part, and within 100 columns, whatever is asked.
for args in (["design", "6", "--series", "E192", "--combine", "--power", "20", "--rating", "0.1"],
             ["design", "0.01", "--z0", "0.001", "--series", "E3", "--combine", "--count", "50"],
             ["table", "0.5", "300", "0.5", "--series", "E192", "--combine", "--power", "30", "--rating", "0.25"],
             ["table", "1", "3000", "1", "--z0", "1e9"], ["analyse", "1e12", "0.001", "--z0", "0.001", "--power", "200"]):
    for fmt in ([], ["--json"], ["--csv"]):
        out = run([*args, *fmt]).stdout
        expect(out and "null" not in out and "nan" not in out, f"{args + fmt}: null or nan")
        expect(not re.search(r"\d[eE][+-]?\d+(\+|\|\|)|(\+|\|\|)\d+(\.\d+)?[eE]", out), f"{args + fmt}: exponent in a part")
    width = max(map(len, run(args).stdout.splitlines()))
    expect(width <= 100, f"{args}: {width} columns")

# A block too wide for 100 columns goes on below in parts, each led by the
# column that names the row, and loses none of its columns.
wide = run(["design", "30", "--topology", "splitter", "--ways", "26", "--power", "20", "--count", "2"]).stdout
lines = wide.splitlines()
expect(max(map(len, lines)) <= 100, f"26 ways: {max(map(len, lines))} columns")
power = lines[next(i for i, line in enumerate(lines) if line.startswith("Power from")) + 1:]
headings = [line.split() for line in power if line.startswith("set ")]
expect(len(headings) > 1 and all(h[0] == "set" for h in headings), f"26 ways: parts {headings}")
named = [name for h in headings for name in h[1:]]
want = ["output", "R1", "R3", *[f"R2{chr(ord('a') + k)}" for k in range(26)], *[f"load{k}" for k in range(1, 27)]]
expect(named == want, f"26 ways: the power block's columns {named}")

# The aligned table's number columns end where their headings end.
lines = run(["design", "6", "--combine"]).stdout.splitlines()
header = next(i for i, line in enumerate(lines) if line.startswith("pair "))
for heading in ("R1", "R2", "RL in"):
    end = re.search(rf"\b{heading}\b", lines[header]).end()
    for line in lines[header + 2:header + 8]:
        expect(line[end - 1].isdigit() or line[end - 1] == "f", f"{heading} not aligned in {line!r}")

# Searches that once ran the machine out of memory list their sets; one
# stopped at its budget says so in one line, status 1, and writes no file.
E192_PI = ["design", "11.106", "--topology", "pi", "--zin", "101.6", "--zout", "348.8", "--series", "E192", "--count",
           "3", "--combine"]
for args in (E192_PI,
             ["design", "1.678", "--topology", "t", "--z0", "10.5", "--series", "E96", "--count", "3", "--combine"],
             ["design", "5.8", "--topology", "pi", "--zin", "50", "--zout", "75", "--combine", "--series", "E24",
              "--count", "1"],
             ["design", "6", "--topology", "pi", "--zin", "50", "--zout", "75", "--combine"]):
    r = run([*args, "--json"])
    expect(r.returncode == 0 and len(json.loads(r.stdout)["sets"]) == int(args[args.index("--count") + 1])
           if "--count" in args else r.returncode == 0 and len(json.loads(r.stdout)["sets"]) == 5,
           f"{args}: status {r.returncode}, {r.stderr!r}")
for pad in (["--topology", "t", "--zin", "50", "--zout", "75", "--combine"], ["--rank-by", "worst-case"]):
    with tempfile.TemporaryDirectory() as scratch:
        r = run(["design", "6", *pad, "--search-budget", "100", "--touchstone", "pad.s2p"], cwd=scratch)
        expect(r.returncode == 1 and r.stdout == "" and r.stderr ==
               "brenloc-pad: the search for standard parts needs more than 100 sets weighed "
               "(--search-budget N allows more)\n", f"{pad} search budget: status {r.returncode}, {r.stderr!r}")
        expect(os.listdir(scratch) == [], f"a search stopped at its budget wrote {os.listdir(scratch)}")

# Out of memory is one line and status 1, not an abort (the sanitizer's
# runtime cannot start under an address-space limit).
if not UNDER_WINE and b"__asan_init" not in open(PAD[-1], "rb").read():
    import resource
    r = subprocess.run([*PAD, *E192_PI], capture_output=True, text=True,
                       preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_AS, (70 << 20, 70 << 20)))
    expect(r.returncode == 1 and r.stdout == "" and r.stderr == "brenloc-pad: out of memory\n",
           f"out of memory: status {r.returncode}, {r.stderr!r}")

# A run of more than a second shows how far it has come on a terminal, and
# Ctrl+C ends it at once; off a terminal it says nothing.
if not UNDER_WINE:
    import pty
    long_table = ["table", "6", "95", "0.001", "--topology", "t", "--zin", "50", "--zout", "75", "--csv"]
    leader, follower = pty.openpty()
    p = subprocess.Popen([*PAD, *long_table], stdout=subprocess.DEVNULL, stderr=follower)
    os.close(follower)
    shown = b""
    while b"brenloc-pad: working, row " not in shown:
        chunk = os.read(leader, 4096)
        if not chunk:
            break
        shown += chunk
    p.send_signal(signal.SIGINT)
    try:
        p.wait(timeout=60)
    except subprocess.TimeoutExpired:
        p.kill()
        p.wait()
    os.close(leader)
    expect(p.returncode == 130 and b" of 89001 (Ctrl+C stops)" in shown,
           f"progress on a terminal: status {p.returncode}, {shown[-200:]!r}")
    r = run(["table", "6", "20", "0.01", "--topology", "t", "--zin", "50", "--zout", "75", "--csv"])
    expect(r.returncode == 0 and r.stderr == "", f"progress off a terminal: {r.stderr[:200]!r}")

# A failed write says why in one line, with its own status; a broken pipe
# with SIGPIPE at its default ends the program quietly, as for any filter.
if not UNDER_WINE:
    command = " ".join(f"'{word}'" for word in PAD)
    for shell, cause in ((f"{command} design 6 > /dev/full", "No space left on device"),
                         (f"{command} design 6 >&-", "Bad file descriptor"),
                         (f"trap '' PIPE; {command} table 1 3000 0.1 | head -c1 > /dev/null; exit ${{PIPESTATUS[0]}}",
                          "Broken pipe")):
        r = subprocess.run(["bash", "-c", shell], capture_output=True, text=True)
        expect(r.returncode == 1 and r.stderr == f"brenloc-pad: cannot write the output: {cause}\n",
               f"{shell}: status {r.returncode}, {r.stderr!r}")
    r = subprocess.run(["bash", "-c", f"{command} table 1 3000 0.1 | head -c1 > /dev/null; exit ${{PIPESTATUS[0]}}"],
                       capture_output=True, text=True)
    expect(r.returncode == 128 + signal.SIGPIPE and r.stderr == "", f"default SIGPIPE: {r.returncode}, {r.stderr!r}")
    # Ctrl+C ends a run at once, status 130: here one that would take hours,
    # interrupted once its first rows are out.
    p = subprocess.Popen([*PAD, "table", "1", "1000", "0.01", "--monte-carlo", "100000", "--csv"],
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    p.stdout.read(1)
    p.send_signal(signal.SIGINT)
    try:
        p.communicate(timeout=60)
    except subprocess.TimeoutExpired:
        p.kill()
        p.communicate()
    expect(p.returncode == 130, f"Ctrl+C: status {p.returncode}")

if failures:
    print("\n".join(failures), file=sys.stderr)
    sys.exit(1)
print(f"PASS ({len(BAD)} bad-argument cases)")
