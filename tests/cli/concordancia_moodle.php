<?php
// Compares the verdicts of `quizarno-cli verificar` with those of the shared Moodle import checker, on
// every quiz given: the same exit status, the same questions, each passing or failing alike.
//
//   php concordancia_moodle.php CHECKER CLI QUIZ.xml...
//
// The checker is loaded once (its check() function, the very code its command line runs) so that a
// thousand quizzes take seconds. Prints one line per disagreement and a last line "N quizzes, M agree";
// exit 0 when all agree.

[$checker, $cli] = [$argv[1] ?? '', $argv[2] ?? ''];
$quizzes = array_slice($argv, 3);
if (!is_file($checker) || !is_executable($cli) || !$quizzes) {
    fwrite(STDERR, "usage: php concordancia_moodle.php CHECKER CLI QUIZ.xml...\n");
    exit(2);
}
require $checker;
error_reporting(E_ALL & ~E_WARNING & ~E_NOTICE);   // the checker's own PHP warnings are not verdicts

$agree = 0;
foreach ($quizzes as $path) {
    // The checker's verdict, as its main() computes its exit status.
    [$file, $rows] = check($path, file_get_contents($path));
    $accepted = !array_filter($file, fn($l) => !str_starts_with($l, 'WARNING'));
    $passes = array_map(fn($r) => $r['status'] === 'OK', $rows);
    $exit = ($accepted && !in_array(false, $passes, true) && $rows) ? 0 : 1;

    // Ours.
    $cmd = escapeshellarg($cli) . ' verificar --json ' . escapeshellarg($path);
    $out = [];
    exec($cmd . ' 2>/dev/null', $out, $rc);
    $json = json_decode(implode("\n", $out), true);
    $why = [];
    if (!is_array($json)) {
        $why[] = 'no JSON from quizarno-cli (exit ' . $rc . ')';
    } else {
        if ($rc !== $exit) {
            $why[] = "exit $rc, checker $exit";
        }
        $ours = array_map(fn($q) => $q['importada'], $json['questoes']);
        if (count($ours) !== count($passes)) {
            $why[] = count($ours) . ' questions, checker ' . count($passes);
        } else {
            foreach ($passes as $i => $p) {
                if ($ours[$i] !== $p) {
                    $why[] = 'question ' . ($i + 1) . ($ours[$i] ? ' imported' : ' not imported') . ', checker: '
                        . $rows[$i]['status'];
                }
            }
        }
    }
    if ($why) {
        echo "DISAGREE $path: ", implode('; ', $why), "\n";
        foreach ($file as $l) {
            echo "    checker: $l\n";
        }
    } else {
        $agree++;
    }
}
$n = count($quizzes);
echo "$n quizzes, $agree agree\n";
exit($agree === $n ? 0 : 1);
