#!/usr/bin/env python3
"""Works out the expected texts of the linearity calculation for the test cases, independently of
the program: sums and deviances in exact rational arithmetic on the values the grid holds (the
doubles nearest the document's decimals), square roots in 50-digit decimals, rounding half away
from zero on the exact value. Writes autotests/data/tara_<case>.txt (labels and
sheet cells) and tara_<case>_it.txt / _en.txt (the conclusions, LF line ends)."""
import math
import os
from decimal import Decimal, getcontext, ROUND_HALF_UP
from fractions import Fraction as Fr

getcontext().prec = 50
HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, '..', 'data')

def quindici(curva, rumore):
    """The largest calibration, 15 levels of 40 replicates: 2x + 0.5 + curva·x², scattered by
    up to ±3·rumore in a fixed pattern, to three decimals."""
    conc = list(range(1, 16))
    righe = []
    for i in range(40):
        righe.append([format(float(2 * x + Fr(1, 2) + curva * x * x
                                   + Fr((i * 37 + j * 53) % 61 - 30, 10) * rumore), '.3f')
                      for j, x in enumerate(conc)])
    return conc, righe


CASES = {
    'proporzionale': ([1, 2, 3, 4, 5],
                      [['2.02', '4.01', '6.05', '7.98', '10.02'],
                       ['1.98', '3.97', '5.96', '8.04', '9.95'],
                       ['2.05', '4.03', '6.01', '8.01', '10.03']]),
    'curvatura': ([1, 2, 3, 4, 5],
                  [['2.30', '4.21', '6.70', '9.79', '13.50'],
                   ['2.28', '4.19', '6.72', '9.81', '13.49'],
                   ['2.32', '4.20', '6.69', '9.80', '13.53']]),
    'decrescente': (['0.5', '1', '1.5', '2'],
                    [['8.523', '7.012', '5.514', '4.021'],
                     ['8.471', '6.963', '5.472', '3.984'],
                     ['8.552', '7.041', '5.533', '4.017'],
                     ['8.496', '6.987', '5.509', '3.962']]),
    'esatta': ([1, 2, 3], [['2', '4', '6']] * 3),
    'curvaesatta': ([1, 2, 3], [['1', '4', '9']] * 3),
    # Responses near 10^6 that share their first seven digits, scattered in the third decimal.
    'grandi': ([1, 2, 3, 4, 5],
               [['1000000.099', '1000000.205', '1000000.297', '1000000.400', '1000000.505'],
                ['1000000.101', '1000000.201', '1000000.300', '1000000.396', '1000000.504'],
                ['1000000.101', '1000000.202', '1000000.297', '1000000.399', '1000000.499']]),
    # 15 × 40: a regression F of several thousand, then a curvature F near 100 (1 and 13 over 585
    # degrees of freedom): probabilities below anything the F series can give.
    'quindici': quindici(0, Fr(3, 2)),
    'quindicicurva': quindici(Fr(4, 25), 1),
}
UNIT = {'proporzionale': 'mg/l', 'curvatura': 'µg/ml', 'decrescente': 'ppm', 'esatta': '',
        'curvaesatta': 'g', 'grandi': 'ng/ml', 'quindici': 'mg/l', 'quindicicurva': 'mg/l'}


def t_critico(nu):
    """Two-sided 95 % t: table for 1..4, else Cornish-Fisher around the A&S 26.2.23 quantile."""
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
    g5 = (((((930 * x ** 7 + 339 * x ** 9) + 27 * x ** 11) - 1782 * x ** 5) - 765 * x ** 3) + 17955 * x) / (368640 * nu ** 5)
    return x + g1 + g2 + g3 + g4 + g5


def p_f(F, g1, g2):
    """Upper tail of F by the exact incomplete beta (continued fraction), for the verdicts."""
    xx = g2 / (g2 + g1 * F)
    a, b = g2 / 2, g1 / 2
    # I_x(a, b) by Lentz's continued fraction
    def betacf(a, b, x):
        qab, qap, qam = a + b, a + 1, a - 1
        c, d = 1.0, 1 - qab * x / qap
        d = 1 / d
        h = d
        for m in range(1, 300):
            m2 = 2 * m
            aa = m * (b - m) * x / ((qam + m2) * (a + m2))
            d = 1 / (1 + aa * d); c = 1 + aa / c; h *= d * c
            aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2))
            d = 1 / (1 + aa * d); c = 1 + aa / c; h *= d * c
        return h
    lbeta = math.lgamma(a + b) - math.lgamma(a) - math.lgamma(b)
    front = math.exp(lbeta + a * math.log(xx) + b * math.log(1 - xx))
    if xx < (a + 1) / (a + b + 2):
        return front * betacf(a, b, xx) / a
    return 1 - front * betacf(b, a, 1 - xx) / b


