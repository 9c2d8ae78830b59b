# SPDX-License-Identifier: MIT
"""What a screen reader learns of the calculator through AT-SPI: the window
is a dialog, the picture has a description, every field has the name a
sighted user reads beside it, with its unit, and the mW input-power field
is disabled. The names must belong to the right fields: a design typed and
run through AT-SPI alone shows each result in the field of that name.

    screen_reader_names.py BRENLOC     (on a private session bus and display)
"""

import os
import subprocess
import sys
import time

import pyatspi

# name -> the text the field shows after designing 6 dB at 10 dBm
RESULTS = {
    "Attenuation, dB": "6",
    "Input power, dBm": "10",
    "Input power, mW": "10.0",
    "R1, ohms": "37.4",
    "R2 input side, ohms": "150.5",
    "R2 output side, ohms": "150.5",
    "Zo, ohms": "50.0",
    "Output power, dBm": "4.0",
    "Power in R1, mW": "3.3",
    "Power in input-side R2, mW": "3.3",
    "Power in output-side R2, mW": "0.8",
    "Total dissipation, mW": "7.5",
}
CAPTION = "Tavrin V2.0"


def fail(message):
    print(f"FAIL (screen reader): {message}", file=sys.stderr)
    sys.exit(1)


def descendants(accessible):
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def wait_for(what, find, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    fail(f"no {what}")


def application_window(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            windows = [w for w in (app.getChildAtIndex(j) for j in range(app.childCount))
                       if w is not None and w.name == CAPTION]
            if windows:
                return windows[0]
    return None


def main(program):
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    app = subprocess.Popen([program], env=env)
    try:
        check(wait_for("calculator window", lambda: application_window(app.pid)))
    finally:
        app.kill()
        app.wait()
        bus.terminate()
        bus.wait()


def check(window):
    if window.getRoleName() != "dialog":
        fail(f"the window's role is {window.getRoleName()!r}, not dialog")
    parts = list(descendants(window))
    images = [a for a in parts if a.getRole() == pyatspi.ROLE_IMAGE]
    if len(images) != 1 or not images[0].name:
        fail(f"the picture has no description: {[i.name for i in images]}")

    fields = {a.name: a for a in parts if a.getRole() == pyatspi.ROLE_TEXT}
    if sorted(fields) != sorted(RESULTS):
        fail(f"the fields are named {sorted(fields)}")
    for name, field in fields.items():
        sensitive = field.getState().contains(pyatspi.STATE_SENSITIVE)
        if sensitive != (name != "Input power, mW"):
            fail(f"'{name}' is {'enabled' if sensitive else 'disabled'}")

    for name in ("Attenuation, dB", "Input power, dBm"):
        fields[name].queryEditableText().setTextContents(RESULTS[name])
    button = [a for a in parts if a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == "Atten > Res Values"]
    if not button:
        fail("no button 'Atten > Res Values'")
    button[0].queryAction().doAction(0)

    def shown(field):
        text = field.queryText()
        return text.getText(0, text.characterCount)

    wait_for("results", lambda: shown(fields["Zo, ohms"]) == RESULTS["Zo, ohms"])
    wrong = {name: shown(field) for name, field in fields.items() if shown(field) != RESULTS[name]}
    if wrong:
        fail(f"fields show other values than their names promise: {wrong}")
    print("PASS (screen reader)")


if __name__ == "__main__":
    main(sys.argv[1])
