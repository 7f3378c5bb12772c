#!/usr/bin/python3
"""Plays a person, Ann, against a computer, Hal, through AT-SPI alone, as a screen reader user
does, and checks what a screen reader is told.

Usage: play_against_computer.py [--rounds N] [--level Easy|Medium|Hard] [--record FILE]

Ann throws (in the first round also holds die 1 and throws again) and enters the dice in the
next category of the scoreboard; Hal plays at the board's own pace. Checked on the way:
- every piece of news arrives once, as a notification of its own, and in the order of play:
  Ann's rolls (with the dice her check boxes name), her holds, her entries (the score and the
  totals as the table's cells have them), Hal's whole turn told in one sentence with its throws;
- a throw renames each die at most once, and a computer's turn no die more than a throw and a
  hold each step.
--record writes the news seen, one a line, for a screen reader's log to be compared with.
Exits 0 when all went as it should, 1 with a message when it did not.
"""
import argparse
import re

import pyatspi

from atspi_game import (dice, do_action, fail, find, listen_for_notifications, notifications,
                        press_ok, pump, set_failure_report, type_name, wait_for, wait_for_game,
                        wait_for_setup, wait_for_throw_button)

CATEGORIES = ["Chance", "One", "Two", "Three", "Four", "Five", "Six", "1 Pair", "2 Pair",
              "3 Pair", "Threefold", "Fourfold", "Fivefold", "1-5", "2-6", "1-6", "House",
              "Tower", "Cottage", "Grand"]
XK_DOWN = 0xFF54
XK_TAB = 0xFF09
THROWS = r"(?:\d+ throws?|no throws)"

news = notifications  # (notification object id, name) in the order they showed
renames = []  # (index into news when it came, die label) for every die's name change


def report_news():
    print("news seen:", flush=True)
    for _, text in news:
        print("  %s" % text, flush=True)


def on_name(event):
    try:
        source = event.source
        if source.getRole() == pyatspi.ROLE_CHECK_BOX and source.name.startswith("Die "):
            renames.append((len(news), source.name.split(":")[0]))
    except Exception as e:
        print("event error", e, flush=True)


def next_news(count, what):
    """Waits for the news after the first `count` and returns its text."""
    wait_for(what, lambda: len(news) > count)
    return news[count][1]


def expect(count, what, pattern):
    text = next_news(count, what)
    match = re.fullmatch(pattern, text)
    if not match:
        fail("%s: %r, expected %r" % (what, text, pattern))
    return match


def cell(app, player, category):
    found = find_cell(app, "%s, %s: " % (player, category))
    return int(found.name.rsplit(": ", 1)[1])


def find_cell(app, prefix):
    return wait_for("the cell " + prefix, lambda: pyatspi.findDescendant(
        app, lambda n: n is not None and n.getRole() == pyatspi.ROLE_TABLE_CELL
        and n.name.startswith(prefix) and not n.name.endswith("empty"), True))


def totals_are(app, match_ann, match_hal):
    ann = cell(app, "Ann", "Total")
    hal = cell(app, "Hal", "Total")
    if (ann, hal) != (int(match_ann), int(match_hal)):
        fail("totals told %s, %s; the table has %d, %d" % (match_ann, match_hal, ann, hal))


