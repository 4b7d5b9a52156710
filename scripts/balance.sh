#!/usr/bin/env bash
# The game's balance at a glance: every mission played headless by the idle player, by the bot with
# the spells a new player owns, and by the bot with every default spell at rank 2 and at rank 3, over
# several seeds; then survival by each of them. Then every spell at every rank, made the active spell
# of its collection (the other collections keep a new player's spells): what it kills per cast on a
# standard crowd, what that is worth per gold spent on it, and how many missions the bot wins with it.
# Last, the campaign of a bot that spends its gold in the spell book between battles, from a fresh save.
# Writes the tables to docs/balance.md (or the file given by --out). Uses the built skelvane-sim
# (bash scripts/build.sh first).
#
#   bash scripts/balance.sh [--seeds N] [--jobs N] [--out FILE] [--missions FIRST-LAST] [--spell-seeds N]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SKELVANE_BUILD_DIR:-$root/build}"
sim="$build/app/sim/skelvane-sim"
seeds=5
spell_seeds=3
jobs=4
out="$root/docs/balance.md"
first=1
last=""
while [ $# -gt 0 ]; do
  case "$1" in
    --seeds) seeds="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    --missions) first="${2%-*}"; last="${2#*-}"; shift 2 ;;
    --spell-seeds) spell_seeds="$2"; shift 2 ;;
    *) echo "balance.sh: unknown argument $1 (--seeds N, --jobs N, --out FILE, --missions FIRST-LAST, --spell-seeds N)" >&2; exit 2 ;;
  esac
done
for n in "$seeds" "$spell_seeds" "$jobs" "$first" ${last:+"$last"}; do
  [[ "$n" =~ ^[1-9][0-9]*$ ]] || { echo "balance.sh: expected a whole number of at least 1, got \"$n\"" >&2; exit 2; }
done
[ -x "$sim" ] || { echo "balance.sh: no $sim; build first (bash scripts/build.sh)" >&2; exit 1; }
command -v jq >/dev/null || { echo "balance.sh: needs jq (bash scripts/install-deps.sh)" >&2; exit 1; }

content="$root/content"
if [ -z "$last" ]; then
  last=$(jq '[.objects[] | .components[]? | select(.type == "LevelsManager") | .Levels[].index] | max' "$content/scenes/Game.json")
fi
if [ "$first" -gt "$last" ]; then
  echo "balance.sh: --missions $first-$last: the first mission comes after the last" >&2
  exit 2
fi
bosses=$(jq -c '[.objects[] | .components[]? | select(.type == "LevelsManager") | .Levels[] | select(.IsBossLevel) | .index | tostring]' "$content/scenes/Game.json")
# The upgraded bots own the default spell of each collection at rank 2 or 3, as a player who spent
# their gold on them: the spells the scene's SpellCollection gives a new player, by their Key.
middle=()
upgraded=()
for asset in $(jq -r '[.objects[] | .components[]? | select(.type == "SpellCollection") | .DefaultEntities[]] | .[]' "$content/scenes/Game.json"); do
  key=$(jq -r '.Key' "$content/assets/${asset#asset:}.json")
  middle+=(--rank "$key=2")
  upgraded+=(--rank "$key=3")
