#!/usr/bin/env bash
# Installing the game: into a prefix, staged under DESTDIR, and as a Debian package; what lands
# where, and the desktop entry, the metadata and the package as their validators see them.
set -u
build="$1"
failures=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
check() {  # description, then the command that must succeed
  local what="$1"
  shift
  "$@" || { echo "FAIL: $what"; failures=$((failures + 1)); }
}
id=studio.numbrel.Numbrel
sizes=(16 22 24 32 36 48 64 72 96 128 192 256 512)
installed_files() {  # the files an install puts under a prefix, the program in $1
  echo "$1/numbrel" share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/man/man6/numbrel.6.gz share/man/de/man6/numbrel.6.gz share/man/es/man6/numbrel.6.gz \
    share/locale/de/LC_MESSAGES/numbrel.mo share/locale/es/LC_MESSAGES/numbrel.mo \
    share/icons/hicolor/scalable/apps/$id.svg \
    share/doc/numbrel/copyright share/doc/numbrel/changelog.gz
  for s in "${sizes[@]}"; do echo "share/icons/hicolor/${s}x$s/apps/$id.png"; done
}
png_size() {  # width x height from a PNG's header
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'
}

prefix="$scratch/prefix"
cmake --install "$build" --prefix "$prefix" > "$scratch/install.log" 2>&1
status=$?
check "cmake --install into a prefix ($(tail -3 "$scratch/install.log"))" test $status -eq 0
for f in $(installed_files bin); do check "installed: $f" test -s "$prefix/$f"; done
check "nothing goes to games/ outside the package" test ! -e "$prefix/games"
check "the installed program runs" \
  test "$("$prefix/bin/numbrel" --version)" = "numbrel 1.0.0"
for s in "${sizes[@]}"; do
  png="$prefix/share/icons/hicolor/${s}x$s/apps/$id.png"
  check "the ${s}px icon is ${s}x$s (it is $(png_size "$png"))" test "$(png_size "$png")" = "${s}x$s"
done
# A blank square of that size would compress to almost nothing.
big="$prefix/share/icons/hicolor/512x512/apps/$id.png"
check "the icon's picture has content" test "$(stat -c %s "$big")" -gt 20000
check "the scalable icon is filled in" \
  grep -q '>7</text>' "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
check "the metadata carries the version" \
  grep -q 'release version="1.0.0"' "$prefix/share/metainfo/$id.metainfo.xml"

out=$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1)
check "desktop-file-validate passes, saying nothing (said: $out)" test -z "$out"
out=$(appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" 2>&1)
check "appstreamcli validate passes (said: $out)" test $? -eq 0
check "appstreamcli validate passes: no warnings or errors (said: $out)" \
  bash -c '! grep -qE "^(W|E):" <<< "$1"' _ "$out"
out=$(appstream-util validate --nonet "$prefix/share/metainfo/$id.metainfo.xml" 2>&1)
check "appstream-util validate passes (said: $out)" test $? -eq 0
out=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/numbrel.6.gz" 2>&1 > "$scratch/man.txt")
check "the manual page formats without warnings (said: $out)" test -z "$out"
check "the manual page names the program" grep -q "numbrel - numbered checkers" "$scratch/man.txt"
for lang in de es; do
  out=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/$lang/man6/numbrel.6.gz" 2>&1 > /dev/null)
  check "the $lang manual page formats without warnings (said: $out)" test -z "$out"
  check "the desktop entry has a $lang comment" grep -q "^Comment\[$lang\]=" \
    "$prefix/share/applications/$id.desktop"
  check "the metadata has a $lang summary" grep -q "<summary xml:lang=\"$lang\">" \
    "$prefix/share/metainfo/$id.metainfo.xml"
done
check "the metadata names the catalogue" \
  grep -q '<translation type="gettext">numbrel</translation>' "$prefix/share/metainfo/$id.metainfo.xml"
check "the German catalogue is a catalogue" \
  bash -c 'msgunfmt "$1" | grep -q "^msgstr \"Ja\""' _ "$prefix/share/locale/de/LC_MESSAGES/numbrel.mo"
check "the changelog's latest entry is this version" \
  bash -c 'zcat "$1" | head -1 | grep -q "^numbrel (1.0.0) "' _ "$prefix/share/doc/numbrel/changelog.gz"
check "the copyright file is machine-readable and names the licences" bash -c \
  'head -1 "$1" | grep -q copyright-format/1.0 && grep -q "^License: Expat" "$1" &&
   grep -q "^License: bitstream-vera" "$1"' _ "$prefix/share/doc/numbrel/copyright"

DESTDIR="$scratch/stage" cmake --install "$build" --prefix /opt/numbrel > /dev/null 2>&1
check "DESTDIR stages the install" test -x "$scratch/stage/opt/numbrel/bin/numbrel"

(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/deb" \
  > "$scratch/cpack.log" 2>&1)
status=$?
check "cpack -G DEB ($(tail -3 "$scratch/cpack.log"))" test $status -eq 0
deb=$(ls "$scratch"/deb/numbrel_*.deb 2>/dev/null | head -1)
check "cpack made numbrel_VERSION_ARCH.deb" test -n "$deb"
if [ -n "$deb" ]; then
  dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./usr/||' > "$scratch/listing"
  for f in $(installed_files games); do check "in the package: $f" grep -qx "$f" "$scratch/listing"; done
  check "the package is in the games section" test "$(dpkg-deb -f "$deb" Section)" = games
  depends=$(dpkg-deb -f "$deb" Depends)
  check "the package depends on SDL2 (it depends on: $depends)" grep -q libsdl2 <<< "$depends"
  check "the package depends on the art's font (it depends on: $depends)" \
    grep -q fonts-dejavu-core <<< "$depends"
  check "the description is the text written, lines joined by nothing else" \
    bash -c '! dpkg-deb -f "$1" Description | grep -q ";"' _ "$deb"
  dpkg-deb -x "$deb" "$scratch/unpacked"
  sections=$(readelf -SW "$scratch/unpacked/usr/games/numbrel" 2>&1)
  check "the packaged program is stripped" bash -c '! grep -qE "\.debug_|\.symtab|\.comment" <<< "$1"' \
    _ "$sections"
  dbgsym=$(ls "$scratch"/deb/numbrel-dbgsym_*.ddeb 2>/dev/null | head -1)
  check "the debug symbols are packaged apart" \
    bash -c 'dpkg-deb -c "$1" | grep -q "/usr/lib/debug/.build-id/.*\.debug$"' _ "$dbgsym"
  out=$(lintian --tag-display-limit 0 -EvIL +pedantic "$deb" 2>&1)
  check "lintian finds no error or warning (said: $out)" \
    bash -c '! grep -qE "^(E|W): " <<< "$1"' _ "$out"
fi

[ $failures -eq 0 ] && echo "install: all checks passed"
exit $((failures > 0))
