#!/usr/bin/env bash
# Runs the README's test command, `bash scripts/testar.sh`, as root in a pristine Debian 12 root, on a
# clone of this checkout's HEAD: only committed files count, and every package the build and the tests
# use must come from scripts/dependencias.sh, so a missing install step shows here before it lands.
#
# The root is mmdebstrap's "minbase" (essential packages and apt, what Debian's container image holds),
# made in a scratch folder under /var/tmp and removed at the end (QUIZARNO_MANTER_RAIZ=1 keeps it).
# Packages come from this machine's Debian mirror, through its apt proxy if it has one. Downloaded
# .debs are kept in QUIZARNO_CACHE_DEBS (default /var/cache/quizarno-maquina-limpa; empty: no cache)
# for the next run; apt checks each one against the mirror's index, so the cache only saves time.
#
# Usage (as root): maquina-limpa.sh [COMMAND]   COMMAND runs in the clone instead of
#   "bash scripts/testar.sh".
# QUIZARNO_FUZZ_SEGUNDOS goes on to the command inside the root (testar.sh: seconds per fuzz target).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=scripts/fases.sh
. "$raiz/scripts/fases.sh"
comando="${*:-bash scripts/testar.sh}"

if [ "$(id -u)" -ne 0 ]; then
  echo "maquina-limpa.sh monta uma raiz Debian e entra nela com chroot: rode como root." >&2
  exit 1
fi
bash "$raiz/scripts/dependencias.sh" --pacotes mmdebstrap git

trabalho="$(mktemp -d /var/tmp/quizarno-maquina-limpa.XXXXXX)"
sistema="$trabalho/raiz"
export QUIZARNO_FASES="$trabalho/fases.txt"
limpar() {
  fase_fim
  if [ "${QUIZARNO_MANTER_RAIZ:-0}" = 1 ]; then
    echo "raiz mantida em $sistema"
  else
    # The mounts live in namespaces that are gone by now; --one-file-system stays off any left over.
    rm -rf --one-file-system "$trabalho"
  fi
}
trap limpar EXIT

cache="${QUIZARNO_CACHE_DEBS-/var/cache/quizarno-maquina-limpa}"
if [ -n "$cache" ]; then
  mkdir -p "$cache/partial"
  # apt in a second run at the same time would find the cache locked and stop: that run goes without.
  exec 9> "$cache/.em-uso"
  flock -n 9 || { echo "o cache de .deb está em uso por outra execução: esta baixa tudo"; cache=""; }
fi

# This machine's Debian 12 sources (main archive, updates, security), not third-party ones; with none
# found, mmdebstrap's default mirror and its updates and security archives.
fontes=()
while read -r uri suite componentes; do
  fontes+=("deb $uri $suite $componentes")
