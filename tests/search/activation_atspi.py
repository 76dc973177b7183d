#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A search result chosen on the desktop reaches the real converter.

    activation_atspi.py GDBUS

Run inside its own X display and a session bus whose service folders hold this
build's measure-search and the accessibility bus (see run_activation.sh). With
no converter running, GNOME Shell's ActivateResult on "5 пуд kg" must start
measure on that conversion; then KRunner's Run on "1 верста в м" must reach the
running copy, which shows that one. Each time the window is read over AT-SPI,
as a screen reader reads it: the quantity, both measures, the prefix
and both values."""
import ast
import os
import re
import subprocess
import sys
import time

import pyatspi

# The accessible tree is walked as the names test walks it.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "accessibility"))
from atspi_names import walk  # noqa: E402

BUS = "example.tarvel.measure.SearchProvider"
PATH = "/example/tarvel/measure/SearchProvider"


def gdbus(tool, method, *args):
    out = subprocess.run([tool, "call", "--session", "--dest", BUS, "--object-path", PATH,
                          "--method", method, *args], check=True, capture_output=True, text=True, timeout=20)
    return out.stdout.strip()


def converter():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.name == "measure" and app.childCount > 0:
                return app
        except Exception:
            continue
    return None


def shown(app):
    """The window as it is spoken: the values by their names, and the combo
    boxes on show in their order (Qt speaks a combo box by its current item:
    the quantity, then each row's prefix, when it has one, and measure)."""
    got = {"combo boxes": []}
    for node in walk(app):
        try:
            name, role, states = node.name or "", node.getRoleName(), node.getState()
        except Exception:
            continue
        if not states.contains(pyatspi.STATE_SHOWING):
            continue
        if role == "combo box":
            got["combo boxes"].append(name)
        elif role == "text" and name in ("Значение, верхняя строка", "Значение, нижняя строка"):
            t = node.queryText()
            got[name] = t.getText(0, t.characterCount)
    return got


def wait_for(expected, timeout=30.0):
    end = time.time() + timeout
    last = {}
    while time.time() < end:
        app = converter()
        if app is not None:
            last = shown(app)
            if last == expected:
                return app, last
        time.sleep(0.5)
    return converter(), last


def main(argv):
    tool = argv[1]
    faults = []
    app = None
    try:
        ids = ast.literal_eval(gdbus(tool, "org.gnome.Shell.SearchProvider2.GetInitialResultSet",
                                     "['5', 'пуд', 'kg']"))[0]
        if len(ids) != 1:
            print(f"5 пуд kg: {ids}", file=sys.stderr)
            return 1
        if converter() is not None:
            print("a converter is already on this bus", file=sys.stderr)
            return 1
        gdbus(tool, "org.gnome.Shell.SearchProvider2.ActivateResult", ids[0], "['5', 'пуд', 'kg']", "0")
        first = {"combo boxes": ["Вес", "пуд ", "килограмм"],
                 "Значение, верхняя строка": "5", "Значение, нижняя строка": "81.902482"}
        app, got = wait_for(first)
        print(f"started by ActivateResult: {got}", file=sys.stderr)
        if got != first:
            faults.append(f"ActivateResult started no converter showing {first}: {got}")
        pid = app.get_process_id() if app is not None else None

        # The match's id is its first string; the rest holds variants, which
        # are no Python.
        match = re.match(r"\(\[\('((?:[^'\\]|\\.)*)'", gdbus(tool, "org.kde.krunner1.Match", "1 верста в м"))
        if match is None:
            print("1 верста в м: no match", file=sys.stderr)
            return 1
        gdbus(tool, "org.kde.krunner1.Run", ast.literal_eval("'" + match.group(1) + "'"), "")
        second = {"combo boxes": ["Длина", "верста русск.", "кило", "метр"],
                  "Значение, верхняя строка": "1", "Значение, нижняя строка": "1.0668"}
        app, got = wait_for(second)
        print(f"taken by the running copy after Run: {got}", file=sys.stderr)
        if got != second:
            faults.append(f"Run did not bring the running copy to {second}: {got}")
        if app is not None and app.get_process_id() != pid:
            faults.append("Run started a second converter instead of reaching the first")
    finally:
        app = converter()
        if app is not None:
            subprocess.run(["kill", str(app.get_process_id())])
    for f in faults:
        print(f, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
