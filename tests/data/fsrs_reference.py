#!/usr/bin/env python3
"""Reference values for review_schedule_test.cpp, computed apart from the
program's code: the FSRS-5 formulas written out again here, in Python's
own floating point. Run it to print the table the test holds."""
import math

W = [0.40255, 1.18385, 3.173, 15.69105, 7.1949, 0.5345, 1.4604, 0.0046, 1.54575, 0.1192,
     1.01925, 1.9395, 0.11, 0.29605, 2.2698, 0.2315, 2.9898, 0.51655, 0.6621]
DECAY = -0.5
FACTOR = 19 / 81


def clamp(x, lo, hi):
    return max(lo, min(hi, x))


def R(t, s):
    return (1 + FACTOR * t / s) ** DECAY


def I(r, s):
    return s / FACTOR * (r ** (1 / DECAY) - 1)


def D0(g):
    return clamp(W[4] - math.exp(W[5] * (g - 1)) + 1, 1, 10)


def next_d(d, g):
    return clamp(W[7] * D0(4) + (1 - W[7]) * (d - W[6] * (g - 3)), 1, 10)


def s_recall(d, s, r, g):
    hard = W[15] if g == 2 else 1
    easy = W[16] if g == 4 else 1
    return s * (1 + math.exp(W[8]) * (11 - d) * s ** (-W[9]) * (math.exp(W[10] * (1 - r)) - 1) * hard * easy)


def s_forget(d, s, r):
    return min(s, W[11] * d ** (-W[12]) * ((s + 1) ** W[13] - 1) * math.exp(W[14] * (1 - r)))


def due(s):
    return int(clamp(round(I(0.9, s)), 1, 3650))


SEQUENCES = {
    "GoodThenGood3Again30Good1": (3, [(3, 3), (30, 1), (1, 3)]),
    "HardThenHard1Good5": (2, [(1, 2), (5, 3)]),
    "GoodFourTimesGrowing": (3, [(3, 3), (10, 3), (25, 3)]),
    "GoodThenAgainTwice": (3, [(2, 1), (1, 1)]),
    "SameDayKeepsStability": (2, [(0, 3)]),
    "LongGapEasy": (3, [(400, 4)]),
}

for name, (first, steps) in SEQUENCES.items():
    s, d = W[first - 1], D0(first)
    rows = [(0, first, s, d, due(s))]
    for t, g in steps:
        r = R(t, s)
        s = s_forget(d, s, r) if g == 1 else s_recall(d, s, r, g)
        d = next_d(d, g)
        rows.append((t, g, s, d, due(s)))
    print(f'    {{"{name}", {{')
    for t, g, s, d, du in rows:
        print(f"        {{{t}, {g}, {s!r}, {d!r}, {du}}},")
    print("    }},")
