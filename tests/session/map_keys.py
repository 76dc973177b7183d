#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Gives each keysym named (Cyrillic_es, ...) a keycode of its own on the display.

    map_keys.py KEYSYM...

xdotool types a keysym the keyboard lacks by mapping a spare keycode to it
for the moment of the press only; a program that reads the new map after the
press (Qt asks the server for it when told of the change, and on a loaded
machine the mapping is gone by then) gets a key without a symbol, and the
press is lost. Mapped here once, before the keys are pressed, the keysyms
stay where xdotool finds them. Each gets its lower and upper case."""
import ctypes
import ctypes.util
import sys


def main(names):
    x = ctypes.CDLL(ctypes.util.find_library("X11"))
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XStringToKeysym.restype = ctypes.c_ulong
    x.XStringToKeysym.argtypes = [ctypes.c_char_p]
    x.XConvertCase.argtypes = [ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong)]
    x.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
    x.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
    x.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.POINTER(ctypes.c_int)]
    x.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                         ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
    x.XFree.argtypes = [ctypes.c_void_p]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    d = x.XOpenDisplay(None)
    if not d:
        print("map_keys.py: cannot open the display", file=sys.stderr)
        return 1
    low, high = ctypes.c_int(), ctypes.c_int()
    x.XDisplayKeycodes(d, ctypes.byref(low), ctypes.byref(high))
    count = high.value - low.value + 1
    per = ctypes.c_int()
    syms = x.XGetKeyboardMapping(d, low.value, count, ctypes.byref(per))
    table = [[syms[i * per.value + j] for j in range(per.value)] for i in range(count)]
    x.XFree(syms)
    present = {s for row in table for s in row if s}
    free = [low.value + i for i in range(count) if not any(table[i])][::-1]
    for name in names:
        sym = x.XStringToKeysym(name.encode())
        if sym == 0:
            print(f"map_keys.py: no keysym {name}", file=sys.stderr)
            return 1
        if sym in present:
            continue
        if not free:
            print("map_keys.py: no spare keycode left", file=sys.stderr)
            return 1
        lower, upper = ctypes.c_ulong(), ctypes.c_ulong()
        x.XConvertCase(sym, ctypes.byref(lower), ctypes.byref(upper))
        pair = (ctypes.c_ulong * 2)(lower.value, upper.value)
        x.XChangeKeyboardMapping(d, free.pop(0), 2, pair, 1)
        present.update((lower.value, upper.value))
    x.XSync(d, 0)
    x.XCloseDisplay(d)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
