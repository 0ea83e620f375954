#!/usr/bin/env bash
# Builds, for WebAssembly (Debian's emscripten), every C library the core links, from Debian's own
# source packages: the page then runs the very code the command line runs. Each library is pinned to
# the source version of the Debian package the native build links (its -dev package must be
# installed), fetched with `apt-get source` through a private sources list (the system's apt is left
# alone), built once and cached in DEST. A library is built again only when its version, its flags,
# the way it is built or a library listed before it change.
#
# Usage: bibliotecas-wasm.sh DEST      (DEST/prefixo receives include/ and lib/)
#
# Another library: add a line to `bibliotecas` (Debian source package, the -dev package whose version
# pins it) and a function construir_NOME that builds it from $fonte into $prefixo with emcmake or
# emconfigure; the core's CMakeLists then finds it in the prefix like the others.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
dest="$(mkdir -p "$1" && cd "$1" && pwd)"
prefixo="$dest/prefixo"
mkdir -p "$prefixo"

# Source package, the -dev package the native build uses (its version is the pin).
bibliotecas=(
  "zlib zlib1g-dev"
  "libzip libzip-dev"
  "libxml2 libxml2-dev"
)

# Flags of every library, part of the cache's key. Exceptions need no flag: C code never throws.
export CFLAGS="-O2"
# Debian's emscripten runs its JavaScript tools with the Node.js found on PATH; another Node.js than
# Debian's does not look into Debian's module folder by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

for programa in emcmake emconfigure emmake make cmake dpkg-source; do
  command -v "$programa" >/dev/null || {
    echo "bibliotecas-wasm: falta $programa (pacotes emscripten, make, cmake, dpkg-dev)" >&2
    exit 1
  }
done

# A private apt: deb-src lines for this machine's Debian 12 archives, its own lists and cache. The main
# archive comes first: the security archive's index may list a version whose files only the main one has.
apt_dir="$dest/apt"
apt_opcoes=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
            -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
            -o APT::Sandbox::User=root -q)
apt_pronto=0
preparar_apt() {
  [ "$apt_pronto" = 1 ] && return 0
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  apt-get indextargets --no-release-info --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' \
    | awk '$2 ~ /^bookworm(-updates|-security)?$/ { print "deb-src " $0 }' | sort -u -k3,3 -k2,2 \
    > "$apt_dir/sources.list"
  if [ ! -s "$apt_dir/sources.list" ]; then
    printf 'deb-src http://deb.debian.org/debian %s main\n' bookworm bookworm-updates > "$apt_dir/sources.list"
    echo "deb-src http://deb.debian.org/debian-security bookworm-security main" >> "$apt_dir/sources.list"
  fi
  apt-get "${apt_opcoes[@]}" update > "$apt_dir/update.log" 2>&1 || { cat "$apt_dir/update.log" >&2; exit 1; }
  apt_pronto=1
}

# Unpacks source package $1 at version $2 into $dest/fontes and prints its folder. A mirror may keep an
# update's binary packages without its sources (the security archive's, on some mirrors): then the
# newest older version the mirror does serve, with a warning naming both (an update of a library
# mends it for the native build; the page waits for the mirror).
baixar_fonte() {
  local pacote="$1" versao="$2" pasta="$dest/fontes/$1_$2"
  if [ ! -f "$pasta/.pronta" ]; then
    preparar_apt
    rm -rf "$pasta" "$pasta.tmp"
    local candidatas=("$versao") v obtida=""
    while read -r v; do
      [ "$v" != "$versao" ] && dpkg --compare-versions "$v" lt "$versao" && candidatas+=("$v")
    done < <(apt-cache "${apt_opcoes[@]}" showsrc "$pacote" 2>/dev/null | sed -n 's/^Version: //p' | sort -u |
      sort -r -V)
    for v in "${candidatas[@]}"; do
      rm -rf "$pasta.tmp" && mkdir -p "$pasta.tmp"
      if (cd "$pasta.tmp" && apt-get "${apt_opcoes[@]}" source "$pacote=$v" > apt-source.log 2>&1); then
        obtida="$v"
        break
      fi
      [ "$v" != "$versao" ] || cp "$pasta.tmp/apt-source.log" "$dest/fontes-$pacote-falha.log"
    done
    if [ -z "$obtida" ]; then
      cat "$dest/fontes-$pacote-falha.log" >&2
      exit 1
    fi
    local arvore
    arvore="$(find "$pasta.tmp" -mindepth 1 -maxdepth 1 -type d | head -1)"
    mv "$arvore" "$pasta"
    rm -rf "$pasta.tmp"
    echo "$obtida" > "$pasta/.versao"
    touch "$pasta/.pronta"
  fi
  if [ "$(cat "$pasta/.versao" 2>/dev/null || echo "$versao")" != "$versao" ]; then
    echo "bibliotecas-wasm: aviso: o espelho não tem as fontes de $pacote $versao; a página usa $(cat "$pasta/.versao")" >&2
  fi
  echo "$pasta"
}

