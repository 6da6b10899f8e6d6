#!/usr/bin/python3
# What the scripts that read a running program through AT-SPI share. It comes first on their
# standard input ("cat atspi.py SCRIPT | python3 - ARGS"): the program's user may not be able to
# open files in the checkout, but it can read a pipe.
import sys
import time

import pyatspi


def within_10_s(found):
    """Asks found() every 20 ms until it answers something, for at most 10 s; gives the answer.
    An accessible that goes while found() reads it (a dialog closing) makes that round answer
    nothing."""
    for _ in range(500):
        try:
            answer = found()
        except Exception:  # pyatspi raises GLib's and its own errors alike
            answer = None
        if answer:
            return answer
        time.sleep(0.02)
    return None


def application(name):
    app = within_10_s(lambda: next((a for a in pyatspi.Registry.getDesktop(0)
                                    if a is not None and a.name == name), None))
    return app or sys.exit("no application %s on the accessibility bus" % name)


def walk(node, found):
    found.append(node)
    for child in node:
        if child is not None:
            walk(child, found)
    return found


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)
