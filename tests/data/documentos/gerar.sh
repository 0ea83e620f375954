#!/usr/bin/env bash
# Makes the document fixtures again: the pictures (figuras.py), the flat-ODF sources from the example
# banks (fontes.py), their .docx, .odt and .rtf as LibreOffice saves them, and the hand-written OOXML
# packages (ooxml/NOME/ zipped into NOME.docx) for what LibreOffice does not write. The results are
# committed, so the tests never need LibreOffice. Needs python3 and soffice (Debian:
# libreoffice-writer-nogui). Then it copies the example banks' documents into exemplos/.
set -euo pipefail
aqui="$(cd "$(dirname "$0")" && pwd)"
raiz="$(cd "$aqui/../../.." && pwd)"
perfil="$(mktemp -d)"
trap 'rm -rf "$perfil"' EXIT

python3 "$aqui/figuras.py" "$aqui/figuras"
python3 "$aqui/fontes.py" "$raiz/exemplos" "$aqui/figuras" "$aqui/fontes"

converte() {  # filter, extension, sources...
  local filtro="$1" ext="$2"
  shift 2
  soffice -env:UserInstallation="file://$perfil" --headless --convert-to "$ext:$filtro" --outdir "$aqui/$ext" "$@" >/dev/null 2>&1
}
mkdir -p "$aqui/docx" "$aqui/odt" "$aqui/rtf"
converte "MS Word 2007 XML" docx "$aqui"/fontes/*.fodt
converte "writer8" odt "$aqui"/fontes/*.fodt
converte "Rich Text Format" rtf "$aqui"/fontes/*.fodt

python3 "$aqui/empacotar.py" "$aqui/ooxml" "$aqui/docx"

for layout in padrao texto; do
  cp "$aqui/docx/$layout-numerado.docx" "$raiz/exemplos/$layout/banco.docx"
  cp "$aqui/odt/$layout-numerado.odt" "$raiz/exemplos/$layout/banco.odt"
done
