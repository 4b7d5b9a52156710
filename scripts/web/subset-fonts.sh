#!/usr/bin/env bash
# The two DejaVu faces cut down to the repertoire the font atlas bakes (engine/render/font_atlas.cpp):
# the page downloads only the glyphs it can draw. Into the folder given, under the same file names.
set -euo pipefail
dest="$1"
fonts=/usr/share/fonts/truetype/dejavu
repertoire="U+0020-007E,U+00A0-00FF,U+2013-2014,U+2018-2019,U+201C-201D,U+2022,U+2026,U+20AC,U+2605-2606"
mkdir -p "$dest"
for face in DejaVuSans DejaVuSans-Bold; do
  [ "$dest/$face.ttf" -nt "$fonts/$face.ttf" ] && continue
  pyftsubset "$fonts/$face.ttf" --unicodes="$repertoire" --layout-features='' --no-hinting \
    --output-file="$dest/$face.ttf"
done
