# shellcheck shell=bash
# The focus ring in the real window: drawn on the focused key alone, and gone without a trace
# once the display has the focus again. Sourced by run.sh.

# key_rect_crop NAME: the key's rectangle as a crop (WxH+X+Y) of the window.
key_rect_crop() {
    "$KEYS_TOOL" --key-table | python3 -c '
import json, sys
name = sys.argv[1]
for key in json.load(sys.stdin):
    if key["label"] == name:
        r = key["rect"]
        print("%dx%d+%d+%d" % (r["right"] - r["left"], r["bottom"] - r["top"], r["left"], r["top"]))
' "$1"
}

case_focus_ring_on_the_key_alone() {
    start_session nowm && start_app && focus_window || return 1
    reference "$TEST_DIR/expected.png" || return 1
    local crop whole inside
    crop=$(key_rect_crop N)
    [ -n "$crop" ] || fail "no rectangle for N" || return 1
    type_keys Tab
    # Once drawn, every pixel that differs from the bare face lies on N.
    poll 5 ring_drawn "$crop" || fail "no ring on N after Tab" || return 1
    whole=$(differing_pixels "$TEST_DIR/actual.png" "$TEST_DIR/expected.png")
    inside=$(differing_pixels "$TEST_DIR/actual.png" "$TEST_DIR/expected.png" "$crop")
    [ "$whole" = "$inside" ] || fail "$((whole - inside)) pixels changed outside N" || return 1
    type_keys Right shift+Tab shift+Tab
    window_becomes "the bare face once the display has the focus again" 10
}
ring_drawn() {
    grab_window "$TEST_DIR/actual.png"
    [ "$(differing_pixels "$TEST_DIR/actual.png" "$TEST_DIR/expected.png" "$1")" -gt 100 ]
}
