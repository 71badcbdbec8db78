#!/bin/bash
# Runs the baker, whose path is the argument, on a tiny art folder of its own.
set -eu
baker=$(realpath "$1")
unset BRAMBLEDEN_BAKE_CACHE
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir -p art/{fonts,sounds,pictures/parts}
touch art/fonts/packaged.txt art/sounds/{voices,effects}.txt

fail() { echo "FAILED: $1"; cat log; exit 1; }
bakes() { "$baker" art out >log 2>&1 || fail "the baker gave up"; }
bakes_only() {
    bakes
    [ "$(sed 's/.*Baked //' log | sort | xargs)" = "$1" ] || fail "expected to bake only '$1'"
}
refuses() {
    if "$baker" art out >log 2>&1 || ! grep -q "$1" log; then fail "expected the error '$1'"; fi
}
sheet() {
    cat >"art/pictures/$1.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xi="http://www.w3.org/2001/XInclude">
  <defs><xi:include href="parts/shapes.svg"/></defs> $2
</svg>
SVG
}
size='width="8" height="8"'

# A variant of a shared part, cut out by a viewBox, has the pixels of the same thing drawn plainly.
echo '<g><rect id="tile" x="24" width="4" height="8" fill="#f00"/></g>' >art/pictures/parts/shapes.svg
sheet shared "<svg data-picture='Red.png' x='50' $size viewBox='20 0 8 8'>
  <use href='#tile'/>
  <rect id='tick' x='20' width='2' height='2' fill='#f00000' display='none'/>
  <rect id='cross' x='20' y='4' width='2' height='2'/>
  <metadata data-variant='Blue.png' data-swap='#f00:#00f' data-show='tick' data-hide='cross'/></svg>"
sheet plain "<svg data-picture='Plain.png' $size>
  <rect x='4' width='4' height='8' fill='#00f'/><rect width='2' height='2' fill='#f00000'/></svg>"
bakes_only "Blue.png Plain.png Red.png"
cmp -s out/Blue.png out/Plain.png || fail "the variant is drawn wrongly"
cmp -s out/Red.png out/Plain.png && fail "the variant changed its original"

# Only what has changed or is gone is baked again.
bakes_only ""
sed -i 's/height="8"/height="6"/' art/pictures/parts/shapes.svg
bakes_only "Blue.png Red.png"
rm out/Plain.png
bakes_only "Plain.png"

# Mistakes are named and cost no finished picture. What no source makes any more is removed.
sheet plain "<svg data-picture='Plain.png' $size><use href='#nowhere'/></svg>"
refuses "Plain.png: nothing has the id #nowhere"
sheet plain "<svg data-picture='Red.png' $size/>"
refuses "Red.png is also made by"
sheet plain "<svg data-picture='../Out.png' $size/>"
refuses "no name for a resource"
sheet plain "<g>"
refuses "plain.svg line 3"
[ -e out/Plain.png ] || fail "a mistake removed a picture"
touch out/Foreign.png
rm art/pictures/plain.svg
bakes_only ""
[ "$(ls out | xargs)" = "Blue.png Foreign.png Red.png" ] || fail "wrong files removed"

# A loop decodes to exactly its length, and a clip is hurried to fit its time.
frames() { lame --quiet --decode "out/$1" decoded.wav && soxi -s decoded.wav; }
voice() { printf 'speaker|her|slt|200|20|1|1\nLine.mp3|her|%s|Please take a seat over there.\n' "$1"; }
printf 'Hum.mp3|-25|0.5\n 0|0|0.6 sine 200|fade q 0.1 0.6 0.1\n' >art/sounds/effects.txt
voice 1.4 >art/sounds/voices.txt
bakes_only "Hum.mp3 Line.mp3"
[ "$(frames Hum.mp3)" = 22050 ] || fail "the loop has a gap"
[ "$(frames Line.mp3)" -le 61740 ] || fail "the clip overruns"

# Unfit sounds are refused.
voice 0.8 >art/sounds/voices.txt
printf 'Hush.mp3|-25\n 0|-99|0.2 sine 200|gain 0\nBang.mp3|-1\n 0|0|0.2 sine 200|gain 0\n' >art/sounds/effects.txt
printf 'X:1\n%%%%bake Waltz.mp3 | -25 | 30\nM:3/4\nL:1/4\nK:C\nCEG|c3|\n' >art/sounds/waltz.abc
refuses "Line.mp3: too many words"
refuses "Hush.mp3: the sound is silent"
refuses "Bang.mp3: the sound would clip"
refuses "Waltz.mp3: the tune sounds for"
