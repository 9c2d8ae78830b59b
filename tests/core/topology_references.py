#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes TopologyReferences.inc: for every pad topology over attenuations
from 0.01 to 100 dB and impedances from 1 ohm to 10 kohm, the exact parts and
the figures of a set of parts near them and the power in each of its
resistors and loads, to 50 digits.

The parts come from each topology's design equations written out directly,
and the figures from a nodal solve of the network in mpmath: neither shares
code with brenloc-pad. The table is kept with the tests, so that they need
no mpmath; run this again (with Debian's python3-mpmath) only when a
topology or a case changes:

    python3 tests/core/topology_references.py > tests/core/TopologyReferences.inc
"""
import mpmath as mp

mp.mp.dps = 60  # 50 digits and room for the short circuit of 1e-40 ohm
FREQ = 1e9  # where the lines are a quarter wave; the figures are taken there
LUMPED_FREQ = 2.4e9


def designs(top, zin, zout, balanced, ways, lumped, A):
    z, zi, zo = mp.mpf(zin), mp.mpf(zin), mp.mpf(zout)
    K = mp.power(10, mp.mpf(A) / 20)
    L = K * K
    if top == "pi":
        r1 = (L - 1) / 2 * mp.sqrt(zi * zo / L)
        r2 = 1 / ((L + 1) / ((L - 1) * zi) - 1 / r1)
        r3 = 1 / ((L + 1) / ((L - 1) * zo) - 1 / r1)
        return [("R1a", r1 / 2) if balanced else ("R1", r1), ("R2", r2), ("R3", r3)]
    if top == "t":
        r2 = 2 * mp.sqrt(L * zi * zo) / (L - 1)
        r1 = zi * (L + 1) / (L - 1) - r2
        r3 = zo * (L + 1) / (L - 1) - r2
        if balanced:
            return [("R1a", r1 / 2), ("R2", r2), ("R3a", r3 / 2)]
        return [("R1", r1), ("R2", r2), ("R3", r3)]
    if top == "bridged-t":
        return [("R1", z), ("R2", z), ("R3", z * (K - 1)), ("R4", z / (K - 1))]
    if top == "l-series-first":  # matched at the input: R1 + R2 || Zout = Zin, R2 || Zout = sqrt(Zin Zout) / K
        p = mp.sqrt(zi * zo) / K
        return [("R1", zi - p), ("R2", p * zo / (zo - p))]
    if top == "l-shunt-first":  # matched at the input: R2 || (R1 + Zout) = Zin, R1 + Zout = sqrt(Zin Zout) K
        q = mp.sqrt(zi * zo) * K
        return [("R1", q - zo), ("R2", zi * q / (q - zi))]
    if top == "series":
        return [("R1", 2 * K * mp.sqrt(zi * zo) - zi - zo)]
    if top == "shunt":
        return [("R1", zi * zo / (2 * K * mp.sqrt(zi * zo) - zi - zo))]
    if top == "splitter":
        n = ways
        arm = z * (K - 1) / (K + 1)
        return [("R1", arm), ("R2", arm), ("R3", 2 * K * z / ((K + 1) * (K - n)))]
    if top in ("reflection-low", "reflection-high"):
        r = z * (K - 1) / (K + 1) if top == "reflection-low" else z * (K + 1) / (K - 1)
        return [("R1", r), ("R2", r)]
    if top in ("quarter-wave-series", "quarter-wave-shunt"):
        if top == "quarter-wave-series":
            r, line = z * (L - 1) / (L + 1), 2 * K * z / (L + 1)
        else:
            r, line = z * (L + 1) / (L - 1), z * (L + 1) / (2 * K)
        parts = [("R1", r), ("R2", r)]
        if lumped:
            w = 2 * mp.pi * LUMPED_FREQ
            return parts + [("L1", line / w), ("C1", 1 / (w * line)), ("C2", 1 / (w * line))]
        return parts + [("TL1", line)]
    raise ValueError(top)


def solve(nodes, elements, ports, w, driven):
    """Node voltages (ground 0) with 1 W available at port `driven`."""
    n = nodes - 1
    Y = mp.matrix(n, n)

    def add(a, b, y):
        if a:
            Y[a - 1, a - 1] += y
        if b:
            Y[b - 1, b - 1] += y
        if a and b:
            Y[a - 1, b - 1] -= y
            Y[b - 1, a - 1] -= y

    for kind, a, b, v, _ in elements:
        if kind == "R":
            add(a, b, 1 / v)
        elif kind == "C":
            add(a, b, 1j * w * v)
        elif kind == "L":
            add(a, b, 1 / (1j * w * v))
        else:  # a quarter-wave line: Y11 = Y22 = 0, Y12 = Y21 = j / Z
            y = 1j / v
            if a and b:
                Y[a - 1, b - 1] += y
                Y[b - 1, a - 1] += y
    for node, z, ret in ports:
        add(node, ret, 1 / z)
    rhs = mp.matrix(n, 1)
    node, z, ret = ports[driven]
    if node:
        rhs[node - 1] += 2 / mp.sqrt(z)
    if ret:
        rhs[ret - 1] -= 2 / mp.sqrt(z)
    x = mp.lu_solve(Y, rhs)
    return [mp.mpc(0)] + [x[i] for i in range(n)]


def network(top, zin, zout, balanced, ways, lumped, parts):
    v = dict(parts)
    zi, zo = mp.mpf(zin), mp.mpf(zout)
    # (kind, from, to, value, the element's own name)
    R = lambda name, a, b, element=None: ("R", a, b, v[name], element or name)
    if top == "pi" and not balanced:
        return 3, [R("R2", 1, 0), R("R1", 1, 2), R("R3", 2, 0)], [(1, zi, 0), (2, zo, 0)]
    if top == "pi":
        return 4, [R("R2", 1, 0), R("R1a", 1, 2), R("R1a", 0, 3, "R1b"), R("R3", 2, 3)], [(1, zi, 0), (2, zo, 3)]
    if top == "t" and not balanced:
        return 4, [R("R1", 1, 3), R("R2", 3, 0), R("R3", 3, 2)], [(1, zi, 0), (2, zo, 0)]
    if top == "t":
        els = [R("R1a", 1, 3), R("R1a", 0, 4, "R1b"), R("R2", 3, 4), R("R3a", 3, 2), R("R3a", 4, 5, "R3b")]
        return 6, els, [(1, zi, 0), (2, zo, 5)]
    if top == "bridged-t":
        return 4, [R("R1", 1, 3), R("R2", 3, 2), R("R3", 1, 2), R("R4", 3, 0)], [(1, zi, 0), (2, zo, 0)]
    if top == "l-series-first":
        return 3, [R("R1", 1, 2), R("R2", 2, 0)], [(1, zi, 0), (2, zo, 0)]
    if top == "l-shunt-first":
        return 3, [R("R1", 1, 2), R("R2", 1, 0)], [(1, zi, 0), (2, zo, 0)]
    if top == "series":
        return 3, [R("R1", 1, 2)], [(1, zi, 0), (2, zo, 0)]
    if top == "shunt":
        return 2, [R("R1", 1, 0)], [(1, zi, 0), (1, zo, 0)]
    if top == "splitter":
        els = [R("R1", 1, 2), R("R3", 2, 0)] + [R("R2", 2, 3 + k, "R2" + chr(97 + k)) for k in range(ways)]
        return 3 + ways, els, [(1, zi, 0)] + [(3 + k, zo, 0) for k in range(ways)]
    if top.startswith("quarter-wave"):
        if top == "quarter-wave-series":
            nodes, els, a, b = 5, [R("R1", 1, 3), R("R2", 4, 2)], 3, 4
        else:
            nodes, els, a, b = 3, [R("R1", 1, 0), R("R2", 2, 0)], 1, 2
        if lumped:
            els += [("C", a, 0, v["C1"], "C1"), ("L", a, b, v["L1"], "L1"), ("C", b, 0, v["C2"], "C2")]
        else:
            els += [("TL", a, b, v["TL1"], "TL1")]
        return nodes, els, [(1, zi, 0), (2, zo, 0)]
    raise ValueError(top)


def figures(top, zin, zout, balanced, ways, lumped, parts):
    """Insertion loss, both return losses and (where defined) image impedances."""
    db = lambda m: -20 * mp.log10(m)
    if top.startswith("reflection"):
        z = mp.mpf(zin)
        g1, g2 = [(dict(parts)[n] - z) / (dict(parts)[n] + z) for n in ("R1", "R2")]
        m = abs(g2 - g1) / 2
        return [db(abs(g1 + g2) / 2), db(m), db(m), None, None]
    nodes, els, ports = network(top, zin, zout, balanced, ways, lumped, parts)
    w = 2 * mp.pi * (LUMPED_FREQ if lumped else FREQ)
    s = [[None, None], [None, None]]
    for j in (0, 1):
        volts = solve(nodes, els, ports, w, j)
        for i in (0, 1):
            node, z, ret = ports[i]
            b = (volts[node] - volts[ret]) / mp.sqrt(z) - (1 if i == j else 0)
            s[i][j] = b
    out = [db(abs(s[1][0])), db(abs(s[0][0])), db(abs(s[1][1]))]
    if top in ("series", "shunt", "splitter"):
        return out + [None, None]
    # Image impedances from the open- and short-circuit impedances at each
    # end, each a solve of its own: sqrt(Zoc Zsc).
    def zin_with(load_side, load):
        nodes2, els2, ports2 = network(top, zin, zout, balanced, ways, lumped, parts)
        here = ports2[load_side]
        other = ports2[1 - load_side]
        extra = [] if load is None else [("R", other[0], other[2], load, "load")]
        # Drive 1 A into `here` through the nodal matrix with only the load.
        n = nodes2 - 1
        Y = mp.matrix(n, n)
        for kind, a, b, val, _ in els2 + extra:
            if kind == "R":
                y = 1 / val
            elif kind == "C":
                y = 1j * w * val
            elif kind == "L":
                y = 1 / (1j * w * val)
            else:
                y = None
            if y is None:
                if a and b:
                    Y[a - 1, b - 1] += 1j / val
                    Y[b - 1, a - 1] += 1j / val
                continue
            for p, q in ((a, b), (b, a)):
                if p:
                    Y[p - 1, p - 1] += y
                    if q:
                        Y[p - 1, q - 1] -= y
        rhs = mp.matrix(n, 1)
        if here[0]:
            rhs[here[0] - 1] += 1
        if here[2]:
            rhs[here[2] - 1] -= 1
        x = [mp.mpc(0)] + list(mp.lu_solve(Y, rhs))
        return x[here[0]] - x[here[2]]

    images = []
    for side in (0, 1):
        short = zin_with(side, mp.mpf("1e-40"))
        opened = zin_with(side, None)
        images.append(mp.re(mp.sqrt(short * opened)))
    return out + images


def powers(top, zin, zout, balanced, ways, lumped, parts):
    """For 1 W available at the input: each resistor's power and each load's."""
    if top.startswith("reflection"):
        z = mp.mpf(zin)
        g1, g2 = [(dict(parts)[n] - z) / (dict(parts)[n] + z) for n in ("R1", "R2")]
        return [("R1", (1 - g1 * g1) / 2), ("R2", (1 - g2 * g2) / 2), ("load", abs(g1 + g2) ** 2 / 4)]
    nodes, els, ports = network(top, zin, zout, balanced, ways, lumped, parts)
    w = 2 * mp.pi * (LUMPED_FREQ if lumped else FREQ)
    volts = solve(nodes, els, ports, w, 0)
    shares = [(name, abs(volts[a] - volts[b]) ** 2 / v) for kind, a, b, v, name in els if kind == "R"]
    loads = ports[1:]
    for k, (node, z, ret) in enumerate(loads, start=1):
        shares.append(("load" if len(loads) == 1 else "load%d" % k, abs(volts[node] - volts[ret]) ** 2 / z))
    return shares


TOPOLOGIES = [
    # name, impedance pairs, balanced forms, ways, lumped forms
    ("pi", [(50, 50), (1, 1), (10000, 10000), (50, 75), (600, 1), (1, 10000)], True, [2], False),
    ("t", [(50, 50), (1, 1), (10000, 10000), (75, 50), (1, 600), (10000, 1)], True, [2], False),
    ("bridged-t", [(50, 50), (1, 1), (10000, 10000)], False, [2], False),
    ("l-series-first", [(50, 50), (1, 1), (10000, 10000), (75, 50), (1, 600)], False, [2], False),
    ("l-shunt-first", [(50, 50), (1, 1), (10000, 10000), (50, 75), (10000, 1)], False, [2], False),
    ("series", [(50, 50), (1, 1), (10000, 10000), (50, 75), (1, 10000)], False, [2], False),
    ("shunt", [(50, 50), (1, 1), (10000, 10000), (75, 50), (10000, 1)], False, [2], False),
    ("splitter", [(50, 50), (1, 1), (10000, 10000)], False, [2, 3, 8], False),
    ("reflection-low", [(50, 50), (1, 1), (10000, 10000)], False, [2], False),
    ("reflection-high", [(50, 50), (1, 1), (10000, 10000)], False, [2], False),
    ("quarter-wave-series", [(50, 50), (1, 1), (10000, 10000)], False, [2], True),
    ("quarter-wave-shunt", [(50, 50), (1, 1), (10000, 10000)], False, [2], True),
]
ATTENUATIONS = [0.01, 0.3, 6.0, 20.0, 60.0, 100.0]
NUDGES = [1.013, 0.981, 1.027, 0.994]  # each resistor off its exact value


def minimum_loss(top, zin, zout, ways):
    if top in ("pi", "t", "l-series-first", "l-shunt-first"):
        r = mp.mpf(max(zin, zout)) / min(zin, zout)
        return 20 * mp.log10(mp.sqrt(r) + mp.sqrt(r - 1))
    if top in ("series", "shunt"):
        return 20 * mp.log10((mp.mpf(zin) + zout) / (2 * mp.sqrt(mp.mpf(zin) * zout)))
    if top == "splitter":
        return 20 * mp.log10(ways)
    return 0


def text(x):
    return "NAN" if x is None else mp.nstr(x, 25, min_fixed=-mp.inf, max_fixed=mp.inf) if x == 0 else mp.nstr(x, 25)


def main():
    print("// SPDX-License-Identifier: MIT")
    print("// Written by topology_references.py: every figure to 25 of its 50 digits.")
    for top, pairs, balanced_form, ways_list, lumped_form in TOPOLOGIES:
        shapes = [(zi, zo, False, w, False) for zi, zo in pairs for w in ways_list]
        if balanced_form:
            shapes += [(zi, zo, True, 2, False) for zi, zo in pairs[:1] + pairs[3:4]]
        if lumped_form:
            shapes += [(50, 50, False, 2, True)]
        for zin, zout, balanced, ways, lumped in shapes:
            for A in ATTENUATIONS:
                minimum = minimum_loss(top, zin, zout, ways)
                if minimum and A <= minimum + 0.01:  # well clear of it: the loss is steep there
                    continue
                exact = designs(top, zin, zout, balanced, ways, lumped, A)
                given = []
                for i, (name, value) in enumerate(exact):
                    nudge = NUDGES[i % len(NUDGES)] if name.startswith("R") else 1
                    given.append((name, float(value * nudge)))
                exact_given = [(n, mp.mpf(v)) for n, v in given]
                figs = figures(top, zin, zout, balanced, ways, lumped, exact_given)
                shares = powers(top, zin, zout, balanced, ways, lumped, exact_given)
                design_text = ", ".join('{"%s", %s}' % (n, text(v)) for n, v in exact)
                given_text = ", ".join('{"%s", %s}' % (n, repr(v)) for n, v in given)
                power_text = ", ".join('{"%s", %s}' % (n, text(p)) for n, p in shares)
                print('{"%s", %r, %r, %s, %d, %s, %r, {%s}, {%s}, {%s}, {%s}},' % (
                    top, float(zin), float(zout), "true" if balanced else "false", ways,
                    "true" if lumped else "false", A, design_text, given_text,
                    ", ".join(text(f) for f in figs), power_text))


if __name__ == "__main__":
    main()
