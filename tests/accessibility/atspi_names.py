#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a running program's controls as a screen reader does, over AT-SPI.

    atspi_names.py PROGRAM LABEL [NAME=ROLE ...] [--type NAME=TEXT --expect NAME]

Starts PROGRAM, finds its application on the accessibility bus by its process, and
fails when a focusable control has no name, when one of the given NAME=ROLE
controls is missing, or when text typed into one field through the bus does
not change the text of another (the converted result). Run it inside its own X display and
D-Bus session, as run_atspi.sh does."""
import os
import subprocess
import sys
import time

import pyatspi


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def find_app(pid, timeout=20.0):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                mine = app is not None and app.get_process_id() == pid
            except Exception:
                mine = False
            if mine:
                # Wait until its window is there.
                if app.childCount > 0:
                    return app
        time.sleep(0.3)
    return None


def text_of(node):
    t = node.queryText()
    return t.getText(0, t.characterCount)


def main(argv):
    program, app_name = argv[1], argv[2]
    wanted, typed, expected = [], None, None
    args = iter(argv[3:])
    for a in args:
        if a == "--type":
            typed = next(args).split("=", 1)
        elif a == "--expect":
            expected = next(args)
        else:
            wanted.append(a.split("=", 1))
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    proc = subprocess.Popen([program], env=env)
    faults = []
    try:
        app = find_app(proc.pid)
        if app is None:
            print(f"{app_name} did not appear on the accessibility bus", file=sys.stderr)
            return 1
        time.sleep(1.0)
        named = {}
        focusable = 0
        for node in walk(app):
            try:
                states = node.getState()
                role = node.getRoleName()
                name = node.name or ""
            except Exception:
                continue
            if not states.contains(pyatspi.STATE_FOCUSABLE) or not states.contains(pyatspi.STATE_SHOWING):
                continue
            focusable += 1
            named.setdefault(name, []).append((role, node))
            if not name.strip() or "<" in name:
                faults.append(f"a focusable {role} without a usable name: {name!r}")
        print(f"{app_name}: {focusable} focusable controls", file=sys.stderr)
        if focusable == 0:
            faults.append("no focusable controls found")
        for name, role in wanted:
            if not any(r == role for r, _ in named.get(name, [])):
                faults.append(f"no {role} named {name!r} (found: {[r for r, _ in named.get(name, [])]})")
        if typed and expected:
            source = next((n for r, n in named.get(typed[0], []) if r == "text"), None)
            target = next((n for r, n in named.get(expected, []) if r == "text"), None)
            if source is None or target is None:
                faults.append("the fields to type into and to read were not found")
            else:
                # Typed as a user would, into the focused field.
                before = text_of(target)
                source.queryComponent().grabFocus()
                time.sleep(0.3)
                editable = source.queryEditableText()
                editable.setTextContents("")
                editable.insertText(0, typed[1], len(typed[1]))
                time.sleep(0.5)
                got = text_of(target)
                if not got.strip() or got == before:
                    faults.append(f"typed {typed[1]!r} into {typed[0]!r}: {expected!r} still shows {got!r}")
                print(f"typed {typed[1]!r} into {typed[0]!r}: {expected!r} shows {got!r}", file=sys.stderr)
    finally:
        proc.terminate()
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
    for f in faults:
        print(f, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
