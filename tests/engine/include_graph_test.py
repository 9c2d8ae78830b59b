#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Holds the engine's layout: no circle of includes between units (a header
and the sources of the same name) or between folders, and no header name
twice, since the folders share one include path.

    include_graph_test.py SOURCE_ROOT
"""
import os
import re
import sys

FOLDERS = ["core", "engine", "engine/io", "engine/network", "engine/topologies", "pad"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def files_of(root):
    """Every source and header of the folders, by folder."""
    found = {}
    for folder in FOLDERS:
        path = os.path.join(root, folder)
        found[folder] = sorted(name for name in os.listdir(path)
                               if name.endswith((".h", ".cpp", ".inc")))
    return found


def first_cycle(graph):
    """A circle in the graph as a list of its nodes, or None."""
    state = {}

    def visit(node, path):
        state[node] = "open"
        path.append(node)
        for target in sorted(graph.get(node, ())):
            if state.get(target) == "open":
                return path[path.index(target):] + [target]
            if target not in state:
                cycle = visit(target, path)
                if cycle:
                    return cycle
        path.pop()
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            cycle = visit(node, [])
            if cycle:
                return cycle
    return None


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    root = sys.argv[1]
    found = files_of(root)
    problems = []
    header_folder = {}
    for folder, names in found.items():
        for name in names:
            if name.endswith(".h"):
                if name in header_folder:
                    problems.append(f"{name} is in both {header_folder[name]}/ and {folder}/")
                header_folder[name] = folder

    units, folders = {}, {}
    for folder, names in found.items():
        for name in names:
            with open(os.path.join(root, folder, name), encoding="utf-8") as source:
                included = INCLUDE.findall(source.read())
            unit = f"{folder}/{os.path.splitext(name)[0]}"
            for header in included:
                target_folder = header_folder.get(header)
                if target_folder is None:  # a system or framework header
                    continue
                target = f"{target_folder}/{os.path.splitext(header)[0]}"
                if target != unit:
                    units.setdefault(unit, set()).add(target)
                if target_folder != folder:
                    folders.setdefault(folder, set()).add(target_folder)

    for kind, graph in (("units", units), ("folders", folders)):
        cycle = first_cycle(graph)
        if cycle:
            problems.append(f"a circle of {kind}: " + " -> ".join(cycle))
    for problem in problems:
        print(problem)
    if not problems:
        print(f"{len(units)} units in {len(FOLDERS)} folders, no circle")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
