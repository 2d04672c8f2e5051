#!/usr/bin/env python3
"""Writes the worked cases of the engine tests: their input files and the files the engines
must produce, computed here from the formulas and laid out by hand. Run it on purpose
(python3 tests/engines/casos/esperado.py) when a case or a layout changes."""

import math
import os
from decimal import Decimal, ROUND_HALF_UP

AQUI = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(AQUI, '..', '..', '..', 'data')
MESES = ["", "Octubre", "Noviembre", "Diciembre", "Enero", "Febrero", "Marzo", "Abril",
         "Mayo", "Junio", "Julio", "Agosto", "Septiembre"]


def g15(v):
    s = '%.15g' % v
    assert 'e' not in s, s
    return s


def locale(v, sep):
    if v == 0:
        return '0'
    return g15(v).replace('.', sep)


def nf(v, sep):  # number form
    s = locale(v, sep)
    return ('' if s.startswith('-') else ' ') + s + ' '


def pf(v):  # point form
    s = '0' if v == 0 else g15(v)
    if s.startswith('0.'):
        s = s[1:]
    if s.startswith('-0.'):
        s = '-' + s[2:]
    return s if s.startswith('-') else ' ' + s


def mask(v, m, sep):
    ip_m, dp_m = m.split('.')
    nd = len(dp_m)
    minint = ip_m.count('0')
    mindec = dp_m.rfind('0') + 1
    q = Decimal(g15(abs(v)) if v else '0').quantize(Decimal(1).scaleb(-nd), ROUND_HALF_UP)
    ip, dp = format(q, 'f').split('.')
    ip = ip.lstrip('0').rjust(minint, '0')
    while len(dp) > mindec and dp[-1] == '0':
        dp = dp[:-1]
    return ('-' if v < 0 and q != 0 else '') + ip + sep + dp


class Hoja:
    """Print-style text: tab(n) moves to column n, or to column n of the next line."""

    def __init__(self):
        self.lineas = ['']

    def t(self, s):
        self.lineas[-1] += s
        return self

    def tab(self, n):
        if len(self.lineas[-1]) + 1 > n:
            self.lineas.append('')
        self.lineas[-1] += ' ' * (n - 1 - len(self.lineas[-1]))
        return self

    def zona(self):
        c = len(self.lineas[-1])
        self.lineas[-1] += ' ' * (14 - c % 14)
        return self

    def fin(self, veces=1):
        for _ in range(veces):
            self.lineas.append('')
        return self

    def texto(self):
        assert self.lineas[-1] == ''
        return '\r\n'.join(self.lineas[:-1]) + '\r\n' if len(self.lineas) > 1 else ''


def guardar(nombre, texto):
    with open(os.path.join(AQUI, nombre), 'wb') as f:
        f.write(texto.encode('cp1252'))


def tabla(nombre):
    registros = {}
    with open(os.path.join(DATA, nombre)) as f:
        for linea in f:
            v = [float(x) for x in linea.split()]
            registros[v[0]] = v[1:13]
    return registros


def cabecera_etp(h, titulo, pagina, estacion, lat, sep):
    h.t('\f').fin()
    h.tab(18).t(titulo).tab(70).t('PAG.- ' + nf(pagina, sep)).fin()
    h.fin()
    h.tab(30).t('(T en ºC - E.T.P. en mm.)').fin()
    h.fin()
    h.tab(5).t('ESTACION TERMOMETRICA: ' + estacion).tab(60).t('LATITUD' + nf(lat, sep) + 'GRADOS').fin()
    h.fin()


def etp_ficheros(años, valores, forma):
    serie, proto = Hoja(), Hoja()
    for año, v in zip(años, valores):
        serie.t(nf(año, '.')).fin()
        proto.t(nf(año, '.')).fin()
        for m in range(1, 13):
            serie.t(forma(v[m])).fin()
        for m in range(1, 13, 2):
            proto.t(forma(v[m])).zona().t(forma(v[m + 1])).fin()
    return serie.texto(), proto.texto()


