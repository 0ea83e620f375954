#!/usr/bin/env python3
"""Writes the small pictures the document fixtures embed: PNG, JPEG, GIF and SVG made here, byte for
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

if __name__ == '__main__':
    pasta = sys.argv[1]
    os.makedirs(pasta, exist_ok=True)
    for nome, dados in (('triangulo.png', png(24, 16, (0x22, 0x44, 0xCC))), ('grafico.jpg', jpeg(16, 16, 200)),
                        ('listras.gif', gif(20, 10)), ('selo.svg', SVG)):
        with open(os.path.join(pasta, nome), 'wb') as f:
            f.write(dados)
