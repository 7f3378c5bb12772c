#!/usr/bin/python3
"""Asks the running game's name boxes for the text around every offset through AT-SPI, as a
screen reader does when it reads the line the caret is on: at the end of a typed name, by line,
character and word. Every answer must come at once (the game must not freeze) and hold what a
one-line box holds there.
Exits 0 when every answer was right, 1 with a message when one was not or did not come.
"""
import pyatspi
from gi.repository import Atspi

from atspi_game import (do_action, fail, find, press_ok, pump, type_name, wait_for, wait_for_game,
                        wait_for_setup)

NAME = "Tom & Jo"


def ask(box, offset, boundary):
    try:
        return box.queryText().getTextAtOffset(offset, boundary)
    except Exception as e:  # a timeout: the game did not answer
        fail("no answer for offset %d, boundary %s: %s" % (offset, boundary, e))


def check_box(box, where):
    text = box.queryText()
    if text.characterCount != len(NAME):
        fail("%s: %d characters, expected %d" % (where, text.characterCount, len(NAME)))
    end = len(NAME)
    # Every kind of question at the end of the text and just before it, first of all: each
    # must be answered.
    for offset in (end, end - 1, 0):
        for boundary in (pyatspi.TEXT_BOUNDARY_LINE_START, pyatspi.TEXT_BOUNDARY_LINE_END,
                         pyatspi.TEXT_BOUNDARY_SENTENCE_START,
                         pyatspi.TEXT_BOUNDARY_SENTENCE_END, pyatspi.TEXT_BOUNDARY_WORD_START,
                         pyatspi.TEXT_BOUNDARY_WORD_END, pyatspi.TEXT_BOUNDARY_CHAR):
            ask(box, offset, boundary)
    cases = [
        (end, pyatspi.TEXT_BOUNDARY_LINE_START, (NAME, 0, end)),
        (end, pyatspi.TEXT_BOUNDARY_LINE_END, (NAME, 0, end)),
        (end - 1, pyatspi.TEXT_BOUNDARY_LINE_START, (NAME, 0, end)),
        (0, pyatspi.TEXT_BOUNDARY_CHAR, ("T", 0, 1)),
        (end, pyatspi.TEXT_BOUNDARY_CHAR, ("", end, end)),
    ]
    # A screen reader reads the line run by run of its attributes, going on at each run's end:
    # the runs must cover every character, or the last of the name is never spoken.
    offset = 0
    while offset < end:
        _, run_start, run_end = text.getAttributeRun(offset, False)
        if not run_start <= offset < run_end:
            fail("%s: the attribute run at offset %d is %d-%d" % (where, offset, run_start,
                                                                  run_end))
        offset = run_end
    for offset, boundary, expected in cases:
        got = ask(box, offset, boundary)
        got = (got[0], got[1], got[2])
        print("%s: offset %d %s -> %r" % (where, offset, boundary, got), flush=True)
        if got != expected:
            fail("%s: offset %d %s gave %r, expected %r" % (where, offset, boundary, got,
                                                           expected))


def main():
    # A freeze shows as a call that gets no answer within a few seconds.
    Atspi.set_timeout(5000, 20000)
    app = wait_for_game()
    setup = wait_for_setup(app)
    box = type_name(setup, 1, NAME)
    wait_for("the name in the box", lambda: box.queryText().getText(0, -1) == NAME)
    box.queryText().setCaretOffset(len(NAME))
    check_box(box, "setup")

    # The board's name box, once the game has started with the name.
    do_action(wait_for("the option 1 Player", lambda: find(setup, "1 Player")), "Toggle")
    press_ok(setup)
    board = wait_for("the board's first name box", lambda: (
        lambda b: b if b is not None and b.queryText().getText(0, -1) == NAME else None)(
            find(app, "Player 1 name")))
    board.queryText().setCaretOffset(len(NAME))
    check_box(board, "board")

    # Still answering: the game is alive.
    pump(0.2)
    wait_for("the throw button", lambda: find(app, "Throw the dice", pyatspi.ROLE_PUSH_BUTTON),
             seconds=5)
    print("PASS", flush=True)


if __name__ == "__main__":
    main()
