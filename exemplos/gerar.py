#!/usr/bin/env python3
"""Makes the Windows-1252 and RTF copies of the "Padrão" example bank from its UTF-8 text.

The RTF is written the way a word processor saves a document: a font and colour table, a style sheet,
document information, a header, one paragraph per line, accented letters as \\'hh and a few as \\uN.
Run it after editing exemplos/padrao/banco-utf8.txt, then exemplos/gerar-quizzes.sh.
"""
import os

aqui = os.path.dirname(os.path.abspath(__file__))
texto = open(os.path.join(aqui, 'padrao', 'banco-utf8.txt'), encoding='utf-8', newline='').read()
open(os.path.join(aqui, 'padrao', 'banco-cp1252.txt'), 'wb').write(texto.encode('cp1252'))


def rtf_escape(linha):
    saida = []
    for i, c in enumerate(linha):
        if c in '\\{}':
            saida.append('\\' + c)
        elif ord(c) < 128:
            saida.append(c)
        elif i % 2 == 0:
            saida.append("\\'%02x" % c.encode('cp1252')[0])
        else:
            saida.append('\\u%d?' % ord(c))  # the fallback character after \uN is skipped by readers
    return ''.join(saida)


cabecalho = (
    r"{\rtf1\ansi\ansicpg1252\deff0\nouicompat\deflang1046{\fonttbl{\f0\fnil\fcharset0 Calibri;}}" "\r\n"
    r"{\colortbl ;\red0\green0\blue128;}" "\r\n"
    r"{\stylesheet{\s0 Normal;}}" "\r\n"
    r"{\info{\title Banco de quest\'f5es}{\author Quizarno}}" "\r\n"
    r"{\*\generator Quizarno exemplos}\viewkind4\uc1" "\r\n"
    r"{\header\pard Direito Administrativo\par}" "\r\n"
)
linhas = texto.split('\r\n')
if linhas and linhas[-1] == '':
    linhas.pop()
corpo = ''.join(r"\pard\sa200\sl276\slmult1\f0\fs22 " + rtf_escape(l) + "\\par\r\n" for l in linhas)
open(os.path.join(aqui, 'padrao', 'banco.rtf'), 'w', encoding='ascii', newline='').write(cabecalho + corpo + "}\r\n")
