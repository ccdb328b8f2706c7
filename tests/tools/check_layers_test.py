#!/usr/bin/env python3
"""Runs tools/check-layers on a fixture tree with known violations, and on the project itself."""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CHECKER = os.path.join(HERE, os.pardir, os.pardir, "tools", "check-layers")
FIXTURE_SRC = "layers-fixture/src"
EXPECTED = [
    f"{FIXTURE_SRC}/extra: not a layer",
    f'{FIXTURE_SRC}/frame/settings.hpp:3: frame includes "scene/map.hpp": scene is above frame',
    f'{FIXTURE_SRC}/session/login.hpp:2: session includes "../gameUI/board.hpp": gameUI is above session',
    f'{FIXTURE_SRC}/session/login.hpp:4: session includes "tools/paint/looks.hpp": src/ never includes tools/',
    f"{FIXTURE_SRC}/toolkit/button.hpp:2: toolkit includes <SDL.h>: only platform",
    f"{FIXTURE_SRC}/toolkit/button.hpp:3: toolkit includes <cairo.h>: only platform",
]


def run(root):
    return subprocess.run([sys.executable, CHECKER, root], cwd=HERE, capture_output=True, text=True)


def main():
    failures = []
    fixture = run("layers-fixture")
    lines = fixture.stdout.splitlines()
    if fixture.returncode != 1:
        failures.append(f"fixture: exit status {fixture.returncode}, expected 1")
    if len(lines) != len(EXPECTED) or not all(line.startswith(want) for line, want in zip(lines, EXPECTED)):
        failures.append("fixture: got\n  " + "\n  ".join(lines) + "\nexpected lines starting with\n  " +
                        "\n  ".join(EXPECTED))
    project = run(os.path.join(os.pardir, os.pardir))
    if project.returncode != 0:
        failures.append(f"project: exit status {project.returncode}\n{project.stdout}{project.stderr}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
