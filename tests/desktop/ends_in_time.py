# SPDX-License-Identifier: MIT
"""Starts a program that says "painted" on stderr when its dialog has drawn
and then ends it, ROUNDS times, PARALLEL runs at once (so that they load
each other), in the environment it is given. Every run must paint, end
within SECONDS of painting with status 0 and print nothing else; a run that
is still alive then is killed and reported.

    ends_in_time.py PROGRAM ROUNDS PARALLEL SECONDS
"""
import statistics
import subprocess
import sys
import threading
import time

# How long a start may take before its painting, under load and sanitizers.
START_SECONDS = 60


class Run:
    def __init__(self, program):
        self.process = subprocess.Popen([program], stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.news = threading.Event()  # painted, or the output ended
        self.painted_at = None
        self.other_lines = []
        self.reader = threading.Thread(target=self.read)
        self.reader.start()

    def read(self):
        for line in self.process.stderr:
            if line == b"painted\n" and self.painted_at is None:
                self.painted_at = time.monotonic()
                self.news.set()
            else:
                self.other_lines.append(line.decode(errors="replace").rstrip("\n"))
        self.news.set()

    def finish(self, seconds):
        """Waits for the end; the time from painting to it, or a problem."""
        if not self.news.wait(START_SECONDS):
            self.process.kill()
            self.process.wait()
            return None, f"did not paint in {START_SECONDS} s"
        if self.painted_at is None:
            self.process.wait()
            self.reader.join()
            printed = "".join(" | " + line for line in self.other_lines)
            return None, f"ended without painting, exit status {self.process.returncode}{printed}"
        try:
            self.process.wait(max(0.0, self.painted_at + seconds - time.monotonic()))
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            return None, f"still running {seconds} s after it painted"
        ended = time.monotonic() - self.painted_at
        self.reader.join()
        problems = []
        if ended > seconds:  # ended, but noticed late
            problems.append(f"ended {ended:.3f} s after it painted")
        if self.process.returncode != 0:
            problems.append(f"exit status {self.process.returncode}")
        if self.other_lines:
            problems.append("printed " + " | ".join(self.other_lines))
        return ended, ", ".join(problems) or None


def main():
    program, rounds, parallel, seconds = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4])
    times, problems = [], []
    for round_number in range(1, rounds + 1):
        runs = [Run(program) for _ in range(parallel)]
        for index, run in enumerate(runs, 1):
            ended, problem = run.finish(seconds)
            if ended is not None:
                times.append(ended)
            if problem:
                problems.append(f"round {round_number}, run {index}: {problem}")
    total = rounds * parallel
    if times:
        print(f"{len(times)} of {total} runs ended; from painting to the end: "
              f"median {statistics.median(times):.3f} s, slowest {max(times):.3f} s")
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
