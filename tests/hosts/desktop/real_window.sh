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

# What was heard in the last half second: pairs of float samples, 44,100 a second.
heard_lately() { tail --bytes=$((44100 * 8 / 2)) sound.raw | tr -d '\0' | wc -c; }
is_silent() { (($(heard_lately) == 0)); }
is_playing() { (($(heard_lately) > 10000)); }

escape() { xdotool windowfocus "$window" key Escape 2>/dev/null || true; }
is_running() { kill -0 "$player" 2>/dev/null; }
# The loading screen and the map ignore the key; the title screen quits on it.
quits_on_escape() {
    escape
    ! is_running
}

# click X Y, in the scene's coordinates. The window is 576 x 960.
click() { xdotool mousemove --window "$window" $(($1 * 3 / 4)) $(((1154 - $2) * 3 / 4)) click 1; }
# sound_turns is_silent|is_playing: the title's sound button, until the sound is so. It takes no
# press before the buttons have all come in, and the mixer needs a moment to follow.
sound_turns() {
    "$1" && return
    click 700 480
    sleep 3
    "$1"
}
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

echo "A first launch loads, plays music, writes the defaults and follows the mouse to the map."
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=sound.raw launch
xdotool getwindowgeometry "$window" | grep -q 576x960 || fail "the window is not 576 x 960"
escape
await "a picture" has_picture
is_running || fail "the loading screen quit on Escape"
await "the music" has_music
await "the defaults" has_defaults
await "the title's sound button to switch the sound off" sound_turns is_silent
await "the title's sound button to switch the sound on" sound_turns is_playing

click 550 260
sleep 3
escape
sleep 1
is_running || fail "Play did not lead from the title to the map, which ignores Escape"
# Round 2 is locked: the map stays, and its home button leads back to the title.
click 345 1080
sleep 1
click 60 1090
await "Escape on the title to end the game" quits_on_escape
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
