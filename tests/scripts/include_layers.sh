#!/usr/bin/env bash
# Checks that every include between the program's folders points downward: each folder has a
# layer number below, and a file may include from its own folder or from a folder of a lower
# layer only. Two folders of one layer may not include each other at all, so no two folders
# ever include each other. A folder missing from the table fails the check until it is given
# its place.
#   include_layers.sh [source folder]     (default: the checkout's src/)
set -uo pipefail
src=${1:-$(cd "$(dirname "$0")/../.." && pwd)/src}

# folder (below the source folder)   layer
layers=$(cat <<'LAYERS'
base                      10
paint                     20
engine                    30
skin/records              40
skin/options              40
skin/scroll               40
skin/pack                 41
skin/image                41
skin/model                42
skin/mask                 43
skin/section              44
framework                 50
skin_manager              60
controls                  70
skinning/handler_base     80
skinning/scroll           81
skinning/frame            81
skinning/provider         82
skinning/handlers         82
skinning/menus            82
skinning/auto             83
skinning/list_box         83
skinning/dialog_controls  83
skinning/dialog_frame     84
dialogs/shell_tree        90
dialogs                   91
app                       100
LAYERS
)

cd "$src" || exit 2
grep -rHo --include='*.cpp' --include='*.h' '^#include "[^"]*/[^"]*"' . |
  sed -E 's|^\./||; s|:#include "| |; s|"$||' |
  awk -v layers="$layers" '
    BEGIN {
      n = split(layers, rows, "\n")
      for (i = 1; i <= n; i++) { split(rows[i], f, " "); if (f[1] != "") layer[f[1]] = f[2] + 0 }
    }
    function folder(path) { sub(/\/[^\/]*$/, "", path); return path }
    {
      from = folder($1); to = folder($2)
      if (from == to) next
      if (!(from in layer)) { unknown[from] = 1; next }
      if (!(to in layer)) { unknown[to] = 1; next }
      if (layer[to] >= layer[from]) {
        printf "%s includes %s: %s (layer %d) may not include %s (layer %d)\n", $1, $2, from, layer[from], to, layer[to]
        bad++
      }
    }
    END {
      for (u in unknown) { printf "folder %s has no layer in tests/scripts/include_layers.sh\n", u; bad++ }
      if (bad) { printf "%d include(s) out of layer\n", bad; exit 1 }
      print "every include points downward"
    }'
