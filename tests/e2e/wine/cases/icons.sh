# shellcheck shell=bash
# shellcheck disable=SC2154  # window, work, root: the runner's
# The window carries the application's icon as its big and small icons: Wine hands those to X
# as _NET_WM_ICON, pixel for pixel the desktop's icons of the same sizes. (The installer suite
# reads the exe's icon groups back.)

# argb_of PNG: the picture's pixels as X's icon numbers (alpha, red, green, blue in one).
argb_of() {
  "$CONVERT" "$1" -depth 8 RGBA:- | od -An -v -tu1 -w4 |
    awk '{ printf "%.0f\n", (($4 * 256 + $1) * 256 + $2) * 256 + $3 }'
}

case_window_carries_the_application_icon() {
  local what="the window's big and small icons are the application's 32 and 16 pixel drawings"
  open_program
  # "width, height, pixels..." for each icon, as one list of numbers.
  xprop -id "$window" -notype 32c _NET_WM_ICON 2>/dev/null | sed 's/^[^=]*= *//' |
    tr ',' '\n' | tr -d ' ' >"$work/wm-icon.txt"
  local at=1 total sides="" side problem=""
  total=$(wc -l <"$work/wm-icon.txt")
  while [ "$at" -lt "$total" ]; do
    side=$(sed -n "${at}p" "$work/wm-icon.txt")
    sides+="$side "
    sed -n "$((at + 2)),$((at + 1 + side * side))p" "$work/wm-icon.txt" >"$work/wm-icon-$side.txt"
    if [ -f "$root/assets/icons/pc-zantor-$side.png" ]; then
      argb_of "$root/assets/icons/pc-zantor-$side.png" >"$work/drawn-$side.txt"
      cmp -s "$work/wm-icon-$side.txt" "$work/drawn-$side.txt" || problem+="the $side px icon differs; "
    fi
    at=$((at + 2 + side * side))
  done
  if [ "$sides" = "32 16 " ] && [ -z "$problem" ]; then
    ok "$what"
  else
    not_ok "$what" "icons of sides ${sides:-none}; $problem"
  fi
}
