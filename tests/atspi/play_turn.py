#!/usr/bin/python3
"""Plays one turn of the running game through AT-SPI alone, as a screen reader user does.

Sets up one player, throws by the throw button's action, reads the dice, holds one by its
toggle action, throws again, enters Chance by its button's action, then reads the score cell
and the news on the throw button, and checks that the news was shown as a notification, which
is what a screen reader speaks.
Exits 0 when the turn went as it should, 1 with a message when it did not.
"""
import os
import sys
import time

import pyatspi
from gi.repository import GLib

FACE_WORDS = {"one": 1, "two": 2, "three": 3, "four": 4, "five": 5, "six": 6}
events = []  # the names of the notifications as they showed
notification = [None]  # the notification object


def fail(message):
    print("FAIL: %s (notifications seen: %r)" % (message, events), flush=True)
    sys.exit(1)


def pump(seconds):
    """Lets the bus deliver events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(what, condition, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            value = condition()
        except Exception:  # an object may go away while the game changes windows
            value = None
        if value:
            return value
        pump(0.1)
    fail("timed out waiting for " + what)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name and app.name.lower().startswith("hexaroll"):
            return app
    return None


def find(root, name, role=None):
    def match(node):
        return node is not None and node.name == name and (role is None or node.getRole() == role)

    return pyatspi.findDescendant(root, match, True)


def showing(node):
    return node is not None and node.getState().contains(pyatspi.STATE_SHOWING)


def do_action(node, wanted):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    for i, action in enumerate(names):
        if action == wanted:
            actions.doAction(i)
            return
    fail("%s has no action %r, only %r" % (node.name, wanted, names))


def dice(app):
    """The six dice as check boxes: (value, held) read from their names and states."""
    found = []
    for k in range(1, 7):
        die = pyatspi.findDescendant(
            app, lambda n, k=k: n is not None and n.getRole() == pyatspi.ROLE_CHECK_BOX
            and n.name.startswith("Die %d: " % k), True)
        if die is None:
            return None
        face, style = die.name.split(": ", 1)[1].split(", ")
        found.append((FACE_WORDS[face], style, die))
    return found


def on_showing(event):
    """A notification that shows is spoken by a screen reader: its name is the news."""
    try:
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            events.append(event.source.name)
            notification[0] = event.source
    except Exception as e:
        print("event error", e, flush=True)


def main():
    app = wait_for("the game on the accessibility bus", find_app)
    print("found the application %r" % app.name, flush=True)
    # Registered once the game is on the bus: Qt sends only the kinds of event that some
    # client has asked for, and learns of a request made while it starts up only by chance.
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    pump(0.5)

    setup = wait_for("the setup dialog",
                     lambda: find(app, os.environ["HEXAROLL_TITLE"], pyatspi.ROLE_DIALOG))
    name_box = wait_for("the first name box", lambda: find(setup, "Name of player 1"))
    name_box.queryEditableText().setTextContents("Ann")
    do_action(wait_for("the option 1 Player", lambda: find(setup, "1 Player")), "Toggle")
    do_action(wait_for("the Ok button", lambda: find(setup, "Ok", pyatspi.ROLE_PUSH_BUTTON)),
              "Press")

    throw = wait_for("the throw button", lambda: (
        lambda b: b if showing(b) else None)(find(app, "Throw the dice", pyatspi.ROLE_PUSH_BUTTON)))
    wait_for("Ann's turn on the throw button",
             lambda: throw.description == "Ann's turn, 3 throws")
    print("throw button: %r" % throw.description, flush=True)

    do_action(throw, "Press")
    wait_for("the first roll's news", lambda: throw.description.endswith("2 throws left"))
    first = wait_for("free dice", lambda: (lambda d: d if d and all(
        style == "free" for _, style, _ in d) else None)(dice(app)))
    values = [v for v, _, _ in first]
    print("after the first throw: %r, news %r" % (values, throw.description), flush=True)
    expected_news = "Ann's turn, 2 throws. Ann: %s; 2 throws left" % ", ".join(
        str(v) for v in values)
    if throw.description != expected_news:
        fail("news %r, expected %r" % (throw.description, expected_news))

    held_value, _, die1 = first[0]
    do_action(die1, "Toggle")
    wait_for("die 1 held", lambda: dice(app)[0][1] == "held"
             and dice(app)[0][2].getState().contains(pyatspi.STATE_CHECKED))
    print("die 1 held: %r" % dice(app)[0][2].name, flush=True)

    do_action(throw, "Press")
    wait_for("the second roll's news", lambda: throw.description.endswith("1 throw left"))
    second = dice(app)
    values = [v for v, _, _ in second]
    print("after the second throw: %r, news %r" % (values, throw.description), flush=True)
    if values[0] != held_value or second[0][1] != "held":
        fail("the held die changed: %r" % second[0][2].name)

    chance = wait_for("the Chance button", lambda: find(app, "Chance", pyatspi.ROLE_PUSH_BUTTON))
    do_action(chance, "Press")
    total = sum(values)
    cell = wait_for("the Chance cell", lambda: find(app, "Ann, Chance: %d" % total))
    print("cell: %r" % cell.name, flush=True)
    news = "Ann entered %d in Chance. Ann's turn, 4 throws. Ann %d" % (total, total)
    wait_for("the entry's news", lambda: throw.description == "Ann's turn, 4 throws. " + news)
    print("news: %r" % throw.description, flush=True)
    # The name read with the event may still be the one before: Qt 6.4 reports a new name
    # without its text, so a client's cache can lag by one. The notification's own name then
    # tells the news once it has been shown for it.
    count = len(events)
    wait_for("the news as a notification",
             lambda: news in events or (notification[0] is not None
                                        and notification[0].name == news), seconds=5)
    print("notifications: %r" % events, flush=True)
    if count < 4:
        fail("too few notifications for a setup, two throws, a hold and an entry")
    print("PASS", flush=True)


if __name__ == "__main__":
    main()
