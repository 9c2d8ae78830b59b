#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs ngspice in batch mode on the netlists brenloc-pad writes with
--spice for a pad of every topology, with a source of 1 W available at the
input and every output loaded, and holds the insertion loss, return losses
and powers its node voltages give against what brenloc-pad printed with
--json, to 1e-9: the exact designs, and sets of parts a little off them so
that no port is matched.

    spice_test.py BRENLOC_PAD [ARGUMENTS BEFORE THE PROGRAM'S OWN...]
"""
import json
import math
import os
import re
import subprocess
import sys
import tempfile

PAD = sys.argv[1:]
TOLERANCE = 1e-9
MATCHED = -20 * math.log10(TOLERANCE)  # dB of return loss: a reflection below 1e-9
NUDGES = [1.013, 0.981, 1.027, 0.994]

# (the pad's options, its attenuation)
CASES = [
    (["--topology", "pi"], 10),
    (["--topology", "pi", "--zin", "50", "--zout", "75"], 10),
    (["--topology", "pi", "--zin", "600", "--zout", "150", "--balanced"], 20),
    (["--topology", "t", "--zin", "50", "--zout", "75"], 10),
    (["--topology", "t", "--zin", "75", "--zout", "50", "--balanced"], 30),
    (["--topology", "bridged-t"], 10),
    (["--topology", "bridged-t", "--z0", "75"], 40),
    (["--topology", "l-series-first"], 10),
    (["--topology", "l-shunt-first"], 6),
    (["--topology", "series", "--zin", "50", "--zout", "75"], 10),
    (["--topology", "shunt", "--zin", "75", "--zout", "50"], 10),
    (["--topology", "splitter", "--ways", "3"], 10),
    (["--topology", "splitter", "--ways", "2", "--z0", "75"], 7),
    (["--topology", "reflection-low", "--freq", "2.4e9"], 10),
    (["--topology", "reflection-high"], 20),
    (["--topology", "quarter-wave-series"], 10),
    (["--topology", "quarter-wave-shunt", "--freq", "5.8e9"], 15),
    (["--topology", "quarter-wave-series", "--freq", "1e8", "--lumped"], 10),
    (["--topology", "quarter-wave-shunt", "--freq", "1e8", "--lumped"], 3),
]


def pad(*args):
    run = subprocess.run([*PAD, *args], capture_output=True, text=True)
    if run.returncode != 0:
        raise SystemExit("brenloc-pad %s failed: %s" % (" ".join(args), run.stderr.strip()))
    return run.stdout


def netlist_parts(netlist):
    """The pins and the element lines of the subcircuit."""
    pins, elements = [], []
    for line in netlist.splitlines():
        fields = line.split()
        if not fields or line.startswith("*"):
            continue
        if fields[0] == ".subckt":
            pins = fields[2:]
        elif fields[0][0].upper() in "RLCTV":
            elements.append(fields)
    return pins, elements


def simulate(netlist, frequency, impedances):
    """Node voltages for a source of 1 W available at the first pin and a
    load on each other port; a pin ending in _ret is the return of the one
    before it."""
    pins, elements = netlist_parts(netlist)
    ports = []
    for pin in pins:
        if pin.endswith("_ret"):
            ports[-1][1] = pin
        else:
            ports.append([pin, "0"])
    lines = ["pad between a source and its loads", netlist]
    z = impedances[0]
    lines.append("Vsource src 0 AC %.17g" % (2 * math.sqrt(z)))
    lines.append("Rsource src %s %.17g" % (ports[0][0], z))
    lines.append("Xpad %s pad" % " ".join(pins))
    for k, (pin, ret) in enumerate(ports[1:]):
        lines.append("Rload%d %s %s %.17g" % (k, pin, ret, impedances[1]))
    internal = set()
    for fields in elements:
        nodes = fields[1:5] if fields[0][0].upper() == "T" else fields[1:3]
        internal |= {n for n in nodes if n != "0" and n not in pins}
    probes = sorted(set(pins)) + sorted("xpad." + n for n in internal)
    # Batch mode ends with status 1 when a deck has no .print card of its
    # own; quitting from the control block ends it with 0 after the print.
    lines += [".control", "set numdgt=15", "ac lin 1 %.17g %.17g" % (frequency, frequency),
              "print " + " ".join("vr(%s) vi(%s)" % (n, n) for n in probes), "quit 0", ".endc", ".end"]
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "pad.cir")
        with open(path, "w") as f:
            f.write("\n".join(lines) + "\n")
        run = subprocess.run(["ngspice", "-b", path], capture_output=True, text=True, timeout=60)
    if run.returncode != 0:
        raise SystemExit("ngspice failed: " + run.stderr.strip()[-300:])
    values = {name.lower(): float(v) for name, v in re.findall(r"^(v[ri]\([^)]*\))\s*=\s*(\S+)", run.stdout, re.M)}
    volts = {"0": 0j}
    for n in probes:
        volts[n] = complex(values["vr(%s)" % n.lower()], values["vi(%s)" % n.lower()])
    node = lambda n: volts.get("xpad." + n, volts.get(n))
    return ports, elements, node


def check(title, figures, netlist, frequency, impedances, failures):
    ports, elements, node = simulate(netlist, frequency, impedances)
    wave = lambda port, z: (node(port[0]) - node(port[1])) / math.sqrt(z)

    def close(got, want, what):
        if want > MATCHED and got > MATCHED:  # both a matched port, down to roundings
            return
        if abs(got - want) > TOLERANCE * max(abs(want), 1e-3):
            failures.append("%s: %s is %.15g by ngspice, %.15g by brenloc-pad" % (title, what, got, want))

    db = lambda m: -20 * math.log10(m) if m > 0 else math.inf
    close(db(abs(wave(ports[1], impedances[1]))), figures["insertion_loss_dB"], "insertion loss")
    close(db(abs(wave(ports[0], impedances[0]) - 1)), figures["return_loss_in_dB"], "input return loss")
    # 0 dBm available is 1 mW: ngspice's watts are brenloc-pad's milliwatts.
    for k, port in enumerate(ports[1:], start=1):
        key = "P_load_mW" if len(ports) == 2 else "P_load%d_mW" % k
        close(abs(wave(port, impedances[1])) ** 2, figures[key], "power in " + key)
    for fields in elements:
        if fields[0][0].upper() == "R":
            power = abs(node(fields[1]) - node(fields[2])) ** 2 / float(fields[3])
            close(power, figures["P_%s_mW" % fields[0]], "power in " + fields[0])


def in_topology_keys(figures):
    """The symmetric Pi's report names its two equal shunts R2 in and out; its
    netlist R2a and R2b, the two parts of the one value R2."""
    if "P_R2in_mW" in figures:
        figures = dict(figures, P_R2a_mW=figures["P_R2in_mW"], P_R2b_mW=figures["P_R2out_mW"],
                       P_load_mW=10 ** (figures["output_dBm"] / 10))
    return figures


def main():
    failures = []
    for options, A in CASES:
        title = " ".join(options) + " at %g dB" % A
        design = json.loads(pad("design", str(A), *options, "--json", "--count", "1", "--power", "0"))
        z = (design["zin_ohm"], design["zout_ohm"]) if "zin_ohm" in design else (design["z0_ohm"],) * 2
        frequency = design.get("frequency_Hz", 1e3)
        exact = in_topology_keys(design["exact"])
        check(title + ", exact", exact, pad("design", str(A), *options, "--spice"), frequency, z, failures)

        values = [exact[k] for k in exact if re.fullmatch(r"R\d[a-z]?_ohm", k)]
        given = ["%.17g" % (v * NUDGES[i % 4]) for i, v in enumerate(values)]
        if "TL1_ohm" in design:
            given.append("%.17g" % design["TL1_ohm"])
        elif "L1_H" in design:
            given.append("%.17g" % (2 * math.pi * frequency * design["L1_H"]))
        analysed = in_topology_keys(json.loads(pad("analyse", *given, *options, "--json", "--power", "0")))
        check(title + ", given " + " ".join(given), analysed, pad("analyse", *given, *options, "--spice"),
              frequency, z, failures)
    for failure in failures:
        print(failure)
    print("%d pads, each exact and off its values, %d failures" % (len(CASES), len(failures)))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
