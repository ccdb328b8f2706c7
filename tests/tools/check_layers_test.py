#!/usr/bin/env python3
"""Runs tools/check-layers on a fixture tree with known violations, and on the project itself."""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CHECKER = os.path.join(HERE, os.pardir, os.pardir, "tools", "check-layers")
FIXTURE_SRC = "layers-fixture/src"
ONLY_PLATFORM = "only platform may include SQLite, curl, SDL, GL, Pango, Cairo, Box2D, httplib or OpenSSL headers"
FROM_SRC = 'includes are written from src/, never through "." or ".."'
# Each third-party header that scene/thirdParty.hpp includes, by line.
THIRD_PARTY = ["<EGL/egl.h>", "<GLES3/gl3.h>", "<SDL.h>", "<SDL_image.h>", "<box2d/box2d.h>", "<cairo/cairo.h>",
               "<curl/curl.h>", "<httplib.h>", "<openssl/evp.h>", "<pango/pangocairo.h>", "<sqlite3.h>"]
EXPECTED = [
    f"{FIXTURE_SRC}/extra: not a layer",
    f"{FIXTURE_SRC}/frame/angle.hpp:2: frame includes <base/text.hpp>: project headers are included in quotes",
    f"{FIXTURE_SRC}/frame/angle.hpp:3: frame includes <frame/settings.hpp>: project headers are included in quotes",
    f'{FIXTURE_SRC}/frame/settings.hpp:3: frame includes "scene/map.hpp": scene is above frame',
    f'{FIXTURE_SRC}/modules/climb.hpp:2: modules includes "base/../base/text.hpp": {FROM_SRC}',
    f'{FIXTURE_SRC}/modules/climb.hpp:3: modules includes "./climb.hpp": {FROM_SRC}',
    f'{FIXTURE_SRC}/modules/climb.hpp:4: modules includes "text.hpp": includes are written from src/, starting with a layer',
    *(f"{FIXTURE_SRC}/scene/thirdParty.hpp:{line}: scene includes {header}: {ONLY_PLATFORM}"
      for line, header in enumerate(THIRD_PARTY, start=2)),
    f'{FIXTURE_SRC}/scene/thirdParty.hpp:14: scene includes "httplib.h": {ONLY_PLATFORM}',
    f'{FIXTURE_SRC}/sdks/view.hpp:3: sdks includes "toolkit/button.hpp": sdks does not link toolkit',
    f'{FIXTURE_SRC}/session/login.hpp:3: session includes "../gameUI/board.hpp": {FROM_SRC}',
    f'{FIXTURE_SRC}/session/login.hpp:6: session includes "tools/paint/looks.hpp": src/ never includes tools/',
    f"{FIXTURE_SRC}/toolkit/button.hpp:2: toolkit includes <SDL.h>: {ONLY_PLATFORM}",
    f"{FIXTURE_SRC}/toolkit/button.hpp:3: toolkit includes <cairo.h>: {ONLY_PLATFORM}",
    f'{FIXTURE_SRC}/toolkit/button.hpp:7: toolkit includes "sdks/view.hpp": toolkit does not link sdks',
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
