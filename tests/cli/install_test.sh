#!/usr/bin/env bash
# cmake --install into a temporary prefix, then the installed programs run from another
# folder and find what was installed with them: talmaro-cli on an installed example, its Qt
# and GDAL builds (handed a picture and a grid) in their own folder, the desktop program offscreen up to its painted
# main window. The desktop integration files
# pass their validators.
# Usage: install_test.sh BUILD_DIR
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
passed=0
failed=0
check() {  # check NAME CONDITION...
  local name=$1; shift
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $name"; fi
}

cmake --install "$build" --prefix "$prefix" >/dev/null
check "install succeeds" test $? -eq 0
share=$prefix/share
for file in bin/talmaro bin/talmaro-cli share/talmaro/lang/en.txt share/talmaro/lang/es.txt \
            share/talmaro/examples/broadbalk-2023.pen share/talmaro/examples/field-day.pla \
            share/talmaro/translations/talmaro_de.qm share/talmaro/translations/talmaro_es.qm \
            share/applications/org.talmaro.Talmaro.desktop \
            share/metainfo/org.talmaro.Talmaro.metainfo.xml share/mime/packages/talmaro.xml \
            share/icons/hicolor/scalable/apps/talmaro.svg share/icons/hicolor/48x48/apps/talmaro.png \
            share/icons/hicolor/128x128/apps/talmaro.png share/icons/hicolor/256x256/apps/talmaro.png \
            share/man/man1/talmaro.1.gz share/man/man1/talmaro-cli.1.gz; do
  check "installed $file" test -f "$prefix/$file"
done
if command -v desktop-file-validate >/dev/null; then
  check "desktop file valid" desktop-file-validate "$share/applications/org.talmaro.Talmaro.desktop"
fi
if command -v appstreamcli >/dev/null; then
  check "metainfo valid" appstreamcli validate --no-net --pedantic "$share/metainfo/org.talmaro.Talmaro.metainfo.xml" >/dev/null
fi
# The GDAL module where the installed programs look for it (their own library folder).
check "GDAL module installed" sh -c 'ls "$1"/lib*/talmaro/libtalmaro-geo.so "$1"/lib/*/talmaro/libtalmaro-geo.so 2>/dev/null | grep -q .' _ "$prefix"
check "man pages read" sh -c "zcat '$share/man/man1/talmaro-cli.1.gz' | grep -q '^.SH VERBS'"

# The installed programs, from another folder, with a fresh home: the delivered files come
# from the prefix (the source tree and the build tree are not where they look).
mkdir -p "$work/elsewhere" "$work/home"
cd "$work/elsewhere"
out=$(HOME=$work/home "$prefix/bin/talmaro-cli" info "$share/talmaro/examples/broadbalk-2023.pen" 2>&1)
check "installed talmaro-cli reads an installed example" test $? -eq 0
check "installed talmaro-cli shows the plot" sh -c "printf '%s' \"\$1\" | grep -q SECT-1" _ "$out"
HOME=$work/home "$prefix/bin/talmaro-cli" graph "$share/talmaro/examples/broadbalk-2023.pen" "$work/graph.png" \
  >/dev/null 2>&1
check "installed talmaro-cli draws" test -s "$work/graph.png"
HOME=$work/home "$prefix/bin/talmaro-cli" info "$share/talmaro/examples/broadbalk-2023.pen" --lang de >/dev/null 2>&1
check "installed talmaro-cli in German finds the delivered files" test $? -eq 0
HOME=$work/home "$prefix/bin/talmaro-cli" grid "$share/talmaro/examples/broadbalk-2023.pen" "$work/grid.tif" \
  >/dev/null 2>&1
check "installed talmaro-cli writes a grid with its installed GDAL module" test -s "$work/grid.tif"
HOME=$work/home "$prefix/bin/talmaro-cli" map "$share/talmaro/examples/broadbalk-2023.pen" "$work/map.svg" \
  >/dev/null 2>&1
check "installed talmaro-cli draws a map with the installed GDAL module" test -s "$work/map.svg"
HOME=$work/home "$prefix/bin/talmaro-cli" sheet "$share/talmaro/examples/broadbalk-2023.pen" "$work/sheet.xlsx" \
  >/dev/null 2>&1
check "installed talmaro-cli writes a workbook" test -s "$work/sheet.xlsx"

rm -rf "$work/home2"; mkdir -p "$work/home2"
HOME=$work/home2 QT_QPA_PLATFORM=offscreen TALMARO_QUIT_AFTER_START=1 timeout 60 "$prefix/bin/talmaro" >/dev/null 2>&1
check "installed talmaro starts to its main window" test $? -eq 0
check "installed talmaro copies the examples from the prefix" test -f "$work/home2/Korvan Talmaro 6 Data/PenResults/Examples/broadbalk-2023.pen"
# (talmaro-cli's runs above only read: the program's start prepares the data folder.)
check "language files copied from the prefix" cmp -s "$work/home2/Korvan Talmaro 6 Data/PenSettings/en.txt" "$share/talmaro/lang/en.txt"

echo "install: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
