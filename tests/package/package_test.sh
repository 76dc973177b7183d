#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# package_test.sh STEP STATE_DIR [VERSION]: one step of the package checks.
#   build      make the package with tools/package; its path goes to STATE_DIR/deb
#   lintian    lintian --fail-on error,warning on it (skipped without lintian)
#   hardening  hardening-check on every program in it, no .comment section,
#              and measure-cli linked dynamically (skipped without
#              hardening-check)
#   contents   both manual pages of every program, the user manual in
#              Russian and in English, measure-cli's bash completion (run
#              in bash), the copyright file and a change log whose newest
#              entry is VERSION
# Exit status 77 is a skip.
set -euo pipefail
step=$1
state=$2
version=${3:-}
root=$(cd "$(dirname "$0")/../.." && pwd)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

deb_path() {
  [ -s "$state/deb" ] || fail "no package: the step 'build' did not run or failed"
  cat "$state/deb"
}

# The package unpacked once per check into a fresh folder.
unpack() {
  local deb=$1 dir=$state/$step-root
  rm -rf "$dir"
  dpkg-deb -x "$deb" "$dir"
  echo "$dir"
}

case "$step" in
  build)
    mkdir -p "$state"
    rm -f "$state/deb"
    deb=$("$root/tools/package" | tail -n 1)
    [ -f "$deb" ] || fail "tools/package named no package file: '$deb'"
    echo "$deb" >"$state/deb"
    echo "package: $deb"
    ;;

  lintian)
    command -v lintian >/dev/null || { echo "lintian is not installed"; exit 77; }
    deb=$(deb_path)
    # Infos are shown for the record; errors and warnings fail.
    lintian --display-info --fail-on error,warning "$deb"
    echo "lintian: no errors or warnings"
    ;;

  hardening)
    command -v hardening-check >/dev/null || { echo "hardening-check is not installed"; exit 77; }
    dir=$(unpack "$(deb_path)")
    programs=()
    while IFS= read -r -d '' f; do
      if [ "$(head -c 4 "$f" | od -An -c | tr -d ' ')" = '177ELF' ]; then programs+=("$f"); fi
    done < <(find "$dir/usr/bin" "$dir/usr/libexec" -type f -print0 2>/dev/null)
    [ ${#programs[@]} -ge 4 ] || fail "expected at least the four programs, found ${#programs[@]}"
    # Debian 12's C start files carry no IBT/SHSTK marks, so no program
    # linked on it passes the control-flow check (its own units and ls fail
    # it too). Every other check must pass on every program, fortification
    # aside: a program whose every memcpy has a size the compiler cannot
    # bound keeps the plain calls although it was built fortified, and the
    # check then fails on it (the false alarm its manual describes).
    hardening-check --nocfprotection --nofortify "${programs[@]}"
    fortified=0
    for p in "${programs[@]}"; do
      if hardening-check --quiet --nocfprotection "$p" >/dev/null; then
        fortified=$((fortified + 1))
      else
        echo "note: no fortified call to be seen in $(basename "$p")"
      fi
    done
    [ "$fortified" -gt 0 ] || fail "no program shows a fortified libc call"
    # So the fortification is shown where it is decided: every compilation
    # of the package's build is optimised and fortified.
    commands=$root/build/package/compile_commands.json
    [ -f "$commands" ] || fail "no $commands"
    total=$(grep -c '"command":' "$commands")
    hardened=$(grep '"command":' "$commands" | grep -- '-D_FORTIFY_SOURCE=2' | grep -- '-fstack-protector-strong' |
      grep -cE -- ' -O[123s] ')
    [ "$total" -gt 0 ] && [ "$hardened" -eq "$total" ] ||
      fail "only $hardened of the $total compilations of the package are optimised and fortified"
    # The compilers' version notes go, as from Debian's own programs.
    for p in "${programs[@]}"; do
      ! readelf -S "$p" | grep -q ' \.comment ' || fail "$(basename "$p") keeps its .comment section"
    done
    cli=$dir/usr/bin/measure-cli
    readelf -l "$cli" | grep -q 'Requesting program interpreter' ||
      fail "measure-cli is linked statically"
    readelf -d "$cli" | grep -q '(NEEDED)' || fail "measure-cli needs no shared library"
    echo "hardening: ${#programs[@]} programs pass, $fortified with fortified calls seen, all $total compilations fortified; measure-cli is linked dynamically"
    ;;

  contents)
    deb=$(deb_path)
    dir=$(unpack "$deb")
    problems=()
    # Section 1 for the programs on PATH, 8 for those the system starts.
    for exe in "$dir"/usr/bin/* "$dir"/usr/libexec/*; do
      name=$(basename "$exe")
      case "$exe" in */usr/bin/*) section=1 ;; *) section=8 ;; esac
      for man in usr/share/man/man$section usr/share/man/ru/man$section; do
        page=$dir/$man/$name.$section.gz
        if [ ! -f "$page" ]; then
          problems+=("no manual page $man/$name.$section.gz")
        elif ! gzip -t "$page"; then
          problems+=("$man/$name.$section.gz is not gzip")
        fi
      done
    done
    # The user manual in both languages, where the converter looks for it.
    for manual in usr/share/measure/manual/manual512.htm usr/share/measure/manual/en/manual512.htm; do
      [ -s "$dir/$manual" ] || problems+=("no user manual $manual")
    done
    # measure-cli's bash completion, run in bash with the packaged program.
    completion=$dir/usr/share/bash-completion/completions/measure-cli
    if [ ! -f "$completion" ]; then
      problems+=("no bash completion usr/share/bash-completion/completions/measure-cli")
    else
      got=$(PATH="$dir/usr/bin:$PATH" bash --norc --noprofile -c '
        source "$1" || exit 1
        COMP_WORDS=(measure-cli --vers); COMP_CWORD=1; _measure_cli; printf "%s\n" "${COMPREPLY[@]}"
        COMP_WORDS=(measure-cli 1 "верста р"); COMP_CWORD=2; _measure_cli; printf "%s\n" "${COMPREPLY[@]}"
      ' bash "$completion" 2>&1)
      [ "$got" = $'--version\nверста\\ русск.' ] ||
        problems+=("the packaged bash completion completes --vers and 'верста р' to: $got")
    fi
    doc=$dir/usr/share/doc/$(dpkg-deb -f "$deb" Package)
    [ "$(head -n 1 "$doc/copyright" 2>/dev/null)" = \
      "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
      problems+=("copyright is missing or not in the machine-readable format")
    if [ -f "$doc/changelog.gz" ]; then
      gzip -dc "$doc/changelog.gz" >"$state/changelog"
      newest=$(dpkg-parsechangelog -l "$state/changelog" -S Version)
      packaged=$(dpkg-deb -f "$deb" Version)
      [ "$newest" = "$packaged" ] || problems+=("the change log's newest entry is $newest, the package is $packaged")
      [ -z "$version" ] || [ "$newest" = "$version" ] ||
        problems+=("the change log's newest entry is $newest, the project is $version")
    else
      problems+=("no changelog.gz")
    fi
    if [ ${#problems[@]} -gt 0 ]; then
      printf '  %s\n' "${problems[@]}" >&2
      fail "the package is incomplete"
    fi
    echo "contents: manual pages, user manuals, bash completion, copyright and change log present"
    ;;

  *)
    echo "usage: package_test.sh build|lintian|hardening|contents STATE_DIR [VERSION]" >&2
    exit 2
    ;;
esac
