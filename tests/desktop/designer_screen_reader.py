# SPDX-License-Identifier: MIT
"""What a screen reader learns of the designer through AT-SPI: a dialog in
which every control the keyboard reaches (each tab stop of its template)
is exposed with a name and a role, no two alike, and the results list is a
table whose column headers and cells are all named. The names belong to
the right controls: through AT-SPI alone, 10 typed into the field named
"Attenuation" makes the exact row's loss 10, and 2 typed into the one named
"Sets" leaves the exact row and two sets.

    designer_screen_reader.py DESIGNER RES_FILE
        on a private session bus and display; RES_FILE the designer's
        compiled resources, which give its caption and tab stops
"""

import os
import sys

import pyatspi

import screen_reader_names as reader

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import dialog_template  # noqa: E402

DESIGNER_TEMPLATE = 300
# The roles of the controls a user can reach with Tab.
CONTROL_ROLES = {
    pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TREE, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE,
    pyatspi.ROLE_LIST, pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_DRAWING_AREA,
}


def named_field(controls, start):
    found = [a for a in controls if a.getRole() == pyatspi.ROLE_TEXT and a.name.startswith(start)]
    if len(found) != 1:
        reader.fail(f"no single field named {start!r}...: {[a.name for a in found]}")
    return found[0]


def cells(table):
    return [[table.getAccessibleAt(row, column).name for column in range(table.nColumns)]
            for row in range(table.nRows)]


def check(window, tab_stops):
    if window.getRoleName() != "dialog":
        reader.fail(f"the window's role is {window.getRoleName()!r}, not dialog")
    parts = list(reader.descendants(window))
    # Drop-down lists hold lists of their own, and a row of tabs its scroll
    # buttons: the controls are their owners.
    controls = [a for a in parts if a.getRole() in CONTROL_ROLES
                and a.parent.getRole() not in (pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_PAGE_TAB_LIST)]
    unnamed = [a.getRoleName() for a in controls if not a.name]
    if unnamed:
        reader.fail(f"controls without a name: {unnamed}")
    seen = [(a.getRoleName(), a.name) for a in controls]
    if len(set(seen)) != len(seen):
        reader.fail(f"controls named alike: {sorted(seen)}")
    if len(controls) != tab_stops:
        reader.fail(f"{len(controls)} named controls for the template's {tab_stops} tab stops: {sorted(seen)}")

    lists = [a for a in controls if a.getRole() in (pyatspi.ROLE_TREE, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE)
             and a.name.startswith("Results")]
    if len(lists) != 1:
        reader.fail(f"no single results list: {[a.name for a in lists]}")
    table = lists[0].queryTable()
    headers = [table.getColumnHeader(column).name for column in range(table.nColumns)]
    if not all(headers):
        reader.fail(f"unnamed column headers: {headers}")
    rows = cells(table)
    if not rows or not all(all(row) for row in rows):
        reader.fail(f"the results list's cells are {rows}")
    loss = next((i for i, heading in enumerate(headers) if heading.startswith("Loss")), None)
    if loss is None:
        reader.fail(f"no loss column among {headers}")

    # Both found before the list's cells change.
    attenuation, sets = (named_field(controls, start) for start in ("Attenuation", "Sets"))
    attenuation.queryEditableText().setTextContents("10")
    reader.wait_for("the exact row of 10 dB", lambda: cells(table)[:1] and cells(table)[0][loss] == "10")
    sets.queryEditableText().setTextContents("2")
    reader.wait_for("the exact row and two sets", lambda: table.nRows == 3)


def main(program, res_file):
    template = dialog_template.dialog(res_file, DESIGNER_TEMPLATE)
    caption = dialog_template.caption(template)
    with reader.running(program) as app:
        window = reader.wait_for("designer window", lambda: reader.application_window(app.pid, caption))
        check(window, len(dialog_template.tab_stops(template)))
        print("PASS (screen reader)")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    main(sys.argv[1], sys.argv[2])
