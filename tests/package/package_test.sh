#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# package_test.sh STEP STATE_DIR [VERSION]: one step of the package checks,
# on the packages tools/package makes with dpkg-buildpackage.
#   build       make them with tools/package; the .changes path goes to STATE_DIR/changes
#   lintian     lintian --fail-on error,warning on the .changes (skipped without lintian)
#   hardening   hardening-check on every program, no .comment section, measure-cli
#               linked dynamically, every compilation with Debian's flags
#   contents    each program with both its manual pages in the package that holds
#               it, the user manual in Russian and English, measure-cli's bash
#               completion (run in bash), copyright and a
#               change log whose newest entry is VERSION in each, fixed modes
#   paths       strings -a of every installed program names no folder of the build
#   depends     every library a program links (objdump -p) and every Qt plugin it
#               loads (QT_DEBUG_PLUGINS) on X11 and, where weston is, on Wayland
#               comes from its package's Depends; its Russian Qt texts (strace) from
#               a Recommends; measure-cli depends on no Qt at all. Needs DISPLAY.
#   autopkgtest every test of debian/tests/control, run against the unpacked packages
#   upgrade     the single 5.1.2 package (a stand-in of its files) upgraded to the
#               split packages in a dpkg root of its own, then purged
# Exit status 77 is a skip.
set -euo pipefail
# Under pipefail a writer piped into grep -q (or head) fails the pipe when
# the reader has what it wants and is gone before the writer is done (on a
# loaded machine, now and then): output is searched from a here-string
# instead.
step=$1
state=$(realpath -m "$2")
version=${3:-}
root=$(cd "$(dirname "$0")/../.." && pwd)
here=$root/tests/package

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

changes_path() {
  [ -s "$state/changes" ] || fail "no packages: the step 'build' did not run or failed"
  cat "$state/changes"
}

# The binary packages of the .changes, debug symbols left out: PATH per line.
debs() {
  local changes dir
  changes=$(changes_path)
  dir=$(dirname "$changes")
  sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]\{32\} [0-9]* [^ ]* [^ ]* \([^ ]*\.deb\)$/\1/p' "$changes" |
    grep -v -- '-dbgsym_' | sed "s|^|$dir/|"
}

deb_of() {
  local d
  for d in $(debs); do
    [ "$(dpkg-deb -f "$d" Package)" = "$1" ] && { echo "$d"; return 0; }
  done
  fail "no package $1 in $(changes_path)"
}

# Every package unpacked into one fresh folder, as installed; prints it.
unpack_all() {
  local dir=$state/$step-root d
  rm -rf "$dir"
  mkdir -p "$dir"
  for d in $(debs); do dpkg-deb -x "$d" "$dir"; done
  echo "$dir"
}

# The programs of a package (ELF files under usr/bin and usr/libexec).
programs_of() {
  dpkg-deb -c "$1" | awk '{print $6}' | grep -E '^\./usr/(bin|libexec)/[^/]+$' | sed 's|^\./|/|'
}

# The package names of a control field (versions and alternatives' bars dropped).
field_names() {
  dpkg-deb -f "$1" "$2" | tr ',|' '\n\n' | sed 's/(.*//; s/:any//; s/[[:space:]]//g' | sed '/^$/d' | sort -u
}

# The package that holds a file of this system.
owner() {
  { dpkg -S "$1" 2>/dev/null || true; } | sed -n '1{s/:[a-z0-9]*: .*//; s/: .*//; p}'
}