done
[ ${#middle[@]} -gt 0 ] || { echo "balance.sh: the scene Game holds no SpellCollection with default spells" >&2; exit 1; }
# Long enough for any mission's goal; survival runs until the King falls, or this long.
mission_seconds=1800
survival_seconds=3600
# The standard crowd: twenty Footmen every eight seconds, on top of survival's first waves, for as long
# as the trial lasts.
crowd_seconds=90
crowd_size=20
crowd_every=8

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Every spell: key, collection and the gold that owning it at rank 1, 2 and 3 costs in all.
spells="$work/spells.json"
jq -s '[.[] | select(.type == "SpellEntity")
        | {key: .Key, collection: .CollectionIndex,
           gold: ([.Levels[].Price] as $p | [range(0; $p | length) as $r | $p[0:$r + 1] | add])}]
       | sort_by(.collection, .key)' "$content"/assets/Spells/*.json >"$spells"
crowd="$work/crowd.jsonl"
for ((t = 1; t < crowd_seconds; t += crowd_every)); do
  echo "{\"t\": $t, \"spawn\": \"Footman\", \"count\": $crowd_size}"
done >"$crowd"

# One line per run: "<label> <mission or survival> <seed> <flags...>"
runs="$work/runs"
for ((m = first; m <= last; m++)); do
  for ((s = 1; s <= seeds; s++)); do
    echo "idle $m $s --player idle"
    echo "bot $m $s --player bot"
    echo "bot2 $m $s --player bot ${middle[*]}"
    echo "bot3 $m $s --player bot ${upgraded[*]}"
  done
done >"$runs"
for ((s = 1; s <= seeds; s++)); do
  echo "idle survival $s --player idle"
  echo "bot survival $s --player bot"
  echo "bot2 survival $s --player bot ${middle[*]}"
  echo "bot3 survival $s --player bot ${upgraded[*]}"
done >>"$runs"
# Each spell at each rank: the crowd trial, and every mission once.
while read -r key; do
  for rank in 1 2 3; do
    for ((s = 1; s <= spell_seeds; s++)); do
      echo "crowd:$key:$rank survival $s --player bot --active $key --rank $key=$rank --input $crowd"
    done
    for ((m = first; m <= last; m++)); do
      echo "spell:$key:$rank $m 1 --player bot --active $key --rank $key=$rank"
    done
  done
done < <(jq -r '.[].key' "$spells") >>"$runs"

play() {
  local label="$1" battle="$2" seed="$3"
  shift 3
  local which=(--mission "$battle") seconds=$mission_seconds
  if [ "$battle" = survival ]; then which=(--survival); seconds=$survival_seconds; fi
  local run="$label.$battle.$seed" trace=()
  case "$label" in
    crowd:*) seconds=$crowd_seconds; trace=(--trace "$work/trace.$run") ;;
  esac
  # The game's log goes to stderr; only a failed run shows it.
  local summary
  if ! summary=$("$sim" "${which[@]}" --unlock-all --seed "$seed" --max-seconds "$seconds" --json "${trace[@]}" "$@" 2>"$work/log.$run"); then
    echo "balance.sh: $label $battle seed $seed failed:" >&2
    tail -5 "$work/log.$run" >&2
    return 255
  fi
  rm -f "$work/log.$run"
  case "$label" in
    crowd:*)
      # The spell's own casts and the kills it reported (Strike reports under its key, the others
      # under their class's name).
      local key="${label#crowd:}"
      key="${key%:*}"
      jq -sc --arg who "$label" --arg key "$key" --argjson seed "$seed" --argjson seconds "$crowd_seconds" '
        {who: $who, battle: "crowd", seed: $seed, seconds: $seconds,
         casts: ([.[] | select(.ev == "cast" and .spell == $key)] | length),
         kills: ([.[] | select(.ev == "kill_report" and (.spell == $key or .spell == "Spell" + $key)) | .kills] | add // 0)}' \
         "$work/trace.$run"
      rm -f "$work/trace.$run"
      ;;
    *)
      jq -c --arg who "$label" --arg battle "$battle" --argjson seed "$seed" \
          '{who: $who, battle: $battle, seed: $seed, result, stars, kills, game_time, wall_ms}' <<<"$summary"
      ;;
  esac
}
export -f play
export sim work mission_seconds survival_seconds crowd_seconds
results="$work/results"
xargs -P "$jobs" -L 1 bash -c 'play "$@"' _ <"$runs" >"$results"

