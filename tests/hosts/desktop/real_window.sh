#!/usr/bin/env bash
# Installs the game from the given build folder and plays it in a real window, under Xvfb.
set -euo pipefail

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cmake --install "$1" --prefix "$scratch/prefix" >/dev/null
cd "$scratch"

game=$scratch/prefix/bin/brambleden
save=$scratch/data/brambleden/save.json
export XDG_DATA_HOME=$scratch/data
unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER

fail() {
    echo "FAILED: $1" >&2
    exit 1
}

# await WHAT COMMAND...: tries until the command succeeds, however slow the machine is.
await() {
    local limit=$((SECONDS + 120))
    until "${@:2}"; do
        ((SECONDS < limit)) || fail "waited in vain for $1"
        sleep 0.2
    done
}

# refuses MESSAGE: the game says just that and gives up.
refuses() {
    if timeout 120 "$game" 2>said; then fail "it ran although $1"; fi
    grep -q "^brambleden: $1" said || fail "it did not say that $1, but: $(cat said)"
}

find_window() { window=$(xdotool search --onlyvisible --name '^Brambleden$' 2>/dev/null); }
launch() {
    "$game" &
    player=$!
    await "the window" find_window
}

has_defaults() {
    local pair
    for pair in '"Monkey": ?true' '"TotalCoin": ?1500' '"Round1": ?1\b' '"Round2": ?-1' '"Round3": ?-1'; do
        grep -Eqs "$pair" "$save" || return 1
    done
}
has_music() { [[ -f sound.raw ]] && (($(tr -d '\0' <sound.raw | wc -c) > 10000)); }
has_picture() { (($(tr -d '\0\377' <Xvfb_screen0 | wc -c) > 1000000)); }

# The loading screen ignores the key; the title screen quits on it.
quits_on_escape() {
    xdotool windowfocus "$window" key Escape 2>/dev/null || true
    ! kill -0 "$player" 2>/dev/null
}

# click X Y, in the scene's coordinates. The window is 576 x 960.
click() { xdotool mousemove --window "$window" $(($1 * 3 / 4)) $(((1154 - $2) * 3 / 4)) click 1; }
# Play on the title, then round 1 on the map, which sets round 2 back to its start.
enters_round_1() {
    click 550 260
    click 515 380
    grep -Eq '"Round2": ?1\b' "$save"
}

refuses "there is no display"

Xvfb -displayfd 3 -screen 0 1280x1000x24 -fbdir "$scratch" -noreset 3>display 2>/dev/null &
await "the X server" test -s display
DISPLAY=:$(<display)
export DISPLAY

echo "A first launch shows the game, plays music and writes the defaults."
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=sound.raw launch
xdotool getwindowgeometry "$window" | grep -q 576x960 || fail "the window is not 576 x 960"
await "a picture" has_picture
await "the music" has_music
await "the defaults" has_defaults
await "Escape to end the game" quits_on_escape
wait "$player" || fail "the game did not end well"

echo "A second launch, with no sound device, writes nothing and follows the mouse."
sed -Ei 's/"Round2": ?-1/"Round2": 3/' "$save"
written=$(stat --format='%i %y' "$save")
SDL_AUDIODRIVER=none launch
await "a picture" has_picture
[[ $(stat --format='%i %y' "$save") == "$written" ]] || fail "the second launch wrote the save"
await "the clicks to enter round 1" enters_round_1
kill "$player"
wait "$player" || fail "the game did not end well when asked to"

rm -r prefix/share/brambleden
refuses "there is no resource folder"
