#!/usr/bin/env python3
"""Documents whose values share seven or eight leading digits, one for each window that takes
plain results (repeatability, intermediate precision, reproducibility, specificity, accuracy,
limits), three more for the accuracy near 10^3, 10^5 and 10^7, and what each window must show of
them, worked out independently of the program: sums, means and deviances in exact rational
arithmetic on the values a grid holds (each value as the exact fraction of the double nearest its
text), square roots in 50-digit decimals, rounding half away from zero on the exact value,
confidence half widths cut to the decimals of the values (three at the least); the critical t as
the program defines it, the critical F as the database's table holds it (the exact quantile to 4
decimals), the probability of t from the exact t distribution. Writes each document and
<name>_<extension>.txt ("key=value": every result label or sheet cell the window shows, by its
name, and after them, each key beginning with "_", a few quantities the test needs whole)."""
import math
import os
import sys
from decimal import Decimal, getcontext, ROUND_HALF_UP, ROUND_FLOOR
from fractions import Fraction as Fr

import mpmath as mp

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'calibration'))
from expected_tara import t_critico  # noqa: E402  (the program's two-sided 95 % t)
sys.path.insert(0, os.path.join(HERE, '..', 'intermediate'))
from expected_serie import anova  # noqa: E402  (the one-way analysis of variance, exact)

getcontext().prec = 50
mp.mp.dps = 40
DATA = os.path.join(HERE, '..', 'data')


def dec(x):
    return Decimal(x.numerator) / Decimal(x.denominator) if isinstance(x, Fr) else Decimal(x)


def fmt(x, decimals):
    """Half away from zero; a value within 1e-14 of itself from a tie is refused: the figure the
    program computes in doubles may fall on either side of it, and a document for these tests must
    not hold one."""
    if isinstance(x, Fr):
        unita = x * 10 ** decimals
        pari = Fr(math.floor(unita)) + Fr(1, 2)
        assert abs(unita - pari) > abs(unita) * Fr(1, 10 ** 14) or unita.denominator == 1, x
    s = format(dec(x).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP), 'f')
    return s[1:] if s.startswith('-') and set(s[1:]) <= set('0.') else s


def sqrt(x):
    return dec(x).sqrt()


def cut(x, decimals):
    """Cut toward minus infinity to the values' decimals, three at the least, as the confidence
    half widths are; a half width within 1e-9 of a cut step is refused: the program's, in doubles,
    may fall on either side of it."""
    step = Decimal(1).scaleb(-max(3, decimals))
    c = dec(x).quantize(step, rounding=ROUND_FLOOR)
    assert dec(x) - c > Decimal('1e-9') and c + step - dec(x) > Decimal('1e-9'), x
    return Fr(c)


def esatto(testo):
    """The value a grid holds for a text: the exact fraction of the double nearest it."""
    return Fr(float(testo))


def f_critico(g1, g2):
    q = mp.findroot(lambda x: mp.betainc(mp.mpf(g1) / 2, mp.mpf(g2) / 2, 0, g1 * x / (g1 * x + g2),
                                         regularized=True) - mp.mpf('0.95'), 3)
    return Decimal(mp.nstr(q, 30)).quantize(Decimal('0.0001'), rounding=ROUND_HALF_UP)


def header(interi, decimali, campi, intestazione):
    return ['Quorin for Windows', str(interi), str(decimali), str(campi)] + intestazione + ['']


def scrivi(cartella, nome, righe, attesi):
    with open(os.path.join(DATA, cartella, nome), 'w', newline='') as f:
        f.write('\r\n'.join(righe) + '\r\n')
    with open(os.path.join(DATA, cartella, nome.replace('.', '_') + '.txt'), 'w') as f:
        for k, v in attesi.items():
            f.write(f'{k}={v}\n')


def valori(base, passi, decimali):
    """base + each step in units of the last decimal place, as text with the decimals."""
    unita = Fr(1, 10 ** decimali)
    return [fmt(Fr(base) + p * unita, decimali) for p in passi]


def dati(righe):
    return [(' ' if i == 0 else '') + str(i + 1) + ',' + ','.join(r) for i, r in enumerate(righe)]


def media_varianza(xs):
    n = len(xs)
    m = sum(xs) / n
    return m, sum((x - m) ** 2 for x in xs) / (n - 1)


# ---- Repeatability: 21 weighings over 10 000 000, format 8/3.
def precisione():
    testi = valori('10000000.2', [(i * 37) % 29 * 11 - 150 for i in range(21)], 3)
    x = [esatto(v) for v in testi]
    n = len(x)
    m, v = media_varianza(x)
    s = sqrt(v)
    t = t_critico(n - 1)
    h = cut(s * Decimal(t) / Decimal(n).sqrt(), 3)
    a = {'Media': fmt(m, 3), 'StDev': fmt(s, 3), 'CV': fmt(s * 100 / dec(m), 3), 'GdL': str(n - 1),
         'T': fmt(t, 3), 'P': '0.050', 'InfConf': fmt(m - h, 3), 'SupConf': fmt(h + m, 3),
         'IntConf': fmt(h + h, 3)}
    righe = header(8, 3, 2, ['Bilancia di precisione', 'Massa', '', 'Campione']) + [str(n)]
    scrivi('precision', 'vicini.PRE', righe + dati([[v] for v in testi]), a)


