#!/usr/bin/env python3
"""Zips each folder of hand-written OOXML parts (PASTA/NOME/...) into DESTINO/NOME.docx, with fixed
dates and in name order, so the same parts always give the same bytes.  Usage: empacotar.py PASTA DESTINO"""
import os
import sys
import zipfile

pasta, destino = sys.argv[1:3]
for nome in sorted(os.listdir(pasta)):
    origem = os.path.join(pasta, nome)
    if not os.path.isdir(origem):
        continue
    partes = sorted(os.path.relpath(os.path.join(d, f), origem) for d, _, fs in os.walk(origem) for f in fs)
    # [Content_Types].xml first, as Office writes it.
    partes.sort(key=lambda p: p != '[Content_Types].xml')
    with zipfile.ZipFile(os.path.join(destino, nome + '.docx'), 'w', zipfile.ZIP_DEFLATED) as z:
        for parte in partes:
            info = zipfile.ZipInfo(parte, date_time=(2024, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, open(os.path.join(origem, parte), 'rb').read())
