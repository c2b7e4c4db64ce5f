#!/usr/bin/env bash
# tolvex-cli import and export-members as a script uses them: a sheet becomes a member file with
# its configuration and a report; an unusable sheet fails with a Dutch message and writes
# nothing; --into merges; an export imports back to the same members.
set -u
cli=$1
s=$(mktemp -d)
trap 'rm -rf "$s"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$cli" import --help | grep -qF "gebruik: tolvex-cli import WERKBLAD" || fail "import --help"
"$cli" export-members --help | grep -qF "export-members CLUB.tvs" || fail "export-members --help"
"$cli" import 2>&1 >/dev/null | grep -qF "gebruik: tolvex-cli import" || fail "import without sheet"

# Unusable sheets: exit 1, the reason on stderr, no file.
: > "$s/leeg.csv"
printf 'alleen;wat;tekst\n1;2;3\n' > "$s/geenkop.csv"
printf 'PK\003\004kapot' > "$s/kapot.xlsx"
{ echo "Lidnr;Achternaam;Geslacht"; for i in $(seq 1 401); do echo "$i;Lid;m"; done; } > "$s/teveel.csv"
for sheet in leeg.csv:leeg geenkop.csv:kopregel kapot.xlsx:beschadigd teveel.csv:hoogstens; do
    "$cli" import "$s/${sheet%%:*}" --out "$s/club.tvs" > "$s/out" 2> "$s/err" && fail "$sheet succeeded"
    grep -qF "${sheet##*:}" "$s/err" || fail "$sheet: no message with '${sheet##*:}'"
    [ -e "$s/club.tvs" ] || [ -e "$s/club.cfg" ] && fail "$sheet: a file was written"
    [ -s "$s/out" ] && fail "$sheet: output on stdout"
done

printf 'Leden\n\nLidnr;Roepnaam;Tussenvoegsel;Achternaam;Geslacht\n1;Jan;van;Dam;M\n2;Els;;Kok;V\n' > "$s/a.csv"
"$cli" import "$s/a.csv" --out "$s/club.tvs" > "$s/report" || fail "import a.csv"
[ -s "$s/club.cfg" ] || fail "no configuration beside the member file"
grep -qF '"added": 2' "$s/report" || fail "report of a.csv"
printf 'Lidnr;Achternaam;Geslacht\n2;Kok-Bos;V\n3;Wit;M\n' > "$s/b.csv"
"$cli" import "$s/b.csv" --out "$s/club.tvs" --into "$s/club.tvs" > "$s/report" || fail "--into"
grep -qF '"updated": 1' "$s/report" && grep -qF '"added": 1' "$s/report" || fail "merge report"
[ -e "$s/club.~tv" ] || fail "no backup of the merged file"
"$cli" dump "$s/club.tvs" | grep -qF '"AchterNaam": "Kok-Bos"' || fail "merged member"

for ext in csv xlsx; do
    "$cli" export-members "$s/club.tvs" --out "$s/uit.$ext" > /dev/null || fail "export $ext"
    "$cli" import "$s/uit.$ext" --out "$s/terug.tvs" > /dev/null || fail "import back $ext"
    diff <("$cli" dump "$s/club.tvs" | grep -v Indx | sed -n '/members/,/config/p') \
         <("$cli" dump "$s/terug.tvs" | grep -v Indx | sed -n '/members/,/config/p') > /dev/null ||
        fail "round trip through $ext"
    rm -f "$s/terug.tvs" "$s/terug.cfg"
done

[ $failures -eq 0 ] && echo "tolvex-cli import/export-members: all cases pass"
exit $((failures > 0))