mkdir -p "$(dirname "$out")"
jq -rs --argjson seeds "$seeds" --argjson bosses "$bosses" --slurpfile spells "$spells" \
    --argjson spellSeeds "$spell_seeds" --argjson first "$first" --argjson last "$last" \
    --argjson crowdSize "$crowd_size" --argjson crowdEvery "$crowd_every" --argjson crowdSeconds "$crowd_seconds" '
  def row($runs):
    ($runs | length) as $n
    | ([$runs[] | select(.result == "won")] | length) as $won
    | { won: "\($won)/\($n)",
        stars: (if $won > 0 then ([$runs[] | select(.result == "won") | .stars] | add / $won * 10 | round / 10 | tostring) else "-" end),
        time: ([$runs[] | .game_time] | add / $n | round | tostring),
        kills: ([$runs[] | .kills] | add / $n | round | tostring) };
  def cells($r): "\($r.won) | \($r.stars) | \($r.time) | \($r.kills)";
  def r1: . * 10 | round / 10;
  . as $all
  | [$all[] | select(.who | test(":") | not)]
  | group_by(.battle) as $groups
  | [$groups[] | select(.[0].battle != "survival")] | sort_by(.[0].battle | tonumber) as $missions
  | [$groups[] | select(.[0].battle == "survival")][0] as $survival
  | "# Balance",
    "",
    "Written by `scripts/balance.sh` (\($seeds) seeds a battle). Each cell: battles won of those played, mean stars",
    "of the won battles, mean game seconds to the end, mean kills. *idle* never touches the screen; *bot* is",
    "`--player bot` with the spells a new player owns (every default spell at rank 1); *rank 2* and *rank 3*",
    "are the bot owning every default spell at that rank (`--rank`). Boss missions are marked with a B.",
    "",
    "| mission | idle won | idle stars | idle time | idle kills | bot won | bot stars | bot time | bot kills | rank 2 won | rank 2 stars | rank 2 time | rank 2 kills | rank 3 won | rank 3 stars | rank 3 time | rank 3 kills |",
    "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|",
    ($missions[] as $m
      | ($m[0].battle) as $b
      | "| \($b)\(if ($bosses | index($b)) then " B" else "" end) | \(cells(row([$m[] | select(.who == "idle")]))) | \(cells(row([$m[] | select(.who == "bot")]))) | \(cells(row([$m[] | select(.who == "bot2")]))) | \(cells(row([$m[] | select(.who == "bot3")]))) |"),
    "",
    "Survival (the battle lasts until the King falls):",
    "",
    "| player | mean game seconds | shortest | longest | mean kills |",
    "|---|---|---|---|---|",
    (["idle", "bot", "bot2", "bot3"][] as $l
      | [$survival[] | select(.who == $l)] as $r
      | "| \({idle: "idle", bot: "bot", bot2: "bot rank 2", bot3: "bot rank 3"}[$l]) | \([$r[].game_time] | add / length | round) | \([$r[].game_time] | min | round) | \([$r[].game_time] | max | round) | \([$r[].kills] | add / length | round) |"),
    "",
    "## Every spell at every rank",
    "",
    "Each spell made the active one of its collection at that rank (`--active`, `--rank`); the other",
    "collections keep the spells a new player owns, at rank 1. *Gold* is what owning it at that rank costs",
    "in all (the prices of its ranks up to that one). The crowd trial is survival with \($crowdSize) Footmen",
    "released every \($crowdEvery) seconds for \($crowdSeconds) seconds, played by the bot (\($spellSeeds) seeds): *kills per cast*",
    "are the invaders the spell itself reported killed over its casts, *kills a minute* what it killed in a",
    "minute of the trial, and *per 1000 gold* the kills a minute for every 1000 gold it cost. *Missions won*",
    "counts the missions \($first) to \($last) the bot wins with it (seed 1). The healing circle and the snow storm kill",
    "nothing themselves; their worth is in the missions won.",
    "",
    "| spell | collection | rank | gold | kills per cast | kills a minute | per 1000 gold | missions won |",
    "|---|---|---|---|---|---|---|---|",
    ($spells[0][] as $s | range(1; 4) as $rank
      | [$all[] | select(.who == "crowd:\($s.key):\($rank)")] as $c
      | [$all[] | select(.who == "spell:\($s.key):\($rank)")] as $m
      | ($s.gold[$rank - 1]) as $gold
      | ([$c[].casts] | add) as $casts
      | ([$c[].kills] | add) as $kills
      | ($kills / ([$c[].seconds] | add) * 60) as $perMinute
      | "| \($s.key) | \($s.collection) | \($rank) | \($gold) | \(if $casts > 0 then ($kills / $casts | r1) else "-" end) | \($perMinute | r1) | \($perMinute * 1000 / $gold | r1) | \([$m[] | select(.result == "won")] | length)/\($m | length) |")
