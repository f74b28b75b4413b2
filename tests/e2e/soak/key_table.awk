# Reads the keys' rectangles from zantor-keys --key-table (one key a line) for the other awk
# programs of the soak, which are run with this file first: awk -f key_table.awk -f ...
#
#   readKeyTable(FILE) fills keyLeft[code], keyTop[code], keyRight[code], keyBottom[code]
#   (right and bottom exclusive) and returns how many keys it read.

# The number after "FIELD": on the line, or "" when the field is not there.
function jsonNumber(line, field,    at) {
    at = index(line, "\"" field "\":")
    if (at == 0) return ""
    return substr(line, at + length(field) + 3) + 0
}

function readKeyTable(file,    line, code, n) {
    n = 0
    while ((getline line < file) > 0) {
        code = jsonNumber(line, "code")
        if (code == "" || jsonNumber(line, "left") == "") continue
        keyLeft[code] = jsonNumber(line, "left")
        keyTop[code] = jsonNumber(line, "top")
        keyRight[code] = jsonNumber(line, "right")
        keyBottom[code] = jsonNumber(line, "bottom")
        n++
    }
    close(file)
    return n
}

function inKey(code, x, y) {
    return x >= keyLeft[code] && x < keyRight[code] && y >= keyTop[code] && y < keyBottom[code]
}
