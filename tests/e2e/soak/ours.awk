# Reads a memcheck log (run with --fullpath-after= so that source paths are whole) and prints
# every definite leak and every memory error whose stack passes through our own sources, the
# files under ROOT. Errors seen only in other libraries are counted on the last line.
#
#   awk -v root=/path/to/tree -f ours.awk valgrind.log
#
# Output: each block of ours as memcheck wrote it, then "ours N others M".

function flush() {
    if (block == "") return
    if (isOurs) {
        printf "%s\n", block
        ours++
    } else {
        others++
    }
    block = ""
}

BEGIN { ours = 0; others = 0; block = ""; inBlock = 0 }

{
    line = $0
    sub(/^==[0-9]+== ?/, "", line)
}

# A block ends at memcheck's empty line.
line == "" { flush(); inBlock = 0; next }

# The heads of the blocks that count: definite leaks and the memory errors.
!inBlock && (line ~ /are definitely lost in loss record/ ||
             line ~ /^(Invalid (read|write|free)|Mismatched free|Conditional jump|Use of uninitialised|Syscall param|Source and destination overlap|Argument .* of function)/) {
    block = $0
    isOurs = 0
    inBlock = 1
    next
}

inBlock {
    block = block "\n" $0
    if (index(line, "(" root "/") > 0) isOurs = 1
}

END {
    flush()
    print "ours " ours " others " others
}
