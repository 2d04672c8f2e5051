#!/usr/bin/env python3
"""Expected files of the correlation tests, worked out from the formulas alone.

Writes into golden/: the three annual station files of the test run (norte, centro, sur,
1950 to 1962), the report of the run over 1952 to 1961 with the admissible coefficient
0.995 under a decimal comma and a decimal point, the chart cells of the first and last pair
(decimal point, tab between cells) and two restored stations. Run it from anywhere:

    python3 tests/correlation/esperado_correlacion.py
"""

import math
import os
from decimal import Decimal, ROUND_HALF_UP

AQUI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "golden")

PRIMER_AÑO = 1950
A_INICIO, A_FIN = 1952, 1961
COEFICIENTE = 0.995
ESTACIONES = [
    ("norte.txt", [50, 62, 48, 75, 90.25, 55, 68, 80, 45, 70, 85, 60, 66]),
    # 1957 is an outlier of norte/centro; the first two years are missing.
    ("centro.txt", [-1, -1, 109, 161, 193, 117, 146, 210, 98, 154, 176, 131, 140]),
    # 1957 missing, so the outlier never enters the pairs with sur.
    ("sur.txt", [-1, 95, 70, 112, 136, 83, 101.5, -1, 68, 104, 128, 91, 99]),
]


# Number forms ------------------------------------------------------------------------

def locale(v, sep):
    t = "%.15g" % v
    assert "e" not in t, t
    return t.replace(".", sep)


def numero(v, sep):
    return ("" if v < 0 else " ") + locale(v, sep) + " "


def punto(v):
    # A sign blank, a decimal point, no zero before the point.
    t = "%.15g" % v
    assert "e" not in t, t
    signo = "-" if v < 0 else " "
    t = t.lstrip("-")
    if t.startswith("0."):
        t = t[1:]
    return signo + t


def mascara(v, mask, sep):
    entera, _, decimales = mask.partition(".")
    ceros = entera.count("0")
    d = Decimal("%.15g" % v).quantize(Decimal(1).scaleb(-len(decimales)), rounding=ROUND_HALF_UP)
    signo = "-" if d < 0 else ""
    texto = format(abs(d), "f")
    ent, _, dec = texto.partition(".")
    ent = ent.lstrip("0").rjust(ceros, "0")
    return signo + ent + sep + dec


# The fit -------------------------------------------------------------------------------

def ajustar(x, y):
    n = len(x)
    sx = sy = 0.0
    for a, b in zip(x, y):
        sx += a
        sy += b
    mx, my = sx / n, sy / n
    s2x = s2y = sxy = 0.0
    for a, b in zip(x, y):
        dx, dy = a - mx, b - my
        s2x += dx * dx
        s2y += dy * dy
        sxy += dx * dy
    s2x, s2y, sxy = s2x / n, s2y / n, sxy / n
    S = s2x + s2y
    D = s2x * s2y - sxy * sxy
    q = math.sqrt(S * S - 4 * D)
    l1, l2 = (S - q) / 2, (S + q) / 2
    r = sxy / math.sqrt(s2x * s2y)
    v = sxy / (l2 - s2y)
    w = my - v * mx
    return dict(n=n, mx=mx, my=my, s2x=s2x, s2y=s2y, sxy=sxy, l1=l1, l2=l2, r=r, v=v, w=w,
                sigma=math.sqrt(l1))


# The report ----------------------------------------------------------------------------

