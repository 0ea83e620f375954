#!/usr/bin/env python3
"""Writes the small pictures the document fixtures embed: PNG, JPEG, GIF, SVG, WMF and EMF made here, byte for
byte the same on every run, so that the fixtures can be made again without any picture tool.
Usage: figuras.py PASTA"""
import os
import struct
import sys
import zlib


def png(largura, altura, rgb):
    def bloco(tipo, dados):
        return struct.pack('>I', len(dados)) + tipo + dados + struct.pack('>I', zlib.crc32(tipo + dados))
    linha = b'\x00' + bytes(rgb) * largura
    return (b'\x89PNG\r\n\x1a\n' + bloco(b'IHDR', struct.pack('>IIBBBBB', largura, altura, 8, 2, 0, 0, 0)) +
            bloco(b'IDAT', zlib.compress(linha * altura, 9)) + bloco(b'IEND', b''))


def gif(largura, altura):
    """Two colours in vertical stripes, LZW-coded with a clear code before the table would grow past
    9-bit codes, which keeps the coder trivial."""
    pixels = [(x // 2) % 2 for y in range(altura) for x in range(largura)]
    codigos, clear, fim = [], 4, 5
    for i in range(0, len(pixels), 100):
        codigos.append(clear)
        codigos.extend(pixels[i:i + 100])
    codigos.append(fim)
    # With min code size 2, codes start at 3 bits; each literal after the first adds a table entry.
    bits, n, tamanho, proximo = 0, 0, 3, 6
    saida = bytearray()
    primeiro = True
    for c in codigos:
        bits |= c << n
        n += tamanho
        while n >= 8:
            saida.append(bits & 0xFF)
            bits >>= 8
            n -= 8
        if c == clear:
            tamanho, proximo, primeiro = 3, 6, True
        elif c != fim:
            if primeiro:
                primeiro = False
            else:
                proximo += 1
                if proximo == (1 << tamanho) + 1 and tamanho < 12:
                    tamanho += 1
    if n:
        saida.append(bits & 0xFF)
    blocos = b''.join(bytes([len(saida[i:i + 255])]) + bytes(saida[i:i + 255]) for i in range(0, len(saida), 255))
    return (b'GIF89a' + struct.pack('<HHBBB', largura, altura, 0x81, 0, 0) +
            bytes([0xCC, 0x22, 0x22, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0]) +
            b',' + struct.pack('<HHHHB', 0, 0, largura, altura, 0) + b'\x02' + blocos + b'\x00;')


def jpeg(largura, altura, cinza):
    """A baseline grey JPEG of one flat colour: every 8x8 block holds its DC coefficient only."""
    def segmento(marca, dados):
        return b'\xFF' + bytes([marca]) + struct.pack('>H', len(dados) + 2) + dados
    dc = 8 * (cinza - 128)
    categoria = abs(dc).bit_length()
    extra = dc if dc >= 0 else dc + (1 << categoria) - 1
    # DC table: symbols 0 and `categoria`, codes 00 and 01; AC table: end of block only, code 00.
    dht_dc = bytes([0x00, 0, 2] + [0] * 14 + [0, categoria])
    dht_ac = bytes([0x10, 0, 1] + [0] * 14 + [0x00])
    blocos = ((largura + 7) // 8) * ((altura + 7) // 8)
    bits = ''
    for i in range(blocos):
        diferenca = extra if i == 0 else 0
        bits += ('01' + format(diferenca, '0%db' % categoria)) if i == 0 else '00'
        bits += '00'  # end of block
    bits += '1' * (-len(bits) % 8)
    dados = bytearray()
    for i in range(0, len(bits), 8):
        b = int(bits[i:i + 8], 2)
        dados.append(b)
        if b == 0xFF:
            dados.append(0)
    return (b'\xFF\xD8' + segmento(0xDB, b'\x00' + b'\x01' * 64) +
            segmento(0xC0, struct.pack('>BHHB', 8, altura, largura, 1) + b'\x01\x11\x00') +
            segmento(0xC4, dht_dc) + segmento(0xC4, dht_ac) +
            segmento(0xDA, b'\x01\x01\x00\x00\x3F\x00') + bytes(dados) + b'\xFF\xD9')


SVG = (b'<?xml version="1.0" encoding="UTF-8"?>\n'
       b'<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30" viewBox="0 0 40 30">'
       b'<rect width="40" height="30" fill="#2a6"/><circle cx="20" cy="15" r="10" fill="#fff"/></svg>\n')

def wmf(largura, altura):
    """A placeable Windows metafile: a green rectangle with a white ellipse in it, as a formula editor's
    preview is drawn (in logical units of 1/1440 inch)."""
    registros = b''

    def registro(funcao, *parametros):
        return struct.pack('<IH', 3 + len(parametros), funcao) + struct.pack('<%dh' % len(parametros), *parametros)

    x, y = largura * 15, altura * 15  # pixels at 96 dpi to twips
    registros += registro(0x020B, 0, 0)  # SetWindowOrg
    registros += registro(0x020C, y, x)  # SetWindowExt
    registros += struct.pack('<IHHIH', 7, 0x02FC, 0, 0x0066AA22, 0)  # CreateBrushIndirect, solid green
    registros += registro(0x012D, 0)  # SelectObject
    registros += registro(0x041B, y, x, 0, 0)  # Rectangle
    registros += struct.pack('<IHHIH', 7, 0x02FC, 0, 0x00FFFFFF, 0)  # a white brush
    registros += registro(0x012D, 1)
    registros += registro(0x0418, y * 5 // 6, x * 3 // 4, y // 6, x // 4)  # Ellipse
    # The formula's letter, as the editors draw their glyphs: a font, then TextOut.
    fonte = struct.pack('<5h8B', -y // 2, 0, 0, 0, 400, 1, 0, 0, 0, 0, 0, 0, 0) + b'Times New Roman'.ljust(32, b'\0')
    registros += struct.pack('<IH', 3 + len(fonte) // 2, 0x02FB) + fonte
    registros += registro(0x012D, 2)
    registros += struct.pack('<IHH', 3 + 1 + 1 + 2, 0x0521, 1) + b'x\0' + struct.pack('<hh', y * 2 // 3, x // 2)
    registros += registro(0x0000)  # EOF
    cabeca = struct.pack('<HHHIHIH', 1, 9, 0x0300, (18 + len(registros)) // 2, 3, 3 + len(fonte) // 2, 0)
    colocavel = struct.pack('<IHhhhhHI', 0x9AC6CDD7, 0, 0, 0, x, y, 1440, 0)
    soma = 0
    for (palavra,) in struct.iter_unpack('<H', colocavel):
        soma ^= palavra
    return colocavel + struct.pack('<H', soma) + cabeca + registros


def emf(largura, altura):
    """An enhanced metafile of the same drawing (device units of one pixel)."""
    registros = [
        struct.pack('<III', 39, 24, 1) + struct.pack('<III', 0, 0x0066AA22, 0),  # CreateBrushIndirect
        struct.pack('<III', 37, 12, 1),  # SelectObject
        struct.pack('<II4i', 43, 24, 0, 0, largura, altura),  # Rectangle
        struct.pack('<III', 39, 24, 2) + struct.pack('<III', 0, 0x00FFFFFF, 0),
        struct.pack('<III', 37, 12, 2),
        struct.pack('<II4i', 42, 24, largura // 4, altura // 6, largura * 3 // 4, altura * 5 // 6),  # Ellipse
        struct.pack('<IIIII', 14, 20, 0, 16, 20),  # EOF
    ]
    corpo = b''.join(registros)
    total = 88 + len(corpo)
    cabeca = (struct.pack('<II', 1, 88) + struct.pack('<4i', 0, 0, largura, altura) +
              struct.pack('<4i', 0, 0, largura * 2646 // 100, altura * 2646 // 100) +  # 0.01 mm at 96 dpi
              struct.pack('<IIIIHHIII', 0x464D4520, 0x10000, total, len(registros) + 1, 3, 0, 0, 0, 0) +
              struct.pack('<2i', 1024, 768) + struct.pack('<2i', 271, 203))
    return cabeca + corpo


if __name__ == '__main__':
    pasta = sys.argv[1]
    os.makedirs(pasta, exist_ok=True)
    for nome, dados in (('triangulo.png', png(24, 16, (0x22, 0x44, 0xCC))), ('grafico.jpg', jpeg(16, 16, 200)),
                        ('listras.gif', gif(20, 10)), ('selo.svg', SVG), ('formula.wmf', wmf(48, 24)),
                        ('formula.emf', emf(48, 24))):
        with open(os.path.join(pasta, nome), 'wb') as f:
            f.write(dados)