case "$step" in
  build)
    mkdir -p "$state"
    rm -f "$state/changes"
    changes=$("$root/tools/package" | tail -n 1)
    [ -f "$changes" ] || fail "tools/package named no .changes file: '$changes'"
    echo "$changes" >"$state/changes"
    echo "packages: $changes"
    debs
    ;;

  lintian)
    command -v lintian >/dev/null || { echo "lintian is not installed"; exit 77; }
    changes=$(changes_path)
    # Infos are shown for the record; errors and warnings fail.
    lintian --display-info --fail-on error,warning "$changes"
    echo "lintian: no errors or warnings on $(basename "$changes")"
    ;;

  hardening)
    command -v hardening-check >/dev/null || { echo "hardening-check is not installed"; exit 77; }
    dir=$(unpack_all)
    programs=()
    for d in $(debs); do
      while read -r p; do programs+=("$dir$p"); done < <(programs_of "$d")
    done
    [ ${#programs[@]} -ge 5 ] || fail "expected the five programs, found ${#programs[@]}"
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
    # of the package's build has Debian's flags (dpkg-buildflags), optimised
    # and fortified.
    commands=$(find "$(dirname "$(changes_path)")" -maxdepth 3 -path '*/obj-*/compile_commands.json' -print -quit)
    [ -n "$commands" ] || fail "no compile_commands.json in the package's build folder"
    total=$(grep -c '"command":' "$commands")
    hardened=$(grep '"command":' "$commands" | grep -- '-D_FORTIFY_SOURCE=2' | grep -- '-fstack-protector-strong' |
      grep -- '-ffile-prefix-map=' | grep -cE -- ' -O[123s] ')
    [ "$total" -gt 0 ] && [ "$hardened" -eq "$total" ] ||
      fail "only $hardened of the $total compilations of the package have Debian's hardening flags"
    # The compilers' version notes go, as from Debian's own programs.
    for p in "${programs[@]}"; do
      ! grep -q ' \.comment ' <<<"$(readelf -S "$p")" || fail "$(basename "$p") keeps its .comment section"
      grep -q 'BIND_NOW' <<<"$(readelf -d "$p")" || fail "$(basename "$p") resolves its symbols lazily"
    done
    cli=$dir/usr/bin/measure-cli
    grep -q 'Requesting program interpreter' <<<"$(readelf -l "$cli")" ||
      fail "measure-cli is linked statically"
    grep -q '(NEEDED)' <<<"$(readelf -d "$cli")" || fail "measure-cli needs no shared library"
    echo "hardening: ${#programs[@]} programs pass, $fortified with fortified calls seen, all $total compilations fortified; measure-cli is linked dynamically"
    ;;

  contents)
    problems=()
    main=$(deb_of engineering-arithmetic)
    cli=$(deb_of measure-cli)
    for deb in $(debs); do
      package=$(dpkg-deb -f "$deb" Package)
      dir=$state/contents-$package
      rm -rf "$dir"
      dpkg-deb -x "$deb" "$dir"
      # Section 1 for the programs on PATH, 8 for those the system starts.
      while read -r exe; do
        name=$(basename "$exe")
        case "$exe" in /usr/bin/*) section=1 ;; *) section=8 ;; esac
        for man in usr/share/man/man$section usr/share/man/ru/man$section; do
          page=$dir/$man/$name.$section.gz
          if [ ! -f "$page" ]; then
            problems+=("$package: no manual page $man/$name.$section.gz")
          elif ! gzip -t "$page"; then
            problems+=("$package: $man/$name.$section.gz is not gzip")
          fi
        done
      done < <(programs_of "$deb")
      doc=$dir/usr/share/doc/$package
      [ "$(head -n 1 "$doc/copyright" 2>/dev/null)" = \
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
        problems+=("$package: copyright is missing or not in the machine-readable format")
      if [ -f "$doc/changelog.gz" ]; then
        gzip -dc "$doc/changelog.gz" >"$state/changelog"
        newest=$(dpkg-parsechangelog -l "$state/changelog" -S Version)
        packaged=$(dpkg-deb -f "$deb" Version)
        [ "$newest" = "$packaged" ] || problems+=("$package: the change log's newest entry is $newest, the package is $packaged")
        [ -z "$version" ] || [ "$newest" = "$version" ] ||
          problems+=("$package: the change log's newest entry is $newest, the project is $version")
      else
        problems+=("$package: no changelog.gz")
      fi
      # Modes fixed whatever the builder's umask: folders 0755, files 0644
      # or, the programs, 0755; all root's.
      odd=$(dpkg-deb -c "$deb" | awk '$2 != "root/root" || ($1 !~ /^d/ && $1 != "-rw-r--r--" && $1 != "-rwxr-xr-x" && $1 !~ /^l/) || ($1 ~ /^d/ && $1 != "drwxr-xr-x") {print $1, $2, $6}')
      [ -z "$odd" ] || problems+=("$package: entries of other modes or owners: $odd")
    done
    # The user manual in both languages, where the converter looks for it.
    for manual in usr/share/measure/manual/manual512.htm usr/share/measure/manual/en/manual512.htm; do
      [ -s "$state/contents-engineering-arithmetic/$manual" ] || problems+=("no user manual $manual")
    done
    # measure-cli's files are in measure-cli, and only there.
    for f in usr/bin/measure-cli usr/share/man/man1/measure-cli.1.gz usr/share/man/ru/man1/measure-cli.1.gz \
      usr/share/bash-completion/completions/measure-cli; do
      [ -e "$state/contents-measure-cli/$f" ] || problems+=("measure-cli lacks $f")
      [ ! -e "$state/contents-engineering-arithmetic/$f" ] || problems+=("engineering-arithmetic still holds $f")
    done
    # The completion, run in bash with the packaged program.
    completion=$state/contents-measure-cli/usr/share/bash-completion/completions/measure-cli
    if [ -f "$completion" ]; then
      got=$(PATH="$state/contents-measure-cli/usr/bin:$PATH" bash --norc --noprofile -c '
        source "$1" || exit 1
        COMP_WORDS=(measure-cli --vers); COMP_CWORD=1; _measure_cli; printf "%s\n" "${COMPREPLY[@]}"
        COMP_WORDS=(measure-cli 1 "верста р"); COMP_CWORD=2; _measure_cli; printf "%s\n" "${COMPREPLY[@]}"
      ' bash "$completion" 2>&1)
      [ "$got" = $'--version\nверста\\ русск.' ] ||
        problems+=("the packaged bash completion completes --vers and 'верста р' to: $got")
    fi
    # The split: the window programs recommend their command-line twin, which
    # takes its files over from the single package of before.
    grep -qx measure-cli <<<"$(field_names "$main" Recommends)" || problems+=("engineering-arithmetic does not recommend measure-cli")
    for f in Breaks Replaces; do
      grep -qE '^engineering-arithmetic \(<< [0-9]' <<<"$(dpkg-deb -f "$cli" "$f")" ||
        problems+=("measure-cli has no $f on the single package of before: '$(dpkg-deb -f "$cli" "$f")'")
    done
    if [ ${#problems[@]} -gt 0 ]; then
      printf '  %s\n' "${problems[@]}" >&2
      fail "the packages are incomplete"
    fi
    echo "contents: each program with its manual pages, the user manuals, measure-cli split with its completion, copyright, change log, fixed modes"
    ;;

  paths)
    dir=$(unpack_all)
    build=$(dirname "$(changes_path)")
    # The folders of this build: the repository, the clean copy it was built
    # from and the temporary folder.
    forbidden=("$root" "$build" "${TMPDIR:-/tmp}/")
    [ -z "${HOME:-}" ] || [ "$HOME" = / ] || forbidden+=("$HOME/")
    count=0
    for d in $(debs); do
      while read -r p; do
        count=$((count + 1))
        for f in "${forbidden[@]}"; do
          if grep -qF -- "$f" <<<"$(strings -a "$dir$p")"; then
            grep -F -- "$f" <<<"$(strings -a "$dir$p")" | sed -n '1,3p' >&2
            fail "$p names the build machine's folder $f"
          fi
        done
      done < <(programs_of "$d")
    done
    [ "$count" -ge 5 ] || fail "expected the five programs, found $count"
    echo "paths: none of the $count programs names ${forbidden[*]}"
    ;;

  depends)
    [ -n "${DISPLAY:-}" ] || fail "no DISPLAY (run under tests/session/with_display.sh)"
    command -v strace >/dev/null || fail "strace is not installed"
    dir=$(unpack_all)
    problems=()
    # Linked libraries: each from a package the program's package depends on.
    libraries=$(ldconfig -p)
    for d in $(debs); do
      package=$(dpkg-deb -f "$d" Package)
      mapfile -t depends < <(field_names "$d" Depends)
      while read -r p; do
        while read -r soname; do
          lib=$(awk -v s="$soname" '$1 == s && /x86-64/ {print $NF; exit}' <<<"$libraries")
          [ -n "$lib" ] || { problems+=("$p needs $soname, which this system lacks"); continue; }
          from=$(owner "$(readlink -f "$lib")")
          [ -n "$from" ] || from=$(owner "$lib")
          grep -qx -- "$from" <<<"$(printf '%s\n' "${depends[@]}")" ||
            problems+=("$p links $soname of $from, which $package does not depend on")
        done < <(objdump -p "$dir$p" | awk '$1 == "NEEDED" {print $2}')
      done < <(programs_of "$d")
      if grep -q '^libqt6\|^qt6-qpa-plugins$' <<<"$(printf '%s\n' "${depends[@]}")"; then
        [ "$package" != measure-cli ] || problems+=("measure-cli depends on Qt: ${depends[*]}")
      fi
      grep -qx qt6-qpa-plugins <<<"$(printf '%s\n' "${depends[@]}")" && problems+=("$package depends on qt6-qpa-plugins")
    done
    if grep -q 'NEEDED.*Qt' <<<"$(objdump -p "$dir/usr/bin/measure-cli")"; then
      problems+=("measure-cli links Qt")
    fi

    # The window programs as a user starts them, in a Russian session: the
    # plugins Qt loads, and the translation files it opens.
    main=$(deb_of engineering-arithmetic)
    mapfile -t depends < <(field_names "$main" Depends)
    mapfile -t recommends < <(field_names "$main" Recommends)
    tmp=$state/depends-run
    rm -rf "$tmp"
    mkdir -p "$tmp/home" "$tmp/runtime"
    chmod 700 "$tmp/runtime"
    run_env=(env -u DBUS_SESSION_BUS_ADDRESS -u SESSION_MANAGER HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config"
      XDG_DATA_HOME="$tmp/home/.local/share" XDG_RUNTIME_DIR="$tmp/runtime" MEASURE_INSTANCE_NAME="package-depends-$$"
      LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 QT_DEBUG_PLUGINS=1)
    # run PLATFORM PROGRAM: what it loaded and opened in its first 3 s, as
    # "plugin PATH" and "file PATH" lines, and "status RC" of its end.
    run() {
      local platform=$1 exe=$2 log=$tmp/$(basename "$2")-$1
      local rc=0
      "${run_env[@]}" QT_QPA_PLATFORM="$platform" \
        timeout -s TERM 3 strace -f -qq -e trace=openat -e signal=none -o "$log.strace" "$exe" >"$log.out" 2>&1 || rc=$?
      # Still running when it is ended (124): it started.
      echo "status $rc"
      grep -oE '"/[^"]+" loaded library' "$log.out" | sed 's/^"\([^"]*\)".*/plugin \1/' | sort -u
      grep -v 'ENOENT\|O_DIRECTORY' "$log.strace" | grep -oE '"[^"]+\.qm"' | tr -d '"' | sed 's/^/file /' | sort -u
    }
    # check PLATFORM ALLOWED... : each plugin from a package in ALLOWED.
    check() {
      local platform=$1 exe kind path from seen=0
      shift
      for exe in "$dir/usr/bin/measure" "$dir/usr/bin/tankcalc" "$dir/usr/bin/bearing"; do
        while read -r kind path; do
          [ "$kind" = status ] || from=$(owner "$path")
          case "$kind" in
            status)
              # On Wayland only the loading counts: Qt 6.4 ends a window
              # program with a focused line edit on a compositor without a
              # seat (a headless weston) by a crash in its text input.
              if [ "$path" != 124 ] && [ "$platform" = xcb ]; then
                problems+=("on $platform $(basename "$exe") did not start (status $path): see $tmp")
              fi
              continue
              ;;
            plugin)
              seen=$((seen + 1))
              grep -qx -- "$from" <<<"$(printf '%s\n' "$@")" ||
                problems+=("on $platform $(basename "$exe") loads $path of '$from', not of its Depends")
              ;;
            file)
              # The Russian buttons have their own fallback: Qt's
              # translation is a Recommends.
              grep -qx -- "$from" <<<"$(printf '%s\n' "${recommends[@]}")" ||
                problems+=("on $platform $(basename "$exe") opens $path of '$from', which it does not recommend")
              ;;
          esac
          echo "$platform $(basename "$exe"): $kind $path ($from)" | tee -a "$tmp/seen"
        done < <(run "$platform" "$exe")
      done
      [ "$seen" -gt 0 ] || problems+=("on $platform no program loaded a plugin: did they start?")
      grep -q "^$platform .*: plugin .*/platforms/libq$platform" "$tmp/seen" ||
        problems+=("on $platform the platform plugin was not loaded")
    }
    check xcb "${depends[@]}"
    # A platform plugin only a Wayland session needs is enough as a Recommends.
    if command -v weston >/dev/null && [ -n "$(owner /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so)" ]; then
      socket=package-depends-$$
      env -u DISPLAY XDG_RUNTIME_DIR="$tmp/runtime" weston --backend=headless-backend.so --socket="$socket" \
        --idle-time=0 >"$tmp/weston.log" 2>&1 &
      weston=$!
      for _ in $(seq 1 100); do [ -S "$tmp/runtime/$socket" ] && break; sleep 0.1; done
      run_env+=(WAYLAND_DISPLAY="$socket")
      check wayland "${depends[@]}" "${recommends[@]}"
      kill "$weston" 2>/dev/null || true
      wait "$weston" 2>/dev/null || true
    else
      echo "note: no weston or no qt6-wayland here: the Wayland plugins were not looked at"
    fi
    if [ ${#problems[@]} -gt 0 ]; then
      printf '  %s\n' "${problems[@]}" >&2
      fail "the Depends do not match what the programs load"
    fi
    echo "depends: every linked library and loaded plugin from the packages' Depends, Qt's translation from a Recommends"
    ;;

  autopkgtest)
    dir=$(unpack_all)
    tests=$(sed -n 's/^Tests:[[:space:]]*//p' "$root/debian/tests/control" | tr ' ,' '\n\n' | sed '/^$/d')
    [ -n "$tests" ] || fail "debian/tests/control names no test"
    for t in $tests; do
      echo "--- debian/tests/$t"
      EA_TEST_ROOT=$dir "$root/debian/tests/$t" || fail "debian/tests/$t failed against the unpacked packages"
    done
    echo "autopkgtest: $(echo $tests) pass against the unpacked packages"
    ;;

  upgrade)
    main=$(deb_of engineering-arithmetic)
    cli=$(deb_of measure-cli)
    new=$(dpkg-deb -f "$main" Version)
    old=5.1.2
    dpkg --compare-versions "$new" gt "$old" ||
      fail "the split packages are $new: they must be later than the single package $old to replace it"
    work=$state/upgrade
    rm -rf "$work"
    # The single package of before: its files (empty), its name and version.
    mkdir -p "$work/old/DEBIAN"
    grep -v '^#' "$here/engineering-arithmetic_$old.files" | while read -r f; do
      mkdir -p "$work/old$(dirname "$f")"
      : >"$work/old$f"
    done
    printf '%s\n' "Package: engineering-arithmetic" "Version: $old" "Architecture: $(dpkg --print-architecture)" \
      "Maintainer: Tarvel <dorvat@tarvel.example>" "Description: the single package of before" >"$work/old/DEBIAN/control"
    dpkg-deb --root-owner-group -b "$work/old" "$work/old.deb" >/dev/null
    # A dpkg database of its own; the system's libraries are not in it.
    target=$work/root
    mkdir -p "$target/var/lib/dpkg/info" "$target/var/lib/dpkg/updates" "$target/var/lib/dpkg/triggers"
    : >"$target/var/lib/dpkg/status"
    : >"$target/var/lib/dpkg/available"
    dpkg_root() { dpkg --root="$target" --log=/dev/null --force-not-root --force-depends --force-script-chrootless "$@"; }
    dpkg_root -i "$work/old.deb" >/dev/null
    # As apt unpacks them: the new measure-cli first, taking over its files
    # while the old single package is still there, then the rest.
    dpkg_root --auto-deconfigure --unpack "$cli" || fail "measure-cli $new does not replace the single package $old"
    dpkg_root --unpack "$main" || fail "engineering-arithmetic $new does not upgrade $old"
    dpkg_root --configure -a || fail "the upgraded packages do not configure"
    problems=()
    for f in /usr/bin/measure-cli /usr/share/bash-completion/completions/measure-cli /usr/share/man/man1/measure-cli.1.gz; do
      got=$(dpkg_root -S "$f" 2>/dev/null | sed 's/: .*//')
      [ "$got" = measure-cli ] || problems+=("$f belongs to '$got', not measure-cli")
      [ -s "$target$f" ] || problems+=("$f is not the new one")
    done
    for f in /usr/bin/measure /usr/libexec/measure-search; do
      [ -s "$target$f" ] || problems+=("$f is not the new one")
    done
    status=$(dpkg_root -l engineering-arithmetic measure-cli | awk '/^[a-z][a-z] / {print $1, $2, $3}')
    [ "$status" = "ii engineering-arithmetic $new
ii measure-cli $new" ] || problems+=("after the upgrade: $status")
    # Purged, nothing of theirs stays.
    dpkg_root -P measure-cli engineering-arithmetic >/dev/null
    left=$(find "$target" -path "$target/var/lib/dpkg" -prune -o ! -type d -print)
    [ -z "$left" ] || problems+=("purged, these stay: $left")
    if [ ${#problems[@]} -gt 0 ]; then
      printf '  %s\n' "${problems[@]}" >&2
      fail "the upgrade from $old"
    fi
    echo "upgrade: $old (single package) to $new (engineering-arithmetic and measure-cli), then purged, cleanly"
    ;;

  *)
    echo "usage: package_test.sh build|lintian|hardening|contents|paths|depends|autopkgtest|upgrade STATE_DIR [VERSION]" >&2
    exit 2
    ;;
esac
