#!/usr/bin/env python3
"""Works out the expected texts of the accuracy calculation for the test cases, independently of
the program: means and deviances in exact rational arithmetic, square roots in 50-digit decimals,
rounding half away from zero on the exact value, the critical F as the database's TabF holds it.
Writes autotests/data/accuracy/accu_<case>.txt (labels and sheet cells, "key=value") and
accu_<case>_it.txt / _en.txt (the conclusions, LF line ends)."""
import os
import sys
from decimal import Decimal, getcontext, ROUND_HALF_UP
from fractions import Fraction as Fr

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'calibration'))
from expected_tara import t_critico  # noqa: E402  (the same two-sided 95 % t)

getcontext().prec = 50
DATA = os.path.join(HERE, '..', 'data', 'accuracy')
TABF = {(2, 6): Decimal('5.1433'), (2, 12): Decimal('3.8853')}

CASES = {
    'unlivello': [None, ['99', '100', '101'], None],
    'cinque': [None, ['95', '96', '97', '96', '95'], None],
    'diverse': [['97', '98', '99'], ['99', '100', '101'], ['101', '102', '103']],
    'uguali': [['98', '100', '102'], ['99', '101', '103'], ['97', '99', '101']],
    'senzadispersione': [['98'] * 3, ['100'] * 3, ['102'] * 3],
    'tuttecento': [['100'] * 3] * 3,
}

TITLE = {
    'it': 'C O N V A L I D A  D E L   M E T O D O   A N A L I T I C O\n\nTEST DELLA ACCURATEZZA\n',
    'en': 'V A L I D A T I O N  OF  A N A L Y T I C A L  M E T H O D\n\nACCURACY TEST\n',
}


def fmt(x, decimals=3):
    q = Decimal(1).scaleb(-decimals)
    d = (Decimal(x.numerator) / Decimal(x.denominator)) if isinstance(x, Fr) else Decimal(x)
    s = str(d.quantize(q, rounding=ROUND_HALF_UP))
    return '0.000' if s == '-0.000' else s


def sqrt(x):
    return (Decimal(x.numerator) / Decimal(x.denominator)).sqrt()


def level(values):
    x = [Fr(v) for v in values]
    n = len(x)
    m = sum(x) / n
    ss = sum((v - m) ** 2 for v in x)
    h = Decimal(t_critico(n - 1)) * sqrt(ss / (n - 1)) / Decimal(n).sqrt()
    contains = Decimal(m.numerator) / m.denominator - h <= 100 <= Decimal(m.numerator) / m.denominator + h
    return m, ss, h, contains


def text(m, h):
    return fmt(m) + ' ± ' + fmt(h)


