#!/usr/bin/env python3
"""Works out the specificity test's expected labels independently of the program: means and
variances in exact rational arithmetic, the t and F tail probabilities from the exact Student and
Fisher distributions (mpmath, 30 digits), rounding half away from zero on the exact value.
The critical t of each group follows the program's definition (table to 4 degrees of freedom, the
Cornish-Fisher expansion beyond); the F probability only chooses the pooled or Welch form here.
Prints one line per case: MediaA | InfConfA | SupConfA | MediaB | InfConfB | SupConfB | Sa | Sb |
F | GdL | T | P, then pF and the verdict."""
import math
from decimal import Decimal, ROUND_HALF_UP
from fractions import Fraction as Fr

import mpmath as mp

mp.mp.dps = 30

CASES = {
    'pooled significant': (['98', '99', '100', '101', '102'], ['101', '102', '103', '104', '105']),
    'pooled not significant': (['98', '99', '100', '101', '102'], ['99', '100', '101', '102', '103']),
    'welch dispersion': (['92', '96', '101', '105', '111'], ['99.8', '100.0', '100.2', '100.1', '99.9']),
    'welch significant': (['80', '85', '90', '95', '100'], ['100.0', '100.1', '99.9', '100.2', '99.8']),
    'document': (['10.100', '10.150', '10.080', '10.120', '10.110'],
                 ['10.200', '10.250', '10.220', '10.190', '10.230', '10.210']),
}


def t_critico(nu):
    if nu <= 4:
        return [12.706, 4.303, 3.182, 2.776][nu - 1]
    p = 0.025
    u = math.sqrt(abs(math.log(p) + math.log(p)))
    x = u - (0.010328 * u * u + (0.802853 * u + 2.515517)) / \
        (0.001308 * u ** 3 + (0.189269 * u * u + (1.432788 * u + 1)))
    g1 = (x ** 3 + x) / (4 * nu)
    g2 = ((16 * x ** 3 + 5 * x ** 5) + 3 * x) / (96 * nu ** 2)
    g3 = (((17 * x ** 3 + 19 * x ** 5) + 3 * x ** 7) - 15 * x) / (384 * nu ** 3)
    g4 = ((((1482 * x ** 5 + 776 * x ** 7) + 79 * x ** 9) - 1920 * x ** 3) - 945 * x) / (92160 * nu ** 4)
    g5 = (((((930 * x ** 7 + 339 * x ** 9) + 27 * x ** 11) - 1782 * x ** 5) - 765 * x ** 3)
          + 17955 * x) / (368640 * nu ** 5)
    return x + g1 + g2 + g3 + g4 + g5


def p_t(t, df):
    """Two-tailed Student probability: I_{df/(df+t²)}(df/2, 1/2)."""
    return mp.betainc(mp.mpf(df) / 2, mp.mpf(1) / 2, 0, df / (df + t * t), regularized=True)


def p_f(F, g1, g2):
    """Upper tail of F(g1, g2): I_{g2/(g2+g1 F)}(g2/2, g1/2)."""
    return mp.betainc(mp.mpf(g2) / 2, mp.mpf(g1) / 2, 0, g2 / (g2 + g1 * F), regularized=True)


def mpq(x):
    return mp.mpf(x.numerator) / x.denominator


def fmt(x):
    """Three decimals, half away from zero, of a Fraction or an mpf."""
    d = Decimal(x.numerator) / Decimal(x.denominator) if isinstance(x, Fr) else Decimal(mp.nstr(x, 25))
    return str(d.quantize(Decimal('0.001'), ROUND_HALF_UP))


def limits(values, mean, var):
    n = len(values)
    t = t_critico(n - 1)
    h = math.floor(math.sqrt(var) * t / math.sqrt(n) * 1000) / 1000
    return Fr(mean) - Fr(str(h)), Fr(mean) + Fr(str(h))


for name, (ta, tb) in CASES.items():
    a = [Fr(v) for v in ta]
    b = [Fr(v) for v in tb]
    na, nb = len(a), len(b)
    ma, mb = sum(a) / na, sum(b) / nb
    va = sum((x - ma) ** 2 for x in a) / (na - 1)
    vb = sum((x - mb) ** 2 for x in b) / (nb - 1)
    big, small = (va, vb) if va >= vb else (vb, va)
    g1, g2 = (na - 1, nb - 1) if va >= vb else (nb - 1, na - 1)
    F = big / small
    pf = p_f(mpq(F), g1, g2)
    d = abs(ma - mb)
    if pf >= 0.05:
        sp2 = ((nb - 1) * vb + (na - 1) * va) / (na + nb - 2)
        t = mpq(d) / mp.sqrt(mpq((Fr(1, nb) + Fr(1, na)) * sp2))
        df = na + nb - 2
    else:
        q = va / na + vb / nb
        t = mpq(d) / mp.sqrt(mpq(q))
        ratio = q * q / ((va / na) ** 2 / na + (vb / nb) ** 2 / nb)
        df = math.floor(ratio + Fr(1, 2))
    pt = p_t(t, df)
    ia, sa = limits(a, ma, float(va))
    ib, sb = limits(b, mb, float(vb))
    cells = [fmt(ma), fmt(ia), fmt(sa), fmt(mb), fmt(ib), fmt(sb), fmt(va), fmt(vb), fmt(F), str(df),
             fmt(t), fmt(pt)]
    dispersion = pf < 0.05 and pt >= 0.05
    verdict = 'dispersion' if dispersion else ('significant' if pt <= 0.05 else 'not significant')
    print(f'{name}: ' + ' | '.join(cells) + f'   pF {mp.nstr(pf, 6)}, {verdict}')
