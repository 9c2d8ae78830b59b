#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""brenloc-pad's files where the disk fails it: on a full disk and in a
read-only folder the old file stays byte for byte, no temporary is left
beside it and one line names the file and the system's reason; a missing
folder and /dev/full say so too, and the program still ends with status 1.

    safe_writes.py BRENLOC_PAD

It runs itself again in a mount namespace of its own (unshare), where it
mounts a small tmpfs; where no namespace can be made it says so and is
skipped (status 77).
"""
import errno
import os
import subprocess
import sys
import tempfile

PAD = sys.argv[1:]
SKIPPED = 77
failures = []


def expect(condition, message):
    if not condition:
        failures.append(message)


if os.environ.get("BRENLOC_SAFE_WRITES_INSIDE") != "1":
    if subprocess.run(["unshare", "-rm", "true"], capture_output=True).returncode != 0:
        print("SKIPPED: no mount namespace can be made here")
        sys.exit(SKIPPED)
    env = {**os.environ, "BRENLOC_SAFE_WRITES_INSIDE": "1"}
    sys.exit(subprocess.run(["unshare", "-rm", sys.executable, __file__, *PAD], env=env).returncode)


def write(path, *sweep):
    return subprocess.run([*PAD, "design", "6", "--touchstone", path, "--sweep", *sweep], capture_output=True,
                          text=True)


def refused(r, path, reason, where):
    line = f"brenloc-pad: --touchstone: cannot write '{path}': {reason}\n"
    expect(r.returncode == 1 and r.stderr == line, f"{where}: status {r.returncode}, {r.stderr!r}, expected {line!r}")


def on_small_disk(disk):
    target = os.path.join(disk, "pad.s2p")
    expect(write(target, "1M", "2M", "3").returncode == 0, "the first file is not written")
    old = open(target, "rb").read()

    filler = os.open(os.path.join(disk, "filler"), os.O_WRONLY | os.O_CREAT)
    try:
        while True:
            os.write(filler, b"\0" * 4096)
    except OSError as full:
        expect(full.errno == errno.ENOSPC, f"filling the disk: {full}")
    os.close(filler)
    refused(write(target, "1M", "6G", "2001"), target, "No space left on device", "full disk")
    expect(open(target, "rb").read() == old, "a full disk changed the old file")
    expect(sorted(os.listdir(disk)) == ["filler", "pad.s2p"], f"left on the full disk: {os.listdir(disk)}")

    os.remove(os.path.join(disk, "filler"))
    subprocess.run(["mount", "-o", "remount,ro", disk], check=True)
    refused(write(target, "1M", "6G", "201"), target, "Read-only file system", "read-only folder")
    expect(open(target, "rb").read() == old, "a read-only folder's file changed")


with tempfile.TemporaryDirectory() as top:
    disk = os.path.join(top, "disk")
    os.mkdir(disk)
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=256k", "tmpfs", disk], check=True)
    try:
        on_small_disk(disk)
    finally:
        subprocess.run(["umount", disk], check=True)
    missing = os.path.join(top, "missing", "pad.s2p")
    refused(write(missing, "1M", "2M", "3"), missing, "No such file or directory", "missing folder")
    refused(write("/dev/full", "1M", "2M", "3"), "/dev/full", "No space left on device", "/dev/full")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("PASS")
