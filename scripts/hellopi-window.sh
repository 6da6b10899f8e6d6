# What scripts and tests that drive hellopi's window know of it, and how they read it as a
# person would. Needs scripts/x11.sh.
# shellcheck shell=bash

# click_button WIN [COUNT]: clicks the middle of Button1 (stored at 8,40, 75x25) COUNT times.
click_button() { xdotool mousemove --window "$1" 45 52 click --repeat "${2:-1}" --delay 1 1; }

# read_selection: sets SELECTION to the PRIMARY selection, which a field holds while its text is
# selected; fails while it is empty.
read_selection() { SELECTION=$(xclip -o -selection primary 2>/dev/null) && [ -n "$SELECTION" ]; }

# field_is WIN EXPECTED: Tab into the field from the button (which selects the field's text),
# read the selection, and Tab on to the button again; succeeds when the text is EXPECTED.
field_is() {
  xdotool key --window "$1" Tab
  SELECTION=""
  poll 1 read_selection
  xdotool key --window "$1" Tab
  [ "$SELECTION" = "$2" ]
}

# wait_field WIN EXPECTED [SECONDS]: waits until the field shows EXPECTED (the focus starts and
# ends on the button); SELECTION holds what it last showed.
wait_field() { poll "${3:-10}" field_is "$1" "$2"; }