# ---------------------------------------------------------------- Thornthwaite
TH_ESTACION = 'Soria, Observatorio'
TH_LAT = 40
TH_TEMP = {
    1990: [16.2, 11.5, 8.1, 7.0, 8.4, 10.9, 12.8, 16.5, 21.0, 24.3, 24.0, 20.6],
    1991: [15.0, 10.2, 7.5, 6.3, 7.9, 11.4, 13.0, 17.2, 22.1, 25.0, 24.8, 21.3],
}


def thornthwaite():
    f = [None] + tabla('CORRETPT.DAT')[TH_LAT]
    guardar('th_THORWAIT.INP', '"informe_th.txt",serie_th.txt,"est2tem.dat",2,1990,"%s",40\r\n' % TH_ESTACION)
    guardar('th_est2tem.dat', ''.join(' %d %s\r\n' % (a, ' '.join(str(x) + '' for x in t) + ' ')
                                      for a, t in TH_TEMP.items()))
    años, valores, resultados = [], [], []
    for año, temps in TH_TEMP.items():
        t = [None] + temps
        I = sum((t[m] / 5) ** 1.514 for m in range(1, 13))
        a = 6.75E-07 * I ** 3 - 7.71E-05 * I ** 2 + 0.01792 * I + 0.49239
        anual = 0.0
        etp = [None]
        for m in range(1, 13):
            e = 16 * (10 * t[m] / I) ** a
            e = e * f[m]
            anual = anual + e
            etp.append(math.floor(10 * e + 0.5) / 10)
            anual = math.floor(10 * anual + 0.5) / 10
        años.append(año)
        valores.append(etp)
        resultados.append((año, t, I, a, etp, anual))
    for sep, sufijo in (('.', 'punto'), (',', 'coma')):
        h = Hoja()
        for pagina, (año, t, I, a, etp, anual) in enumerate(resultados, 1):
            cabecera_etp(h, 'EVAPOTRANSPIRACION POTENCIAL SEGUN THORNTHWAITE', pagina, TH_ESTACION, TH_LAT, sep)
            h.tab(37).t('AÑO ' + nf(año, sep)).fin()
            h.tab(15).t('I= ' + mask(I, '####00.0000', sep)).tab(50).t('A= ' + mask(a, '####00.000000', sep)).fin()
            h.fin()
            h.tab(6).t('MES').tab(22).t('T').tab(31).t('ETP').tab(51).t('MES').tab(67).t('T').tab(75).t('ETP').fin()
            h.fin()
            for m in range(1, 13, 2):
                h.tab(3).t(MESES[m]).tab(20).t(nf(t[m], sep)).tab(30).t(nf(etp[m], sep))
                h.tab(48).t(MESES[m + 1]).tab(65).t(nf(t[m + 1], sep)).tab(74).t(nf(etp[m + 1], sep)).fin()
                h.fin()
            h.fin()
            h.tab(31).t('E.T.P. ANUAL  ' + nf(anual, sep)).fin()
            h.tab(31).t('----------------').fin()
            h.fin(5)
        guardar('th_informe_%s.txt' % sufijo, h.texto())
    serie, proto = etp_ficheros(años, valores, pf)
    guardar('th_serie.txt', serie)
    guardar('th_PROTOC.BAL', TH_ESTACION + '\r\n' + nf(2, '.') + '\r\n' + proto)
    guardar('th_BALAN.OUT', ''.join(pf(sum(v[1:])) + '\r\n' for v in valores))


