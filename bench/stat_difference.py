#!/usr/bin/env python3
"""Compares the two-variable statistics of this tree with those of an earlier commit on seeded
random data sets, each result against its exact value.

    bench/stat_difference.py BASE_COMMIT [COUNT [SEED]]

The data sets are of several kinds: small numbers and amounts near zero, years with amounts,
x a million from zero, y near minus a million, and each of them with points added and taken
away again by Σ- (some down to no points and on afresh). The statistics of both trees
(finance/statistics.cpp, built here with the C++ compiler) give x̄, ȳ, Sx, Sy, σx, σy, x̂ and
r, ŷ and m, and x̄w; the exact values come from rational arithmetic on the doubles the machine
holds. A result counts as changed when the 15 significant digits the display reads differ,
and the change is toward the exact value when the new result lies nearer to it. Prints the
counts, and the changes away from the exact value one a line.
"""
import os
import random
import subprocess
import sys
import tempfile
from decimal import Decimal, getcontext
from fractions import Fraction

getcontext().prec = 50
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The statistics and the headers beside them.
def sources(paths):
    return [p for p in paths if p.endswith(".h") or p == "finance/statistics.cpp"]
KINDS = ["small whole numbers", "amounts near zero", "years and amounts",
         "x a million from zero", "y near minus a million", "years on a straight line"]
NAMES = ["xbar", "ybar", "Sx", "Sy", "sx", "sy", "xhat", "r", "yhat", "m", "xbarw"]

DRIVER = r"""
#include <cstdio>
#include "finance/statistics.h"
using namespace zantor;
static void put(const StatResult& r, bool second) {
    if (!r.ok || (second && !r.hasSecond)) { std::printf(" -"); return; }
    std::printf(" %.17g", second ? r.second : r.first);
}
int main() {
    int count;
    while (std::scanf("%d", &count) == 1) {
        StatRegisters s;
        for (int i = 0; i < count; ++i) {
            int sign; double x, y;
            if (std::scanf("%d %lf %lf", &sign, &x, &y) != 3) return 1;
            if (sign > 0) addStatPoint(s, x, y); else removeStatPoint(s, x, y);
        }
        double x0, y0;
        if (std::scanf("%lf %lf", &x0, &y0) != 2) return 1;
        const StatResult means = statMeans(s), sample = statSampleDeviations(s);
        const StatResult population = statPopulationDeviations(s);
        const StatResult ex = statEstimateX(s, y0), ey = statEstimateY(s, x0);
        put(means, false); put(means, true); put(sample, false); put(sample, true);
        put(population, false); put(population, true); put(ex, false); put(ex, true);
        put(ey, false); put(ey, true); put(statWeightedMean(s), false);
        std::printf("\n");
    }
}
"""


def build(folder, name):
    with open(os.path.join(folder, "driver.cpp"), "w") as f:
        f.write(DRIVER)
    program = os.path.join(folder, name)
    subprocess.run(["c++", "-std=c++20", "-O2", "-I", folder, os.path.join(folder, "driver.cpp"),
                    os.path.join(folder, "finance/statistics.cpp"), "-o", program], check=True)
    return program


def tree_at(commit, folder):
    os.makedirs(os.path.join(folder, "finance"))
    listed = subprocess.run(["git", "-C", ROOT, "ls-tree", "--name-only", commit, "finance/"],
                            check=True, capture_output=True, text=True).stdout.split()
    for path in sources(listed):
        text = subprocess.run(["git", "-C", ROOT, "show", f"{commit}:{path}"], check=True,
                              capture_output=True).stdout
        with open(os.path.join(folder, path), "wb") as f:
            f.write(text)


def tree_now(folder):
    os.makedirs(os.path.join(folder, "finance"))
    for path in sources("finance/" + name for name in os.listdir(os.path.join(ROOT, "finance"))):
        with open(os.path.join(ROOT, path), "rb") as src, open(os.path.join(folder, path), "wb") as f:
            f.write(src.read())


def amount(rng, low, high, places):
    return round(rng.uniform(low, high), places)


def data_set(rng):
    """Operations (+1 add, -1 remove) and the x0, y0 for the estimates."""
    kind = rng.randrange(6)
    n = rng.randint(2, 12)
    if kind == 0:  # small whole numbers
        pts = [(float(rng.randint(-20, 20)), float(rng.randint(-20, 20))) for _ in range(n)]
    elif kind == 1:  # amounts near zero
        pts = [(amount(rng, -1000, 1000, 2), amount(rng, -1000, 1000, 2)) for _ in range(n)]
    elif kind == 2:  # years and amounts
        start, slope, base = rng.randint(1950, 2040), rng.uniform(-500, 500), rng.uniform(1e3, 1e6)
        pts = [(float(start + i), round(base + slope * i + rng.uniform(-50, 50), rng.choice([2, 3])))
               for i in range(n)]
    elif kind == 3:  # x a million from zero, close together
        pts = [(round(1e6 + rng.uniform(0, 1), 2), round(2500 + 3 * i + rng.uniform(-1, 1), 3))
               for i in range(n)]
    elif kind == 4:  # y near minus a million
        pts = [(round(1999 + 0.1 * i, 1), round(-1e6 - 12.5 * i + rng.uniform(-2, 2), 2))
               for i in range(n)]
    else:  # years with a straight line of whole cents
        start, slope = rng.randint(1950, 2040), rng.randint(-99999, 99999) / 100
        pts = [(float(start + i), round(1000 + slope * i, 2)) for i in range(n)]
    ops = [(1, x, y) for x, y in pts]
    held = list(pts)
    shape = rng.randrange(4)
    if shape == 1 and len(held) > 2:  # some added points taken away again, two left at least
        for _ in range(rng.randint(1, len(held) - 2)):
            p = held.pop(rng.randrange(len(held)))
            ops.append((-1, p[0], p[1]))
    elif shape == 2:  # all taken away, then points on afresh
        while held:
            p = held.pop(rng.randrange(len(held)))
            ops.append((-1, p[0], p[1]))
        for x, y in pts[: rng.randint(2, len(pts))]:
            ops.append((1, x, y))
            held.append((x, y))
    x0 = held[-1][0] + rng.choice([1, 0.5, -2])
    y0 = held[0][1] + rng.uniform(-10, 10)
    return kind, ops, round(x0, 2), round(y0, 2), held


