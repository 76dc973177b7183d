#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the description a screen reader reads for a control of a running
program, found over AT-SPI by the program's process and the control's name.

    atspi_description.py PID NAME

Exit 1 when the program or the control is not found within 20 s."""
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


def main():
    pid, name = int(sys.argv[1]), sys.argv[2]
    end = time.time() + 20
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is None or app.get_process_id() != pid:
                    continue
                for node in walk(app):
                    if node.name == name:
                        print(node.description)
                        return 0
            except Exception:
                continue
        time.sleep(0.2)
    print(f"no control named {name!r} in process {pid}", file=sys.stderr)
    return 1


sys.exit(main())