def person_throw(app, throw, count, throws_left):
    before = len(renames)
    do_action(throw, "Press")
    left = "%d throw%s left" % (throws_left, "" if throws_left == 1 else "s")
    if throws_left == 0:
        left = "no throws left"
    text = next_news(count, "the roll's news")
    faces = wait_for("the dice settled", lambda: (lambda d: d if d and all(
        style != "neutral" for _, style, _ in d) else None)(dice(app)))
    expected = "Ann: %s; %s" % (", ".join(str(v) for v, _, _ in faces), left)
    if text != expected:
        fail("roll news %r, expected %r" % (text, expected))
    counts = {}
    for _, die in renames[before:]:
        counts[die] = counts.get(die, 0) + 1
    if any(n > 1 for n in counts.values()):
        fail("one throw renamed dice %r times" % counts)
    return faces


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--level", default="Medium")
    parser.add_argument("--record")
    args = parser.parse_args()

    set_failure_report(report_news)
    app = wait_for_game()
    listen_for_notifications()
    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    pump(0.5)

    setup = wait_for_setup(app)
    type_name(setup, 1, "Ann")
    type_name(setup, 2, "Hal")
    level = wait_for("player 2's level box", lambda: pyatspi.findDescendant(
        setup, lambda n: n is not None and n.getRole() == pyatspi.ROLE_COMBO_BOX and any(
            r.getRelationType() == pyatspi.RELATION_LABELLED_BY
            and r.getTarget(0).name == "Player 2 plays as Person" for r in n.getRelationSet()),
        True))
    choices = level.getChildAtIndex(0)
    index = [choices.getChildAtIndex(i).name for i in range(choices.childCount)].index(args.level)
    do_action(wait_for("the option 2 Players", lambda: find(setup, "2 Players")), "Toggle")
    # Chosen as a player does, with the keys: Tab from player 2's name box to that player's
    # level box, then the arrow keys; the change is spoken.
    second_name = find(setup, "Name of player 2")
    second_name.queryComponent().grabFocus()
    wait_for("the focus in player 2's name box",
             lambda: second_name.getState().contains(pyatspi.STATE_FOCUSED))
    pyatspi.Registry.generateKeyboardEvent(XK_TAB, None, pyatspi.KEY_SYM)
    pump(0.1)
    wait_for("the focus on the level box", lambda: level.getState().contains(pyatspi.STATE_FOCUSED))
    count = len(news)
    for _ in range(index):
        pyatspi.Registry.generateKeyboardEvent(XK_DOWN, None, pyatspi.KEY_SYM)
        pump(0.1)
    expect(count + index - 1, "the level's change", "Player 2 plays as " + args.level)
    wait_for("Hal as a computer", lambda: level.name == args.level)
    count = len(news)
    press_ok(setup)
    expect(count, "the first turn's news", r"Ann's turn, 3 throws")
    count += 1

    throw = wait_for_throw_button(app)
    table = wait_for("the scoreboard table", lambda: pyatspi.findDescendant(
        app, lambda n: n is not None and n.getRole() == pyatspi.ROLE_TABLE, True))
    heads = table.queryTable()
    columns = [heads.getColumnDescription(c) for c in range(heads.nColumns)]
    if columns != ["Ann", "Hal"] or heads.nRows != 23:
        fail("the table has %d rows and the columns %r" % (heads.nRows, columns))

    throws = 3
    hal_total = 0
    for round_ in range(args.rounds):
        throws -= 1
        faces = person_throw(app, throw, count, throws)
        count += 1
        if round_ == 0:
            do_action(faces[0][2], "Toggle")
            expect(count, "the hold's news", r"Die 1: \w+, held")
            count += 1
            throws -= 1
            person_throw(app, throw, count, throws)
            count += 1
        category = CATEGORIES[round_]
        do_action(wait_for("the button " + category,
                           lambda: find(app, category, pyatspi.ROLE_PUSH_BUTTON)), "Press")
        match = expect(count, "Ann's entry",
                       r"Ann entered (\d+) in %s\. Hal's turn, %s\. Ann (\d+), Hal (\d+)"
                       % (re.escape(category), THROWS))
        count += 1
        if int(match.group(1)) != cell(app, "Ann", category):
            fail("Ann's %s told %s, the table has %d" % (category, match.group(1),
                                                         cell(app, "Ann", category)))
        # Hal may be playing already: his total is the one told at the end of his last turn.
        if int(match.group(2)) != cell(app, "Ann", "Total") or int(match.group(3)) != hal_total:
            fail("totals told %s, %s; Ann's total is %d, Hal's was %d" % (
                match.group(2), match.group(3), cell(app, "Ann", "Total"), hal_total))
        throws += 3
        hal_start = len(renames)
        match = expect(count, "Hal's turn in one piece",
                       r"Hal threw (once|(\d+) times) and entered (\d+) in ([^;]+); "
                       r"(?:Ann's turn, (\d+) throws?|Game over: \w+ wins with \d+ points)\. "
                       r"Ann (\d+), Hal (\d+)")
        count += 1
        hal_throws = 1 if match.group(1) == "once" else int(match.group(2))
        if int(match.group(3)) != cell(app, "Hal", match.group(4)):
            fail("Hal's %s told %s" % (match.group(4), match.group(3)))
        if match.group(5) is not None and int(match.group(5)) != throws:
            fail("Ann's throws told %s, expected %d" % (match.group(5), throws))
        totals_are(app, match.group(6), match.group(7))
        hal_total = int(match.group(7))
        counts = {}
        for at, die in renames[hal_start:]:
            if at < count:
                counts[die] = counts.get(die, 0) + 1
        # A die is renamed by a throw, by a hold and by the next turn's reset at most.
        if any(n > 2 * hal_throws + 1 for n in counts.values()):
            fail("Hal's %d throws renamed dice %r times" % (hal_throws, counts))
        print("round %d: %s" % (round_ + 1, news[count - 1][1]), flush=True)

    pump(0.5)
    if len(news) != count:
        fail("%d news more than the game told" % (len(news) - count))
    objects = [obj for obj, _ in news]
    if len(set(objects)) != len(objects):
        fail("a notification showed twice")
    if args.record:
        # A screen reader listening gets the time to read the last news before all ends.
        pump(5)
        with open(args.record, "w") as out:
            out.writelines(text + "\n" for _, text in news)
    print("%d news, each once and in order; die renames %d" % (len(news), len(renames)),
          flush=True)
    print("PASS", flush=True)


if __name__ == "__main__":
    main()