' "$results" >"$out"

# ---- campaign: a player who spends as they go -----------------------------------------------------
# Each seed starts from a fresh save and plays the missions in order with the bot, a lost mission again
# (up to campaign_tries battles, each from a seed of its own), and after every battle the bot shops in
# the spell book through its screens (`--player bot` in a run that starts no battle). A seed that loses
# a mission campaign_tries times stalls there. The shop opens the book from the main menu, as a player does.
campaign_tries=5
shop_seconds=30
campaign() {
  local seed="$1" save="$work/campaign-save.$1" battles=0 m tries summary result shop
  for ((m = first; m <= last; m++)); do
    tries=0
    while :; do
      tries=$((tries + 1))
      battles=$((battles + 1))
      if ! summary=$("$sim" --save-dir "$save" --mission "$m" --player bot \
                       --seed $((seed * 1000 + battles)) --max-seconds "$mission_seconds" --json 2>"$work/log.campaign.$seed"); then
        echo "balance.sh: campaign seed $seed mission $m failed:" >&2
        tail -5 "$work/log.campaign.$seed" >&2
        return 255
      fi
      result=$(jq -r .result <<<"$summary")
      shop=$("$sim" --save-dir "$save" --player bot --max-seconds "$shop_seconds" --json \
        2>"$work/log.campaign.$seed") || { echo "balance.sh: campaign seed $seed: shopping failed" >&2; return 255; }
      if [ "$result" = won ]; then
        jq -c --argjson seed "$seed" --argjson mission "$m" --argjson tries "$tries" --argjson left "$(jq .player.gold <<<"$shop")" \
          '{seed: $seed, mission: $mission, tries: $tries, level: .player.level, gold: .player.gold, spent: (.player.gold - $left)}' <<<"$summary"
        break
      fi
      if [ "$tries" -ge "$campaign_tries" ]; then
        jq -nc --argjson seed "$seed" --argjson mission "$m" '{seed: $seed, mission: $mission, stalled: true}'
        return 0
      fi
    done
  done
}
export -f campaign
export campaign_tries shop_seconds first last
campaign_results="$work/campaign"
seq 1 "$seeds" | xargs -P "$jobs" -L 1 bash -c 'campaign "$@"' _ >"$campaign_results"

jq -rs --argjson seeds "$seeds" --argjson tries "$campaign_tries" '
  "",
    "Campaign (a fresh save per seed plays the missions in order with the bot, a lost one again up to \($tries) battles,",
    "and spends its gold in the spell book after every battle: the cheapest spell it can buy, else an upgrade of the",
    "spell it casts most). Each row: the seeds that won the mission of the \($seeds), the mean battles it took them,",
    "and their mean level, gold after it, and gold then spent in the book.",
    "",
    "| mission | won | battles | level | gold | spent |",
    "|---|---|---|---|---|---|",
    ([.[] | select(.stalled | not)] | group_by(.mission)[]
      | "| \(.[0].mission) | \(length)/\($seeds) | \([.[].tries] | add / length * 10 | round / 10) | \([.[].level] | add / length | round) | \([.[].gold] | add / length | round) | \([.[].spent] | add / length | round) |"),
    "",
    (if ([.[] | select(.stalled)] | length) == 0 then "No seed stalled."
     else "Stalled (lost \($tries) battles in a row): " + ([.[] | select(.stalled)] | sort_by(.seed) | [.[] | "seed \(.seed) at mission \(.mission)"] | join(", ")) + "."
     end)
' "$campaign_results" >>"$out"
echo "balance.sh: wrote $out"