def work(name, levels):
    out = {}
    conc = {}
    if levels[0] is None:
        m, _, h, c = level(levels[1])
        out['AccuOne'] = text(m, h)
        for lang, (intro, neg) in {'it': ("L'accuratezza con i suoi limiti di confidenza è :", ' NON'),
                                   'en': ('The accuracy with its confidence limits is :', ' NOT')}.items():
            last = ('I limiti di confidenza%s contengono il 100 %%' if lang == 'it'
                    else 'The confidence limits%s contains the 100 %%') % ('' if c else neg)
            conc[lang] = TITLE[lang] + '\n' + intro + '\n\n' + text(m, h) + '\n\n' + last
        return out, conc
    n = len(levels[0])
    N = 3 * n
    res = [level(v) for v in levels]
    means = [r[0] for r in res]
    G = sum(means) / 3
    SSb = sum(n * (m - G) ** 2 for m in means)
    SSe = sum(r[1] for r in res)
    SSt = SSb + SSe
    MSb, MSe = SSb / 2, SSe / (N - 3)
    Fcrit = TABF[(2, N - 3)]
    if MSe == 0:
        F = '      S       ' if MSb > 0 else '      NS      '
        ns = MSb == 0
    else:
        F = fmt(MSb / MSe)
        ns = Decimal((MSb / MSe).numerator) / (MSb / MSe).denominator < Fcrit
    hT = Decimal(t_critico(N - 3)) * sqrt(SSt / (N - 1) / N)
    Gd = Decimal(G.numerator) / G.denominator
    containsT = Gd - hT <= 100 <= Gd + hT
    for key, r in zip(('AccuSup', 'AccuCen', 'AccuInf'), res):
        out[key] = text(r[0], r[2])
    out['AccuMed'] = text(G, hT) if ns else 'NONE'
    ft = str(Fcrit.quantize(Decimal('0.01'), rounding=ROUND_HALF_UP)) + (' (NS)' if ns else ' (S)')
    out.update({'R2C2': fmt(SSb), 'R2C3': '2', 'R2C4': fmt(MSb), 'R2C5': F, 'R2C6': ft,
                'R3C2': fmt(SSe), 'R3C3': str(N - 3), 'R3C4': fmt(MSe),
                'R4C2': fmt(SSt), 'R4C3': str(N - 1)})
    g7, g8, fc = '   2', str(N - 3).rjust(4), fmt(Fcrit)
    for lang in ('it', 'en'):
        neg = ' NON' if lang == 'it' else ' NOT'
        if ns:
            body = {'it': 'Poichè nel confronto tra le medie dei tre livelli il valore di F è NON significativo '
                          '(dato che il suo valore limite per %s e %s gradi di libertà con P = 0.05 è %s) è '
                          'corretto calcolare la media totale ed i suoi limiti fiduciali\n\n%s\n\n'
                          'I limiti di confidenza%s contengono il 100 %%',
                    'en': 'Because in the comparison between the means of the three levels the value of F is '
                          'NOT significant (since its value limit for %s and %s degree of freedom with P = 0.05 '
                          'is %s) it is correct to calculate the total average and its confidence limits\n\n%s'
                          '\n\nThe confidence limits %s contains the 100 %%'}[lang] % (
                g7, g8, fc, text(G, hT), '' if containsT else neg)
        else:
            lines = {'it': ('Poichè nel confronto tra le medie dei tre livelli il valore di F è significativo (dato '
                            'che il suo valore limite per %s e %s gradi di libertà con P = 0.05 è %s) NON è '
                            'corretto calcolare la media totale.\nPertanto l\'accuratezza : \n',
                            ['- al livello superiore è = %s; a questo livello i limiti di confidenza %s contengono il 100 %%',
                             '- al livello centrale è = %s; a questo livello i limiti di confidenza %s contengono il 100 %%',
                             '- al livello inferiore è = %s; a questo livello i limiti di confidenza %s contengono il 100 %%']),
                     'en': ('Because in the comparison between the means of the three levels the value of F is '
                            'significant (since its value limit for %s and %s degree of freedom with P = 0.05 is %s) '
                            'it is NOT correct to calculate the total average.\nTherefore the accuracy : \n',
                            ['- to the higher level is = %s; in this level the confidence limits %s contains the 100 %%',
                             '- to the middle level is = %s; in this level the confidence limits %s contains the 100 %%',
                             '- to the lower level is = %s; in this level the confidence limits %s contains the 100 %%'])}[lang]
            body = lines[0] % (g7, g8, fc) + '\n\n'.join(
                l % (text(r[0], r[2]), '' if r[3] else neg) for l, r in zip(lines[1], res))
        conc[lang] = TITLE[lang] + '\n' + body
    return out, conc


def main():
    os.makedirs(DATA, exist_ok=True)
    for name, levels in CASES.items():
        out, conc = work(name, levels)
        with open(os.path.join(DATA, 'accu_%s.txt' % name), 'w', encoding='utf-8') as f:
            f.writelines('%s=%s\n' % kv for kv in out.items())
        for lang, t in conc.items():
            with open(os.path.join(DATA, 'accu_%s_%s.txt' % (name, lang)), 'w', encoding='utf-8') as f:
                f.write(t)


if __name__ == '__main__':
    main()
