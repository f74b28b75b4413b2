# Checks a plan of plan.awk before it is driven: every line must be one of its four events
# with every field there, whole numbers where numbers belong, each key click inside the
# rectangle of its key and each body click outside every key. Names each malformed line (the
# first five) and exits 1 if there is any.
#
#   awk -v keytable=FILE -f key_table.awk -f check_plan.awk PLAN

function isCount(s) { return s ~ /^[0-9]+$/ }

function isBody(x, y,    code) {
    for (code = 0; code < 40; code++) if (inKey(code, x, y)) return 0
    return 1
}

function why(    kind) {
    kind = $1
    if (kind == "K") {
        if (NF != 4) return "a key click is K code x y"
        if (!isCount($2) || !isCount($3) || !isCount($4)) return "code, x and y are whole numbers"
        if ($2 < 1 || $2 > 39) return "the key code is 1 to 39 (ON is never clicked)"
        if (!inKey($2, $3, $4)) return "the point is not on key " $2
        return ""
    }
    if (kind == "B") {
        if (NF != 3) return "a body click is B x y"
        if (!isCount($2) || !isCount($3)) return "x and y are whole numbers"
        if (!isBody($2, $3)) return "the point is on a key"
        return ""
    }
    if (kind == "P") {
        if (NF != 3) return "a PC key is P keysym code"
        if ($2 !~ /^[A-Za-z][A-Za-z0-9_]*$/) return "no keysym"
        if (!isCount($3) || $3 > 39) return "the key code is 0 to 39"
        return ""
    }
    if (kind == "M") {
        if (NF != 3) return "a menu round is M x y"
        if (!isCount($2) || !isCount($3)) return "x and y are whole numbers"
        if (!isBody($2, $3)) return "the point is on a key"
        return ""
    }
    return "no such event"
}

BEGIN {
    if (readKeyTable(keytable) != 40) {
        print "check_plan.awk: no table of 40 keys in \"" keytable "\""
        noTable = 1
        exit 1
    }
}

{
    problem = why()
    if (problem != "") {
        if (++bad <= 5) print "plan line " NR " is malformed (" problem "): \"" $0 "\""
    }
}

END {
    if (noTable) exit 1
    if (bad > 5) print "... and " bad - 5 " more malformed lines"
    if (bad) exit 1
}
