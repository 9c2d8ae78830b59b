#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""brenloc-pad's Touchstone 1.1 files as scikit-rf, an independent reader,
takes them: the port count from the name, the frequencies, the reference,
and data that agrees with the printed report; renormalised by scikit-rf to
each port's own impedance, a file between unequal impedances gives the 2.0
file's data and the report's return losses.

    scikit_rf_test.py BRENLOC_PAD
"""
import contextlib
import io
import json
import math
import os
import subprocess
import sys
import tempfile
import warnings

warnings.simplefilter("ignore")  # scikit-rf's notes on optional plotting packages
with contextlib.redirect_stdout(io.StringIO()):
    import numpy
    import skrf
# Debian's scikit-rf 0.15 renormalises through numpy.complex, an alias NumPy 1.24 removed.
if "complex" not in vars(numpy):
    numpy.complex = complex

PAD = os.path.abspath(sys.argv[1])
failures = []


def expect(condition, message):
    if not condition:
        failures.append(message)


def run(args, cwd):
    r = subprocess.run([PAD, *args], capture_output=True, text=True, cwd=cwd)
    expect(r.returncode == 0, f"{args}: status {r.returncode}, {r.stderr!r}")
    return r.stdout


def network_data(path, ports):
    """The 2.0 file's data sets between [Network Data] and [End], as S[f][i][j]."""
    lines = open(path).read().splitlines()
    body = lines[lines.index("[Network Data]") + 1:lines.index("[End]")]
    numbers = [float(x) for line in body for x in line.split("!")[0].split()]
    size = 1 + 2 * ports * ports
    sets = []
    for at in range(0, len(numbers), size):
        pairs = [complex(numbers[at + 1 + 2 * k], numbers[at + 2 + 2 * k]) for k in range(ports * ports)]
        s = numpy.array(pairs).reshape(ports, ports)
        sets.append(s.T if ports == 2 else s)  # two-ports are 21_12: column by column
    return numpy.array(sets)


def db(x):
    return math.inf if x == 0 else -20 * math.log10(x)


with tempfile.TemporaryDirectory() as work:
    # A pad in one impedance, a splitter's five ports, and a Pi from 50 to 75 ohms.
    cases = [
        (["design", "10", "--z0", "75"], "pad.s2p", 2, [75.0, 75.0]),
        (["design", "13", "--topology", "splitter", "--ways", "4"], "split.s5p", 5, [50.0] * 5),
        (["design", "6", "--topology", "pi", "--zin", "50", "--zout", "75"], "unequal.s2p", 2, [50.0, 75.0]),
    ]
    for args, name, ports, impedances in cases:
        report = json.loads(run(args + ["--touchstone", name, "--sweep", "0", "3G", "4", "--json"], work))
        best = (report.get("sets") or report["pairs"])[0]
        network = skrf.Network(os.path.join(work, name))
        expect(network.nports == ports, f"{name}: scikit-rf reads {network.nports} ports")
        expect(list(network.f) == [0.0, 1e9, 2e9, 3e9], f"{name}: frequencies {list(network.f)}")
        expect(numpy.all(network.z0 == impedances[0]), f"{name}: reference {network.z0[0]}")
        if impedances[0] != impedances[-1]:
            # In each port's own impedance, as scikit-rf renormalises it: the 2.0 file's data.
            run(args + ["--touchstone", "own.s2p", "--touchstone-version", "2", "--sweep", "0", "3G", "4"], work)
            network.renormalize(impedances)
            two = network_data(os.path.join(work, "own.s2p"), ports)
            expect(numpy.max(numpy.abs(network.s - two)) < 1e-12,
                   f"{name}: renormalised {network.s[0]} against the 2.0 file's {two[0]}")
        # Without parasitics every point is the report's pad between its own terminations.
        expect(abs(db(abs(network.s[0][1][0])) - best["insertion_loss_dB"]) < 1e-9,
               f"{name}: S21 {network.s[0][1][0]} against the loss {best['insertion_loss_dB']}")
        for port, key in ((0, "return_loss_in_dB"), (1, "return_loss_out_dB")):
            if key in best:
                expect(abs(db(abs(network.s[0][port][port])) - best[key]) < 1e-9,
                       f"{name}: S{port + 1}{port + 1} {network.s[0][port][port]} against {key} {best[key]}")

for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
