# SPDX-License-Identifier: MIT
"""Prints what a screen reader reads, through AT-SPI, in a running
program's window: the rows of the list whose first column has the heading
given, one row a line, its cells separated by tabs; or, for line:NAME, the
description of the line of text so named (what it says now).

    window_text.py PID CAPTION HEADING
    window_text.py PID CAPTION line:NAME
Status 1 when the window, the list or the line is not there.
"""

import sys

import pyatspi


def descendants(accessible):
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def window(pid, caption):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.get_process_id() != pid:
            continue
        for j in range(app.childCount):
            w = app.getChildAtIndex(j)
            if w is not None and w.name == caption:
                return w
    return None


def rows_of(table):
    for row in range(table.nRows):
        cells = (table.getAccessibleAt(row, column) for column in range(table.nColumns))
        yield "\t".join(cell.name if cell is not None else "" for cell in cells)


def main(pid, caption, heading):
    w = window(int(pid), caption)
    if w is None:
        sys.exit(1)
    if heading.startswith("line:"):
        for a in descendants(w):
            if a.getRole() == pyatspi.ROLE_LABEL and a.name == heading[len("line:"):]:
                print(a.description)
                return
        sys.exit(1)
    for a in descendants(w):
        if a.getRole() not in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE):
            continue
        table = a.queryTable()
        first = table.getColumnHeader(0) if table.nColumns else None
        if first is not None and first.name == heading:
            for line in rows_of(table):
                print(line)
            return
    sys.exit(1)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
