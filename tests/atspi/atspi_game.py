"""What the AT-SPI scripts share: finding the running game and its controls on the
accessibility bus, acting on them as a screen reader user does, waiting for the game to answer,
and the notifications a screen reader speaks.

A script fails through fail(), which prints what the script asked to be shown with a failure
(set_failure_report) and exits 1.
"""
import os
import sys
import time

import pyatspi
from gi.repository import GLib

FACE_WORDS = {"one": 1, "two": 2, "three": 3, "four": 4, "five": 5, "six": 6}

# Every notification as it showed, oldest first: (the object's id, its name). The name is the
# news, which a screen reader speaks.
notifications = []
_last_notification = [None]
_failure_report = [None]


def set_failure_report(report):
    """report() is called by fail() after the message, to print what was seen."""
    _failure_report[0] = report


def fail(message):
    print("FAIL: %s" % message, flush=True)
    if _failure_report[0] is not None:
        _failure_report[0]()
    sys.exit(1)


def pump(seconds):
    """Lets the bus deliver events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(what, condition, seconds=30):
    """The first true value of condition(), asked while the bus delivers its events."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            value = condition()
        except Exception:  # an object may go away while the game changes windows
            value = None
        if value:
            return value
        pump(0.05)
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


_dice_panel = [None]


def _die_names(panel):
    """The six dice in `panel`, read from it directly; None when they are not all there."""
    found = []
    for k, die in enumerate(panel, 1):
        if die is None or die.getRole() != pyatspi.ROLE_CHECK_BOX \
                or not die.name.startswith("Die %d: " % k):
            return None
        face, style = die.name.split(": ", 1)[1].split(", ")
        found.append((FACE_WORDS[face], style, die))
    return found if len(found) == 6 else None


def dice(app):
    """The six dice as check boxes: (value, style, object) read from their names.

    The panel that holds them is looked up once through the whole tree and then read directly:
    a search through the whole tree asks the game a few thousand questions, and pyatspi's search
    passes over a part of the tree whose questions fail (a reply that is late on a loaded
    machine) without a word, so that the dice seemed missing for as long as the machine was
    busy."""
    panel = _dice_panel[0]
    found = None
    if panel is not None:
        try:
            found = _die_names(panel)
        except Exception:  # the panel went, or a reply was late: look it up again
            found = None
    if found is None:
        first = pyatspi.findDescendant(
            app, lambda n: n is not None and n.getRole() == pyatspi.ROLE_CHECK_BOX
            and n.name.startswith("Die 1: "), True)
        if first is None:
            return None
        _dice_panel[0] = first.parent
        found = _die_names(_dice_panel[0])
    return found


def wait_for_game():
    return wait_for("the game on the accessibility bus", find_app)


def wait_for_setup(app):
    """The setup dialog, found by the title the program gives it."""
    return wait_for("the setup dialog",
                    lambda: find(app, os.environ["HEXAROLL_TITLE"], pyatspi.ROLE_DIALOG))


def type_name(setup, player, name):
    box = wait_for("the name box of player %d" % player,
                   lambda: find(setup, "Name of player %d" % player))
    box.queryEditableText().setTextContents(name)
    return box


def press_ok(setup):
    do_action(wait_for("the Ok button", lambda: find(setup, "Ok", pyatspi.ROLE_PUSH_BUTTON)),
              "Press")


def wait_for_throw_button(app):
    """The board's throw button, once the board shows."""
    return wait_for("the throw button", lambda: (
        lambda b: b if showing(b) else None)(find(app, "Throw the dice", pyatspi.ROLE_PUSH_BUTTON)))


def _on_showing(event):
    """A notification that shows is spoken by a screen reader: its name is the news."""
    try:
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            source = event.source
            notifications.append((getattr(source, "path", None) or id(source), source.name))
            _last_notification[0] = source
    except Exception as e:
        print("event error", e, flush=True)


def listen_for_notifications():
    """Records every notification from now on in `notifications`. Called once the game is on
    the bus: Qt sends only the kinds of event that some client has asked for, and learns of a
    request made while it starts up only by chance."""
    pyatspi.Registry.registerEventListener(_on_showing, "object:state-changed:showing")


def last_notification():
    """The object of the notification that showed last, or None."""
    return _last_notification[0]
