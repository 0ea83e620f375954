#!/usr/bin/env python3
"""Writes the C++ source that holds KaTeX (Debian's libjs-katex) for the preview page: its script, the
auto-render extension, and its style sheet with every font as a woff2 data: URI, so that the page needs
nothing from the network. Usage: embutir_katex.py KATEX_DIR OUT.cpp"""
import base64
import os
import re
import sys

pasta, saida = sys.argv[1], sys.argv[2]


def ler(nome):
    with open(os.path.join(pasta, nome), encoding="utf-8") as f:
        return f.read()


def fonte(m):
    with open(os.path.join(pasta, "fonts", m.group(1) + ".woff2"), "rb") as f:
        dados = base64.b64encode(f.read()).decode("ascii")
    return 'src:url(data:font/woff2;base64,%s) format("woff2")' % dados


css = re.sub(r"""src:url\(fonts/([A-Za-z0-9_-]+)\.woff2\) format\(["']woff2["']\)(?:,url\([^)]*\) format\(["'][a-z]+["']\))*""",
             fonte, ler("katex.min.css"))
if "url(fonts/" in css:
    sys.exit("embutir_katex.py: a font of katex.min.css was not embedded")


def ascii_js(texto):
    """Every character past ASCII as its JavaScript escape (the minified script holds them only in strings
    and regular expressions, where the escape means the same), so that the C++ source is plain ASCII."""
    def escape(c):
        n = ord(c)
        if n < 0x80:
            return c
        if n < 0x10000:
            return "\\u%04x" % n
        n -= 0x10000
        return "\\u%04x\\u%04x" % (0xD800 + (n >> 10), 0xDC00 + (n & 0x3FF))
    return "".join(escape(c) for c in texto)


partes = {"kKatexCss": css, "kKatexJs": ascii_js(ler("katex.min.js")),
          "kKatexAutoRender": ascii_js(ler("contrib/auto-render.js"))}
for nome, texto in partes.items():
    if any(ord(c) > 127 for c in texto):
        sys.exit("embutir_katex.py: " + nome + " is not plain ASCII")

delim = "qzkatex"
with open(saida + ".tmp", "w", encoding="utf-8") as f:
    f.write("// Written by cmake/embutir_katex.py from %s: not to be edited.\n" % pasta)
    f.write('#include "quiz/katex.h"\n\nnamespace quizarno::quiz {\n\n')
    for nome, texto in partes.items():
        if ")" + delim + '"' in texto:
            sys.exit("embutir_katex.py: the delimiter occurs in " + nome)
        # One literal per 60000 characters: compilers bound a single literal's length.
        pedacos = [texto[i:i + 60000] for i in range(0, len(texto), 60000)] or [""]
        f.write("const std::string_view %s = std::string_view(\n" % nome)
        for p in pedacos:
            f.write('    R"%s(%s)%s"\n' % (delim, p, delim))
        f.write(");\n\n")
    f.write("}  // namespace quizarno::quiz\n")
os.replace(saida + ".tmp", saida)
