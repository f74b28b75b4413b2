# shellcheck shell=bash
# Where the keys are: asked of zantor-keys, which prints the engine's own key table, so no
# suite keeps a copy of the face's geometry.

# key_xy KEY: KEY_X and KEY_Y are the centre of the key in window pixels. KEY is any name
# zantor-keys knows (a label, an alias; a shifted label names the key it is written on).
# Answers are kept for the rest of the shell's life.
declare -A KEY_CENTRES=()
key_xy() {
    local xy=${KEY_CENTRES[$1]:-}
    if [ -z "$xy" ]; then
        xy=$("$KEYS_TOOL" --key-centre "$1") || return 1
        KEY_CENTRES[$1]=$xy
    fi
    read -r KEY_X KEY_Y <<<"$xy"
}

# key_centre KEY: prints "x y".
key_centre() { key_xy "$1" && echo "$KEY_X $KEY_Y"; }

# click_keys_in WINDOW KEY...: a left click on each key's centre.
click_keys_in() {
    local window=$1 k
    shift
    for k in "$@"; do
        key_xy "$k" || return 1
        xdotool mousemove --window "$window" "$KEY_X" "$KEY_Y" click 1
    done
}
