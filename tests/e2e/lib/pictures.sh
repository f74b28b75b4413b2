# shellcheck shell=bash
# Pictures of a window as the screen shows it, what zantor-keys says it must show, and how
# many pixels differ.

# window_geometry [WINDOW]: X, Y, WIDTH and HEIGHT of the window (default WID) on the screen.
window_geometry() { eval "$(xdotool getwindowgeometry --shell "${1:-$WID}")"; }

# grab WINDOW FILE [CROP]: the window's area of the screen (whatever shows there, including
# the root window where a shape cuts the window away); CROP (WxH+X+Y in window coordinates)
# takes a part of it.
grab() {
    window_geometry "$1"
    local crop=${3:-${WIDTH}x${HEIGHT}+0+0}
    local w=${crop%%x*} rest=${crop#*x}
    local h=${rest%%+*} off=${rest#*+}
    local x=${off%%+*} y=${off#*+}
    import -window root -crop "${w}x${h}+$((X + x))+$((Y + y))" +repage "$2" 2>/dev/null
}

# pixel_at WINDOW X Y: the colour on the screen at window coordinates, as RRGGBB.
pixel_at() {
    grab "$1" "$E2E_DIR/pixel.png" "1x1+$2+$3" &&
        "$CONVERT" "$E2E_DIR/pixel.png" -format '%[hex:p{0,0}]' info:- 2>/dev/null | cut -c1-6
}

# render_face FILE [--hold KEY] KEY...: the face as the software canvas draws it after the
# keys on a fresh machine (the key colour where the window is shaped away).
render_face() {
    local file=$1
    shift
    "$KEYS_TOOL" --screenshot "$file" "$@" >/dev/null
}

# face_on_colour FACE OUT RRGGBB: the face with the key colour painted over in that colour
# (a root window of one colour shows there).
face_on_colour() { "$CONVERT" "$1" -fill "#$3" -opaque '#FF00FF' "$2"; }

# face_over_screen FACE OUT SCREEN WINDOW [SCALE]: FACE (scaled by SCALE %, whole pixels)
# where it is not the key colour, and elsewhere the picture SCREEN of the whole screen from
# before the window, at the window's place.
face_over_screen() {
    local face=$1 out=$2 screen=$3 scale=${5:-100}
    window_geometry "$4"
    "$CONVERT" "$screen" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage \
        \( "$face" -sample "$scale%" -transparent '#FF00FF' \) -composite "$out"
}

# crop_picture IN OUT CROP
crop_picture() { "$CONVERT" "$1" -crop "$3" +repage "$2"; }

# differing_pixels A B [CROP]: how many pixels differ (in the crop if given). Pictures of
# different sizes give compare's complaint, which is no number.
differing_pixels() {
    local a=$1 b=$2 crop=${3:-}
    if [ -n "$crop" ]; then
        crop_picture "$a" "$E2E_DIR/crop-a.png" "$crop"
        crop_picture "$b" "$E2E_DIR/crop-b.png" "$crop"
        a=$E2E_DIR/crop-a.png b=$E2E_DIR/crop-b.png
    fi
    "$COMPARE" -metric AE "$a" "$b" null: 2>&1 | cut -d' ' -f1
}

# window_shows WINDOW EXPECTED [CROP]: one grab (into $E2E_DIR/actual.png) compared with
# EXPECTED; true when no pixel differs. DIFFERENCE is the count.
DIFFERENCE=""
window_shows() {
    grab "$1" "$E2E_DIR/actual.png" "${3:-}"
    DIFFERENCE=$(differing_pixels "$E2E_DIR/actual.png" "$2")
    [ "$DIFFERENCE" = 0 ]
}

# window_shows_soon WINDOW EXPECTED SECONDS [CROP]: grabs until the window shows EXPECTED
# (the program repaints in its own time); DIFFERENCE is the last count.
window_shows_soon() { POLL=0.05 poll "$3" window_shows "$1" "$2" "${4:-}"; }

# keep_pictures NAME ACTUAL EXPECTED: copies both for a failure's post-mortem, into
# ZANTOR_E2E_KEEP (default /tmp/zantor-e2e-failures), and says where.
keep_pictures() {
    local keep=${ZANTOR_E2E_KEEP:-/tmp/zantor-e2e-failures}
    mkdir -p "$keep"
    cp "$2" "$keep/$1-actual.png" 2>/dev/null
    cp "$3" "$keep/$1-expected.png" 2>/dev/null
    echo "    pictures kept in $keep" >&2
}
