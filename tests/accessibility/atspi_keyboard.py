#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives a running program from the keyboard and listens as a screen reader does, over AT-SPI.

    atspi_keyboard.py tabs PROGRAM CONTROL...  Tab from the first focused control walks
                                             exactly through CONTROL... ("name (role)")
                                             and back to the first
    atspi_keyboard.py warning PROGRAM        a warning on the menu bar is heard, and its
                                             details open from the keyboard as an alert
    atspi_keyboard.py rows PROGRAM           the upper and lower lists are told apart, and
                                             their items are read without a name's blanks

Keys go through xdotool to the program's window under a window manager
(openbox), started here. Run it inside its own X display and D-Bus session
with private folders, as run_keyboard.sh does."""
import json
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_names import find_app, walk  # noqa: E402

SKIP = 77


class Listener:
    """Records the AT-SPI events of one application."""

    def __init__(self, pid, kinds):
        self.pid = pid
        self.events = []
        self._cb = self._heard
        pyatspi.Registry.registerEventListener(self._cb, *kinds)

    def _heard(self, event):
        try:
            if event.host_application.get_process_id() != self.pid:
                return
            self.events.append((event.type, event.source.getRoleName(), event.source.name or "",
                                event.detail1, event.source))
        except Exception:
            pass

    def pump(self, seconds):
        end = time.time() + seconds
        context = GLib.MainContext.default()
        while time.time() < end:
            while context.iteration(False):
                pass
            time.sleep(0.01)

    def wait_for(self, match, timeout=5.0, since=0):
        """The first event from number since on that matches, waiting for it."""
        end = time.time() + timeout
        while time.time() < end:
            for e in self.events[since:]:
                if match(e):
                    return e
            self.pump(0.05)
        return None


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)


def focused(listener, since):
    """The control that took focus after event number since, or None."""
    for e in reversed(listener.events[since:]):
        if e[0] == "object:state-changed:focused" and e[3] == 1:
            return e[4]
    return None


def described(node):
    return f"{node.name or ''} ({node.getRoleName()})" if node is not None else "?"


def labelled(node):
    try:
        return any(r.getRelationType() == pyatspi.RELATION_LABELLED_BY for r in node.getRelationSet())
    except Exception:
        return False


def wait_active(app, listener, timeout=10.0, alert=False):
    """Waits until a window of the program (an alert, or any other) is the active one
    with a focused control, so that keys sent now reach it; that window and its
    focused control."""
    end = time.time() + timeout
    while time.time() < end:
        for w in windows(app):
            try:
                if (w.getRoleName() == "alert") != alert or not w.getState().contains(pyatspi.STATE_ACTIVE):
                    continue
            except Exception:
                continue
            for n in walk(w):
                try:
                    if n.getState().contains(pyatspi.STATE_FOCUSED):
                        return w, n
                except Exception:
                    continue
        listener.pump(0.2)
    return None, None


def check_tabs(app, listener, expected):
    faults = []
    window, first = wait_active(app, listener)
    if window is None:
        return ["the window never became active with a focused control"]
    # A main window is a frame (or a dialog) to a screen reader, never a "filler".
    print(f"window: {window.getRoleName()} {window.name!r}", file=sys.stderr)
    if window.getRoleName() not in ("frame", "dialog", "window"):
        faults.append(f"the window's role is {window.getRoleName()!r}")
    reached = [first]
    for _ in range(len(expected)):
        since = len(listener.events)
        key("Tab")
        listener.wait_for(lambda e: e[0] == "object:state-changed:focused" and e[3] == 1, 10.0, since)
        listener.pump(0.1)
        reached.append(focused(listener, since))
    seen = [described(n) for n in reached]
    print("Tab order: " + " -> ".join(seen), file=sys.stderr)
    # The walk ends where it started.
    want = expected + expected[:1]
    if seen != want:
        faults.append(f"Tab order {seen} is not {want}")
    # Every field has a label a screen reader finds (its labelled-by relation).
    for node in reached:
        if node is not None and node.getRoleName() == "text" and not labelled(node):
            faults.append(f"{described(node)} has no label")
    return faults


def windows(app):
    out = []
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        try:
            if w.getState().contains(pyatspi.STATE_SHOWING):
                out.append(w)
        except Exception:
            pass
    return out


def wait_alert(app, listener, timeout=10.0):
    end = time.time() + timeout
    while time.time() < end:
        for w in windows(app):
            if w.getRoleName() == "alert":
                return w
        listener.pump(0.1)
    return None


def type_into(app, name, text):
    field = next((n for n in walk(app) if n.name == name and n.getRoleName() == "text"), None)
    if field is None:
        return False
    field.queryComponent().grabFocus()
    editable = field.queryEditableText()
    editable.setTextContents("")
    editable.insertText(0, text, len(text))
    return True


def close_alert(app, listener):
    """Enter on the alert closes it and gives the focus back to the main window; the
    fault, or None. The key waits until the alert has the keyboard: a window shown is
    not yet a window focused, and a key sent before would go to the one beneath."""
    alert, _ = wait_active(app, listener, alert=True)
    if alert is None:
        return "the alert never took the keyboard focus"
    key("Return")
    end = time.time() + 10
    while time.time() < end and any(w.getRoleName() == "alert" for w in windows(app)):
        listener.pump(0.1)
    if any(w.getRoleName() == "alert" for w in windows(app)):
        return "Enter did not close the alert"
    if wait_active(app, listener)[0] is None:
        return "the main window did not take the focus back from the alert"
    return None


def check_warning(app, listener):
    faults = []
    # Температура (set by the settings file), -900 in the upper field: below absolute zero.
    if not type_into(app, "Значение, верхняя строка", "-900"):
        return ["no upper value field"]
    heard = listener.wait_for(lambda e: e[1] == "menu item" and e[2] == "Предупреждение" and e[3] == 1
                              and e[0] in ("object:state-changed:showing", "object:children-changed:add"))
    shown = [e[:4] for e in listener.events if e[1] == "menu item" and "Предупреждение" in e[2]]
    print(f"heard for the warning item: {shown}", file=sys.stderr)
    if heard is None:
        faults.append("no accessible event for the warning item on the menu bar")
    # By its mnemonic, Alt+Р ("П&редупреждение"), once the window has the keyboard.
    if wait_active(app, listener)[0] is None:
        return faults + ["the window never became active with a focused control"]
    key("alt+Cyrillic_er")
    alert = wait_alert(app, listener)
    if alert is None:
        faults.append("Alt+Р opened no alert")
    else:
        print(f"Alt+Р: {alert.getRoleName()} {alert.name!r}: {alert.description!r}", file=sys.stderr)
        if alert.name != "Предупреждение!" or "температуры" not in (alert.description or ""):
            faults.append(f"the alert reads {alert.name!r}: {alert.description!r}")
        fault = close_alert(app, listener)
        if fault:
            return faults + [fault]
    # By the bar's arrows: Alt takes the bar, Right walks to the item, Enter runs it.
    def next_focus(since, timeout=10.0):
        got = listener.wait_for(lambda e: e[0] == "object:state-changed:focused" and e[3] == 1, timeout, since)
        listener.pump(0.1)
        return focused(listener, since) if got else None

    on_bar = False
    for _ in range(3):
        since = len(listener.events)
        key("alt")
        item = next_focus(since)
        if item is not None and item.getRoleName() == "menu item":
            on_bar = True
            break
    reached = False
    for _ in range(8 if on_bar else 0):
        since = len(listener.events)
        key("Right")
        if described(next_focus(since)) == "Предупреждение (menu item)":
            reached = True
            break
    if not reached:
        faults.append("the bar's arrows never reached the warning item")
    else:
        key("Return")
        alert = wait_alert(app, listener)
        if alert is None:
            faults.append("Enter on the warning item opened no alert")
        else:
            print(f"arrows and Enter: {alert.getRoleName()} {alert.name!r}", file=sys.stderr)
            fault = close_alert(app, listener)
            if fault:
                faults.append(fault)
    return faults


def check_rows(app):
    faults = []
    lists = {}
    blanks = []
    for n in walk(app):
        try:
            if n.getRoleName() == "combo box" and n.getState().contains(pyatspi.STATE_SHOWING):
                lists.setdefault(n.description or "", []).append(n.name)
                # A name keeps its blanks as a key; it is read without them.
                for item in walk(n):
                    if item.getRoleName() == "list item" and item.name != item.name.strip():
                        blanks.append(item.name)
        except Exception:
            continue
    if blanks:
        faults.append(f"list items read with their blanks: {blanks[:5]}")
    print(f"lists by description: {lists}", file=sys.stderr)
    for row in ("верхняя строка", "нижняя строка"):
        if not any(row in d and d.startswith("Мера") for d in lists):
            faults.append(f"no measure list described as in the {row}")
    if any(len(names) > 1 for d, names in lists.items() if d.startswith(("Мера", "Префикс"))):
        faults.append("two lists share one description")
    return faults


def start_wm():
    """openbox, once it manages the display (so that it gives the program's window
    the focus); now and then it cannot open a display just started: again then."""
    for _ in range(3):
        wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        end = time.time() + 20
        while time.time() < end and wm.poll() is None:
            probe = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True)
            if "window id" in probe.stdout:
                return wm
            time.sleep(0.05)
        wm.kill()
    return None


def main(argv):
    check, program, rest = argv[1], argv[2], argv[3:]
    for tool in ("xdotool", "openbox", "xprop"):
        if subprocess.run(["sh", "-c", f"command -v {tool}"], stdout=subprocess.DEVNULL).returncode:
            print(f"SKIP: {tool} is not installed")
            return SKIP
    if check == "warning":
        folder = os.path.join(os.environ["XDG_CONFIG_HOME"], "Tarvel")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "Dorvat 5.1.json"), "w") as f:
            json.dump({"version": "5.1.2", "Index1": 16}, f)
    wm = start_wm()
    if wm is None:
        print("openbox did not start", file=sys.stderr)
        return 1
    # The mnemonic's letter gets a key of its own, so that no press of it is lost.
    here = os.path.dirname(os.path.abspath(__file__))
    if subprocess.run([sys.executable, os.path.join(here, "..", "session", "map_keys.py"), "Cyrillic_er"]).returncode:
        wm.terminate()
        return 1
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    proc = subprocess.Popen([program], env=env)
    faults = []
    try:
        app = find_app(proc.pid)
        if app is None:
            print(f"{program} did not appear on the accessibility bus", file=sys.stderr)
            return 1
        listener = Listener(proc.pid, ["object:state-changed:focused", "object:state-changed:showing",
                                       "object:children-changed"])
        listener.pump(1.0)
        if check == "tabs":
            faults = check_tabs(app, listener, rest)
        elif check == "warning":
            faults = check_warning(app, listener)
        elif check == "rows":
            faults = check_rows(app)
        else:
            faults = [f"unknown check {check}"]
    finally:
        proc.terminate()
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
        wm.terminate()
    for f in faults:
        print(f, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
