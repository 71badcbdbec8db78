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
    local limit=$((SECONDS + 300))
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

# The screen as Xvfb keeps it, in its own file: a header, a palette, then four bytes a pixel.
screen=$scratch/Xvfb_screen0
word() { od -An -tu4 --endian=big -j "$1" -N4 "$screen" | tr -d ' '; }
# dimmed: the black veil is up, which darkens the left edge of the window.
dimmed() {
    local start=$(($(word 0) + $(word 76) * 12)) line=$(word 48) y sum=0
    eval "$(xdotool getwindowgeometry --shell "$window")"
    for ((y = Y + 375; y < Y + 750; y += 25)); do
        for byte in $(od -An -tu1 -v -j $((start + y * line + (X + 8) * 4)) -N3 "$screen"); do
            sum=$((sum + byte))
        done
    done
    ((sum < 15 * 765 * 45 / 100))
}
# Taps every spot in turn, until the check holds.
tap_until() {
    local check=$1 spot
    shift
    for spot in "$@"; do
        click $spot
        sleep 0.3
    done
    $check
}
# The story's spots: the notice, the office door twice, its tablet, the door at home twice, Next.
notice="660 525" office_door="50 700" office_door_closed="245 875" tablet="290 435"
home_door="385 675" home_door_closed="268 605" next="700 1090"
first_name="235 685" gracie="235 595" last_name="530 685" smith="530 535"
college="384 260" submit="384 180"
phone="390 230" mobile="384 512" keypad="325 230" call="385 260" delete="510 695"
digit=("385 340" "290 610" "385 610" "475 610" "290 510" "385 510" "475 510" "290 430" "385 430"
    "475 430")
dial() {
    local i
    for ((i = 0; i < ${#1}; i++)); do
        click ${digit[${1:i:1}]}
        sleep 0.1
    done
    click $call
}
not_dimmed() { ! dimmed; }
# A change of scene darkens the screen for a moment too; the veil stays.
stays_dimmed() { dimmed && sleep 1.5 && dimmed; }
# Two taps well within the fifth of a second that wakes the mobile.
double_click() {
    xdotool mousemove --window "$window" $(($1 * 3 / 4)) $(((1154 - $2) * 3 / 4)) \
        click --repeat 2 --delay 60 1
}
saved_round_1_stage_2() { grep -Eq '"Round1": ?2\b' "$save"; }

echo "The entry form takes the mouse and the keyboard, and the mobile its keys."

sed -Ei 's/"Round2": ?1/"Round2": 3/' "$save"
SDL_AUDIODRIVER=none launch
await "a picture" has_picture
await "the clicks to enter round 1" enters_round_1
await "the entry form" tap_until stays_dimmed "$notice" "$next" "$office_door" \
    "$office_door_closed" "$tablet"
sleep 1
for spot in "$first_name" "$gracie" "$last_name" "$smith" "$college"; do
    click $spot
    sleep 0.5
done
xdotool type --delay 50 "Bramblex"
xdotool key BackSpace
xdotool type "n"
click $submit
await "the form to close" not_dimmed
await "the way home" tap_until saved_round_1_stage_2 "$office_door" "$office_door_closed" \
    "$next" "$home_door" "$home_door_closed"
grep -Eq '"Name0": ?"Gracie"' "$save" && grep -Eq '"Name1": ?"Smith"' "$save" ||
    fail "the names were not saved"
await "the mobile" tap_until stays_dimmed "$next" "$phone"
calls() {
    stays_dimmed || return 1
    double_click $mobile
    sleep 1
    click $keypad
    sleep 0.5
    for _ in {0..10}; do click $delete; done
    dial 1234567890
    sleep 1.5
    dimmed || fail "a wrong number was called"
    for _ in {0..9}; do click $delete; done
    dial 9876543210
    sleep 2.5
    not_dimmed
}
await "the call" calls
kill "$player"
wait "$player" || fail "the game did not end well when asked to"

rm -r prefix/share/brambleden
refuses "there is no resource folder"