cmake_wasm() {
  emcmake cmake -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefixo" \
    -DCMAKE_C_FLAGS_RELEASE="$CFLAGS" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_FIND_ROOT_PATH="$prefixo" "$@" > configurar.log 2>&1 ||
    { cat configurar.log >&2; exit 1; }
  cmake --build . > compilar.log 2>&1 || { tail -50 compilar.log >&2; exit 1; }
  cmake --install . > instalar.log 2>&1 || { cat instalar.log >&2; exit 1; }
}

construir_zlib() {
  # zlib's own configure (its CMake file wants the Windows resources the Debian source leaves out),
  # in a copy of the source: it builds where it stands.
  cp -r "$fonte/." .
  emconfigure ./configure --static --prefix="$prefixo" > configurar.log 2>&1 || { cat configurar.log >&2; exit 1; }
  emmake make -j"$(nproc)" libz.a > compilar.log 2>&1 || { tail -50 compilar.log >&2; exit 1; }
  emmake make install > instalar.log 2>&1 || { cat instalar.log >&2; exit 1; }
}

construir_libzip() {
  # Only deflate and stored entries: the packages of a word processor use nothing else, and a zip
  # encrypted or compressed otherwise is refused before its bytes are read.
  # libzip's type checks compile test programs the emscripten toolchain cannot size; give the answers.
  cmake_wasm -S "$fonte" \
    -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF \
    -DENABLE_WINDOWS_CRYPTO=OFF -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF \
    -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF \
    -DSIZEOF_OFF_T=8 -DSIZEOF_SIZE_T=4
}

construir_libxml2() {
  # As Debian builds it, less what a page has no use for (Python, programs, HTTP, FTP, compressed
  # files); iconv is musl's, as glibc's is the native build's. Threads stay on: single-threaded wasm
  # has the pthread calls as no-ops.
  cmake_wasm -S "$fonte" -DLIBXML2_WITH_PYTHON=OFF -DLIBXML2_WITH_PROGRAMS=OFF -DLIBXML2_WITH_TESTS=OFF \
    -DLIBXML2_WITH_HTTP=OFF -DLIBXML2_WITH_FTP=OFF -DLIBXML2_WITH_LZMA=OFF -DLIBXML2_WITH_ZLIB=OFF \
    -DLIBXML2_WITH_ICU=OFF -DLIBXML2_WITH_ICONV=ON -DLIBXML2_WITH_MODULES=OFF -DLIBXML2_WITH_THREADS=ON
}

# Read whole: `head` closing the pipe early makes emcc fail on a broken pipe, now and then.
versao_emcc="$(emcc --version | sed -n 1p)"
for linha in "${bibliotecas[@]}"; do
  read -r nome dev <<< "$linha"
  versao="$(dpkg-query -W -f='${source:Version}' "$dev" 2>/dev/null || true)"
  if [ -z "$versao" ]; then
    echo "bibliotecas-wasm: $dev não está instalado; a versão dele é a que a página usa (scripts/dependencias.sh)" >&2
    exit 1
  fi
  selo="$prefixo/.$nome.selo"
  receita="$(declare -f cmake_wasm "construir_$nome" | sha256sum | cut -c1-16)"
  chave="$nome $versao $CFLAGS $receita $versao_emcc ${anteriores:-}"
  anteriores="$(printf '%s' "$chave" | sha256sum | cut -c1-16)"
  if [ -f "$selo" ] && [ "$(cat "$selo")" = "$chave" ]; then
    continue
  fi
  echo "bibliotecas-wasm: $nome $versao"
  fonte="$(baixar_fonte "$nome" "$versao")"
  obra="$dest/obra/$nome"
  rm -rf "$obra" && mkdir -p "$obra"
  (cd "$obra" && "construir_$nome")
  echo "$chave" > "$selo"
done
