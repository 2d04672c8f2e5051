#!/usr/bin/env python3
"""Expected fit reports, worked out independently of the program from the tables in data/.

Run from anywhere: python3 tests/distfit/golden/hacer_informes.py
It rewrites the six informe_*.txt files beside it (each fit under "." and ","). Regenerate
them only on purpose, after checking a changed report by hand.
"""
import math
import os
from decimal import Decimal, ROUND_HALF_UP

AQUI = os.path.dirname(os.path.abspath(__file__))
DATOS = os.path.join(AQUI, "..", "..", "..", "data")

# The test series: 30 years from 1950; the fits take the 25 years from 1953.
SERIE = [612.4, 580.0, 701.2, 455.8, 820.3, 530.1, 648.7, 390.5, 712.9, 598.2,
         505.6, 934.1, 476.3, 661.0, 587.4, 749.8, 422.7, 630.5, 815.2, 556.9,
         498.1, 688.3, 603.7, 1040.6, 472.0, 640.2, 575.5, 709.9, 520.8, 667.1]
PRIMER, PRIMERS, N = 1950, 1953, 25
ESTACION = "norte.txt"
PERIODOS = ["2", "5", "10", "25", "100", "3", ""]


def tabla(nombre):
    with open(os.path.join(DATOS, nombre), encoding="cp1252") as f:
        return [float(t) for t in f.read().split()]


def mascara(v, m, sep):
    """A mask of "#" and "0" places, every decimal a "0": half away from zero on the
    value's 15-significant-digit form."""
    ent, dec = m.split(".")
    d = Decimal("%.14e" % abs(v)).quantize(Decimal(1).scaleb(-len(dec)), rounding=ROUND_HALF_UP)
    i, f = ("%.*f" % (len(dec), d)).split(".")
    i = i.lstrip("0").rjust(ent.count("0"), "0")
    signo = "-" if v < 0 and d != 0 else ""
    return signo + i + sep + f


def local(v, sep):
    return ("%.15g" % v).replace(".", sep)


def momentos(v):
    n = len(v)
    m = sum(v) / n
    return m, math.sqrt(sum(a * a for a in v) / n - m * m)


def estadisticas(m, s, sep, blanco):
    co = "  COEFICIENTE DE VARIACION (VALOR MEDIO/DESVIACION TIPICA)" + (" = " if blanco else "= ")
    return ["  VALOR MEDIO =      " + mascara(m, "####00.0000", sep),
            "  DESVIACION TIPICA= " + mascara(s, "####00.0000", sep),
            co + mascara(m / s, "####00.0000", sep)]


SEPARADOR = ["", " " * 14, ""]
ESTACION_LINEAS = ["Estación:  " + ESTACION, ""]
x = SERIE[PRIMERS - PRIMER:PRIMERS - PRIMER + N]


def gumbel(sep):
    t = tabla("Gum.txt")
    E, D = t[:14], t[14:28]
    m, s = momentos(x)
    u, a = m - 0.450047 * s, 0.779696 * s
    orden = sorted(x, reverse=True)
    L = [""] * 4 + ["        ****   AJUSTE GUMBEL   ****             "] + [""] * 3
    L += ESTACION_LINEAS + [" Numero de años: %d" % N, " Primer año: %d" % PRIMERS] + [""] * 4
    L += ["          DATOS OBSERVADOS Y PROBABILIDADES  ",
          "   DATOS         DATOS ORDENADOS     FRECUENCIA TEORICA", " " + "-" * 58 + " "]
    for k in range(1, N + 1):
        f = 1 - (2.0 * k - 1) / (2.0 * N)
        L.append("  " + mascara(x[k - 1], "######0000.00", ".") + " " * 11 +
                 mascara(orden[k - 1], "#000.00", ".") + " " * 11 + mascara(f, "#0.000", "."))
    L += SEPARADOR + estadisticas(m, s, sep, False) + [""] * 4
    L += ["      PERIODOS DE RETORNO Y PROBABILIDADES   ", "", ""]
    for p in PERIODOS:
        T = float(p) if p else 0.0
        pr = 1 - 1 / T if T != 0 else 0.0
        L.append("Periodo retorno  " + (p or "0") + "   Probabilidad " + local(pr, sep))
    L += ["", "", "       VALORES DE LA FUNCION DE GUMBEL     ", " " + "-" * 40 + "  ",
          "   Probabilidad         Pluviometria       ", "", ""]
    for e, d in zip(E, D):
        L.append("    " + mascara(e, "##0.000", sep) + " " * 18 + mascara(u + a * d, "######00.00", sep))
    return L + ["", ""]


