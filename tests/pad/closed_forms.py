#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""brenloc-pad's figures against the textbook closed forms, evaluated here in
80-digit decimal arithmetic: the design of a matched pad, and a resistor
pair seen from a Z0 system as a circuit (source, pad, load).

    closed_forms.py BRENLOC_PAD [ARGUMENTS BEFORE THE PROGRAM'S OWN...]
"""
import json
import subprocess
import sys
from decimal import Decimal as D, getcontext

getcontext().prec = 80
TOLERANCE = 1e-12
TEN = D(10)


def run(*args):
    out = subprocess.run([*sys.argv[1:], *args, "--json"], capture_output=True, text=True, check=True)
    return json.loads(out.stdout)


def design(A, Z0):
    k = TEN ** (D(A) / 20)  # voltage ratio
    return Z0 * (k * k - 1) / (2 * k), Z0 * (k + 1) / (k - 1)


def par(a, b):
    return a * b / (a + b)


def circuit(R1, R2, Z0, available_dBm):
    """The pad between a source of impedance Z0 and a Z0 load, solved node by node."""
    load_side = par(R2, Z0)
    Zin = par(R2, R1 + load_side)
    source = 2 * (TEN ** (D(available_dBm) / 10) * Z0).sqrt()
    Vin = source * Zin / (Zin + Z0)
    Vout = Vin * load_side / (R1 + load_side)
    gamma = abs((Zin - Z0) / (Zin + Z0))
    x = R1 / R2
    Zi = (R2 * R2 * R1 / (2 * R2 + R1)).sqrt()
    k_image = 1 + x + ((1 + x) ** 2 - 1).sqrt()  # e^gamma from cosh(gamma) = 1 + R1/R2
    return {
        "image_attenuation_dB": 20 * k_image.log10(),
        "image_impedance_ohm": Zi,
        "input_impedance_ohm": Zin,
        "insertion_loss_dB": -20 * (2 * Vout / source).log10(),
        "return_loss_dB": -20 * gamma.log10(),
        "vswr": (1 + gamma) / (1 - gamma),
        "output_dBm": 10 * (Vout * Vout / Z0).log10(),
        "P_R1_mW": (Vin - Vout) ** 2 / R1,
        "P_R2in_mW": Vin * Vin / R2,
        "P_R2out_mW": Vout * Vout / R2,
    }


worst = {}
failures = []


def check(what, got, want, inherent=0):
    error = abs((D(got) - want) / want) if want != 0 else abs(D(got))
    worst[what] = max(worst.get(what, 0), float(error))
    if error > TOLERANCE + inherent:
        failures.append(f"{what}: got {got!r}, closed form {want:.20g}, relative error {float(error):.3g}")


attenuations = ["0.001", "0.01", "0.1", "0.5", "1", "3", "6", "10", "20", "33.3", "60",
                "100", "200", "500", "1000", "2000", "3000"]
impedances = ["1", "50", "75", "600", "10000"]
for Z0 in impedances:
    for A in attenuations:
        exact = run("design", A, "--z0", Z0)["exact"]
        R1, R2 = design(A, D(Z0))
        check("design R1", exact["R1_ohm"], R1)
        check("design R2", exact["R2_ohm"], R2)
        # The designed values, analysed, match as designed.
        if exact["R1_ohm"] >= 1e-3 and exact["R1_ohm"] <= 1e12:
            matched = run("analyse", repr(exact["R1_ohm"]), repr(exact["R2_ohm"]), "--z0", Z0)
            check("matched insertion loss", matched["insertion_loss_dB"], D(A))
            check("matched image impedance", matched["image_impedance_ohm"], D(Z0))

# Pairs that match nothing, seen from several systems, at several powers.
pairs = [("39", "150"), ("0.01", "1e6"), ("5000", "50"), ("1e12", "1"), ("1.5e-3", "2.2e9"), ("220", "220")]
for Z0 in impedances:
    for R1, R2 in pairs:
        for power in ("-30", "20"):
            got = run("analyse", R1, R2, "--z0", Z0, "--power", power)
            want = circuit(D(R1), D(R2), D(Z0), power)
            # A nearly matched pair's reflection is Zi - Z0, so one rounding of
            # R1 or R2 moves it by Zi / |Zi - Z0| roundings: that much is allowed
            # on top for the return loss.
            Zi = want["image_impedance_ohm"]
            reflection_error = 4 * 2.0 ** -52 * float(Zi / abs(Zi - D(Z0)))
            for key, value in want.items():
                inherent = 8.69 * reflection_error / float(value) if key == "return_loss_dB" else 0
                check(key, got[key], value, inherent)

for what, error in sorted(worst.items()):
    print(f"{what:26} largest relative error {error:.2e}")
if failures:
    print("\n".join(failures[:20]), file=sys.stderr)
    sys.exit(1)
