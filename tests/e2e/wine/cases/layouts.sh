# shellcheck shell=bash disable=SC2154  # window, mapped: set by run.sh
# Typed characters reach the Win32 program as Unicode, whatever the code page: a times sign
# typed as such, and, on a layout without Latin letters, the map's letters and Ctrl+C read from
# the Latin letter of the same key (its virtual-key code). Sourced by run.sh.

layout_clipboard_is() { [ "$(timeout 3 xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }

# A loan keyed by the map's letters on the Russian layout, and the times sign.
case_cyrillic_layout_letters() {
  setxkbmap -layout ru,us || { not_ok "the Russian layout" "setxkbmap could not load it"; return 0; }
  open_program
  focus "$window"
  # The N, I, V, F and P keys type te, sha, em, a and ze in the Russian group.
  xdotool key --delay 30 3 6 0 Cyrillic_te 6 Cyrillic_sha 1 0 0 0 0 0 Cyrillic_em 0 Cyrillic_a \
    Cyrillic_ze
  local loan=(3 6 0 N 6 I/YR 1 0 0 0 0 0 PV 0 FV PMT)
  expect_display "360 N 6 I 100000 V 0 F P typed on the Russian layout gives the payment" \
    "${loan[@]}"
  if command -v xclip >/dev/null; then
    xdotool key ctrl+Cyrillic_es
    if POLL=0.1 poll 5 layout_clipboard_is -599.55; then
      ok "Ctrl+C on the Russian layout copies the payment"
    else
      not_ok "Ctrl+C on the Russian layout copies the payment" "it holds '$(timeout 3 xclip -o -selection clipboard 2>/dev/null)'"
    fi
  fi
  xdotool key --delay 30 Escape 7 multiply 6 Return
  expect_display "a typed times sign multiplies" "${loan[@]}" C 7 × 6 "="
  setxkbmap -layout us
  focus "$window"
  xdotool key alt+x
  expect_exit_zero "Alt+X exits after the Russian layout's keys"
}