# ---------------------------------------------------------------- Blaney-Criddle
BC_ESTACION = 'Alcala'
BC_LAT = 40.5
BC_TEMP = {
    1987: [17.1, 12.0, 8.8, 7.9, 9.1, 11.6, 13.5, 17.0, 21.8, 25.1, 24.7, 21.0],
    1988: [16.4, 11.1, 8.0, 7.2, 8.6, 11.0, 13.1, 16.8, 21.2, 24.6, 24.2, 20.5],
    1989: [18.0, 12.6, 9.3, 8.2, 9.6, 12.1, 14.2, 18.1, 22.9, 26.0, 25.6, 22.0],
    1990: [16.9, 11.8, 8.5, 7.6, 8.8, 11.3, 13.6, 17.4, 22.0, 25.2, 24.9, 21.1],
    1991: [15.5, 10.9, 7.8, 6.9, 8.2, 10.7, 12.9, 16.6, 21.5, 24.8, 24.1, 20.3],
}
BC_CULTIVOS = {1: 40, 11: 35.5, 15: 24.5}
COEF = {
    1: [0.64, 0.41, 0, 0, 0, 0.41, 0.36, 0.44, 0.43, 0.44, 0.41, 0.41],
    11: [0.5, 0.2, 0.2, 0.2, 0.2, 0.3, 0.4, 0.4, 0.5, 0.6, 0.7, 0.6],
    15: [0.4, 0.41, 0, 0, 0, 0.41, 0.7, 0.64, 0.67, 0.74, 0.67, 0.64],
}


def blaney():
    p = [None] + tabla('corretpc.dat')[BC_LAT]
    guardar('bc_ETPBLANE.INP', '"informe_bc.txt",serie_bc.txt,"est1tem.dat",2,1989,"%s",40.5,1\r\n' % BC_ESTACION)
    guardar('bc_est1tem.dat', ''.join(' %d ,' % a + ''.join('%s,' % x for x in t) for a, t in BC_TEMP.items()))
    guardar('bc_CULTIVO.INP', ''.join('%s,' % BC_CULTIVOS.get(c, 0) for c in range(1, 21)))
    años, valores = [1989, 1990], []
    for año in años:
        t = [None] + BC_TEMP[año]
        etp = [None]
        for m in range(1, 13):
            s = 0.0
            for c in range(1, 21):
                q = BC_CULTIVOS.get(c, 0)
                k = COEF[c][m - 1] if c in COEF else 0
                s += abs(q * ((0.457 * t[m] + 8.13) * (k * p[m])) / 100)
            etp.append(s)
        total = 0.0
        for m in range(1, 13):
            total += etp[m]
        etp.append(total)
        valores.append(etp)
    for sep, sufijo in (('.', 'punto'), (',', 'coma')):
        h = Hoja()
        for pagina, (año, etp) in enumerate(zip(años, valores), 1):
            t = [None] + BC_TEMP[año]
            cabecera_etp(h, 'EVAPOTRANSPIRACION POTENCIAL SEGUN BLANEY-CRIDDLE', pagina, BC_ESTACION, BC_LAT, sep)
            h.tab(37).t('AÑO ' + nf(año, sep)).fin()
            h.tab(8).t('MES').tab(19).t('T').tab(24).t('ETP').tab(57).t('MES').tab(68).t('T').tab(73).t('ETP').fin()
            h.fin()
            for m in range(1, 13, 2):
                h.tab(5).t(MESES[m]).tab(15).t(nf(t[m], sep)).tab(22).t(mask(etp[m], '###000.000', sep))
                h.tab(54).t(MESES[m + 1]).tab(64).t(nf(t[m + 1], sep)).tab(71).t(mask(etp[m + 1], '###000.000', sep)).fin()
            h.fin()
            h.tab(31).t('E.T.P. ANUAL  ' + mask(etp[13], '###000.000', sep)).fin()
            h.fin(5)
        guardar('bc_informe_%s.txt' % sufijo, h.texto())
    serie, proto = etp_ficheros(años, valores, lambda v: mask(v, '###000.000', '.'))
    guardar('bc_serie.txt', serie)
    guardar('bc_PROTOC.BAL', BC_ESTACION + '\r\n' + nf(2, '.') + '\r\n' + proto)
    guardar('bc_BALAN.OUT', ''.join(pf(v[13]) + '\r\n' for v in valores))


