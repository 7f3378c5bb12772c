#!/usr/bin/python3
"""What share of a game's news a screen reader spoke: orca_share.py NEWS ORCA_DEBUG_LOG

NEWS holds the news the game showed, one a line, in order (play_against_computer.py
--record); the log is Orca's debug log, whose "SPEECH OUTPUT" lines are what it would say.
Prints, for the person's entries, the computer's turns and all news, how many were spoken,
how many more than once, and the signs of a flooded event queue in the log.
"""
import re
import sys

news = [line.rstrip("\n") for line in open(sys.argv[1], encoding="utf-8") if line.strip()]
log = open(sys.argv[2], encoding="utf-8", errors="replace").read().splitlines()
spoken = [m.group(1) for m in (re.search(r"SPEECH OUTPUT: '(.*)' ?\{'established'", line) for line in log) if m]


def said(text):
    """How often Orca said the news: as a notification, and in all (a focused button's
    description too)."""
    told = sum(1 for s in spoken if s.rstrip(".") == "notification " + text)
    return told, sum(1 for s in spoken if s.rstrip(".").endswith(text))


kinds = {
    "person's entries": [n for n in news if n.startswith("Ann entered")],
    "computer's turns": [n for n in news if n.startswith("Hal threw")],
    "all news": news,
}
for kind, items in kinds.items():
    counts = [said(n) for n in items]
    heard = sum(1 for _, c in counts if c > 0)
    twice = sum(1 for c, _ in counts if c > 1)
    share = 100.0 * heard / len(items) if items else 0.0
    print("%-17s %3d of %3d spoken (%5.1f%%), %d notifications spoken more than once"
          % (kind, heard, len(items), share, twice))
    for n, (_, c) in zip(items, counts):
        if c == 0:
            print("    not spoken: %s" % n)
flood = [line for line in log if re.search(r"flood|Pruning|pruned|too many|queue.*(full|size)",
                                            line, re.I)]
if not any("ORCA: Shutdown complete" in line for line in log):
    print("Orca's log ends before its shutdown: its last lines may be missing")
print("log lines about a flooded queue: %d" % len(flood))
for line in flood[:5]:
    print("    " + line[:160])
