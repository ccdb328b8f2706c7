#!/usr/bin/env python3
"""Runs tools/monkey-campaign against a stand-in driver whose faults depend on the moves played: the campaign must
count the moves, tell the causes apart, shorten each failure to the moves that cause it, and report coverage."""

import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
RUNNER = os.path.join(HERE, os.pardir, os.pardir, "tools", "monkey-campaign")
FAKE = os.path.join(HERE, "campaign", "fake-drive")


def moves_of(path):
    return [line for line in open(path).read().splitlines() if line.startswith("tap ")]


def main():
    failures = []

    def check(ok, what):
        if not ok:
            failures.append(what)

    with tempfile.TemporaryDirectory() as out:
        done = subprocess.run([sys.executable, RUNNER, "--drive", FAKE, "--moves", "60", "--per-run", "10", "-j", "2",
                               "--from-catalogue", "--out", out], capture_output=True, text=True)
        report = done.stdout
        check(done.returncode == 1, f"a campaign with failures exits 1, not {done.returncode}")
        # Seeds 1 to 6: 1 and 4 crash at move 5, 3 and 6 fail at move 7, 2 plays its 10 moves and 5 quits by design
        # at move 4.
        check("moves 34 in " in report, "the moves before each failure count, whole runs, and those before a quit")
        check("ended by design 1 runs" in report and "- x.quits: 1 runs, seeds 5\n" in report,
              "a quit that its screen prescribes ends the run as expected")
        check("held by design 1 runs" in report and "- x.held: 1 runs, seeds 2\n" in report,
              "a screen held by design is named, not failed")
        check("failures 4, distinct causes 2" in report, "two causes, two runs each")
        check("- ERROR: AddressSanitizer: heap-use-after-free in ost::Board::close() (board.cpp)" in report,
              "a sanitizer's report is the cause, with our frame")
        check("- unhandled error: boom N\n  2 runs, seeds 3, 6;" in report, "the monkey's failure without its move, numbers masked")
        check("catalogue 1 of 3" in report, "coverage of the campaign")
        check(re.search(r"\d+\.\d moves per second", report) is not None, "the rate")
        crash = os.path.join(out, "fail-1.drive")
        boom = os.path.join(out, "fail-3.drive")
        check(os.path.exists(crash) and moves_of(crash) == ["tap 5 0"], "the crash shortens to its one move")
        check(os.path.exists(boom) and moves_of(boom) == ["tap 3 0", "tap 7 0"],
              "the failure shortens to the two moves that cause it")
        if os.path.exists(boom):
            lines = open(boom).read().splitlines()
            check(lines[:4] == ["# unhandled error: boom N", "login", "chaos 3", "open c"],
                  f"the shortest script keeps its start: {lines[:4]}")
            again = subprocess.run([FAKE, boom], capture_output=True, text=True)
            check(again.returncode == 1 and "boom 7" in again.stderr, "the shortest script still fails")
        if failures:
            print(report)
    clean = subprocess.run([sys.executable, RUNNER, "--drive", FAKE, "--moves", "10", "--per-run", "10", "--seed", "5",
                            "-j", "1", "--out", tempfile.mkdtemp()], capture_output=True, text=True)
    check(clean.returncode == 0 and "failures 0" in clean.stdout and "moves 4 in " in clean.stdout,
          "a campaign whose one run quit by design exits 0 and counts the moves before the quit")
    stopped = subprocess.run([sys.executable, RUNNER, "--drive", FAKE, "--moves", "30", "--per-run", "10", "--seed", "5",
                              "-j", "1", "--seconds", "0", "--out", tempfile.mkdtemp()], capture_output=True, text=True)
    check(stopped.returncode == 0 and "runs 0 of 3 (none started after 0 s)" in stopped.stdout
          and "moves 0 in " in stopped.stdout, f"a campaign out of time starts no run and says so: {stopped.stdout}")
    for f in failures:
        print("FAILED:", f)
    print(f"{0 if failures else 1} passed, {1 if failures else 0} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