def informe(sep):
    años = A_FIN - A_INICIO + 1
    desde = A_INICIO - PRIMER_AÑO
    lineas = []
    rectas = {}
    n_final = 0
    nombres = [e[0] for e in ESTACIONES]
    for i in range(1, 4):
        for j in range(i + 1, 4):
            xs = ESTACIONES[i - 1][1][desde:desde + años]
            ys = ESTACIONES[j - 1][1][desde:desde + años]
            x = [a for a, b in zip(xs, ys) if a >= 0 and b >= 0]
            y = [b for a, b in zip(xs, ys) if a >= 0 and b >= 0]
            while True:
                f = ajustar(x, y)
                rectas[(i, j)] = f
                lineas += ["", " " * 14, " " * 14 + "    PARAMETROS CALCULADOS    ", "", ""]
                lineas.append("    Datos de Partida:" + numero(años, sep))
                lineas.append("    Datos por Año:" + numero(1, sep))
                lineas.append("    Años:" + numero(años, sep))
                lineas.append("    Estación %d-> %s" % (i, nombres[i - 1]))
                lineas.append("    Estación %d-> %s" % (j, nombres[j - 1]))
                lineas.append("    X Media " + numero(i, sep) + "= " + mascara(f["mx"], "0.00", sep) +
                              "   Y Media " + numero(j, sep) + "= " + mascara(f["my"], "0.00", sep))
                lineas.append("    Sigma DOS X " + numero(i, sep) + "= " + mascara(f["s2x"], "0.00", sep) +
                              " Sigma DOS Y" + numero(j, sep) + "= " + mascara(f["s2y"], "0.00", sep))
                lineas.append("    Sigma XY" + numero(i, sep) + numero(j, sep) + "= " + mascara(f["sxy"], "0.00", sep))
                lineas.append("    Landa 1" + numero(i, sep) + "= " + mascara(f["l1"], "0.0000", sep) +
                              " Landa 2" + numero(j, sep) + "= " + mascara(f["l2"], "0.0000", sep))
                lineas.append("    Coeficiente de Correlación Admisible= " + numero(COEFICIENTE, sep))
                lineas.append("    Coeficiente de Correlación Y= " + mascara(f["r"], "###00.0000", sep))
                lineas.append("    Recta de Correlación: y =" + mascara(f["w"], "0.0000", sep) + "+" +
                              mascara(f["v"], "0.0000", sep) + "* x")
                lineas.append("    Desviación Típica =" + mascara(f["sigma"], "0.0000", sep))
                d = 2 * f["sigma"] * math.sqrt(1 + f["v"] * f["v"])
                if f["r"] > COEFICIENTE:
                    lineas.append("    ** Coeficiente de Correlación Dentro de Tolerancia")
                    break
                lineas.append("    ** Coeficiente de Correlación Fuera de Tolerancia **")
                fuera = [b > f["v"] * a + (f["w"] + d) or b < f["v"] * a + (f["w"] - d) for a, b in zip(x, y)]
                if not any(fuera):
                    lineas.append("    ** Todos los Puntos dentro de las Bandas de Garantía")
                    break
                lineas.append("    Puntos Fuera de Tolerancia: " + numero(sum(fuera), sep))
                x = [a for a, o in zip(x, fuera) if not o]
                y = [b for b, o in zip(y, fuera) if not o]
            n_final = len(x)
    lineas += ["    ", "    Síntesis de Resultados", "    ----------------------"]
    for i in range(1, 4):
        for j in range(i + 1, 4):
            f = rectas[(i, j)]
            for a, b, v, w in [(i, j, f["v"], f["w"]), (j, i, 1 / f["v"], -f["w"] / f["v"])]:
                lineas.append("    " + numero(a, sep) + numero(b, sep) + "     " + nombres[a - 1] + " " + nombres[b - 1])
                if a < b:
                    lineas.append("    Coeficiente: " + mascara(f["r"], "###00.0000", sep))
                lineas.append("    y = V * x + W")
                lineas.append("    V: " + mascara(v, "0.0000", sep))
                lineas.append("    W: " + mascara(w, "0.0000", sep))
    lineas += ["", ""]
    lineas.append("    Número de Estaciones Tratadas: " + numero(3, sep))
    lineas.append("    Número de Datos Tratados: " + numero(n_final, sep))
    return "".join(l + "\r\n" for l in lineas), rectas


def grafica(rectas, i, j):
    """Rows of the chart of pair (i, j): every point of the chosen years but the -1 ones,
    ordered by x, with the line and the bands of the last pass."""
    f = rectas[(i, j)]
    desde = A_INICIO - PRIMER_AÑO
    años = A_FIN - A_INICIO + 1
    xs = ESTACIONES[i - 1][1][desde:desde + años]
    ys = ESTACIONES[j - 1][1][desde:desde + años]
    puntos = sorted([(a, b) for a, b in zip(xs, ys) if a != -1 and b != -1], key=lambda p: p[0])
    d = 2 * f["sigma"] * math.sqrt(1 + f["v"] * f["v"])
    filas = []
    for a, b in puntos:
        recta = f["w"] + f["v"] * a
        filas.append("\t".join(locale(c, ".") for c in (a, b, a, recta, a, recta + d, a, recta - d)))
    return "".join(f + "\n" for f in filas)


def restituida(rectas, base, otra):
    if base < otra:
        v, w = rectas[(base, otra)]["v"], rectas[(base, otra)]["w"]
    else:
        f = rectas[(otra, base)]
        v, w = 1 / f["v"], -f["w"] / f["v"]
    texto = ""
    for k in range(A_FIN - PRIMER_AÑO + 1):
        valor = ESTACIONES[otra - 1][1][k]
        b = ESTACIONES[base - 1][1][k]
        if valor == -1 and b != -1:
            valor = float(Decimal("%.15g" % (w + v * b)).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP))
        texto += " %d ," % (PRIMER_AÑO + k) + punto(valor) + "\r\n"
    return texto


def escribir(nombre, texto, nl=""):
    with open(os.path.join(AQUI, nombre), "w", encoding="cp1252", newline=nl) as f:
        f.write(texto)


def main():
    os.makedirs(AQUI, exist_ok=True)
    for nombre, valores in ESTACIONES:
        escribir(nombre, "".join("%d %s\r\n" % (PRIMER_AÑO + k, punto(v).strip()) for k, v in enumerate(valores)))
    texto, rectas = informe(",")
    escribir("informe_coma.txt", texto)
    escribir("informe_punto.txt", informe(".")[0])
    escribir("grafica_1_2.txt", grafica(rectas, 1, 2))
    escribir("grafica_2_3.txt", grafica(rectas, 2, 3))
    escribir("restituida_1_3.txt", restituida(rectas, 1, 3))
    escribir("restituida_3_2.txt", restituida(rectas, 3, 2))


if __name__ == "__main__":
    main()