def lognormal(sep):
    t = tabla("log.txt")
    Q, NQ = t[:420], t[420:440]
    y = sorted(x)
    Lg = [math.log(v) for v in y]
    mL, sL = momentos(Lg)
    mY, sY = momentos(y)
    L = ["", "", "     ***   AJUSTE LOGNORMAL  ***   ", "", ""] + ESTACION_LINEAS
    L += ["Año inicial: %d" % PRIMERS, "Numero de años: %d" % N] + SEPARADOR
    L += ["          DATOS OBSERVADOS Y PROBABILIDADES  ",
          "   PLUVIOMETRIA           PROB. ESTIMADA       PROB. ORDENADA", " " + "-" * 58 + " "]
    for i in range(N):
        z = (Lg[i] - mL) / sL
        m = min(round(100 * abs(z)) + 1, 420)
        pe = Q[m - 1] if z < 0 else 1 - Q[m - 1]
        po = (2.0 * (i + 1) - 1) / (2.0 * N)
        L.append(" " * 8 + mascara(y[i], "######00.00", ".") + " " * 14 + mascara(pe, "##0.0000", ".") +
                 " " * 12 + mascara(po, "##0.0000", "."))
    L += SEPARADOR + estadisticas(mY, sY, sep, False) + [""] * 4
    L += ["           VALORES DE LA  CURVA            ", " " + "-" * 40 + "  ",
          "   Probabilidad         Pluviometria       "]
    for i in range(1, 21):
        L.append(" " * 5 + mascara(i / 20, "##0.0000", sep) + " " * 14 +
                 mascara(math.exp(mL + sL * NQ[i - 1]), "######00.00", sep))
    return L + ["", ""]


def gamma_tabla(G, x):
    f = 1.0
    while x >= 2:
        x -= 1
        f *= x
    return G[round(100 * x) - 99 - 1] * f


def goodrich(sep):
    t = tabla("good.txt")
    A_, G = t[:160], t[160:260]
    y = sorted(x)
    M1 = sum(y) / N
    M2 = sum(v * v for v in y) / N
    M3 = sum(v * v * v for v in y) / N
    g = (M3 - 3 * M1 * (M2 - M1 * M1) - M1 * M1 * M1) / (M2 - M1 * M1) ** 1.5
    c = next((i for i in range(1, 161) if A_[i - 1] >= g), 160)
    tt = c / 100 - 0.05
    GA, GB = gamma_tabla(G, 2 * tt + 1), gamma_tabla(G, tt + 1)
    A = math.sqrt((GA - GB * GB) / (M2 - M1 * M1))
    P = []
    p = 0.1
    for _ in range(16):
        P.append(p)
        p += 0.05
    p = 0.9
    for _ in range(10):
        P.append(p)
        p += 0.01
    m, s = momentos(y)
    L = [""] * 4 + ["        ****   AJUSTE GOODRICH   ****             "] + [""] * 3 + ESTACION_LINEAS
    L += [" Numero de años: %d" % N, " Primer año: %d" % PRIMERS] + [""] * 4
    L += ["          DATOS OBSERVADOS Y PROBABILIDADES  ",
          "   DATOS         DATOS ORDENADOS     FRECUENCIA TEORICA", " " + "-" * 58 + " "]
    for k in range(1, N + 1):
        f = (2.0 * k - 1) / (2.0 * N)
        L.append(" " * 10 + mascara(x[k - 1], "######00.00", ".") + " " * 10 + mascara(y[k - 1], "##0.0000", ".") +
                 " " * 10 + mascara(f, "##0.0000", "."))
    L += SEPARADOR + estadisticas(m, s, sep, True) + [""] * 4
    L += ["       VALORES DE LA FUNCION DE GOODRICH     ", "  " + "-" * 40 + "   ",
          "   Probabilidad         Pluviometria       ", "", ""]
    for i, pp in enumerate(P):
        w = math.pow(-math.log(1 - pp), tt) / A + M1 - GB / A
        L.append("   " + mascara(pp, "##0.0000", sep) + " " * (17 if i < 16 else 18) + mascara(w, "######00.00", sep))
    return L + ["", ""]


for nombre, ajuste in (("gumbel", gumbel), ("lognormal", lognormal), ("goodrich", goodrich)):
    for sep, sufijo in ((".", "punto"), (",", "coma")):
        with open(os.path.join(AQUI, "informe_%s_%s.txt" % (nombre, sufijo)), "wb") as f:
            f.write("".join(l + "\r\n" for l in ajuste(sep)).encode("cp1252"))
