#!/usr/bin/env python3
"""Works out the expected typical-years report and balance file of the run that
ti_informe_test.cpp makes, straight from the layout rules, and writes them here:
informe_coma.txt, informe_punto.txt and balance.txt.

    python3 esperado.py      (run it in this folder; it overwrites the three files)
"""
import re

TITULO = "Cuenca del río Alto, 2024"
# (file, years, lower, upper) of the used rows, in row order (rows 3, 7 and 8).
ESTACIONES = [
    ("estacion_a.txt", 5, 600.0, 800.0),
    ("estacion_b.txt", 3, 100.0, 350.5),
    ("estacion_c.txt", 4, 250.25, 900.0),
]
MESES = [" Enero       ", " Febrero     ", " Marzo       ", " Abril       ",
         " Mayo        ", " Junio       ", " Julio       ", " Agosto      ",
         " Septiembre  ", " Octubre     ", " Noviembre   ", " Diciembre   "]


def registros(nombre, n):
    with open(nombre, encoding="cp1252") as f:
        items = [float(x) for x in re.split(r"[,\s]+", f.read()) if x]
    return [items[13 * y:13 * y + 13] for y in range(n)]


def forma(v, sep):
    s = "%.15g" % v
    assert "e" not in s, s
    return s.replace(".", sep)


def cortar(s):
    if len(s) <= 7 or "E" in s:
        return s
    entero = len(re.split(r"[.,]", s)[0])
    return s if entero > 7 else s[:7]


def tipos(tabla, n, inf, sup):
    secos, medios, humedos = [0.0] * 12, [0.0] * 12, [0.0] * 12
    ns = nh = 0
    for r in tabla:
        t = 0.0
        for m in range(12):
            t += r[m + 1]
            medios[m] += r[m + 1]
        if t <= inf:
            ns += 1
            for m in range(12):
                secos[m] += r[m + 1]
        elif t > sup:
            nh += 1
            for m in range(12):
                humedos[m] += r[m + 1]
    tot = [0.0, 0.0, 0.0]
    for m in range(12):
        medios[m] /= n
        if ns:
            secos[m] /= ns
        if nh:
            humedos[m] /= nh
        tot[0] += secos[m]
        tot[1] += medios[m]
        tot[2] += humedos[m]
    return secos, medios, humedos, ns, nh, tot


def celda(v, sep):
    return cortar(forma(v, sep)).rjust(12)


def informe(sep):
    L = ["", "", "       INFORME DE RESULTADOS      ", "", "", "  " + TITULO, ""]
    for nombre, n, inf, sup in ESTACIONES:
        s, m_, h, ns, nh, tot = tipos(registros(nombre, n), n, inf, sup)
        fi, fs = forma(inf, sep), forma(sup, sep)
        L += ["     DEFINICIÓN DE AÑOS TIPO     ", "", "  Estación: " + nombre,
              "", " Años Secos con valor menor de " + fi,
              "", " Años Medios con valor comprendido entre " + fi + " y " + fs,
              "", " Años Húmedos con valor mayor de " + fs,
              "", "", "",
              "", "   VALORES MENSUALES DE AÑOS TIPO  ",
              "", "               Años secos    Años medios  Años humedos ",
              "", ""]
        for k in range(12):
            L += [MESES[k] + celda(s[k], sep) + "  " + celda(m_[k], sep) + "  " + celda(h[k], sep), ""]
        L += ["", " TOTAL:      " + celda(tot[0], sep) + "  " + celda(tot[1], sep) + "  " + celda(tot[2], sep)]
        L += ["", " Año Tipo SECO: Media de años secos %d Años" % ns]
        L += ["", " Año Tipo MEDIO: Media de la serie %d Años" % n]
        L += ["", " Año Tipo HUMEDO: Media de años húmedos %d Años" % nh]
        L += ["", "", ""]
    return "".join(l + "\r\n" for l in L)


def balance():
    out = ""
    for nombre, n, inf, sup in ESTACIONES:
        s, m_, h, *_ = tipos(registros(nombre, n), n, inf, sup)
        for etiqueta, medias in (("Seco", s), ("Medio", m_), ("Humedo", h)):
            hidrologico = medias[9:] + medias[:9]  # October first
            out += etiqueta + "".join("," + cortar(forma(v, ".")) for v in hidrologico) + "\r\n"
    return out


for nombre, texto in (("informe_coma.txt", informe(",")), ("informe_punto.txt", informe(".")),
                      ("balance.txt", balance())):
    with open(nombre, "w", encoding="cp1252", newline="") as f:
        f.write(texto)