# ---- Detection limits: 12 measures over 5 000 000.1, format 7/5.
def limiti():
    testi = valori('5000000.1', [(i * 53) % 41 * 173 + 1234 for i in range(12)], 5)
    x = [esatto(v) for v in testi]
    _, v = media_varianza(x)
    s = sqrt(v)
    a = {'StDev': fmt(s, 5), 'LimRil': fmt(s + s, 5), 'LimDet': fmt(10 * s, 5)}
    righe = header(7, 5, 2, ['Conteggi', 'Fondo', 'cps', 'Bianco']) + [str(len(x)), 'Falso']
    scrivi('limits', 'vicini.LIM', righe + dati([[v] for v in testi]), a)


# ---- The series windows: k series of n results, format 7/3.
def serie(cartella, nome, base, k, n, spostamenti, opzione):
    passi = [[sp + (i * 31 + j * 17) % 23 * 7 - 70 for i in range(n)] for j, sp in enumerate(spostamenti)]
    for p in passi:
        # A mean on a tie of its third decimal moves the last result by one unit.
        if sum(p) * 2 % n == 0 and sum(p) % n != 0:
            p[-1] += 1
    testi = [valori(base, p, 3) for p in passi]
    a = anova([[esatto(v) for v in s] for s in testi])
    N, M, medie = a['N'], a['M'], a['means']
    SSb, SSe, SSt, MSb, MSe = a['SSb'], a['SSe'], a['SSt'], a['MSb'], a['MSe']
    F = MSb / MSe
    Fcrit = f_critico(k - 1, N - k)
    testoF = fmt(F, 3)
    significativo = Decimal(testoF) > Fcrit
    s2L = (MSb - MSe) / n
    stima = not s2L > 0
    sTrat = sqrt(media_varianza(medie)[1]) if stima else sqrt(s2L)
    sErr = sqrt(MSe)
    sRipr = (sErr * sErr + sTrat * sTrat).sqrt()
    P = sRipr * Decimal(t_critico(N - 1)) * 100 / (Decimal(N).sqrt() * dec(M))
    a = {'STrat': fmt(sTrat, 3), 'SErr': fmt(sErr, 3), 'SRipr': fmt(sRipr, 3), 'PrecRipr': fmt(P, 3),
         'TRA_DEV': fmt(SSb, 3), 'TRA_GDL': str(k - 1), 'TRA_VAR': fmt(MSb, 3), 'TRA_F': testoF,
         'TRA_FT': str(Fcrit.quantize(Decimal('0.01'), ROUND_HALF_UP)) + (' (S)' if significativo else ' (NS)'),
         'ERR_DEV': fmt(SSe, 3), 'ERR_GDL': str(N - k), 'ERR_VAR': fmt(MSe, 3), 'TOT_DEV': fmt(SSt, 3),
         'TOT_GDL': str(N - 1), '_stima': 'si' if stima else 'no',
         '_medie': ' '.join(fmt(m, 3) for m in medie)}
    righe = header(7, 3, k + 1, ['Titolazione', 'Cloruri', 'mg/kg', 'Sale']) + \
        [str(n), str(k), str(N), opzione]
    scrivi('intermediate', nome, righe + dati([[s[i] for s in testi] for i in range(n)]), a)


