#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The manual page draws every topology as --help --topology NAME does.

    man_diagrams_test.py MANUAL_PAGE_SOURCE BRENLOC_PAD
"""
import re
import subprocess
import sys

page = open(sys.argv[1]).read()
failures = []
names = re.findall(r"^\.SS (\S+)$", page, re.M)
for name in names:
    drawn = re.search(r"^\.SS %s$.*?^\.ft CR\n(.*?)^\.ft$" % re.escape(name), page, re.M | re.S).group(1)
    helped = subprocess.run([*sys.argv[2:], "--help", "--topology", name], capture_output=True, text=True).stdout
    if drawn.replace("\\e", "\\").strip("\n") not in helped:
        failures.append("%s: the manual page's drawing differs from --help --topology %s" % (name, name))
listed = subprocess.run([*sys.argv[2:], "--help"], capture_output=True, text=True).stdout
if len(names) != 12 or any(n not in listed for n in names):
    failures.append("the manual page draws %s" % names)
print("\n".join(failures) or "every drawing as the program's")
sys.exit(1 if failures else 0)
