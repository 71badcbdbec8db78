#!/bin/bash
# Runs the figure baker, whose path is the argument, on a tiny figure of its own.
set -eu
baker=$(realpath "$1")
unset BRAMBLEDEN_BAKE_CACHE
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir -p art/sheets

fail() { echo "FAILED: $1"; cat log; exit 1; }
bake() { "$baker" art out >log 2>&1; }
figure() {
    printf '%s\n' "name $1" 'bone root 0 0' 'bone arm_* root 10 -50' 'depths body' "${@:2}" >"art/$1.figure"
}
complains() {
    figure Bad "${@:2}"
    if bake || ! grep -q "$1" log; then fail "expected the error '$1'"; fi
}

cat >art/sheets/doll.svg <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg">
  <g transform="translate(500 500)" fill="#f00" data-depth="body">
    <rect data-slot="Coat_1" data-bind="root" x="-8" y="-60" width="16" height="60"/>
  </g>
  <rect data-slot="Arm_r" data-depth="body" data-mirror="Arm_l" data-bind="arm_r" x="8" y="-52" width="8" height="32" fill="#0f0"/>
</svg>
SVG
cat >art/icons.svg <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg">
  <svg data-icon="Icon%i.png" data-items="1-1" data-figure="Red" width="4" height="15">
    <rect data-slots="Coat_%i" width="4" height="15" fill="none"/>
  </svg>
  <svg data-icon="Plain.png" width="4" height="15"><rect width="4" height="15" fill="#f00"/></svg>
</svg>
SVG

# Layers take their groups' colours but not their places, and an icon is cut from the garment.
figure Red 'sheet sheets/doll.svg'
figure Blue 'swap #f00:#00f' 'sheet sheets/doll.svg'
bake || fail "the baker gave up"
grep -q '^region .* -10 -62 20 64$' out/Red.atlas || fail "the coat is out of place"
cmp -s out/Icon1.png out/Plain.png || fail "the icon is not the coat"

# Figures share the pages that no swap changes, and a mirror image needs none.
[ "$(ls out/figure-Coat* | wc -l) $(ls out/figure-Arm* | wc -l)" = "2 1" ] || fail "wrong pages"

# A new animation costs no picture.
figure Blue 'swap #f00:#00f' 'sheet sheets/doll.svg' 'animation Wave 1' '  0' '  1 arm_* 90'
bake || fail "the baker gave up"
[ "$(sed 's/.*Baked //' log)" = Blue.json ] || fail "expected to bake only the JSON"

# A sheet can hang on a switch, and a slot can be turned round.
figure Blue 'switch worn off on' 'sheet sheets/doll.svg when worn:on only Coat_1' 'mirror Coat_*'
bake || fail "the baker gave up"
grep -q '"mirrored":true.*"switch":0,"values":\[1\]' out/Blue.json || fail "the coat is as drawn"

complains 'Bad.figure line 6: "leg" is no bone' 'animation Hop 1' '  0 leg 5'
complains 'line 7: the key is out of order' 'animation Hop 1' '  0.5' '  0.2'
complains 'slot Coat_1: the rig has no depth "body"' 'depths other' 'sheet sheets/doll.svg'
complains '"shet" means nothing here' 'shet sheets/doll.svg'
