#!/usr/bin/env bash
# Makes the report's own fonts, web/report-*.woff2: DejaVu Sans and DejaVu Sans Mono (regular and
# bold, from Debian's fonts-dejavu-core) cut to the characters reports use, hinting kept (WebKitGTK
# spaces unhinted glyphs apart, and its PDF text then reads as broken words).
# The report names them in web/studies.css, so every engine measures and prints its sheets in the
# same font whatever the system has, and a printed report embeds a small font once per face
# (WebKitGTK embeds the whole font file of a system font again for every size it prints in).
# The build runs it (scripts/build.sh, scripts/build-windows.sh): the files are made from the installed
# fonts, never kept in the repository; made again when this script or a font is newer. Needs
# python3-fonttools and python3-brotli (scripts/deps.sh).
# DejaVu fonts: Bitstream Vera licence with public-domain changes (packaging/copyright); the
# notices stay in each file's name table.
set -euo pipefail
cd "$(dirname "$0")/.."

FROM=/usr/share/fonts/truetype/dejavu
# ASCII and Latin-1 (names typed with accents), Greek letters, and the punctuation, sub- and
# superscripts, units, fractions, arrows, operators and marks the calculators' texts use; any other
# character falls back to the system's fonts.
RANGES=U+0020-007E,U+00A0-00FF,U+0131,U+0152,U+0153,U+0160,U+0161,U+017D,U+017E,U+02E3,U+0304
RANGES+=,U+0391-03A9,U+03B1-03C9,U+1D62,U+1E41,U+2013,U+2014,U+2018,U+2019,U+201C,U+201D,U+2022
RANGES+=,U+2026,U+2030,U+2032,U+2033,U+2070-209F,U+20AC,U+2103,U+2113,U+2126,U+2153,U+2154
RANGES+=,U+2190-2193,U+21B6,U+21BA,U+21C6,U+2206,U+2211,U+2212,U+221A,U+221B,U+221E,U+2248
RANGES+=,U+2260,U+2264,U+2265,U+22C5,U+2308-230B,U+2398,U+2399,U+25A4,U+25B2,U+25B8,U+25BC
RANGES+=,U+25BD,U+25BE,U+2605,U+2606,U+2713-2718,U+29C9,U+FFFD

for pair in DejaVuSans:report-sans DejaVuSans-Bold:report-sans-bold DejaVuSansMono:report-mono \
  DejaVuSansMono-Bold:report-mono-bold; do
  from="$FROM/${pair%%:*}.ttf" to="web/${pair##*:}.woff2"
  [[ -s "$to" && "$to" -nt "$from" && "$to" -nt "$0" ]] && continue
  /usr/bin/python3 -m fontTools.subset "$from" --unicodes="$RANGES" \
    --name-IDs=0,1,2,3,4,5,6,13,14 --no-name-legacy --flavor=woff2 --output-file="$to.part"
  mv "$to.part" "$to"
done
