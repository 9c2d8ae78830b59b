# SPDX-License-Identifier: MIT
"""What a screen reader learns of the framework gallery through AT-SPI: a
dialog holding one drop-down list, check box, group of radio buttons, list
with rows and row of tabs, each named as a sighted user reads it (a label
beside it, its own text, or for the tabs the name the resources give). The
names belong to the right controls: the check box checked through AT-SPI
alone greys the radio button the gallery greys for it.

    gallery_screen_reader.py GALLERY RES_FILE
        on a private session bus and display; RES_FILE the gallery's
        compiled resources, which give its caption
"""

import os
import sys

import pyatspi

import screen_reader_names as reader

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import dialog_template  # noqa: E402

GALLERY_TEMPLATE = 200
ROWS = [["3", "17.6", "292"], ["6", "37.4", "150"], ["10", "71.2", "96.2"], ["20", "248", "61.1"]]


def only(parts, role, name):
    found = [a for a in parts if a.getRole() == role and a.name == name]
    if len(found) != 1:
        named = sorted(a.name for a in parts if a.getRole() == role)
        reader.fail(f"no single {pyatspi.Role(role)} named {name!r} among {named}")
    return found[0]


def check(window):
    if window.getRoleName() != "dialog":
        reader.fail(f"the window's role is {window.getRoleName()!r}, not dialog")
    parts = list(reader.descendants(window))
    series = only(parts, pyatspi.ROLE_COMBO_BOX, "Series:")
    items = [a.name for a in reader.descendants(series) if a.getRole() == pyatspi.ROLE_LIST_ITEM]
    if items != ["E6", "E12", "E24", "E48", "E96", "E192"]:
        reader.fail(f"the drop-down list offers {items}")
    balanced = only(parts, pyatspi.ROLE_CHECK_BOX, "Balanced")
    radios = {name: only(parts, pyatspi.ROLE_RADIO_BUTTON, name) for name in ("Pi", "Tee", "Bridged T")}
    if not radios["Pi"].getState().contains(pyatspi.STATE_CHECKED):
        reader.fail("Pi is not checked")

    results = [a for a in parts if a.name == "Results:" and a.getRole() != pyatspi.ROLE_LABEL]
    if len(results) != 1:
        reader.fail(f"no single list named 'Results:': {[a.getRoleName() for a in results]}")
    table = results[0].queryTable()
    cells = [[table.getAccessibleAt(row, column).name for column in range(table.nColumns)]
             for row in range(table.nRows)]
    if cells != ROWS:
        reader.fail(f"the list's rows are {cells}")

    tabs = only(parts, pyatspi.ROLE_PAGE_TAB_LIST, "Views")
    pages = [a.name for a in reader.descendants(tabs) if a.getRole() == pyatspi.ROLE_PAGE_TAB]
    if pages != ["Schematic", "Response", "Parts"]:
        reader.fail(f"the tabs are {pages}")

    balanced.queryAction().doAction(0)
    reader.wait_for("the bridged T greyed", lambda: not reader.sensitive(radios["Bridged T"]))
    if not all(reader.sensitive(radios[name]) for name in ("Pi", "Tee")):
        reader.fail("checking Balanced greyed another radio button than Bridged T")


def main(program, res_file):
    caption = dialog_template.caption(dialog_template.dialog(res_file, GALLERY_TEMPLATE))
    with reader.running(program) as app:
        check(reader.wait_for("gallery window", lambda: reader.application_window(app.pid, caption)))
        print("PASS (screen reader)")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    main(sys.argv[1], sys.argv[2])
