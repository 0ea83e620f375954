#!/usr/bin/env bash
# Builds the .deb, unpacks it into a scratch root and uses the installed files: the CLI's help, an
# import of an installed example bank (it must give the installed quiz), the launcher and the
# AppStream file validated. Usage: pacote.sh BUILD_DIR
set -euo pipefail
build="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cd "$build"
cpack -G DEB -B "$tmp/pacote" > "$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; exit 1; }
deb="$(ls "$tmp"/pacote/quizarno_*.deb)"
echo "package: $(basename "$deb")"
dpkg-deb -I "$deb" | grep -E '^ (Package|Version|Depends):'
# The readers of .docx and .odt banks need these at run time; dpkg-shlibdeps finds them from the binaries.
for lib in libzip4 libxml2; do
  dpkg-deb -f "$deb" Depends | grep -q "\b$lib\b" || { echo "missing dependency: $lib"; exit 1; }
done
dpkg-deb -x "$deb" "$tmp/raiz"
r="$tmp/raiz/usr"
for f in bin/quizarno-cli share/applications/quizarno.desktop share/metainfo/io.github.quizarno.quizarno.metainfo.xml \
         share/icons/hicolor/scalable/apps/quizarno.svg share/icons/hicolor/64x64/apps/quizarno.png \
         share/icons/hicolor/256x256/apps/quizarno.png share/man/man1/quizarno-cli.1.gz \
         share/doc/quizarno/exemplos/padrao/banco-utf8.txt; do
  [ -e "$r/$f" ] || { echo "missing in package: $f"; exit 1; }
done
if [ -d "$build/src/gui" ]; then [ -x "$r/bin/quizarno" ] || { echo "missing in package: bin/quizarno"; exit 1; }; fi
# Through a file: under pipefail, "| head -1" fails whenever the help outgrows one pipe write.
"$r/bin/quizarno-cli" --help > "$tmp/ajuda.txt"
head -1 "$tmp/ajuda.txt"
ex="$r/share/doc/quizarno/exemplos"
for caso in "padrao/banco-utf8.txt|Direito Administrativo" "padrao/banco.rtf|Direito Administrativo" \
            "padrao/banco.docx|Direito Administrativo" "padrao/banco.odt|Direito Administrativo" \
            "html/banco.html|Direito Constitucional" "texto/banco.txt|Direito Administrativo" \
            "texto/banco.docx|Direito Administrativo" "texto/banco.odt|Direito Administrativo"; do
  banco="${caso%%|*}"; disciplina="${caso##*|}"; t="${banco%%/*}"
  "$r/bin/quizarno-cli" importar --tipo "$t" --disciplina "$disciplina" "$ex/$banco" 2>/dev/null | cmp - "$ex/$t/quiz.xml"
  echo "installed example $banco: same quiz"
done
desktop-file-validate "$r/share/applications/quizarno.desktop" && echo "desktop-file-validate: ok"
# The page, when the build made it: installed whole, and its menu entry opens that very file.
if [ -f "$build/quizarno.html" ]; then
  cmp "$build/quizarno.html" "$r/share/quizarno/quizarno.html"
  desktop-file-validate "$r/share/applications/quizarno-navegador.desktop"
  grep -qx 'Exec=xdg-open /usr/share/quizarno/quizarno.html' "$r/share/applications/quizarno-navegador.desktop"
  echo "installed page: quizarno.html and its menu entry"
fi
appstreamcli validate --no-net "$r/share/metainfo/io.github.quizarno.quizarno.metainfo.xml"
