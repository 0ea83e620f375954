#!/usr/bin/env bash
# Draws the PNG icons from quizarno.svg (needs rsvg-convert, Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
for t in 64 256; do rsvg-convert -w "$t" -h "$t" quizarno.svg -o "quizarno-$t.png"; done
