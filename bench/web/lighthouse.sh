#!/usr/bin/env bash
# Lighthouse's four scores of the built page (build-web/page/) on its phone and desktop presets,
# the median of three runs each, with Debian's Chromium and the page served by the README's own
# command. Lighthouse is not in Debian: npm installs it, at the version scripts/lib/packages.sh pins,
# into build-web/lighthouse/. Prints the table the README shows.
# Usage: bash bench/web/lighthouse.sh (after scripts/web.sh)
set -euo pipefail
SIGHTMERE_ROOT=$(cd "$(dirname "$0")/../.." && pwd)
. "$SIGHTMERE_ROOT/scripts/lib/packages.sh"

tools=$SIGHTMERE_ROOT/build-web/lighthouse
lighthouse=$tools/node_modules/lighthouse/cli/index.js
if [ "$(node -p "require('$tools/node_modules/lighthouse/package.json').version" 2>/dev/null)" \
  != "$SIGHTMERE_LIGHTHOUSE_VERSION" ]; then
  npm install --prefix "$tools" --no-save --no-audit --no-fund --no-package-lock \
    "lighthouse@$SIGHTMERE_LIGHTHOUSE_VERSION"
fi

port=8765
python3 -m http.server --bind 127.0.0.1 --directory "$SIGHTMERE_ROOT/build-web/page" "$port" \
  >/dev/null 2>&1 &
server=$!
trap 'kill $server' EXIT
# Chromium's own network calls are refused here, and as root it needs no sandbox.
flags="--headless=new --disable-gpu --disable-background-networking --disable-component-update --disable-sync --no-first-run"
[ "$(id -u)" -ne 0 ] || flags="$flags --no-sandbox"
reports=$tools/reports
mkdir -p "$reports"
for preset in mobile desktop; do
  for run in 1 2 3; do
    preset_flag=
    [ "$preset" = mobile ] || preset_flag=--preset=desktop
    CHROME_PATH=${SIGHTMERE_CHROMIUM:-$(command -v chromium)} node "$lighthouse" \
      "http://127.0.0.1:$port/" $preset_flag --quiet --output=json \
      --output-path="$reports/$preset-$run.json" --chrome-flags="$flags"
  done
done

python3 - "$reports" <<'SCORES'
import json, pathlib, statistics, sys
reports = pathlib.Path(sys.argv[1])
categories = ("performance", "accessibility", "best-practices", "seo")
print("| Lighthouse preset | " + " | ".join(categories) + " |")
print("|---|" + "---|" * len(categories))
for preset in ("mobile", "desktop"):
    runs = [json.loads((reports / ("%s-%d.json" % (preset, run))).read_text()) for run in (1, 2, 3)]
    medians = [statistics.median(round(100 * r["categories"][c]["score"]) for r in runs)
               for c in categories]
    print("| %s | %s |" % (preset, " | ".join("%d" % m for m in medians)))
SCORES