# ---------------------------------------------------------------- Turc-Coutagne
TC_TEMP = [(1988, 14.2), (1989, 15.1), (1990, 14.8), (1991, 10.0), (1992, 15.6)]
TC_LLUVIA = [(1989, 700.0), (1990, 612.4), (1991, 250.0), (1992, 845.9)]


def turc_coutagne():
    guardar('tc_TURCOUTA.INP', '"informe_tc.txt","Termo Sur","turn.inp","Pluvio Sur","est1tem.inp",3,1990,3\r\n')
    guardar('tc_turn.inp', ''.join('%d %s\r\n' % par for par in TC_TEMP))
    guardar('tc_est1tem.inp', ''.join('%d,%s\r\n' % par for par in TC_LLUVIA))
    filas = [(1990, 14.8, 612.4), (1991, 10.0, 250.0), (1992, 15.6, 845.9)]
    for sep, sufijo in (('.', 'punto'), (',', 'coma')):
        h = Hoja()
        lineas = 48
        pagina = 0
        for metodo in ('TURC', 'COUTAGNE'):
            h.fin(48 - lineas)
            pagina += 1
            titulo = 'EVAPOTRANSPIRACION REAL SEGUN ' + metodo
            h.t('\f').fin()
            h.tab(round((80 - len(titulo)) / 2 + 1)).t(titulo).fin()
            h.tab(7).t(' PAG.-' + nf(pagina, sep)).fin()
            h.fin()
            h.tab(23).t('(T en ºC  P , E.T.R. y LL U. en mm.)').fin()
            h.fin()
            h.tab(3).t('EST. TERM. Termo Sur').tab(43).t('EST. PLUV. Pluvio Sur').fin()
            h.fin()
            h.tab(10).t('AÑO').tab(19).t('TEMP. MEDIA').tab(34).t('PLUV. ANUAL').tab(48).t('EVAPOTR. REAL').tab(64).t('LLUVIA UTIL').fin()
            h.fin()
            lineas = 8
            for año, t, p in filas:
                if metodo == 'TURC':
                    L = 300 + 25 * t + 0.05 * t ** 3
                    etr = p / math.sqrt(0.9 + p ** 2 / L ** 2)
                    aviso = etr > p
                else:
                    lam = 1 / (0.8 + 0.14 * t)
                    pm = p / 1000
                    etr = 1000 * (pm - lam * pm ** 2)
                    aviso = pm < 1 / (8 * lam) or pm > 1 / (2 * lam)
                if aviso:
                    etr = p
                    h.t('    ').fin()
                    lineas += 2
                h.tab(9).t(nf(año, sep)).tab(20).t(nf(t, sep)).tab(35).t(nf(p, sep))
                h.tab(50).t(mask(etr, '#.##', sep)).tab(65).t(mask(p - etr, '#.##', sep)).fin()
                h.fin()
                lineas += 2
        guardar('tc_informe_%s.txt' % sufijo, h.texto())


# ---------------------------------------------------------------- water balance
ETP = {
    1990: [62.3, 31.5, 17.2, 14.8, 20.1, 38.6, 55.0, 89.4, 121.7, 146.2, 131.0, 92.5],
    1991: [58.1, 29.9, 16.0, 13.5, 19.4, 40.2, 57.3, 91.8, 118.9, 150.3, 135.6, 95.0],
    1992: [60.0, 30.7, 18.1, 15.2, 21.0, 37.9, 52.6, 86.0, 125.4, 148.8, 128.3, 90.1],
}
LLUVIA = {
    1989: [45.0, 60.2, 70.1, 55.3, 48.0, 40.0, 52.5, 38.0, 20.1, 5.0, 8.2, 25.0],
    1990: [62.3, 95.0, 110.2, 72.4, 65.3, 48.8, 61.0, 44.1, 30.2, 8.5, 10.0, 33.6],
    1991: [30.1, 42.0, 55.5, 60.0, 35.2, 22.1, 40.3, 50.0, 15.0, 2.1, 4.4, 18.0],
    1992: [62.3, 88.0, 120.5, 95.1, 70.0, 55.5, 48.0, 30.0, 25.5, 12.0, 6.0, 40.0],
    1993: [50.0, 71.0, 80.0, 66.0, 52.0, 44.0, 39.0, 28.0, 14.0, 3.0, 5.0, 21.0],
}
TIPOS = [('Seco', [20.5, 35.0, 41.2, 38.0, 30.1, 25.0, 28.3, 22.0, 10.4, 1.5, 2.0, 12.3]),
         ('Medio', [48.2, 66.0, 77.7, 62.5, 50.3, 41.0, 47.1, 36.6, 20.0, 5.2, 6.6, 27.4]),
         ('Humedo', [90.0, 120.4, 140.1, 99.9, 80.0, 66.6, 70.2, 55.0, 35.5, 12.2, 14.0, 50.0])]
