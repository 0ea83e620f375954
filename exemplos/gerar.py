#!/usr/bin/env python3
"""Makes the Windows-1252 copy of the "Padrão" example bank from its UTF-8 text.

The RTF copy is saved by a word processor: soffice --headless --infilter="Text (encoded):UTF8,CRLF,,"
--convert-to rtf banco.txt (LibreOffice Writer). Run this after editing exemplos/padrao/banco-utf8.txt,
then exemplos/gerar-quizzes.sh.
"""
import os

aqui = os.path.dirname(os.path.abspath(__file__))
texto = open(os.path.join(aqui, 'padrao', 'banco-utf8.txt'), encoding='utf-8', newline='').read()
open(os.path.join(aqui, 'padrao', 'banco-cp1252.txt'), 'wb').write(texto.encode('cp1252'))

