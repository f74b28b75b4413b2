# Writes a random plan of input events for the soak, one event a line, from the face's pixels
# (ImageMagick's "txt:" listing of the face bitmap on standard input).
#
#   awk -v events=N -v seed=S -v keytable=FILE [-v menus=PERMILLE] [-v keypad=win32] \
#       -f key_table.awk -f plan.awk
#
# FILE holds the keys' rectangles as zantor-keys --key-table prints them.
# keypad=win32: only the PC keys whose meaning is the same under Windows.
#
# Lines of the plan:
#   K code x y      left click at (x, y) on the key with that code
#   B x y           left click at (x, y) on the body outside every key (it starts a drag)
#   P keysym code   a PC key of the accelerator table and the key code it presses
#   M x y           right click at (x, y), then Escape once the menu is up
#
# Points are drawn only from pixels the window's shape keeps (not the key colour), so every
# click lands on the window. The ON key is never clicked: after an orange shift it is OFF, which
# would end the program. The close mark's box (x >= 300, y < 14) is left out of the body, and so
# are the Alt keys, which open dialogs or quit.

# The key whose rectangle holds the point, or -1. Only the keys that span the pixel row are
# tried (rowKeys, made in BEGIN): a few of the forty.
function keyAt(x, y,    i, code) {
    for (i = 0; i < rowCount[y]; i++) {
        code = rowKey[y, i]
        if (x >= keyLeft[code] && x < keyRight[code]) return code
    }
    return -1
}

function pick(n) { return int(rand() * n) }

BEGIN {
    if (events == "") events = 1000
    if (seed == "") seed = 1
    if (menus == "") menus = 10
    srand(seed)
    if (readKeyTable(keytable) != 40) {
        print "plan.awk: no table of 40 keys in \"" keytable "\"" > "/dev/stderr"
        noTable = 1
        exit 1
    }
    for (code = 0; code < 40; code++) {
        for (y = keyTop[code]; y < keyBottom[code]; y++) rowKey[y, rowCount[y]++] = code
    }
    # The PC keys of the accelerator table without Alt and the key code each presses. The
    # Linux window also reads the keypad with NumLock off (KP_End for Num 1, ...) as the same
    # keys; Windows sees those as Insert, Delete and the arrows, so they are left out there.
    keys = "KP_0 1 KP_1 6 KP_2 7 KP_3 8 KP_4 11 KP_5 12 KP_6 13 KP_7 16 KP_8 17 KP_9 18 " \
           "KP_Decimal 2 Return 3 KP_Enter 3 KP_Add 4 Escape 5 KP_Subtract 9 F2 10 " \
           "KP_Multiply 14 F3 15 KP_Divide 19 F5 20 BackSpace 29 Insert 30"
    if (keypad != "win32")
        keys = keys " KP_Insert 1 KP_End 6 KP_Down 7 KP_Next 8 KP_Left 11 KP_Begin 12 " \
                    "KP_Right 13 KP_Home 16 KP_Up 17 KP_Prior 18 KP_Delete 2"
    npc = split(keys, t)
    npc /= 2
    for (i = 0; i < npc; i++) { pcName[i] = t[2 * i + 1]; pcCode[i] = t[2 * i + 2] }
    FS = "[,: ]+"
}

# "x,y: (r,g,b)  #RRGGBB  name"
/^[0-9]/ {
    x = $1 + 0
    y = $2 + 0
    if (toupper($0) ~ /#FF00FF/) next
    code = keyAt(x, y)
    # A count never set is the empty string, not 0, as a subscript: take it as a number first.
    if (code > 0) {
        n = keyCount[code] + 0
        keyX[code, n] = x
        keyY[code, n] = y
        keyCount[code] = n + 1
    } else if (code < 0 && !(x >= 300 && y < 14)) {
        n = bodyCount + 0
        bodyX[n] = x
        bodyY[n] = y
        bodyCount = n + 1
    }
}

END {
    if (noTable) exit 1
    if (bodyCount == 0) { print "plan.awk: no body pixels read" > "/dev/stderr"; exit 1 }
    for (code = 1; code < 40; code++) {
        if (keyCount[code] == 0) { print "plan.awk: key " code " has no pixels" > "/dev/stderr"; exit 1 }
    }
    for (n = 0; n < events; n++) {
        r = rand() * 1000
        if (r < menus) {
            i = pick(bodyCount)
            print "M", bodyX[i], bodyY[i]
        } else if (r < 520) {
            code = 1 + pick(39)
            i = pick(keyCount[code])
            print "K", code, keyX[code, i], keyY[code, i]
        } else if (r < 670) {
            i = pick(bodyCount)
            print "B", bodyX[i], bodyY[i]
        } else {
            i = pick(npc)
            print "P", pcName[i], pcCode[i]
        }
    }
}