TITULO = 'Valle Alto'


def balance_año(p, e, h, r1):
    R = [None, r1]
    etr, x = [None], [None]
    sexc = sdef = 0.0
    for m in range(1, 13):
        P, E, Rm = p[m], e[m], R[m]
        D = P + Rm - E
        if P == E:
            a, r, xx = E, Rm, 0
        elif P > E:
            a, r, xx = (E, D, 0) if D <= h else (E, h, D - h)
        elif E < Rm + P:
            a, r, xx = E, D, 0
        elif E == Rm + P:
            a, r, xx = Rm + P, 0, 0
        else:
            a, r, xx = Rm + P, 0, D
        etr.append(a)
        R.append(r)
        x.append(xx)
        if xx > 0:
            sexc += xx
        else:
            sdef += xx
    tot = 0.0
    for m in range(1, 13):
        tot += etr[m]
    etr.append(tot)
    return R, etr, x, sexc, sdef


def campo(v, m, sep):
    s = mask(v, m, sep)
    assert len(s) <= 8
    return s.rjust(8)


def informe_balance(tipo, capacidades, años, etiquetas, P, E, sep):
    h = Hoja()
    lineas, pagina = 48, 0

    def cabecera(cap):
        nonlocal lineas, pagina
        h.fin(max(0, 48 - lineas))
        pagina += 1
        h.t('\f').fin()
        h.tab(25).t('BALANCE HIDRICO MENSUAL (en mm.)').tab(71).t('Pag.-' + nf(pagina, sep)).fin()
        h.fin()
        titulo = 'Estacion Termopluviométrica: ' + TITULO
        h.tab(round((80 - len(titulo)) / 2 + 1)).t(titulo).fin()
        h.fin()
        h.tab(30).t('HIPOTESIS DE RESERVA' + nf(cap, sep)).fin()
        h.fin()
        lineas = 7

    for cap in capacidades:
        cabecera(cap)
        r13 = 0.0
        for y in range(len(años)):
            p = [None] + P[y] + [sum_(P[y])]
            e = [None] + E[y]
            R, etr, x, sexc, sdef = balance_año(p, e, cap, r13 if tipo == 3 else 0)
            r13 = R[13]
            if lineas > 45:
                cabecera(cap)
            h.t('AÑO ' + etiquetas[y] + ' ' * 6 + '   OCT.     NOV.    DIC.    ENE.    FEB.    MAR.    ABR.    '
                'MAY.    JUN.    JUL.    AGO.    SEP.     TOT').fin()
            h.t('PRECIPITACION =' + ''.join(campo(p[m], '####.##' if m < 13 else '#####.##', sep) for m in range(1, 14))).fin()
            h.t('E.T. POTENCIAL=' + ''.join(campo(e[m], '#####.##', sep) for m in range(1, 14))).fin()
            h.t('E.T. REAL     =' + ''.join(campo(etr[m], '#####.##', sep) for m in range(1, 14))).fin()
            h.t('RESERVA       =' + ''.join(campo(R[m + 1], '#####.##', sep) for m in range(1, 13))).fin()
            h.t('EXC. O DEF.   =' + ''.join(campo(x[m], '#####.##', sep) for m in range(1, 13))).fin()
            h.t('SUMA EXC.     =' + nf(sexc, sep)).fin()
            h.t('SUMA DEF.     =' + nf(sdef, sep)).fin()
            h.tab(21).t('*' * 46).fin()
            h.fin()
            lineas += 13
    return h.texto()


