# SPDX-License-Identifier: MIT
"""What a screen reader learns of the calculator through AT-SPI: the window
is a dialog, the picture has a description, every field has the name a
sighted user reads beside it, with its unit, and the mW input-power field
is disabled. The names must belong to the right fields: a design typed and
run through AT-SPI alone shows each result in the field of that name.

While the About box or a message box runs, it is a modal dialog, the
calculator and all its controls are insensitive, and the box's icon has a
name; when it closes, the calculator's controls are as they were.

    screen_reader_names.py BRENLOC RES_FILE
        on a private session bus and display; BRENLOC without its help page
        beside it, so that F1 shows a message box, and RES_FILE its compiled
        resources, which give the windows' captions
"""

import contextlib
import os
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import dialog_template  # noqa: E402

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


def application_window(pid, caption):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            windows = [w for w in (app.getChildAtIndex(j) for j in range(app.childCount))
                       if w is not None and w.name == caption and w.getState().contains(pyatspi.STATE_VISIBLE)]
            if windows:
                return windows[0]
    return None


def sensitive(accessible):
    return accessible.getState().contains(pyatspi.STATE_SENSITIVE)


def press(window, name):
    buttons = [a for a in descendants(window) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == name]
    if not buttons:
        fail(f"no button {name!r}")
    buttons[0].queryAction().doAction(0)


@contextlib.contextmanager
def running(program):
    """The program started with accessibility on, beside an AT-SPI bus;
    both are ended when the block ends."""
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    app = subprocess.Popen([program], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    try:
        yield app
    finally:
        app.kill()
        app.wait()
        bus.terminate()
        bus.wait()


def main(program, res_file):
    calculator_caption, about_caption = (
        dialog_template.caption(dialog_template.dialog(res_file, dialog_template.resource_id(name)))
        for name in ("IDD_CALCULATOR", "IDD_ABOUT"))
    with running(program) as app:
        window = wait_for("calculator window", lambda: application_window(app.pid, calculator_caption))
        check(window)
        press(window, "About")
        about = wait_for("About box", lambda: application_window(app.pid, about_caption))
        check_modal(app.pid, window, about, "Brenloc icon")
        press(about, "OK")
        wait_for("the About box to close", lambda: application_window(app.pid, about_caption) is None)
        check_sensitive_again(window)
        # F1 with no help page beside the program: the box that says so.
        subprocess.run(["xdotool", "search", "--name", f"^{calculator_caption}$", "windowfocus", "--sync", "key", "F1"],
                       check=True, stdout=subprocess.DEVNULL)
        box = wait_for("message box", lambda: application_window(app.pid, "brenloc"))
        check_modal(app.pid, window, box, "Warning")
        press(box, "OK")
        wait_for("the message box to close", lambda: application_window(app.pid, "brenloc") is None)
        check_sensitive_again(window)
        print("PASS (screen reader)")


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


def check_modal(pid, window, dialog, icon):
    what = dialog.name
    if dialog.getRoleName() != "dialog" or not dialog.getState().contains(pyatspi.STATE_MODAL):
        fail(f"'{what}' is no modal dialog: {dialog.getRoleName()}, {dialog.getState().getStates()}")
    if not sensitive(dialog):
        fail(f"'{what}' is insensitive")
    usable = [a.name or a.getRoleName() for a in [window, *descendants(window)] if sensitive(a)]
    if usable:
        fail(f"while '{what}' runs, the calculator offers {usable}")
    icons = [a.name for a in descendants(dialog) if a.getRole() == pyatspi.ROLE_IMAGE]
    if icons != [icon]:
        fail(f"the icons of '{what}' are named {icons}, not [{icon!r}]")


def check_sensitive_again(window):
    fields = {a.name: sensitive(a) for a in descendants(window) if a.getRole() == pyatspi.ROLE_TEXT}
    wrong = [name for name, on in fields.items() if on != (name != "Input power, mW")]
    if not sensitive(window) or wrong:
        fail(f"after the dialog closed, the calculator's sensitivity is wrong: {wrong}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    main(sys.argv[1], sys.argv[2])
