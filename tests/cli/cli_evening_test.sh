#!/usr/bin/env bash
# The evening headless: a schedule kept in an evening file, its reports read back from the
# file, the rest of the evening recomputed from a round with the tally of another evening, and
# the files that cannot be used.
set -u
cli=$1
examples=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

printf '{"memberFile": "%s/tc_de_kastanjelaan.tvs"}' "$examples" >"$scratch/club.json"
printf '{"memberFile": "%s/tc_de_kastanjelaan_laat.tvs"}' "$examples" >"$scratch/laat.json"

"$cli" schedule "$scratch/club.json" --save-evening "$scratch/club.tve" >"$scratch/out.json" ||
  fail "schedule --save-evening"
grep -q '"format":"tolvex-avond"' "$scratch/out.json" || fail "no evening in the output"
for kind in 1 2 3 4; do
  "$cli" report "$scratch/club.json" --kind $kind >"$scratch/computed.$kind"
  "$cli" report "$scratch/club.tve" --kind $kind >"$scratch/kept.$kind" || fail "report of the file"
  cmp -s "$scratch/computed.$kind" "$scratch/kept.$kind" || fail "report $kind differs from the file"
done

# Nothing changed: from any round the same evening, from the file or from the output.
for from in 2 4 6; do
  "$cli" schedule "$scratch/club.json" --played "$scratch/club.tve" --from-round $from \
    --save-evening "$scratch/again.tve" >/dev/null || fail "recompute from $from"
  "$cli" report "$scratch/again.tve" --kind 2 >"$scratch/again.2"
  cmp -s "$scratch/computed.2" "$scratch/again.2" || fail "recompute from $from changed the evening"
done
"$cli" schedule "$scratch/club.json" --played "$scratch/out.json" --from-round 3 >/dev/null ||
  fail "recompute from the output of schedule"

# Another tally from round 3: every player's courts of rounds 1 and 2 stay.
"$cli" schedule "$scratch/laat.json" --played "$scratch/club.tve" --from-round 3 \
  --save-evening "$scratch/laat.tve" >/dev/null || fail "recompute with another tally"
"$cli" report "$scratch/laat.tve" --kind 2 >"$scratch/laat.2"
kept=$(awk -F, 'NR == FNR { if (NF > 5) was[$1 "," $2] = $4 "," $5; next }
  NF > 5 && ($1 "," $2) in was { n++; if (was[$1 "," $2] != $4 "," $5) bad++ }
  END { print n + 0, bad + 0 }' "$scratch/computed.2" "$scratch/laat.2")
[ "${kept#* }" = 0 ] && [ "${kept% *}" -gt 20 ] || fail "the kept rounds changed ($kept)"

# expect_refusal TEXT ARGS...: exit status 1 and the Dutch reason on standard error.
expect_refusal() {
  local text=$1
  shift
  "$cli" "$@" >"$scratch/o" 2>"$scratch/e"
  [ $? -eq 1 ] || fail "$* did not fail"
  grep -qF -- "$text" "$scratch/e" || fail "$*: \"$text\" missing"
  [ -s "$scratch/o" ] && fail "$*: output written"
}
expect_refusal "Ronde 1 kan niet" schedule "$scratch/club.json" --played "$scratch/club.tve" --from-round 1
expect_refusal "geen avondbestand" schedule "$scratch/club.json" --played "$scratch/club.json" --from-round 2
expect_refusal "horen bij elkaar" schedule "$scratch/club.json" --from-round 2
head -c 300 "$scratch/club.tve" >"$scratch/cut.tve"
expect_refusal "Avondbestand onbruikbaar" schedule "$scratch/club.json" --played "$scratch/cut.tve" --from-round 2
expect_refusal "Avondbestand onbruikbaar" report "$scratch/cut.tve" --kind 1
sed 's/"version": 1/"version": 7/' "$scratch/club.tve" >"$scratch/later.tve"
expect_refusal "versie 7" report "$scratch/later.tve" --kind 1
printf '{"members": [{"ClubNo": 1, "Voornaam": "A", "AchterNaam": "B", "Groep": "h", "StatCode": "X"}]}' \
  >"$scratch/gone.json"
expect_refusal "staat niet meer in de ledenlijst" schedule "$scratch/gone.json" --played "$scratch/club.tve" --from-round 2

[ $failures -eq 0 ] && echo "tolvex-cli evening: all cases pass"
exit $((failures > 0))
