# shellcheck shell=bash disable=SC2154  # window, work: set by run.sh
# Typed characters reach the Win32 program as Unicode, whatever the code page: signs its code
# page lacks, and, on a layout without Latin letters, the map's letters and Ctrl+C read from
# the Latin letter of the same key (its virtual-key code). Sourced by run.sh.

layout_clipboard_is() { [ "$(timeout 3 xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }

# A loan keyed by the map's letters on the Russian layout, and copied by Ctrl+C there.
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
  setxkbmap -layout us
  focus "$window"
  xdotool key alt+x
  expect_exit_zero "Alt+X exits after the Russian layout's keys"
}

# The times and division signs and the superscript two typed where the program's ANSI code
# page (Cyrillic, 1251, under a Russian locale made for this run) has none of them.
case_signs_outside_the_code_page() {
  local locales=$work/locales
  mkdir -p "$locales"
  if ! localedef -i ru_RU -f UTF-8 "$locales/ru_RU.UTF-8" >/dev/null 2>&1; then
    not_ok "the signs outside the code page" "localedef could not make ru_RU.UTF-8"
    return 0
  fi
  LOCPATH=$locales LC_ALL=ru_RU.UTF-8 open_program
  focus "$window"
  xdotool key --delay 30 7 multiply 6 Return
  expect_display "a typed times sign multiplies under the Cyrillic code page" 7 × 6 "="
  xdotool key --delay 30 8 division 2 Return 3 twosuperior
  expect_display "a typed division sign and superscript two work under the Cyrillic code page" \
    7 × 6 "=" 8 ÷ 2 "=" 3 "x²"
  xdotool key alt+x
  expect_exit_zero "Alt+X exits under the Cyrillic code page"
}