def fmt(value, decimals=3, sep='.'):
    d = Decimal(value) if not isinstance(value, Fr) else Decimal(value.numerator) / Decimal(value.denominator)
    q = d.quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)
    frac = abs(d * (10 ** decimals)) % 1
    if abs(frac - Decimal('0.5')) < Decimal('1e-9'):
        raise SystemExit('value too close to a rounding boundary: %s' % d)
    s = format(q, 'f')
    if decimals == 0:
        s = s.split('.')[0]
    if s.lstrip('-').strip('0.') == '':
        s = s.lstrip('-')
    return s.replace('.', sep)


def sqrt(fr):
    return (Decimal(fr.numerator) / Decimal(fr.denominator)).sqrt()


def dec(fr):
    return Decimal(fr.numerator) / Decimal(fr.denominator)


def centra(s, w=14):
    p = (w - len(s)) // 2
    r = ' ' * p + s + ' ' * p
    return r + ' ' if len(r) < w else r


TEMPL = {
    0: (["C O N V A L I D A   D E L   M E T O D O   A N A L I T I C O", "", "TEST DELLA LINEARITA'"],
        ["L'analisi della varianza indica: ",
         "Regressione lineare#1# significativa;",
         "Pertanto le variabili Y (risposte strumentali)#3# sono linearmente correlate alle variabili X (concentrazioni del prodotto).",
         "L'equazione che descrive la relazione tra le variabili X e Y é :",
         "", "#4#", "",
         "Curvatura#2# significativa;",
         "I limiti di confidenza dell'ordinata all'origine#5# contengono lo zero.",
         "Pertanto le risposte strumentali#5# sono proporzionali alle concentrazioni del prodotto.",
         "",
         "La sensibilità del metodo é pari a:",
         "", "#7#  ",
         "per variazione della concentrazione uguale a 1 #8#", ""],
        ["La capacità discriminante del metodo, intesa come differenza di concentrazione che il metodo é in grado di discriminare con probabilità statistica del 95 %, é:",
         "", "D = #9#  #8#"], " NON"),
    1: (["V A L I D A T I O N  OF  A N A L Y T I C A L  M E T H O D", "", "LINEARITY TEST"],
        ["The variance analysis shows: ",
         "Linear regression#1# significant;",
         "The variables Y (results)#3# are linearly related to the variables X (concentrations of the product).",
         "The equation describes the relation between the variables X and Y is :",
         "", "#4#", "",
         "Curvature#2# significant;",
         "The confidence limits of the ordinate at the origin#5# contains zero.",
         "The results#5# are proportional to the product concentrations.",
         "",
         "The sensibility of the method is equal to:",
         "", "#7#  ",
         "for variation of the concentration equal to 1 #8#", ""],
        ["The method discriminating ability as concentration difference that the method is able to discriminate as statistical probability of 95 %, is:",
         "", "D = #9#  #8#"], " NOT"),
}


