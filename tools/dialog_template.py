#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Prints what scripts need of a dialog template in a compiled resource
file (.res):

    dialog_template.py RES_FILE DIALOG_ID tab-stops
        one control id a line, in template order: the controls with
        WS_TABSTOP that are not disabled, the order in which Tab visits them
    dialog_template.py RES_FILE DIALOG_ID caption
        the dialog's caption, the title its window shows

Scripts that find a window by its title or drive it with the Tab key take
both from here rather than writing them down again; Python scripts import
the functions. Reads classic and extended templates.
"""

import struct
import sys
from pathlib import Path

RT_DIALOG = 5
DS_SETFONT = 0x40
WS_TABSTOP = 0x00010000
WS_DISABLED = 0x08000000


class Reader:
    def __init__(self, data, pos=0):
        self.data = data
        self.pos = pos

    def take(self, fmt):
        values = struct.unpack_from("<" + fmt, self.data, self.pos)
        self.pos += struct.calcsize("<" + fmt)
        return values if len(values) > 1 else values[0]

    def string(self):
        end = self.pos
        while self.data[end:end + 2] != b"\0\0":
            end += 2
        text = self.data[self.pos:end].decode("utf-16-le")
        self.pos = end + 2
        return text

    def name_or_ordinal(self):
        if self.data[self.pos:self.pos + 2] == b"\xff\xff":
            self.pos += 2
            return self.take("H")
        return self.string()

    def align(self, start=0):
        self.pos += -(self.pos - start) % 4


def find_dialog(res, dialog_id):
    """The bytes of dialog resource dialog_id."""
    pos = 0
    while pos + 8 <= len(res):
        data_size, header_size = struct.unpack_from("<II", res, pos)
        header = Reader(res, pos + 8)
        kind, name = header.name_or_ordinal(), header.name_or_ordinal()
        if kind == RT_DIALOG and name == dialog_id:
            return res[pos + header_size:pos + header_size + data_size]
        pos += header_size + data_size
        pos += -pos % 4
    raise SystemExit(f"no dialog {dialog_id} in the resource file")


class Header:
    """The fixed part of a template: its style, item count, caption, and
    the reader placed at its first item."""

    def __init__(self, template):
        t = Reader(template)
        self.extended = template[2:4] == b"\xff\xff"
        if self.extended:
            _version, _signature, _help, _ex_style, style, self.count = t.take("HHIIIH")
        else:
            style, _ex_style, self.count = t.take("IIH")
        t.take("hhhh")
        t.name_or_ordinal()  # menu
        t.name_or_ordinal()  # class
        self.caption = t.string()
        if style & DS_SETFONT:
            t.take("HHBB" if self.extended else "H")
            t.string()
        self.reader = t


def caption(template):
    return Header(template).caption


def tab_stops(template):
    header = Header(template)
    t, extended, count = header.reader, header.extended, header.count
    stops = []
    for _ in range(count):
        t.align()
        if extended:
            _help, _ex_style, style = t.take("III")
            t.take("hhhh")
            control_id = t.take("I")
        else:
            style, _ex_style = t.take("II")
            t.take("hhhh")
            control_id = t.take("H")
        t.name_or_ordinal()  # class
        t.name_or_ordinal()  # text
        creation_data = t.take("H")
        t.pos += creation_data
        if (style & (WS_TABSTOP | WS_DISABLED)) == WS_TABSTOP:
            stops.append(control_id)
    return stops


def dialog(res_file, dialog_id):
    """The template of dialog dialog_id in the compiled resource file."""
    return find_dialog(Path(res_file).read_bytes(), int(dialog_id))


def resource_id(name):
    """The value res/resource.h defines for name (IDD_CALCULATOR, ...)."""
    header = Path(__file__).resolve().parent.parent / "res" / "resource.h"
    for line in header.read_text().splitlines():
        words = line.split()
        if len(words) >= 3 and words[0] == "#define" and words[1] == name:
            return int(words[2], 0)
    raise SystemExit(f"no {name} in {header}")


def main():
    if len(sys.argv) != 4 or sys.argv[3] not in ("tab-stops", "caption"):
        raise SystemExit(__doc__)
    template = dialog(sys.argv[1], sys.argv[2])
    if sys.argv[3] == "caption":
        print(caption(template))
        return
    for control_id in tab_stops(template):
        print(control_id)


if __name__ == "__main__":
    main()
