# shellcheck shell=bash
# The order of the top-level windows on the screen, for checks of what lies on top.
# WM_PID is set by start_wm while a window manager runs.

# The top-level windows from the bottom of the stack to its top: the window manager's list
# when one runs, the root window's children otherwise (each client is one of them then).
stacking() {
    if [ -n "$WM_PID" ]; then
        xprop -root _NET_CLIENT_LIST_STACKING | sed 's/^[^#]*# //; s/,//g'
    else
        # xwininfo lists the children from the top of the stack down.
        xwininfo -root -children | awk '$1 ~ /^0x/ {print $1}' | tac | tr '\n' ' '
    fi
}

# stacked_above A B: window A lies above window B.
stacked_above() {
    local w at=0 a=-1 b=-1
    for w in $(stacking); do
        [ "$((w))" = "$(($1))" ] && a=$at
        [ "$((w))" = "$(($2))" ] && b=$at
        at=$((at + 1))
    done
    [ "$a" -ge 0 ] && [ "$b" -ge 0 ] && [ "$a" -gt "$b" ]
}