def solve(name):
    conc, rows = CASES[name]
    # The values the grid holds: the doubles nearest the document's decimals, taken exactly.
    x = [Fr(float(str(c))) for c in conc]
    y = [[Fr(float(v)) for v in r] for r in rows]
    k, n = len(x), len(y)
    N = k * n
    pts = [(x[j], y[i][j]) for j in range(k) for i in range(n)]
    Sx = sum(p[0] for p in pts); Sy = sum(p[1] for p in pts)
    SSxx = sum((p[0] - Sx / N) ** 2 for p in pts)
    SSyy = sum((p[1] - Sy / N) ** 2 for p in pts)
    SSxy = sum((p[0] - Sx / N) * (p[1] - Sy / N) for p in pts)
    b = SSxy / SSxx
    a = Sy / N - b * Sx / N
    SSreg = SSxy ** 2 / SSxx
    SSres = sum((p[1] - a - b * p[0]) ** 2 for p in pts)
    assert SSres == SSyy - SSreg
    means = [sum(y[i][j] for i in range(n)) / n for j in range(k)]
    SSerr = sum((y[i][j] - means[j]) ** 2 for i in range(n) for j in range(k))
    SScurv = SSres - SSerr
    MScurv = SScurv / (k - 2)
    MSerr = SSerr / (N - k)
    sb = sqrt(SSres / (N - 2) / SSxx)
    r = dec(SSxy) / (sqrt(SSxx) * sqrt(SSyy)) if SSyy else None
    sa = sqrt(((Sx / N) ** 2 / SSxx + Fr(1, N)) * SSres / (N - 2))
    t1 = Decimal(t_critico(N - 1)); t2 = Decimal(t_critico(N - k))
    U = dec(a) + t1 * sa; L = dec(a) - t1 * sa
    D = (sqrt(MSerr) / dec(b)) * t2

    def test(X, nu):
        if MSerr == 0:
            return (centra('S' if X > 0 else 'NS'), X > 0)
        F = X / MSerr
        p = p_f(float(F), nu, N - k)
        assert abs(p - 0.05) > 0.005, (name, p)
        return (fmt(F), p <= 0.05)

    reg = test(SSreg, 1); cur = test(MScurv, k - 2)
    sig = lambda t: '  (S)' if t[1] else ' (NS)'
    labels = [('Regr', fmt(r)), ('CoeffA', fmt(a)), ('CoeffB', fmt(b)), ('Sa', fmt(sa)),
              ('Sb', fmt(sb)), ('ConfLim1', fmt(U)), ('ConfLim2', fmt(L))]
    cells = [[fmt(SSreg), '1', fmt(SSreg), reg[0], sig(reg)],
             [fmt(SScurv), str(k - 2), fmt(MScurv), cur[0], sig(cur)],
             [fmt(SSerr), str(N - k), fmt(MSerr), '', ''],
             [fmt(SSres + SSreg), str(N - 1), '', '', '']]
    with open(os.path.join(DATA, 'tara_%s.txt' % name), 'w', encoding='utf-8', newline='\n') as f:
        for key, val in labels:
            f.write('%s=%s\n' % (key, val))
        for ri, row in enumerate(cells):
            for ci, val in enumerate(row):
                f.write('R%dC%d=%s\n' % (ri + 2, ci + 2, val))
    for lang in (0, 1):
        title, first, second, neg = TEMPL[lang]
        text = '\n'.join(first) + '\n'
        if D != 0:
            text += '\n'.join(second)
        eq = 'Y = %s %s %s X' % (fmt(a), '+' if b >= 0 else '-', fmt(abs(b)))
        text = text.replace('#1#', '' if reg[1] else neg).replace('#2#', '' if cur[1] else neg)
        text = text.replace('#3#', '' if reg[1] else neg).replace('#4#', eq)
        text = text.replace('#5#', '' if (L <= 0 <= U) else neg)
        text = text.replace('#7#', fmt(abs(b))).replace('#8#', UNIT[name])
        if D != 0:
            text = text.replace('#9#', fmt(abs(D)))
        text = '\n'.join(title) + '\n\n' + text
        with open(os.path.join(DATA, 'tara_%s_%s.txt' % (name, 'it' if lang == 0 else 'en')), 'w',
                  encoding='utf-8', newline='\n') as f:
            f.write(text)
    # The case as a calibration document, the way the program writes one.
    lines = ['Quorin for Windows', '7', '3', str(k + 1), 'Metodo ' + name, 'Analita', UNIT[name],
             'Campione', '', str(n), str(k), str(N), '', str(k)]
    lines += [fmt(c) for c in x]
    for i in range(n):
        lines.append((' 1' if i == 0 else str(i + 1)) + ''.join(',' + fmt(v) for v in y[i]))
    with open(os.path.join(DATA, 'tara_%s.TAR' % name), 'wb') as f:
        f.write(''.join(l + '\r\n' for l in lines).encode('cp1252'))
    print(name, dict(labels), cells, 'D=', D)


if __name__ == '__main__':
    for case in CASES:
        solve(case)