def exact_results(held, x0, y0):
    """The exact results, as Decimals, None where the function fails."""
    n = len(held)
    xs = [Fraction(x) for x, _ in held]
    ys = [Fraction(y) for _, y in held]
    sx, sy = sum(xs), sum(ys)
    mx, my = sx / n, sy / n
    sxx = sum((x - mx) ** 2 for x in xs)
    syy = sum((y - my) ** 2 for y in ys)
    sxy = sum((x - mx) * (y - my) for x, y in zip(xs, ys))
    d = lambda q: Decimal(q.numerator) / Decimal(q.denominator)
    out = [d(mx), d(my)]
    out += [(d(sxx / (n - 1))).sqrt(), (d(syy / (n - 1))).sqrt()]
    out += [(d(sxx / n)).sqrt(), (d(syy / n)).sqrt()]
    if sxx == 0 or sxy == 0:
        out += [None, None]
    else:
        m = sxy / sxx
        out += [d(mx + (Fraction(y0) - my) / m), d(sxy) / (d(sxx) * d(syy)).sqrt()]
    if sxx == 0:
        out += [None, None]
    else:
        m = sxy / sxx
        out += [d(my + m * (Fraction(x0) - mx)), d(m)]
    out.append(d(sum(x * y for x, y in zip(xs, ys)) / sy) if sy != 0 else None)
    return out


def shown(text):
    """What the display reads of a result: its 15 significant digits."""
    return "-" if text == "-" else f"{float(text):.14e}"


def main():
    base = sys.argv[1] if len(sys.argv) > 1 else sys.exit(__doc__)
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 100000
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 30)
    sets = [data_set(rng) for _ in range(count)]
    lines = []
    for _, ops, x0, y0, _ in sets:
        lines.append(f"{len(ops)} " + " ".join(f"{s} {x!r} {y!r}" for s, x, y in ops) +
                     f" {x0!r} {y0!r}")
    text = "\n".join(lines) + "\n"
    with tempfile.TemporaryDirectory() as work:
        tree_at(base, os.path.join(work, "base"))
        tree_now(os.path.join(work, "now"))
        before = subprocess.run([build(os.path.join(work, "base"), "stats")], input=text,
                                capture_output=True, text=True, check=True).stdout.split("\n")
        after = subprocess.run([build(os.path.join(work, "now"), "stats")], input=text,
                               capture_output=True, text=True, check=True).stdout.split("\n")
    results = changed = toward = bits = bits_toward = 0
    per_name = {name: 0 for name in NAMES}
    per_kind = [0] * len(KINDS)
    away = []
    for i, (kind, ops, x0, y0, held) in enumerate(sets):
        old, new = before[i].split(), after[i].split()
        exact = exact_results(held, x0, y0)
        for j, name in enumerate(NAMES):
            results += 1
            e = exact[j]
            # A failure is farthest from a value; each double by its exact value.
            distance = lambda t: Decimal("inf") if t == "-" else abs(Decimal(float(t)) - e)
            # (A function that fails on the exact data should fail.)
            nearer = (e is None and new[j] == "-") or \
                (e is not None and distance(new[j]) < distance(old[j]))
            if old[j] != new[j]:
                bits += 1
                bits_toward += nearer
            if shown(old[j]) == shown(new[j]):
                continue
            changed += 1
            per_name[name] += 1
            per_kind[kind] += 1
            if nearer:
                toward += 1
            else:
                away.append(f"set {i} {name}: before {old[j]} now {new[j]} exact "
                            f"{e if e is None else format(e, '.17g')}")
    print(f"{count} data sets, {results} results")
    print(f"changed in the 15 digits the display reads: {changed}, toward the exact value: {toward}")
    print(f"changed in any bit: {bits}, toward the exact value: {bits_toward}")
    print("changed by function: " + ", ".join(f"{k} {v}" for k, v in per_name.items()))
    print("changed by kind of data: " + ", ".join(f"{k} {v}" for k, v in zip(KINDS, per_kind)))
    for line in away:
        print("away from the exact value: " + line)


if __name__ == "__main__":
    main()
