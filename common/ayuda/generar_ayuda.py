#!/usr/bin/env python3
"""Writes the help texts of the program's folder (data/*.txt) from the UTF-8 sources in
this folder: Windows-1252 bytes, every line ended by CR LF. Run it after editing a source;
a test checks that data/ matches."""
import pathlib

AQUI = pathlib.Path(__file__).resolve().parent
DATOS = AQUI.parent.parent / "data"

for nombre in ("DM.txt", "TIPO.txt", "CR.txt", "FD.txt", "ETP.txt"):
    texto = (AQUI / nombre).read_text(encoding="utf-8")
    lineas = texto.split("\n")
    if lineas and lineas[-1] == "":
        lineas.pop()
    (DATOS / nombre).write_bytes("".join(l + "\r\n" for l in lineas).encode("cp1252"))
