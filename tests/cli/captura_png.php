<?php
// What a screenshot shows, read from its PNG: "LARGURAxALTURA cores=N pixels=M" where N is the number of
// distinct colours and M the number of pixels within 8 of the colour R,G,B given (the test's picture).
//   php captura_png.php CAPTURA.png R G B
[$arquivo, $r, $g, $b] = [$argv[1], (int)$argv[2], (int)$argv[3], (int)$argv[4]];
$png = file_get_contents($arquivo);
if ($png === false || substr($png, 0, 8) !== "\x89PNG\r\n\x1A\n") {
    echo "not a PNG\n";
    exit(1);
}
$dados = '';
for ($p = 8; $p < strlen($png);) {
    ['n' => $n] = unpack('Nn', substr($png, $p, 4));
    $tipo = substr($png, $p + 4, 4);
    $conteudo = substr($png, $p + 8, $n);
    if ($tipo === 'IHDR') {
        ['w' => $largura, 'h' => $altura, 'd' => $bits, 'c' => $cor] = unpack('Nw/Nh/Cd/Cc', $conteudo);
    } else if ($tipo === 'IDAT') {
        $dados .= $conteudo;
    }
    $p += 12 + $n;
}
$bpp = ['2' => 3, '6' => 4][$cor] ?? 0;
if ($bits !== 8 || $bpp === 0) {
    echo "unexpected PNG format (bit depth $bits, colour type $cor)\n";
    exit(1);
}
$bruto = gzuncompress($dados);
$linha = $largura * $bpp;
$anterior = array_fill(0, $linha, 0);
$cores = [];
$pixels = 0;
for ($y = 0, $o = 0; $y < $altura; $y++) {
    $filtro = ord($bruto[$o++]);
    $atual = array_values(unpack('C*', substr($bruto, $o, $linha)));
    $o += $linha;
    for ($i = 0; $i < $linha; $i++) {
        $a = $i >= $bpp ? $atual[$i - $bpp] : 0;
        $c = $i >= $bpp ? $anterior[$i - $bpp] : 0;
        $u = $anterior[$i];
        switch ($filtro) {
            case 1: $atual[$i] = ($atual[$i] + $a) & 255; break;
            case 2: $atual[$i] = ($atual[$i] + $u) & 255; break;
            case 3: $atual[$i] = ($atual[$i] + intdiv($a + $u, 2)) & 255; break;
            case 4:
                $pa = abs($u - $c); $pb = abs($a - $c); $pc = abs($a + $u - 2 * $c);
                $pred = ($pa <= $pb && $pa <= $pc) ? $a : ($pb <= $pc ? $u : $c);
                $atual[$i] = ($atual[$i] + $pred) & 255;
                break;
        }
    }
    for ($i = 0; $i < $linha; $i += $bpp) {
        $cores[($atual[$i] << 16) | ($atual[$i + 1] << 8) | $atual[$i + 2]] = true;
        if (abs($atual[$i] - $r) <= 8 && abs($atual[$i + 1] - $g) <= 8 && abs($atual[$i + 2] - $b) <= 8) {
            $pixels++;
        }
    }
    $anterior = $atual;
}
printf("%dx%d cores=%d pixels=%d\n", $largura, $altura, count($cores), $pixels);