done < <(apt-get indextargets --no-release-info --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' \
  | awk '$2 ~ /^bookworm(-updates|-security)?$/ { c[$1 " " $2] = c[$1 " " $2] " " $3 } END { for (k in c) print k c[k] }' | sort)
# The proxy and the release-date checks of this machine's apt, for mmdebstrap and the root's own apt.
opcoes_apt=()
while IFS= read -r opcao; do
  opcoes_apt+=("--aptopt=$opcao")
done < <(apt-config dump | grep -E '^Acquire::((https?|ftp)::Proxy|Check-Valid-Until|Check-Date)[ :]' || true)
ganchos=()
if [ -n "$cache" ]; then
  c="$(printf '%q' "$cache")"
  ganchos+=(--skip=essential/unlink
            --setup-hook="mkdir -p \"\$1/var/cache/apt/archives\" && find $c -maxdepth 1 -name '*.deb' -exec cp -t \"\$1/var/cache/apt/archives/\" {} +"
            --customize-hook="find \"\$1/var/cache/apt/archives\" -maxdepth 1 -name '*.deb' -exec cp -n -t $c {} +")
fi

fase "criando a raiz Debian 12 (mmdebstrap minbase, em $sistema)"
# In a mount namespace of its own, so that no mount of mmdebstrap's outlives it.
# dpkg skips its fsync calls while the root is made (a scratch root needs no crash safety); the root
# itself keeps dpkg's defaults, so the project's own package installation is timed as on a new machine.
unshare --mount --propagation private -- mmdebstrap --quiet --variant=minbase --mode=root --format=directory \
  --dpkgopt=force-unsafe-io --customize-hook='rm "$1/etc/dpkg/dpkg.cfg.d/99mmdebstrap"' \
  "${opcoes_apt[@]}" "${ganchos[@]}" bookworm "$sistema" "${fontes[@]}"
fase "copiando o checkout (git clone do HEAD $(git -C "$raiz" rev-parse --short HEAD))"
if [ -n "$(git -C "$raiz" status --porcelain --untracked-files=no)" ]; then
  echo "aviso: mudanças não registradas (commit) ficam de fora"
fi
git clone -q --no-checkout "$raiz" "$sistema/root/quizarno"
git -C "$sistema/root/quizarno" checkout -q --detach "$(git -C "$raiz" rev-parse HEAD)"
# CI keeps the project's shared tools beside the checkout: there the tests compare the copy of the Moodle
# import check in tests/moodle/ with the shared one.
if [ -d "$raiz/../shared/tools" ]; then
  mkdir -p "$sistema/root/shared" && cp -r "$raiz/../shared/tools" "$sistema/root/shared/"
fi
cp -L /etc/resolv.conf "$sistema/etc/resolv.conf"
# The certificate authorities this machine adds to Debian's (a proxy that inspects TLS signs with one):
# the root trusts them as this machine does, both in its system store (ca-certificates takes them in when
# a package installs it) and in Node.js, whose npm fetches the page tests' packages.
ac_locais=""
if compgen -G '/usr/local/share/ca-certificates/*.crt' > /dev/null; then
  mkdir -p "$sistema/usr/local/share/ca-certificates" "$sistema/etc/ssl"
  cp /usr/local/share/ca-certificates/*.crt "$sistema/usr/local/share/ca-certificates/"
  cat /usr/local/share/ca-certificates/*.crt > "$sistema/etc/ssl/ac-desta-maquina.pem"
  ac_locais=/etc/ssl/ac-desta-maquina.pem
fi
fase_fim

echo "== na raiz limpa, como root: $comando"
set +e
# A mount and process namespace of its own: /proc, /dev and /sys for the tests, the .deb cache as apt's,
# and every mount and process gone when the command ends.
unshare --mount --pid --fork --propagation private -- bash -c '
  set -e
  s="$1"; cache="$2"; comando="$3"; segundos="$4"; ac="$5"
  mount -t proc proc "$s/proc"
  mount --rbind /dev "$s/dev"
  mount -t sysfs sysfs "$s/sys" 2>/dev/null || true
  [ -z "$cache" ] || mount --bind "$cache" "$s/var/cache/apt/archives"
  ambiente=(env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
            QUIZARNO_FASES=/root/fases.txt ${segundos:+QUIZARNO_FUZZ_SEGUNDOS=$segundos}
            ${ac:+NODE_EXTRA_CA_CERTS=$ac})
  set +e
  chroot "$s" "${ambiente[@]}" bash -c "cd /root/quizarno && $comando"
  rc=$?
  # Packages the mirror no longer has leave the cache.
  [ -z "$cache" ] || chroot "$s" "${ambiente[@]}" apt-get -qq autoclean >/dev/null 2>&1
  exit $rc
' _ "$sistema" "$cache" "$comando" "${QUIZARNO_FUZZ_SEGUNDOS:-}" "$ac_locais"
rc=$?
set -e
# A test that tolerates a missing program still says so in its output: that is a missing package too.
if grep -H -m3 -E ': line [0-9]+: [^ ]+: command not found$|^sh: [0-9]+: [^ ]+: not found$' "$sistema"/root/quizarno/build*/Testing/Temporary/LastTest*.log 2>/dev/null; then
  echo "falta um programa na raiz limpa: acrescente o pacote dele a scripts/dependencias.sh"
  [ $rc -ne 0 ] || rc=1
fi
[ -f "$sistema/root/fases.txt" ] && cat "$sistema/root/fases.txt" >> "$QUIZARNO_FASES"

echo "== fases na raiz limpa"
cat "$QUIZARNO_FASES"
printf -- '-- total: %dm%02ds\n' $((SECONDS / 60)) $((SECONDS % 60))
if [ $rc -eq 0 ]; then echo "maquina-limpa: ok"; else echo "maquina-limpa: FALHOU ($comando: saída $rc)"; fi
exit $rc