def sum_(v):
    s = 0.0
    for x in v:
        s += x
    return s


def serie_etp(años):
    return ''.join(pf(a) + ' \r\n' + ''.join(pf(v) + '\r\n' for v in ETP[a]) for a in años)


def balance():
    guardar('bal_lluvia.txt', ''.join('%d %s\r\n' % (a, ' '.join(str(v) for v in vs)) for a, vs in LLUVIA.items()))
    guardar('bal_tipos.txt', ''.join('%s,%s\r\n' % (n, ','.join(str(v) for v in vs)) for n, vs in TIPOS))
    # One year after a one-year ETP run: the annual total comes from "BALAN.OUT" as it stands.
    guardar('bal1_PROTOC.BAL', 'Estacion, con coma\r\n 1 \r\n')
    guardar('bal1_etp.txt', serie_etp([1990]))
    guardar('bal1_BALAN.OUT', ' 719.9\r\n')
    guardar('bal1_BALANCE1.INP', '"bal_uno.txt",1,"etp.txt","lluvia.txt", 2 ,050.00,100.50,0,0,0,')
    guardar('bal1_BALANCE2.INP', 'EJEMPLO,1,1990\r\n')
    # Typical years after a two-year ETP run: the ETP of the year named in "BALANCE2.INP".
    guardar('bal2_PROTOC.BAL', 'Estacion\r\n 2 \r\n')
    guardar('bal2_etp.txt', serie_etp([1990, 1991]))
    guardar('bal2_BALAN.OUT', ' 718.3\r\n 726.0\r\n')
    guardar('bal2_BALANCE1.INP', '"bal_tipos.txt",2,"etp.txt","tipos.txt", 1 ,075.00,0,0,0,0,')
    guardar('bal2_BALANCE2.INP', 'EJEMPLO,2,1991\r\n')
    # A series of three consecutive years, two capacities.
    guardar('bal3_PROTOC.BAL', 'Estacion\r\n 3 \r\n')
    guardar('bal3_etp.txt', serie_etp([1990, 1991, 1992]))
    guardar('bal3_BALAN.OUT', ' 719.9\r\n 726.0\r\n 714.1\r\n')
    guardar('bal3_BALANCE1.INP', '"bal_serie.txt",3,"etp.txt","lluvia.txt", 2 ,000.00,120.00,0,0,0,')
    guardar('bal3_BALANCE2.INP', 'EJEMPLO,3,1990\r\n')
    for sep, sufijo in (('.', 'punto'), (',', 'coma')):
        e1 = ETP[1990] + [719.9]
        guardar('bal1_informe_%s.txt' % sufijo,
                informe_balance(1, [50, 100.5], [1990], [pf(1990)], [LLUVIA[1990]], [e1], sep))
        e2 = ETP[1991] + [sum_(ETP[1991])]
        guardar('bal2_informe_%s.txt' % sufijo,
                informe_balance(2, [75], [1, 2, 3], ['SECO ', 'MEDIO', 'HUMEDO'], [v for _, v in TIPOS],
                                [e2, e2, e2], sep))
        e3 = [ETP[1990] + [719.9], ETP[1991] + [726.0], ETP[1992] + [714.1]]
        guardar('bal3_informe_%s.txt' % sufijo,
                informe_balance(3, [0, 120], [1990, 1991, 1992], [pf(a) for a in (1990, 1991, 1992)],
                                [LLUVIA[a] for a in (1990, 1991, 1992)], e3, sep))


thornthwaite()
blaney()
turc_coutagne()
balance()
