#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs ngspice in batch mode on the netlist of a pad of every topology,
with a source of 1 W available at the input and every output loaded, and
holds the insertion loss, return losses and dissipations its node voltages
give against what brenloc-pad's core computed, to 1e-9.

Usage: spice_test.py CASES_PROGRAM
"""
import cmath
import json
import math
import os
import re
import subprocess
import sys
import tempfile

TOLERANCE = 1e-9
MATCHED = -20 * math.log10(TOLERANCE)  # dB of return loss


def deck(case):
    """The netlist between a matched source and loads, printing every node."""
    ports = case["ports"]
    lines = ["pad between a source and its loads", case["netlist"]]
    source = ports[0]
    z = source["impedance"]
    lines.append("Vsource src 0 AC %.17g" % (2 * math.sqrt(z)))
    lines.append("Rsource src %s %.17g" % (source["pin"], z))
    pins = []
    for port in ports:
        pins.append(port["pin"])
        if "return" in port:
            pins.append(port["return"])
    lines.append("Xpad %s pad" % " ".join(pins))
    for k, port in enumerate(ports[1:]):
        lines.append("Rload%d %s %s %.17g" % (k, port["pin"], port.get("return", "0"), port["impedance"]))
    nodes = sorted(set(internal_nodes(case["netlist"])) | set(pins))
    probes = " ".join("vr(%s) vi(%s)" % (n, n) for n in nodes)
    f = case["frequency"]
    # Batch mode ends with status 1 when a deck has no .print card of its
    # own; quitting from the control block ends it with 0 after the print.
    lines += [".control", "set numdgt=15", "ac lin 1 %.17g %.17g" % (f, f), "print " + probes, "quit 0", ".endc", ".end"]
    return "\n".join(lines) + "\n", nodes


def elements(netlist):
    for line in netlist.splitlines():
        fields = line.split()
        if fields and fields[0][0].upper() in "RLCTV" and not line.startswith("*"):
            yield fields


def internal_nodes(netlist):
    pins = set()
    for line in netlist.splitlines():
        if line.startswith(".subckt"):
            pins = set(line.split()[2:])
    for fields in elements(netlist):
        for node in fields[1:5 if fields[0][0].upper() == "T" else 3]:
            if node != "0" and node not in pins:
                yield "xpad." + node


def voltages(output, nodes):
    values = {}
    for name, value in re.findall(r"^(v[ri]\([^)]*\))\s*=\s*(\S+)", output, re.M):
        values[name.lower()] = float(value)
    volts = {"0": 0j}
    for node in nodes:
        volts[node] = complex(values["vr(%s)" % node.lower()], values["vi(%s)" % node.lower()])
    return volts


def close(got, want, what, failures, title):
    if want > MATCHED and got > MATCHED:  # both a matched port: reflections below 1e-9, down to rounding
        return
    if abs(got - want) > TOLERANCE * max(abs(want), 1e-3):
        failures.append("%s: %s is %.15g by ngspice, %.15g by brenloc-pad" % (title, what, got, want))


def check(case, failures):
    text, nodes = deck(case)
    with tempfile.TemporaryDirectory() as work:
        path = os.path.join(work, "pad.cir")
        with open(path, "w") as f:
            f.write(text)
        run = subprocess.run(["ngspice", "-b", path], capture_output=True, text=True, timeout=60)
    if run.returncode != 0:
        failures.append("%s: ngspice failed: %s" % (case["title"], run.stderr.strip()[-300:]))
        return
    volts = voltages(run.stdout, nodes)
    node = lambda name: volts["xpad." + name] if "xpad." + name in volts else volts[name]
    ports = case["ports"]
    wave = lambda port: (volts[port["pin"]] - volts.get(port.get("return", "0"), 0j)) / math.sqrt(port["impedance"])
    b_in = wave(ports[0]) - 1  # a = 1: the wave sent in
    title = case["title"]
    close(-20 * math.log10(abs(wave(ports[1]))), case["insertionLoss"], "insertion loss", failures, title)
    close(-20 * math.log10(abs(b_in)), case["returnLoss"][0], "input return loss", failures, title)
    for k, port in enumerate(ports[1:], start=1):
        close(abs(wave(port)) ** 2, case["terminations"][k], "power into output %d" % k, failures, title)
    for fields in elements(case["netlist"]):
        if fields[0][0].upper() == "R":
            r = float(fields[3])
            power = abs(node(fields[1]) - node(fields[2])) ** 2 / r
            close(power, case["dissipation"][fields[0]], "power in " + fields[0], failures, title)


def main():
    cases = json.loads(subprocess.run([sys.argv[1]], capture_output=True, text=True, check=True).stdout)
    failures = []
    for case in cases:
        check(case, failures)
    for failure in failures:
        print(failure)
    print("%d pads, %d failures" % (len(cases), len(failures)))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
