#!/usr/bin/env python3
"""Documents at the number format 3/7 for the three windows that show confidence intervals of
means (repeatability, specificity, intermediate precision), and what each window shows of the
intervals once its format is set to 3/2 ... 3/7, worked out independently of the program: the
grid rounds each value half away from zero to the format's decimals and holds the double nearest
it (taken here as its exact fraction), means and variances in exact rational arithmetic, square
roots in 50-digit decimals, the critical t as the program defines it, the half width cut toward
minus infinity to the format's decimals, three at the least. Writes each document and
<name>_<extension>.txt: "<decimals>.<label>=<text>" for the limits a window shows, and
"<decimals>.<series>=<lower> <upper>" (exact, 25 significant digits) for the series' intervals,
which only the chart shows."""
import random
from decimal import Decimal, ROUND_HALF_UP

from expected_vicini import cut, dati, dec, esatto, fmt, header, media_varianza, scrivi, sqrt, \
    t_critico

DECIMALI = range(2, 8)


def valori(base, n, seme, ampiezza):
    """n texts of 7 decimals within ampiezza units of the last one around base, drawn from the
    seed, none ending in 0 or 5: rounded to fewer decimals, no value falls on a tie."""
    caso = random.Random(seme)
    testi = []
    for _ in range(n):
        unita = caso.randrange(-ampiezza, ampiezza)
        if unita % 5 == 0:
            unita += 1
        testi.append(format(Decimal(base) + Decimal(unita).scaleb(-7), 'f'))
    return testi


def arrotonda(testo, decimali):
    """The value a grid of that many decimals holds for the text."""
    return esatto(format(Decimal(testo).quantize(Decimal(1).scaleb(-decimali), ROUND_HALF_UP), 'f'))


def intervallo(testi, decimali):
    """Mean and half width of the values as the grid holds them at that many decimals."""
    x = [arrotonda(v, decimali) for v in testi]
    n = len(x)
    m, v = media_varianza(x)
    return m, cut(sqrt(v) * Decimal(t_critico(n - 1)) / Decimal(n).sqrt(), decimali)


def primo_seme(figure):
    """The figures of the first seed from 1 on whose figures keep clear of every tie and cut
    step (fmt and cut refuse the others), with the seed."""
    for seme in range(1, 1000):
        try:
            return seme, figure(seme)
        except AssertionError:
            continue
    raise SystemExit('no seed keeps clear of the ties')


def precisione():
    def figure(seme):
        testi = valori('50', 6, seme, 2500000)
        att = {}
        for d in DECIMALI:
            m, h = intervallo(testi, d)
            att.update({f'{d}.InfConf': fmt(m - h, d), f'{d}.SupConf': fmt(h + m, d),
                        f'{d}.IntConf': fmt(h + h, d)})
        return testi, att
    _, (testi, att) = primo_seme(figure)
    righe = header(3, 7, 2, ['Bilancia', 'Massa', '', 'Campione']) + [str(len(testi))]
    scrivi('precision', 'intervalli.PRE', righe + dati([[v] for v in testi]), att)


def specificita():
    def figure(seme):
        a = valori('20.1', 6, seme, 4000000)
        b = valori('20.2', 6, seme + 1000, 1500000)
        att = {}
        for d in DECIMALI:
            for gruppo, testi in (('A', a), ('B', b)):
                m, h = intervallo(testi, d)
                att.update({f'{d}.InfConf{gruppo}': fmt(m - h, d),
                            f'{d}.SupConf{gruppo}': fmt(h + m, d)})
        return a, b, att
    _, (a, b, att) = primo_seme(figure)
    righe = header(3, 7, 3, ['Cromatografia', 'Analita', '', 'Campione'])
    righe += [str(len(a)), '', '', str(len(b))]
    scrivi('specificity', 'intervalli.SPC', righe + dati([[x, y] for x, y in zip(a, b)]), att)


def serie():
    k, n = 3, 4

    def figure(seme):
        colonne = [valori(base, n, seme + 1000 * j, 2000000)
                   for j, base in enumerate(('10.1', '10.3', '10.2'))]
        att = {}
        for d in DECIMALI:
            for j, testi in enumerate(colonne):
                m, h = intervallo(testi, d)
                att[f'{d}.{j + 1}'] = format(dec(m - h), '.25g') + ' ' + format(dec(h + m), '.25g')
        return colonne, att
    _, (colonne, att) = primo_seme(figure)
    righe = header(3, 7, k + 1, ['Titolazione', 'Cloruri', 'mg/kg', 'Sale'])
    righe += [str(n), str(k), str(k * n), 'Analisti diversi nello stesso laboratorio']
    scrivi('intermediate', 'intervalli.PRI',
           righe + dati([[c[i] for c in colonne] for i in range(n)]), att)


if __name__ == '__main__':
    precisione()
    specificita()
    serie()
