#!/usr/bin/python3
"""Plays one turn of the running game through AT-SPI alone, as a screen reader user does.

Sets up one player, throws by the throw button's action, reads the dice, holds one by its
toggle action, throws again, enters Chance by its button's action, then reads the score cell
and the news on the throw button, and checks that the news was shown as a notification, which
is what a screen reader speaks.
Exits 0 when the turn went as it should, 1 with a message when it did not.
"""
import pyatspi

from atspi_game import (dice, do_action, fail, find, last_notification, listen_for_notifications,
                        notifications, press_ok, pump, set_failure_report, type_name, wait_for,
                        wait_for_game, wait_for_setup, wait_for_throw_button)


def seen():
    """The news of every notification so far, oldest first."""
    return [text for _, text in notifications]


def main():
    set_failure_report(lambda: print("notifications seen: %r" % seen(), flush=True))
    app = wait_for_game()
    print("found the application %r" % app.name, flush=True)
    listen_for_notifications()
    pump(0.5)

    setup = wait_for_setup(app)
    type_name(setup, 1, "Ann")
    do_action(wait_for("the option 1 Player", lambda: find(setup, "1 Player")), "Toggle")
    press_ok(setup)

    throw = wait_for_throw_button(app)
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
    # The turn is said once, first: the entry's news is told without it.
    told = "Ann's turn, 4 throws. Ann entered %d in Chance. Ann %d" % (total, total)
    wait_for("the entry's news", lambda: throw.description == told)
    print("news: %r" % throw.description, flush=True)
    # The name read with the event may still be the one before: Qt 6.4 reports a new name
    # without its text, so a client's cache can lag by one. The notification's own name then
    # tells the news once it has been shown for it.
    count = len(notifications)
    wait_for("the news as a notification",
             lambda: news in seen() or (last_notification() is not None
                                        and last_notification().name == news), seconds=5)
    print("notifications: %r" % seen(), flush=True)
    if count < 4:
        fail("too few notifications for a setup, two throws, a hold and an entry")
    print("PASS", flush=True)


if __name__ == "__main__":
    main()
