#!/usr/bin/env python3
"""Works out the series calculation's analysis of variance on NIST's one-way reference sets,
independently of the program, in exact rational arithmetic on the values as the files write them.
A series window takes 3 to 20 series of 2 to 40 results: each set enters with its first 40 values
of each group (all of them where a group has fewer). Writes autotests/data/intermediate/serie_nist.txt,
one line a set: name k n SSb SSe SSt MSb MSe F s2L, 25 significant digits each."""
import os
from decimal import Decimal, getcontext
from fractions import Fraction as Fr

getcontext().prec = 40
HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, '..', 'data')
SETS = ['SiRstv'] + ['SmLs%02d' % i for i in range(1, 10)]
MAX_N = 40


def read_set(name):
    """The groups' values as the file writes them, in file order, after the last "Data:" line."""
    lines = open(os.path.join(DATA, 'nist', name + '.dat')).read().splitlines()
    start = max(i for i, line in enumerate(lines) if line.strip().startswith('Data:')) + 1
    groups = {}
    for line in lines[start:]:
        fields = line.split()
        if len(fields) == 2:
            groups.setdefault(int(fields[0]), []).append(fields[1])
    return [groups[g] for g in sorted(groups)]


def sig(x):
    d = Decimal(x.numerator) / Decimal(x.denominator)
    return format(d, '.24e')


def anova(groups):
    """k equal groups of exact values: n, the grand mean, the group means, SS_b, SS_e, SS_t and the
    mean squares, each from the deviations."""
    k = len(groups)
    n = len(groups[0])
    assert all(len(g) == n for g in groups)
    N = k * n
    values = [v for g in groups for v in g]
    M = sum(values) / N
    means = [sum(g) / n for g in groups]
    SSt = sum((v - M) ** 2 for v in values)
    SSb = sum(n * (m - M) ** 2 for m in means)
    SSe = sum((v - m) ** 2 for g, m in zip(groups, means) for v in g)
    assert SSt == SSb + SSe
    return {'n': n, 'N': N, 'M': M, 'means': means, 'SSb': SSb, 'SSe': SSe, 'SSt': SSt,
            'MSb': SSb / (k - 1), 'MSe': SSe / (N - k)}


def work(name):
    groups = [[Fr(v) for v in g[:MAX_N]] for g in read_set(name)]
    a = anova(groups)
    F = a['MSb'] / a['MSe']
    s2L = (a['MSb'] - a['MSe']) / a['n']
    return [name, str(len(groups)), str(a['n'])] + \
        [sig(x) for x in (a['SSb'], a['SSe'], a['SSt'], a['MSb'], a['MSe'], F, s2L)]


if __name__ == '__main__':
    with open(os.path.join(DATA, 'intermediate', 'serie_nist.txt'), 'w') as out:
        for name in SETS:
            out.write(' '.join(work(name)) + '\n')
