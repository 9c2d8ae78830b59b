#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs brenloc-pad over a corpus of successful commands and compares every
byte it prints, and every file it writes, with what the corpus recorded.

    corpus_test.py CORPUS [EMULATOR...] PROGRAM            check
    corpus_test.py --update CORPUS [EMULATOR...] PROGRAM   record again

The corpus is plain text: each command's block opens with a line
"%%% ARGUMENTS" (shell quoting) followed by its standard output; each file the
command wrote into its empty working folder follows in a block "%%% > NAME".
Every line a command prints for people (not JSON, CSV or a netlist) fits a
terminal of 100 columns, in the recording as in the check.
"""
import difflib
import os
import shlex
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

MARK = "%%% "
FILE_MARK = MARK + "> "
WIDTH = 100
FOR_PROGRAMS = {"--json", "--csv", "--spice"}


def read_corpus(path):
    """The corpus as a list of (arguments, [(block name, text)])."""
    entries = []
    name, lines = None, []

    def close():
        if name is None:
            return
        text = "".join(lines)
        if name.startswith(FILE_MARK):
            entries[-1][1].append((name[len(FILE_MARK):], text))
        else:
            entries.append((name[len(MARK):], [("", text)]))

    with open(path, encoding="utf-8", newline="") as corpus:
        for line in corpus:
            if line.startswith(MARK):
                close()
                name, lines = line.rstrip("\n"), []
            elif name is None:
                sys.exit(f"{path}: text before the first command")
            else:
                lines.append(line)
    close()
    return entries


def run(program, arguments):
    """What one command prints and writes, as the corpus holds it."""
    with tempfile.TemporaryDirectory() as folder:
        done = subprocess.run(program + shlex.split(arguments), cwd=folder,
                              capture_output=True, timeout=120)
        if done.returncode != 0 or done.stderr:
            return None, (f"status {done.returncode}, "
                          f"{done.stderr.decode(errors='replace').strip()}")
        blocks = [("", done.stdout.decode())]
        for name in sorted(os.listdir(folder)):
            with open(os.path.join(folder, name), encoding="utf-8",
                      newline="") as written:
                blocks.append((name, written.read()))
        for name, text in blocks:
            if text and not text.endswith("\n"):
                return None, f"{name or 'the output'} does not end a line"
        return blocks, None


def too_wide(arguments, blocks):
    """The first printed line wider than a terminal, or None; what is written
    for programs may be as wide as it needs."""
    if FOR_PROGRAMS & set(shlex.split(arguments)):
        return None
    for line in blocks[0][1].splitlines():
        if len(line) > WIDTH:
            return line
    return None


def write_corpus(path, entries):
    with open(path, "w", encoding="utf-8", newline="") as corpus:
        for arguments, blocks in entries:
            for name, text in blocks:
                corpus.write(f"{FILE_MARK}{name}\n" if name else f"{MARK}{arguments}\n")
                corpus.write(text)


def show(blocks):
    """A command's blocks as the corpus's lines, for a diff."""
    return [line for name, text in blocks
            for line in ([f"{FILE_MARK}{name}\n"] if name else []) + text.splitlines(True)]


def main():
    arguments = sys.argv[1:]
    update = arguments[:1] == ["--update"]
    if update:
        arguments = arguments[1:]
    if len(arguments) < 2:
        sys.exit(__doc__)
    corpus_path, program = arguments[0], arguments[1:]
    program[-1] = os.path.abspath(program[-1])  # the commands run elsewhere
    entries = read_corpus(corpus_path)
    with ThreadPoolExecutor(max_workers=4) as pool:
        results = list(pool.map(lambda entry: run(program, entry[0]), entries))

    failures = 0
    for (arguments, expected), (actual, problem) in zip(entries, results):
        if problem:
            print(f"failed: brenloc-pad {arguments}: {problem}")
            failures += 1
        elif too_wide(arguments, actual):
            print(f"wider than {WIDTH} columns: brenloc-pad {arguments}:\n"
                  f"{too_wide(arguments, actual)}")
            failures += 1
        elif actual != expected and not update:
            print(f"differs: brenloc-pad {arguments}")
            diff = list(difflib.unified_diff(show(expected), show(actual),
                                             "recorded", "now"))
            sys.stdout.writelines(diff[:60])
            if len(diff) > 60:
                print(f"... and {len(diff) - 60} more lines of difference")
            failures += 1
    if update and not failures:
        write_corpus(corpus_path, [(arguments, actual)
                                   for (arguments, _), (actual, _) in zip(entries, results)])
        print(f"recorded {len(entries)} commands")
    elif not failures:
        print(f"{len(entries)} commands as recorded")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
