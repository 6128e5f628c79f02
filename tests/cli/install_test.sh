#!/usr/bin/env bash
# Installs the build into a fresh prefix, then checks the manual pages, the installed themes, and
# that the installed bash completion offers generators, field names and themes from the
# installed quillbrook-code.
# Arguments: the cmake program and the build folder.
set -u
cmake=$1 build=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || { echo "install failed"; exit 1; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for page in quillbrook quillbrook-code; do
    file=$prefix/share/man/man1/$page.1.gz
    [[ -f $file ]] || { fail "no manual page $file"; continue; }
    command -v groff >/dev/null || continue
    warnings=$(gzip -dc "$file" | groff -man -ww -z 2>&1)
    [[ -z $warnings ]] || fail "$page.1: $warnings"
done

completion=$prefix/share/bash-completion/completions/quillbrook-code
[[ -f $completion ]] || { fail "no completion at $completion"; exit 1; }
source "$completion"

# What the completion offers for a command line typed up to its end.
offered() {
    COMP_LINE=$1
    COMP_POINT=${#COMP_LINE}
    read -ra COMP_WORDS <<<"$COMP_LINE"
    COMP_WORDS[0]=$prefix/bin/quillbrook-code
    COMPREPLY=()
    _quillbrook_code 2>/dev/null
    echo "${COMPREPLY[*]}"
}

expect() {
    local got
    got=$(offered "$1")
    [[ $got == "$2" ]] || fail "[$1] offered '$got', expected '$2'"
}

expect "quillbrook-code ta" "tables"
expect "quillbrook-code blog" "blog-step1 blog-step2"
expect "quillbrook-code save-" "save-settings save-friends"
expect "quillbrook-code tables background-" \
    "background-color= background-image-url= background-image-position="
expect "quillbrook-code page-style link-style-" \
    "link-style-bold= link-style-underlined= link-style-italic= link-style-crossed-out="
expect "quillbrook-code page-style Check1" "Check1= Check12= Check11= Check10="
expect "quillbrook-code save-friends out.txt slot24" \
    "slot24.name= slot24-friends-name= slot24.profile= slot24-url-to-friends-myspace= slot24.image= slot24-url-to-friends-image="
expect "quillbrook-code border " "Text1= thickness= colour= --help"
expect "quillbrook-code contact-box " "--help"
expect "quillbrook-code music --he" "--help"
expect "quillbrook-code che" "check"
expect "quillbrook-code check scr" "scroll-bars"
expect "quillbrook-code check --json scr" "scroll-bars"
expect "quillbrook-code check scroll-bars face" "face-color="
expect "quillbrook-code check --json page-style text-c" "text-color="
expect "quillbrook-code check music --" "--json"
expect "quillbrook-code --pa" "--page"
expect "quillbrook-code --page " "2006 today"
expect "quillbrook-code --page today ta" "tables"
expect "quillbrook-code --page 2006 tables background-c" "background-color="
expect "quillbrook-code th" "themes"

# The installed program finds the themes installed beside it, and offers them for theme=.
export XDG_DATA_HOME=$prefix/no-user-data XDG_DATA_DIRS=$prefix/no-data
themes=$prefix/share/quillbrook/themes
first=$("$prefix/bin/quillbrook-code" themes | head -n 1)
[[ $first == "Dark Night"$'\t'"$themes/dark-night.mys" ]] || fail "themes listed first: '$first'"
listed=$("$prefix/bin/quillbrook-code" themes | wc -l)
indexed=$(wc -l <"$themes/themes.txt")
[[ $listed == "$indexed" && $listed -ge 10 ]] || fail "$listed themes listed, $indexed indexed"
expect "quillbrook-code page-style theme=dark" "dark-night"
expect "quillbrook-code page-style theme=p" "pastel-meadow paper-and-ink"

exit $((failures > 0))
