#!/usr/bin/env bash
# Makes the Debian package from a built tree, unpacks it into a scratch root
# and runs the installed programs there, their program folder made read-only
# and watched: a new client and a pay period from the command line, then the
# desktop program on that client file. Usage: InstalledPackageTest.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# gzip instead of xz: this package is thrown away.
cpack --config "$build/CPackConfig.cmake" -B "$work/out" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >/dev/null
debs=("$work"/out/salvora_*.deb)
deb="${debs[0]}"
[ -f "$deb" ] || fail "cpack made no package"

depends="$(dpkg-deb -f "$deb" Depends)"
for lib in 'libqt6widgets6' 'libqt6printsupport6' 'libpcre2-8-0' 'libsodium[0-9]+'; do
    grep -Eq "(^|, )$lib( |,|$)" <<<"$depends" || fail "Depends names no $lib: $depends"
done

dpkg-deb -x "$deb" "$work/root"
usr="$work/root/usr"
share="$usr/share/salvora"
for f in bin/salvora bin/salvora-cli \
    share/salvora/SALVORA.FTT share/salvora/SALVORA.ST share/salvora/SALVORA.CIT \
    share/salvora/TAXFORMS.RAV share/salvora/FormApproval.txt share/salvora/help/1.html \
    share/salvora/sample/employees.csv share/applications/salvora.desktop \
    share/icons/hicolor/scalable/apps/salvora.svg share/mime/packages/salvora.xml; do
    [ -e "$usr/$f" ] || fail "the package installs no /usr/$f"
done

desktop-file-validate "$usr/share/applications/salvora.desktop" || fail "desktop entry invalid"
grep -qx 'MimeType=application/x-salvora-client;' "$usr/share/applications/salvora.desktop" ||
    fail "the desktop entry does not open client files"
mkdir -p "$work/mime/packages"
cp "$usr/share/mime/packages/salvora.xml" "$work/mime/packages/"
update-mime-database "$work/mime"
grep -qi '^[0-9]*:application/x-salvora-client:\*\.p25' "$work/mime/globs2" ||
    fail "the MIME type does not claim *.P25"

# Root ignores the permissions, so the folder is also compared before and after.
chmod -R a-w "$share"
snapshot() { (cd "$share" && find . -printf '%p %y %s %T@ %m\n' | sort); }
before="$(snapshot)"

home="$work/home"
mkdir -p "$home"
run() {
    env -u SALVORA_PROGRAM_FOLDER -u SALVORA_DOCUMENTS -u SALVORA_SETTINGS -u SALVORA_USER_FOLDER \
        -u QT_QPA_PLATFORM \
        HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" "$@"
}
cli="$usr/bin/salvora-cli"
file="$(run "$cli" new 'Acme')"
[[ "$file" == "$home"/* ]] || fail "new client outside the user's home: $file"
run "$cli" employees import "$file" "$share/sample/employees.csv" >/dev/null
run "$cli" period "$file" --from 01/04/2025 --to 01/17/2025 --pay-date 01/24/2025 \
    --frequency biweekly >/dev/null
run "$cli" run "$file" --yes >/dev/null
run "$cli" post "$file" --yes >/dev/null
run "$cli" status "$file" --json | grep -Eq '"payrollPosted": ?true' ||
    fail "the pay period was not posted: $(run "$cli" status "$file" --json)"
[ -f "$home/data/salvora/2025/SALVORA.ST" ] || fail "no user copy of the state table"

# The desktop program opens the file it is given, as a double-click does; the
# client then stands in its list of recent files.
run timeout 120 xvfb-run -a -s '-screen 0 1280x1024x24' "$usr/bin/salvora" "$file" \
    --screenshot "$work/shot.png" || fail "salvora ended with status $?"
[ -s "$work/shot.png" ] || fail "salvora showed no window"
grep -rqF "$file" "$home/config" || fail "salvora did not open $file"

[ "$(snapshot)" == "$before" ] || fail "the program folder changed:
$(diff <(echo "$before") <(snapshot))"
echo "ok: $(basename "$deb")"
