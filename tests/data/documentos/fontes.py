#!/usr/bin/env python3
"""Writes the flat-ODF sources of the document fixtures (fontes/*.fodt) from the example banks, as a
teacher would type them in a word processor: "digitado" keeps every character typed; "numerado" makes
the alternatives an automatically numbered "a)" list (a new list per question) and, in the "Padrão"
layout, the question numbers "1)<*>" an automatic list that runs through the bank. gerar.sh turns each
source into .docx, .odt and .rtf with LibreOffice.  Usage: fontes.py PASTA_EXEMPLOS PASTA_FIGURAS PASTA"""
import base64
import os
import re
import sys
from xml.sax.saxutils import escape

CABECALHO = '''<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 xmlns:xlink="http://www.w3.org/1999/xlink"
 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
 <office:styles>
  <style:style style:name="Standard" style:family="paragraph"/>
 </office:styles>
 <office:automatic-styles>
{listas} </office:automatic-styles>
 <office:body>
  <office:text>
'''
RODAPE = '''  </office:text>
 </office:body>
</office:document>
'''


def estilo_lista(nome, formato, sufixo, seguido):
    return (f'  <text:list-style style:name="{nome}">\n'
            f'   <text:list-level-style-number text:level="1" style:num-format="{formato}"'
            f' style:num-suffix="{escape(sufixo)}">\n'
            '    <style:list-level-properties text:list-level-position-and-space-mode="label-alignment">\n'
            f'     <style:list-level-label-alignment text:label-followed-by="{seguido}"/>\n'
            '    </style:list-level-properties>\n'
            '   </text:list-level-style-number>\n'
            '  </text:list-style>\n')


def conteudo(texto):
    """Paragraph content: spaces after the first of a run, and leading ones, as text:s; tabs as text:tab."""
    saida = []
    for parte in re.split(r'(\t| {2,}|^ +)', texto):
        if parte == '':
            continue
        if parte == '\t':
            saida.append('<text:tab/>')
        elif parte.strip(' ') == '' and (len(parte) > 1 or texto.startswith(parte)):
            inicio = texto.startswith(parte) and not saida
            n = len(parte) if inicio else len(parte) - 1
            saida.append(('' if inicio else ' ') + (f'<text:s text:c="{n}"/>' if n > 1 else '<text:s/>'))
        else:
            saida.append(escape(parte))
    return ''.join(saida)


def documento(listas, corpo):
    return CABECALHO.format(listas=listas) + corpo + RODAPE


def banco(linhas, alternativas_auto, questoes_auto, separador):
    listas = estilo_lista('Alternativas', 'a', ')', separador)
    if questoes_auto:
        listas += estilo_lista('Questoes', '1', ')<*>', separador)
    corpo, em_alternativas, primeira_questao = [], False, True
    for linha in linhas:
        alt = re.match(r'^([a-e])\) (.*)$', linha) if alternativas_auto else None
        questao = re.match(r'^\d+\)<\*> (.*)$', linha) if questoes_auto else None
        if em_alternativas and not alt:
            corpo.append('   </text:list>\n')
            em_alternativas = False
        if alt:
            if not em_alternativas:
                corpo.append('   <text:list text:style-name="Alternativas">\n')
                em_alternativas = True
            corpo.append(f'    <text:list-item><text:p>{conteudo(alt.group(2))}</text:p></text:list-item>\n')
        elif questao:
            continua = ' xml:id="questoes"' if primeira_questao else ' text:continue-list="questoes"'
            primeira_questao = False
            corpo.append(f'   <text:list text:style-name="Questoes"{continua}><text:list-item>'
                         f'<text:p>{conteudo(questao.group(1))}</text:p></text:list-item></text:list>\n')
        else:
            corpo.append(f'   <text:p>{conteudo(linha)}</text:p>\n' if linha else '   <text:p/>\n')
    if em_alternativas:
        corpo.append('   </text:list>\n')
    return documento(listas, ''.join(corpo))


def figura(pasta, nome, largura, altura):
    dados = base64.b64encode(open(os.path.join(pasta, nome), 'rb').read()).decode()
    return (f'<draw:frame draw:name="{nome}" text:anchor-type="as-char" svg:width="{largura}"'
            f' svg:height="{altura}"><draw:image><office:binary-data>{dados}</office:binary-data>'
            '</draw:image></draw:frame>')


def banco_com_figuras(figuras):
    """The "Padrão" layout with pictures in a question text, an alternative and a feedback."""
    png = figura(figuras, 'triangulo.png', '1.27cm', '0.847cm')
    gif = figura(figuras, 'listras.gif', '20px', '10px')
    jpg = figura(figuras, 'grafico.jpg', '0.5in', '0.5in')
    svg = figura(figuras, 'selo.svg', '30pt', '22.5pt')
    corpo = (f'   <text:p>1)&lt;*&gt; Observe a figura {png} e responda: de que cor é o triângulo?</text:p>\n'
             '   <text:p>A)&lt;**&gt;</text:p>\n'
             '   <text:p>a) azul</text:p>\n'
             f'   <text:p>b) listrado {gif}</text:p>\n'
             '   <text:p>c) verde</text:p>\n'
             '   <text:p>d) amarelo</text:p>\n'
             f'   <text:p>f&lt;*&gt; O gráfico {jpg} confirma: o triângulo é azul. f&lt;**&gt;</text:p>\n'
             '   <text:p/>\n'
             f'   <text:p>2)&lt;*&gt; Qual selo {svg} é válido?</text:p>\n'
             '   <text:p>B)&lt;**&gt;</text:p>\n'
             '   <text:p>a) o primeiro</text:p>\n'
             '   <text:p>b) o segundo</text:p>\n'
             '   <text:p>c) o terceiro</text:p>\n'
             '   <text:p>d) nenhum</text:p>\n'
             '   <text:p>f&lt;*&gt; O segundo selo é o válido. f&lt;**&gt;</text:p>\n')
    return documento('', corpo)


if __name__ == '__main__':
    exemplos, figuras, pasta = sys.argv[1:4]
    os.makedirs(pasta, exist_ok=True)

    def linhas(caminho):
        return open(caminho, encoding='utf-8').read().splitlines()

    fontes = {
        'padrao-digitado': banco(linhas(os.path.join(exemplos, 'padrao', 'banco-utf8.txt')), False, False, ''),
        'padrao-numerado': banco(linhas(os.path.join(exemplos, 'padrao', 'banco-utf8.txt')), True, True, 'space'),
        'html-digitado': banco(linhas(os.path.join(exemplos, 'html', 'banco.html')), False, False, ''),
        'html-numerado': banco(linhas(os.path.join(exemplos, 'html', 'banco.html')), True, False, 'space'),
        'texto-digitado': banco(linhas(os.path.join(exemplos, 'texto', 'banco.txt')), False, False, ''),
        'texto-numerado': banco(linhas(os.path.join(exemplos, 'texto', 'banco.txt')), True, False, 'listtab'),
        'imagens': banco_com_figuras(figuras),
    }
    for nome, texto in fontes.items():
        with open(os.path.join(pasta, nome + '.fodt'), 'w', encoding='utf-8') as f:
            f.write(texto)