# ---- Specificity: NIST's atomic weights of silver, two instruments of 24, format 3/7.
def specificita():
    linee = open(os.path.join(DATA, 'nist', 'AtmWtAg.dat')).read().splitlines()
    inizio = max(i for i, l in enumerate(linee) if l.strip().startswith('Data:')) + 1
    gruppi = {1: [], 2: []}
    for l in linee[inizio:]:
        f = l.split()
        if len(f) == 2:
            gruppi[int(f[0])].append(f[1])
    ta, tb = gruppi[1], gruppi[2]
    a, b = [esatto(v) for v in ta], [esatto(v) for v in tb]
    na, nb = len(a), len(b)
    ma, va = media_varianza(a)
    mb, vb = media_varianza(b)
    F = max(va, vb) / min(va, vb)
    sp2 = ((nb - 1) * vb + (na - 1) * va) / (na + nb - 2)
    t = dec(abs(ma - mb)) / (dec((Fr(1, nb) + Fr(1, na)) * sp2)).sqrt()
    gdl = na + nb - 2
    # The two-sided probability of t, from the t distribution itself.
    P = Decimal(mp.nstr(mp.betainc(mp.mpf(gdl) / 2, mp.mpf(1) / 2, 0,
                                   gdl / (gdl + mp.mpf(str(t)) ** 2), regularized=True), 30))
    ha = cut(sqrt(va) * Decimal(t_critico(na - 1)) / Decimal(na).sqrt(), 7)
    hb = cut(sqrt(vb) * Decimal(t_critico(nb - 1)) / Decimal(nb).sqrt(), 7)
    att = {'MediaA': fmt(ma, 7), 'InfConfA': fmt(ma - ha, 7), 'SupConfA': fmt(ha + ma, 7),
           'MediaB': fmt(mb, 7), 'InfConfB': fmt(mb - hb, 7), 'SupConfB': fmt(hb + mb, 7),
           'Sa': fmt(va, 7), 'Sb': fmt(vb, 7), 'F': fmt(F, 7), 'GdL': str(gdl), 'T': fmt(t, 7),
           'P': fmt(P, 7)}
    righe = header(3, 7, 3, ['Spettrometria di massa', 'Argento', '', 'Campione di riferimento'])
    righe += [str(na), '', '', str(nb)]
    scrivi('specificity', 'vicini.SPC', righe + dati([[x, y] for x, y in zip(ta, tb)]), att)


# ---- Accuracy: three levels of n recoveries over base, each weighed 100.
def accuratezza(nome, base, interi, decimali, n, spostamenti, passo):
    passi = [[sp + ((i * 13 + L * 5) % 11 * 9 - 45) * passo for i in range(n)]
             for L, sp in enumerate(spostamenti)]
    for p in passi:
        # A mean on a tie of its last decimal moves the last recovery by one unit.
        if sum(p) * 2 % n == 0 and sum(p) % n != 0:
            p[-1] += 1
    livelli = [valori(base, p, decimali) for p in passi]
    x = [[esatto(v) for v in l] for l in livelli]
    N = 3 * n
    t = Decimal(t_critico(n - 1))
    att = {}
    medie = []
    SSe = Fr(0)
    for chiave, l in zip(('AccuSup', 'AccuCen', 'AccuInf'), x):
        m, v = media_varianza(l)
        medie.append(m)
        SSe += v * (n - 1)
        att[chiave] = fmt(m, decimali) + ' ± ' + fmt(t * sqrt(v) / Decimal(n).sqrt(), decimali)
    G = sum(medie) / 3
    SSb = sum(n * (m - G) ** 2 for m in medie)
    SSt = SSb + SSe
    MSb, MSe = SSb / 2, SSe / (N - 3)
    F = MSb / MSe
    Fcrit = f_critico(2, N - 3)
    ns = dec(F) < Fcrit
    hT = Decimal(t_critico(N - 3)) * sqrt(SSt / (N - 1) / N)
    att['AccuMed'] = fmt(G, decimali) + ' ± ' + fmt(hT, decimali) if ns else 'NONE'
    att.update({'TRALIVDEV': fmt(SSb, decimali), 'TRALIVGDL': '2', 'TRALIVVAR': fmt(MSb, decimali),
                'TRALIVF': fmt(F, decimali),
                'TRALIVFT': str(Fcrit.quantize(Decimal('0.01'), ROUND_HALF_UP)) + (' (NS)' if ns else ' (S)'),
                'ERRDEV': fmt(SSe, decimali), 'ERRGDL': str(N - 3), 'ERRVAR': fmt(MSe, decimali),
                'TOTDEV': fmt(SSt, decimali), 'TOTGDL': str(N - 1), 'AccuOne': '0',
                '_F': format(dec(F), '.25e')})
    cento = fmt(Fr(100), decimali)
    righe = header(interi, decimali, 4, ['Recupero', 'Piombo', 'mg/kg', 'Suolo']) + [str(n), '3']
    for l in livelli:
        righe += dati([[cento, v, v] for v in l])
    scrivi('accuracy', nome, righe, att)


if __name__ == '__main__':
    precisione()
    limiti()
    serie('intermediate', 'vicini.PRI', '1000000.5', 4, 6, [0, 12, -9, 5],
          'Analisti diversi nello stesso laboratorio')
    serie('intermediate', 'vicini.RIP', '2000000.5', 3, 8, [0, 150, -120], 'Laboratori diversi')
    specificita()
    accuratezza('vicini.ACC', '100.0001', 3, 7, 4, [30, 0, -20], 1)
    # Means that differ by parts in 10^9 to 10^13 of the recoveries.
    accuratezza('vicini_1e3.ACC', '1000.5', 4, 9, 6, [60, 0, -40], 1)
    accuratezza('vicini_1e5.ACC', '100000.5', 6, 7, 6, [60, 0, -40], 1)
    accuratezza('vicini_1e7.ACC', '9999999.5', 7, 6, 6, [60, 0, -40], 1)
