#!/usr/bin/env bash
# A .mys file is of our settings type once the type is installed, and the desktop entry
# opens that type with the file's path as its argument.
set -euo pipefail
data="$1" app="$2"
mime="$(mktemp -d)"
trap 'rm -rf "$mime"' EXIT
mkdir -p "$mime/packages"
cp "$data/$app.mime.xml" "$mime/packages/$app.xml"
update-mime-database "$mime"

type=application/x-quillbrook-settings
grep -qxF "50:$type:*.mys" "$mime/globs2" || { echo "no *.mys glob for $type:"; cat "$mime/globs2"; exit 1; }
grep -qxF "MimeType=$type;" "$data/$app.desktop" || { echo "the desktop entry does not open $type"; exit 1; }
grep -qxF "Exec=quillbrook %f" "$data/$app.desktop" || { echo "the desktop entry does not pass the file"; exit 1; }
echo "*.mys -> $type -> quillbrook %f"
